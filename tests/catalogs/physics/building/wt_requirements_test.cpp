/*
 * Checks the limits on U that a component must meet in a room, from the choice of the requirement
 * row to the failure recorded on the component. CheckComponent looks up a row by context type,
 * building kind, climate zone and room temperature and compares U with its limit.
 * CheckComponentInRoom does the same for a real component and, on a failure, stores it there
 * together with the room and the area. The remaining tests cover resetting those failures, the
 * text of a temperature range, the stored form of the rows and the limits in the shipped file.
 */
#include "catalogs/physics/building/wt_requirements.h"

#include <gtest/gtest.h>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/physics_test.h"
#include "core/base/codepage.h"
#include "core/checks/error_writer.h"
#include "core/collections/object_collection.h"
#include "core/stream/object_stream.h"
#include "support/test_bytes.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// The requirement table starts empty in every test, as the test framework builds a new fixture for
// each one, so a test sees only the rows it adds.
class TWTRequirementsTest : public TPhysicsTest {
 protected:
  // Adds a row to the residential list. The no-value marker as a bound leaves that side of the
  // range open, and the flags say whether a bound itself belongs to the range. The row has no
  // climate zone unless the caller sets one through the returned reference.
  TBCWTRequirements& AddRow(int32_t context, double timin, bool minEq, double timax, bool maxEq, double umax) {
    auto row = std::make_unique<TBCWTRequirements>();
    row->SetContextBCTyp(context);
    row->Timin = timin, row->TiminEqual = minEq, row->Timax = timax, row->TimaxEqual = maxEq, row->Umax = umax;
    // Taken before the pointer is moved into the list; the row itself stays where it is, so the
    // reference remains usable afterwards.
    auto& added = *row;
    requirements.ListOfBuildingKind(kBuildingResidential).Insert(std::move(row));
    return added;
  }
  TWTRequirements requirements;
};

TEST_F(TWTRequirementsTest, RangesRoundingAndLimits) {
  // The two wall rows meet at 16 without overlapping: the first excludes it and the second
  // includes it. A room at exactly 16 is therefore held to 0.80.
  AddRow(bcSZ, 16, false, kNoValueFloat, false, 0.30);
  AddRow(bcSZ, 8, false, 16, true, 0.80);
  AddRow(bcSW, 16, false, 20, false, 1.0);
  struct TCase {
    int32_t Context;
    double U, Ti;
    bool Passed;
    double Umax;
  } const cases[] = {
      {bcSZ, 0.3004, 20, true, 0.30},
      {bcSZ, 0.3006, 20, false, 0.30},
      {bcSZ, 0.3005, 20, true, 0.30},  // 300.5 rounds to the even 300
      {bcSZ, 0.5, 16, true, 0.80},
      {bcSZ, 0.9, 12, false, 0.80},
      {bcSW, 2.0, 19.96, true, kNoValueFloat},  // 19.96 counts as 20: outside 16 < θi < 20
      {bcSW, 2.0, 19.94, false, 1.0},
      {bcDW, 9.0, 20, true, kNoValueFloat},
  };
  // U is compared in whole thousandths: 0.3004 becomes 300 and passes a limit of 0.30, 0.3006
  // becomes 301 and fails. Where no row applies, the check passes and gives no limit, as for bcDW.
  for (const TCase& c : cases) {
    const TWTCheckResult r = requirements.CheckComponent(c.Context, kBuildingResidential, c.U, 1, c.Ti, -20);
    EXPECT_EQ(r.Passed, c.Passed) << c.U << " " << c.Ti;
    EXPECT_DOUBLE_EQ(r.Umax, c.Umax) << c.U << " " << c.Ti;
  }
  PhysicsGlobals().WTForRebuiltBuilding = true;
  AddRow(bcDACH, kNoValueFloat, false, kNoValueFloat, false, 0.25);
  // For a rebuilt building the limit is raised by 15 percent: 0.25 * 1.15 = 0.2875.
  EXPECT_NEAR(requirements.CheckComponent(bcDACH, 0, 0.28, 1, 20, -20).Umax, 0.2875, 1e-15);
}

