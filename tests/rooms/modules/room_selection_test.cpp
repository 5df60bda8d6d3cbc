// Choosing a part in the rooms tree and the recalculation of the chosen
// room: each kind of part goes to its module's records, and a room's
// recalculation takes its group's ventilation, its load shares and its
// emitter selection along.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "catalog/items/mat_cat_item.h"
#include "core/base/core_globals.h"
#include "core/checks/error_item.h"
#include "project/common/dat_common.h"
#include "project/floors/dat_floor.h"
#include "project/floors/dm_dat_floor.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/group_messages.h"
#include "project/groups/room_group.h"
#include "project/ventilation/vent_system.h"
#include "project/zones/building_zone.h"
#include "project/zones/dm_dat_zone.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "rooms/room/divide_to.h"
#include "rooms/room/rad_in_room.h"
#include "rooms/room/room_module_fixture.h"
#include "rooms/room/room_vent_system.h"
#include "shell/err_data.h"
#include "shell/errors_module.h"

namespace hqz::test {
namespace {

// The program's diagnostics module while it lives.
struct TErrorsModuleScope {
  TErrorsModuleScope() = default;
  TErrorsModuleScope(const TErrorsModuleScope&) = delete;
  TErrorsModuleScope& operator=(const TErrorsModuleScope&) = delete;
  ~TErrorsModuleScope() { FreeErrorsModule(); }
  TDM_Errors& Module = CreateErrorsModule();
};

class RoomSelection : public TRoomModuleTest {
 protected:
  TStreamableObject* RoomLinked() const { return module->Records().R_Data().LinkedObject(); }
};

// Each choice first unlinks the records of every kind of part, then links
// the chosen part in its own module; outside the view, select and edit
// modes nothing is linked again.
TEST_F(RoomSelection, EachPartGoesToTheRecordsOfItsKind) {
  TDM_DatFloor floors;
  TDM_DatBuildingZone zones;
  TDM_DatRoomGroup groups;
  TDatFloor& floor = AddPart(std::make_unique<TDatFloor>(), "K1", 0);
  TDatBuildingZone& zone = AddPart(std::unique_ptr<TDatBuildingZone>(TDM_DatBuildingZone::NewZone()), "S1", 1);
  TDatRoomGroup& group = AddPart(std::make_unique<TDatRoomGroup>(), "G1", 2);
  TDatRoom& room = AddRoom("P1", 20, 20, 3);
  TMatCatItem used;
  TCat& cat = module->CatAll();
  cat.ViewEx = true;
  const struct {
    TCatItem* Item;
    TStreamableObject *Floor, *Zone, *Group, *Room;
  } cases[] = {
      {&floor, &floor, nullptr, nullptr, nullptr}, {&zone, nullptr, &zone, nullptr, nullptr},
      {&group, nullptr, nullptr, &group, nullptr}, {&room, nullptr, nullptr, nullptr, &room},
      {&used, nullptr, nullptr, nullptr, &used},   {nullptr, nullptr, nullptr, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    cat.ItemSelChange(c.Item, false);
    const std::string label = c.Item ? c.Item->GetSymbol() : "none";
    EXPECT_EQ(floors.R_Data().LinkedObject(), c.Floor) << label;
    EXPECT_EQ(zones.R_Data().LinkedObject(), c.Zone) << label;
    EXPECT_EQ(groups.R_Data().LinkedObject(), c.Group) << label;
    EXPECT_EQ(RoomLinked(), c.Room) << label;
  }
  cat.ItemSelChange(&room, false);
  ASSERT_EQ(RoomLinked(), &room);
  cat.ViewEx = cat.SelectEx = false;
  cat.DisplayMode = cdmSelectItem;
  cat.ItemSelChange(&floor, false);
  EXPECT_EQ(RoomLinked(), nullptr);
  EXPECT_EQ(floors.R_Data().LinkedObject(), nullptr);
  cat.DisplayMode = cdmEditItems;
  cat.ItemSelChange(&room, false);
  EXPECT_EQ(RoomLinked(), &room);
}

// A room on its group's central mechanical ventilation has the group's
// outdated system recalculated before itself; a room ventilated on its own
// leaves the group's system as it is.
TEST_F(RoomSelection, TheRecalculationOfARoomOnItsGroupsVentilationRenewsTheGroupsSystem) {
  TDatRoomGroup& group = AddPart(std::make_unique<TDatRoomGroup>(), "G1", 0);
  TDatRoom& room = AddRoom("P1", 20, 20, 1);
  AddWall(room, 5);
  TDatVentSystem* system = group.GetVentSystem();
  ASSERT_NE(system, nullptr);
  // Without the room's own pass, which reads the group's system too.
  module->HeatLoadPass = [](TDatRoom&) {};
  const struct {
    int32_t Vtype;
    bool GroupSystemRenewed;
  } cases[] = {{kVMNW, true}, {kVMW, true}, {kVN, false}};
  for (const auto& c : cases) {
    room.GetRoomVentSystem()->SetD_Vtype(c.Vtype);
    module->Records().R_Data().LinkObject(&room);
    Edited();
    ASSERT_TRUE(system->NeedsCalc());
    module->RecalcCurrentRoom();
    EXPECT_EQ(!system->NeedsCalc(), c.GroupSystemRenewed) << c.Vtype;
  }
}

// The air balance of the group's central system for the room goes into the
// room's diagnostics beside its own check: a group without any mechanical
// exhaust reports it with the room's symbol.
TEST_F(RoomSelection, TheGroupsAirBalanceIsReportedWithTheRoom) {
  const TErrorsModuleScope scope;
  TDM_Errors& errors = scope.Module;
  TDatRoomGroup& group = AddPart(std::make_unique<TDatRoomGroup>(), "G1", 0);
  TDatRoom& room = AddRoom("P1", 20, 20, 1);
  AddWall(room, 5);
  const auto groupItems = [&errors] {
    int count = 0;
    for (int32_t i = 0; i < errors.ItemErrData().Count(); ++i)
      if (errors.ItemErrData().GetItem(i)->ErrorType == kErrTypeRoomGroup) ++count;
    return count;
  };
  module->Records().R_Data().LinkObject(&room);
  room.GetRoomVentSystem()->SetD_Vtype(kVN);
  Edited();
  module->RecalcCurrentRoom();
  EXPECT_EQ(groupItems(), 0);
  EXPECT_EQ(errors.ItemErrData().GetCheckedItem(), &room);
  room.GetRoomVentSystem()->SetD_Vtype(kVMNW);
  group.GetVentSystem()->SetD_Vtype(kVMNW);
  Edited();
  module->RecalcCurrentRoom();
  EXPECT_GT(groupItems(), 0);
  // The room stays the checked item: its own diagnostics lead.
  EXPECT_EQ(errors.ItemErrData().GetCheckedItem(), &room);
}

// The recalculation hands the room's load on to the rooms it shares it
// with and selects its emitters: one emitter taking the whole load needs
// Φ_pr = 100 % × Φ_HL,c of the room.
TEST_F(RoomSelection, TheRecalculationSharesTheLoadAndSelectsTheEmitters) {
  const TErrorsModuleScope errors;
  common->PF_RadSelect->SetAsBoolean(true);
  TDatRoom& giving = AddRoom("P1", 20, 20);
  TDatRoom& receiving = AddRoom("P2", 20, 20);
  AddWall(giving, 5);
  AddWall(receiving, 4);
  auto share = std::make_unique<TDatDivideTo>();
  share->Owner = &giving;
  share->SetD_ForShare("40");
  share->SetD_Share(40);
  share->SetD_DisplaySymbol("P2");
  TDatDivideTo& given = *share;
  giving.Shares().Add(std::move(share));
  giving.SetHasLoadShares(true);

  receiving.SetSelectRad(true);
  auto entry = std::make_unique<TDatRad_InRoom>();
  TDatRadItem& emitter = entry->Item();
  emitter.Owner = &receiving;
  emitter.SetD_NeedSelection(true);
  emitter.SetD_ForQpr("100"), emitter.SetD_Qpr(100);
  receiving.Emitters().Add(std::move(entry));

  // Φ_T = U · A · (θ_int − θ_e) of each room's one external wall (the
  // fixture's rooms have no ventilation loss and no thermal bridges).
  const double dT = 20 - -20;
  const double givingLoad = 1.3 * (5 * 3) * dT, ownLoad = 1.3 * (4 * 3) * dT;
  for (TDatRoom* room : {&receiving, &giving}) {
    module->Records().R_Data().LinkObject(room);
    Edited();
    module->RecalcCurrentRoom();
  }
  EXPECT_NEAR(giving.GetQHL(), givingLoad, 1e-9);
  EXPECT_EQ(given.GetReceivingRoom(), &receiving);
  EXPECT_NEAR(given.GetQHLc(), 0.4 * givingLoad, 1e-9);

  module->Records().R_Data().LinkObject(&receiving);
  Edited();
  module->RecalcCurrentRoom();
  EXPECT_NEAR(receiving.GetQHL(), ownLoad, 1e-9);
  EXPECT_NEAR(receiving.GetQHLc(), ownLoad + 0.4 * givingLoad, 1e-9);
  EXPECT_NEAR(receiving.Qprad, ownLoad + 0.4 * givingLoad, 1e-9);
}

}  // namespace
}  // namespace hqz::test
