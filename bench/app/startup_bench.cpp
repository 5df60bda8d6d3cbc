// Start-up to the first paint of the main window (every module made, the
// shipped catalogues read, the command line handled) beside reading the same
// catalogue files alone, on Qt's offscreen platform. The shipped catalogues
// of the build tree are the generator's test catalogues of realistic size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <memory>

#include "app/catalogue_loading.h"
#include "app/startup.h"
#include "catalogs/physics/modules/rad_module.h"
#include "support/test_dir.h"

#include "bench_app.h"

namespace {

using namespace hqz;

using bench::App;

// The settings (the user's and the machine-wide ones) and the user's
// catalogues of the runs stay in a folder of their own, so neither the
// user's nor the machine's files are read or written.
struct TBenchHome {
  test::TTempDir Dir{"hqz_startup_bench"};
  TBenchHome() {
    qputenv("XDG_CONFIG_HOME", Dir.File("config").c_str());
    qputenv("XDG_DATA_HOME", Dir.File("data").c_str());
    qputenv("XDG_CONFIG_DIRS", Dir.File("system-config").c_str());
  }
};

void BM_StartupToFirstPaint(benchmark::State& state) {
  App();
  TBenchHome home;
  for (auto _ : state) {
    StartProgram();
    std::unique_ptr<QWidget> window = CreateMainWindow();
    window->show();
    const QImage shot = window->grab().toImage();
    benchmark::DoNotOptimize(shot.width());
    state.PauseTiming();
    window.reset();
    StopProgram();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupToFirstPaint)->Unit(benchmark::kMillisecond);

// The baseline: the same catalogue files read by the same calls into the
// modules of a fresh start-up, as the main window finds them when it is made.
void BM_LoadShippedCataloguesAlone(benchmark::State& state) {
  App();
  TBenchHome home;
  for (auto _ : state) {
    state.PauseTiming();
    StartProgram();
    state.ResumeTiming();
    LoadProgramCatalogues();
    benchmark::DoNotOptimize(DM_CatRad()->IndCat().GetCount());
    state.PauseTiming();
    StopProgram();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadShippedCataloguesAlone)->Unit(benchmark::kMillisecond);

}  // namespace
