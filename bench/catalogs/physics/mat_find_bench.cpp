// 12 000 look-ups of materials by display symbol through the material
// module over a catalogue of 2 000 materials (system homogeneous and
// heterogeneous materials, air layers and user materials merged in), beside
// a std::unordered_map of the same symbols.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/modules/cat_custom_module.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "catalogs/physics/modules/mat_r_module.h"
#include "catalogs/physics/physics_startup.h"
#include "core/collections/core_classes.h"

namespace {

using namespace hqz;

// Compares FindMaterial with a hash map on one prepared list of symbols. The fixture is built
// once, on first use, and shared by both benchmarks, so neither filling the catalogues nor
// composing the symbol strings is timed. The map is keyed by the display symbols read back from
// the catalogues, while the looked-up symbols are composed from the same prefixes and numbers as
// the inserted ones.
constexpr int kSystemLam = 1400, kSystemR = 400, kUser = 197;  // with the three air layers: 2 000
constexpr int kLookUps = 12000;

struct TMatFixture {
  std::unique_ptr<TDM_CatMatLam> lam;
  std::unique_ptr<TDM_CatMatR> r;
  std::unique_ptr<TDM_CatMat> mat;
  std::vector<std::string> symbols;
  std::unordered_map<std::string, TCatMatItem0*> map;

  // The order matters: the modules need the start calls, and the map is filled after the merge so
  // that it holds the user materials as well. The map keeps bare pointers to catalogue items, so
  // the catalogues must not lose items afterwards.
  TMatFixture() {
    RegisterCoreClasses();
    StartCatalog();
    StartPhysics();
    lam = CreateCatModule<TDM_CatMatLam>();
    r = CreateCatModule<TDM_CatMatR>();
    mat = CreateMatModule(*lam, *r);
    for (int i = 0; i < kSystemLam; ++i) {
      auto m = std::make_unique<TCatMatLamItem>();
      m->SetSymbol("LAM" + std::to_string(i));
      m->LamSW = 0.5;
      m->SetPredefinied(true);
      lam->Cat().InsertItem(std::move(m));
    }
    for (int typ : {kAirLayerTyp, kSlightlyVentilatedAirLayerTyp, kWellVentilatedAirLayerTyp})
      lam->Cat().InsertItem(MakeAirLayer(typ));
    for (int i = 0; i < kSystemR; ++i) {
      auto m = std::make_unique<TCatMatRItem>();
      m->SetSymbol("R" + std::to_string(i));
      m->RSW = 0.3;
      m->SetPredefinied(true);
      r->Cat().InsertItem(std::move(m));
    }
    // This catalogue ends with the constructor, so the map takes its pointers from lam and r and
    // not from here.
    TCat user;
    for (int i = 0; i < kUser; ++i) {
      auto m = std::make_unique<TCatMatLamItem>();
      m->SetSymbol("USER" + std::to_string(i));
      m->LamSW = 0.1;
      user.InsertItem(std::move(m));
    }
    mat->MergeLamMaterials(user);
    // Casting both addresses to TCustomCat* gives the braced list a single element type.
    for (TCustomCat* cat : {static_cast<TCustomCat*>(&lam->Cat()), static_cast<TCustomCat*>(&r->Cat())})
      for (int32_t i = 0; i < cat->GetCount(); ++i) {
        auto* m = dynamic_cast<TCatMatItem0*>(cat->GetItemAt(i));
        // Two items with one display symbol would share an entry, the later one replacing the
        // earlier.
        map[m->GetDisplaySymbol()] = m;
      }
    // Every kind in turn: homogeneous, heterogeneous and user materials.
    for (int i = 0; i < kLookUps; ++i) {
      // For i = 1000, k is 1 and 1000 % 400 gives "R200"; for i = 1001, k is 2 and 1001 % 197
      // gives "USER16". As 3 has no common factor with 1400, 400 or 197, every material of these
      // three kinds is looked up. The air layers are not.
      const int k = i % 3;
      symbols.push_back(k == 0 ? "LAM" + std::to_string(i % kSystemLam)
                        : k == 1 ? "R" + std::to_string(i % kSystemR)
                                 : "USER" + std::to_string(i % kUser));
    }
  }
};

TMatFixture& Fixture() {
  static TMatFixture fixture;
  return fixture;
}

void BM_FindMaterial(benchmark::State& state) {
  TMatFixture& f = Fixture();
  for (auto _ : state) {
    int found = 0;
    for (const std::string& symbol : f.symbols) found += f.mat->FindMaterial(symbol) ? 1 : 0;
    // A miss turns the run into an error, so a time is not reported for look-ups that failed.
    if (found != kLookUps) state.SkipWithError("a material was not found");
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FindMaterial)->Unit(benchmark::kMicrosecond);

void BM_FindMaterialBaseline(benchmark::State& state) {
  TMatFixture& f = Fixture();
  for (auto _ : state) {
    int found = 0;
    for (const std::string& symbol : f.symbols) found += f.map.count(symbol) ? 1 : 0;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FindMaterialBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace
