// The batch run of the program ("hqz <folder>/*.hxd /l /c", run as its own
// process without a display, as on a server) over 100 copies of the sample
// house, beside the same work in this process: opening, calculating and
// saving one copy of it 100 times over the started program's modules. The
// batch's time takes in the program's start-up and shut-down and its main
// window; the loop's only the document's work. Each round runs both and
// gives, per project, the batch's time, the loop's and their ratio, which
// should stay below 2.
#include <benchmark/benchmark.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/catalogue_loading.h"
#include "app/startup.h"
#include "catalog/cats/custom_cat.h"
#include "project/document/project_document.h"
#include "records/binding/field.h"
#include "rooms/calc/calc_common.h"
#include "rooms/modules/dat_room_module.h"
#include "shell/system_module.h"
#include "support/test_dir.h"

#include "bench_app.h"

namespace {

using namespace hqz;

using bench::App;

constexpr int kProjects = 100;
constexpr int kBatchTimeLimit = 10 * 60 * 1000;  // ms

namespace fs = std::filesystem;
using TClock = std::chrono::steady_clock;

double Seconds(TClock::time_point since) { return std::chrono::duration<double>(TClock::now() - since).count(); }

std::string SampleProject() { return (std::filesystem::path(HQZ_SAMPLES_DIR) / "dom_1.hxd").string(); }

// The settings, the user's catalogues, the cache and the temporary files of
// both runs stay in a folder of their own, so that neither the user's nor
// the machine's files are read or written.
struct TBatchBenchHome {
  test::TTempDir Dir{"hqz_batch_bench"};
  TBatchBenchHome() {
    for (const char* folder : {"projects", "loop", "tmp"}) fs::create_directories(Dir.File(folder));
    qputenv("XDG_CONFIG_HOME", Dir.File("config").c_str());
    qputenv("XDG_DATA_HOME", Dir.File("data").c_str());
    qputenv("XDG_CONFIG_DIRS", Dir.File("system-config").c_str());
    qputenv("XDG_CACHE_HOME", Dir.File("cache").c_str());
  }
  std::string Projects() const { return Dir.File("projects"); }
};

// The program calculating every copy; false when it did not end in time or
// a project did not open or calculate.
bool RunBatch(const TBatchBenchHome& home) {
  QProcess hqz;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("TMPDIR", QString::fromStdString(home.Dir.File("tmp")));
  hqz.setProcessEnvironment(env);
  hqz.setProcessChannelMode(QProcess::ForwardedOutputChannel);
  hqz.setStandardErrorFile(QProcess::nullDevice());
  hqz.start(HQZ_PROGRAM, {QString::fromStdString(home.Projects() + "/*.hxd"), "/l", "/c"});
  if (!hqz.waitForFinished(kBatchTimeLimit)) {
    hqz.kill();
    hqz.waitForFinished();
    return false;
  }
  return hqz.exitStatus() == QProcess::NormalExit && hqz.exitCode() == 0;
}

// Opening, calculating and saving the one copy, kProjects times; false when
// a round did not read the rooms, calculate or save. Each round opens the
// copy as it came, as the batch opens each of its copies, and saves it
// under a name of its own.
bool RunLoop(const std::string& file, const std::string& savedFile) {
  TDM_Dat& doc = *DM_Dat();
  TDM_CalcCommon& calc = *DM_CalcCommon();
  // As in the batch, the run does not save the project first.
  DM_System()->PF_SaveDataBeforeCalc().SetAsBoolean(false);
  for (int i = 0; i < kProjects; ++i) {
    doc.OpenFile(file, false);
    if (doc.Untitled || !DM_DatRoom() || DM_DatRoom()->CatAll().GetCount() == 0) return false;
    calc.RunCalculation(nullptr);
    if (calc.EndState == ceAborted || calc.EndState == ceStopped) return false;
    doc.UpdateTitle(savedFile);
    doc.SaveToFile();
    if (!doc.Saved) return false;
  }
  return true;
}

void BM_BatchBesideInProcessLoop(benchmark::State& state) {
  App();
  TBatchBenchHome home;
  for (int i = 0; i < kProjects; ++i)
    fs::copy_file(SampleProject(), home.Projects() + "/dom_" + std::to_string(1000 + i) + ".hxd");
  const std::string loopFile = home.Dir.File("loop/dom_1.hxd");
  fs::copy_file(SampleProject(), loopFile);
  // The loop's program, started once as the batch's is, with its catalogues.
  StartProgram();
  LoadProgramCatalogues();
  double batchSeconds = 0, loopSeconds = 0;
  for (auto _ : state) {
    const TClock::time_point batchStart = TClock::now();
    if (!RunBatch(home)) state.SkipWithError("the batch did not calculate every project");
    const double batch = Seconds(batchStart);
    const TClock::time_point loopStart = TClock::now();
    if (!RunLoop(loopFile, home.Dir.File("loop/dom_1_saved.hxd")))
      state.SkipWithError("the loop did not open, calculate and save the project");
    const double loop = Seconds(loopStart);
    state.SetIterationTime(batch);
    batchSeconds += batch;
    loopSeconds += loop;
  }
  StopProgram();
  const double rounds = static_cast<double>(state.iterations());
  state.counters["batch_ms_per_project"] = 1000.0 * batchSeconds / (rounds * kProjects);
  state.counters["loop_ms_per_project"] = 1000.0 * loopSeconds / (rounds * kProjects);
  state.counters["batch_to_loop"] = loopSeconds > 0 ? batchSeconds / loopSeconds : 0.0;
}
BENCHMARK(BM_BatchBesideInProcessLoop)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
