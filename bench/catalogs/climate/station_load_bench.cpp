// Loading a catalogue file of 1 000 test stations of the new climate data,
// plain and protected as the shipped one is (argument 1), beside reading the
// same number of doubles as those stations hold through the object stream
// alone, from a file of the same folder. The goal: the catalogue load within
// three times the plain read.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/stations/station_modules.h"
#include "core/collections/core_classes.h"
#include "core/stream/object_stream.h"
#include "support/test_dir.h"
#include "test_stations.h"

namespace {

using namespace hqz;

constexpr int kStations = 1000;
// The doubles a station holds: number, position and file version; 42 a
// month (eight temperatures and sums on the horizontal, the tilt 0 and 32
// planes, the humidity); six yearly values.
constexpr int kDoublesPerStation = 4 + 12 * 42 + 6;

struct TStationFiles {
  test::TTempDir Dir{"hqz_station_bench"};
  TFileVerInfo Signature{kStMeteoNewSignature, "", "", "", "", true, nullptr};
  std::string Plain = Dir.File("plain.smn");
  std::string Protected = Dir.File(kStMeteoNewCatFile);
  std::string Doubles = Dir.File("doubles.bin");

  TStationFiles() {
    RegisterCoreClasses();
    StartCatalog();
    StartClimate();
    TCat cat;
    for (int i = 0; i < kStations; ++i) cat.InsertItem(MakeTestStationNew(i));
    Save(cat, Plain);
    cat.SetDataProtected(true);
    TSecondProtectionByte second;
    Save(cat, Protected);
    auto s = TObjectStream::CreateFile(Doubles, fmCreate);
    for (int i = 0; i < kStations * kDoublesPerStation; ++i) s->WriteDouble(i * 0.25);
    s->Close();
  }

  void Save(TCat& cat, const std::string& path) {
    if (!cat.SaveToFile(path, Signature)) throw std::runtime_error("cannot write " + path);
  }
};

TStationFiles& Files() {
  static TStationFiles files;
  return files;
}

void BM_StationCatalogueLoad(benchmark::State& state) {
  TStationFiles& files = Files();
  const bool isProtected = state.range(0) != 0;
  TSecondProtectionByte second;
  for (auto _ : state) {
    TCat cat;
    cat.SetDataProtected(isProtected);
    cat.LoadFromFile(isProtected ? files.Protected : files.Plain, files.Signature, true, true);
    if (cat.GetCount() != kStations) state.SkipWithError("the catalogue did not load");
    benchmark::DoNotOptimize(cat.GetItemAt(0));
  }
  state.SetItemsProcessed(state.iterations() * kStations);
}
BENCHMARK(BM_StationCatalogueLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The baseline: the stations' doubles, read one by one.
void BM_StationDoublesRead(benchmark::State& state) {
  TStationFiles& files = Files();
  for (auto _ : state) {
    auto s = TObjectStream::CreateFile(files.Doubles, fmOpenRead);
    double sum = 0;
    for (int i = 0; i < kStations * kDoublesPerStation; ++i) sum += s->ReadDouble();
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kStations);
}
BENCHMARK(BM_StationDoublesRead)->Unit(benchmark::kMillisecond);

}  // namespace
