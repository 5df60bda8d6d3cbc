/*
 * Checks a set of 32-bit integers and its stored form. Values 0 to 255 sit in a fixed low set, the
 * no-value marker in a flag, and the rest in subsets of 256 bits ordered by key. The subset with
 * key 1 also has a direct pointer, Quick256, which has to stay right when that subset is created,
 * read, copied or removed. The expected bytes are built by small helpers that do not use the set,
 * so a mistake made alike in writing and reading would still show.
 */
#include "core/collections/int_set.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/stream/object_stream.h"
#include "core/values/no_value.h"
#include "support/test_bytes.h"

namespace hqz {
namespace {

using test::Hex;

// Little-endian bytes written out by hand.
std::string Le32(int32_t v) {
  std::string s(4, '\0');
  for (size_t i = 0; i < 4; ++i) s[i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  return s;
}

// 32 bytes with the given bits set.
std::string Bits(std::initializer_list<int> bits) {
  std::string s(32, '\0');
  for (int b : bits) {
    char& byte = s[static_cast<size_t>(b / 8)];
    // Bit b sits in byte b / 8 at position b % 8, lowest first: 44 sets bit 4 of byte 5.
    byte = static_cast<char>(byte | (1 << (b % 8)));
  }
  return s;
}

std::string Stored(const TIntSet& set) {
  auto s = TObjectStream::CreateMemory();
  set.WriteData(*s);
  return s->MemoryData();
}

TIntSet SetOf(std::initializer_list<int32_t> members) {
  TIntSet set;
  for (int32_t v : members) set.Include(v);
  return set;
}

TEST(IntSet, StoredForms) {
  struct Case {
    const char* name;
    std::vector<int32_t> members;
    std::string bytes;
  };
  // The leading number counts the bytes after itself: 32 for the low set alone, or 32 + 1 + 4 = 37
  // for low set, flag and subset count, plus 36 for each subset, a 4-byte key and 32 bytes of
  // bits. In the row with two subsets 300 is key 1, bit 44, and -1 is key 0, bit 1, so the size is
  // 109. A zero flag is added as std::string(1, '\0') because a "\0" literal would append nothing.
  const Case cases[] = {
      {"empty", {}, Le32(32) + Bits({})},
      {"low members only", {0, 9, 255}, Le32(32) + Bits({0, 9, 255})},
      // The no-value marker alone makes the long form: 37 bytes, no subsets.
      {"no-value only", {kNoValueInt}, Le32(37) + Bits({}) + "\x01" + Le32(0)},
      // Subsets follow in key order whatever the order of inclusion.
      {"two subsets",
       {300, 7, -1},
       Le32(37 + 36 * 2) + Bits({7}) + std::string(1, '\0') + Le32(2) + Le32(0) + Bits({1}) + Le32(1) + Bits({44})},
      {"extremes",
       {INT_MAX, INT_MIN, kNoValueInt},
       Le32(37 + 36 * 2) + Bits({}) + "\x01" + Le32(2) + Le32(-8388608) + Bits({0}) + Le32(8388607) + Bits({255})},
  };
  for (const Case& c : cases) {
    TIntSet set;
    for (int32_t v : c.members) set.Include(v);
    const std::string bytes = Stored(set);
    EXPECT_EQ(Hex(bytes), Hex(c.bytes)) << c.name;

    auto s = TObjectStream::CreateMemory(bytes);
    TIntSet back = SetOf({1, 1000, kNoValueInt});  // reading replaces these
    back.ReadData(*s);
    EXPECT_EQ(s->GetPosition(), s->GetSize()) << c.name;
    EXPECT_EQ(Hex(Stored(back)), Hex(c.bytes)) << c.name;
    for (int32_t v : c.members) EXPECT_TRUE(back.Contains(v)) << c.name << " " << v;
    EXPECT_FALSE(back.Contains(1)) << c.name;
    EXPECT_FALSE(back.Contains(1000)) << c.name;
  }
}

TEST(IntSet, ReadsOlderAndOddSizes) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<int32_t> in;
    std::vector<int32_t> out;
    bool hasSubsets;
    // Includes the four bytes of the size: 36 is 4 + 32, so in the short form the byte after the
    // low set stays unread.
    int64_t consumed;
  };
  const std::string low = Bits({3});
  // The row with size -2 has 4 + 32 + 1 bytes and then two subsets of 36 with no count between
  // them. Key 1, bit 0 is 256, and key -1, bit 255 is -(256 + 255) = -511.
  const Case cases[] = {
      // A size of 1..32 reads the 32 bytes of the low set only.
      {"size 32", Le32(32) + low + "\x01", {3}, {kNoValueInt}, false, 36},
      {"size 5", Le32(5) + low + "\x01", {3}, {kNoValueInt}, false, 36},
      // Size 0: low set and flag, then an empty collection.
      {"size 0", Le32(0) + low + "\x01", {3, kNoValueInt}, {}, true, 37},
      // Negative size: that many subsets without a count field.
      {"size -2",
       Le32(-2) + low + std::string(1, '\0') + Le32(1) + Bits({0}) + Le32(-1) + Bits({255}),
       {3, 256, -511},
       {kNoValueInt, 257},
       true,
       37 + 72},
      // Long form with a count of 0 or less keeps no subsets.
      {"long, n = 0", Le32(37) + low + "\x01" + Le32(0), {3, kNoValueInt}, {}, false, 41},
      {"long, n = -3", Le32(37) + low + std::string(1, '\0') + Le32(-3), {3}, {kNoValueInt}, false, 41},
      // Out of order in the data, in key order afterwards; Quick256 finds key 1.
      {"unordered",
       Le32(37 + 72) + low + std::string(1, '\0') + Le32(2) + Le32(1) + Bits({44}) + Le32(0) + Bits({1}),
       {3, 300, -1},
       {1, 301},
       true,
       37 + 72 + 4},
  };
  for (const Case& c : cases) {
    TIntSet set = SetOf({500, 9});
    auto s = TObjectStream::CreateMemory(c.bytes);
    set.ReadData(*s);
    EXPECT_EQ(s->GetPosition(), c.consumed) << c.name;
    for (int32_t v : c.in) EXPECT_TRUE(set.Contains(v)) << c.name << " " << v;
    for (int32_t v : c.out) EXPECT_FALSE(set.Contains(v)) << c.name << " " << v;
    EXPECT_FALSE(set.Contains(500)) << c.name;
    EXPECT_FALSE(set.Contains(9)) << c.name;
    EXPECT_EQ(set.Subsets() != nullptr, c.hasSubsets) << c.name;
    if (set.Subsets()) {
      for (int i = 1; i < set.Subsets()->Count(); ++i)
        EXPECT_LT(set.Subsets()->At(i - 1).Key, set.Subsets()->At(i).Key) << c.name;
    }
  }

  // The key-1 subset read from data is the one Contains consults directly.
  TIntSet set;
  auto s =
      TObjectStream::CreateMemory(Le32(37 + 36) + Bits({}) + std::string(1, '\0') + Le32(1) + Le32(1) + Bits({44}));
  set.ReadData(*s);
  ASSERT_NE(set.Quick256(), nullptr);
  // The pointer has to aim into the collection itself and not at a copy. Excluding 300 then
  // empties that subset, and the collection goes with it.
  EXPECT_EQ(set.Quick256(), &set.Subsets()->At(0));
  set.Exclude(300);
  EXPECT_EQ(set.Subsets(), nullptr);
  EXPECT_TRUE(set.IsEmpty());
}

TEST(IntSet, BadDataRaisesAndKeepsTheSet) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The older-form row asks for 2147483648 subsets, so negating its size in 32 bits would
  // overflow. Key 8388608 is one past the largest: times 256 it is 2 to the power 31, above
  // INT_MAX.
  const Case cases[] = {
      {"cut in the low set", Le32(32) + std::string(10, '\0')},
      {"cut before the count", Le32(37) + Bits({})},
      {"count beyond the data", Le32(37) + Bits({}) + std::string(1, '\0') + Le32(0x7FFFFFFF)},
      {"older form beyond the data", Le32(INT_MIN) + Bits({}) + std::string(1, '\0')},
      {"cut in a subset", Le32(73) + Bits({}) + std::string(1, '\0') + Le32(1) + Le32(2) + std::string(5, '\0')},
      {"key no value has", Le32(73) + Bits({}) + std::string(1, '\0') + Le32(1) + Le32(8388608) + Bits({1})},
      {"key of the no-key mark", Le32(73) + Bits({}) + std::string(1, '\0') + Le32(1) + Le32(kNoValueInt) + Bits({})},
  };
  for (const Case& c : cases) {
    // One member in each storage place, so a failed read would show if it had already changed the
    // low set, the flag or the subsets.
    TIntSet set = SetOf({4, 300, kNoValueInt});
    auto s = TObjectStream::CreateMemory(c.bytes);
    EXPECT_THROW(set.ReadData(*s), EReadError) << c.name;
    EXPECT_TRUE(set.Contains(4) && set.Contains(300) && set.Contains(kNoValueInt)) << c.name;
    EXPECT_EQ(set.Quick256(), &set.Subsets()->At(0)) << c.name;
  }
}

