/*
 * Follows a room's heat load on its way to the emitters. CalcQHLc turns the room's own load, the
 * shares handed over by other rooms and the additional gains into QHLc; DistributeEmitterShares
 * then gives each emitter its percentage, and SelectEmitters turns the percentages into outputs
 * and water flows. Rooms find each other by symbol through the FindRoom hook, which looks them up
 * in the fixture's map. Loads are set by hand on locked rooms, so the expected numbers can be
 * followed from the inputs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/base/core_globals.h"
#include "core/values/no_value.h"
#include "project/common/dat_common_fixture.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/rad_in_room.h"

namespace hqz {
namespace {

class RoomEmitterLoad : public test::TDatCommonTest {
 protected:
  void SetUp() override {
    TDatCommonTest::SetUp();
    CoreGlobals().DataVersion = 1;
    ResetShareRooms();
    // The hook captures the fixture and must not outlive it, hence the reset in TearDown. An
    // unknown symbol gives a null pointer.
    ShareRooms().FindRoom = [this](const std::string& symbol) -> TDatRoom* {
      const auto it = rooms.find(symbol);
      return it == rooms.end() ? nullptr : it->second.get();
    };
  }
  void TearDown() override {
    rooms.clear();
    ResetShareRooms();
    TDatCommonTest::TearDown();
  }
  TDatRoom& AddRoom(const std::string& symbol, double load) {
    auto room = std::make_unique<TDatRoom>();
    room->SetSymbol(symbol);
    room->QHL = load;
    room->SetCalcLocked(true);
    // The map owns the room, and the reference stays valid while other symbols are added. Adding
    // the same symbol again destroys the earlier room, which gives each pass of the loops below a
    // fresh P1.
    return *(rooms[symbol] = std::move(room));
  }
  static void GiveShare(TDatRoom& giving, const std::string& to, double percent) {
    auto share = std::make_unique<TDatDivideTo>();
    share->Owner = &giving;
    share->SetD_ForShare(std::to_string(percent));
    share->SetD_Share(percent);
    // The receiving room is named last, when the share already has its owner and percentage.
    share->SetD_DisplaySymbol(to);
    giving.Shares().Add(std::move(share));
  }
  // The room's emitters: one to be selected per given percentage (none:
  // shared by weight, with limits 1 x 0.5 x 0.1 m).
  static std::vector<TDatRadItem*> SetEmitters(TDatRoom& room, const std::vector<double>& percentages) {
    room.Emitters().FreeAll();
    std::vector<TDatRadItem*> items;
    for (const double p : percentages) {
      auto entry = std::make_unique<TDatRad_InRoom>();
      TDatRadItem& item = entry->Item();
      item.Owner = &room;
      item.SetD_NeedSelection(true);
      // Without a percentage both text and number stay unset, which leaves the emitter to the
      // sharing by weight.
      if (!IsNoValueFloat(p)) item.SetD_ForQpr("p"), item.SetD_Qpr(p);
      // The limits are the same for each emitter, so their weights are equal and a remainder
      // splits evenly.
      item.SetD_ForLmax("1"), item.SetD_Lmax(1);
      item.SetD_ForHmax("0.5"), item.SetD_Hmax(0.5);
      item.SetD_ForGmax("0.1"), item.SetD_Gmax(0.1);
      // Only the owning pointer moves into the room, so the item's address remains valid until the
      // room's emitters are replaced or the room goes.
      items.push_back(&item);
      room.Emitters().Add(std::move(entry));
    }
    return items;
  }
  static void SetAddedDevices(TDatRoom& room, double percent) {
    room.SetD_ForQHEAddQProc("p");
    room.D_QHEAddQProc = percent;
  }

  std::map<std::string, std::unique_ptr<TDatRoom>> rooms;
};

TEST_F(RoomEmitterLoad, TheLoadTakesTheSharesOfOtherRoomsLessTheAdditionalGains) {
  TDatRoom& giving = AddRoom("P1", 1000);
  TDatRoom& room = AddRoom("P2", 500);
  room.SetD_ForQhgadd("100");
  room.D_Qhgadd = 100;
  GiveShare(giving, "P2", 40);
  GiveShare(giving, "P2", -5);
  ASSERT_EQ(room.IncomingShares().size(), 2u);
  room.SetCalcLocked(true);  // taking the shares in marked the room changed
  // The flag is raised by hand so that GetQHLc has to compute anew; it clears the flag afterwards.
  room.Flags |= TDatRoom::kQHLcOutdated;
  EXPECT_DOUBLE_EQ(room.GetQHLc(), 800) << "500 + 400 - 100; the share of -50 W is skipped";
  EXPECT_EQ(room.Flags & TDatRoom::kQHLcOutdated, 0u);
  // The room's own load is remembered here, not the 800 that result from the shares.
  EXPECT_DOUBLE_EQ(room.LastQHLForShareCalc, 500);
}

TEST_F(RoomEmitterLoad, ARoomThatDividesItsLoadCoversNothingAndANegativeLoadBecomesZero) {
  TDatRoom& room = AddRoom("P1", 500);
  room.SetHasLoadShares(true);
  room.CalcQHLc();
  EXPECT_DOUBLE_EQ(room.QHLc, 0);
  room.SetHasLoadShares(false);
  // 500 - 600 would be -100, which is cut off at 0.
  room.SetD_ForQhgadd("600");
  room.D_Qhgadd = 600;
  room.CalcQHLc();
  EXPECT_DOUBLE_EQ(room.QHLc, 0);
  room.QHL = kNoValueFloat;
  // Set to true beforehand, so that the false below can only come from the calculation.
  room.EmitterSelection = true;
  room.CalcQHLc();
  EXPECT_TRUE(IsNoValueFloat(room.QHLc));
  EXPECT_FALSE(room.EmitterSelection) << "a load without value selects no emitter";
}

TEST_F(RoomEmitterLoad, EmittersWithoutAPercentageShareWhatTheOthersLeaveByWeight) {
  const double none = kNoValueFloat;
  // The added devices count like a given percentage: 20 + 30 leaves 50 for the second emitter,
  // while 40 + 70 is 110 and leaves 0. Two emitters without a percentage halve the full 100.
  const struct {
    double Added;
    std::vector<double> Given, Computed;
  } cases[] = {
      {20, {30, none}, {30, 50}},
      {0, {none, none}, {50, 50}},
      {40, {70, none}, {70, 0}},  // above 100 % nothing is left
      {none, {none}, {100}},
  };
  for (const auto& c : cases) {
    TDatRoom& room = AddRoom("P1", 1000);
    if (!IsNoValueFloat(c.Added)) SetAddedDevices(room, c.Added);
    const std::vector<TDatRadItem*> items = SetEmitters(room, c.Given);
    room.DistributeEmitterShares();
    for (size_t i = 0; i < items.size(); ++i) EXPECT_NEAR(items[i]->GetR_Qpr(), c.Computed[i], 1e-9) << i;
  }
}

TEST_F(RoomEmitterLoad, WeightsWithoutValueGiveNoPercentage) {
  TDatRoom& room = AddRoom("P1", 1000);
  const std::vector<TDatRadItem*> items = SetEmitters(room, {kNoValueFloat});
  // With one limit missing there is no weight to share by, so even a sole emitter gets no
  // percentage instead of the 100 it would otherwise take.
  items[0]->SetD_ForLmax(""), items[0]->SetD_Lmax(kNoValueFloat);
  ASSERT_TRUE(IsNoValueFloat(items[0]->GetShareWeight()));
  room.DistributeEmitterShares();
  EXPECT_TRUE(IsNoValueFloat(items[0]->GetR_Qpr()));
}

TEST_F(RoomEmitterLoad, TheWaterFlowFollowsTheOutputAndAWaterCoolingOfZeroGivesNone) {
  // The flow is output / (dT x 4186): 1000 / 83720 is about 0.0119. A dT of 0 must give no value
  // instead of a division by zero.
  const struct {
    double dT, Flow;
  } cases[] = {
      {20, 1000 / (20 * 4186.0)},
      {0, kNoValueFloat},
      {kNoValueFloat, kNoValueFloat},
  };
  for (const auto& c : cases) {
    TDatRoom& room = AddRoom("P1", 1000);
    room.D_ForTiH = "20", room.D_TiH = 20;
    // QHLc is set directly, past CalcQHLc, so the single emitter at 100 % has to deliver exactly
    // 1000.
    room.QHLc = 1000;
    TDatRadItem& item = *SetEmitters(room, {100})[0];
    item.SetD_FordT(IsNoValueFloat(c.dT) ? "" : "dT");
    item.SetD_dT(c.dT);
    // The common RaddT loses its value too, so that no cooling is left to calculate with.
    if (IsNoValueFloat(c.dT)) common->RaddT = kNoValueFloat;
    // The percentages come first, since the selection derives each emitter's output from them.
    room.DistributeEmitterShares();
    room.SelectEmitters();
    EXPECT_DOUBLE_EQ(room.Qprad, 1000);
    EXPECT_DOUBLE_EQ(room.Qrad, 0) << "no catalogue radiator is chosen";
    EXPECT_DOUBLE_EQ(room.Qdefrad, 1000);
    EXPECT_DOUBLE_EQ(item.GetR_Qp(), 1000);
    if (IsNoValueFloat(c.Flow))
      EXPECT_TRUE(IsNoValueFloat(item.GetR_M())) << c.dT;
    else
      EXPECT_DOUBLE_EQ(item.GetR_M(), c.Flow);
    EXPECT_TRUE(IsNoValueFloat(item.GetR_dT()));
  }
}

}  // namespace
}  // namespace hqz
