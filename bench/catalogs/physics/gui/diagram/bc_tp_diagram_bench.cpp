// The diagram window of a 12-layer component reaching its first paint with
// both charts drawn (made, shown, painted once and freed) beside an empty
// program window of its size, which it should reach within 20x of.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_app.h"
#include "catalogs/physics/diagram/tp_bench_component.h"
#include "catalogs/physics/gui/diagram/bc_tp_diagram.h"
#include "shell/gui/base_form.h"

namespace {

using namespace hqz;

void BM_TPDiagramWindowEmptyBarForm(benchmark::State& state) {
  bench::App();
  for (auto _ : state) {
    auto window = std::make_unique<TdxBar_Form>();
    window->resize(760, 480);
    bench::FirstPaint(*window);
  }
}
BENCHMARK(BM_TPDiagramWindowEmptyBarForm)->Unit(benchmark::kMillisecond);

void BM_TPDiagramWindow(benchmark::State& state) {
  bench::App();
  bench::TTPBenchComponent& c = bench::TPBenchComponent();
  for (auto _ : state) {
    auto window = std::make_unique<TF_BCTPDiagram>(nullptr, *c.module);
    window->ShowComponent(c.wall.get());
    window->FormActivate();
    bench::FirstPaint(*window);
  }
}
BENCHMARK(BM_TPDiagramWindow)->Unit(benchmark::kMillisecond);

}  // namespace
