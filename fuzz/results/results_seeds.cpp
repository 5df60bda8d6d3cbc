// Writes the seeds of the results file harness:
//   results_seeds <folder>
// A small building (a zone, a room group with remarks, a floor and three
// rooms with walls and windows, as the room benchmarks make them, with the
// seasonal demand's station) is saved and calculated by the run module, and
// its results file is read back over the program's result modules, which
// must load it whole with its three rooms. Each seed is
// kept as the harness takes it: the signature byte (0 for 4.70 .. 3 for
// 4.00) and the file behind its header.
// "results_470": the file as written; "results_460", "results_450" and
// "results_400": the same body under the older signatures; "truncated":
// cut in the middle of the building tree; "group_remarks_open": the room
// group's remarks with "|$|" but without "|$>"; "energy_wrong_class": the
// first energy result's class id replaced by the id of a room's results;
// "huge_count": the building tree's count of parts at the largest integer.
// The writer reads each damaged seed back and checks that it is refused, or
// that it reads on where the reader must read on.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include "../core/fuzz_support.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "core/base/exception.h"
#include "energy/records/energy_records.h"
#include "project/document/document_names.h"
#include "project/floors/dat_floor.h"
#include "project/groups/room_group.h"
#include "project/zones/building_zone.h"
#include "records/fields/field_float.h"
#include "results/energy/energy_results.h"
#include "results/energy/res_parts.h"
#include "results_program.h"
#include "room_bench_project.h"
#include "rooms/calc/calc_common.h"

namespace {

using namespace hqz;

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool Fails(const std::string& name, const std::string& why) {
  std::cerr << "results_seeds: " << name << ": " << why << '\n';
  return false;
}

template <class T>
T& Add(std::unique_ptr<T> part, const std::string& symbol, int32_t level) {
  part->SetSymbol(symbol);
  part->SetTreeLevel(level);
  T& added = *part;
  DM_DatRoom()->CatAll().InsertItem(std::move(part));
  return added;
}

// The building of the seeds in the new project.
void Build() {
  bench::FillBenchProjectData(*DM_DatCommon(), *DM_DatGlobalHQZ());
  bench::AddBenchStation(*DM_DatEo(), *DM_DatECer());
  // The building's own areas and volumes are those of its three rooms.
  TDM_DatGlobalHQZ& g = *DM_DatGlobalHQZ();
  for (TPropertyFloatField* f : {g.PF_Fheated, g.PF_F}) f->SetAsFloat(60);
  for (TPropertyFloatField* f : {g.PF_Vheated, g.PF_V}) f->SetAsFloat(162);
  bench::AddBenchComponentTypes(DM_DatBC()->CatStandard());
  bench::AddBenchDefaultBridges(DM_CatThermalBridge()->Cat(), DM_DatBC()->DefaultBridges());
  Add(std::make_unique<TDatBuildingZone>(), "S1", 0);
  Add(std::make_unique<TDatRoomGroup>(), "M1", 1).SetRemarks("Uwagi mieszkania");
  Add(std::make_unique<TDatFloor>(), "K1", 2);
  for (const char* symbol : {"P1", "P2", "P3"}) Add(bench::MakeBenchRoom(), symbol, 3);
  DM_DatRoom()->SyncTree();
}

// Where each section of interest starts when the results module reads it:
// a module in a slot that notes the stream's position and reads on through
// the module it stands for.
class TSectionStart : public IResultModule {
 public:
  explicit TSectionStart(IResultModule*& slot) : slot_(slot), module_(*slot) { slot_ = this; }
  ~TSectionStart() override { slot_ = &module_; }
  TSectionStart(const TSectionStart&) = delete;
  TSectionStart& operator=(const TSectionStart&) = delete;
  std::string ModuleName() const override { return module_.ModuleName(); }
  void ReadResults(TObjectStream& stream) override {
    Start = stream.GetPosition();
    module_.ReadResults(stream);
  }
  void ClearResults() override { module_.ClearResults(); }
  void AfterLoad() override { module_.AfterLoad(); }
  IResultModule* Module() const { return &module_; }

  int64_t Start = -1;

