// Reading the results file of the 1 000-room building of room_bench_project.h
// back through the results module (cleared, then loaded over every result
// module of the started program), beside reading as many doubles as the file
// has bytes / 8 through the object stream alone from a file of the same kind.
// The project is calculated once, before the rounds; each round times both
// reads, the results' as the round's time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/catalogue_loading.h"
#include "app/startup.h"
#include "bench_app.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_file_kinds.h"
#include "project/common/dat_common.h"
#include "project/document/document_names.h"
#include "project/document/project_document.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/energy/dm_dat_eo.h"
#include "project/global/dat_global.h"
#include "records/fields/field_boolean.h"
#include "results/buildparts/res_room_section.h"
#include "results/modules/res_module.h"
#include "results/modules/result_modules.h"
#include "results/room_results_bench_project.h"
#include "rooms/calc/calc_common.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/dat_room.h"
#include "rooms/room_bench_project.h"
#include "shell/system_module.h"
#include "support/test_dir.h"

namespace {

using namespace hqz;
using namespace hqz::bench;

using TClock = std::chrono::steady_clock;

double Seconds(TClock::time_point start) { return std::chrono::duration<double>(TClock::now() - start).count(); }

// A file of the results' kind holding Count doubles.
void WriteDoublesFile(const std::string& file, int64_t count) {
  bool compressed = false;
  auto stream = TObjectStream::CreateVersioned(0, file, ProjectFileKinds().Results, fmCreate, compressed);
  for (int64_t i = 0; i < count; ++i) stream->WriteDouble(static_cast<double>(i) * 0.5);
  stream->Close();
}

double ReadDoublesFile(const std::string& file, int64_t count) {
  auto stream = TObjectStream::CreateVersionedNoFlag(0, file, ProjectFileKinds().Results, fmOpenRead);
  double sum = 0;
  for (int64_t i = 0; i < count; ++i) sum += stream->ReadDouble();
  return sum;
}

void BM_ResultsFileOf1000Rooms(benchmark::State& state) {
  App();
  TResultsBenchHome home;
  StartProgram();
  LoadProgramCatalogues();
  const std::string project = home.Dir.File("budynek.hxd"), results = ProjectNameWithExt(project, ".hxr");
  if (const std::string failed = CalculateBenchProject(project); !failed.empty()) {
    state.SkipWithError(failed.c_str());
    StopProgram();
    return;
  }
  const int64_t doubles = static_cast<int64_t>(std::filesystem::file_size(results)) / 8;
  const std::string doublesFile = home.Dir.File("liczby.hxr");
  WriteDoublesFile(doublesFile, doubles);
  TDM_Res& module = *DM_Res();
  // Loaded once with its messages, which go to the error output.
  if (!module.EnsureResultsLoaded(true, results)) {
    state.SkipWithError("the results file does not load");
    StopProgram();
    return;
  }
  double resultsSeconds = 0, doublesSeconds = 0;
  for (auto _ : state) {
    const TClock::time_point resultsStart = TClock::now();
    module.ClearResults();
    module.LoadResultsFile(false, results);
    const double read = Seconds(resultsStart);
    if (!module.AreResultsLoaded()) {
      state.SkipWithError("the results file did not load");
      break;
    }
    const TClock::time_point doublesStart = TClock::now();
    benchmark::DoNotOptimize(ReadDoublesFile(doublesFile, doubles));
    const double plain = Seconds(doublesStart);
    state.SetIterationTime(read);
    resultsSeconds += read;
    doublesSeconds += plain;
  }
  const auto* rooms = dynamic_cast<const TResRoomSection*>(ResultModules().Room);
  const size_t roomsRead = rooms ? rooms->Rooms().size() : 0;
  module.ClearResults();
  StopProgram();
  if (roomsRead != static_cast<size_t>(kBenchRooms)) state.SkipWithError("the results hold another number of rooms");
  const double rounds = static_cast<double>(state.iterations());
  state.counters["file_bytes"] = static_cast<double>(doubles * 8);
  state.counters["results_ms"] = 1000.0 * resultsSeconds / rounds;
  state.counters["doubles_ms"] = 1000.0 * doublesSeconds / rounds;
  state.counters["results_to_doubles"] = doublesSeconds > 0 ? resultsSeconds / doublesSeconds : 0.0;
}
BENCHMARK(BM_ResultsFileOf1000Rooms)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