TEST(IntSet, DuplicateKeyInDataKeepsTheFirst) {
  TIntSet set;
  auto s = TObjectStream::CreateMemory(Le32(37 + 72) + Bits({}) + std::string(1, '\0') + Le32(2) + Le32(3) + Bits({1}) +
                                       Le32(3) + Bits({2}));
  set.ReadData(*s);
  ASSERT_EQ(set.Subsets()->Count(), 1);
  EXPECT_TRUE(set.Contains(769));
  EXPECT_FALSE(set.Contains(770));
}

TEST(IntSet, KeysAndBitsOfMembers) {
  struct Case {
    int32_t v;
    int32_t key;
    int bit;
  };
  // Key and bit come from a division that rounds toward zero: the key is v / 256 and the bit is
  // the remainder without its sign. So -511 is key -1, bit 255. Key 0 holds -255 to -1 only,
  // because 0 to 255 live in the low set.
  const Case cases[] = {
      {-1, 0, 1},
      {-255, 0, 255},
      {-256, -1, 0},
      {-511, -1, 255},
      {-512, -2, 0},
      {256, 1, 0},
      {511, 1, 255},
      {512, 2, 0},
      {INT_MAX, 8388607, 255},
      {INT_MIN, -8388608, 0},
      {kNoValueInt + 1, -8388607, 254},
  };
  for (const Case& c : cases) {
    TIntSet set;
    set.Include(c.v);
    ASSERT_NE(set.Subsets(), nullptr) << c.v;
    ASSERT_EQ(set.Subsets()->Count(), 1) << c.v;
    const TIntSetByteSubSet& sub = set.Subsets()->At(0);
    EXPECT_EQ(sub.Key, c.key) << c.v;
    EXPECT_EQ(Hex(std::string(sub.Bits.begin(), sub.Bits.end())), Hex(Bits({c.bit}))) << c.v;
    EXPECT_TRUE(set.Contains(c.v)) << c.v;
    // The neighbour below is tested, except for INT_MIN, where subtracting 1 would overflow.
    EXPECT_FALSE(set.Contains(c.v == INT_MIN ? INT_MIN + 1 : c.v - 1)) << c.v;
    EXPECT_EQ(set.Quick256() != nullptr, c.key == 1) << c.v;
    set.Exclude(c.v);
    EXPECT_FALSE(set.Contains(c.v)) << c.v;
    EXPECT_TRUE(set.IsEmpty()) << c.v;
  }
}

