#include "core/objects/building_number.h"

#include <gtest/gtest.h>

#include "core/base/core_globals.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

class BuildingNumber : public ::testing::Test {
 protected:
  void SetUp() override { ResetCoreGlobals(); }
  void TearDown() override { ResetCoreGlobals(); }
};

TEST_F(BuildingNumber, ValueTable) {
  const struct {
    const char* Symbol;
    int32_t Value;
  } cases[] = {
      {"101", 101},
      {"  101  ", 101},
      {"P2.05", 5},  // the first longest digit run is 05
      {"A12B34", 12},
      {"-1", -1},
      {"-", 0},
      {"-K", 0},
      {"01", -1000000001},
      {"O1", -1000000001},
      {"o1", -1000000001},  // compared in upper case
      {"0", -1000000000},
      {"Kuchnia", kNoValueInt},
      {"", kNoValueInt},
      {"   ", kNoValueInt},
      {"99999999999", 2147483647},  // held at the 32-bit limits
      {"012345678901", kNoValueInt + 1},
  };
  for (const auto& c : cases) EXPECT_EQ(BuildingItemNoValue(c.Symbol), c.Value) << c.Symbol;
}

TEST_F(BuildingNumber, CompareTable) {
  const struct {
    const char* A;
    const char* B;
    int Result;
  } cases[] = {
      {"-1", "-2", -1},  // both below 0: by magnitude
      {"-1", "3", -1},     {"101", "101", 0},
      {"P101", "102", -1}, {"1000", "999", 1},
      {"01", "-5", 1},                                        // -1000000001 against -5, by magnitude
      {"", "1", -1},       {"", "-1", 1},                     // no value is below 0 with a large magnitude
      {"Kuchnia", "", 0},  {"12345678901", "2147483647", 1},  // exact beyond the 32-bit range
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompareBuildingItemNo(c.A, c.B), c.Result) << c.A << " : " << c.B;
    EXPECT_EQ(CompareBuildingItemNo(c.B, c.A), -c.Result) << c.B << " : " << c.A;
  }
}

TEST_F(BuildingNumber, DefaultStep) {
  EXPECT_EQ(BuildingItemNoStep(), 100);
  CoreGlobals().RoomNoStep1000 = true;
  EXPECT_EQ(BuildingItemNoStep(), 1000);
  CoreGlobals().InsertNewItemBefore = true;
  EXPECT_EQ(BuildingItemNoStep(), -1000);
  CoreGlobals().RoomNoStep1000 = false;
  EXPECT_EQ(BuildingItemNoStep(), -100);
}

struct TNextCase {
  const char* Symbol;
  int MaxLength;
  int32_t Step;
  const char* Next;
};

TEST_F(BuildingNumber, NextTable) {
  const TNextCase cases[] = {
      {"101", 0, 100, "201"},
      {" 101 ", 0, 100, "201"},
      {"P101", 0, 100, "P201"},
      {"P101a", 0, 100, "P201a"},
      {"101", 0, 0, "201"},  // below 1: the default step
      {"101", 0, -5, "201"},
      {"101", 0, 1, "102"},
      {"-150", 0, 100, "-50"},
      {"-5", 0, 100, "5"},  // v below the step: the sign goes
      {"-100", 0, 100, "-0"},
      {"-", 0, 100, "0"},
      {"0", 0, 100, "100"},
      {"O", 0, 1000, "1000"},
      {"0150", 0, 100, "050"},  // a leading zero stays in front
      {"O150", 0, 100, "O50"},
      {"05", 0, 100, "5"},
      {"Kuchnia", 0, 100, "100Kuchnia"},
      {"Kuchnia", 0, 7, "100Kuchnia"},  // the default step, not the given one
      {"Kuchnia", 5, 100, "100Ku"},     // fitted by cutting the text after the number
      {"AB101", 4, 100, "A201"},        // the prefix loses its last character
      {"AB101", 5, 100, "AB201"},
      {"AB101cd", 5, 100, "201cd"},  // prefix first, completely ...
      {"AB101cd", 4, 100, "201c"},   // ... then the suffix
      {"AB999", 2, 100, "1099"},     // the number is never cut
      {"P999", 0, 2147483647, "P2147484646"},
  };
  for (const TNextCase& c : cases) {
    std::string next = "?";
    EXPECT_TRUE(NextBuildingItemNo(c.Symbol, c.MaxLength, c.Step, next)) << c.Symbol;
    EXPECT_EQ(next, c.Next) << c.Symbol << " m=" << c.MaxLength << " s=" << c.Step;
  }
}

TEST_F(BuildingNumber, NextWithGlobalSteps) {
  std::string next;
  CoreGlobals().RoomNoStep1000 = true;
  ASSERT_TRUE(NextBuildingItemNo("1101", 0, 0, next));
  EXPECT_EQ(next, "2101");
  CoreGlobals().InsertNewItemBefore = true;  // the step becomes -1000
  ASSERT_TRUE(NextBuildingItemNo("2101", 0, 0, next));
  EXPECT_EQ(next, "1101");
  ASSERT_TRUE(NextBuildingItemNo("Hall", 0, 0, next));
  EXPECT_EQ(next, "-1000Hall");
}

TEST_F(BuildingNumber, NextFailures) {
  std::string next = "?";
  EXPECT_FALSE(NextBuildingItemNo("", 4, 100, next));
  EXPECT_EQ(next, "");
  EXPECT_FALSE(NextBuildingItemNo("  ", 4, 100, next));
  EXPECT_EQ(next, "  ");
  // A number too long to step is left as it is rather than wrapped round.
  EXPECT_FALSE(NextBuildingItemNo("R1234567890123456789", 0, 100, next));
  EXPECT_EQ(next, "R1234567890123456789");
  EXPECT_TRUE(NextBuildingItemNo("R123456789012345678", 0, 100, next));
  EXPECT_EQ(next, "R123456789012345778");
}

}  // namespace
}  // namespace hqz
