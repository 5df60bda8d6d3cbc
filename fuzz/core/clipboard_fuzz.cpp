// Feeds arbitrary bytes to the program-wide clipboard as a block that another
// program put on the desktop clipboard, then pastes it and copies what came
// out back. Every failure must end in no payload; an exception escaping, a
// crash, a sanitizer report, a leak or an allocation failure is a finding.
#include <cstdint>
#include <string>

#include "core/collections/core_classes.h"
#include "core/collections/object_collection.h"
#include "core/desktop/object_clipboard.h"
#include "core/stream/object_stream.h"
#include "core/testing/recording_clipboard.h"

namespace {

using namespace hqz;

class TFuzzClipItem : public TLinesItem {
  HQZ_CLASS(TFuzzClipItem)
 public:
  std::string Text;
  int32_t V = 0;
  void Load(TObjectStream& s) override {
    Text = s.ReadStr();
    V = s.ReadInteger();
  }
  void Store(TObjectStream& s) const override {
    s.WriteStr(Text);
    s.WriteInteger(V);
  }
};
HQZ_DEFINE_CLASS(TFuzzClipItem, TLinesItem, .Code = 9)

std::string Int(int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TRecordingClipboard* desktop = [] {
    RegisterCoreClasses();
    RegisterStreamable(TFuzzClipItem::StaticClass());
    RegisterClipboardDataType(5, "Elementy", "");
    return new TRecordingClipboard;  // lives as long as the process
  }();
  if (size == 0) return 0;
  // Mode bit 0: the bytes are the content after a valid head of the kind in
  // bit 1 (so that the fuzzer reaches the readers at once); otherwise they
  // are the whole block.
  const uint8_t mode = data[0];
  std::string block(reinterpret_cast<const char*>(data + 1), size - 1);
  if (mode & 1) block = Int(1) + Int(1) + Int(1) + Int(1) + Int((mode & 2) ? 2 : 1) + Int(5) + block;

  TCustomClipboard& clipboard = ObjectClipboard();
  desktop->PutObjects(block);
  if (!clipboard.CheckType(5, false)) clipboard.CheckType(5, true);
  if (TCustomClipboardData* d = clipboard.GetData()) {
    // What was pasted must go back out whole.
    if (auto* c = dynamic_cast<TCollectionClipboardData*>(d)) c->Collection().GetLineCount();
    clipboard.Store();
    clipboard.Restore();
  }
  clipboard.Clear();
  return 0;
}