TEST(IntSet, NegativeOneLeavesLowSetAlone) {
  TIntSet set;
  set.Include(-1);
  ASSERT_NE(set.Subsets(), nullptr);
  EXPECT_EQ(set.Subsets()->At(0).Key, 0);
  EXPECT_TRUE(set.Contains(-1));
  // 1 and -1 share bit number 1, so a lookup that mixed up the low set and the key-0 subset would
  // find 1 here.
  EXPECT_FALSE(set.Contains(1));
  set.Include(1);
  set.Exclude(-1);
  EXPECT_TRUE(set.Contains(1));
  EXPECT_FALSE(set.Contains(-1));
}

TEST(IntSet, EmptyingSubsets) {
  // The key-1 subset goes, and the collection with it, once it is empty.
  TIntSet set;
  set.Include(300);
  EXPECT_NE(set.Quick256(), nullptr);
  set.Exclude(300);
  EXPECT_EQ(set.Subsets(), nullptr);
  EXPECT_EQ(set.Quick256(), nullptr);
  EXPECT_TRUE(set.IsEmpty());
  // 4 bytes of size and 32 of low set: the short form is back.
  EXPECT_EQ(Stored(set).size(), 36u);

  // Other subsets stay when emptied; the set is empty all the same, and the
  // stored form keeps the empty subset.
  set.Include(1000);
  set.Include(300);
  set.Exclude(1000);
  set.Exclude(300);
  ASSERT_NE(set.Subsets(), nullptr);
  EXPECT_EQ(set.Subsets()->Count(), 1);
  EXPECT_TRUE(set.IsEmpty());
  EXPECT_EQ(Hex(Stored(set)), Hex(Le32(73) + Bits({}) + std::string(1, '\0') + Le32(1) + Le32(3) + Bits({})));

  // Including or excluding twice changes nothing.
  TIntSet twice;
  twice.Include(70000);
  twice.Include(70000);
  twice.Exclude(5);
  EXPECT_EQ(Hex(Stored(twice)), Hex(Stored(SetOf({70000}))));
}

TEST(IntSet, ClearAndLowConstructor) {
  TByteSet256 low{};
  low[1] = 0x81;  // members 8 and 15
  TIntSet set(low);
  EXPECT_TRUE(set.Contains(8));
  EXPECT_TRUE(set.Contains(15));
  EXPECT_FALSE(set.Contains(9));
  set.Include(kNoValueInt);
  set.Include(-70000);
  set.Include(400);
  EXPECT_FALSE(set.IsEmpty());
  set.Clear();
  EXPECT_TRUE(set.IsEmpty());
  EXPECT_FALSE(set.HasNoValue());
  EXPECT_EQ(set.Subsets(), nullptr);
  EXPECT_EQ(set.Quick256(), nullptr);
  EXPECT_FALSE(set.Contains(400));
  EXPECT_FALSE(set.Contains(8));
}

TEST(IntSet, AssignToGivesAnIndependentCopy) {
  auto source = std::make_unique<TIntSet>();
  for (int32_t v : {5, 300, -1, 100000, kNoValueInt}) source->Include(v);
  std::unique_ptr<TIntSet> copy;
  source->AssignTo(copy);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Hex(Stored(*copy)), Hex(Stored(*source)));
  ASSERT_NE(copy->Quick256(), nullptr);
  // The copy needs a pointer to its own subset, since the source is destroyed next and a shared
  // pointer target would be gone.
  EXPECT_NE(copy->Quick256(), source->Quick256());
  source.reset();
  for (int32_t v : {5, 300, -1, 100000, kNoValueInt}) EXPECT_TRUE(copy->Contains(v)) << v;
  EXPECT_FALSE(copy->Contains(301));

  // An existing Dest is cleared first; assigning a set to itself keeps it.
  auto other = std::make_unique<TIntSet>();
  other->Include(7);
  auto dest = std::make_unique<TIntSet>();
  dest->Include(900);
  dest->Include(kNoValueInt);
  other->AssignTo(dest);
  EXPECT_TRUE(dest->Contains(7));
  EXPECT_FALSE(dest->Contains(900));
  EXPECT_FALSE(dest->HasNoValue());
  EXPECT_EQ(dest->Subsets(), nullptr);
  // Clearing the destination first would lose the members here, since source and destination are
  // the same object.
  dest->AssignTo(dest);
  EXPECT_TRUE(dest->Contains(7));
}