TEST_F(TWTRequirementsTest, RowsWithoutContextOrOfAnotherZoneAreSkipped) {
  // This row has the strictest limit, 0.1, so using it by mistake would fail the zone 3 check with
  // U 0.3. It must not match a missing context either, which the last check tries with U 9.
  AddRow(kNoValueInt, kNoValueFloat, false, kNoValueFloat, false, 0.1);
  AddRow(bcSZ, kNoValueFloat, false, kNoValueFloat, false, 0.2).SetClimatZone(4);
  EXPECT_FALSE(requirements.CheckComponent(bcSZ, 0, 0.3, 4, 20, -20).Passed);
  EXPECT_TRUE(requirements.CheckComponent(bcSZ, 0, 0.3, 3, 20, -20).Passed);
  EXPECT_TRUE(requirements.CheckComponent(kNoValueInt, 0, 9, 3, 20, -20).Passed);
}

TEST_F(TWTRequirementsTest, FailingRoomsMergeIntoOneFailure) {
  AddRow(bcSZ, 16, false, kNoValueFloat, false, 0.30);
  AddLambda("CEGLA", 0.77);
  TCatBCMultylayerItem& wall = AddComponent("SZ", bcSZ);
  // U is 1 / (0.38 / 0.77 + 0.17), about 1.51, far above the limit of 0.30, so both rooms fail.
  wall.AddLayer(wall.CurrentLayers(), "CEGLA", "0.38");
  for (const char* room : {"1.01 Pokój", "1.02 kuchnia"})
    EXPECT_FALSE(CheckComponentInRoom(requirements, wall, bcSZ, 0, 1, 20, -20, ToCp1250(room), 10.5).Passed);
  ASSERT_EQ(wall.WTErrors().Count(), 1);
  const TDatBCWTError* error = wall.WTErrors().ErrorAt(0);
  // The areas of the two rooms are added, 10.5 + 10.5, while each room keeps its own entry in
  // RoomNames, stored in upper case.
  EXPECT_DOUBLE_EQ(error->A, 21);
  ASSERT_EQ(error->RoomNames.Count(), 2);
  EXPECT_EQ(error->RoomNames[0], ToCp1250("1.01 POKÓJ"));
  EXPECT_DOUBLE_EQ(wall.WTUmax, 0.30);
  // Room temperature less outside temperature: 20 - (-20).
  EXPECT_DOUBLE_EQ(error->GetdTiH(), 40);
  // What the failure shows of its component and its requirement.
  wall.SetDescription("Ściana");
  PhysicsGlobals().StandardBCTypeCaption = [](int32_t typ) { return typ == bcSZ ? std::string("SZ typ") : ""; };
  EXPECT_EQ(error->GetBCDisplaySymbol(), "SZ");
  EXPECT_EQ(error->GetBCDescription(), "Ściana");
  EXPECT_NEAR(error->GetBCU(), 1 / (0.38 / 0.77 + 0.17), 1e-12);
  EXPECT_EQ(error->GetContextBCTypDescription(), "SZ typ");
  TBCWTRequirements untyped;
  EXPECT_EQ(untyped.GetContextBCTypDescription(), "");
  // Clearing drops the recorded limit together with the failures, so no WTUmax is left without a
  // failure to explain it.
  wall.ClearWTErrors();
  EXPECT_EQ(wall.WTErrors().Count(), 0);
  EXPECT_TRUE(IsNoValueFloat(wall.WTUmax));
}

TEST_F(TWTRequirementsTest, ResetForANewCalculationClearsFailuresAndResultSets) {
  AddRow(bcSZ, 16, false, kNoValueFloat, false, 0.30);
  AddLambda("CEGLA", 0.77);
  TCatBCMultylayerItem& wall = AddComponent("SZ", bcSZ);
  wall.AddLayer(wall.CurrentLayers(), "CEGLA", "0.38");
  // Both ways of resetting must clear the same three things. The wall is used again in the second
  // pass, which also shows that a check after a reset records its failure anew.
  for (const bool recalc : {false, true}) {
    EXPECT_FALSE(CheckComponentInRoom(requirements, wall, bcSZ, 0, 1, 20, -20, "1.01", 10).Passed);
    wall.ResultSet(0).Values.fill(5);
    if (recalc)
      wall.ResetAndRecalc();
    else
      wall.Reset();
    EXPECT_EQ(wall.WTErrors().Count(), 0) << recalc;
    EXPECT_TRUE(IsNoValueFloat(wall.WTUmax)) << recalc;
    EXPECT_TRUE(IsNoValueFloat(wall.ResultSet(0).Values[0])) << recalc;
  }
}

