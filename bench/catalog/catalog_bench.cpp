// Loading a catalogue of 10 000 items from its file beside reading the same
// bytes into a buffer; loading 20 000 items that share one symbol beside
// 20 000 with distinct symbols; and 100 000 symbol look-ups through a chain
// of three catalogues beside a std::unordered_map of the same symbols.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "core/collections/core_classes.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"

namespace {

using namespace hqz;

// Catalogue files are written once to temporary folders and then loaded in the timed loops, while
// the look-ups work on catalogues filled in memory. Whatever a benchmark needs is built on first
// use and before its loop, so only loading, reading or searching is timed. Start must run before a
// catalogue is filled, saved or loaded, and each path to one goes through it. Items come from one
// function of their index, so the same index gives the same symbol in the files, the chain and the
// look-up keys.
constexpr int kItems = 10000;
constexpr int kLookUps = 100000;

// An item class of the benchmark's own, which Start registers as streamable before any file is
// written or read.
class TBenchCatItem : public TSDPCatItem {
  HQZ_CLASS(TBenchCatItem)
};
HQZ_DEFINE_CLASS(TBenchCatItem, TSDPCatItem, .Code = 0x0104BE01)

TFileVerInfo& Signatures() {
  // Saving and loading both use this one object, so the signature written is the one expected on
  // reading.
  static TFileVerInfo info("VTRCDBEN1.00", "", "", "", "", true, nullptr);
  return info;
}

// 7919 and 100003 are both prime, so indices below 100003 give distinct symbols in a scattered
// order: 1 gives SYM-7919, 13 gives SYM-2944 (102947 - 100003). The largest index used, 19999,
// keeps the product at about 158 million, within an int.
std::string Symbol(int i) { return "SYM-" + std::to_string(i * 7919 % 100003); }

void Start() {
  // The initializer of a static runs once, so repeated calls do not register the classes again.
  static const bool kStarted = [] {
    // Message boxes go off first, so that nothing later in the run stops to wait for an answer.
    SetMessageBoxesEnabled(false);
    RegisterCoreClasses();
    StartCatalog();
    RegisterStreamable(TBenchCatItem::StaticClass());
    return true;
  }();
  (void)kStarted;
}

std::unique_ptr<TBenchCatItem> MakeItem(int i) {
  auto item = std::make_unique<TBenchCatItem>();
  item->SetSymbol(Symbol(i));
  item->SetDescription("Opis elementu katalogu numer " + std::to_string(i) + ", warstwa konstrukcyjna");
  item->SetProducer("PRODUCENT " + std::to_string(i % 37));
  item->SetTyp(i % 20);
  return item;
}

// A folder of its own, removed with what it holds when the program ends.
struct TBenchDir {
  std::string Path;
  TBenchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hqz_catalog_bench_XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's, hence the writable string, which is kept
    // as the path afterwards.
    if (!::mkdtemp(pattern.data())) std::abort();
    Path = pattern;
  }
  ~TBenchDir() {
    // With an error code remove_all reports a failure there and does not throw one out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
  }
};

// The catalogue file of kItems items, written once.
const std::string& CatalogueFile() {
  // The folder must be declared before the name: the function that writes the file needs its path.
  // Being static, it lasts until the program exits, so the file is there for every run.
  static const TBenchDir kDir;
  static const std::string kName = [] {
    Start();
    const std::string file = kDir.Path + "/bench.cat";
    TCat cat;
    for (int i = 0; i < kItems; ++i) cat.InsertItem(MakeItem(i));
    if (!cat.SaveToFile(file, Signatures())) std::abort();
    return file;
  }();
  return kName;
}

