// main() of the benchmarks: Google Benchmark's own steps, then the window
// benchmarks' application is closed while Qt's globals still exist; and the
// first paint the window benchmarks measure.
#include <benchmark/benchmark.h>

#include <QWidget>
#include <memory>

#include "bench_app.h"

namespace hqz::bench {

namespace {
std::unique_ptr<QApplication>& Holder() {
  static std::unique_ptr<QApplication> app;
  return app;
}
}  // namespace

QApplication& App() {
  static int argc = 1;
  static char name[] = "hqz_bench";
  static char* argv[] = {name, nullptr};
  if (!Holder()) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Holder() = std::make_unique<QApplication>(argc, argv);
  }
  return *Holder();
}

void CloseApp() { Holder().reset(); }

void FirstPaint(QWidget& window) {
  window.show();
  window.repaint();
  App().processEvents();
}

void RunFirstPaint(benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& make, int width,
                   int height) {
  App();
  for (auto _ : state) {
    std::unique_ptr<QWidget> window = make();
    if (width > 0) window->resize(width, height);
    FirstPaint(*window);
  }
}

}  // namespace hqz::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  hqz::bench::CloseApp();
  return 0;
}
