// main() of the benchmarks: Google Benchmark's own steps, then the window
// benchmarks' application is closed while Qt's globals still exist.
#include <benchmark/benchmark.h>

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

}  // namespace hqz::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  hqz::bench::CloseApp();
  return 0;
}
