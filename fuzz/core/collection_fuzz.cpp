// Feeds arbitrary bytes to collection reading in every stream form (current,
// 16-bit, results, the directory form of symbol collections) and to XML
// reading. Every failure must be an hqz::Exception; anything else (a crash, a
// sanitizer report, a leak, an allocation failure) is a finding.
#include <cstdint>
#include <string>

#include "core/collections/core_classes.h"
#include "core/collections/sorted_collection.h"
#include "core/collections/tree_item.h"
#include "core/stream/object_stream.h"
#include "core/stream/xml_stream.h"

namespace {

using namespace hqz;

// An item with a symbol and a number in each form.
class TFuzzLine : public TLinesItem {
  HQZ_CLASS(TFuzzLine)
 public:
  std::string Sym;
  int32_t V = 0;
  std::string GetSymbol() const override { return Sym; }
  // Load and Store must keep the same field order, the symbol first and then the number, because
  // nothing in the record marks which is which.
  void Load(TObjectStream& s) override {
    Sym = s.ReadStr();
    V = s.ReadInteger();
  }
  void Store(TObjectStream& s) const override {
    s.WriteStr(Sym);
    s.WriteInteger(V);
  }
  // The 16-bit and results forms carry the number alone, so an item read through them keeps the
  // symbol it had, which is empty for a new one.
  void Load16(TObjectStream& s) override { V = s.ReadSmallIntValue(); }
  void Store16(TObjectStream& s) const override { s.WriteSmallIntValue(V); }
  void LoadExt(TObjectStream& s) override { V = s.ReadInteger(); }
  void StoreExt(TObjectStream& s) const override { s.WriteInteger(V); }
  void LoadXML(TObjectXMLStream& s) override {
    Sym = s.Current.Child("Sym").Text();
    // The number is the length of the text, not its value, so no text can fail to convert: "-12"
    // gives 3. StoreXML writes the number itself, so V does not survive a trip through XML.
    V = static_cast<int32_t>(s.Current.Child("V").Text().size());
  }
  void StoreXML(TObjectXMLStream& s) const override {
    s.WriteXMLString("Sym", Sym);
    s.WriteXMLInteger("V", V);
  }
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override {
    // An object is made only when the caller brings none. One that is passed in must already be a
    // TFuzzLine or derive from it, since the cast below is unchecked.
    if (!dest) dest = std::make_unique<TFuzzLine>();
    TLinesItem::GetCopy(dest);
    auto& d = static_cast<TFuzzLine&>(*dest);
    d.Sym = Sym, d.V = V;
  }
};

// The result forms of the item and of the plain collection.
class TFuzzLineRes : public TFuzzLine {
  HQZ_CLASS(TFuzzLineRes)
};
class TFuzzCollectionRes : public TObjectCollection {
  HQZ_CLASS(TFuzzCollectionRes)
};

// The results classes take the plain code with the top bit set, so 9 becomes 0x80000009, while the
// 16-bit codes 9, 10 and 11 are simply distinct.
HQZ_DEFINE_CLASS(TFuzzLine, TLinesItem, .Code = 9, .Code16 = 9)
HQZ_DEFINE_CLASS(TFuzzLineRes, TFuzzLine, .Code = 9 + 0x80000000u, .Code16 = 10)
HQZ_DEFINE_CLASS(TFuzzCollectionRes, TObjectCollection, .Code = 150 + 0x80000000u, .Code16 = 11)

int32_t BySymbol(const TStreamableObject* a, const TStreamableObject* b) {
  // An item of another class, or a null one, counts as having an empty symbol. Such items compare
  // equal to each other and sort before any item with a symbol.
  auto* x = dynamic_cast<const TLinesItem*>(a);
  auto* y = dynamic_cast<const TLinesItem*>(b);
  return (x ? x->GetSymbol() : std::string()).compare(y ? y->GetSymbol() : std::string());
}

// What was read must also survive being copied, packed and written again.
void Exercise(const TStreamableObject& obj) {
  // Only the copy is packed; both writers below get the object as it was read.
  auto copy = CopyObject(obj);
  if (copy) copy->Pack();
  auto out = TObjectStream::CreateMemory();
  out->Put(obj);
  TObjectXMLStream x;
  x.PutXML(obj);
}

void ReadStream(const std::string& bytes, uint8_t mode) {
  auto s = TObjectStream::CreateMemory(bytes);
  switch (mode % 8) {
    case 0:
      for (int i = 0; i < 16; ++i) Exercise(*s->Get());
      break;
    case 1:
      for (int i = 0; i < 16; ++i) s->Get16();
      break;
    case 2:
      for (int i = 0; i < 16; ++i) s->GetExt();
      break;
    case 3: {
      TObjectCollection c;
      c.Load(*s);
      Exercise(c);
      break;
    }
    case 4: {
      TCompareEventSortedCollection c;
      // The comparison is set before the load, so it is in place for any ordering done while items
      // come in. Duplicates are turned off only afterwards, and Resort then runs under that
      // setting.
      c.OnCompare = BySymbol;
      c.Load(*s);
      c.SetDuplicates(false);
      c.Resort();
      Exercise(c);
      break;
    }
    case 5: {
      TCustomSortedBySymbolCollection c(0, 0, (mode & 0x10) != 0);
      // The collection is filled first so that the reload meets existing items. Mode 0x15 gets
      // here with the constructor's flag on: 21 % 8 is 5 and bit 0x10 is set.
      for (const char* sym : {"A", "B", "C", "KEY"}) {
        auto item = std::make_unique<TFuzzLine>();
        item->Sym = sym;
        c.Insert(std::move(item));
      }
      c.ReloadItems(*s, c.ByCRC);
      break;
    }
    case 6: {
      TObjectCollection c;
      c.Load16(*s);
      break;
    }
    default: {
      TObjectCollection c;
      c.LoadExt(*s);
      break;
    }
  }
}

void ReadXML(const std::string& bytes, uint8_t mode) {
  TObjectXMLStream x;
  x.LoadFromString(bytes);
  // Bit 0x20 matters only beside the top bit: 0xA0 reads one sorted collection, 0x80 up to 16
  // separate objects.
  if (mode & 0x20) {
    TCompareEventSortedCollection c;
    c.OnCompare = BySymbol;
    c.LoadXML(x);
    Exercise(c);
  } else {
    for (int i = 0; i < 16 && x.Current; ++i) {
      auto obj = x.GetXML();
      Exercise(*obj);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The static initializer registers the classes once per process, before the first input is read.
  static const bool registered = [] {
    RegisterCoreClasses();
    RegisterStreamable(TFuzzLine::StaticClass());
    RegisterStreamable(TFuzzLineRes::StaticClass());
    RegisterStreamable(TFuzzCollectionRes::StaticClass());
    return true;
  }();
  (void)registered;
  // The mode byte must exist before it is read; an input of one byte goes on with empty content.
  if (size == 0) return 0;
  const uint8_t mode = data[0];
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  try {
    if (mode & 0x80)
      ReadXML(bytes, mode);
    else
      ReadStream(bytes, mode);
  } catch (const Exception&) {
  }
  return 0;
}
