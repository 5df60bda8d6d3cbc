// The catalogue editing window and the extended tree window on a catalogue
// of 2 000 items (made, filled, shown and painted once, then freed) beside
// an empty program window of the same size, which they should reach their
// first paint within 20x of.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_app.h"
#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "catalog/gui/editing/cat_edit_tree_form.h"
#include "catalog/gui/editing/cat_tree_ex.h"
#include "shell/gui/base_form.h"

namespace {

using namespace hqz;

void Show(QWidget& window) {
  window.resize(727, 595);
  window.show();
  window.repaint();
  bench::App().processEvents();
}

// A catalogue of Count items in edit mode with its tree dialog.
struct TBenchCat {
  explicit TBenchCat(int count) {
    cat.SetSorted(false);
    for (int i = 0; i < count; ++i) {
      auto item = std::make_unique<TSDPCatItem>();
      item->SetSymbol("E" + std::to_string(i));
      item->SetDescription("Element " + std::to_string(i));
      item->SetTyp(0);
      cat.InsertItem(std::move(item));
    }
    cat.SetDialogs(&dialog, nullptr);
    cat.SetDisplayMode(cdmEditItems);
  }
  ~TBenchCat() { cat.SetDialogs(nullptr, nullptr); }
  TCat cat;
  TCatDlgTreeList dialog;
};

template <class T>
void BM_CatEditingWindowOpens(benchmark::State& state) {
  bench::App();
  TBenchCat data(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::unique_ptr<T> form(MakeCatForm<T>(nullptr, &data.dialog));
    Show(*form);
    form->close();
  }
}
BENCHMARK_TEMPLATE(BM_CatEditingWindowOpens, TF_CatEditTreeForm)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CatEditingWindowOpens, TF_CatTreeEx)->Arg(0)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_EmptyCatWindowSizedFormOpens(benchmark::State& state) {
  bench::App();
  for (auto _ : state) {
    TdxBar_Form window;
    Show(window);
    window.close();
  }
}
BENCHMARK(BM_EmptyCatWindowSizedFormOpens)->Unit(benchmark::kMillisecond);

}  // namespace
