// Writes the seeds of the project file harness that hold a building tree:
//   project_seeds <folder>
// Each project is saved by the document and kept as the harness takes it:
// the signature byte 0 (the newest format) and the file behind its header.
// "building_tree": a floor, a zone under it, a room group in the zone, two
// rooms in the group and one room in the zone; "zone_groups": a zone with
// two groups and a room each, no floor. Both directories hold the parts 50,
// 60 and 70 of the zones, floors and room groups. "ventilation": every
// ventilation system type on the building, a zone, room groups and rooms,
// and air items of every kind; "ventilation_old_norm": rooms with air items
// under PN-B-03406. "energy_mode_0".."energy_mode_2": the building tree
// with the seasonal demand in each calculation variant, its residents and
// flats typed on the building, the zone and the group, the group's gains
// per flat typed; "energy_cooling" adds the building's cooling
// installation. "heat_gains": the building tree with internal heat gains of
// every variant (simplified, separately, PN-B-02025), persons by each of
// their three variants and devices by both, with device and person rows, on
// the building, the zone, the room groups and a room.
// "certificate_carriers_0".."certificate_carriers_3": the zone groups with
// 0, 1 and 3 carriers in the first group's certificate object. Every file
// holds part 42, the building's ventilation system; the writer reads each
// file back and compares its ventilation data and the bytes of every part's
// heat gains with the project it saved.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "../core/fuzz_support.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/modules/bc_module.h"
#include "energy/certificate/custom_ecer.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/heat_gains.h"
#include "project/energy/dm_dat_eo.h"
#include "project/floors/dat_floor.h"
#include "project/global/dat_global.h"
#include "project/groups/room_group.h"
#include "project/groups/room_group_objects.h"
#include "project/ventilation/vent_system.h"
#include "project_program.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_air_items.h"
#include "rooms/room/room_vent_system.h"

