// Inserting and finding 100 000 keys in a sorted collection beside std::map and
// a sorted std::vector, loading a collection of 100 000 small items from a
// memory stream beside reading the same bytes into a plain vector, and
// inserting 20 000 items of one symbol beside 20 000 of distinct symbols into
// a symbol collection (goal: within 2x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/collections/core_classes.h"
#include "core/collections/sorted_collection.h"
#include "core/stream/object_stream.h"

namespace {

using namespace hqz;

// The benchmarks share one shuffled key list and one small item type, so the containers differ
// while the input stays the same. The insert and find runs build a container from empty in each
// round and then look up every key. The load runs start from bytes that StoredCollection prepares
// once, which also registers the classes before any of them is stored or loaded. The symbol runs
// use items of another class and choose their input by the benchmark argument.
constexpr int kKeys = 100000;

// Its whole stored state is the four-byte Key, so Load and Store must stay mirror images; the
// plain vector load also calls Load directly.
class TBenchItem : public TStreamableObject {
  HQZ_CLASS(TBenchItem)
 public:
  int32_t Key = 0;
  TBenchItem() = default;
  explicit TBenchItem(int32_t key) : Key(key) {}
  void Load(TObjectStream& s) override { Key = s.ReadInteger(); }
  void Store(TObjectStream& s) const override { s.WriteInteger(Key); }
};
HQZ_DEFINE_CLASS(TBenchItem, TStreamableObject, .Code = 0x0100BE01)

class TKeySortedCollection : public TCustomSortedCollection {
 public:
  int32_t Compare(const TStreamableObject* a, const TStreamableObject* b) const override {
    // The casts are unchecked, so this collection may hold and be searched with TBenchItem objects
    // only.
    const int32_t x = static_cast<const TBenchItem*>(a)->Key, y = static_cast<const TBenchItem*>(b)->Key;
    // Comparing instead of subtracting keeps the sign right for keys far apart, where x - y could
    // overflow.
    return x < y ? -1 : x > y ? 1 : 0;
  }
};

const std::vector<int32_t>& Keys() {
  static const std::vector<int32_t> kEys = [] {
    std::vector<int32_t> k(kKeys);
    // The step of 7 makes all keys distinct, from 3 up to 99999 * 7 + 3 = 699996, so no insert
    // meets a duplicate. The fixed seed below gives the same order to every container.
    for (int i = 0; i < kKeys; ++i) k[static_cast<size_t>(i)] = i * 7 + 3;
    std::shuffle(k.begin(), k.end(), std::mt19937(12345));
    return k;
  }();
  return kEys;
}

void BM_SortedCollectionInsertFind(benchmark::State& state) {
  for (auto _ : state) {
    TKeySortedCollection c;
    for (int32_t k : Keys()) c.Insert(std::make_unique<TBenchItem>(k));
    // One probe item on the stack is reused for all searches, so the find half allocates no items.
    TBenchItem key;
    int64_t found = 0;
    for (int32_t k : Keys()) {
      key.Key = k;
      int32_t index = 0;
      found += c.Search(&key, index);
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_SortedCollectionInsertFind)->Unit(benchmark::kMillisecond);

void BM_StdMapInsertFind(benchmark::State& state) {
  for (auto _ : state) {
    std::map<int32_t, std::unique_ptr<TBenchItem>> m;
    for (int32_t k : Keys()) m.emplace(k, std::make_unique<TBenchItem>(k));
    int64_t found = 0;
    for (int32_t k : Keys()) found += m.count(k);
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_StdMapInsertFind)->Unit(benchmark::kMillisecond);

void BM_SortedVectorInsertFind(benchmark::State& state) {
  // lower_bound calls this with the element first and the bare key second, so no probe item is
  // needed.
  auto less = [](const std::unique_ptr<TBenchItem>& p, int32_t k) { return p->Key < k; };
  for (auto _ : state) {
    std::vector<std::unique_ptr<TBenchItem>> v;
    for (int32_t k : Keys()) {
      auto it = std::lower_bound(v.begin(), v.end(), k, less);
      // The iterator serves as both duplicate test and insert position: with 3 and 17 present, key
      // 10 finds 17 and goes in before it. The later pointers are shifted on each such insert.
      if (it == v.end() || (*it)->Key != k) v.insert(it, std::make_unique<TBenchItem>(k));
    }
    int64_t found = 0;
    for (int32_t k : Keys()) {
      auto it = std::lower_bound(v.begin(), v.end(), k, less);
      found += it != v.end() && (*it)->Key == k;
    }
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_SortedVectorInsertFind)->Unit(benchmark::kMillisecond);

// The stored form of a collection of 100 000 small items.
const std::string& StoredCollection() {
  static const std::string kBytes = [] {
    // Registration comes before the collection is stored, and the load benchmarks rely on it too,
    // as they register nothing themselves. The static initializer runs it once, on the first call.
    RegisterCoreClasses();
    RegisterStreamable(TBenchItem::StaticClass());
    TObjectCollection c;
    for (int32_t k : Keys()) c.Insert(std::make_unique<TBenchItem>(k));
    auto s = TObjectStream::CreateMemory();
    c.Store(*s);
    return s->MemoryData();
  }();
  return kBytes;
}

void BM_PlainVectorLoad(benchmark::State& state) {
  const std::string& bytes = StoredCollection();
  for (auto _ : state) {
    auto s = TObjectStream::CreateMemory(bytes);
    const int32_t count = s->ReadInteger();
    // After the count come two more integers of the collection's header; they are read only to
    // move on to the first item.
    s->ReadInteger();
    s->ReadInteger();
    std::vector<std::unique_ptr<TBenchItem>> v;
    v.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
      // Each item is preceded by a cardinal. It is dropped here because the loop already knows the
      // type to create, but it must be read or Key would come from the wrong bytes.
      s->ReadCardinal();
      auto item = std::make_unique<TBenchItem>();
      item->Load(*s);
      v.push_back(std::move(item));
    }
    benchmark::DoNotOptimize(v.data());
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_PlainVectorLoad)->Unit(benchmark::kMillisecond);

void BM_CollectionLoad(benchmark::State& state) {
  const std::string& bytes = StoredCollection();
  for (auto _ : state) {
    // The stream is created inside the timed part here and in the plain load, so its cost falls on
    // both sides alike.
    auto s = TObjectStream::CreateMemory(bytes);
    TObjectCollection c;
    c.Load(*s);
    benchmark::DoNotOptimize(c.Count());
  }
  state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_CollectionLoad)->Unit(benchmark::kMillisecond);

constexpr int kSymbolItems = 20000;

// Arg 1: one symbol for all; 0: distinct symbols in the order a file of the
// program lists them (ascending); 2: distinct symbols in descending order,
// each going first as an item of the one symbol does under Insert.
std::vector<std::string> Symbols(int64_t kind) {
  std::vector<std::string> symbols;
  // Starting at 100000 keeps every number at six digits, so G100000 to G119999 sort as text in the
  // same order as by number.
  for (int i = 0; i < kSymbolItems; ++i)
    symbols.push_back(kind == 1 ? std::string("GRZEJNIK") : "G" + std::to_string(100000 + i));
  if (kind == 2) std::reverse(symbols.begin(), symbols.end());
  return symbols;
}

std::unique_ptr<TSymbolLinesItem> SymbolItem(const std::string& symbol) {
  auto item = std::make_unique<TSymbolLinesItem>();
  item->Symbol = symbol;
  return item;
}

// Insert: an equal item goes before the equal ones.
void BM_SymbolInsert(benchmark::State& state) {
  const std::vector<std::string> symbols = Symbols(state.range(0));
  for (auto _ : state) {
    TCustomSortedBySymbolCollection c;
    // This is set before the first insert because argument 1 brings 20000 items with equal
    // symbols.
    c.Duplicates = true;
    for (const std::string& s : symbols) c.Insert(SymbolItem(s));
    benchmark::DoNotOptimize(c.Count());
  }
  state.SetItemsProcessed(state.iterations() * kSymbolItems);
}
BENCHMARK(BM_SymbolInsert)->ArgName("symbols")->Arg(1)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// A reader that keeps the stored order of equal items: after the last equal one.
void BM_SymbolInsertAfterEqual(benchmark::State& state) {
  const std::vector<std::string> symbols = Symbols(state.range(0));
  for (auto _ : state) {
    TCustomSortedBySymbolCollection c;
    c.Duplicates = true;
    for (const std::string& s : symbols) {
      auto item = SymbolItem(s);
      // The position is taken in a statement of its own, before the item is moved away. With one
      // symbol for all, each item lands at the end: the third gets index 2.
      const int32_t index = c.SearchAfterEqual(item.get());
      c.AtInsert(index, std::move(item));
    }
    benchmark::DoNotOptimize(c.Count());
  }
  state.SetItemsProcessed(state.iterations() * kSymbolItems);
}
// The descending input is not run here: equal items go to the end in this benchmark, and the
// ascending input already places its items there.
BENCHMARK(BM_SymbolInsertAfterEqual)->ArgName("symbols")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
