// 100 000 size selections over a radiator type of 40 sizes beside a plain
// loop that evaluates the same output formula over the same sizes and stops
// at the same size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "catalogs/physics/radiators/rad_item.h"
#include "core/values/no_value.h"
#include "core/values/property_formulas.h"

namespace {

using namespace hqz;

constexpr int kSelections = 100000;
constexpr int kSizes = 40;

std::unique_ptr<TCatRadItem> MakeType() {
  auto rad = std::make_unique<TCatRadItem>();
  rad->C1 = 5, rad->C2 = 0.95, rad->MC = 0.3, rad->A0 = 0.01, rad->A1 = 0.2;
  rad->F0 = 0.05, rad->Fel = 0.1, rad->L0 = 0.05, rad->Lel = 0.06;
  for (int k = 0; k < kSizes; ++k) {
    auto size = std::make_unique<TRadNItem>();
    size->Nel = 2 + k;
    rad->InsertSize(k, std::move(size));
  }
  return rad;
}

// Loads from small to beyond the last size, so that selections walk the list.
double Load(int i) { return 100 + (i % 64) * 40; }

void BM_RadSelectSize(benchmark::State& state) {
  auto rad = MakeType();
  for (auto _ : state) {
    double sum = 0;
    for (int i = 0; i < kSelections; ++i) {
      TRadSelection sel;
      benchmark::DoNotOptimize(rad->SelectSize(sel, 70, 20, 0.05, Load(i), 1, 1.5, kNoValueFloat));
      sum += sel.Q;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_RadSelectSize)->Unit(benchmark::kMillisecond);

// Baseline: the same formula with the flow terms formed once per selection.
void BM_PlainOutputLoop(benchmark::State& state) {
  auto rad = MakeType();
  const double c = kWaterHeatCapacity, delta = 50, m = 0.05, beta = 1;
  for (auto _ : state) {
    double sum = 0;
    for (int i = 0; i < kSelections; ++i) {
      const double load = Load(i);
      const double x = rad->A0 * std::pow(m, rad->A1);
      const double w = rad->MC * std::pow(delta, rad->MC) * std::pow(m, x - 1) / (c * beta);
      double q = 0;
      for (int k = 0; k < kSizes; ++k) {
        const double f = rad->F0 + (2 + k) * rad->Fel;
        const double kk = rad->C1 * std::pow(f, rad->C2);
        q = std::nearbyint(m * c * delta * (1 - std::pow(1 + kk * w, -1 / rad->MC)));
        if (0.97 * load <= q && q - load >= -20) break;
      }
      sum += q;
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PlainOutputLoop)->Unit(benchmark::kMillisecond);

}  // namespace