void BM_CatalogueLoad(benchmark::State& state) {
  const std::string& file = CatalogueFile();
  for (auto _ : state) {
    TCat cat;
    cat.LoadFromFile(file, Signatures(), true, false);
    if (cat.GetCount() != kItems) state.SkipWithError("not every item was read");
    benchmark::DoNotOptimize(cat.GetCount());
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_CatalogueLoad)->Unit(benchmark::kMillisecond);

constexpr int kEqualKeyItems = 20000;

// The file of kEqualKeyItems items, with distinct symbols (0) or one symbol (1).
const std::string& EqualKeyFile(int64_t oneSymbol) {
  static const TBenchDir kDir;
  static const auto kWrite = [](bool one) {
    Start();
    const std::string file = kDir.Path + (one ? "/one.cat" : "/distinct.cat");
    TCat cat;
    for (int i = 0; i < kEqualKeyItems; ++i) {
      auto item = MakeItem(i);
      // Only the symbol is replaced; description, producer and type stay as in the other file, so
      // the two loads differ in their keys alone.
      if (one) item->SetSymbol("SYM");
      cat.InsertItem(std::move(item));
    }
    // The count shows that the catalogue kept all the items with equal symbols; had it dropped
    // some, the two files would not be comparable.
    if (cat.GetCount() != kEqualKeyItems || !cat.SaveToFile(file, Signatures())) std::abort();
    return file;
  };
  // Both files are written on the first call, whichever is asked for, and before the caller's loop
  // starts.
  static const std::string kDistinct = kWrite(false), kOne = kWrite(true);
  return oneSymbol ? kOne : kDistinct;
}

void BM_CatalogueLoadEqualKeys(benchmark::State& state) {
  const std::string& file = EqualKeyFile(state.range(0));
  for (auto _ : state) {
    TCat cat;
    cat.LoadFromFile(file, Signatures(), true, false);
    if (cat.GetCount() != kEqualKeyItems) state.SkipWithError("not every item was read");
    benchmark::DoNotOptimize(cat.GetCount());
  }
  state.SetItemsProcessed(state.iterations() * kEqualKeyItems);
}
BENCHMARK(BM_CatalogueLoadEqualKeys)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CatalogueFileReadIntoBuffer(benchmark::State& state) {
  const std::string& file = CatalogueFile();
  for (auto _ : state) {
    std::ifstream in(file, std::ios::binary);
    // Stream buffer iterators take every byte as it is, without skipping white space. The
    // parentheses around the first argument keep the line from being read as a function
    // declaration.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    benchmark::DoNotOptimize(bytes.data());
  }
  // The item count of the file is given, not its bytes, so the rate compares directly with that of
  // BM_CatalogueLoad.
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_CatalogueFileReadIntoBuffer)->Unit(benchmark::kMillisecond);

// Three catalogues of a third of the items each, linked one behind the other.
struct TChain {
  TCat First, Second, Third;
  TChain() {
    Start();
    // Items are dealt out in turn, 3334 to First and 3333 each to Second and Third, so about two
    // thirds of the look-ups must go past the first catalogue.
    for (int i = 0; i < kItems; ++i) (i % 3 == 0 ? First : i % 3 == 1 ? Second : Third).InsertItem(MakeItem(i));
    First.SetLinkedCat(&Second);
    Second.SetLinkedCat(&Third);
  }
};

const std::vector<std::string>& LookUpKeys() {
  static const std::vector<std::string> kEys = [] {
    std::vector<std::string> k;
    // The fixed seed gives the same keys in each run and for both look-up benchmarks.
    std::mt19937 random(7);
    // The remainder keeps the index below kItems, so every key belongs to an item of the chain; on
    // average each symbol is asked for ten times.
    for (int i = 0; i < kLookUps; ++i) k.push_back(Symbol(static_cast<int>(random() % kItems)));
    return k;
  }();
  return kEys;
}

void BM_ChainLookUps(benchmark::State& state) {
  TChain chain;
  const auto& keys = LookUpKeys();
  for (auto _ : state) {
    int64_t found = 0;
    for (const std::string& key : keys) found += chain.First.FindBySymbol(key, true) != nullptr;
    // All keys exist, so a smaller number means that the search did not reach the linked
    // catalogues or missed an item.
    if (found != kLookUps) state.SkipWithError("a symbol was not found");
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kLookUps);
}
BENCHMARK(BM_ChainLookUps)->Unit(benchmark::kMillisecond);

void BM_UnorderedMapLookUps(benchmark::State& state) {
  // The map holds pointers to the chain's items, so the chain has to live as long as the map.
  TChain chain;
  std::unordered_map<std::string, TCatItem*> map;
  for (TCustomCat* cat : {static_cast<TCustomCat*>(&chain.First), static_cast<TCustomCat*>(&chain.Second),
                          static_cast<TCustomCat*>(&chain.Third)})
    for (int32_t i = 0; i < cat->GetCount(); ++i) map.emplace(cat->GetItemAt(i)->GetSymbol(), cat->GetItemAt(i));
  const auto& keys = LookUpKeys();
  for (auto _ : state) {
    int64_t found = 0;
    for (const std::string& key : keys) found += map.find(key) != map.end();
    benchmark::DoNotOptimize(found);
  }
  state.SetItemsProcessed(state.iterations() * kLookUps);
}
BENCHMARK(BM_UnorderedMapLookUps)->Unit(benchmark::kMillisecond);

}  // namespace
