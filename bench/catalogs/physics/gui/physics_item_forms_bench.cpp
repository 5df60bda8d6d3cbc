// The item windows of the material, thermal-bridge and producers catalogues
// reaching their first paint (made, shown, painted once and freed), each
// within 20x of an empty program window of the same size
// (BM_PhysicsFormEmptyBarForm). Open times mean something only under a real
// X server.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "bench_app.h"
#include "catalog/catalog_startup.h"
#include "catalog/modules/cat_custom_module.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/gui/bridges/bridge_item_form.h"
#include "catalogs/physics/gui/materials/mat_item_forms.h"
#include "catalogs/physics/gui/materials/wp_item_form.h"
#include "catalogs/physics/gui/producers/prod_item_form.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "catalogs/physics/modules/mat_r_module.h"
#include "catalogs/physics/modules/prod_module.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "records/binding/record.h"
#include "shell/gui/base_form.h"

namespace {

using namespace hqz;

// Times the first paint of a bare TdxBar_Form and of five item windows, all at the same 640 x 440
// size so that the times compare. Each benchmark builds its module first, then hands Run a factory
// that makes a new window over that module. The factories hold the module by reference, so it has
// to outlive the windows made from it. The three material windows take their modules from a
// TMaterials local to the benchmark.
constexpr int kWidth = 640, kHeight = 440;

// The function-local static runs the three start calls once per process, catalogue first, however
// many benchmarks call this. It has to come before a module is created.
void Started() {
  static const bool started = [] {
    StartCatalog();
    StartPhysics();
    StartRadiators();
    return true;
  }();
  (void)started;
}

void Run(benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& make) {
  bench::RunFirstPaint(state, make, kWidth, kHeight);
}

void BM_PhysicsFormEmptyBarForm(benchmark::State& state) {
  Run(state, [] { return std::make_unique<TdxBar_Form>(); });
}
BENCHMARK(BM_PhysicsFormEmptyBarForm)->Unit(benchmark::kMillisecond);

// The two material modules with one material of each kind linked to their records.
struct TMaterials {
  // lam and r come before mat, because CreateMatModule takes references to both. An inserted item
  // is moved away and its local pointer left null, so the record is linked through the index that
  // InsertItem returns.
  TMaterials() {
    Started();
    lam = CreateCatModule<TDM_CatMatLam>();
    r = CreateCatModule<TDM_CatMatR>();
    mat = CreateMatModule(*lam, *r);
    auto brick = std::make_unique<TCatMatLamItem>();
    brick->SetSymbol("CEGLA");
    brick->LamSW = 0.77;
    brick->DeltaSW = 20;
    lam->R_CatItem().LinkObject(lam->Cat().GetItem(lam->Cat().InsertItem(std::move(brick))));
    auto layer = std::make_unique<TCatMatRItem>();
    layer->SetSymbol("STROP");
    layer->RSW = 0.21;
    r->R_CatItem().LinkObject(r->Cat().GetItem(r->Cat().InsertItem(std::move(layer))));
  }
  // The body runs before the members are destroyed, so both records let go of their items while
  // the catalogues still exist.
  ~TMaterials() {
    lam->R_CatItem().LinkObject(nullptr);
    r->R_CatItem().LinkObject(nullptr);
  }
  // Members are destroyed in reverse order: mat goes first, then r and lam, on which it was built.
  // Keep this order.
  std::unique_ptr<TDM_CatMatLam> lam;
  std::unique_ptr<TDM_CatMatR> r;
  std::unique_ptr<TDM_CatMat> mat;
};

void BM_PhysicsFormMatLam(benchmark::State& state) {
  TMaterials m;
  Run(state, [&m] { return std::make_unique<TF_CatMatLamItem>(nullptr, &m.lam->Cat(), *m.lam); });
}
BENCHMARK(BM_PhysicsFormMatLam)->Unit(benchmark::kMillisecond);

void BM_PhysicsFormMatR(benchmark::State& state) {
  TMaterials m;
  Run(state, [&m] { return std::make_unique<TF_CatMatRItem>(nullptr, &m.r->Cat(), *m.r); });
}
BENCHMARK(BM_PhysicsFormMatR)->Unit(benchmark::kMillisecond);

void BM_PhysicsFormAirLayer(benchmark::State& state) {
  TMaterials m;
  // Uses the same module and catalogue as the homogeneous material window, so the linked record is
  // the CEGLA item here too.
  Run(state, [&m] { return std::make_unique<TF_CatWPItem>(nullptr, &m.lam->Cat(), *m.lam); });
}
BENCHMARK(BM_PhysicsFormAirLayer)->Unit(benchmark::kMillisecond);

void BM_PhysicsFormThermalBridge(benchmark::State& state) {
  Started();
  // Nothing is inserted or linked here, so the window opens over the module as it was created.
  auto module = CreateCatModule<TDM_CatThermalBridge>();
  Run(state, [&module] { return std::make_unique<TF_CatThermalBridgeItem>(nullptr, &module->Cat(), *module); });
}
BENCHMARK(BM_PhysicsFormThermalBridge)->Unit(benchmark::kMillisecond);

void BM_PhysicsFormProducer(benchmark::State& state) {
  Started();
  auto module = CreateCatModule<TDM_CatProd>();
  Run(state, [&module] { return std::make_unique<TF_CatProdItem>(nullptr, &module->Cat(), *module); });
}
BENCHMARK(BM_PhysicsFormProducer)->Unit(benchmark::kMillisecond);

}  // namespace
