#include "core/collections/sorted_collection.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "core/collections/comparer.h"
#include "core/collections/core_classes.h"
#include "core/stream/object_stream.h"
#include "core/text/crc32.h"
#include "support/test_bytes.h"

namespace hqz {
namespace {

using test::Hex;

// An item with a key V and a tag T that tells equal keys apart; it stores its
// Symbol first, so that symbol collections can reload it in place.
class TKeyItem : public TLinesItem {
  HQZ_CLASS(TKeyItem)
 public:
  static inline int Live = 0;
  int32_t V = 0;
  char T = ' ';
  std::string Sym;
  TKeyItem() { ++Live; }
  TKeyItem(int32_t v, char t, std::string sym = {}) : V(v), T(t), Sym(std::move(sym)) { ++Live; }
  ~TKeyItem() override { --Live; }
  std::string GetSymbol() const override { return Sym; }
  void Load(TObjectStream& s) override {
    Sym = s.ReadStr();
    V = s.ReadInteger();
    T = static_cast<char>(s.ReadByte());
  }
  void Store(TObjectStream& s) const override {
    s.WriteStr(Sym);
    s.WriteInteger(V);
    s.WriteByte(static_cast<uint8_t>(T));
  }
  void Load16(TObjectStream& s) override { Load(s); }
  void Store16(TObjectStream& s) const override { Store(s); }
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override {
    if (!dest) dest = std::make_unique<TKeyItem>();
    TLinesItem::GetCopy(dest);
    auto& d = static_cast<TKeyItem&>(*dest);
    d.V = V, d.T = T, d.Sym = Sym;
  }
};

// Stores its symbol CRC first.
class TCrcItem : public TKeyItem {
  HQZ_CLASS(TCrcItem)
 public:
  using TKeyItem::TKeyItem;
  void Load(TObjectStream& s) override {
    s.ReadCardinal();
    V = s.ReadInteger();
  }
  void Store(TObjectStream& s) const override {
    s.WriteCardinal(static_cast<uint32_t>(GetSymbolCRC()));
    s.WriteInteger(V);
  }
};

HQZ_DEFINE_CLASS(TKeyItem, TLinesItem, .Code = 0x0100AC01, .Code16 = 0x2001)
HQZ_DEFINE_CLASS(TCrcItem, TKeyItem, .Code = 0x0100AC02)

int32_t ByValue(const TStreamableObject* a, const TStreamableObject* b) {
  return static_cast<const TKeyItem*>(a)->V - static_cast<const TKeyItem*>(b)->V;
}

std::unique_ptr<TCompareEventSortedCollection> Sorted(bool duplicates) {
  auto c = std::make_unique<TCompareEventSortedCollection>();
  c->OnCompare = ByValue;
  c->Duplicates = duplicates;
  return c;
}

// "5a 3b": each item's key and tag, in list order.
std::string Order(const TObjectCollection& c) {
  std::string s;
  for (int32_t i = 0; i < c.Count(); ++i) {
    const auto* item = static_cast<const TKeyItem*>(c.At(i));
    s += (s.empty() ? "" : " ") + std::to_string(item->V) + item->T;
  }
  return s;
}

class SortedCollection : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterCoreClasses();
    RegisterStreamable(TKeyItem::StaticClass());
    RegisterStreamable(TCrcItem::StaticClass());
    TKeyItem::Live = 0;
  }
  void TearDown() override { EXPECT_EQ(TKeyItem::Live, 0) << "items leaked or freed twice"; }
};

TEST_F(SortedCollection, InsertByKeyAndTheDuplicatesRule) {
  struct Case {
    bool Duplicates;
    bool NotSorted;
    const char* Inserts;  // key digit and tag pairs
    const char* Results;  // Insert's results
    const char* Order;
  };
  const Case cases[] = {
      {false, false, "5a3b8c3d", "0 0 2 -1", "3b 5a 8c"},
      {true, false, "5a3b8c3d", "0 0 2 0", "3d 3b 5a 8c"},  // an equal item goes first
      {true, false, "1a1b1c", "0 0 0", "1c 1b 1a"},
      {false, true, "5a3b5c", "0 1 2", "5a 3b 5c"},  // not sorted: appended
      {true, true, "5a3b5c", "0 1 2", "5a 3b 5c"},
  };
  for (const Case& k : cases) {
    auto c = Sorted(k.Duplicates);
    c->NotSorted = k.NotSorted;
    std::string results;
    for (const char* p = k.Inserts; *p; p += 2) {
      c->Modified = false;
      const int32_t r = c->Insert(std::make_unique<TKeyItem>(p[0] - '0', p[1]));  // refused: freed
      EXPECT_TRUE(c->Modified);                                                   // also when refused
      results += (results.empty() ? "" : " ") + std::to_string(r);
    }
    EXPECT_EQ(results, k.Results) << k.Inserts;
    EXPECT_EQ(Order(*c), k.Order) << k.Inserts;
  }
}

