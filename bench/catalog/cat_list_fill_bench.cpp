// Filling the catalogue list box of a 5 000-item catalogue (ten producers,
// three types), all items and again through a producer filter, beside a
// loop that copies the same list symbols into a vector.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_app.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/gui/lists/cat_list_box.h"

namespace {

using namespace hqz;

constexpr int kItems = 5000;

std::unique_ptr<TCat> MakeCatalogue() {
  auto cat = std::make_unique<TCat>();
  cat->SetSortedQuiet(false);
  for (int i = 0; i < kItems; ++i) {
    auto item = std::make_unique<TSDPCatItem>();
    item->SetSymbol("EL" + std::to_string(100000 + i));
    item->SetProducer("P" + std::to_string(i % 10));
    item->SetTyp(1 + i % 3);
    cat->InsertItem(std::move(item));
  }
  return cat;
}

// Arg 0: every item; 1: the items of one producer.
void BM_CatListBoxFill(benchmark::State& state) {
  bench::App();
  auto cat = MakeCatalogue();
  TCatListBox list;
  list.SetCat(cat.get());
  if (state.range(0)) list.SetProducerFilter("P3");
  for (auto _ : state) {
    list.FillItems();
    benchmark::DoNotOptimize(list.count());
  }
}
BENCHMARK(BM_CatListBoxFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CatListSymbolsCopied(benchmark::State& state) {
  auto cat = MakeCatalogue();
  const std::string producer = "P3";
  for (auto _ : state) {
    std::vector<std::string> symbols;
    for (int32_t i = 0; i < cat->GetCount(); ++i) {
      const TCatItem* item = cat->GetItemAt(i);
      if (item->GetVisible() && (!state.range(0) || item->GetProducer() == producer))
        symbols.push_back(item->GetListSymbol());
    }
    benchmark::DoNotOptimize(symbols.data());
  }
}
BENCHMARK(BM_CatListSymbolsCopied)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
