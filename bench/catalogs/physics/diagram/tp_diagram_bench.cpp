// Both charts of a 12-layer component's diagram (profiles, saturation
// curve and hatched background) beside a plain loop computing the same
// interface temperatures and pressures into a vector, which the drawing
// should stay within 50x of.
#include <benchmark/benchmark.h>

#include <vector>

#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/diagram/tp_bench_component.h"
#include "catalogs/physics/diagram/tp_diagram.h"
#include "controls/chart/qk_chart.h"
#include "core/collections/object_collection.h"
#include "core/values/property_formulas.h"

namespace {

using namespace hqz;

void BM_TPDiagramBothCharts(benchmark::State& state) {
  bench::TTPBenchComponent& c = bench::TPBenchComponent();
  TQKChart chartT, chartP;
  TBCTPDiagram diagram(*c.module, chartT, chartP);
  diagram.SetComponent(c.wall.get());
  for (auto _ : state) {
    diagram.DrawTemperatureChart();
    diagram.DrawPressureChart();
    benchmark::DoNotOptimize(chartP.SeriesCount());
  }
  state.counters["series"] = chartT.SeriesCount() + chartP.SeriesCount();
}
BENCHMARK(BM_TPDiagramBothCharts)->Unit(benchmark::kMicrosecond);

// The baseline: θ, p and Ps at the surfaces and interfaces of both charts
// from the layers' resistances held in plain arrays.
void BM_TPDiagramBaselineLoop(benchmark::State& state) {
  bench::TTPBenchComponent& c = bench::TPBenchComponent();
  TCatBCMultylayerItem& wall = *c.wall;
  std::vector<double> r, rp;
  for (int i = 0; i < wall.CurrentLayers().Count(); ++i) {
    const auto* layer = static_cast<const TDatMatLayer*>(wall.CurrentLayers().At(i));
    r.push_back(layer->GetRcor());
    rp.push_back(layer->GetRpcor());
  }
  const double u = wall.GetU(), up = wall.GetUp(), ri = wall.Ri, rpi = wall.Rpi;
  std::vector<double> out;
  out.reserve(4 * (r.size() + 1));
  for (auto _ : state) {
    out.clear();
    for (const double te : {-20.0, -5.0}) {
      const double ti = 20, q = (ti - te) * u;
      const double pi = VapourSaturationPressure(ti) * 0.5, g = (pi - VapourSaturationPressure(te) * 0.9) * up;
      double rs = ri, rps = rpi;
      out.push_back(ti - rs * q);
      out.push_back(pi - rps * g);
      for (size_t i = 0; i < r.size(); ++i) {
        rs += r[i];
        rps += rp[i];
        const double t = ti - rs * q;
        out.push_back(t);
        out.push_back(pi - rps * g);
        out.push_back(VapourSaturationPressure(t));
      }
    }
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_TPDiagramBaselineLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