TEST_F(SortedCollection, SearchAndKeyIndexes) {
  struct Case {
    bool Duplicates;
    int32_t Key;
    bool Found;
    int32_t Index;
    int32_t Last;
    int32_t After;  // SearchAfterEqual
  };
  // Keys 1 3 3 3 5 with duplicates, 1 3 5 without.
  const Case cases[] = {
      {true, 3, true, 1, 3, 4},   {true, 4, false, 4, -1, 4},  {true, 0, false, 0, -1, 0},
      {true, 9, false, 5, -1, 5}, {true, 1, true, 0, 0, 1},    {true, 5, true, 4, 4, 5},
      {false, 3, true, 1, 1, 2},  {false, 2, false, 1, -1, 1}, {false, 6, false, 3, -1, 3},
  };
  for (const Case& k : cases) {
    auto c = Sorted(k.Duplicates);
    for (int32_t v : k.Duplicates ? std::vector<int32_t>{1, 3, 3, 3, 5} : std::vector<int32_t>{1, 3, 5})
      c->Insert(std::make_unique<TKeyItem>(v, 'x'));
    TKeyItem key(k.Key, 'k');
    int32_t index = -7;
    EXPECT_EQ(c->Search(&key, index), k.Found) << k.Duplicates << " " << k.Key;
    EXPECT_EQ(index, k.Index) << k.Duplicates << " " << k.Key;
    EXPECT_EQ(c->IndexOfKey(&key), k.Found ? k.Index : -1);
    EXPECT_EQ(c->LastIndexOfKey(&key), k.Last);
    EXPECT_EQ(c->HasDuplicates(), k.Duplicates);
    EXPECT_EQ(c->SearchAfterEqual(&key), k.After) << k.Duplicates << " " << k.Key;
  }
  // Not sorted: linear, the first equal item or -1.
  auto c = Sorted(true);
  c->NotSorted = true;
  for (int32_t v : {5, 5, 3}) c->Insert(std::make_unique<TKeyItem>(v, 'x'));
  TKeyItem five(5, 'k'), four(4, 'k');
  int32_t index = 0;
  EXPECT_TRUE(c->Search(&five, index));
  EXPECT_EQ(index, 0);
  EXPECT_FALSE(c->Search(&four, index));
  EXPECT_EQ(index, -1);
  EXPECT_EQ(c->FirstDuplicate(), c->At(0));
}

// Equal keys cost a sorted insert no more key comparisons than distinct ones
// (a binary search each), and the equal item still goes before the others.
TEST_F(SortedCollection, EqualKeysInsertWithLogarithmicComparisons) {
  constexpr int32_t kItems = 4096;  // 12 halvings
  for (const bool equal : {true, false}) {
    int64_t comparisons = 0;
    TCompareEventSortedCollection c;
    c.Duplicates = true;
    c.OnCompare = [&](const TStreamableObject* a, const TStreamableObject* b) {
      ++comparisons;
      return ByValue(a, b);
    };
    for (int32_t i = 0; i < kItems; ++i) c.Insert(std::make_unique<TKeyItem>(equal ? 7 : i, 'a'));
    // Two binary searches of at most 13 steps each per insert.
    EXPECT_LE(comparisons, int64_t{kItems} * 26) << equal;
    TKeyItem key(7, 'k');
    EXPECT_EQ(c.LastIndexOfKey(&key), equal ? kItems - 1 : 7);
    if (equal) {
      auto* last = c.At(kItems - 1);
      EXPECT_EQ(c.Insert(std::make_unique<TKeyItem>(7, 'z')), 0);
      EXPECT_EQ(static_cast<const TKeyItem*>(c.At(0))->T, 'z');
      EXPECT_THROW(c.Insert(std::unique_ptr<TStreamableObject>(last)), EListError);
      EXPECT_EQ(c.Count(), kItems + 1);
    }
  }
}

