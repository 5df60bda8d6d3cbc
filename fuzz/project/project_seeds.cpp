// Writes the seeds of the project file harness that hold a building tree:
//   project_seeds <folder>
// Each project is saved by the document and kept as the harness takes it:
// the signature byte 0 (the newest format) and the file behind its header.
// "building_tree": a floor, a zone under it, a room group in the zone, two
// rooms in the group and one room in the zone; "zone_groups": a zone with
// two groups and a room each, no floor. Both directories hold the parts 50,
// 60 and 70 of the zones, floors and room groups.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "../core/fuzz_support.h"
#include "catalog/cats/custom_cat.h"
#include "project/floors/dat_floor.h"
#include "project/groups/room_group.h"
#include "project_program.h"
#include "rooms/room/dat_room.h"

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

// The project of Build saved into a file of the run's folder and read back,
// kept in the folder under Name without its header.
bool WriteSeed(TDM_Dat& doc, const std::filesystem::path& folder, const char* name, void (*build)()) {
  doc.New();
  build();
  DM_DatRoom()->SyncTree();
  const int32_t items = DM_DatRoom()->CatAll().GetCount();
  const std::string file = hqz::fuzz::RunDir() + "/" + name + ".hxd";
  doc.UpdateTitle(file);
  doc.SaveToFile();
  if (!doc.Saved) return false;
  // The seed reads back with its whole tree.
  doc.OpenFile(file, false);
  if (!doc.Loaded || DM_DatRoom()->CatAll().GetCount() != items) return false;
  // The header the harness puts in front of a seed.
  const std::string empty = hqz::fuzz::RunDir() + "/header";
  hqz::fuzz::WriteVersionedFile(empty, ProjectFileKinds().Data, {}, false);
  const std::string header = FileBytes(empty), saved = FileBytes(file);
  if (saved.compare(0, header.size(), header) != 0) return false;
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out << '\0' << saved.substr(header.size());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: project_seeds <folder>\n";
    return 2;
  }
  TDM_Dat& doc = hqz::fuzz::ProjectProgram();
  const std::filesystem::path folder = argv[1];
  for (auto [name, build] : {std::pair{"building_tree", &BuildingTree}, std::pair{"zone_groups", &ZoneGroups}}) {
    if (!WriteSeed(doc, folder, name, build)) {
      std::cerr << "project_seeds: " << name << " was not written\n";
      return 1;
    }
  }
  return 0;
}
