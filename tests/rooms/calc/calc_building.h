#pragma once
// The small building of the calculation-run tests, as a user fills it:
// building, zone, group, floor and three rooms (one unheated) with their
// walls, the project data a run needs, and the diagnostics a run wrote.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogs/physics/building/bc_items.h"
#include "core/base/core_globals.h"
#include "core/checks/diagnostics_file.h"
#include "core/checks/error_item.h"
#include "core/collections/object_collection.h"
#include "core/text/value_text.h"
#include "project/floors/dat_floor.h"
#include "project/groups/room_group.h"
#include "project/zones/building_zone.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "rooms/calc/calc_project.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"

namespace hqz::test {

// The texts of the diagnostics file's items, in order.
inline std::vector<std::string> DiagnosticsTexts(const std::string& file) {
  TObjectCollection items;
  ReadDiagnosticsFile(file, items);
  std::vector<std::string> texts;
  for (int32_t i = 0; i < items.Count(); ++i) texts.push_back(static_cast<TErrorItem*>(items.At(i))->GetText());
  return texts;
}

class TCalcBuilding : public TCalcProjectTest {
 protected:
  TCalcBuilding() {
    WithCommonData = true;
    WithBuildingTree = true;
  }
  // Building → zone → group → floor → three rooms (one unheated), each room
  // with its walls; every input carries its text, which is what the file
  // keeps. The heated rooms are of the type "Pokój" (minimum air change
  // 0.5 1/h) at their own temperatures.
  // With Windows P1 has two windows of 1.5 x 1.5 m in its external wall
  // and P2 one (of the wall's U: the rooms lose by transmission as without).
  // With FloorAbove the floor holds the zone, and the rooms lie directly in
  // the group, as the certificate wants every heated room.
  void Build(bool windows = false, bool floorAbove = false) {
    for (auto [s, typ] : {std::pair{"SZ1", 15}, {"SW1", 14}, {"OK1", 3}}) AddCatalogueComponent(s, typ);
    if (floorAbove) {
      AddPart(std::make_unique<TDatFloor>(), "K1", 0);
      AddPart(std::make_unique<TDatBuildingZone>(), "S1", 1);
      AddPart(std::make_unique<TDatRoomGroup>(), "G1", 2);
    } else {
      AddPart(std::make_unique<TDatBuildingZone>(), "S1", 0);
      AddPart(std::make_unique<TDatRoomGroup>(), "G1", 1);
      AddPart(std::make_unique<TDatFloor>(), "K1", 2);
    }
    TDatRoom& p1 = AddRoom("P1", 20, 20, 3, 1, 3);
    TDatRoom& p2 = AddRoom("P2", 24, 16, 3, 1, 3);
    TDatRoom& p3 = AddRoom("P3", kNoValueFloat, 10, 3, kUnheated, 3);
    p1.D_ForTiH = "20", p2.D_ForTiH = "24", p3.D_ForTiH = "";
    p1.SetD_ForF("20"), p2.SetD_ForF("16"), p3.SetD_ForF("10");
    p1.RoomType = p2.RoomType = 0;
    for (TDatRoom* room : {&p1, &p2, &p3}) {
      room->D_ForHs = "3";
      room->SetD_HeatImpairment(0);
    }
    AddWall(p1, "SZ1", 5, 3, 0);
    if (windows) AddWindows(p1, 2);
    TDatBCItem_InRoom& shared = AddWall(p1, "SW1", 4, 3, 9);
    shared.SetD_ForTeH("P3");
    AddComponent(p3, *shared.Component());
    AddWall(p2, "SZ1", 4, 3, 0);
    if (windows) AddWindows(p2, 1);
    AddWall(p3, "SZ1", 2, 3, 4);
  }
  // What a new project needs before it can be calculated: the project's
  // name, place and designer, the radiators' pipe factor, and the
  // building's type, construction, tightness, levels, heights and its areas
  // and volumes (those of the three rooms). The new project's defaults
  // count no detailed thermal bridges: the rooms' automatic bridge rows stay
  // out of the loads.
  void FillProjectData() {
    common->PF_ProjectName1->SetAsString("Dom jednorodzinny");
    common->PF_Place1->SetAsString("Kraków");
    common->PF_Designer->SetAsString("Jan Projektant");
    common->PF_RadBeta1Pipe->SetAsFloat(0.5);
    // No radiators are sized: without a default radiator each room's
    // emitter row would add a warning of its own.
    common->PF_RadSelect->SetAsBoolean(false);
    TDM_DatGlobalHQZ& g = *global;
    g.PF_DefBuildingType->SetAsInteger(1);
    g.PF_DefBuildingWTType->SetAsInteger(0);
    g.PF_DefConstrType->SetAsInteger(1);
    g.PF_DefCM->SetAsFloat(165);
    g.PF_DefTight->SetAsInteger(1);
    g.PF_ScreeningClass->SetAsInteger(1);
    g.PF_BuildRot->SetAsInteger(0);
    g.PF_GroundLevel->SetAsFloat(0);
    g.PF_DefFloorLevel->SetAsFloat(0);
    g.PF_GroundWaterLevel->SetAsFloat(-5);
    g.PF_DefHK->SetAsFloat(3);
    g.PF_DefHS->SetAsFloat(3);
    g.PF_F->SetAsFloat(46);
    g.PF_Fheated->SetAsFloat(36);
    g.PF_V->SetAsFloat(138);
    g.PF_Vheated->SetAsFloat(108);
  }
  static constexpr int32_t kUnheated = 8;
  static TDatBCItem_InRoom& AddWall(TDatRoom& room, const std::string& symbol, double l, double h, int32_t orient) {
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(&room);
    TDatBCItem& c = *entry->Component();
    c.SetD_DisplaySymbol(symbol);
    c.D_L_F = l, c.SetD_ForL_F(FloatToTextTrim(l));
    c.D_H = h, c.SetD_ForH(FloatToTextTrim(h));
    c.D_No = 1, c.SetD_ForNo("1");
    c.SetD_Orient(orient);
    TDatBCItem_InRoom& ref = *entry;
    room.Components().Add(std::move(entry));
    ++CoreGlobals().DataVersion;
    return ref;
  }
  static void AddWindows(TDatRoom& room, int32_t count) {
    for (int32_t i = 0; i < count; ++i) AddWall(room, "OK1", 1.5, 1.5, 0).Component()->SetD_InsertLevel(1);
  }
  std::string BuildFillAndOpen() {
    Build();
    FillProjectData();
    return SaveAndOpen("dom.hxd");
  }
  TDatRoom& Room(const std::string& symbol) const { return *rooms->FindRoomOnly(symbol); }
};

}  // namespace hqz::test
