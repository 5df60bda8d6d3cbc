// Filling the tree of a catalogue of 5 000 items on three levels (groups,
// sub-groups, items), again with a producer filter (a flat tree of a fifth
// of them), beside a loop that copies the same display symbols into a
// vector, which the fills should stay within 20x of; and the first paint of
// the catalogue tree lists beside an empty program window (BM_EmptyBarFormOpens),
// also within 20x.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_app.h"
#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "catalog/gui/trees/cat_edit_tree_list.h"
#include "catalog/items/mat_cat_item.h"
#include "core/collections/core_classes.h"

namespace {

using namespace hqz;

constexpr int kItems = 5000;

// Every 100th item a group, every 10th a sub-group; every fifth item of
// producer "P1".
struct TBenchCatalogue {
  explicit TBenchCatalogue(int count) {
    static const bool started = [] {
      RegisterCoreClasses();
      StartCatalog();
      return true;
    }();
    (void)started;
    cat.SetSortedQuiet(false);
    dialog.MaxDisplayTreeLevel = 5;
    cat.SetDialogs(&dialog, nullptr);
    cat.DisplayMode = cdmEditItems;
    for (int i = 0; i < count; ++i) {
      auto item = std::make_unique<TCatDocItem>();
      item->SetSymbol("EL" + std::to_string(i));
      item->SetTreeLevel(i % 100 == 0 ? 0 : i % 10 == 0 ? 1 : 2);
      item->SetProducer(i % 5 == 0 ? "P1" : "P2");
      cat.InsertItemAt(cat.GetCount(), std::move(item));
    }
  }
  TCatDlgTreeList dialog;
  TCat cat;
};

void BM_CatTreeFill(benchmark::State& state) {
  bench::App();
  TBenchCatalogue data(kItems);
  TCatTreeList tree;
  tree.SetCat(&data.cat);
  if (state.range(0)) tree.SetProducerFilter("P1");
  for (auto _ : state) tree.Refill();
  state.counters["nodes"] = tree.Nodes().Count();
}
BENCHMARK(BM_CatTreeFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CopyDisplaySymbols(benchmark::State& state) {
  TBenchCatalogue data(kItems);
  for (auto _ : state) {
    std::vector<std::string> symbols;
    for (int32_t i = 0; i < data.cat.GetCount(); ++i) symbols.push_back(data.cat.GetItemAt(i)->GetDisplaySymbol());
    benchmark::DoNotOptimize(symbols.data());
  }
}
BENCHMARK(BM_CopyDisplaySymbols)->Unit(benchmark::kMillisecond);

template <class TTree>
void BM_CatTreeFirstPaint(benchmark::State& state) {
  bench::App();
  TBenchCatalogue data(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TTree tree;
    tree.resize(456, 382);
    tree.SetCat(&data.cat);
    tree.show();
    tree.repaint();
    bench::App().processEvents();
  }
}
BENCHMARK_TEMPLATE(BM_CatTreeFirstPaint, TCatTreeList)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_CatTreeFirstPaint, TCatEditTreeList)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