TEST_F(SortedCollection, AnObjectIsHeldOnceWhateverTheOptions) {
  // Handing over an object the collection holds already (its pointer wrapped
  // a second time) once froze it in the list twice and freed it twice.
  struct Case {
    bool Duplicates, NotSorted;
  };
  for (const Case k : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    auto c = Sorted(k.Duplicates);
    c->NotSorted = k.NotSorted;
    c->Insert(std::make_unique<TKeyItem>(2, 'b'));
    TKeyItem* item = c->Add(std::make_unique<TKeyItem>(1, 'a'));
    c->Insert(std::make_unique<TKeyItem>(1, 'c'));
    EXPECT_THROW(c->Insert(std::unique_ptr<TStreamableObject>(item)), EListError);
    EXPECT_THROW(c->Push(std::unique_ptr<TStreamableObject>(item)), EListError);
    int listed = 0;
    c->ForEach([&](TStreamableObject* p) { listed += p == item; });
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(c->Count(), k.Duplicates || k.NotSorted ? 3 : 2) << k.Duplicates << k.NotSorted;
    EXPECT_EQ(TKeyItem::Live, c->Count());
    // In place of itself as well.
    EXPECT_THROW(c->AtPut(c->IndexOf(item), std::unique_ptr<TStreamableObject>(item)), EListError);
  }
}

TEST_F(SortedCollection, SwitchingOptionsResorts) {
  auto c = Sorted(true);
  for (const char* p : {"3a", "5b", "3c", "5d", "1e"}) c->Insert(std::make_unique<TKeyItem>(p[0] - '0', p[1]));
  EXPECT_EQ(Order(*c), "1e 3c 3a 5d 5b");
  c->SetDuplicates(true);  // unchanged: nothing happens
  EXPECT_EQ(Order(*c), "1e 3c 3a 5d 5b");
  c->SetDuplicates(false);  // all but the first of each group are freed
  EXPECT_EQ(Order(*c), "1e 3c 5d");
  EXPECT_EQ(TKeyItem::Live, 3);
  EXPECT_FALSE(c->HasDuplicates());

  // Unsorted items come into order when sorting is switched on.
  auto d = Sorted(false);
  d->SetSorted(false);
  for (const char* p : {"4a", "2b", "9c", "2d"}) d->Insert(std::make_unique<TKeyItem>(p[0] - '0', p[1]));
  EXPECT_EQ(Order(*d), "4a 2b 9c 2d");
  d->SetSorted(true);
  EXPECT_EQ(Order(*d), "2b 4a 9c");
  EXPECT_FALSE(d->NotSorted);
  d->NotSorted = true;
  d->Resort();
  EXPECT_FALSE(d->NotSorted);
}

TEST_F(SortedCollection, StreamFormsKeepItemsOptionsAndOrder) {
  auto c = Sorted(true);
  for (const char* p : {"3a", "3b", "1c"}) c->Insert(std::make_unique<TKeyItem>(p[0] - '0', p[1]));
  auto s = TObjectStream::CreateMemory();
  s->Put(*c);
  EXPECT_EQ(Hex(s->MemoryData()),
            "FB 00 00 00 03 00 00 00 04 00 00 00 0A 00 00 00 "
            "01 AC 00 01 00 00 01 00 00 00 63 "
            "01 AC 00 01 00 00 03 00 00 00 62 "
            "01 AC 00 01 00 00 03 00 00 00 61 "
            "01 00");
  // Equal items come back, in their stored order, and so do both options.
  s->SetPosition(0);
  auto back = s->GetAs<TCompareEventSortedCollection>();
  EXPECT_EQ(Order(*back), "1c 3b 3a");
  EXPECT_TRUE(back->Duplicates);
  EXPECT_FALSE(back->NotSorted);

  auto n = Sorted(false);
  n->NotSorted = true;
  for (const char* p : {"7a", "2b"}) n->Insert(std::make_unique<TKeyItem>(p[0] - '0', p[1]));
  auto t = TObjectStream::CreateMemory();
  n->Store16(*t);
  t->SetPosition(0);
  TCompareEventSortedCollection read;
  read.OnCompare = ByValue;
  read.Load16(*t);
  EXPECT_EQ(Order(read), "7a 2b");
  EXPECT_FALSE(read.Duplicates);
  EXPECT_TRUE(read.NotSorted);
  EXPECT_EQ(Hex(t->MemoryData().substr(t->MemoryData().size() - 2)), "00 01");

  // A cut option byte leaves the options as they were.
  auto cut = TObjectStream::CreateMemory(s->MemoryData().substr(4, s->MemoryData().size() - 5));
  TCompareEventSortedCollection partial;
  EXPECT_THROW(partial.Load(*cut), EReadError);
  EXPECT_FALSE(partial.Duplicates);
  EXPECT_FALSE(partial.NotSorted);
  EXPECT_EQ(partial.Count(), 3);
}

