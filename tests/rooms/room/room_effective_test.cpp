// The room's effective inputs: fall-backs, fixed defaults and the derived
// quantities, with the numbers of the design rules.
#include <gtest/gtest.h>

#include <memory>

#include "catalogs/physics/modules/bc_module.h"
#include "core/base/core_globals.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/global_data_scope.h"
#include "project/global/dat_global.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "rooms/modules/room_type_data.h"
#include "rooms/modules/room_types.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_test_types.h"

namespace hqz::test {
namespace {

// Each test works on one fresh room of heating type 1, built on top of the installed room types
// and the global data scope. Values are mostly entered as a pair, a text in a D_For field and a
// number beside it.
class RoomEffective : public ::testing::Test {
 protected:
  void SetUp() override {
    scope = std::make_unique<TGlobalDataScope>();
    types = std::make_unique<TRoomTypes>();
    InstallRoomTypes(*types);
    room = std::make_unique<TDatRoom>();
    room->SetD_HeatingType(1);
  }
  void TearDown() override {
    // The teardown runs opposite to the setup, so the room is gone before the types and the scope
    // it was created under.
    room.reset();
    // Hooks and globals outlive the fixture: a CalcQCAll hook or a MonthTeH set by one test would
    // otherwise carry over into the next.
    ResetRoomModuleHooks();
    ResetBuildPartGlobals();
    types.reset();
    scope.reset();
  }
  void SetNorm(int32_t norm) { DM_CatBC()->PF_QNorm->SetAsInteger(norm); }
  void SetFloorLevel(double level) {
    // The text marks the level as entered and the number carries it, which is why "x" will do
    // although it is not a number.
    room->SetD_ForFloorLevel("x");
    room->D_FloorLevel = level;
  }

