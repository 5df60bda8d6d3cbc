// Opening the catalogue windows (made, created for their dialog, shown and
// painted once, then closed): the list window, the split window, the tree
// window and the tree selection window on a catalogue of 200 items (every
// tenth a group), beside an empty program window of the same size, which
// each should open within 20x of.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_app.h"
#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "catalog/gui/windows/cat_list_window.h"
#include "catalog/gui/windows/cat_split_form.h"
#include "catalog/gui/windows/cat_tree_form.h"
#include "catalog/gui/windows/cat_tree_window.h"
#include "core/base/core_globals.h"
#include "shell/gui/base_form.h"

namespace {

using namespace hqz;

constexpr int kItems = 200;

void Show(QWidget& window) {
  window.show();
  window.repaint();
  bench::App().processEvents();
}

// A module-like owner with the catalogue and its tree dialog.
struct TBenchCatalogue {
  TBenchCatalogue() {
    owner.SetName("DM_Bench");
    cat = owner.CreateComponent<TCat>("Cat");
    cat->Caption = "Katalog";
    for (int i = 0; i < kItems; ++i) {
      auto item = std::make_unique<TSDPCatItem>();
      item->SetSymbol("EL" + std::to_string(i));
      item->SetDescription("Element katalogu " + std::to_string(i));
      item->SetProducer(i % 3 ? "PROD" : "INNY");
      cat->InsertItem(std::move(item));
    }
    dialog = owner.CreateComponent<TCatDlgTreeList>("CatDlg");
    dialog->SetCat(cat);
    cat->SetDialogs(dialog, nullptr);
    CoreGlobals().TestMode = true;
  }
  ~TBenchCatalogue() { CoreGlobals().TestMode = false; }
  TComponent owner;
  TCat* cat = nullptr;
  TCatDlgTreeList* dialog = nullptr;
};

template <class T>
void OpenWindow(benchmark::State& state) {
  bench::App();
  TBenchCatalogue catalogue;
  for (auto _ : state) {
    std::unique_ptr<T> window(MakeCatForm<T>(nullptr, catalogue.dialog));
    window->SetSelectedSymbol("EL150");
    Show(*window);
    window->close();
  }
}

void BM_CatSplitFormOpens(benchmark::State& state) { OpenWindow<TF_CustomCatSplitForm>(state); }
BENCHMARK(BM_CatSplitFormOpens)->Unit(benchmark::kMillisecond);

void BM_CatTreeFormOpens(benchmark::State& state) { OpenWindow<TF_CatTreeForm>(state); }
BENCHMARK(BM_CatTreeFormOpens)->Unit(benchmark::kMillisecond);

void BM_CatTreeOpens(benchmark::State& state) { OpenWindow<TF_CatTree>(state); }
BENCHMARK(BM_CatTreeOpens)->Unit(benchmark::kMillisecond);

void BM_CatListWindowOpens(benchmark::State& state) {
  bench::App();
  TBenchCatalogue catalogue;
  for (auto _ : state) {
    TF_Cat window(nullptr, catalogue.dialog);
    window.SetSelectedSymbol("EL150");
    Show(window);
    window.close();
  }
}
BENCHMARK(BM_CatListWindowOpens)->Unit(benchmark::kMillisecond);

void BM_EmptyCatSizedFormOpens(benchmark::State& state) {
  bench::App();
  for (auto _ : state) {
    TdxBar_Form window;
    window.resize(727, 595);
    Show(window);
    window.close();
  }
}
BENCHMARK(BM_EmptyCatSizedFormOpens)->Unit(benchmark::kMillisecond);

}  // namespace
