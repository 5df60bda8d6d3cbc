// 12 000 components placed in rooms binding to their catalogue components
// by display symbol once the data changed: 600 multilayer and 400 standard
// components, the standard catalogue chained behind the multilayer one as
// the component module chains them, so that every standard symbol is
// looked up in both. Beside it, the same 12 000 symbols looked up in a
// std::unordered_map. A component keeps its catalogue component while the
// catalogue is unchanged: every pass raises the catalogue's look-up stamp,
// so that every binding looks its symbol up in the catalogue index.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_types.h"
#include "core/base/core_globals.h"
#include "rooms/placed/bc_data.h"
#include "rooms/placed/placed_links.h"

namespace {

using namespace hqz;

constexpr int kMultilayer = 600, kStandard = 400, kPlaced = 12000;

std::string SymbolOf(int i) { return (i < kMultilayer ? "SZ" : "ST") + std::to_string(i); }

// The display symbol of the I-th placed component.
std::string PlacedSymbolOf(int i) { return SymbolOf(i * 7 % (kMultilayer + kStandard)); }

struct TBenchCatalogues {
  TCat Multilayer, Standard;
  std::vector<std::unique_ptr<TDatBC_Data>> Placed;

  // Without the placed components when the map side asks: its map and
  // symbols are then laid out as if nothing else had been made, whatever
  // the components' allocations leave in the heap.
  explicit TBenchCatalogues(bool withPlaced = true) {
    Multilayer.SetLinkedCat(&Standard);
    for (int i = 0; i < kMultilayer + kStandard; ++i) {
      auto item = std::make_unique<TCatBCStandardItem>();
      item->SetSymbol(SymbolOf(i));
      item->SetTyp(bcSZ);
      item->ForU.SetText("0,25");
      item->ForD.SetText("0,4");
      (i < kMultilayer ? Multilayer : Standard).InsertItem(std::move(item));
    }
    PlacedLinks().MultyLayerCat = &Multilayer;
    CoreGlobals().DataVersion = 1;
    for (int i = 0; withPlaced && i < kPlaced; ++i) {
      auto placed = std::make_unique<TDatBC_Data>();
      placed->SetD_DisplaySymbol(PlacedSymbolOf(i));
      Placed.push_back(std::move(placed));
    }
  }
  ~TBenchCatalogues() {
    Placed.clear();
    PlacedLinks() = TPlacedLinks{};
    CoreGlobals().DataVersion = 0;
  }
};

void BM_PlacedComponentsBindByDisplaySymbol(benchmark::State& state) {
  TBenchCatalogues c;
  int64_t bound = 0;
  for (auto _ : state) {
    ++CoreGlobals().DataVersion;
    c.Multilayer.RaiseLookUpStamp();
    for (const auto& placed : c.Placed) bound += placed->GetCatBC() != nullptr;
  }
  benchmark::DoNotOptimize(bound);
  if (bound != static_cast<int64_t>(state.iterations()) * kPlaced) state.SkipWithError("a component found nothing");
  state.counters["components"] = kPlaced;
}
BENCHMARK(BM_PlacedComponentsBindByDisplaySymbol)->Unit(benchmark::kMicrosecond);

void BM_PlacedSymbolsInUnorderedMap(benchmark::State& state) {
  TBenchCatalogues c(false);
  std::unordered_map<std::string, const TCatItem*> map;
  for (int i = 0; i < kMultilayer + kStandard; ++i) {
    const std::string symbol = SymbolOf(i);
    map.emplace(symbol, i < kMultilayer ? c.Multilayer.FindByDisplaySymbol(symbol)
                                        : c.Standard.FindByDisplaySymbol(symbol));
  }
  std::vector<std::string> symbols;
  for (int i = 0; i < kPlaced; ++i) symbols.push_back(PlacedSymbolOf(i));
  int64_t bound = 0;
  for (auto _ : state)
    for (const std::string& symbol : symbols) {
      const auto it = map.find(symbol);
      bound += it != map.end() && it->second;
    }
  benchmark::DoNotOptimize(bound);
  state.counters["components"] = kPlaced;
}
BENCHMARK(BM_PlacedSymbolsInUnorderedMap)->Unit(benchmark::kMicrosecond);

}  // namespace