// The stored form of a sorted collection as another program may have written
// it: the items in the order given, then the two options.
std::string ForeignForm(std::initializer_list<TKeyItem*> items, bool duplicates) {
  auto s = TObjectStream::CreateMemory();
  s->WriteInteger(static_cast<int32_t>(items.size()));
  s->WriteInteger(4);
  s->WriteInteger(10);
  for (TKeyItem* item : items) {
    s->Put(*item);
    delete item;
  }
  s->WriteBoolean(duplicates);
  s->WriteBoolean(false);
  return s->MemoryData();
}

TEST_F(SortedCollection, PutUnderTheSharedIdReadsBackWholeThroughGet) {
  // Class id 150 is read as the plain collection, which reads no options: a
  // sorted collection under it is written in the plain form, in key order,
  // and what follows it reads in place.
  TCustomSortedBySymbolCollection bySymbol;
  bySymbol.SetDuplicates(true);
  bySymbol.Insert(std::make_unique<TKeyItem>(2, 'b', "B"));
  bySymbol.Insert(std::make_unique<TKeyItem>(1, 'a', "A"));
  for (TStoreForm form : {TStoreForm::Current, TStoreForm::Old}) {
    auto s = TObjectStream::CreateMemory();
    form == TStoreForm::Old ? s->Put16(bySymbol) : s->Put(bySymbol);
    s->WriteInteger(12345);
    s->SetPosition(0);
    std::unique_ptr<TStreamableObject> back = form == TStoreForm::Old ? s->Get16() : s->Get();
    auto& plain = dynamic_cast<TObjectCollection&>(*back);
    EXPECT_EQ(&plain.ClassType(), &TObjectCollection::StaticClass());
    EXPECT_EQ(Order(plain), "1a 2b");
    EXPECT_EQ(s->ReadInteger(), 12345);
    EXPECT_EQ(s->GetPosition(), s->GetSize());
  }
  auto s = TObjectStream::CreateMemory();
  s->Put(bySymbol);
  EXPECT_EQ(Hex(s->MemoryData()),
            "96 00 00 00 02 00 00 00 04 00 00 00 0A 00 00 00 "
            "01 AC 00 01 01 00 41 01 00 00 00 61 "
            "01 AC 00 01 01 00 42 02 00 00 00 62");
  // Stored as a part of another object (Store, Load) it keeps its options.
  auto f = TObjectStream::CreateMemory();
  bySymbol.Store(*f);
  f->WriteInteger(12345);
  f->SetPosition(0);
  TCustomSortedBySymbolCollection field;
  field.Load(*f);
  EXPECT_TRUE(field.Duplicates);
  EXPECT_EQ(Order(field), "1a 2b");
  EXPECT_EQ(f->ReadInteger(), 12345);
}

TEST_F(SortedCollection, LoadingPutsAStoredOrderIntoKeyOrder) {
  // C, A, B: found by symbol once loaded, and in key order.
  TCustomSortedBySymbolCollection bySymbol;
  auto s = TObjectStream::CreateMemory(
      ForeignForm({new TKeyItem(1, 'c', "C"), new TKeyItem(2, 'a', "A"), new TKeyItem(3, 'b', "B")}, false));
  bySymbol.Load(*s);
  ASSERT_NE(bySymbol.FindBySymbol("c"), nullptr);
  EXPECT_EQ(static_cast<TKeyItem*>(bySymbol.FindBySymbol("C"))->T, 'c');
  EXPECT_EQ(static_cast<TKeyItem*>(bySymbol.FindBySymbol("A"))->T, 'a');
  EXPECT_EQ(Order(bySymbol), "2a 3b 1c");
  EXPECT_FALSE(bySymbol.Modified);
  EXPECT_EQ(bySymbol.DroppedOnLoad(), 0);

  // Equal keys with duplicates off: the first stored of each is kept, the
  // others are freed and counted, and the collection is marked changed.
  struct Case {
    bool Duplicates;
    const char* Order;
    int32_t Dropped;
  };
  for (const Case k : {Case{false, "1b 5a", 2}, Case{true, "1b 1d 5a 5c", 0}}) {
    auto c = Sorted(!k.Duplicates);
    auto t = TObjectStream::CreateMemory(ForeignForm(
        {new TKeyItem(5, 'a'), new TKeyItem(1, 'b'), new TKeyItem(5, 'c'), new TKeyItem(1, 'd')}, k.Duplicates));
    c->Load(*t);
    EXPECT_EQ(Order(*c), k.Order);
    EXPECT_EQ(c->Duplicates, k.Duplicates);
    EXPECT_FALSE(c->HasDuplicates() && !k.Duplicates);
    EXPECT_EQ(c->DroppedOnLoad(), k.Dropped);
    EXPECT_EQ(c->Modified, k.Dropped > 0);
    EXPECT_EQ(TKeyItem::Live, bySymbol.Count() + c->Count());
  }
}

