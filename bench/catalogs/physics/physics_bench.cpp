// U of 10 000 multilayer components of six layers, beside the same sums
// written as a plain loop over doubles.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/physics_startup.h"
#include "core/stream/object_stream.h"

namespace {

using namespace hqz;

// Times U for 10 000 components against a loop over arrays holding the same thicknesses and
// conductivities. The fixture fills its own material catalogue, points the global FindMaterial
// hook at it and only then builds components whose layers name materials by symbol. It is built
// once, outside the timed loop.
constexpr int kComponents = 10000;
constexpr int kLayers = 6;
constexpr double kLambdas[kLayers] = {0.82, 0.77, 0.04, 0.18, 1.0, 0.3};

struct TFixture {
  TCat materials;
  std::vector<std::unique_ptr<TCatBCMultylayerItem>> components;
  TFixture() {
    StartPhysics();
    for (int i = 0; i < kLayers; ++i) {
      auto m = std::make_unique<TCatMatLamItem>();
      m->SetSymbol("M" + std::to_string(i));
      m->LamSW = kLambdas[i];
      m->DeltaSW = 20;
      materials.InsertItem(std::move(m));
    }
    // The hook is global and captures this, so the fixture must neither move nor be destroyed
    // while components may still look up materials. The static in Fixture() ensures that during
    // the benchmarks.
    PhysicsGlobals().FindMaterial = [this](const std::string& symbol) {
      return dynamic_cast<TCatMatItem0*>(materials.FindByDisplaySymbol(symbol));
    };
    for (int c = 0; c < kComponents; ++c) {
      auto bc = std::make_unique<TCatBCMultylayerItem>();
      bc->SetTyp(bcSZ);
      bc->SetHumCond(kHumCondAverage);
      // The thickness grows with the layer and the component: layer 5 of component 100 gets 0.06 +
      // 0.01 = 0.07. std::to_string keeps six decimals, enough for the 0.0001 step between
      // components.
      for (int i = 0; i < kLayers; ++i)
        bc->AddLayer(bc->CurrentLayers(), "M" + std::to_string(i), std::to_string(0.01 * (i + 1) + 0.0001 * c));
      components.push_back(std::move(bc));
    }
  }
};

TFixture& Fixture() {
  static TFixture fixture;
  return fixture;
}

void BM_MultilayerU(benchmark::State& state) {
  TFixture& f = Fixture();
  for (auto _ : state) {
    double sum = 0;
    for (auto& bc : f.components) {
      // The reset is inside the timed loop, so its cost counts towards each U.
      bc->ResetCalc();
      sum += bc->GetU();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_MultilayerU)->Unit(benchmark::kMillisecond);

// The baseline: the same resistances summed from plain arrays.
void BM_MultilayerUBaseline(benchmark::State& state) {
  // One flat array, component by component: layer 3 of component 2 is at 2 * 6 + 3 = 15.
  std::vector<double> d(static_cast<size_t>(kComponents * kLayers));
  for (int c = 0; c < kComponents; ++c)
    for (int i = 0; i < kLayers; ++i) d[static_cast<size_t>(c * kLayers + i)] = 0.01 * (i + 1) + 0.0001 * c;
  std::vector<double> lambda(kLambdas, kLambdas + kLayers);
  // Letting the pointer escape keeps the compiler from folding the known conductivities into the
  // loop.
  benchmark::DoNotOptimize(lambda.data());
  for (auto _ : state) {
    double sum = 0;
    for (int c = 0; c < kComponents; ++c) {
      // For component 0 the six layers add about 1.26 to the starting 0.17, so r is about 1.43 and
      // 1 / r about 0.70.
      double r = 0.13 + 0.04;
      for (int i = 0; i < kLayers; ++i) r += d[static_cast<size_t>(c * kLayers + i)] / lambda[static_cast<size_t>(i)];
      sum += 1 / r;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_MultilayerUBaseline)->Unit(benchmark::kMillisecond);

}  // namespace
