#include "sample_house.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "app/catalogue_loading.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/base/core_globals.h"
#include "core/text/cp1250_literal.h"
#include "core/text/value_text.h"
#include "project/common/dat_common.h"
#include "project/document/project_document.h"
#include "project/global/dat_global.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_vent_system.h"
#include "sample_house_plan.h"

namespace hqz::sample {
namespace {

constexpr int32_t kUnheated = 8, kNaturalVentilation = 0;

std::string Text(double value) { return FloatToTextTrim(value); }

void FillProjectData(int norm) {
  TDM_DatCommon& c = *DM_DatCommon();
  c.PF_ProjectName1->SetAsString("Dom jednorodzinny z garażem"_cp);
  c.PF_Place1->SetAsString("Kraków"_cp);
  c.PF_Designer->SetAsString("Jan Projektant");
  c.PF_RadSelect->SetAsBoolean(true);
  c.PF_RadDisplaySymbol->SetAsString(kRadiator);
  DM_CatBC()->PF_QNorm->SetAsInteger(norm);
  // The common data's variables follow the norm (the ground temperature
  // under PN-B-03406), as the project's check and its opening renew them.
  c.UpdateDerivedValues();
  TDM_DatGlobalHQZ& g = *DM_DatGlobalHQZ();
  g.PF_DefBuildingType->SetAsInteger(1);
  g.PF_DefConstrType->SetAsInteger(1);
  g.PF_DefCM->SetAsFloat(165);
  g.PF_DefTight->SetAsInteger(1);
  g.PF_DefN50->SetAsFloat(3);
  g.PF_DefHeatImpairment->SetAsInteger(0);
  g.PF_DefHK->SetAsFloat(3);
  g.PF_DefHS->SetAsFloat(2.7);
  g.PF_ScreeningClass->SetAsInteger(1);
  g.PF_BuildRot->SetAsInteger(0);
  g.PF_GroundLevel->SetAsFloat(0);
  g.PF_DefFloorLevel->SetAsFloat(0);
  g.PF_GroundWaterLevel->SetAsFloat(-5);
  g.PF_CalcE0->SetAsBoolean(false);
  // A new project leaves the temperature of the neighbouring groups blank
  // and reading the file gives it its default: the sample names it.
  g.PF_TjuhMin->SetAsFloat(16);
  double f = 0, fh = 0, v = 0, vh = 0;
  for (const TRoom& room : House()) {
    f += room.F, v += room.F * room.Hs;
    if (room.Heated) fh += room.F, vh += room.F * room.Hs;
  }
  g.PF_F->SetAsFloat(f), g.PF_Fheated->SetAsFloat(fh);
  g.PF_V->SetAsFloat(v), g.PF_Vheated->SetAsFloat(vh);
}

std::unique_ptr<TCatBCItem> NewCatalogueItem(const TComponent& c) {
  if (c.Layers.empty()) {
    auto item = std::make_unique<TCatBCStandardItem>();
    item->ForU.SetText(Text(c.U));
    item->ForD.SetText(Text(c.D));
    return item;
  }
  auto item = std::make_unique<TCatBCMultylayerItem>();
  item->SetHumCond(kHumCondAverage);
  for (const TLayer& layer : c.Layers) item->AddLayer(item->CurrentLayers(), layer.Material, Text(layer.D));
  return item;
}

void AddCatalogueComponents() {
  for (const TComponent& c : kComponents) {
    std::unique_ptr<TCatBCItem> item = NewCatalogueItem(c);
    item->SetSymbol(c.Symbol);
    item->SetDescription(c.Description);
    item->SetTyp(c.Typ);
    TCat& cat = c.Layers.empty() ? DM_DatBC()->CatStandard() : DM_DatBC()->CatMultyLayer();
    cat.InsertItem(std::move(item));
  }
}

void SetDefaultBridges() {
  TDefaultBridgeLists& bridges = DM_DatBC()->DefaultBridges();
  for (const TDefaultBridge& d : kDefaultBridges) {
    TGlobalDatDefThermalBridge* bridge = bridges.Find(d.Typ);
    if (!bridge) throw std::invalid_argument(d.Symbol);
    bridge->SetD_DisplaySymbol(d.Symbol);
  }
}

// Every input with its text, which is what the file keeps. The dimensions
// are the designer's own: no additions at the junctions.
TDatBCItem_InRoom& AddComponent(TDatRoom& room, const char* symbol, double length, double height, int32_t count,
                                int32_t orient, TDatRoom* neighbour) {
  auto entry = std::make_unique<TDatBCItem_InRoom>();
  entry->SetRoom(&room);
  TDatBCItem& c = *entry->Component();
  c.SetD_DisplaySymbol(symbol);
  c.D_L_F = length, c.SetD_ForL_F(Text(length));
  if (height > 0) c.D_H = height, c.SetD_ForH(Text(height));
  c.D_No = count, c.SetD_ForNo(std::to_string(count));
  c.D_L_FAdd = 0, c.SetD_ForL_FAdd("0");
  c.D_HAdd = 0, c.SetD_ForHAdd("0");
  c.SetD_Orient(orient);
  TDatBCItem_InRoom& added = *entry;
  room.Components().Add(std::move(entry));
  if (neighbour) {
    added.SetD_ForTeH(neighbour->GetSymbol());
    hqz::AddComponent(*neighbour, c);
  }
  return added;
}

const TComponent& CatalogueComponent(const char* symbol) {
  for (const TComponent& c : kComponents)
    if (std::string_view(c.Symbol) == symbol) return c;
  throw std::invalid_argument(symbol);
}

// The length of the room's external walls when it lies on the ground, else 0.
double ExposedPerimeter(const TRoom& room) {
  double p = 0;
  bool onGround = false;
  for (const TPlaced& c : room.Components) {
    const int typ = CatalogueComponent(c.Symbol).Typ;
    if (typ == 15) p += c.Length;
    onGround = onGround || typ == 5;
  }
  return onGround ? p : 0;
}

void AddRooms() {
  std::map<std::string, TDatRoom*> rooms;
  for (const TRoom& plan : House()) {
    auto room = std::make_unique<TDatRoom>();
    room->SetSymbol(plan.Symbol);
    room->SetDescription(plan.Description);
    room->RoomType = plan.RoomType;
    room->SetD_HeatingType(plan.Heated ? 1 : kUnheated);
    room->SetSelectRad(plan.Heated);
    room->SetD_Vtype(kNaturalVentilation);
    room->SetD_Storey(plan.Storey);
    room->D_ForHs = Text(plan.Hs), room->D_Hs = plan.Hs;
    room->SetD_ForF(Text(plan.F)), room->D_F = plan.F;
    room->SetD_ForFloorLevel(Text(plan.FloorLevel)), room->D_FloorLevel = plan.FloorLevel;
    // A room on the slab: its floor area and exposed perimeter for the
    // heat transfer to the ground.
    if (const double p = ExposedPerimeter(plan); p > 0) {
      room->SetD_ForA(Text(plan.F)), room->D_A = plan.F;
      room->SetD_ForP(Text(p)), room->D_P = p;
    }
    if (*plan.ForNvmin) room->GetRoomVentSystem()->SetD_ForNvmin(plan.ForNvmin);
    rooms[plan.Symbol] = room.get();
    DM_DatRoom()->CatAll().InsertItem(std::move(room));
  }
  DM_DatRoom()->SyncTree();
  for (const TRoom& plan : House()) {
    TDatRoom& room = *rooms.at(plan.Symbol);
    for (const TPlaced& p : plan.Components) {
      TDatRoom* neighbour = *p.Neighbour ? rooms.at(p.Neighbour) : nullptr;
      AddComponent(room, p.Symbol, p.Length, p.Height, 1, p.Orient, neighbour);
      for (const TOpening& o : p.Openings)
        AddComponent(room, o.Symbol, o.Width, o.Height, o.Count, p.Orient, neighbour);
    }
  }
  ++CoreGlobals().DataVersion;
  // Each room is told of its rows, as the room window tells it of an edit.
  for (const auto& [symbol, room] : rooms) room->NotifyChanged();
}

}  // namespace

bool SaveSampleHouse(int norm, const std::string& file) {
  // The layers find their materials in the shipped catalogues.
  LoadProgramCatalogues();
  // As the user's new project: from the template, with its defaults.
  DM_Dat()->NewFromDefault();
  FillProjectData(norm);
  SetDefaultBridges();
  AddCatalogueComponents();
  AddRooms();
  DM_Dat()->UpdateTitle(file);
  DM_Dat()->SaveToFile();
  return DM_Dat()->Saved;
}

}  // namespace hqz::sample