namespace {

using namespace hqz;

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

template <class T>
T& Add(const std::string& symbol, int32_t level) {
  auto item = std::make_unique<T>();
  item->SetSymbol(symbol);
  item->SetTreeLevel(level);
  T& added = *item;
  DM_DatRoom()->CatAll().InsertItem(std::move(item));
  return added;
}

TDatRoom& AddRoom(const std::string& symbol, int32_t level, double area) {
  auto& room = Add<TDatRoom>(symbol, level);
  room.SetD_HeatingType(1);
  room.D_ForTiH = "20", room.D_TiH = 20;
  room.D_ForHs = "2.7", room.D_Hs = 2.7;
  room.D_F = area;
  return room;
}

void BuildingTree() {
  auto& floor = Add<TDatFloor>("K1", 0);
  floor.D_ForHk = "3", floor.D_Hk = 3;
  floor.SetD_Storey(1);
  auto& zone = Add<TDatBuildingZone>("S1", 1);
  zone.SetD_ConstrType(1);
  zone.SetD_CoolingType(0);
  auto& group = Add<TDatRoomGroup>("M1", 2);
  group.D_FlatsNo = 1;
  group.SetD_ForFlatsNo("1");
  AddRoom("P1", 3, 20);
  AddRoom("P2", 3, 12.5);
  AddRoom("P3", 2, 8);
}

void ZoneGroups() {
  Add<TDatBuildingZone>("S1", 0);
  Add<TDatRoomGroup>("M1", 1);
  AddRoom("P1", 2, 30);
  Add<TDatRoomGroup>("M2", 1);
  AddRoom("P2", 2, 40);
}

void SetNorm(int32_t norm) { DM_CatBC()->PF_QNorm->SetAsInteger(norm); }

// A typed input: its formula text and the value the text gives.
void Typed(std::string& text, double& value, double typed) {
  std::ostringstream number;
  number << typed;
  text = number.str();
  value = typed;
}

// A typed input of a ventilation system.
void Typed(TDatVentSystem& system, TDatVentSystem::TFormulaText which, double& value, double typed) {
  std::string text;
  Typed(text, value, typed);
  system.SetFormulaText(which, std::move(text));
}

// An air item of Kind (0 supply .. 4 transfer air) with its air change or
// flow and its temperature typed.
void AddAirItem(TDatRoom& room, int32_t kind, double nvv, double tv) {
  auto item = std::make_unique<TDatVVent_InRoom>();
  item->Owner = &room;
  item->D_Vtype = kind;
  Typed(item->D_ForNVv, item->D_NVv, nvv);
  Typed(item->D_ForTv, item->D_Tv, tv);
  if (kind == 0) Typed(item->D_ForEtaRecup, item->D_EtaRecup, 60);
  room.AirItems().Add(std::move(item));
}

TDatRoom& AddVentRoom(const std::string& symbol, int32_t level, int32_t type) {
  TDatRoom& room = AddRoom(symbol, level, 15);
  if (!IsNoValueInt(type)) room.SetD_Vtype(type);
  return room;
}

// The building's system with heat recovery; a zone of exhaust ventilation;
// a room group (a flat) of each central type, the first with a room of
// every type and the others with a room that takes its group's type; a
// room outside any group with a central type (it runs as the individual
// one); an unheated room. The rooms carry air items of every kind.
void Ventilation() {
  SetNorm(kQNormEN12831);
  TDatVentSystem& building = *DM_DatVent()->GetBuildingVentSystem();
  building.SetD_Vtype(kVMNWRECUP);
  Typed(building, TDatVentSystem::ftEtaRecup, building.D_EtaRecup, 70);
  Typed(building, TDatVentSystem::ftTsu, building.D_Tsu, 18);
  Typed(building, TDatVentSystem::ftTc, building.D_Tc, 21);
  auto& zone = Add<TDatBuildingZone>("S1", 0);
  zone.SetD_ConstrType(1);
  zone.GetVentSystem()->SetD_Vtype(kVMW);
  int32_t flat = 0;
  for (int32_t type : {kVMW, kVMNW, kVMNWRECUP, kVMNWRECIR}) {
    const std::string n = std::to_string(++flat);
    auto& group = Add<TDatRoomGroup>("M" + n, 1);
    group.D_FlatsNo = 1;
    group.SetD_ForFlatsNo("1");
    TDatVentSystem& system = *group.GetVentSystem();
    system.SetD_Vtype(type);
    Typed(system, TDatVentSystem::ftTsu, system.D_Tsu, 15.0 + flat);
    if (type == kVMNWRECUP) Typed(system, TDatVentSystem::ftEtaRecup, system.D_EtaRecup, 75);
    if (type == kVMNWRECIR) Typed(system, TDatVentSystem::ftEtaRecir, system.D_EtaRecir, 30);
    if (flat == 1) {
      for (int32_t roomType = kVN; roomType <= kIVNO; ++roomType) {
        TDatRoom& room = AddVentRoom("P" + std::to_string(roomType), 2, roomType);
        if (roomType == kIVMNW)
          Typed(*room.GetRoomVentSystem(), TDatVentSystem::ftNvmin, room.GetRoomVentSystem()->D_Nvmin, 1.2);
        AddAirItem(room, roomType % 5, roomType % 2 ? 1.5 : 60, roomType % 3 ? -20 : 12);
      }
    } else {
      TDatRoom& room = AddVentRoom("R" + n, 2, kNoValueInt);
      Typed(*room.GetRoomVentSystem(), TDatVentSystem::ftVsu, room.GetRoomVentSystem()->D_Vsu, 40.0 * flat);
      for (int32_t kind = 0; kind < 5; ++kind) AddAirItem(room, kind, 0.5 + kind, 20.0 - kind);
    }
  }
  TDatRoom& single = AddVentRoom("P20", 1, kVMNW);
  Typed(*single.GetRoomVentSystem(), TDatVentSystem::ftVex, single.GetRoomVentSystem()->D_Vex, 80);
  TDatRoom& unheated = AddRoom("P21", 1, 10);
  unheated.SetD_HeatingType(0);
  // An unheated room keeps no mechanical ventilation: it stores type 5.
  unheated.SetD_Vtype(kIVMW);
  AddAirItem(unheated, 1, 0.5, -20);
}

// Rooms with air items under PN-B-03406, where every system runs as the
// older norm's type: a room with several items, one with none.
void VentilationOldNorm() {
  SetNorm(0);
  Add<TDatBuildingZone>("S1", 0);
  TDatRoom& room = AddRoom("P1", 1, 25);
  for (int32_t kind = 0; kind < 5; ++kind) AddAirItem(room, kind, kind == 1 ? 120 : 1.0 + kind, kind == 4 ? 16 : -20);
  AddRoom("P2", 1, 10);
}

// What the file must give back of the ventilation: the norm, the building's
// system, and of every build part its system's type and typed inputs (a
// room's system keeps its flows too) and the room's air items.
std::string VentilationData() {
  std::ostringstream out;
  const auto system = [&out](const TDatVentSystem& v) {
    out << v.GetClassNameStr() << " type " << v.D_Vtype;
    for (const std::string* text : {&v.GetD_ForVsu(), &v.GetD_ForVex(), &v.GetD_ForNvmin(), &v.GetD_ForTsu(),
                                    &v.GetD_ForTc(), &v.GetD_ForEtaRecup(), &v.GetD_ForEtaRecir()})
      out << " [" << *text << ']';
  };
  out << "norm " << DM_CatBC()->QNorm() << "\nbuilding ";
  system(*DM_DatVent()->GetBuildingVentSystem());
  out << '\n';
  const TCat& all = DM_DatRoom()->CatAll();
  for (int32_t i = 0; i < all.GetCount(); ++i) {
    const auto* part = dynamic_cast<const TCustomDatBuildPart*>(all.GetItemAt(i));
    if (!part || !part->GetVentSystem()) continue;
    out << part->GetSymbol() << ' ';
    system(*part->GetVentSystem());
    if (const auto* room = dynamic_cast<const TDatRoom*>(part))
      for (int32_t k = 0; k < room->AirItems().Count(); ++k)
        if (const auto* item = ClassCast<TDatVVent_InRoom>(room->AirItems().At(k)))
          out << " air " << item->D_Vtype << ' ' << item->D_ForNVv << '@' << item->D_ForTv << '/'
              << item->D_ForEtaRecup;
    out << '\n';
  }
  return out.str();
}

// The "ventilation" project holds every type on its rooms' systems, the
// central types on its room groups and every kind of air item.
bool HoldsEveryType() {
  std::set<int32_t> rooms, groups, kinds;
  const TCat& all = DM_DatRoom()->CatAll();
  for (int32_t i = 0; i < all.GetCount(); ++i) {
    const auto* part = dynamic_cast<const TCustomDatBuildPart*>(all.GetItemAt(i));
    if (!part || !part->GetVentSystem()) continue;
    const auto* room = dynamic_cast<const TDatRoom*>(part);
    (room ? rooms : groups).insert(part->GetVentSystem()->D_Vtype);
    if (room)
      for (int32_t k = 0; k < room->AirItems().Count(); ++k)
        if (const auto* item = ClassCast<TDatVVent_InRoom>(room->AirItems().At(k))) kinds.insert(item->D_Vtype);
  }
  const auto holds = [](const std::set<int32_t>& set, int32_t from, int32_t to) {
    for (int32_t v = from; v <= to; ++v)
      if (!set.count(v)) return false;
    return true;
  };
  return holds(rooms, kVN, kIVNO) && holds(groups, kVMW, kVMNWRECIR) && holds(kinds, 0, 4);
}

// The "ventilation_old_norm" project is read under PN-B-03406 with its air items.
bool HoldsOldNormAirItems() {
  int32_t count = 0;
  const TCat& all = DM_DatRoom()->CatAll();
  for (int32_t i = 0; i < all.GetCount(); ++i)
    if (const auto* room = dynamic_cast<const TDatRoom*>(all.GetItemAt(i))) count += room->AirItems().Count();
  return DM_CatBC()->QNorm() == 0 && count == 5;
}

// Part 42 of the file holds the building's system as the project has it.
bool HoldsBuildingSystem(TDM_Dat& doc, const std::string& file) {
  bool found = false;
  std::unique_ptr<TObjectStream> stream = doc.OpenDataStream(file, 42, found);
  if (!found) return false;
  TDatVentSystem read;
  read.Load(*stream);
  const TDatVentSystem& saved = *DM_DatVent()->GetBuildingVentSystem();
  return read.D_Vtype == saved.D_Vtype && read.GetD_ForEtaRecup() == saved.GetD_ForEtaRecup() &&
         read.GetD_ForTsu() == saved.GetD_ForTsu() && read.GetD_ForTc() == saved.GetD_ForTc();
}

// A typed count: its formula text and the count.
void TypedCount(std::string& text, int32_t& value, int32_t typed) {
  text = std::to_string(typed);
  value = typed;
}

// The seasonal demand in the calculation variant Mode over the building
// tree, with counts and gains typed where the variant reads them.
void EnergyMode(int32_t mode) {
  BuildingTree();
  DM_DatGlobalHQZ()->PF_CalcE0->SetAsBoolean(true);
  DM_DatEo()->PF_CalcMode->SetAsInteger(mode);
  auto& building = dynamic_cast<TDatEo&>(*BuildPartGlobals().Building->AsPartWithChildren()->Eo());
  TypedCount(building.D_ForNres, building.D_Nres, 4);
  TypedCount(building.D_ForNflat50_100, building.D_Nflat50_100, 1);
  Typed(building.D_ForQc50_100, building.D_Qc50_100, 120);
  const TCat& all = DM_DatRoom()->CatAll();
  for (int32_t i = 0; i < all.GetCount(); ++i) {
    if (auto* zone = dynamic_cast<TDatBuildingZone*>(all.GetItemAt(i))) {
      auto& eo = dynamic_cast<TDatEo&>(*zone->Eo());
      TypedCount(eo.D_ForNres, eo.D_Nres, 3);
      Typed(eo.D_ForQHW50, eo.D_QHW50, 30);
    } else if (auto* group = dynamic_cast<TDatRoomGroup*>(all.GetItemAt(i))) {
      TDatEoRoomGroup& eo = *group->EoRoomGroup();
      TypedCount(eo.D_ForNres, eo.D_Nres, 2);
      Typed(eo.D_ForQHW, eo.D_QHW, 28);
      Typed(eo.D_ForQlight, eo.D_Qlight, 20);
      eo.D_FlatsWithChild = 1;
    }
  }
}

// The file read back holds the variant and the group's typed gains.
template <int32_t Mode>
bool HoldsEnergyMode() {
  if (!DM_DatGlobalHQZ()->PF_CalcE0->GetAsBoolean() || DM_DatEo()->CalcMode() != Mode) return false;
  const TCat& all = DM_DatRoom()->CatAll();
  for (int32_t i = 0; i < all.GetCount(); ++i)
    if (auto* group = dynamic_cast<TDatRoomGroup*>(all.GetItemAt(i)))
      return group->EoRoomGroup()->D_ForQHW == "28" && group->EoRoomGroup()->D_FlatsWithChild == 1;
  return false;
}

void EnergyCooling() {
  EnergyMode(kCalcModeGroups);
  DM_DatGlobalHQZ()->PF_HasCooling->SetAsBoolean(true);
}

bool HoldsCooling() { return HoldsEnergyMode<kCalcModeGroups>() && DM_DatGlobalHQZ()->GetHasCooling(); }

// Gains of the variant Mode, persons by People and devices by Devices, each
// with a device row and a person row typed.
void SetGains(TDatHeatGains& g, int32_t mode, int32_t people, int32_t devices) {
  g.D_HGainsCalcMode = mode;
  g.D_PeopleHGainsCalcMode = people;
  g.D_PeopleDensityClass = people;
  g.D_DevHGainsCalcMode = devices;
  Typed(g.D_ForQint, g.D_Qint, 4 + mode);
  Typed(g.D_ForQLight, g.D_QLight, 10);
  g.D_LightHandleVantilation = 7;
  Typed(g.D_ForVexLight, g.D_VexLight, 0.5);
  g.D_BetaL = 0.2;
  g.D_FiLight = 0.9;
  g.D_ForWeekLightHours = "8";
  g.D_WeekLightHours = 8;
  TDatQDevItem& dev = *g.DevItems.front();
  Typed(dev.D_ForQDev, dev.D_QDev, 150);
  Typed(dev.D_FornDev, dev.D_nDev, 2);
  dev.D_FiDev = 0.5;
  auto second = std::make_unique<TDatQDevItem>();
  second->Owner = &g;
  second->D_QDevSymbolCRC32 = 77;
  g.DevItems.push_back(std::move(second));
  TDatQPersonItem& person = *g.PersonItems.front();
  Typed(person.D_ForQPersonH, person.D_QPersonH, 120);
  Typed(person.D_ForQPersonC, person.D_QPersonC, 100);
  Typed(person.D_FornPerson, person.D_nPerson, 3);
  person.D_FiPerson = 0.8;
}

// Every variant of the gains over the building tree: the building's and the
// zone's defaults, the group's and a room's own gains.
void HeatGains() {
  BuildingTree();
  TDatHeatGainsContainer& building = *BuildPartGlobals().Building->GetHeatGainsContainer();
  SetGains(*building.GetGains(1), 3, 3, 2);
  SetGains(*building.GetGains(2), 2, 1, 1);
  building.GetGains(2)->D_ForQHInstHGAf = "1.5";
  building.GetGains(2)->D_QHInstHGAf = 1.5;
  const TCat& all = DM_DatRoom()->CatAll();
  for (int32_t i = 0; i < all.GetCount(); ++i) {
    if (auto* zone = dynamic_cast<TDatBuildingZone*>(all.GetItemAt(i))) {
      SetGains(*zone->GetHeatGainsContainer()->GetGains(1), 1, 2, 2);
      SetGains(*zone->GetHeatGainsContainer()->GetGains(2), 2, 3, 2);
    } else if (auto* group = dynamic_cast<TDatRoomGroup*>(all.GetItemAt(i))) {
      SetGains(*group->HeatGains(), 2, 2, 1);
    } else if (auto* room = dynamic_cast<TDatRoom*>(all.GetItemAt(i)); room && room->GetSymbol() == "P1") {
      SetGains(*room->HeatGains(), 1, 1, 2);
    }
  }
}

// The bytes of every part's heat gains, the building's first, each packed
// as a read room group packs its own (without its empty rows).
std::string GainsData() {
  std::string out;
  const auto add = [&out](const TStreamableObject* gains) {
    if (!gains) return;
    std::unique_ptr<TStreamableObject> packed;
    gains->GetCopy(packed);
    packed->Pack();
    auto s = TObjectStream::CreateMemory();
    packed->Store(*s);
    out += s->MemoryData();
  };
  if (TCustomDatBuildPart* building = BuildPartGlobals().Building) add(building->GetHeatGainsContainer());
  const TCat& all = DM_DatRoom()->CatAll();
  for (int32_t i = 0; i < all.GetCount(); ++i) {
    if (auto* part = dynamic_cast<TDatMultyGroupBuildPart*>(all.GetItemAt(i)))
      add(part->GetHeatGainsContainer());
    else if (auto* group = dynamic_cast<TDatRoomGroup*>(all.GetItemAt(i)))
      add(group->HeatGains());
    else if (auto* room = dynamic_cast<TDatRoom*>(all.GetItemAt(i)))
      add(room->HeatGains());
  }
  return out;
}

// The "heat_gains" project read back holds the variants it was made with.
bool HoldsEveryGainsVariant() {
  TDatHeatGainsContainer* building = BuildPartGlobals().Building->GetHeatGainsContainer();
  return building && building->GetGains(1)->D_HGainsCalcMode == 3 && building->GetGains(2)->DevItems.size() == 2;
}

// The first room group's certificate object, or none.
TCustomDatECer* FirstGroupECer() {
  const TCat& all = DM_DatRoom()->CatAll();
  for (int32_t i = 0; i < all.GetCount(); ++i)
    if (auto* group = dynamic_cast<TDatRoomGroup*>(all.GetItemAt(i)))
      return dynamic_cast<TCustomDatECer*>(group->GetECer());
  return nullptr;
}

// The zone and groups of ZoneGroups; the first group's certificate object
// holds Count carriers, each with energies of every use.
template <int32_t Count>
void Carriers() {
  ZoneGroups();
  TCustomDatECer* ecer = FirstGroupECer();
  if (!ecer) return;
  for (int32_t carrier = 0; carrier < Count; ++carrier)
    for (int32_t use = 0; use < kCarrierUseCount; ++use) {
      ecer->CarrierSet.AddToCarrier(use, 0x1000 + carrier, false, 100 + use, 110 + use, 121 + use);
      ecer->CarrierSet.AddToCarrier(use, 0x1000 + carrier, true, 0, 5 + use, 15 + use);
    }
}

template <int32_t Count>
bool HoldsCarriers() {
  const TCustomDatECer* ecer = FirstGroupECer();
  return ecer && ecer->CarrierSet.Count() == Count;
}

struct TSeed {
  const char* Name;
  void (*Build)();
  bool (*Check)();
};

// The project of Build saved into a file of the run's folder and read back,
// kept in the folder under Name without its header.
bool Fails(const char* name, const char* why) {
  std::cerr << "project_seeds: " << name << ": " << why << '\n';
  return false;
}

bool WriteSeed(TDM_Dat& doc, const std::filesystem::path& folder, const TSeed& seed) {
  const char* name = seed.Name;
  doc.New();
  seed.Build();
  DM_DatRoom()->SyncTree();
  const int32_t items = DM_DatRoom()->CatAll().GetCount();
  const std::string ventilation = VentilationData();
  const std::string gains = GainsData();
  const std::string file = hqz::fuzz::RunDir() + "/" + name + ".hxd";
  doc.UpdateTitle(file);
  doc.SaveToFile();
  if (!doc.Saved) return Fails(name, "not saved");
  if (!HoldsBuildingSystem(doc, file)) return Fails(name, "part 42 does not hold the building's system");
  // The seed reads back with its whole tree and its ventilation.
  doc.OpenFile(file, false);
  if (!doc.Loaded || DM_DatRoom()->CatAll().GetCount() != items) return Fails(name, "the tree does not read back");
  if (const std::string read = VentilationData(); read != ventilation) {
    std::cerr << "saved:\n" << ventilation << "read back:\n" << read;
    return Fails(name, "the ventilation does not read back");
  }
  if (GainsData() != gains) return Fails(name, "the heat gains do not read back");
  if (seed.Check && !seed.Check()) return Fails(name, "the project read back lacks what it was made for");
  // The header the harness puts in front of a seed.
  const std::string empty = hqz::fuzz::RunDir() + "/header";
  hqz::fuzz::WriteVersionedFile(empty, ProjectFileKinds().Data, {}, false);
  const std::string header = FileBytes(empty), saved = FileBytes(file);
  if (saved.compare(0, header.size(), header) != 0) return Fails(name, "the file has another header");
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out << '\0' << saved.substr(header.size());
  return static_cast<bool>(out) || Fails(name, "not written");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: project_seeds <folder>\n";
    return 2;
  }
  TDM_Dat& doc = hqz::fuzz::ProjectProgram();
  const std::filesystem::path folder = argv[1];
  const TSeed seeds[] = {{"building_tree", &BuildingTree, nullptr},
                         {"zone_groups", &ZoneGroups, nullptr},
                         {"ventilation", &Ventilation, &HoldsEveryType},
                         {"ventilation_old_norm", &VentilationOldNorm, &HoldsOldNormAirItems},
                         {"energy_mode_0", [] { EnergyMode(kCalcModeBuilding); }, &HoldsEnergyMode<kCalcModeBuilding>},
                         {"energy_mode_1", [] { EnergyMode(kCalcModeZones); }, &HoldsEnergyMode<kCalcModeZones>},
                         {"energy_mode_2", [] { EnergyMode(kCalcModeGroups); }, &HoldsEnergyMode<kCalcModeGroups>},
                         {"energy_cooling", &EnergyCooling, &HoldsCooling},
                         {"heat_gains", &HeatGains, &HoldsEveryGainsVariant},
                         {"certificate_carriers_0", &Carriers<0>, &HoldsCarriers<0>},
                         {"certificate_carriers_1", &Carriers<1>, &HoldsCarriers<1>},
                         {"certificate_carriers_3", &Carriers<3>, &HoldsCarriers<3>}};
  for (const TSeed& seed : seeds) {
    if (!WriteSeed(doc, folder, seed)) return 1;
  }
  SetNorm(kQNormEN12831);
  DM_DatGlobalHQZ()->PF_CalcE0->SetAsBoolean(false);
  return 0;
}