TEST_F(TWTRequirementsTest, ComponentWithoutUIsNotCheckedAndSaysSo) {
  AddRow(bcSZ, kNoValueFloat, false, kNoValueFloat, false, 0.30);
  // A component without layers has no U. The check then counts as passed with no requirement and
  // no failure, and the message is the only sign that nothing was compared.
  TCatBCMultylayerItem& wall = AddComponent("PUSTA", bcSZ);
  TErrorsWriter writer;
  TCustomErrorsWriter* before = SetErrorsWriter(&writer);
  SetCollectingErrors(true);
  const TWTCheckResult r = CheckComponentInRoom(requirements, wall, bcSZ, 0, 1, 20, -20, "1", 5);
  SetCollectingErrors(false);
  // The previous writer goes back in before the checks, since the local one is destroyed when the
  // test ends and a failing ASSERT ends it early.
  SetErrorsWriter(before);
  EXPECT_TRUE(r.Passed);
  EXPECT_EQ(r.Requirement, nullptr);
  EXPECT_EQ(wall.WTErrors().Count(), 0);
  ASSERT_EQ(writer.Count(), 1);
  EXPECT_EQ(writer.Item(0)->MsgId, static_cast<int32_t>(kMsgWTNoU));
}

TEST_F(TWTRequirementsTest, RangeTexts) {
  TBCWTRequirements row;
  EXPECT_EQ(row.GetTiRangeStr(), ToCp1250("Dowolny"));
  // The excluded lower bound and the included upper bound must show different signs. The last case
  // drops the upper bound, so only 8°C remains in the text.
  row.Timin = 8, row.Timax = 16, row.TimaxEqual = true;
  EXPECT_EQ(row.GetTiRangeStr(), ToCp1250("8°C < !^q!~!-i!= !^Ł!~ 16°C"));
  row.Timax = kNoValueFloat, row.TiminEqual = true, row.UsedTi = true;
  EXPECT_EQ(row.GetTiRangeStr(), ToCp1250("!^Dq!~!-i!= !^ł!~ 8°C"));
}

TEST_F(TWTRequirementsTest, FileRoundTripAndMissingFile) {
  AddRow(bcSZ, 16, false, kNoValueFloat, false, 0.30).SetClimatZone(2);
  // A blank row in another list shows that rows return to the list they came from: this one to
  // List(0), the residential one to List(2).
  requirements.List(0).Insert(std::make_unique<TBCWTRequirements>());
  TTempDir dir("wt");
  const std::string path = dir.Path() + "/WT2008_Przegrody.wt";
  requirements.SaveToFile(path);
  TWTRequirements back;
  ASSERT_TRUE(back.LoadFromFile(path));
  EXPECT_EQ(back.List(0).Count(), 1);
  ASSERT_EQ(back.List(2).Count(), 1);
  const auto* row = static_cast<const TBCWTRequirements*>(back.List(2).At(0));
  EXPECT_EQ(row->GetContextBCTyp(), bcSZ);
  EXPECT_EQ(row->GetClimatZone(), 2);
  EXPECT_DOUBLE_EQ(row->Timin, 16);
  EXPECT_TRUE(IsNoValueFloat(row->Timax));
  EXPECT_DOUBLE_EQ(row->Umax, 0.30);
  // Empties the record of message boxes so that the count below belongs to the missing file alone.
  // That failed load must also discard the rows read earlier.
  boxes.Clear();
  EXPECT_FALSE(back.LoadFromFile(dir.Path() + "/missing.wt"));
  EXPECT_EQ(back.List(2).Count(), 0);
  EXPECT_EQ(boxes.Calls.size(), 1u);
}

