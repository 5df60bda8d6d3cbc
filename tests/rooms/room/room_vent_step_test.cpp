// The ventilation step of a room's recalculation: a room on its flat's
// central mechanical system recomputes its infiltration, and the flat
// balances its air flows again only when that moved by more than
// 0.01 m3/h or the flat's system is outdated, and not while the flat is
// busy; a room without a central system recomputes its own system alone.
#include <gtest/gtest.h>

#include <memory>

#include "project/buildparts/energy_parts.h"
#include "project/ventilation/vent_system.h"
#include "rooms/room/room_module_fixture.h"
#include "rooms/room/room_vent_system.h"

namespace hqz::test {
namespace {

// The flat: a room group whose system counts its balances.
class TFlat : public TDatBuildPartWithEAndChildren {
 public:
  bool IsRoomGroup() const override { return true; }
};
class TCountingSystem : public TDatVentSystem {
 public:
  void Recalc() override {
    ++Balances;
    TDatVentSystem::Recalc();
  }
  int32_t Balances = 0;
};
// A room's system whose infiltration is given.
class TGivenInfiltration : public TDatRoomVentSystem {
 public:
  void Recalc() override {
    SetCalcState(false);
    Vinf = Given;
    ++Recalcs;
  }
  double Given = kNoValueFloat;
  int32_t Recalcs = 0;
};

class RoomVentStep : public TRoomModuleTest {
 protected:
  void SetUp() override {
    TRoomModuleTest::SetUp();
    flat = &AddPart(std::make_unique<TFlat>(), "M1", 0);
    auto system = std::make_unique<TCountingSystem>();
    flatSystem = system.get();
    flat->SetVentSystem(std::move(system));
    room = &AddRoom("P1", 20, 20, 1);
    sibling = &AddRoom("P2", 10, 20, 1);
    auto own = std::make_unique<TGivenInfiltration>();
    roomSystem = own.get();
    room->SetVentSystem(std::move(own));
  }

  TFlat* flat = nullptr;
  TCountingSystem* flatSystem = nullptr;
  TDatRoom *room = nullptr, *sibling = nullptr;
  TGivenInfiltration* roomSystem = nullptr;
};

TEST_F(RoomVentStep, TheFlatBalancesAgainWhenTheInfiltrationMoved) {
  const struct {
    const char* Name;
    int32_t FlatType;
    double Before, After;
    bool FlatOutdated, FlatBusy;
    int32_t Balances;
  } cases[] = {
      {"moved by 0.005", kVMW, 10, 10.005, false, false, 0},
      {"moved by 0.02", kVMW, 10, 10.02, false, false, 1},
      {"moved down by 0.02", kVMNWRECUP, 10, 9.98, false, false, 1},
      {"appeared", kVMW, kNoValueFloat, 10, false, false, 1},
      {"went", kVMW, 10, kNoValueFloat, false, false, 1},
      {"unmoved, the flat's system outdated", kVMW, 10, 10, true, false, 1},
      {"moved, the flat busy", kVMW, 10, 12, false, true, 0},
      {"natural ventilation of the flat", kVN, 10, 12, true, false, 0},
      {"individual units", kIVMW, 10, 12, true, false, 0},
  };
  for (const auto& c : cases) {
    flatSystem->D_Vtype = c.FlatType;
    flatSystem->Balances = 0;
    flatSystem->SetCalcState(c.FlatOutdated);
    roomSystem->Recalcs = 0;
    roomSystem->Vinf = c.Before;
    roomSystem->Given = c.After;
    sibling->SetCalcState(false);
    if (c.FlatBusy) flat->BeginUpdate();
    room->SetCalcState(true);
    room->Changed();
    if (c.FlatBusy) flat->EndUpdate();
    EXPECT_EQ(flatSystem->Balances, c.Balances) << c.Name;
    EXPECT_GE(roomSystem->Recalcs, 1) << c.Name;
    EXPECT_EQ(roomSystem->Vinf, c.After) << c.Name;
    // The flat balances over its current children, each made outdated.
    EXPECT_EQ(sibling->NeedsCalc(), c.Balances > 0) << c.Name;
    EXPECT_FALSE(flat->IsUpdating()) << c.Name;
    EXPECT_EQ(flatSystem->NeedsCalc(), c.FlatOutdated && c.Balances == 0) << c.Name;
  }
}

// The room's type and its type before the room's own rules, and whether it
// is off its group's central system, from one rule: the same answers from
// the separate getters and from the pair.
TEST_F(RoomVentStep, TheRoomsTypesFollowItsGroupItsHeatingAndTheNorm) {
  TDatRoom& alone = AddRoom("P3", 15, 20, 0);
  const struct {
    const char* Name;
    bool InFlat, Heated, EN;
    int32_t FlatType, OwnType;
    int32_t Vtype, Vtype0;
    bool NoCentral;
  } cases[] = {
      {"the flat's central exhaust", true, true, true, kVMW, kNoValueInt, kVMW, kVMW, false},
      {"its own central supply-exhaust in the flat", true, true, true, kVN, kVMNW, kVMNW, kVMNW, false},
      {"the flat's natural ventilation", true, true, true, kVN, kNoValueInt, kIVN, kVN, true},
      {"the flat's individual units", true, true, true, kIVMW, kNoValueInt, kIVMW, kIVMW, true},
      {"a central type outside a group", false, true, true, kVMW, kVMNWRECUP, kIVMNWRECUP, kIVMNWRECUP, true},
      {"no type outside a group", false, true, true, kVMW, kNoValueInt, kIVN, kVN, true},
      {"unheated in the flat", true, false, true, kVMW, kNoValueInt, kIVN, kIVN, true},
      {"the older norm in the flat", true, true, false, kVMW, kNoValueInt, kVOld, kVMW, true},
      {"the older norm, unheated", true, false, false, kVMW, kNoValueInt, kVOld, kIVN, true},
  };
  for (const auto& c : cases) {
    TDatRoom& r = c.InFlat ? *room : alone;
    auto own = std::make_unique<TDatRoomVentSystem>();
    TDatRoomVentSystem& vent = *own;
    r.SetVentSystem(std::move(own));
    r.SetD_HeatingType(c.Heated ? 1 : 8);
    SetNorm(c.EN ? 1 : 0);
    flatSystem->D_Vtype = c.FlatType;
    vent.D_Vtype = c.OwnType;
    const TDatVentSystem::TVtypes types = vent.GetVtypes();
    EXPECT_EQ(vent.GetVtype(), c.Vtype) << c.Name;
    EXPECT_EQ(vent.GetVtype0(), c.Vtype0) << c.Name;
    EXPECT_EQ(types.Vtype, c.Vtype) << c.Name;
    EXPECT_EQ(types.Vtype0, c.Vtype0) << c.Name;
    EXPECT_EQ(vent.HasNoCentralMechVent(), c.NoCentral) << c.Name;
  }
}

}  // namespace
}  // namespace hqz::test