TEST(IntSet, LowHighBoundAWalkOverEveryMember) {
  struct Case {
    std::vector<int32_t> members;
    int32_t low, high;
  };
  // The bounds are those of whole blocks of 256, not of the members: {-300, 600} touches keys -1
  // and 2, giving -(256 + 255) = -511 and 2 * 256 + 255 = 767. The low set counts even when empty,
  // so the range covers at least 0 to 255. The lowest block is cut off at INT_MIN.
  const Case cases[] = {
      {{}, 0, 255},
      {{3, 200}, 0, 255},
      {{300}, 0, 511},
      {{1000, 256}, 0, 1023},
      {{-1}, -255, 255},
      {{-300, 600}, -511, 767},
      {{INT_MIN, INT_MAX}, INT_MIN, INT_MAX},
  };
  for (const Case& c : cases) {
    TIntSet set;
    for (int32_t v : c.members) set.Include(v);
    EXPECT_EQ(set.Low(), c.low);
    EXPECT_EQ(set.High(), c.high);
  }

  const std::vector<int32_t> members = {-1000, -513, -512, -256, -255, -1, 0, 77, 255, 256, 511, 512, 1300};
  TIntSet set;
  for (int32_t v : members) set.Include(v);
  std::vector<int32_t> walked;
  // Such a walk needs High() below INT_MAX, since ++v would otherwise overflow.
  for (int32_t v = set.Low(); v <= set.High(); ++v)
    if (set.Contains(v)) walked.push_back(v);
  EXPECT_EQ(walked, members);
}

TEST(IntSet, SubsetRefusesValuesOfAnotherKey) {
  TIntSetByteSubSet sub;
  EXPECT_EQ(sub.Key, TIntSetByteSubSet::kNoKey);
  EXPECT_TRUE(sub.IsEmpty());
  sub.Include(-300);  // fixes the key at -1
  EXPECT_EQ(sub.Key, -1);
  EXPECT_TRUE(sub.Contains(-300));
  // 300 has the same bit number 44 as -300 but key 1, so the bit alone cannot decide.
  EXPECT_FALSE(sub.Contains(300));
  try {
    sub.Include(600);
    FAIL() << "no error";
  } catch (const EIntSetError& e) {
    EXPECT_STREQ(e.what(), "Item value 600 not in ByteSet range.");
  }
  EXPECT_THROW(sub.Exclude(-1), EIntSetError);
  TIntSetByteSubSet copy;
  sub.AssignTo(copy);
  EXPECT_EQ(copy.Key, -1);
  EXPECT_EQ(copy.Bits, sub.Bits);
  sub.Exclude(-300);
  EXPECT_TRUE(sub.IsEmpty());
  EXPECT_FALSE(copy.IsEmpty());
}

TEST(IntSet, MoveLeavesTheSourceEmpty) {
  TIntSet a = SetOf({300, 3});
  TIntSet b = std::move(a);
  EXPECT_TRUE(b.Contains(300));
  // The test asks for more than the usual unspecified moved-from state: the source has to be empty
  // and still answer lookups.
  EXPECT_TRUE(a.IsEmpty());       // NOLINT(bugprone-use-after-move)
  EXPECT_FALSE(a.Contains(300));  // NOLINT(bugprone-use-after-move)
}

}  // namespace
}  // namespace hqz