// A row is the record value stream of its eight stored fields, in record
// order; one read back takes only what the stream holds, skips entries of
// other fields and reads numbers written as texts.
TEST_F(TWTRequirementsTest, RowIsTheValueStreamOfTheRequirementRecord) {
  TBCWTRequirements row;
  row.SetContextBCTyp(bcSZ);
  row.SetClimatZone(2);
  row.UsedTi = true, row.Timin = 16, row.TiminEqual = true, row.Umax = 0.3;
  auto out = TObjectStream::CreateMemory();
  // Fields that were never set are written too: Timax as the no-value marker and TimaxEqual as
  // false.
  row.Store(*out);
  const std::string bytes = TValueStreamBytes()
                                .Integer("PF_ContextBCTyp", bcSZ)
                                .Integer("PF_ClimatZone", 2)
                                .Boolean("PF_UsedTi", true)
                                .Float("PF_Timin", 16)
                                .Boolean("PF_TiminEqual", true)
                                .Float("PF_Timax", kNoValueFloat)
                                .Boolean("PF_TimaxEqual", false)
                                .Float("PF_Umax", 0.3)
                                .Bytes();
  EXPECT_EQ(Hex(out->MemoryData()), Hex(bytes));

  // Loaded into the row that still holds the values from above, so the checks show that fields
  // absent from the stream are reset and not kept. The unknown text entry comes first, and reading
  // must go on correctly after it.
  auto in = TObjectStream::CreateMemory(
      TValueStreamBytes().Text("PF_RangeText", "x").Integer("PF_ContextBCTyp", bcSW).Text("PF_Umax", "0.8").Bytes());
  row.Load(*in);
  EXPECT_EQ(row.GetContextBCTyp(), bcSW);
  EXPECT_DOUBLE_EQ(row.Umax, 0.8);
  EXPECT_TRUE(IsNoValueInt(row.GetClimatZone()));
  EXPECT_TRUE(IsNoValueFloat(row.Timin));
  EXPECT_FALSE(row.UsedTi || row.TiminEqual);
  EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(in->MemoryData().size()));
}

// The shipped file, written at build time from data/wt2008_przegrody.txt
// (the checked table; S1..S5 are the sources named in its comments). The
// first seven look-ups are those the table had before its check; all agree:
// walls at θi > 16 0.30 (OK, S2 and S4 row 1a), walls at θi ≤ 16 0.80
// (UNCONFIRMED, S4 row 1b only), flat roofs 0.25 (OK, S2 and S4 row 5a),
// windows 1.70 in zone IV and 1.80 in zone II (OK, S1 rows 1a and 1b),
// public-use walls at θi ≤ 8 0.90 and internal walls 1.00 (UNCONFIRMED).
// The rest pin rows the check changed: the expansion-gap walls swapped (S4
// rows 3a and 3b), residential windows at θi < 16 have no requirement (S1),
// public-use windows by temperature and roof windows without one (S1).
TEST_F(TWTRequirementsTest, ShippedRequirementFile) {
  TWTRequirements shipped;
  ASSERT_TRUE(shipped.LoadFromFile(HQZ_WT_FILE));
  // Contexts given by number here and passed to the check in place of a component type.
  constexpr int32_t kRoofWindow = 102, kGapWallUpTo5cm = 104, kGapWallOver5cm = 105;
  struct TCase {
    int32_t Context, Kind, Zone;
    double Ti, Umax;
  } const cases[] = {
      {bcSZ, kBuildingResidential, 2, 20, 0.30},
      {bcSZ, kBuildingResidential, 2, 12, 0.80},
      {bcSTDNW, kBuildingResidential, 2, 20, 0.25},
      {bcOKZ, kBuildingResidential, 3, 20, 1.70},
      {bcOKZ, kBuildingResidential, 1, 20, 1.80},
      {bcSZ, kBuildingPublicUse, 2, 6, 0.90},
      {bcSW, kBuildingResidential, 2, 20, 1.00},
      {kGapWallUpTo5cm, kBuildingResidential, 2, 20, 1.00},
      {kGapWallOver5cm, kBuildingResidential, 2, 20, 0.70},
      {bcOKZ, kBuildingResidential, 2, 12, kNoValueFloat},
      {kRoofWindow, kBuildingResidential, 4, 20, 1.80},
      {kRoofWindow, kBuildingResidential, 4, 16, kNoValueFloat},
      {bcOKZ, kBuildingPublicUse, 2, 20, 1.80},
      {bcOKZ, kBuildingPublicUse, 2, 16, 2.60},
      {bcOKZ, kBuildingPublicUse, 2, 8, kNoValueFloat},
      {kRoofWindow, kBuildingPublicUse, 2, 12, 1.70},
  };
  // U is 0.1, below every limit in the table, so Passed would say nothing. What is compared is the
  // limit found, with the no-value marker where no row may apply.
  for (const TCase& c : cases)
    EXPECT_DOUBLE_EQ(shipped.CheckComponent(c.Context, c.Kind, 0.1, c.Zone, c.Ti, -20).Umax, c.Umax)
        << c.Context << " " << c.Kind << " " << c.Ti;
}

}  // namespace
}  // namespace hqz::test