TEST_F(SortedCollection, CopiesKeepOptionsOrderAndComparison) {
  auto c = Sorted(true);
  for (const char* p : {"3a", "3b", "1c"}) c->Insert(std::make_unique<TKeyItem>(p[0] - '0', p[1]));
  c->SetLimit(20);
  std::unique_ptr<TStreamableObject> dest;
  c->GetCopy(dest);
  auto& copy = dynamic_cast<TCompareEventSortedCollection&>(*dest);
  EXPECT_EQ(Order(copy), "1c 3b 3a");
  EXPECT_TRUE(copy.Duplicates);
  EXPECT_EQ(copy.Limit(), 20);
  EXPECT_EQ(copy.Insert(std::make_unique<TKeyItem>(2, 'd')), 1);  // the event came along

  TCompare compare;
  TCompareObjectSortedCollection byObject;
  byObject.SetCompareObject(&compare);
  dest.reset();
  byObject.GetCopy(dest);
  EXPECT_EQ(static_cast<TCompareObjectSortedCollection&>(*dest).CompareObject, &compare);

  TCustomSortedBySymbolCollection bySymbol(0, 0, true);
  dest.reset();
  bySymbol.GetCopy(dest);
  EXPECT_TRUE(static_cast<TCustomSortedBySymbolCollection&>(*dest).ByCRC);
}

TEST_F(SortedCollection, ComparerObjectWithKeyHistory) {
  TCompare compare;
  std::string asked;
  compare.OnCompare = [&](const TStreamableObject* a, const TStreamableObject* b, int32_t& result, int32_t key) {
    asked += std::to_string(key);
    const auto* x = static_cast<const TKeyItem*>(a);
    const auto* y = static_cast<const TKeyItem*>(b);
    result = key == 1 ? x->V - y->V : x->T - y->T;
  };
  TCompareObjectSortedCollection c;
  for (const char* p : {"2b", "1b", "2a"}) c.Insert(std::make_unique<TKeyItem>(p[0] - '0', p[1]));
  EXPECT_EQ(Order(c), "2b 1b 2a");  // no comparer: -1 for every pair, appended
  compare.SetCompareKey(2);         // by tag
  compare.SetCompareKey(1);         // by value, the tag breaking ties
  c.SetCompareObject(&compare);
  EXPECT_EQ(Order(c), "1b 2a 2b");
  asked.clear();
  TKeyItem x(2, 'a'), y(2, 'b');
  EXPECT_LT(compare.Compare(&x, &y), 0);
  EXPECT_EQ(asked, "12");
}

TEST_F(SortedCollection, SymbolsAndCrcs) {
  TCustomSortedBySymbolCollection c;
  for (const char* s : {"DELTA", "ALFA", "CHARLIE", "BRAVO"}) c.Insert(std::make_unique<TKeyItem>(0, s[0], s));
  EXPECT_EQ(static_cast<TKeyItem*>(c.At(0))->Sym, "ALFA");
  EXPECT_EQ(static_cast<TKeyItem*>(c.At(3))->Sym, "DELTA");
  EXPECT_EQ(c.FindBySymbol("charlie"), c.At(2));
  EXPECT_EQ(c.FindBySymbol("ECHO"), nullptr);
  EXPECT_FALSE(c.ByCRC);

  // By CRC-32 as unsigned numbers.
  TCustomSortedBySymbolCollection byCrc(0, 0, true);
  for (const char* s : {"DELTA", "ALFA", "CHARLIE", "BRAVO"}) byCrc.Insert(std::make_unique<TKeyItem>(0, s[0], s));
  for (int32_t i = 1; i < byCrc.Count(); ++i)
    EXPECT_LT(static_cast<uint32_t>(static_cast<TKeyItem*>(byCrc.At(i - 1))->GetSymbolCRC()),
              static_cast<uint32_t>(static_cast<TKeyItem*>(byCrc.At(i))->GetSymbolCRC()));
  EXPECT_EQ(static_cast<TKeyItem*>(byCrc.FindByCRC(static_cast<uint32_t>(StrCrc32("BRAVO"))))->Sym, "BRAVO");
  EXPECT_EQ(byCrc.FindByCRC(1), nullptr);
  EXPECT_TRUE(byCrc.ByCRC);
  // An equal symbol is refused (duplicates off).
  EXPECT_EQ(c.Insert(std::make_unique<TKeyItem>(0, 'x', "ALFA")), -1);
}

