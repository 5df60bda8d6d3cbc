// Feeds arbitrary bytes to a lookup group as the group data of a catalogue
// file. Reading may take a record or stop quietly; it must never raise, never
// loop over the same bytes, leave the position at the start when the data
// does not begin with the signature, and leave a member holding a selection
// that fits its items. A crash, a sanitizer report or a leak is a finding.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/stream/object_stream.h"
#include "records/lookups/lookup_group.h"
#include "records/lookups/lookup_list.h"

namespace {

using namespace hqz;

// A lookup of kind 1 that keeps a chosen item index and a list of texts, as
// the catalogue lookups keep their selection.
class TFuzzSelectionLookUp : public TLookUp {
 public:
  int32_t Chosen = -1;
  std::vector<std::string> Selection;
  uint32_t GetGroupKind() const override { return 1; }
  void StoreToGroupStream(TObjectStream& s) const override {
    s.WriteInteger(Chosen);
    s.WriteInteger(static_cast<int32_t>(Selection.size()));
    for (const auto& text : Selection) s.WriteStr(text);
  }
  void LoadFromGroupStream(TObjectStream& s) override {
    const int32_t chosen = s.ReadInteger();
    Chosen = chosen >= 0 && chosen < Count() ? chosen : -1;
    const int32_t n = s.ReadInteger();
    s.CheckCount(n, 2);
    Selection.clear();
    for (int32_t i = 0; i < n; ++i) Selection.push_back(s.ReadStr());
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TComponent owner;
  auto* group = owner.CreateComponent<TLookUpGroup>("LUpG_All");
  auto* plain = owner.CreateComponent<TLookUp>("LUp_Plain");
  plain->SetLookUpGroup(group);
  for (const char* name : {"LUp_A", "LUp_B"}) {
    auto* l = owner.CreateComponent<TFuzzSelectionLookUp>(name);
    l->GetItemList().Add(std::make_unique<TLookUpItem>("x", 1));
    l->GetItemList().Add(std::make_unique<TLookUpItem>("y", 2));
    l->SetLookUpGroup(group);
  }
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  auto s = TObjectStream::CreateMemory(bytes);
  group->ReadFromStream(*s);
  const int64_t pos = s->GetPosition();
  const bool signed_ = size >= 12 && std::memcmp(data, "LOOKUP_4.00", 12) == 0;
  if (pos < 0 || pos > static_cast<int64_t>(size) || (!signed_ && pos != 0)) __builtin_trap();
  for (int32_t i = 0; i < group->Count(); ++i)
    if (auto* l = dynamic_cast<TFuzzSelectionLookUp*>(group->Get(i)); l && l->Chosen >= l->Count()) __builtin_trap();
  auto out = TObjectStream::CreateMemory();
  group->WriteToStream(*out);
  return 0;
}
