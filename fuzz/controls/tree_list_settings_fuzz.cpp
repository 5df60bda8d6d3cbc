// Feeds arbitrary texts to the settings reader of tree-list data: the input
// is stored as the text of "CompareKey", "RowMask" and "ColMask" and read
// back into data over a record of five fields. A value that cannot be read
// keeps the current one, the sort key stays inside the record, and what the
// data then saves reads back the same. Anything else (an exception
// escaping, a crash, a sanitizer report) is a finding.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "../core/fuzz_support.h"
#include "controls/trees/tree_list_data.h"
#include "core/objects/component.h"
#include "core/settings/config_store.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"

namespace {

constexpr int kStore = 1;
const char kSection[] = "TF_Fuzz";

struct TColumns {
  hqz::TComponent Module;
  hqz::TQKDBRecord* Record = nullptr;
  TColumns() {
    Record = Module.CreateComponent<hqz::TQKDBRecord>("R_Columns");
    for (int i = 0; i < 5; ++i)
      Module.CreateComponent<hqz::TDataFloatField>("F" + std::to_string(i))->SetRecord(Record);
  }
};

TColumns& Columns() {
  static TColumns* columns = [] {
    hqz::fuzz::StartUtilitiesOnce();
    hqz::OpenConfigStores("Family", "Program", hqz::fuzz::RunDir() + "/user", hqz::fuzz::RunDir() + "/system");
    return new TColumns();  // lives as long as the process
  }();
  return *columns;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hqz;
  TColumns& columns = Columns();
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const char* key : {"CompareKey", "RowMask", "ColMask"}) ConfigWriteString(text, kSection, key, kStore);

  TQKTreeListData read;
  read.SetQKDBColumnsRecord(columns.Record);
  read.SetCompareKey(2);
  read.SetRowMask(0x55);
  read.SetColMask(0x33);
  read.LoadSettings(kSection, kStore);
  const int32_t key = read.GetCompareKey();
  if (key != 2 && (key < 0 || key >= 5)) std::abort();
  if (read.GetColMask() != ConfigReadInt64(kSection, "ColMask", kStore, 0x33)) std::abort();

  read.SaveSettings(kSection, kStore);
  TQKTreeListData again;
  again.SetQKDBColumnsRecord(columns.Record);
  again.LoadSettings(kSection, kStore);
  if (again.GetCompareKey() != key || again.GetRowMask() != read.GetRowMask() ||
      again.GetColMask() != read.GetColMask())
    std::abort();
  return 0;
}
