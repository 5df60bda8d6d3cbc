/*
 * Checks how a radiator size is chosen for a heat load, first within one type and then across a
 * series of types. The fixtures fix the output of each size in watts, so the expected choice can
 * be worked out by hand. Each selection returns the chosen radiator, or null, and leaves index,
 * output and status in the shared sel, which the next call overwrites. A size that misses a limit
 * can still be returned, so the status has to be read along with the pointer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/radiators/rad_output.h"
#include "catalogs/physics/radiators/rad_test_support.h"
#include "core/checks/check_result.h"
#include "core/values/no_value.h"

namespace hqz::test {
namespace {

// Holds one radiator type and the selection record that the tests read after each call.
class TRadSelectionTest : public TRadTest {
 protected:
  void SetUp() override {
    TRadTest::SetUp();
    // Sizes of 10 and 15 elements giving 700 W and 1020 W; lengths 0.65 and 0.95 m.
    rad = MakeRadiator("R1", {10, 15});
    SetOutputOfSize(*rad, 0, 700);
    SetOutputOfSize(*rad, 1, 1020);
  }
  // Keeps room temperature, flow and connection factor 1 the same for all calls. A limit left out
  // is passed as no value, which means no limit.
  TCatRadItem0* Select(TCatRadItem0& item, double load, double ts = kTestTs, double lMax = kNoValueFloat,
                       double hMax = kNoValueFloat) {
    return item.SelectSize(sel, ts, kTestTi, kTestFlow, load, 1, lMax, hMax);
  }
  std::unique_ptr<TCatRadItem> rad;
  TRadSelection sel;
};

TEST_F(TRadSelectionTest, SelectionTable) {
  struct TCase {
    const char* What;
    double Load, Ts, LMax;
    int32_t Index;
    double Q;
    uint8_t Status;
  };
  // For 715 W the 3 % bound is 693.55 W, so 700 W will do; for 722 W it is 700.34 W, and the next
  // size is taken. A size longer than Lmax is still returned and only the status tells, as with
  // 0.95 m against 0.9 m.
  const TCase cases[] = {
      {"covered by the second", 1000, 70, kNoValueFloat, 1, 1020, rsFound},
      {"700 >= 0.97 x 715 and 15 W short", 715, 70, kNoValueFloat, 0, 700, rsFound},
      {"22 W short", 722, 70, kNoValueFloat, 1, 1020, rsFound},
      {"no load: the first size", 0, 70, kNoValueFloat, 0, 700, rsNoLoad},
      {"no load, longer than Lmax", 0, 70, 0.5, 0, 700, rsTooLong},
      {"ts = ti", 1000, 20, kNoValueFloat, 0, 0.01, rsNoTempDiff},
      {"Lmax 0 is none", 1000, 70, 0, 1, 1020, rsFound},
      {"longer than Lmax", 1000, 70, 0.9, 1, 1020, rsTooLong},
      {"too small: the last size", 5000, 70, kNoValueFloat, 1, 1020, rsTooSmall},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EQ(Select(*rad, c.Load, c.Ts, c.LMax), rad.get());
    EXPECT_EQ(sel.Index, c.Index);
    EXPECT_DOUBLE_EQ(sel.Q, c.Q);
    EXPECT_EQ(sel.Status, c.Status);
  }
}

TEST_F(TRadSelectionTest, FixedSizesMatchAsTheSizeCheckDoes) {
  // Lengths 0.7, 0.95 and 1.2 m.
  auto fixed = MakeRadiator("F", {10, 15, 20});
  // Length is now 0.2 + Nel × 0.05, so 10 elements give 0.7 m.
  fixed->L0 = 0.2, fixed->Lel = 0.05;
  struct TCase {
    bool PrefL;
    double X;
    bool Found;
    int32_t Index;
  };
  // With PrefL the value is a length, otherwise an element count. A difference of 0.005 still
  // matches, 0.01 does not. On a miss the index is left at the last size, so a caller must look at
  // the result before using it.
  const TCase cases[] = {
      {true, 1.205, true, 2}, {true, 1.21, false, 2},  {true, 0.7, true, 0},
      {false, 10.0, true, 0}, {false, 10.5, false, 2}, {false, 15.005, true, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.X);
    fixed->SetPrefL(c.PrefL);
    // Starts at -1, which no case expects, so the index checked below must have been set by the
    // call.
    int32_t index = -1;
    EXPECT_EQ(fixed->FindSize(index, c.X), c.Found);
    EXPECT_EQ(index, c.Index);
    EXPECT_EQ(fixed->HasSize(c.X), c.Found);
  }
}

TEST_F(TRadSelectionTest, NothingToChooseFromIsNoSelection) {
  auto empty = MakeRadiator("E", {});
  EXPECT_EQ(Select(*empty, 500), nullptr);
  EXPECT_EQ(sel.Status, rsNoSelection);
  EXPECT_TRUE(IsNoValueFloat(sel.Q));
  int32_t index = -1;
  EXPECT_FALSE(empty->FindSize(index, 10));
  // Without sizes the index is set to 0 although nothing is there; just the false result says so.
  EXPECT_EQ(index, 0);
  EXPECT_TRUE(IsNoValueFloat(empty->GetOutput(0, 70, 20, 0.05, 1)));
  EXPECT_DOUBLE_EQ(empty->GetBeta3(200), 1);

  // A series with no members and no catalogue set must give the same answer as a type without
  // sizes.
  TCatRadSeriesItem series;
  EXPECT_EQ(Select(series, 500), nullptr);
  EXPECT_EQ(sel.Status, rsNoSelection);
}

TEST_F(TRadSelectionTest, FindSizeWalksMoreThan256Sizes) {
  auto many = MakeRadiator("M", {});
  for (int32_t nel = 1; nel <= 300; ++nel) {
    auto size = std::make_unique<TRadNItem>();
    size->Nel = nel;
    many->InsertSize(many->SizeCount(), std::move(size));
  }
  int32_t index = 0;
  // Counts run from 1 to 300, so 280 stands at index 279, which an index of one byte could not
  // reach.
  EXPECT_TRUE(many->FindSize(index, 280));
  EXPECT_EQ(index, 279);
}

TEST_F(TRadSelectionTest, NonPositiveBasesGiveNoValueWithAMessage) {
  struct TCase {
    const char* What;
    double M, Beta;
    // Names the one field to spoil; null leaves the radiator as made, and the flow or factor is
    // the bad value.
    double TCatRadItem::*Field;
    double Value;
  };
  const TCase cases[] = {
      {"zero flow", 0, 1, nullptr, 0},
      {"negative flow", -0.1, 1, nullptr, 0},
      {"zero beta", 0.05, 0, nullptr, 0},
      {"negative surface", 0.05, 1, &TCatRadItem::Fel, -0.1},
      {"missing coefficient", 0.05, 1, &TCatRadItem::C1, kNoValueFloat},
      {"zero exponent", 0.05, 1, &TCatRadItem::MC, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    auto bad = MakeRadiator("BAD", {10, 15});
    if (c.Field) (*bad).*c.Field = c.Value;
    // Cleared for each case, so the message found afterwards comes from this call and not from the
    // one before.
    CheckResult().Clear();
    const double q = bad->GetOutput(0, 70, 20, c.M, c.Beta);
    EXPECT_TRUE(IsNoValueFloat(q));
    EXPECT_EQ(CheckResult().Kind(), ckMessage);
    EXPECT_NE(CheckResult().GetText().find("BAD"), std::string::npos);
    EXPECT_EQ(bad->SelectSize(sel, 70, 20, c.M, 500, c.Beta, kNoValueFloat, kNoValueFloat), nullptr);
    EXPECT_EQ(sel.Status, rsNoSelection);
  }
  // Equal or inverted temperatures compute nothing.
  EXPECT_DOUBLE_EQ(rad->GetOutput(0, 20, 20, 0, 0), 0);
}

// Series of four types of 300, 500, 500 and 600 mm.
class TRadSeriesSelectionTest : public TRadSelectionTest {
 protected:
  // The radiators go into the catalogue, which owns them, and members keeps plain pointers in
  // series order. The series names them by symbol and can reach them only after SetCat.
  void SetUp() override {
    TRadSelectionTest::SetUp();
    const double heights[] = {0.3, 0.5, 0.5, 0.6};
    for (int i = 0; i < 4; ++i) {
      auto member = MakeRadiator("S" + std::to_string(i), {10}, heights[i]);
      members.push_back(member.get());
      cat.InsertItem(std::move(member));
    }
    auto seriesItem = std::make_unique<TCatRadSeriesItem>();
    seriesItem->SetSymbol("SERIES");
    for (int i = 0; i < 4; ++i) {
      auto entry = std::make_unique<TSeriesItem>();
      entry->SetSymbol("S" + std::to_string(i));
      seriesItem->InsertMember(i, std::move(entry));
    }
    series = seriesItem.get();
    cat.InsertItem(std::move(seriesItem));
    series->SetCat(&cat);
  }
  // Every member's one size gives Outputs[i] W.
  void SetOutputs(std::initializer_list<double> outputs) {
    // Outputs go to the members in order. A shorter list leaves the remaining members as they
    // were, and a longer one would run past the vector.
    int i = 0;
    for (double q : outputs) SetOutputOfSize(*members[static_cast<size_t>(i++)], 0, q);
  }
  TCat cat;
  std::vector<TCatRadItem*> members;
  TCatRadSeriesItem* series = nullptr;
};

TEST_F(TRadSeriesSelectionTest, HeightLimitStartsAtTheTallestClassWithin) {
  ASSERT_EQ(series->GetMemberCount(), 4);
  // Every member covers 800 W: the first 500 mm member is the one chosen.
  SetOutputs({1000, 1000, 1000, 1000});
  // The 300 mm member would cover the load too and stands first, but the search begins with the
  // tallest height not above 0.55 m.
  EXPECT_EQ(Select(*series, 800, 70, kNoValueFloat, 0.55), members[1]);
  EXPECT_EQ(sel.Status, rsFound);
  // Only the second 500 mm member fits; the 300 mm member before the start
  // and the 600 mm member above Hmax are not tried.
  SetOutputs({1000, 500, 900, 1000});
  EXPECT_EQ(Select(*series, 900, 70, kNoValueFloat, 0.55), members[2]);
  // No 500 mm member fits: the better of the two tried is the result.
  SetOutputs({1000, 500, 700, 1000});
  EXPECT_EQ(Select(*series, 900, 70, kNoValueFloat, 0.55), members[2]);
  EXPECT_EQ(sel.Status, rsTooSmall);
  EXPECT_DOUBLE_EQ(sel.Q, 700);
  // Without Hmax every member from the first is tried.
  SetOutputs({1000, 500, 700, 1000});
  // With no height limit the search begins at the first member, whose 1000 W cover 900 W.
  EXPECT_EQ(Select(*series, 900), members[0]);
}

TEST_F(TRadSeriesSelectionTest, BestCandidateWhenEveryMemberIsTooSmall) {
  // 4 % short, then 3 % short: the 3 % one wins whatever the order.
  SetOutputs({960, 970, 100, 100});
  // 970 W is right at 0.97 × 1000 but 30 W short, more than is let pass, so it counts as too small
  // and wins only as the best of the rest.
  EXPECT_EQ(Select(*series, 1000), members[1]);
  SetOutputs({970, 960, 100, 100});
  EXPECT_EQ(Select(*series, 1000), members[0]);
  EXPECT_EQ(sel.Index, 0);
  EXPECT_DOUBLE_EQ(sel.Q, 970);
  EXPECT_EQ(sel.Status, rsTooSmall);
  // Within 5 % short a shorter radiator wins: member 1 is 0.3 m shorter.
  members[1]->L0 = -0.25;
  SetOutputs({970, 960, 100, 100});
  EXPECT_EQ(Select(*series, 1000, 70, 1.0), members[1]);
  // ts = ti: status 1 through the first member.
  EXPECT_EQ(Select(*series, 1000, 20), members[0]);
  EXPECT_EQ(sel.Status, rsNoTempDiff);
  EXPECT_DOUBLE_EQ(sel.Q, 0.01);
}

TEST_F(TRadSeriesSelectionTest, SeriesAnswersThroughItsMembers) {
  members[3]->H = 0.7;
  // The index is not passed on as a member number: 5 is past the four members, and the answer is
  // the first one's height.
  EXPECT_DOUBLE_EQ(series->GetHeight(5), members[0]->GetHeight(0));
  EXPECT_DOUBLE_EQ(series->GetMaxHeight(), 0.7);
  EXPECT_DOUBLE_EQ(series->GetMinHeight(), 0.3);
  EXPECT_TRUE(series->HasSize(0));
  // Each member has a size of 10 elements, yet the series does not claim it; it accepts 0, which
  // asks for no fixed size.
  EXPECT_FALSE(series->HasSize(10));
}

}  // namespace
}  // namespace hqz::test