  // Members are destroyed in reverse order of declaration, so this order also releases the room
  // first and the scope last.
  std::unique_ptr<TGlobalDataScope> scope;
  std::unique_ptr<TRoomTypes> types;
  std::unique_ptr<TDatRoom> room;
};

TEST_F(RoomEffective, AnUnknownRoomTypeGivesNoHeatingTemperatureAndTwentySixForCooling) {
  scope->SetHasCooling(true);
  room->SetD_CoolingType(1);
  room->RoomType = 9999;
  EXPECT_FALSE(room->FindRoomType());
  EXPECT_TRUE(IsNoValueFloat(room->GetTiH()));
  EXPECT_DOUBLE_EQ(room->GetTiC(), 26);
  // The room's own entry needs no room type: 9999 is still not found, yet 21 comes back.
  room->D_ForTiH = "21";
  room->D_TiH = 21;
  EXPECT_DOUBLE_EQ(room->GetTiH(), 21);
}

TEST_F(RoomEffective, ARoomTypeWithoutFreshAirShareGivesAHundred) {
  TRoomTypeDefaultData type;
  EXPECT_DOUBLE_EQ(type.Value(TRoomTypeDefaultData::vVeminShare), 100);
}

TEST_F(RoomEffective, ARoomWithoutTemperatureNeverTakesTheMonthsOutdoorTemperature) {
  // An outdoor temperature is at hand here, so a room without its own temperature must give no
  // value rather than 5.
  BuildPartGlobals().MonthTeH = 5;
  room->RoomType = 9999;
  EXPECT_TRUE(IsNoValueFloat(room->GetTiEoH()));
  EXPECT_TRUE(IsNoValueFloat(room->GetTiEcerH()));
  room->D_ForTiH = "20";
  room->D_TiH = 20;
  EXPECT_DOUBLE_EQ(room->GetTiEoH(), 20);
  // The greater of the two temperatures counts: 20 against 5 stays 20, 20 against 25 becomes 25.
  BuildPartGlobals().MonthTeH = 25;
  EXPECT_DOUBLE_EQ(room->GetTiEoH(), 25);
}

TEST_F(RoomEffective, TheHeightCorrectionFollowsHeightAndHeatingType) {
  // The factor can be negative, and GetFhcorAbs gives its magnitude: height 12 with type 0 gives
  // -1.15 and 1.15. Low rooms and a room without height get the neutral 1.
  const struct {
    double Hs;
    int32_t HeatingType;
    double Fhcor, Abs;
  } cases[] = {
      {6, 3, 1.21, 1.21}, {12, 0, -1.15, 1.15}, {12, 5, -1.15, 1.15}, {12, 1, 1.6, 1.6},
      {8, 1, 1.3, 1.3},   {5, 3, 1, 1},         {4, 0, 1, 1},         {kNoValueFloat, 3, 1, 1},
  };
  for (const auto& c : cases) {
    room->SetD_HeatingType(c.HeatingType);
    room->D_ForHs = IsNoValueFloat(c.Hs) ? "" : "h";
    room->D_Hs = c.Hs;
    // PF_DefHS is left without a value as well, so the last row finds no height there either.
    scope->Global->PF_DefHS->SetAsFloat(kNoValueFloat);
    EXPECT_DOUBLE_EQ(room->GetFhcor(), c.Fhcor) << c.Hs << " " << c.HeatingType;
    EXPECT_DOUBLE_EQ(room->GetFhcorAbs(), c.Abs);
  }
}

TEST_F(RoomEffective, TheGradientFollowsTheHeatingType) {
  // The index is the heating type, so the order of the entries matters: 1 to 3 share 0.75, 4 to 6
  // share 0.33 and 7 to 9 have no gradient.
  const double expected[] = {0.5, 0.75, 0.75, 0.75, 0.33, 0.33, 0.33, 0.0, 0.0, 0.0};
  for (int32_t type = 0; type < 10; ++type) {
    room->SetD_HeatingType(type);
    EXPECT_DOUBLE_EQ(room->GetTGrad(), expected[type]) << type;
  }
}

TEST_F(RoomEffective, TheUseTypeGivesTheGainsPerVolume) {
  const struct {
    int32_t UseType;
    double Gains;
  } cases[] = {{90, 9}, {70, 7}, {5, 5}, {0, 0}};
  // The gains are not a fixed fraction of the type number: 90 gives 9 and 70 gives 7, but 5 gives
  // 5.
  for (const auto& c : cases) {
    room->SetD_UseType(c.UseType);
    EXPECT_DOUBLE_EQ(room->GetQhgOldPerm3(), c.Gains) << c.UseType;
  }
}

TEST_F(RoomEffective, AnUnheatedRoomHasUseTypeZero) {
  room->SetD_HeatingType(8);
  EXPECT_EQ(room->GetUseType(), 0);
  // The zero is only the fall-back for heating type 8; an entered use type takes precedence over
  // it.
  room->SetD_UseType(5);
  EXPECT_EQ(room->GetUseType(), 5);
}

TEST_F(RoomEffective, TheFloorPositionDecidesBasementAndStoreyUnderTheEuropeanNorm) {
  SetNorm(1);
  // With the ground at 0 the levels in the table are heights above ground.
  scope->Global->PF_GroundLevel->SetAsFloat(0);
  const struct {
    double Level;
    bool Basement, Upper, Ground;
  } cases[] = {
      {-0.25, false, false, true},
      {-0.5, true, false, false},
      {1.5, false, true, false},
      {1.2, false, false, true},
  };
  // In each row exactly one of the three positions holds. The ground floor reaches a little below
  // and above the ground: -0.25 and 1.2 still belong to it, -0.5 and 1.5 do not.
  for (const auto& c : cases) {
    SetFloorLevel(c.Level);
    EXPECT_EQ(room->IsInBasement(), c.Basement) << c.Level;
    EXPECT_EQ(room->IsOnUpperStorey(), c.Upper) << c.Level;
    EXPECT_EQ(room->IsOnGroundFloor(), c.Ground) << c.Level;
  }
  // The depth is ground level less floor level, 0 - (-0.5) = 0.5.
  SetFloorLevel(-0.5);
  EXPECT_DOUBLE_EQ(room->GetZG(), 0.5);
  // A floor above the ground would give -1.2; the result is held at the small positive 0.01
  // instead.
  SetFloorLevel(1.2);
  EXPECT_DOUBLE_EQ(room->GetZG(), 0.01);
}

TEST_F(RoomEffective, TheStoreyDecidesUnderThePolishNorm) {
  // Under this norm the storey number alone is set, without any floor level.
  SetNorm(0);
  const struct {
    int32_t Storey;
    bool Basement, Ground, Upper;
  } cases[] = {{0, true, false, false}, {1, false, true, false}, {2, false, false, true}};
  for (const auto& c : cases) {
    room->SetD_Storey(c.Storey);
    EXPECT_EQ(room->IsInBasement(), c.Basement);
    EXPECT_EQ(room->IsOnGroundFloor(), c.Ground);
    EXPECT_EQ(room->IsOnUpperStorey(), c.Upper);
  }
}

TEST_F(RoomEffective, OtherHeatingDevicesCoverAShareOfTheLoadUpToAll) {
  // The load is put in by hand and the room locked, so that the percentages below refer to these
  // 2000.
  room->QHL = 2000;
  room->SetCalcLocked(true);
  room->SetD_ForQHEAddQ("500");
  room->D_QHEAddQ = 500;
  EXPECT_DOUBLE_EQ(room->GetQHEAddQ(), 500);
  // 500 of 2000 is 25 %.
  EXPECT_DOUBLE_EQ(room->GetQHEAddQProc(), 25);
  room->SetD_ForQHEAddQ("3000");
  room->D_QHEAddQ = 3000;
  // 3000 of 2000 would be 150 %; the share stops at 100.
  EXPECT_DOUBLE_EQ(room->GetQHEAddQProc(), 100);
  room->SetSelectRad(false);
  EXPECT_TRUE(IsNoValueFloat(room->GetQHEAddQProc()));
}

TEST_F(RoomEffective, TheHeatCapacityFollowsTheConstructionType) {
  const double expected[] = {110, 165, 370, 80, 260};
  for (int32_t type = 0; type < 5; ++type) {
    room->SetD_ConstrType(type);
    EXPECT_DOUBLE_EQ(room->GetCmA(), expected[type]) << type;
  }
  // Type 5 lies just past the table and gives no value, not 0 or the last entry.
  room->SetD_ConstrType(5);
  EXPECT_TRUE(IsNoValueFloat(room->GetCmA()));
}

TEST_F(RoomEffective, TheHeightComesFromTheVolumeWhenTheVolumeIsGiven) {
  // The height is volume over area, 30 / 10 = 3.
  room->D_F = 10;
  room->SetD_ForF("10");
  room->SetD_ForV("30");
  room->D_V = 30;
  EXPECT_DOUBLE_EQ(room->GetHs(), 3);
  EXPECT_DOUBLE_EQ(room->GetV(), 30);
  // An area of 0 must not be divided by, so the height has no value although the volume is still
  // entered.
  room->D_F = 0;
  EXPECT_TRUE(IsNoValueFloat(room->GetHs()));
  room->D_ForHs = "2.8";
  room->D_Hs = 2.8;
  EXPECT_DOUBLE_EQ(room->GetHs(), 2.8);
  // GetHK lies 0.3 above the height: 2.8 + 0.3 = 3.1.
  EXPECT_DOUBLE_EQ(room->GetHK(), 3.1);
  // Emptying the text withdraws the volume even though D_V still holds 30; it is now area times
  // height, 10 x 2.8 = 28.
  room->SetD_ForV("");
  room->D_F = 10;
  EXPECT_DOUBLE_EQ(room->GetV(), 28);
}

TEST_F(RoomEffective, WithoutARoomGroupTheRoomHasNoTimeConstantOfItsOwnGroup) {
  EXPECT_TRUE(IsNoValueFloat(room->GetTauEcerH()));
  room->TauEcerH = 40;
  EXPECT_DOUBLE_EQ(room->GetTauEcerH(), 40);
}

TEST_F(RoomEffective, TheListIconShowsTheRoomsState) {
  EXPECT_EQ(room->ListIcon(), 0);
  room->SetHasLoadShares(true);
  EXPECT_EQ(room->ListIcon(), 2);
  // The shares are taken back first, so that icon 3 comes from the radiator selection alone.
  room->SetHasLoadShares(false);
  room->SetSelectRad(false);
  EXPECT_EQ(room->ListIcon(), 3);
  // The selection is still switched off here, so icon 1 of the unheated room takes precedence over
  // icon 3.
  room->SetD_HeatingType(8);
  EXPECT_EQ(room->ListIcon(), 1);
}

// The passes over the tree ask a room once for all its areas, volumes and
// temperatures; the answers are those of the single getters.
TEST_F(RoomEffective, ThePassesOverTheTreeGetTheSameValuesAsTheSingleGetters) {
  constexpr double kNone = kNoValueFloat;
  // Cooling type 2 is the case to watch: without the hook's consent the room has a cooled
  // temperature of 26 but no cooled area or volume; with it, area 12 and volume 30 appear too.
  const struct {
    int32_t Heating;
    bool Cooling;
    int32_t CoolingType;
    bool CoolAll;
    const char* Fh_useText;
    double Fh, Fh_use, Fc, Vc, TiHHeated, TiCCooled;
  } cases[] = {
      {1, false, 1, false, "", 12, 12, kNone, kNone, 20, kNone},
      {8, false, 1, false, "", kNone, kNone, kNone, kNone, kNone, kNone},
      {1, true, 1, false, "", 12, 12, 12, 30, 20, 26},
      {1, true, 2, false, "", 12, 12, kNone, kNone, 20, 26},
      {1, true, 2, true, "", 12, 12, 12, 30, 20, 26},
      {1, true, 0, false, "", 12, 12, kNone, kNone, 20, kNone},
      {1, false, 1, false, "x", 12, 9, kNone, kNone, 20, kNone},
  };
  room->D_F = 12;
  room->SetD_ForV("x");
  room->D_V = 30;
  room->D_ForTiH = "20";
  room->D_TiH = 20;
  // The 9 is present in every case but counts only where Fh_useText is not empty; otherwise the
  // used heated area equals the heated area, 12.
  room->D_Fh_use = 9;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Heating << " " << c.Cooling << " " << c.CoolingType << " " << c.CoolAll);
    room->SetD_HeatingType(c.Heating);
    scope->SetHasCooling(c.Cooling);
    room->SetD_CoolingType(c.CoolingType);
    // The hook stays installed after this pass of the loop, so it captures a copy instead of a
    // reference to the case.
    const bool coolAll = c.CoolAll;
    RoomModuleHooks().CalcQCAll = [coolAll] { return coolAll; };
    room->SetD_ForFh_use(c.Fh_useText);
    const TCustomDatBuildPart::TRollUp r = room->RollUp();
    // The areas inside the roll-up and those from Areas() go through the same checks, first
    // against the table, then against the single getters.
    for (const TCustomDatBuildPart::TAreas& areas : {r.Areas, room->Areas()}) {
      EXPECT_EQ(areas.F, 12);
      EXPECT_EQ(areas.Fh, c.Fh);
      EXPECT_EQ(areas.Fh_use, c.Fh_use);
      EXPECT_EQ(areas.F_use, c.Fh_use);
      EXPECT_EQ(areas.Fc, c.Fc);
      EXPECT_EQ(areas.Fc_use, c.Fc);
      EXPECT_EQ(areas.V, 30);
      EXPECT_EQ(areas.Vh, c.Heating == 1 ? 30 : kNone);
      EXPECT_EQ(areas.Vc, c.Vc);
      EXPECT_EQ(areas.Fh, room->GetFh());
      EXPECT_EQ(areas.Fh_use, room->GetFh_use());
      EXPECT_EQ(areas.F_use, room->GetF_use());
      EXPECT_EQ(areas.Fc, room->GetFc());
      EXPECT_EQ(areas.Fc_use, room->GetFc_use());
      EXPECT_EQ(areas.Vh, room->GetVh());
      EXPECT_EQ(areas.Vc, room->GetVc());
    }
    EXPECT_EQ(r.TiH, room->GetTiH());
    EXPECT_EQ(r.TiC, room->GetTiC());
    EXPECT_EQ(r.TiHHeated, c.TiHHeated);
    EXPECT_EQ(r.TiCCooled, c.TiCCooled);
    // This follows the cooled area, not the cooled temperature: type 2 without the hook's consent
    // is not cooled here despite its 26.
    EXPECT_EQ(room->IsCooledForEcer(), !IsNoValueFloat(c.Fc));
  }
}

}  // namespace
}  // namespace hqz::test
