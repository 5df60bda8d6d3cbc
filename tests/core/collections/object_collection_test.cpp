/*
 * Checks TObjectCollection against fixed expectations: how its list grows and is bounded, who
 * frees an item, what is announced, and which bytes it writes and reads. Nearly all tests share
 * one fixture, which registers the classes a stream may have to create and zeroes a static count
 * of live items. When a test body has ended and its locals are gone, that count must be back at
 * zero, so ownership is tested even where a test says nothing about it. Short lists come from
 * small helpers, and the stream tests compare hex text, then read the bytes back.
 */
#include "core/collections/object_collection.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/collections/core_classes.h"
#include "core/collections/sorted_collection.h"
#include "core/stream/object_stream.h"
#include "core/stream/stream_test_classes.h"
#include "support/test_bytes.h"

namespace hqz::test {
namespace {

// Counts its live instances, so that tests see exactly what was freed.
class TLiveItem : public TLinesItem {
  HQZ_CLASS(TLiveItem)
 public:
  // Shared by all instances, those of derived classes included, since their constructors and
  // destructors run this class's. A test that creates items must let go of them before its body
  // ends.
  static inline int Live = 0;
  int32_t V = 0;
  bool Empty = false;
  // Counts the Pack calls, which is how a test tells a collection that packs its remaining items
  // from one that merely drops the empty ones.
  int Packs = 0;
  int32_t Lines = 1;
  TLiveItem() { ++Live; }
  explicit TLiveItem(int32_t v) : V(v) { ++Live; }
  ~TLiveItem() override { --Live; }
  // Only V goes through the stream. After the class id an item is therefore four bytes: V = 5
  // gives D0 AB 00 01 05 00 00 00.
  void Load(TObjectStream& s) override { V = s.ReadInteger(); }
  void Store(TObjectStream& s) const override { s.WriteInteger(V); }
  bool IsEmpty() const override { return Empty; }
  void Pack() override { ++Packs; }
  int32_t GetLineCount() const override { return Lines; }
  void GetLineText(int32_t line, std::string& text) const override {
    text = std::to_string(V) + ":" + std::to_string(line);
  }
  // Starts at 10 so that an item's answer cannot be confused with the 1 a collection gives for a
  // line that no item has.
  int32_t GetLineKind(int32_t line) const override { return 10 + line; }
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override {
    // Creates the copy only when the caller brings none, then lets the base fill its share. The
    // cast below relies on a destination brought by the caller being a TLiveItem.
    if (!dest) dest = std::make_unique<TLiveItem>();
    TLinesItem::GetCopy(dest);
    static_cast<TLiveItem&>(*dest).V = V;
  }
};

// The result class of a collection: its id with bit 31 set.
class TTestResCollection : public TObjectCollection {
  HQZ_CLASS(TTestResCollection)
};

// Logs what enters and leaves the list.
class TLogCollection : public TObjectCollection {
  HQZ_CLASS(TLogCollection)
 public:
  std::string Log;
  int ChangedCount = 0;
  // Reads V through the pointer, so a removal has to be announced while the item still exists.
  // Null is logged as 0, and the cast limits this class to lists of TLiveItem.
  void Notify(TStreamableObject* item, bool removed) override {
    Log += (removed ? "-" : "+") + std::to_string(item ? static_cast<TLiveItem*>(item)->V : 0);
  }
  void Changed() override { ++ChangedCount; }
};

// The code is the id that precedes an item in the stream, low byte first: D0 AB 00 01.
// TLogCollection is given no code; the tests fill it by calling Load directly, which expects no id
// of the collection itself.
HQZ_DEFINE_CLASS(TLiveItem, TLinesItem, .Code = 0x0100ABD0)
HQZ_DEFINE_CLASS(TTestResCollection, TObjectCollection, .Code = 150 + 0x80000000u)
HQZ_DEFINE_CLASS(TLogCollection, TObjectCollection)

class ObjectCollection : public ::testing::Test {
 protected:
  // Runs before each test of the fixture, so the same classes are registered again and again
  // within one process. Zeroing Live keeps a leak in one test from failing the tests after it.
  void SetUp() override {
    RegisterCoreClasses();
    RegisterTestClasses();
    RegisterStreamable(TLiveItem::StaticClass());
    RegisterStreamable(TTestResCollection::StaticClass());
    TLiveItem::Live = 0;
  }
  // Runs after the test body has returned and its local collections are destroyed. A positive
  // count means a leak, a negative one a double free.
  void TearDown() override { EXPECT_EQ(TLiveItem::Live, 0) << "items leaked or freed twice"; }
};

std::unique_ptr<TTestPoint> Point(int32_t x, double y, const char* name) {
  auto p = std::make_unique<TTestPoint>();
  p->X = x, p->Y = y, p->Name = name;
  return p;
}

// Shows a null entry as -1, so tests that compare lists this way give their items other values.
// The list may hold only null and TLiveItem, because the cast is unchecked.
std::vector<int32_t> Values(const TObjectCollection& c) {
  std::vector<int32_t> v;
  c.ForEach([&](TStreamableObject* item) { v.push_back(item ? static_cast<TLiveItem*>(item)->V : -1); });
  return v;
}

std::unique_ptr<TObjectCollection> Filled(std::initializer_list<int32_t> values) {
  auto c = std::make_unique<TObjectCollection>();
  for (int32_t v : values) c->Insert(std::make_unique<TLiveItem>(v));
  return c;
}

// ---- growth and bounds ----

TEST_F(ObjectCollection, LimitGrowsByTheRule) {
  // Up to 8 by 4, from 9 to 64 by 16 (so 12 becomes 28), above 64 by a quarter.
  struct Step {
    int32_t Items;
    int32_t Limit;
  };
  // The list grows only when an insertion finds it full: the 13th item meets Limit 12 and gets 28.
  // Above 64 the quarter is cut to a whole number: 76 + 19 = 95, 95 + 23 = 118, 118 + 29 = 147,
  // 147 + 36 = 183. One collection serves all steps, so Items must not decrease down the table.
  const Step steps[] = {{1, 4},   {4, 4},   {5, 8},   {9, 12},   {12, 12},   {13, 28},  {29, 44},
                        {45, 60}, {61, 76}, {77, 95}, {96, 118}, {119, 147}, {148, 183}};
  TObjectCollection c;
  EXPECT_EQ(c.Limit(), 0);
  for (const Step& s : steps) {
    while (c.Count() < s.Items) c.Insert(nullptr);
    EXPECT_EQ(c.Limit(), s.Limit) << s.Items;
  }
  // Near the largest size the last step stops at it; beyond it is an error.
  TObjectCollection big;
  // Ten entries below the maximum, a quarter more would overshoot by far, so the first Grow must
  // be cut to the maximum. The second has nothing left to add and throws.
  big.SetLimit(TObjectCollection::kMaxListSize - 10);
  big.Grow();
  EXPECT_EQ(big.Limit(), TObjectCollection::kMaxListSize);
  EXPECT_THROW(big.Grow(), EListError);
}

TEST_F(ObjectCollection, BoundsErrors) {
  auto c = Filled({1, 2});
  // Turns a call into the text of its error. It catches EListError alone, so an exception of an
  // unrelated type fails the test too.
  auto message = [](auto&& f) {
    try {
      f();
    } catch (const EListError& e) {
      return e.Message();
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([&] { c->At(2); }), "List index out of bounds (2)");
  EXPECT_EQ(message([&] { c->GetItem(-1); }), "List index out of bounds (-1)");
  EXPECT_EQ(message([&] { (void)c->Take(5); }), "List index out of bounds (5)");
  // Refused because two items are listed: the capacity may not fall below the count.
  EXPECT_EQ(message([&] { c->SetLimit(1); }), "List capacity out of bounds (1)");
  EXPECT_EQ(message([&] { c->SetLimit(134217728); }), "List capacity out of bounds (134217728)");
  EXPECT_EQ(message([&] { c->SetCount(-1); }), "List count out of bounds (-1)");
  EXPECT_EQ(message([&] { c->SetCount(134217728); }), "List count out of bounds (134217728)");
  EXPECT_EQ(message([&] { c->MoveItem(0, -1); }), "List index out of bounds (-1)");
  // A negative index is an error, whereas one beyond Count appends. The item made for this refused
  // call must still be freed, which TearDown verifies.
  EXPECT_EQ(message([&] { c->AtInsert(-1, std::make_unique<TLiveItem>(9)); }), "List index out of bounds (-1)");
  // AtInsert and AtPut refuse null, unlike Insert. The messages are held in code page 1250, so the
  // expected text is converted before comparing.
  EXPECT_EQ(message([&] { c->AtInsert(0, nullptr); }), ToCp1250("Próba wstawienia NIL pointer do TObjectCollection"));
  EXPECT_EQ(message([&] { c->AtPut(0, nullptr); }), ToCp1250("Próba wstawienia NIL pointer do TObjectCollection"));
  EXPECT_EQ(ECollectionError(-1, {"TFoo"}).ErrorCode(), -1);
  EXPECT_EQ(ECollectionError(-2, {}).Message(), ToCp1250("Przepełnienie stosu."));
  EXPECT_EQ(ECollectionError(-3, {"Stos", "TFoo"}).Message(), ToCp1250("Stos: kolekcja TFoo jest pełna."));
  EXPECT_EQ(ECollectionError(-7, {}).Message(), ToCp1250("Nieznany błąd -7 w obiekcie TCollection."));
  // After all the refused calls the list is as it was.
  EXPECT_EQ(Values(*c), (std::vector<int32_t>{1, 2}));
}

// ---- adding, replacing, removing, moving ----

TEST_F(ObjectCollection, InsertingAndNotifying) {
  TLogCollection c;
  EXPECT_EQ(c.Insert(std::make_unique<TLiveItem>(1)), 0);
  EXPECT_EQ(c.Insert(nullptr), 1);                               // the plain Insert accepts null
  EXPECT_EQ(c.AtInsert(10, std::make_unique<TLiveItem>(3)), 2);  // beyond Count: appended
  EXPECT_EQ(c.AtInsert(0, std::make_unique<TLiveItem>(4)), 0);
  c.Push(std::make_unique<TLiveItem>(5));
  // Add hands back a plain pointer of the item's own type while the collection keeps ownership.
  // The pointer is good only as long as the item stays listed.
  TLiveItem* six = c.Add(std::make_unique<TLiveItem>(6));
  EXPECT_EQ(six->V, 6);
  EXPECT_EQ(Values(c), (std::vector<int32_t>{4, 1, -1, 3, 5, 6}));
  // The log follows the order of the calls, not the positions: 4 went in at the front but is
  // logged fourth. The +0 is the null entry, which is announced like an item.
  EXPECT_EQ(c.Log, "+1+0+3+4+5+6");
  EXPECT_EQ(c.ChangedCount, 6);
  EXPECT_TRUE(c.Modified);
  EXPECT_EQ(c.Top(), six);
  EXPECT_EQ(c.IndexOf(six), 5);
  EXPECT_EQ(c.IndexOf(nullptr), 2);

  c.Log.clear();
  std::unique_ptr<TStreamableObject> old = c.AtPut(0, std::make_unique<TLiveItem>(7));  // the old item comes back
  EXPECT_EQ(static_cast<TLiveItem&>(*old).V, 4);
  // Five items in the list (7, 1, 3, 5, 6; null does not count) and the replaced 4, which the
  // caller now owns.
  EXPECT_EQ(TLiveItem::Live, 6);
  old.reset();
  c.AtReplace(0, std::make_unique<TLiveItem>(8));  // the old item is freed
  EXPECT_EQ(TLiveItem::Live, 5);
  EXPECT_EQ(static_cast<TLiveItem*>(c.At(0))->V, 8);
  // A replacement is two notices, the old item leaving before the new one enters, whether the old
  // one is handed back or freed.
  EXPECT_EQ(c.Log, "-4+7-7+8");
}

TEST_F(ObjectCollection, RemovingFreesUnlessTaken) {
  auto c = Filled({1, 2, 3, 4, 5});
  // Take removes the entry without freeing it, so Live stays at 5 until the caller drops the
  // pointer. Then AtFree(0) removes and frees item 1, leaving 3, 4 and 5.
  std::unique_ptr<TStreamableObject> second = c->Take(1);
  EXPECT_EQ(static_cast<TLiveItem&>(*second).V, 2);
  EXPECT_EQ(TLiveItem::Live, 5);
  second.reset();
  c->AtFree(0);
  EXPECT_EQ(TLiveItem::Live, 3);
  c->FreeItemObject(c->At(0));
  // Lives on the stack, so a collection that freed it would destroy it twice. It also adds one to
  // each Live count expected below.
  TLiveItem stranger(9);
  c->FreeItemObject(&stranger);  // not listed: not the collection's to free
  EXPECT_EQ(Values(*c), (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(TLiveItem::Live, 3);

  // Shrinking the count frees from the end; growing fills with null.
  auto d = Filled({1, 2, 3});
  d->SetCount(1);
  // Items 4 and 5 in the first list, the stranger, and the one item left after the cut.
  EXPECT_EQ(TLiveItem::Live, 4);
  d->SetCount(3);
  EXPECT_EQ(Values(*d), (std::vector<int32_t>{1, -1, -1}));

  // The release operation frees as well, and leaves Limit 0.
  d->ReleaseContents();
  EXPECT_EQ(d->Count(), 0);
  EXPECT_EQ(d->Limit(), 0);
  EXPECT_EQ(TLiveItem::Live, 3);

  auto e = Filled({1, 2});
  e->FreeAll();
  c->FreeAll();
  EXPECT_EQ(TLiveItem::Live, 1);  // the stranger
}

// Its FreeItem raises on the item of value 2 (after freeing it).
class TRaisingFreeCollection : public TLogCollection {
 public:
  void FreeItem(std::unique_ptr<TStreamableObject> item) override {
    // The value has to be read before the item is freed. Freeing comes before the throw so that
    // the failing item itself does not show up as a leak.
    const bool raise = item && static_cast<TLiveItem&>(*item).V == 2;
    item.reset();
    if (raise) throw std::runtime_error("free failed");
  }
};

TEST_F(ObjectCollection, FreeAllNotifiesEachItemOnceAndFreesTheRestWhenOneRaises) {
  TLogCollection c;
  for (int32_t v : {1, 2, 3}) c.Insert(std::make_unique<TLiveItem>(v));
  c.Log.clear();
  c.ChangedCount = 0;
  c.FreeAll();
  EXPECT_EQ(c.Log, "-1-2-3");
  // One change for the whole emptying, not one for each item, although each removal is announced.
  EXPECT_EQ(c.ChangedCount, 1);
  EXPECT_EQ(TLiveItem::Live, 0);
  c.Insert(std::make_unique<TLiveItem>(4));  // the emptied list takes items again
  EXPECT_EQ(Values(c), (std::vector<int32_t>{4}));
  // Brings Live back to zero, so that the count at the end speaks for the second collection alone.
  c.FreeAll();

  TRaisingFreeCollection r;
  for (int32_t v : {1, 2, 3, 4}) r.Insert(std::make_unique<TLiveItem>(v));
  r.Log.clear();
  EXPECT_THROW(r.FreeAll(), std::runtime_error);
  EXPECT_EQ(r.Log, "-1-2");  // the items after the failing one are freed unannounced
  // The exception reaches the caller only after the list is emptied; items 3 and 4 are freed
  // although they were never announced.
  EXPECT_EQ(r.Count(), 0);
  EXPECT_EQ(TLiveItem::Live, 0);
}

TEST_F(ObjectCollection, Moving) {
  struct Case {
    int32_t From, Count, To;
    std::vector<int32_t> Expected;
  };
  // To is a position in the list as it stands once the moved entries are taken out. For {1, 3, 2},
  // removing 2, 3, 4 leaves 1, 5, and putting the block at 2 gives 1, 5, 2, 3, 4. A target past
  // the end, such as 10, means the end.
  const Case cases[] = {
      {0, 1, 0, {1, 2, 3, 4, 5}}, {0, 1, 2, {2, 3, 1, 4, 5}}, {4, 1, 0, {5, 1, 2, 3, 4}}, {0, 1, 10, {2, 3, 4, 5, 1}},
      {0, 2, 2, {3, 4, 1, 2, 5}}, {3, 2, 0, {4, 5, 1, 2, 3}}, {1, 3, 2, {1, 5, 2, 3, 4}},
  };
  for (const Case& k : cases) {
    auto c = Filled({1, 2, 3, 4, 5});
    if (k.Count == 1)
      c->MoveItem(k.From, k.To);
    else
      c->MoveItems(k.From, k.Count, k.To);
    EXPECT_EQ(Values(*c), k.Expected) << k.From << " " << k.Count << " " << k.To;
  }
  // A null entry moves like any other.
  auto c = Filled({1});
  c->Insert(nullptr);
  c->MoveItem(1, 0);
  EXPECT_EQ(Values(*c), (std::vector<int32_t>{-1, 1}));
}

// ---- iterators and progress ----

TEST_F(ObjectCollection, Iterators) {
  auto c = Filled({1, 2, 3, 2});
  auto isTwo = [](TStreamableObject* p) { return static_cast<TLiveItem*>(p)->V == 2; };
  // Value 2 is listed twice, so the two searches must return different items, which proves the
  // direction of each.
  EXPECT_EQ(c->FirstThat(isTwo), c->At(1));
  EXPECT_EQ(c->LastThat(isTwo), c->At(3));
  EXPECT_EQ(c->FirstThat([](TStreamableObject*) { return false; }), nullptr);
  TObjectCollection empty;
  EXPECT_EQ(empty.LastThat([](TStreamableObject*) { return true; }), nullptr);

  // A collection of 65536 items is not an empty one to the iterators.
  TObjectCollection many;
  // 65536 has sixteen zero low bits, so a count cut to 16 bits would read as 0 and the loops would
  // do nothing.
  many.SetCount(65536);
  int visits = 0;
  many.ForEach([&](TStreamableObject*) { ++visits; });
  EXPECT_EQ(visits, 65536);
  visits = 0;
  // The counter never comes to 0 here, so the predicate refuses each entry and the search has to
  // run to the end.
  EXPECT_EQ(many.FirstThat([&](TStreamableObject*) { return ++visits == 0; }), nullptr);
  EXPECT_EQ(visits, 65536);
}

TEST_F(ObjectCollection, ProgressIsThinnedForLargeCollections) {
  struct Case {
    int32_t Count;
    double Percent;
    bool Called;
  };
  // The results agree with this rule: the percentage, rounded with halves going to the even
  // number, must be divisible by Count / 500 in whole numbers; below 500 items nothing is skipped.
  // With 1000 items the divisor is 2, so 3 is dropped, while 2.5 counts as 2 and 3.5 as 4. With
  // 100000 it is 200, so 0.4 passes as 0 and even 100 is dropped.
  const Case cases[] = {
      {3, 33.3, true},      {499, 37, true},   {500, 37, true},   {1000, 3, false},    {1000, 4, true},
      {1000, 2.5, true},    {1000, 3.5, true}, {1000, 100, true}, {100000, 0.4, true}, {100000, 0.6, false},
      {100000, 100, false}, {1249, 3, false},  {1250, 3, false},  {1250, 2, true},
  };
  for (const Case& k : cases) {
    TObjectCollection c;
    c.SetCount(k.Count);
    int calls = 0;
    c.OnProgress = [&](const TObjectCollection& sender, bool& cancel, double percent) {
      EXPECT_EQ(&sender, &c);
      EXPECT_FALSE(cancel);
      // Rounding serves only to decide whether to call; the listener gets the percentage as it was
      // given.
      EXPECT_EQ(percent, k.Percent);
      ++calls;
    };
    // True means go on, also when the event was skipped. False comes back only when a listener
    // sets cancel, as below.
    EXPECT_TRUE(c.Progress(k.Percent));
    EXPECT_EQ(calls, k.Called ? 1 : 0) << k.Count << " " << k.Percent;
  }
  TObjectCollection c;
  EXPECT_TRUE(c.Progress(50));  // no event: go on
  c.OnProgress = [](const TObjectCollection&, bool& cancel, double) { cancel = true; };
  EXPECT_FALSE(c.Progress(50));
  c.OnProgress = nullptr;  // the listener gone: go on
  EXPECT_TRUE(c.Progress(50));
}

// Carries a value to the items and collects their answers. One object is passed through the whole
// pass, so Seen shows which items were reached and in what order.
struct TTagArgs : TProcessArgs {
  char Tag = 'x';
  std::string Seen;
};

class TProcessItem : public TLiveItem {
  HQZ_CLASS(TProcessItem)
 public:
  using TLiveItem::TLiveItem;
  void ProcessAll(TProcessArgs& args) override {
    // Casting a reference throws std::bad_cast if the arguments are of another type, so a wrong
    // call cannot go unnoticed.
    auto& tagged = dynamic_cast<TTagArgs&>(args);
    tagged.Seen += std::to_string(V) + tagged.Tag;
  }
};
HQZ_DEFINE_CLASS(TProcessItem, TLiveItem)

TEST_F(ObjectCollection, ProcessAllStopsWhenAsked) {
  TObjectCollection c;
  for (int i = 1; i <= 4; ++i) c.Insert(std::make_unique<TProcessItem>(i));
  std::vector<double> reports;
  // The whole pass runs under the wait cursor.
  static std::string cursor;
  // The string is static so that the hook can reach it without a capture; it therefore outlives
  // the test and must be emptied first.
  cursor.clear();
  CoreGlobals().SetWaitCursor = [](bool wait) { cursor += wait ? "+" : "-"; };
  TTagArgs args;
  c.OnProgress = [&](const TObjectCollection&, bool& cancel, double percent) {
    reports.push_back(percent);
    EXPECT_EQ(cursor, "+");
    // With four items the reports step by 25. Cancel is asked for at 50, after the second item,
    // but not at the closing report of 100, which comes even though the pass was cut short.
    cancel = percent >= 50 && percent < 100;
  };
  c.ProcessAll(args);
  // The hook is global, so it is taken off before other tests run with it.
  CoreGlobals().SetWaitCursor = nullptr;
  EXPECT_EQ(cursor, "+-");
  EXPECT_EQ(args.Seen, "1x2x");
  EXPECT_EQ(reports, (std::vector<double>{25, 50, 100}));
  // The event is published like every other.
  EXPECT_TRUE(IsPublishedProp(TObjectCollection::StaticClass(), "onprogress"));
  // An empty value assigned by name clears the event. The two spellings used here show that the
  // letter case of the name does not matter.
  EXPECT_TRUE(SetPropValue(c, "OnProgress", TPropValue()));
  EXPECT_FALSE(c.OnProgress);
}

// ---- emptiness, copies, line source ----

TEST_F(ObjectCollection, EmptyItemsAndPacking) {
  // Makes one item per flag, with values from 1 up, so the values left in a list tell which
  // positions survived.
  auto make = [](std::initializer_list<bool> empties) {
    auto c = std::make_unique<TObjectCollection>();
    int32_t v = 0;
    for (bool e : empties) {
      auto* item = c->Add(std::make_unique<TLiveItem>(++v));
      item->Empty = e;
    }
    return c;
  };
  // A collection is empty when it has no item that is not empty; it need not have a Count of 0.
  EXPECT_TRUE(TObjectCollection().IsEmpty());
  EXPECT_TRUE(make({true, true})->IsEmpty());
  EXPECT_FALSE(make({true, false})->IsEmpty());

  auto c = make({true, false, true, false, true});
  c->Pack();
  EXPECT_EQ(Values(*c), (std::vector<int32_t>{2, 4}));
  // Pack also packs the items it keeps, once each. RemoveEmptyItems, at the end of this test,
  // leaves the same list but never calls their Pack.
  EXPECT_EQ(static_cast<TLiveItem*>(c->At(0))->Packs, 1);
  c = make({true, true, true});
  c->Pack();
  EXPECT_EQ(c->Count(), 0);
  c = make({true, false, true, true});
  // Removal from the end stops at the first item that is not empty, so the empty item 1 in front
  // of it stays.
  c->RemoveEmptyTail();
  EXPECT_EQ(Values(*c), (std::vector<int32_t>{1, 2}));
  c = make({true, false, true, false});
  c->RemoveEmptyItems();
  EXPECT_EQ(Values(*c), (std::vector<int32_t>{2, 4}));
  EXPECT_EQ(static_cast<TLiveItem*>(c->At(0))->Packs, 0);
}

TEST_F(ObjectCollection, Copies) {
  auto c = Filled({1, 2});
  auto* inner = c->Add(std::make_unique<TObjectCollection>());
  inner->Insert(std::make_unique<TLiveItem>(3));
  // Growth alone would give a Limit of 4 here, so finding 9 in the copy proves that the capacity
  // was carried over.
  c->SetLimit(9);

  std::unique_ptr<TStreamableObject> dest;
  c->GetCopy(dest);
  auto& copy = dynamic_cast<TObjectCollection&>(*dest);
  EXPECT_EQ(copy.Limit(), 9);
  EXPECT_EQ(copy.Count(), 3);
  EXPECT_NE(copy.At(0), c->At(0));
  EXPECT_EQ(static_cast<TLiveItem*>(copy.At(1))->V, 2);
  auto& innerCopy = dynamic_cast<TObjectCollection&>(*copy.At(2));
  EXPECT_EQ(static_cast<TLiveItem*>(innerCopy.At(0))->V, 3);
  // Three originals and three copies: the nested collection is copied with its item, not shared.
  EXPECT_EQ(TLiveItem::Live, 6);

  // Into an existing collection: its items are freed first.
  std::unique_ptr<TStreamableObject> existing = std::make_unique<TObjectCollection>();
  static_cast<TObjectCollection&>(*existing).Insert(std::make_unique<TLiveItem>(7));
  inner->GetCopy(existing);
  EXPECT_EQ(Values(static_cast<TObjectCollection&>(*existing)), (std::vector<int32_t>{3}));

  // A copy keeps the collection's own class.
  TLogCollection log;
  log.Insert(std::make_unique<TLiveItem>(1));
  // Without this the log would be copied into the TObjectCollection left from above, and a
  // destination of another class is refused, as the last case shows.
  dest.reset();
  log.GetCopy(dest);
  EXPECT_EQ(&dest->ClassType(), &TLogCollection::StaticClass());

  // A destination of another class is refused before anything of it is freed.
  std::unique_ptr<TStreamableObject> other = std::make_unique<TObjectCollection>();
  static_cast<TObjectCollection&>(*other).Insert(std::make_unique<TLiveItem>(8));
  EXPECT_THROW(log.GetCopy(other), EObjectStream);
  EXPECT_EQ(Values(static_cast<TObjectCollection&>(*other)), (std::vector<int32_t>{8}));
}

TEST_F(ObjectCollection, LineSourceAsksTheItems) {
  TObjectCollection c;
  for (auto [v, lines] : std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {2, 0}, {3, 3}}) {
    auto* item = c.Add(std::make_unique<TLiveItem>(v));
    item->Lines = lines;
  }
  c.Insert(std::make_unique<TTestPoint>());  // not a lines item: no lines
  EXPECT_EQ(c.GetLineCount(), 5);
  struct Case {
    int32_t Line;
    const char* Text;
    int32_t Kind;
    int32_t First;
  };
  const Case cases[] = {{0, "1:0", 10, 0}, {1, "1:1", 11, 0}, {2, "3:0", 10, 2},
                        {4, "3:2", 12, 2}, {5, "", 1, -1},    {-1, "", 1, -1}};
  for (const Case& k : cases) {
    std::string text = "old";
    c.GetLineText(k.Line, text);
    EXPECT_EQ(text, k.Text) << k.Line;
    EXPECT_EQ(c.GetLineKind(k.Line), k.Kind) << k.Line;
    int32_t first = -1;
    TLinesItem* item = c.FindLine(k.Line, first);
    EXPECT_EQ(item != nullptr, k.First >= 0);
    EXPECT_EQ(first, k.First);
  }
  // Numbering passes on to the items.
  int32_t counter = 10;
  c.AssignId(counter);
  // The three lines items take 10, 11 and 12, so the counter ends at the next free number; the
  // point takes none.
  EXPECT_EQ(counter, 13);
  EXPECT_EQ(static_cast<TLiveItem*>(c.At(2))->Id, 12);
}

// ---- stream forms ----

// A nested fixture: a point, a collection holding a point, and a sorted
// collection (duplicates on) holding an hourly item.
std::unique_ptr<TObjectCollection> Fixture() {
  auto outer = std::make_unique<TObjectCollection>();
  outer->Insert(Point(1, 0.5, "ab"));
  auto* inner = outer->Add(std::make_unique<TObjectCollection>());
  inner->Insert(Point(-2, 2.5, ""));
  auto* sorted = outer->Add(std::make_unique<TCompareEventSortedCollection>());
  // Makes the first of the two trailing flag bytes 1, so the forms below show that the sorted
  // collection writes it.
  sorted->SetDuplicates(true);
  auto* hourly = sorted->Add(std::make_unique<TTestHourly>());
  hourly->B = 7;
  return outer;
}

// Numbers are stored low byte first. A collection is its class id, count, Limit and a 10, four
// bytes each, followed by the items, each led by its own id. The name has a two-byte length in
// front, so "ab" is 02 00 61 62.
const char* const kCurrentForm =
    "96 00 00 00 03 00 00 00 04 00 00 00 0A 00 00 00 "              // TObjectCollection: 3 items, Limit 4
    "CD AB 00 01 01 00 00 00 00 00 00 00 00 00 E0 3F 02 00 61 62 "  // point 1, 0.5, "ab"
    "96 00 00 00 01 00 00 00 04 00 00 00 0A 00 00 00 "              // inner collection
    "CD AB 00 01 FE FF FF FF 00 00 00 00 00 00 04 40 00 00 "        // point -2, 2.5, ""
    "FB 00 00 00 01 00 00 00 04 00 00 00 0A 00 00 00 "              // TCompareEventSortedCollection (251)
    "2F 02 00 00 07 "                                               // hourly item (559), 7
    "01 00";                                                        // Duplicates, NotSorted

// The same fixture with two-byte ids and header values; the points lose their names. In a Real48
// the first byte is the exponent, biased by 129: 80 gives 2^-1 = 0.5, and 82 with 20 in the top
// byte gives 1.25 * 2 = 2.5.
const char* const kOldForm =
    "96 00 03 00 04 00 0A 00 "
    "34 12 01 00 80 00 00 00 00 00 "  // point: 16-bit id, SmallInt, Real48 0.5
    "96 00 01 00 04 00 0A 00 "
    "34 12 FE FF 82 00 00 00 00 20 "  // Real48 2.5
    "FB 00 01 00 04 00 0A 00 "
    "4A 01 07 "  // 357 is written as 330
    "01 00";

TEST_F(ObjectCollection, CurrentFormRoundTrip) {
  auto s = TObjectStream::CreateMemory();
  s->Put(*Fixture());
  EXPECT_EQ(Hex(s->MemoryData()), kCurrentForm);

  s->SetPosition(0);
  auto back = s->GetAs<TObjectCollection>();
  ASSERT_EQ(back->Count(), 3);
  // Items enter the list while it is read, but loading must not leave it marked as modified.
  EXPECT_FALSE(back->Modified);
  EXPECT_EQ(back->Limit(), 4);
  auto& p = dynamic_cast<TTestPoint&>(*back->At(0));
  EXPECT_EQ(p.Form, "current");
  EXPECT_EQ(p.Name, "ab");
  auto& sorted = dynamic_cast<TCompareEventSortedCollection&>(*back->At(2));
  EXPECT_TRUE(sorted.Duplicates);
  EXPECT_FALSE(sorted.NotSorted);
  auto again = TObjectStream::CreateMemory();
  again->Put(*back);
  // Writing the loaded objects again covers the fields that are not compared one by one.
  EXPECT_EQ(again->MemoryData(), s->MemoryData());
}

TEST_F(ObjectCollection, OldFormRoundTrip) {
  auto s = TObjectStream::CreateMemory();
  s->Put16(*Fixture());
  EXPECT_EQ(Hex(s->MemoryData()), kOldForm);

  s->SetPosition(0);
  // Get16 returns an object of whatever class the id names; Checked makes sure that it is a
  // collection before it is used as one.
  auto back = s->Checked<TObjectCollection>(s->Get16());
  ASSERT_EQ(back->Count(), 3);
  EXPECT_EQ(dynamic_cast<TTestPoint&>(*back->At(0)).Form, "old");
  EXPECT_EQ(dynamic_cast<TTestHourly&>(*dynamic_cast<TObjectCollection&>(*back->At(2)).At(0)).B, 7);
  auto again = TObjectStream::CreateMemory();
  again->Put16(*back);
  EXPECT_EQ(again->MemoryData(), s->MemoryData());
}

TEST_F(ObjectCollection, ResultsFormTurnsDataIntoResults) {
  TObjectCollection outer;
  outer.Insert(Point(1, 0.5, "ab"));
  auto* inner = outer.Add(std::make_unique<TObjectCollection>());
  inner->Insert(Point(-2, 2.5, ""));
  auto s = TObjectStream::CreateMemory();
  s->PutExt(outer);
  // PutExt sets bit 31 of each class id, nested ones included: 96 00 00 00 becomes 96 00 00 80. A
  // point keeps only X in this form.
  EXPECT_EQ(Hex(s->MemoryData()),
            "96 00 00 80 02 00 00 00 04 00 00 00 0A 00 00 00 "
            "CD AB 00 81 01 00 00 00 "
            "96 00 00 80 01 00 00 00 04 00 00 00 0A 00 00 00 "
            "CD AB 00 81 FE FF FF FF");

  s->SetPosition(0);
  // The marked ids belong to other registered classes, so reading creates TTestResCollection and
  // TTestPointRes instead of the classes that were written.
  auto back = s->Checked<TTestResCollection>(s->GetExt());
  ASSERT_EQ(back->Count(), 2);
  EXPECT_EQ(dynamic_cast<TTestPointRes&>(*back->At(0)).X, 1);
  auto& innerBack = dynamic_cast<TTestResCollection&>(*back->At(1));
  EXPECT_EQ(dynamic_cast<TTestPointRes&>(*innerBack.At(0)).X, -2);
}

TEST_F(ObjectCollection, DirectoryFormAndHeaders) {
  TObjectCollection c;
  c.Insert(Point(1, 0.5, "ab"));
  auto* inner = c.Add(std::make_unique<TObjectCollection>());
  inner->Insert(Point(-2, 2.5, ""));
  auto s = TObjectStream::CreateMemory();
  c.StoreWithOffsets(*s);
  // The header has no class id, and each item is preceded by the position where it ends: 12 header
  // bytes, 4 for the offset and 20 for the point make 36, or 24 in hex. The inner collection is
  // written in the plain form, without offsets.
  EXPECT_EQ(Hex(s->MemoryData()),
            "02 00 00 00 04 00 00 00 0A 00 00 00 "
            "24 00 00 00 CD AB 00 01 01 00 00 00 00 00 00 00 00 00 E0 3F 02 00 61 62 "  // ends at 36
            "4A 00 00 00 96 00 00 00 01 00 00 00 04 00 00 00 0A 00 00 00 "              // ends at 74
            "CD AB 00 01 FE FF FF FF 00 00 00 00 00 00 04 40 00 00");

  // An empty collection that never had items, and one with a given Limit and
  // Delta: the third value is always 10, and reading keeps the stored Limit.
  auto e = TObjectStream::CreateMemory();
  TObjectCollection().Store(*e);
  TObjectCollection(7, 3).Store(*e);
  TObjectCollection(7, 3).Store16(*e);
  EXPECT_EQ(Hex(e->MemoryData()),
            "00 00 00 00 00 00 00 00 0A 00 00 00 00 00 00 00 07 00 00 00 0A 00 00 00 00 00 07 00 0A 00");
  // The stored Limit 21 is 33 in decimal. The third value is 99 instead of 10, and the load
  // accepts it.
  auto r = TObjectStream::CreateMemory(Bytes("00 00 00 00 21 00 00 00 63 00 00 00"));
  TObjectCollection loaded;
  loaded.Load(*r);
  EXPECT_EQ(loaded.Limit(), 33);
}

TEST_F(ObjectCollection, OldFormCountMustFit) {
  // A Limit beyond 16 bits is written as the largest one; a count beyond it
  // would come back as "no value", so it is refused before anything is written.
  TObjectCollection wide(40000);
  wide.Insert(std::make_unique<TTestHourly>());
  auto w = TObjectStream::CreateMemory();
  wide.Store16(*w);
  EXPECT_EQ(Hex(w->MemoryData()), "01 00 FF 7F 0A 00 4A 01 00");
  TObjectCollection many;
  // 32768 is one more than a signed 16-bit number can hold; its bytes 00 80 would read back as the
  // smallest one.
  for (int i = 0; i < 32768; ++i) many.Insert(std::make_unique<TTestHourly>());
  auto m = TObjectStream::CreateMemory();
  EXPECT_THROW(many.Store16(*m), ERangeError);
  EXPECT_EQ(m->GetSize(), 0);
}

TEST_F(ObjectCollection, NullEntriesAreNotWritten) {
  TObjectCollection c;
  c.Insert(nullptr);
  c.Insert(std::make_unique<TLiveItem>(5));
  auto s = TObjectStream::CreateMemory();
  c.Store(*s);
  // The stored count is 1, not 2: it has to match the items that follow, or a reader would go
  // looking for one that is not there. The Limit is written as it stands.
  EXPECT_EQ(Hex(s->MemoryData()), "01 00 00 00 04 00 00 00 0A 00 00 00 D0 AB 00 01 05 00 00 00");
}

TEST_F(ObjectCollection, LoadingReportsProgressAndReplacesTheItems) {
  auto c = Filled({9});
  std::vector<double> reports;
  c->OnProgress = [&](const TObjectCollection&, bool& cancel, double percent) {
    reports.push_back(percent);
    cancel = true;  // loading does not stop on it
  };
  auto s = TObjectStream::CreateMemory(
      Bytes("02 00 00 00 02 00 00 00 0A 00 00 00 D0 AB 00 01 01 00 00 00 D0 AB 00 01 02 00 00 00"));
  c->Load(*s);
  EXPECT_EQ(Values(*c), (std::vector<int32_t>{1, 2}));
  // Each report follows an item: one of two is 50, two of two 100. The old item 9 is freed by the
  // load, which TearDown confirms.
  EXPECT_EQ(reports, (std::vector<double>{50, 100}));
}

// Freeing an empty list still counts as a change; reading into one reports
// the end of the read, and an empty read leaves the list unmodified.
TEST_F(ObjectCollection, EmptyListsFreeAndLoadLikeFullOnes) {
  TLogCollection c;
  c.FreeAll();
  EXPECT_TRUE(c.Modified);
  EXPECT_EQ(c.ChangedCount, 1);
  struct Case {
    const char* Bytes;
    std::vector<int32_t> Values;
    const char* Log;
  };
  const Case cases[] = {
      {"00 00 00 00 00 00 00 00 0A 00 00 00", {}, ""},
      {"01 00 00 00 01 00 00 00 0A 00 00 00 D0 AB 00 01 07 00 00 00", {7}, "+7"},
  };
  for (const Case& k : cases) {
    // Starting empty and starting with an item must give the same number of changes, because
    // emptying counts as one even when there is nothing to free.
    for (const bool filled : {false, true}) {
      TLogCollection d;
      if (filled) d.Insert(std::make_unique<TLiveItem>(3));
      d.Log.clear();
      d.ChangedCount = 0;
      d.Load(*TObjectStream::CreateMemory(Bytes(k.Bytes)));
      EXPECT_EQ(Values(d), k.Values) << k.Bytes;
      EXPECT_EQ(d.Log, std::string(filled ? "-3" : "") + k.Log) << k.Bytes;
      // Emptied, each item entered, and the end of the read.
      EXPECT_EQ(d.ChangedCount, 2 + static_cast<int>(k.Values.size())) << k.Bytes;
      EXPECT_FALSE(d.Modified);
    }
  }
  EXPECT_EQ(TLiveItem::Live, 0);
}

// ---- bad input ----

TEST_F(ObjectCollection, UnknownClassKeepsWhatWasRead) {
  // The header promises three items. Two are whole; the third starts with EF BE AD DE, which read
  // low byte first is 3735928559, an id that no class is registered under.
  const std::string bytes =
      Bytes("03 00 00 00 04 00 00 00 0A 00 00 00 D0 AB 00 01 01 00 00 00 D0 AB 00 01 02 00 00 00 EF BE AD DE");
  TObjectCollection c;
  auto s = TObjectStream::CreateMemory(bytes);
  try {
    c.Load(*s);
    FAIL() << "no error";
  } catch (const EObjectStream& e) {
    EXPECT_EQ(e.ErrorCode(), -6);
    EXPECT_EQ(e.Message(), "Attempt to read unregistered class 3735928559 from stream");
  }
  // A collection the caller loads directly stays the caller's, with the items read before the
  // error.
  EXPECT_EQ(Values(c), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(TLiveItem::Live, 2);
  c.FreeAll();

  // Nested in an object read through Get, the half-read collection is freed with its items.
  auto nested = TObjectStream::CreateMemory(Bytes("96 00 00 00") + bytes);
  EXPECT_THROW(nested->Get(), EObjectStream);
  EXPECT_EQ(TLiveItem::Live, 0);
  // A cut item fails the same way.
  auto cut = TObjectStream::CreateMemory(Bytes("96 00 00 00") + bytes.substr(0, 26));
  EXPECT_THROW(cut->Get(), EReadError);
}

TEST_F(ObjectCollection, CountsAndLimitsAreBoundedByTheData) {
  struct Case {
    const char* Header;
    bool Old;
  };
  // Old selects the reader with the 16-bit header. In the sixth row two items are promised, which
  // takes at least two ids of four bytes, but only four bytes are left. Whatever the reason for
  // refusal, no entry may remain in the list.
  const Case cases[] = {
      {"FF FF FF 07 00 00 00 00 0A 00 00 00", false},  // the largest count, no data
      {"00 00 00 10 00 00 00 10 0A 00 00 00", false},  // beyond the largest count
      {"FF FF FF FF 00 00 00 00 0A 00 00 00", false},  // negative count
      {"00 00 00 00 FF FF FF FF 0A 00 00 00", false},  // negative limit
      {"00 00 00 00 00 00 00 08 0A 00 00 00", false},  // limit beyond the largest
      {"02 00 00 00 02 00 00 00 0A 00 00 00 D0 AB 00 01", false},
      {"00 80 00 00 0A 00", true},  // count "no value"
      {"FF 7F FF 7F 0A 00", true},
      {"01 00 00 80 0A 00 34 12 00 00", true},  // limit "no value"
      {"00 00", false},
  };
  for (const Case& k : cases) {
    auto s = TObjectStream::CreateMemory(Bytes(k.Header));
    TObjectCollection c;
    EXPECT_THROW(k.Old ? c.Load16(*s) : c.Load(*s), EReadError) << k.Header;
    EXPECT_EQ(c.Count(), 0);
  }
  // Through a compressed part the bytes left are not known: a count the data
  // cannot fill still fails at the end of the data, and the array is sized by
  // what was decompressed, not by the count.
  auto packed = TObjectStream::CreateMemory();
  packed->SetCompress(true);
  // 12 header bytes and one whole item of 8. Compression is switched off again before rewinding,
  // and decompression is switched on only at the start of the data.
  packed->Write(Bytes("FF FF FF 07 00 00 00 00 0A 00 00 00 D0 AB 00 01 01 00 00 00").data(), 20);
  packed->SetCompress(false);
  packed->SetPosition(0);
  packed->SetDecompress(true);
  TObjectCollection big;
  EXPECT_THROW(big.Load(*packed), EReadError);
  // Not even the one whole item in the data is kept, unlike after the unknown class above.
  EXPECT_EQ(big.Count(), 0);
  // Deep nesting is refused before it exhausts the stack.
  std::string deep;
  // Each 16-byte header promises one item, which is the next header, so reading goes one call
  // deeper per level. The expected result is an ordinary read error from the limit on depth.
  for (int i = 0; i < 100000; ++i) deep += Bytes("96 00 00 00 01 00 00 00 01 00 00 00 0A 00 00 00");
  auto s = TObjectStream::CreateMemory(deep);
  EXPECT_THROW(s->Get(), EReadError);
}

}  // namespace
}  // namespace hqz::test
