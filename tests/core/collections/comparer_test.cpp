/*
 * Checks an integer history, the comparer that keeps its sort keys in one, and the events around
 * them. Setting a key puts it at the front of the history, and a comparison asks the event for one
 * key after another, newest first, until a key gives a nonzero result. The event handlers keep
 * logs, so the tests pin down how often and in which order the handlers run as well as the
 * results.
 */
#include "core/collections/comparer.h"

#include <gtest/gtest.h>

#include "core/base/core_globals.h"
#include "core/stream/object_stream.h"

namespace hqz {
namespace {

std::vector<int32_t> Keys(const TIntHistory& h) {
  std::vector<int32_t> v;
  for (int32_t i = 0; i < h.Count(); ++i) v.push_back(h.Items(i));
  return v;
}

TEST(IntHistory, NewestFirstAndBounded) {
  struct Case {
    bool AllowDuplicates;
    std::vector<int32_t> Added;
    std::vector<int32_t> Expected;
  };
  // A value already present moves to the front unless duplicates are allowed: 2, 5, 2 gives {2,
  // 5}. The third row adds eleven values with the default limit of ten, so 1 falls out.
  const Case cases[] = {
      {false, {2, 5, 2}, {2, 5}},
      {true, {2, 5, 2}, {2, 5, 2}},
      {false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}},  // the oldest goes
      {false, {7, 7, 7}, {7}},
  };
  for (const Case& k : cases) {
    TIntHistory h;
    h.AllowDuplicates = k.AllowDuplicates;
    for (int32_t v : k.Added) h.Add(v);
    EXPECT_EQ(Keys(h), k.Expected);
  }
  TIntHistory h;
  for (int32_t v : {1, 2, 3, 4}) h.Add(v);
  EXPECT_EQ(h.IndexOf(3), 1);
  EXPECT_EQ(h.IndexOf(9), -1);
  h.Remove(3);
  EXPECT_EQ(Keys(h), (std::vector<int32_t>{4, 2, 1}));
  h.SetMaxCount(2);  // keeps the newest
  EXPECT_EQ(Keys(h), (std::vector<int32_t>{4, 2}));
  // A negative limit becomes 1, while the 0 set below makes Add store nothing.
  h.SetMaxCount(-5);
  EXPECT_EQ(h.MaxCount(), 1);
  EXPECT_EQ(Keys(h), (std::vector<int32_t>{4}));
  h.Add(6);
  EXPECT_EQ(Keys(h), (std::vector<int32_t>{6}));
  h.SetMaxCount(0);
  h.Add(8);
  EXPECT_EQ(h.Count(), 0);
  EXPECT_THROW(h.Items(0), ERangeError);
  h.SetMaxCount(3);
  h.Add(1);
  h.Remove(1);  // the last entry leaves an empty history
  EXPECT_EQ(h.Count(), 0);
  h.Add(2);
  h.Clear();
  EXPECT_EQ(h.Count(), 0);
}

struct TItem : TStreamableObject {
  int32_t A, B;
  TItem(int32_t a, int32_t b) : A(a), B(b) {}
};

// Compares key 1 by A, key 2 by B, anything else as equal; logs the keys asked.
TCompare::TCompareEvent ByKey(std::string& log) {
  return [&log](const TStreamableObject* x, const TStreamableObject* y, int32_t& result, int32_t key) {
    log += std::to_string(key);
    const auto* a = static_cast<const TItem*>(x);
    const auto* b = static_cast<const TItem*>(y);
    result = key == 1 ? a->A - b->A : key == 2 ? a->B - b->B : 0;
  };
}

TEST(Compare, WithoutAnEventEveryPairIsMinusOne) {
  TCompare c;
  // Equal items show that -1 is a fixed answer and not the outcome of a comparison.
  TItem a(1, 1), b(1, 1);
  EXPECT_EQ(c.Compare(&a, &b), -1);
  EXPECT_EQ(c.Compare(nullptr, nullptr), -1);
}

TEST(Compare, KeyHistoryGivesAMultiLevelSort) {
  TCompare c;
  std::string log;
  c.OnCompare = ByKey(log);
  std::vector<int32_t> changes;
  c.OnCompareKeyChange = [&](TCompare& sender, int32_t key) {
    EXPECT_EQ(&sender, &c);
    changes.push_back(key);
  };
  for (int32_t key : {2, 1, 2}) c.SetCompareKey(key);
  ASSERT_NE(c.History(), nullptr);
  EXPECT_EQ(Keys(*c.History()), (std::vector<int32_t>{2, 1}));
  EXPECT_EQ(changes, (std::vector<int32_t>{2, 1, 2}));

  struct Case {
    TItem X, Y;
    int32_t Sign;
    const char* Asked;
  };
  // In the first row key 2 gives 5 - 3 = 2 and ends the comparison; in the others B ties at 3, so
  // key 1 is asked too.
  const Case cases[] = {
      {{1, 5}, {2, 3}, 1, "2"},    // the latest key decides
      {{1, 3}, {2, 3}, -1, "21"},  // the earlier one breaks the tie
      {{2, 3}, {2, 3}, 0, "21"},
  };
  for (const Case& k : cases) {
    log.clear();
    const int32_t r = c.Compare(&k.X, &k.Y);
    EXPECT_EQ((r > 0) - (r < 0), k.Sign);
    EXPECT_EQ(log, k.Asked);
  }

  // Setting the same key again does nothing; a negative key changes the key only.
  c.SetCompareKey(2);
  c.SetCompareKey(-1);
  EXPECT_EQ(c.GetCompareKey(), -1);
  EXPECT_EQ(changes.size(), 3u);
  EXPECT_EQ(Keys(*c.History()), (std::vector<int32_t>{2, 1}));

  // Without history a comparison asks CompareKey once.
  c.SetCompareHistory(false);
  EXPECT_EQ(c.History(), nullptr);
  c.SetCompareKey(1);
  EXPECT_EQ(c.History(), nullptr);
  log.clear();
  // B differs by 9 here, but with the history gone key 2 is not asked.
  TItem a(1, 9), b(1, 0);
  EXPECT_EQ(c.Compare(&a, &b), 0);
  EXPECT_EQ(log, "1");
}

TEST(Compare, AKeyChangeRunsUnderTheWaitCursor) {
  // Static so that the lambdas can use it without a capture; cleared first because it keeps its
  // text if the test is repeated in one process.
  static std::string cursor;
  cursor.clear();
  CoreGlobals().SetWaitCursor = [](bool wait) { cursor += wait ? "+" : "-"; };
  TCompare c;
  c.OnCompareKeyChange = [](TCompare&, int32_t key) { cursor += std::to_string(key); };
  c.SetCompareKey(3);
  c.SetCompareKey(3);  // unchanged: no cursor
  c.SetCompareKey(-1);
  c.SetCompareKeyQuiet(4);
  // The hook is global and would outlive the test.
  CoreGlobals().SetWaitCursor = nullptr;
  // Key 3 gives "+3-", with the event inside the cursor pair. The negative key still shows the
  // cursor but raises no event, and the quiet key does neither.
  EXPECT_EQ(cursor, "+3-+-");
}

TEST(Compare, QuietKeysEditingAndStream) {
  TCompare c;
  int events = 0;
  c.OnCompareKeyChange = [&](TCompare&, int32_t) { ++events; };
  c.SetCompareKeyQuiet(4);
  EXPECT_EQ(c.GetCompareKey(), 4);
  EXPECT_EQ(Keys(*c.History()), (std::vector<int32_t>{4}));
  EXPECT_EQ(events, 0);

  // The handler changes the key by reference, here from 4 to 7, and the new key then goes through
  // the notifying path.
  c.OnCompareKeyEdit = [](TCompare&, int32_t& key) { key += 3; };
  c.EditCompareKey();
  EXPECT_EQ(c.GetCompareKey(), 7);
  EXPECT_EQ(events, 1);

  auto s = TObjectStream::CreateMemory();
  c.StoreCompareKey(*s);
  EXPECT_EQ(s->MemoryData(), std::string("\x07\x00\x00\x00", 4));
  c.ResetCompareKey();
  EXPECT_EQ(c.GetCompareKey(), 0);
  EXPECT_EQ(events, 1);
  s->SetPosition(0);
  c.LoadCompareKey(*s);
  EXPECT_EQ(c.GetCompareKey(), 7);
  EXPECT_EQ(events, 1);

  // Published by name.
  EXPECT_TRUE(SetPropValue(c, "comparekey", 9));
  EXPECT_EQ(c.GetCompareKey(), 9);
  EXPECT_EQ(events, 2);
  EXPECT_TRUE(GetPropValue(c, "CompareHistory").AsBoolean());
  for (const char* e : {"OnCompare", "OnCompareKeyChange", "OnCompareKeyEdit", "OnFormatChange", "OnFormatEdit"})
    EXPECT_TRUE(IsPublishedProp(TCompare::StaticClass(), e)) << e;
  // A comparer is a component: tables and lists that are comparers are named
  // within their owner.
  EXPECT_TRUE(TCompare::StaticClass().InheritsFrom(TComponent::StaticClass()));
  EXPECT_TRUE(SetPropValue(c, "Name", std::string("TD_Rooms")));
  EXPECT_EQ(c.Name(), "TD_Rooms");
  EXPECT_FALSE(c.IsCaptionStored());
  EXPECT_FALSE(c.IsHintStored());
}

TEST(Compare, FormatSettings) {
  TCompare c;
  std::vector<std::string> told;
  c.OnFormatChange = [&](TCompare&, bool first, int32_t rows, int64_t cols, int32_t kind) {
    told.push_back(std::to_string(kind) + ":" + std::to_string(first) + "," + std::to_string(rows) + "," +
                   std::to_string(cols));
  };
  c.SetRowMask(5);
  c.SetRowMask(5);  // unchanged: not told
  c.SetColMask(int64_t{1} << 40);
  c.SetFirstLineOnly(true);
  // Each entry reads kind:first,rows,cols. The kind tells which setting changed: 1 for rows, 2 for
  // columns, 3 for first line only.
  EXPECT_EQ(told, (std::vector<std::string>{"1:0,5,0", "2:0,5,1099511627776", "3:1,5,1099511627776"}));

  told.clear();
  c.OnFormatEdit = [](TCompare&, bool& first, int32_t& rows, int64_t& cols) {
    first = false;
    rows = 6;
    cols = 2;
  };
  c.EditFormat();
  // The edited values are applied one at a time, first line, rows, columns, so each call still
  // carries the old values of those not yet applied.
  EXPECT_EQ(told, (std::vector<std::string>{"3:0,5,1099511627776", "1:0,6,1099511627776", "2:0,6,2"}));
}

}  // namespace
}  // namespace hqz
