// Feeds arbitrary bytes to the diagnostics list: the bytes are the body of a
// diagnostics file (".hxe") behind its header, in a folder of the run. The
// list loads the file, its view numbers the rows, and every item's text is
// formatted, printed into lines and copied to the clipboard text. Loading
// must never fail (a damaged file is an item of the list); anything else
// escaping, a crash, a sanitizer report, a leak or a hang is a finding.
#include <cstdint>
#include <string>

#include "../core/fuzz_support.h"
#include "core/messages/message_box.h"
#include "core/stream/project_file_kinds.h"
#include "core/text/string_table.h"
#include "shell/err_file_data.h"
#include "shell/err_list_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hqz;
  static const bool started = [] {
    SetMessageBoxesEnabled(false);
    LoadDefaultStringTable();
    InitProjectFileKinds();
    return true;
  }();
  (void)started;
  static const std::string path = hqz::fuzz::RunDir() + "/projekt.hxe";
  hqz::fuzz::WriteVersionedFile(path, ProjectFileKinds().Diagnostics,
                                std::string_view(reinterpret_cast<const char*>(data), size), false);
  TErrFileData list;
  TErrListData view;
  view.SetErrData(&list);
  list.SetFilename(path);
  for (int32_t row = 0; row < view.RowCount(); ++row) {
    (void)view.GetLine(row);
    (void)view.GetRowPrnLinesNo(row, 7, 12, 50, 500);
    view.ToggleChecked(row);
  }
  const std::string text = list.ClipboardText();
  if (static_cast<int64_t>(text.size()) + 1 != list.ClipboardSize()) __builtin_trap();
  return 0;
}