TEST_F(SortedCollection, ReloadItemsInPlace) {
  TObjectCollection stored;
  stored.Insert(std::make_unique<TKeyItem>(1, 'n', "A"));
  stored.Insert(std::make_unique<TKeyItem>(2, 'n', "B"));
  stored.Insert(std::make_unique<TKeyItem>(3, 'n', "C"));
  stored.Insert(std::make_unique<TKeyItem>(4, 'n', "E"));
  auto s = TObjectStream::CreateMemory();
  s->WriteInteger(-1);  // something before the directory
  stored.StoreWithOffsets(*s);
  s->WriteInteger(-2);  // and after it

  TCustomSortedBySymbolCollection target;
  target.Insert(std::make_unique<TKeyItem>(0, 'o', "A"));
  target.Insert(std::make_unique<TKeyItem>(0, 'o', "C"));
  target.Insert(std::make_unique<TKeyItem>(0, 'o', "D"));
  target.Insert(std::make_unique<TCrcItem>(0, 'o', "E"));  // the same symbol, another class
  s->SetPosition(4);
  target.ReloadItems(*s, false);
  EXPECT_EQ(s->ReadInteger(), -2);
  EXPECT_EQ(Order(target), "1n 3n 0o 0o");

  // By CRC-32.
  TObjectCollection crcStored;
  crcStored.Insert(std::make_unique<TCrcItem>(7, 'n', "K"));
  auto c = TObjectStream::CreateMemory();
  crcStored.StoreWithOffsets(*c);
  TCustomSortedBySymbolCollection crcTarget(0, 0, true);
  crcTarget.Insert(std::make_unique<TCrcItem>(0, 'o', "K"));
  c->SetPosition(0);
  crcTarget.ReloadItems(*c, true);
  EXPECT_EQ(static_cast<TKeyItem*>(crcTarget.At(0))->V, 7);

  // End offsets that do not lie ahead are damaged data, not a loop.
  std::string bad = s->MemoryData().substr(4);
  bad[12] = 0;  // the first end offset: 0
  auto b = TObjectStream::CreateMemory(bad);
  EXPECT_THROW(target.ReloadItems(*b, false), EReadError);
}

TEST_F(SortedCollection, PointerSetListsTheHigherReferenceFirst) {
  TSortPtrCollection c;
  std::vector<TKeyItem*> items;
  for (int i = 0; i < 5; ++i) items.push_back(c.Add(std::make_unique<TKeyItem>(i, 'p')));
  for (int32_t i = 1; i < c.Count(); ++i)
    EXPECT_GT(reinterpret_cast<uintptr_t>(c.At(i - 1)), reinterpret_cast<uintptr_t>(c.At(i)));
  int32_t index = -1;
  EXPECT_TRUE(c.Search(items[3], index));
  EXPECT_EQ(c.At(index), items[3]);
}

TEST_F(SortedCollection, ClassIds) {
  EXPECT_EQ(TCustomSortedCollection::StaticClass().GetRegistrationCode(), 150u);
  EXPECT_EQ(TCustomSortedBySymbolCollection::StaticClass().GetRegistrationCode(), 150u);
  EXPECT_EQ(TSortPtrCollection::StaticClass().GetRegistrationCode(), 150u);
  EXPECT_EQ(TCompareObjectSortedCollection::StaticClass().GetRegistrationCode(), 250u);
  EXPECT_EQ(TCompareEventSortedCollection::StaticClass().GetRegistrationCode(), 251u);
  EXPECT_EQ(TSymbolLinesItem::StaticClass().GetRegistrationCode(), 0u);
  EXPECT_TRUE(IsPublishedProp(TCompareEventSortedCollection::StaticClass(), "OnCompare"));
}

}  // namespace
}  // namespace hqz
