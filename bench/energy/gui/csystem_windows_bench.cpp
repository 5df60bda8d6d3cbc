// The cooling installation windows reaching their first paint on a cooling
// system of two systems (made, shown, painted once and freed) beside an
// empty program window of the same size, which each should reach within 10x of.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "bench_app.h"
#include "energy/gui/csystem_windows.h"
#include "energy/records/dm_dat_ecer_csystem.h"
#include "energy/records/energy_records.h"
#include "energy/systems/c_system.h"
#include "energy/systems/system_globals.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_stand_ins.h"
#include "shell/gui/base_form.h"

namespace {

using namespace hqz;

constexpr int kWidth = 560, kHeight = 520;

void Run(benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& make) {
  bench::RunFirstPaint(state, make, kWidth, kHeight);
}

void BM_CSystemEmptyBarForm(benchmark::State& state) {
  Run(state, [] { return std::make_unique<TdxBar_Form>(); });
}
BENCHMARK(BM_CSystemEmptyBarForm)->Unit(benchmark::kMillisecond);

template <bool Installation>
void BM_CSystemWindow(benchmark::State& state) {
  InstallStageStandIns(ProjectModules());
  InstallEnergyRecords();
  SystemGlobals().HasCooling = [] { return true; };
  {
    TDM_DatEcerCSystem module;
    TDatCSystem system;
    system.D_InstExist = 1;
    system.D_MultiSystem = 1;
    system.AddNewItem();
    module.LinkCSystem(&system);
    Run(state, [&module]() -> std::unique_ptr<QWidget> {
      if (Installation) return std::make_unique<TF_DatCSystem>(module);
      return std::make_unique<TF_DatCSystemItem>(module);
    });
    module.LinkCSystem(nullptr);
  }
  SystemGlobals() = {};
  UninstallEnergyRecords();
}
BENCHMARK(BM_CSystemWindow<true>)->Name("BM_CSystemWindow")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CSystemWindow<false>)->Name("BM_CSystemItemWindow")->Unit(benchmark::kMillisecond);

}  // namespace
