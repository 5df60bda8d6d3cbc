// The item forms reaching their first paint (made, shown, painted once and
// freed) beside an empty program window of the block form's size, which
// each should reach within 20x of: the form bases, the generic form, the
// information container with a form in it, the block form, the radiator
// and series windows and the cover-factor picker.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "bench_app.h"
#include "catalog/gui/blocks/cat_picture_item.h"
#include "catalog/gui/forms/cat_item_bases.h"
#include "catalog/gui/forms/cat_item_container.h"
#include "catalog/gui/forms/cat_mat_item.h"
#include "catalog/modules/cat_custom_module.h"
#include "catalogs/physics/gui/radiators/rad_beta4.h"
#include "catalogs/physics/gui/radiators/rad_item_forms.h"
#include "catalogs/physics/modules/rad_module.h"
#include "shell/gui/base_form.h"

namespace {

using namespace hqz;

// Each benchmark hands a function that makes one form to bench::RunFirstPaint, which calls it in
// every timed iteration, paints the form and frees it. No size is passed on, so a form keeps the
// size it was made with. The cover-factor picker has a loop of its own, because it opens as a
// pull-down under a field and not by a plain show.
void Run(benchmark::State& state, const std::function<std::unique_ptr<QWidget>()>& make) {
  bench::RunFirstPaint(state, make);
}

void BM_ItemFormEmptyBarForm(benchmark::State& state) {
  Run(state, [] {
    auto window = std::make_unique<TdxBar_Form>();
    // The size has to be set here, as RunFirstPaint leaves a window's size alone when its width is
    // 0.
    window->resize(851, 613);
    return window;
  });
}
BENCHMARK(BM_ItemFormEmptyBarForm)->Unit(benchmark::kMillisecond);

void BM_ItemFormSDPTab(benchmark::State& state) {
  Run(state, [] {
    auto form = std::make_unique<TF_CustomSDPTabCatItem>(nullptr, nullptr, "F_BenchSDPTab");
    // FormCreate is called by hand between making the form and its first show, so its work is part
    // of the measured time.
    form->FormCreate();
    return form;
  });
}
BENCHMARK(BM_ItemFormSDPTab)->Unit(benchmark::kMillisecond);

void BM_ItemFormGeneric(benchmark::State& state) {
  Run(state, [] { return std::make_unique<TF_CatMatItem>(nullptr, nullptr); });
}
BENCHMARK(BM_ItemFormGeneric)->Unit(benchmark::kMillisecond);

void BM_ItemFormInfoContainer(benchmark::State& state) {
  Run(state, [] {
    auto container = std::make_unique<TF_CatItemInfoContainer>(nullptr, nullptr);
    container->Sizeable = true;
    // The inner form is put in before the container is returned, so the first paint covers both.
    container->SetItemForm(new TF_CatMatItem(nullptr, nullptr));
    return container;
  });
}
BENCHMARK(BM_ItemFormInfoContainer)->Unit(benchmark::kMillisecond);

void BM_ItemFormBlock(benchmark::State& state) {
  Run(state, [] { return std::make_unique<TF_CatPictureItem>(nullptr, nullptr); });
}
BENCHMARK(BM_ItemFormBlock)->Unit(benchmark::kMillisecond);

void BM_ItemFormRadiator(benchmark::State& state) {
  // The module is made once, before the timing starts. The forms take a reference to it and the
  // address of its catalogue, so it must outlive them; it does, as Run returns only after the last
  // form is freed.
  auto module = CreateCatModule<TDM_CatRad>();
  Run(state, [&module] { return std::make_unique<TF_CatRadItem>(nullptr, &module->Cat(), *module); });
}
BENCHMARK(BM_ItemFormRadiator)->Unit(benchmark::kMillisecond);

void BM_ItemFormRadiatorSeries(benchmark::State& state) {
  auto module = CreateCatModule<TDM_CatRad>();
  Run(state, [&module] { return std::make_unique<TF_CatRadSeriesItem>(nullptr, &module->Cat(), *module); });
}
BENCHMARK(BM_ItemFormRadiatorSeries)->Unit(benchmark::kMillisecond);

void BM_ItemFormCoverFactorPicker(benchmark::State& state) {
  bench::App();
  // The field is declared after the application is made, which a widget needs, and outside the
  // loop, so that each picker has the same visible field to open from.
  QWidget field;
  field.resize(80, 20);
  field.show();
  for (auto _ : state) {
    auto picker = std::make_unique<TF_RadBeta4>(&field, nullptr);
    // This takes the place of show() in bench::FirstPaint; the repaint and the event round after
    // it are the same.
    picker->ShowPullDown();
    picker->repaint();
    bench::App().processEvents();
  }
}
BENCHMARK(BM_ItemFormCoverFactorPicker)->Unit(benchmark::kMillisecond);

}  // namespace
