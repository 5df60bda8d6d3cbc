/*
 * Checks two containers of integers: a list that can refuse, ignore or accept duplicates, and a
 * vector whose room grows by a fixed step. Marking the list as sorted sorts it and turns on the
 * duplicate rule, but new values are still appended, so a caller who needs order sorts again after
 * adding. Both raise an error for an index outside the present items.
 */
#include "core/collections/int_list.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/base/codepage.h"
#include "core/collections/int_vector.h"
#include "core/text/string_table.h"

namespace hqz {
namespace {

std::vector<int32_t> Values(const TIntList& list) {
  std::vector<int32_t> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.Items(i));
  return out;
}

TEST(IntList, AddFollowsSortedAndDuplicates) {
  struct Case {
    const char* name;
    bool sorted;
    TDuplicates dup;
    std::vector<int32_t> adds;
    std::vector<int> indexes;  // what each Add returns
    std::vector<int32_t> result;
  };
  // The duplicate rule applies only to a sorted list: the first row keeps both fives even with
  // dupError. With accept, 5, 1, 1, 5 grows as {5}, {5, 1}, {5, 1, 1} and {5, 5, 1, 1}, the last 5
  // going in at index 0.
  const Case cases[] = {
      {"unsorted keeps every value", false, TDuplicates::dupError, {5, 1, 5}, {0, 1, 2}, {5, 1, 5}},
      {"sorted, ignore", true, TDuplicates::dupIgnore, {5, 1, 5, 1}, {0, 1, 0, 1}, {5, 1}},
      // A duplicate goes in at the present value's index.
      {"sorted, accept", true, TDuplicates::dupAccept, {5, 1, 1, 5}, {0, 1, 1, 0}, {5, 5, 1, 1}},
      // New values are appended even to a sorted list.
      {"sorted, new values", true, TDuplicates::dupIgnore, {9, 2, INT_MIN}, {0, 1, 2}, {9, 2, INT_MIN}},
  };
  for (const Case& c : cases) {
    TIntList list;
    list.SetSorted(c.sorted);
    list.SetDuplicates(c.dup);
    std::vector<int> indexes;
    for (int32_t v : c.adds) indexes.push_back(list.Add(v));
    EXPECT_EQ(indexes, c.indexes) << c.name;
    EXPECT_EQ(Values(list), c.result) << c.name;
  }
}

TEST(IntList, SortedListRefusesDuplicateWithDupError) {
  TIntList list;
  list.SetSorted(true);
  list.SetDuplicates(TDuplicates::dupError);
  list.Add(3);
  list.Add(4);
  try {
    list.Add(3);
    FAIL() << "no error";
  } catch (const EIntListError& e) {
    EXPECT_STREQ(e.what(), "Int list does not allow duplicates");
  }
  EXPECT_EQ(Values(list), (std::vector<int32_t>{3, 4}));
}

TEST(IntList, SortFindAndItems) {
  TIntList list;
  for (int32_t v : {7, -2, INT_MAX, 0, -2, INT_MIN}) list.Add(v);
  // Starts at an index that no search gives here, so a Find that left it alone would show.
  int index = 99;
  EXPECT_TRUE(list.Find(-2, index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(list.Find(8, index));
  EXPECT_EQ(index, -1);

  list.SetSorted(true);  // sorts
  EXPECT_EQ(Values(list), (std::vector<int32_t>{INT_MIN, -2, -2, 0, 7, INT_MAX}));
  list.Add(1);  // appended: the caller sorts again
  EXPECT_EQ(list.Items(6), 1);
  list.Sort();
  EXPECT_EQ(Values(list), (std::vector<int32_t>{INT_MIN, -2, -2, 0, 1, 7, INT_MAX}));

  for (int bad : {-1, 7}) {
    try {
      list.Items(bad);
      FAIL() << bad;
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(bad) + ")");
    }
  }
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
}

TEST(IntVector, GrowsByDelta) {
  struct Case {
    int32_t capacity, delta;
    std::vector<int32_t> capacities;  // after each of five adds
  };
  // Room is added only when the vector is full: capacity 2 with step 3 goes to 5 at the third add.
  // A step of 0 or -5 counts as 1.
  const Case cases[] = {
      {0, 4, {4, 4, 4, 4, 8}},  {2, 3, {2, 2, 5, 5, 5}},  {0, 0, {1, 2, 3, 4, 5}},  // at least one
      {1, -5, {1, 2, 3, 4, 5}}, {-3, 2, {2, 2, 4, 4, 6}},                           // a negative capacity is no room
  };
  for (const Case& c : cases) {
    TIntVector v(c.capacity, c.delta);
    EXPECT_EQ(v.Count(), 0);
    std::vector<int32_t> capacities;
    for (int32_t i = 0; i < 5; ++i) {
      v.Add(i * 10);
      capacities.push_back(v.Capacity());
    }
    EXPECT_EQ(capacities, c.capacities) << c.capacity << "/" << c.delta;
    EXPECT_EQ(v.Count(), 5);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(v.GetItem(i), i * 10);
  }
}

TEST(IntVector, IndexErrorsNameTheClass) {
  // The expected message comes from the string table, so the table is loaded before an error is
  // raised.
  LoadDefaultStringTable();
  TIntVector v(10, 1);
  v.Add(1);
  v.SetItem(0, 42);
  EXPECT_EQ(v.GetItem(0), 42);
  // Room is not membership: index 1 lies within the capacity but beyond Count.
  for (int32_t bad : {-1, 1, 10, INT_MAX}) {
    try {
      v.GetItem(bad);
      FAIL() << bad;
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), ToCp1250("Indeks w TIntVector jest poza zakresem.")) << bad;
    }
    EXPECT_THROW(v.SetItem(bad, 0), EListError) << bad;
  }
  EXPECT_EQ(v.GetItem(0), 42);
}

TEST(IntVector, VisibleIndexOf) {
  TIntVector v;
  for (int32_t e : {3, 0, 5, -1, 2, 1}) v.Add(e);
  struct Case {
    int32_t n, expected;
  };
  // The expected result is the number of entries above zero before index n: for 5 these are 3, 5
  // and 2, giving 3. The entry at n itself does not matter, as index 1 holds 0 and still gives 1.
  // An index of 6, equal to Count, gives -1.
  const Case cases[] = {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, -1}, {-1, -1}, {INT_MIN, -1}};
  for (const Case& c : cases) EXPECT_EQ(TIntVector::VisibleIndexOf(c.n, &v), c.expected) << c.n;
  EXPECT_EQ(TIntVector::VisibleIndexOf(0, nullptr), -1);
}

}  // namespace
}  // namespace hqz
