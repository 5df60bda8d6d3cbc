// Feeds arbitrary bytes to the versioned header reader and to the primitive and
// object readers. Every failure must be an hqz::Exception; anything else (a
// crash, a sanitizer report, an allocation failure) is a finding.
#include <cstdint>
#include <string>

#include "core/checks/diagnostics_file.h"
#include "core/collections/int_set.h"
#include "core/collections/object_collection.h"
#include "core/stream/object_stream.h"
#include "core/stream/shared_item.h"
#include "fuzz_support.h"

namespace {

using namespace hqz;

class TFuzzItem : public TStreamableObject {
  HQZ_CLASS(TFuzzItem)
 public:
  std::string Text;
  TStringList List;
  void Load(TObjectStream& s) override {
    Text = s.ReadStr();
    s.ReadStringList(List);
    s.ReadReal48();
    s.ReadSmallIntValue();
  }
  void Load16(TObjectStream& s) override { Text = s.ReadStr8(); }
  void LoadExt(TObjectStream& s) override { s.ReadDouble(); }
};
HQZ_DEFINE_CLASS(TFuzzItem, TStreamableObject, .Code = 7, .Code16 = 357)

void ReadObjects(TObjectStream& s, uint8_t form) {
  for (int i = 0; i < 64; ++i) {
    switch (form % 5) {
      case 0: s.Get(); break;
      case 1: s.Get16(); break;
      case 2: s.GetExt(); break;
      case 3: {
        TIntSet set;
        set.ReadData(s);
        break;
      }
      default: {
        TSharedBufferWithNameTimeDate buffer;
        buffer.Load(s);
        break;
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = (RegisterStreamable(TFuzzItem::StaticClass()), true);
  (void)registered;
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    if (mode & 0x80) {
      // The header reader works on files.
      const std::string path = fuzz::WriteRunFile("input.dat", data + 1, size - 1);
      TFileVerInfo info("HQZ__DAT4.70", "HQZ__DAT4.60", "", "", "", (mode & 0x40) != 0, nullptr);
      if (mode & 0x20) {
        TObjectCollection items;
        ReadDiagnosticsFile(path, items);
      } else {
        auto s = TObjectStream::CreateVersionedNoFlag(0, path, info, fmOpenRead);
        ReadObjects(*s, mode);
      }
    } else {
      auto s = TObjectStream::CreateMemory(bytes);
      ReadObjects(*s, mode);
    }
  } catch (const Exception&) {
  }
  // The same bytes as the items of a diagnostics file, of the newest and of an older version.
  for (const int version : {0, -1}) {
    try {
      auto s = TObjectStream::CreateMemory(bytes);
      s->Version = version;
      TObjectCollection items;
      ReadErrorItems(*s, items);
    } catch (const Exception&) {
    }
  }
  return 0;
}
