// 16 000 inserts into a catalogue, each followed by a symbol look-up, beside
// the same inserts and look-ups with a std::unordered_map of upper-case
// symbols: the catalogue keeps its look-up index current instead of building
// it again for the look-up that follows an insert.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "core/collections/core_classes.h"
#include "core/messages/message_box.h"
#include "core/text/text_compare.h"

namespace {

using namespace hqz;

constexpr int kInserts = 16000;

void Start() {
  static const bool kStarted = [] {
    SetMessageBoxesEnabled(false);
    RegisterCoreClasses();
    StartCatalog();
    return true;
  }();
  (void)kStarted;
}

// The symbols in the order they are inserted, and after each insert the
// symbol looked up: one inserted before, picked at random. Argument 0: in
// no order (items adopted as they are asked for); 1: in their sorted order
// (items read from a file), where the list appends every item.
struct TSteps {
  std::vector<std::string> Symbols, Keys;
  explicit TSteps(bool sorted) {
    std::mt19937 random(11);
    for (int i = 0; i < kInserts; ++i) {
      std::string number = std::to_string(sorted ? 100000 + i : i * 7919 % 100003);
      Symbols.push_back("SYM-" + number);
      Keys.push_back(Symbols[static_cast<size_t>(random() % static_cast<unsigned>(i + 1))]);
    }
  }
};

const TSteps& Steps(int64_t sorted) {
  static const TSteps kUnsorted(false), kSorted(true);
  return sorted ? kSorted : kUnsorted;
}

std::unique_ptr<TCatItem> MakeItem(const std::string& symbol) {
  auto item = std::make_unique<TSDPCatItem>();
  item->SetSymbol(symbol);
  item->SetTyp(1);
  return item;
}

void BM_CatalogueInsertThenLookUp(benchmark::State& state) {
  Start();
  const TSteps& steps = Steps(state.range(0));
  for (auto _ : state) {
    TCat cat;
    int64_t found = 0;
    for (int i = 0; i < kInserts; ++i) {
      cat.InsertItem(MakeItem(steps.Symbols[static_cast<size_t>(i)]));
      found += cat.FindBySymbol(steps.Keys[static_cast<size_t>(i)], true) != nullptr;
    }
    if (found != kInserts) state.SkipWithError("a symbol was not found");
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kInserts);
}
BENCHMARK(BM_CatalogueInsertThenLookUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_UnorderedMapInsertThenLookUp(benchmark::State& state) {
  Start();
  const TSteps& steps = Steps(state.range(0));
  for (auto _ : state) {
    std::unordered_map<std::string, std::unique_ptr<TCatItem>> map;
    int64_t found = 0;
    for (int i = 0; i < kInserts; ++i) {
      const std::string& symbol = steps.Symbols[static_cast<size_t>(i)];
      map.emplace(AnsiUpperCase(symbol), MakeItem(symbol));
      found += map.find(AnsiUpperCase(steps.Keys[static_cast<size_t>(i)])) != map.end();
    }
    if (found != kInserts) state.SkipWithError("a symbol was not found");
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kInserts);
}
BENCHMARK(BM_UnorderedMapInsertThenLookUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
