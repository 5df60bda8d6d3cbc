// The item error list window reaching its first paint (made over the item
// list with ten items, shown, painted once and freed) beside an empty
// program window of its size. The goal: within ten times; open times mean
// something only under a real X server.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_app.h"
#include "core/checks/error_item.h"
#include "core/text/cp1250_literal.h"
#include "shell/err_data.h"
#include "shell/errors_module.h"
#include "shell/gui/base_form.h"
#include "shell/gui/item_err_list.h"

namespace {

using namespace hqz;

void BM_ItemErrListEmptyBarForm(benchmark::State& state) {
  bench::App();
  for (auto _ : state) {
    TdxBar_Form window;
    window.resize(437, 157);
    bench::FirstPaint(window);
  }
}
BENCHMARK(BM_ItemErrListEmptyBarForm)->Unit(benchmark::kMillisecond);

void BM_ItemErrListOpen(benchmark::State& state) {
  bench::App();
  TDM_Errors& errors = CreateErrorsModule();
  for (int i = 0; i < 10; ++i) {
    auto item = TErrorItem::CreateId(TParamsObject::kTextParamId);
    item->AddText("Pole " + std::to_string(i + 1) + std::string(" nie może pozostać puste."_cp));
    errors.ItemErrData().AddItem(std::move(item));
  }
  errors.ItemErrData().NotifyChanged();
  for (auto _ : state) {
    auto* window = new TF_ItemErrList(nullptr, nullptr);
    bench::FirstPaint(*window);
    window->Free();
  }
  FreeErrorsModule();
}
BENCHMARK(BM_ItemErrListOpen)->Unit(benchmark::kMillisecond);

}  // namespace
