// The component item windows reaching their first paint (made with their
// component selected, shown, painted once and freed) beside an empty program
// window of the same size, which each should reach within 20x of: the
// standard window of a door and the multilayer window of a 12-layer wall.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "bench_app.h"
#include "catalog/gui/forms/cat_item_form.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/gui/building/bc_multilayer_item.h"
#include "catalogs/physics/gui/building/bc_standard_item.h"
#include "catalogs/physics/modules/bc_multilayer_module.h"
#include "catalogs/physics/modules/bc_standard_module.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/messages/message_box.h"
#include "records/binding/record.h"
#include "shell/gui/base_form.h"

namespace {

using namespace hqz;

constexpr int kWidth = 760, kHeight = 640;
constexpr int kLayers = 12;

// The program's physics modules with a door and a 12-layer wall in their catalogues.
struct TComponents {
  TCatBCStandardItem* Door = nullptr;
  TCatBCMultylayerItem* Wall = nullptr;
  TComponents() {
    SetMessageBoxesEnabled(false);
    StartPhysics();
    StartRadiators();
    CreatePhysicsModules();
    for (int i = 0; i < kLayers; ++i) {
      auto m = std::make_unique<TCatMatLamItem>();
      m->SetSymbol("M" + std::to_string(i));
      m->LamSW = 0.04 + 0.07 * i;
      m->DeltaSW = 20;
      DM_CatMatLam()->Cat().InsertItem(std::move(m));
    }
    auto door = std::make_unique<TCatBCStandardItem>();
    door->SetSymbol("DZ1");
    door->SetTyp(bcDZ);
    Door = door.get();
    DM_CatBCStandard()->Cat().InsertItem(std::move(door));
    auto wall = std::make_unique<TCatBCMultylayerItem>();
    wall->SetSymbol("SZ12");
    wall->SetTyp(bcSZ);
    wall->SetHumCond(kHumCondAverage);
    for (int i = 0; i < kLayers; ++i)
      wall->AddLayer(wall->CurrentLayers(), "M" + std::to_string(i), std::to_string(0.01 * (i + 1)));
    Wall = wall.get();
    DM_CatBCMultyLayer()->Cat().InsertItem(std::move(wall));
  }
  ~TComponents() {
    FreePhysicsModules();
    StopRadiators();
    SetMessageBoxesEnabled(true);
  }
};

void Run(benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& make) {
  bench::RunFirstPaint(state, make, kWidth, kHeight);
}

// The item linked as a catalogue window links it, then the window's selection step.
template <class TForm, class TModule>
std::unique_ptr<QWidget> Opened(TModule& module, TCatItem& item) {
  auto form = std::make_unique<TForm>(nullptr, &module.Cat(), module);
  module.R_CatItem().LinkObject(&item);
  module.CurrentItemChanged();
  if (form->OnItemSelChange) form->OnItemSelChange(module, &item, false);
  return form;
}

void BM_BCItemFormEmptyBarForm(benchmark::State& state) {
  Run(state, [] { return std::make_unique<TdxBar_Form>(); });
}
BENCHMARK(BM_BCItemFormEmptyBarForm)->Unit(benchmark::kMillisecond);

void BM_BCItemFormStandard(benchmark::State& state) {
  TComponents c;
  Run(state, [&c] { return Opened<TF_CatBCStandardItem>(*DM_CatBCStandard(), *c.Door); });
}
BENCHMARK(BM_BCItemFormStandard)->Unit(benchmark::kMillisecond);

void BM_BCItemFormMultilayer12Layers(benchmark::State& state) {
  TComponents c;
  Run(state, [&c] { return Opened<TF_CatBCExtMultyLayerItem>(*DM_CatBCMultyLayer(), *c.Wall); });
}
BENCHMARK(BM_BCItemFormMultilayer12Layers)->Unit(benchmark::kMillisecond);

}  // namespace
