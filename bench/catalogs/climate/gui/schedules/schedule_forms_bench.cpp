// The schedule item windows reaching their first paint on a weekly
// schedule (made, shown, painted once and freed) beside an empty program
// window of the same size, which each should reach within 10x of.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "bench_app.h"
#include "catalog/catalog_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/gui/schedules/schedule_forms.h"
#include "catalogs/climate/schedules/schedule_item.h"
#include "core/collections/core_classes.h"
#include "shell/gui/base_form.h"

namespace {

using namespace hqz;

constexpr int kWidth = 760, kHeight = 460;

void Run(benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& make) {
  bench::RunFirstPaint(state, make, kWidth, kHeight);
}

void BM_ScheduleFormEmptyBarForm(benchmark::State& state) {
  Run(state, [] { return std::make_unique<TdxBar_Form>(); });
}
BENCHMARK(BM_ScheduleFormEmptyBarForm)->Unit(benchmark::kMillisecond);

template <bool Heating>
void BM_ScheduleForm(benchmark::State& state) {
  RegisterCoreClasses();
  StartCatalog();
  StartClimate();
  CreateScheduleModules();
  TDM_CatSchedule& module =
      Heating ? static_cast<TDM_CatSchedule&>(*DM_CatScheduleH()) : static_cast<TDM_CatSchedule&>(*DM_CatScheduleC());
  module.Cat().ViewEx = true;
  TCatScheduleItem item;
  module.Cat().OnItemSelChange(module.Cat(), &item, false);
  Run(state, [&module]() -> std::unique_ptr<QWidget> {
    if (Heating) return std::make_unique<TF_CatScheduleHItem>(nullptr, &module.Cat(), module);
    return std::make_unique<TF_CatScheduleCItem>(nullptr, &module.Cat(), module);
  });
  module.Cat().OnItemSelChange(module.Cat(), nullptr, false);
  FreeScheduleModules();
}
BENCHMARK(BM_ScheduleForm<true>)->Name("BM_ScheduleHeatingItemForm")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScheduleForm<false>)->Name("BM_ScheduleCoolingItemForm")->Unit(benchmark::kMillisecond);

}  // namespace
