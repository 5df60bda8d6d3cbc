// Start-up to the first paint of the main window (every module made, the
// shipped catalogues read, the command line handled) beside reading the same
// catalogue files alone, on Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <memory>

#include "app/catalogue_loading.h"
#include "app/startup.h"
#include "catalogs/climate/params/wi_catalog.h"
#include "support/test_dir.h"

namespace {

using namespace hqz;

QApplication& App() {
  static int argc = 1;
  static char name[] = "hqz_bench";
  static char* argv[] = {name, nullptr};
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

// The settings and the user's catalogues of the runs stay in a folder of
// their own, so the user's files are neither read nor written.
struct TBenchHome {
  test::TTempDir Dir{"hqz_startup_bench"};
  TBenchHome() {
    qputenv("XDG_CONFIG_HOME", Dir.File("config").c_str());
    qputenv("XDG_DATA_HOME", Dir.File("data").c_str());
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

// The baseline: the program's catalogues read again into modules that exist.
void BM_LoadShippedCataloguesAlone(benchmark::State& state) {
  App();
  TBenchHome home;
  StartProgram();
  for (auto _ : state) {
    state.PauseTiming();
    DM_CatWi()->ClearCats();
    state.ResumeTiming();
    LoadProgramCatalogues();
    benchmark::DoNotOptimize(DM_CatWi()->Cat().GetCount());
  }
  StopProgram();
}
BENCHMARK(BM_LoadShippedCataloguesAlone)->Unit(benchmark::kMillisecond);

}  // namespace
