#include "room_bench_project.h"

#include <utility>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "core/values/no_value.h"
#include "rooms/placed/default_bridges.h"
#include "rooms/placed/placed_links.h"
#include "rooms/room/bc_item_in_room.h"

namespace hqz::bench {
namespace {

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
  room->SetVentSystem(std::make_unique<TBenchVent>());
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

}  // namespace hqz::bench
