// The roll-up of a building tree of about 10 000 parts (the building, 10
// zones, 100 room groups, 9 900 rooms): every part's AddToParent over the
// list of all parts, and the lazy child sums the building answers once the
// data changed (each part recomputes its sums and mean temperatures from its
// children on first use). Beside each, the same sums as a plain loop over
// doubles with parent indices.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/base/core_globals.h"
#include "core/values/no_value.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/build_part_tree.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/energy_parts.h"
#include "project/building/global_build_part.h"

namespace {

using namespace hqz;

constexpr int kZones = 10, kGroupsPerZone = 10, kRoomsPerGroup = 99;

// A room as the parts above it see it: typed areas, volumes and temperatures.
class TBenchRoom : public TCustomDatBuildPart, public IRoomContribution {
 public:
  TDatEo Eo;
  TDatEcerH EcerH;
  TDatEcerC EcerC;

  bool IsRoom() const override { return true; }
  bool HasOwnVentSystem() const override { return false; }
  void DataChanged() override { SetCalcState(false); }
  bool IsHeatedRoom() const override { return true; }
  bool IsCooledRoom() const override { return false; }
  bool IsCooledForECer() const override { return false; }
  const TCustomDatE* RoomEo() const override { return &Eo; }
  const TCustomDatE* RoomEcerH() const override { return &EcerH; }
  const TCustomDatE* RoomEcerC() const override { return &EcerC; }
  int32_t VentType() const override { return kNoValueInt; }
  double Vex() const override { return kNoValueFloat; }
  double EtaRecupEo() const override { return kNoValueFloat; }
  double EtaWGEo() const override { return kNoValueFloat; }
  double EtaRecirEo() const override { return kNoValueFloat; }
  TRoomLoads Loads(bool) const override { return {}; }
};

class TBenchZone : public TDatMultyGroupBuildPart {
 public:
  bool IsZone() const override { return true; }
};

class TBenchGroup : public TDatBuildPartWithEAndChildren {
 public:
  bool IsRoomGroup() const override { return true; }
  bool SumsRoomValuesForBuilding() const override { return false; }
};

double RoomArea(int i) { return 10 + i % 7; }
double RoomTemperature(int i) { return 18 + i % 5; }

// The tree in the list of all parts, the building above it.
struct TBenchTree {
  TBuildPartTree Tree;
  TDatGlobalBuildPart Building;
  std::vector<TCustomDatBuildPart*> Parts;

  TBenchTree() {
    BuildPartGlobals().Building = &Building;
    BuildPartGlobals().Tree = &Tree;
    CoreGlobals().DataVersion = 1;
    int room = 0;
    for (int z = 0; z < kZones; ++z) {
      Parts.push_back(Tree.Add(std::make_unique<TBenchZone>(), 0));
      for (int g = 0; g < kGroupsPerZone; ++g) {
        Parts.push_back(Tree.Add(std::make_unique<TBenchGroup>(), 1));
        for (int r = 0; r < kRoomsPerGroup; ++r, ++room) {
          auto part = std::make_unique<TBenchRoom>();
          const double f = RoomArea(room);
          part->SetD_ForF("x");
          part->D_F = f;
          part->SetD_ForFh("x");
          part->D_Fh = f;
          part->SetD_ForV("x");
          part->D_V = 2.5 * f;
          part->SetD_ForVh("x");
          part->D_Vh = 2.5 * f;
          part->TiH = RoomTemperature(room);
          Parts.push_back(Tree.Add(std::move(part), 2));
        }
      }
    }
  }
  ~TBenchTree() {
    Tree.Clear();
    ResetBuildPartGlobals();
    CoreGlobals().DataVersion = 0;
  }
  void ClearChildSums() {
    Building.ChildF = Building.ChildFh = Building.ChildV = Building.ChildVh = kNoValueFloat;
    for (TCustomDatBuildPart* p : Parts) p->ChildF = p->ChildFh = p->ChildV = p->ChildVh = kNoValueFloat;
  }
};

// The same tree as plain numbers: each node its parent's index (-1 the
// building) and its area, volume and temperature.
struct TPlainTree {
  std::vector<int> Parent;
  std::vector<double> F, V, Ti;
  std::vector<double> SumF, SumV, SumVTi;
  TPlainTree() {
    int room = 0;
    for (int z = 0; z < kZones; ++z) {
      const int zone = Add(-1, 0, 0, 0);
      for (int g = 0; g < kGroupsPerZone; ++g) {
        const int group = Add(zone, 0, 0, 0);
        for (int r = 0; r < kRoomsPerGroup; ++r, ++room)
          Add(group, RoomArea(room), 2.5 * RoomArea(room), RoomTemperature(room));
      }
    }
    SumF.resize(F.size() + 1);
    SumV.resize(F.size() + 1);
    SumVTi.resize(F.size() + 1);
  }
  int Add(int parent, double f, double v, double ti) {
    Parent.push_back(parent);
    F.push_back(f);
    V.push_back(v);
    Ti.push_back(ti);
    return static_cast<int>(F.size()) - 1;
  }
  // Rooms first, then groups and zones: a node's sums are complete before
  // it adds them to its parent (the building is the last slot).
  void Sum() {
    std::fill(SumF.begin(), SumF.end(), 0.0);
    std::fill(SumV.begin(), SumV.end(), 0.0);
    std::fill(SumVTi.begin(), SumVTi.end(), 0.0);
    const size_t building = F.size();
    for (size_t i = F.size(); i-- > 0;) {
      const size_t p = Parent[i] < 0 ? building : static_cast<size_t>(Parent[i]);
      SumF[p] += F[i] + SumF[i];
      SumV[p] += V[i] + SumV[i];
      SumVTi[p] += V[i] * Ti[i] + SumVTi[i];
    }
  }
  double MeanTi() const { return SumVTi.back() / SumV.back(); }
};

void BM_BuildPartAddToParent(benchmark::State& state) {
  TBenchTree t;
  for (auto _ : state) {
    t.ClearChildSums();
    t.Tree.AddAllToParents();
    benchmark::DoNotOptimize(t.Building.ChildFh);
  }
  state.counters["parts"] = static_cast<double>(t.Parts.size() + 1);
}
BENCHMARK(BM_BuildPartAddToParent)->Unit(benchmark::kMicrosecond);

void BM_BuildPartLazyChildSums(benchmark::State& state) {
  TBenchTree t;
  t.Building.RefreshChildren(false);
  for (TCustomDatBuildPart* p : t.Parts)
    if (auto* withChildren = dynamic_cast<TDatBuildPartWithEAndChildren*>(p)) withChildren->RefreshChildren(false);
  for (auto _ : state) {
    ++CoreGlobals().DataVersion;
    benchmark::DoNotOptimize(t.Building.GetC_Fh());
    benchmark::DoNotOptimize(t.Building.GetC_V());
    benchmark::DoNotOptimize(t.Building.GetC_Tih());
  }
  state.counters["parts"] = static_cast<double>(t.Parts.size() + 1);
}
BENCHMARK(BM_BuildPartLazyChildSums)->Unit(benchmark::kMicrosecond);

void BM_BuildPartSumsAsPlainLoop(benchmark::State& state) {
  TPlainTree t;
  for (auto _ : state) {
    t.Sum();
    benchmark::DoNotOptimize(t.MeanTi());
  }
  state.counters["parts"] = static_cast<double>(t.F.size() + 1);
}
BENCHMARK(BM_BuildPartSumsAsPlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