 private:
  IResultModule*& slot_;
  IResultModule& module_;
};

std::string Int32Bytes(uint32_t value) {
  std::string bytes(4, '\0');
  std::memcpy(bytes.data(), &value, 4);
  return bytes;
}

// What reading File raised, at which stream position; empty when it reads.
std::string ReadFault(const std::string& file) {
  int64_t at = -1;
  try {
    auto stream = TObjectStream::CreateVersionedNoFlag(0, file, ProjectFileKinds().Results, fmOpenRead);
    DM_Res()->ClearResults();
    try {
      DM_Res()->ReadResults(*stream);
    } catch (...) {
      at = stream->GetPosition();
      throw;
    }
    DM_Res()->ClearResults();
    return {};
  } catch (const std::exception& e) {
    DM_Res()->ClearResults();
    return std::string(e.what()) + " (at " + std::to_string(at) + ")";
  }
}

// Loads Body under the signature Kind as the harness does; true when it loads.
bool Loads(const std::string& body, int kind) {
  TFileVerInfo& info = ProjectFileKinds().Results;
  info.WriteIndex = static_cast<uint8_t>(kind);
  const std::string file = hqz::fuzz::RunDir() + "/check.hxr" + std::to_string(kind);
  hqz::fuzz::WriteVersionedFile(file, info, body, false);
  info.WriteIndex = 0;
  TDM_Res& results = *DM_Res();
  results.ClearResults();
  const bool loaded = results.EnsureResultsLoaded(false, file);
  results.ClearResults();
  return loaded;
}

bool Write(const std::filesystem::path& folder, const std::string& name, int kind, const std::string& body) {
  std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
  out << static_cast<char>(kind) << body;
  return static_cast<bool>(out) || Fails(name, "not written");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: results_seeds <folder>\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  hqz::fuzz::ResultsProgram();
  TDM_Dat& doc = hqz::fuzz::ProjectProgram();
  // The certificate objects write their result texts through the records.
  InstallEnergyRecords();
  TDM_CalcCommon calc(doc);
  doc.New();
  Build();
  const std::string project = hqz::fuzz::RunDir() + "/dom.hxd";
  doc.UpdateTitle(project);
  doc.SaveToFile();
  if (!doc.Saved) return Fails("results_470", "the project is not saved"), 1;
  calc.RunCalculation(nullptr);
  const std::string file = ProjectNameWithExt(project, ".hxr");
  if ((calc.EndState != ceFinished && calc.EndState != ceFinishedWithList) || !std::filesystem::exists(file))
    return Fails("results_470", "the run wrote no results file (state " + std::to_string(calc.EndState) + ")"), 1;

  // The header the harness puts in front of a seed.
  const std::string empty = hqz::fuzz::RunDir() + "/header";
  hqz::fuzz::WriteVersionedFile(empty, ProjectFileKinds().Results, {}, false);
  const std::string header = FileBytes(empty), written = FileBytes(file);
  if (written.compare(0, header.size(), header) != 0) return Fails("results_470", "the file has another header"), 1;
  const std::string body = written.substr(header.size());

  int64_t tree = -1;
  {
    TSectionStart room(ResultModules().Room);
    TDM_Res& results = *DM_Res();
    results.ClearResults();
    if (!results.EnsureResultsLoaded(false, file))
      return Fails("results_470", "does not read back: " + ReadFault(file)), 1;
    const auto& rooms = dynamic_cast<const TResRoomSection&>(*room.Module()).Rooms();
    if (rooms.size() != 3) return Fails("results_470", "reads back with another number of rooms"), 1;
    results.ClearResults();
    tree = room.Start - static_cast<int64_t>(header.size());
  }
  if (tree < 0 || tree + 4 > static_cast<int64_t>(body.size()))
    return Fails("results_470", "the building tree was not found"), 1;
  const auto at = static_cast<size_t>(tree);

  std::string remarks = body;
  const size_t end = remarks.find("|$>Uwagi mieszkania");
  if (end == std::string::npos) return Fails("group_remarks_open", "the group's remarks were not found"), 1;
  remarks[end + 2] = '?';

  std::string wrongClass = body;
  size_t energy = std::string::npos;
  for (const TClassRef* cls : {&TResEo::StaticClass(), &TResECerH::StaticClass(), &TResEoRoomGroup::StaticClass(),
                               &TResEcerHRoomGroup::StaticClass()})
    energy = std::min(energy, wrongClass.find(Int32Bytes(cls->GetRegistrationCode())));
  if (energy == std::string::npos) return Fails("energy_wrong_class", "no energy result was found"), 1;
  wrongClass.replace(energy, 4, Int32Bytes(TResRoom::StaticClass().GetRegistrationCode()));

  std::string huge = body;
  huge.replace(at, 4, Int32Bytes(static_cast<uint32_t>(std::numeric_limits<int32_t>::max())));

  const std::string truncated = body.substr(0, at + (body.size() - at) / 2);

  struct TSeed {
    const char* Name;
    int Kind;
    const std::string& Body;
    int Loads;  // 1 must load, 0 must be refused, -1 either
  };
  const TSeed seeds[] = {{"results_470", 0, body, 1},
                         {"results_460", 1, body, -1},
                         {"results_450", 2, body, -1},
                         {"results_400", 3, body, -1},
                         {"truncated", 0, truncated, 0},
                         {"group_remarks_open", 0, remarks, 1},
                         {"energy_wrong_class", 0, wrongClass, 0},
                         {"huge_count", 0, huge, 0}};
  for (const TSeed& seed : seeds) {
    const bool loaded = Loads(seed.Body, seed.Kind);
    if (seed.Loads >= 0 && loaded != (seed.Loads == 1))
      return Fails(seed.Name, loaded ? "loads, but must be refused" : "is refused, but must load"), 1;
    if (!Write(folder, seed.Name, seed.Kind, seed.Body)) return 1;
  }
  return 0;
}
