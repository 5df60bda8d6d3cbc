/*
 * Fills a project with the synthetic building that the benchmarks calculate, and turns a run's
 * diagnostics file into one line of text. The parts meet by symbol: the rows that MakeBenchRoom
 * adds name "SZ1" and "OKZ1", AddBenchComponentTypes puts items of those names into a catalogue,
 * and the station and the default bridges are tied to their users the same way. A symbol changed
 * in one place must therefore change in the other. The modules and catalogues passed in or reached
 * must exist before the calls.
 */
#include "room_bench_project.h"

#include <string>
#include <utility>

#include "catalog/cats/custom_cat.h"
#include "catalogs/climate/stations/station_modules.h"
#include "catalogs/climate/stations/station_new_item.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "core/checks/diagnostics_file.h"
#include "core/checks/error_item.h"
#include "core/collections/object_collection.h"
#include "core/messages/program_ids.h"
#include "core/values/no_value.h"
#include "project/common/dat_common.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/energy/dm_dat_eo.h"
#include "project/global/dat_global.h"
#include "project/groups/room_group.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "rooms/calc/calc_common.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/placed/default_bridges.h"
#include "rooms/placed/placed_links.h"
#include "rooms/room/bc_item_in_room.h"

namespace hqz::bench {
namespace {

// The room's collection takes the row over; the pointer returned is for nesting a window and does
// not own. Passing kNoValueInt for orient leaves the component's orientation as it was created.
TDatBCItem_InRoom* AddEntry(TDatRoom& room, const char* symbol, double l, double h, int32_t orient) {
  auto entry = std::make_unique<TDatBCItem_InRoom>();
  entry->SetRoom(&room);
  TDatBCItem& c = *entry->Component();
  c.SetD_DisplaySymbol(symbol);
  // The formula texts a user types: the numbers themselves.
  c.D_L_F = l, c.SetD_ForL_F(ValueToFormulaText(l, 2));
  c.D_H = h, c.SetD_ForH(ValueToFormulaText(h, 2));
  c.D_No = 1, c.SetD_ForNo("1");
  if (!IsNoValueInt(orient)) c.SetD_Orient(orient);
  return room.Components().Add(std::move(entry));
}

}  // namespace

void AddBenchComponentTypes(TCat& cat) {
  // Spelling out the first std::pair fixes the element type, so further types can follow as plain
  // braces.
  for (auto [symbol, typ] : {std::pair{"SZ1", bcSZ}, {"OKZ1", bcOKZ}}) {
    auto item = std::make_unique<TCatBCStandardItem>();
    item->SetSymbol(symbol);
    item->SetTyp(typ);
    item->ForU.SetText("1,3");
    item->ForD.SetText("0,3");
    cat.InsertItem(std::move(item));
  }
}

void AddBenchDefaultBridges(TCat& bridgeCat, TDefaultBridgeLists& defaults) {
  for (int32_t i = 0; i < defaults.ListedCount(); ++i) {
    TGlobalDatDefThermalBridge& listed = defaults.Listed(i);
    // The type number makes the symbol, so type 3 gives "MC3". The catalogue item and the listed
    // default get the same string, which is what joins them.
    const std::string symbol = "MC" + std::to_string(listed.GetTyp());
    auto item = std::make_unique<TCatThermalBridgeItem>();
    item->SetSymbol(symbol);
    item->SetTyp(listed.GetTyp());
    item->PsiE = 0.1;
    bridgeCat.InsertItem(std::move(item));
    listed.SetD_DisplaySymbol(symbol);
  }
}

std::unique_ptr<TDatRoom> MakeBenchRoom() {
  auto room = std::make_unique<TDatRoom>();
  room->SetD_HeatingType(1);
  room->D_ForTiH = "20", room->D_TiH = 20;
  room->D_ForHs = "2.7", room->D_Hs = 2.7;
  room->SetD_ForF("20"), room->D_F = 20;
  // TBenchVent gives a fixed 0.34 * 30 * 40 = 408 W, where 40 is 20 - (-20). It does not read the
  // room's temperature, so a change of D_TiH above needs a change there too.
  room->SetVentSystem(std::make_unique<TBenchVent>());
  // Each turn adds a wall and its window, so 12 components make six pairs. Walls at c = 0, 4, 8
  // get orientation 4, those at c = 2, 6, 10 get 6.
  for (int c = 0; c < kBenchComponents; c += 2) {
    TDatBCItem_InRoom* wall = AddEntry(*room, "SZ1", 4, 2.7, c % 4 == 0 ? 4 : 6);
    TDatBCItem_InRoom* window = AddEntry(*room, "OKZ1", 1.2, 1.5, kNoValueInt);
    // The room rebuilds its nesting from the typed level after each pass,
    // as the table's level column gives it.
    window->Component()->SetD_InsertLevel(1);
    wall->AddChild(window);
  }
  return room;
}

void AddBenchRooms(TDM_DatRoom& rooms, int groups) {
  for (int r = 0; r < kBenchRooms; ++r) {
    // Groups should divide 1000: 100 groups give 10 rooms each, with "M1" before room 0 and "M2"
    // before room 10. With 3, the size is 333 and room 999 would open a fourth group. Each group
    // goes in ahead of its rooms, at level 0 over their level 1.
    if (groups > 0 && r % (kBenchRooms / groups) == 0) {
      auto group = std::make_unique<TDatRoomGroup>();
      group->SetSymbol("M" + std::to_string(r / (kBenchRooms / groups) + 1));
      group->SetTreeLevel(0);
      rooms.CatAll().InsertItem(std::move(group));
    }
    std::unique_ptr<TDatRoom> room = MakeBenchRoom();
    room->SetSymbol("P" + std::to_string(r + 1));
    room->SetTreeLevel(groups > 0 ? 1 : 0);
    rooms.CatAll().InsertItem(std::move(room));
  }
  // The tree is brought in line once, after the last row, as the rows carry just their levels
  // until then.
  rooms.SyncTree();
}

void FillBenchProjectData(TDM_DatCommon& common, TDM_DatGlobalHQZ& g) {
  common.PF_ProjectName1->SetAsString("Budynek wielorodzinny");
  common.PF_ProjectName2->SetAsString("1000 mieszkań");
  common.PF_Place1->SetAsString("Kraków");
  common.PF_Place2->SetAsString("ul. Długa 1");
  common.PF_Designer->SetAsString("Jan Projektant");
  common.PF_RadBeta1Pipe->SetAsFloat(0.5);
  // The rooms' loads only: no radiators are sized.
  common.PF_RadSelect->SetAsBoolean(false);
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
  g.PF_DefHS->SetAsFloat(2.7);
  // 1000 rooms of 20 m² and 2.7 m give 20 000 m² and 54 000 m³. Both factors repeat the floor area
  // and height typed in MakeBenchRoom, so they have to change together.
  const double area = kBenchRooms * 20.0, volume = area * 2.7;
  for (TPropertyFloatField* f : {g.PF_Fheated, g.PF_F}) f->SetAsFloat(area);
  for (TPropertyFloatField* f : {g.PF_Vheated, g.PF_V}) f->SetAsFloat(volume);
}

void AddBenchStation(TDM_DatEo& energy, TDM_DatECer& certificate) {
  auto station = std::make_unique<TCatStMeteoNewItem>();
  station->SetSymbol("STACJA");
  for (int32_t m = 1; m <= 12; ++m) {
    const auto i = static_cast<size_t>(m - 1);
    // Dividing by 2.0 keeps the half degrees: month 1 gives 3.5 °C and month 12 gives -2 °C. The
    // arrays count from 0, while DaysInMonth takes the month from 1.
    station->MDBT[i] = 4 - m / 2.0;
    station->MSKYT[i] = station->MDBT[i] - 12;
    station->Ldh[i] = DaysInMonth(m);
  }
  // The station goes into the program-wide climate catalogue, not into the project, so the climate
  // modules must have been made.
  DM_CatStMeteoNew()->Cat().InsertItem(std::move(station));
  energy.PF_Use2025NewMeteoData->SetAsBoolean(true);
  certificate.PF_MeteoStation->SetAsString("STACJA");
}

// Reads the list back from the file the run wrote. Without a fatal item the text ends after the
// count, as in "3 diagnostics".
std::string RunDiagnostics(const TDM_CalcCommon& calc) {
  TObjectCollection items;
  ReadDiagnosticsFile(calc.DiagnosticsFileName(), items);
  std::string text = std::to_string(items.Count()) + " diagnostics";
  for (int32_t i = 0; i < items.Count(); ++i) {
    const auto* item = static_cast<const TErrorItem*>(items.At(i));
    if (item->GetLevel() >= kMessageLevelFatal) return text + ", the first fatal: " + item->GetText();
  }
  return text;
}

}  // namespace hqz::bench
