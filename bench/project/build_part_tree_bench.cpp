// The roll-up of a building tree of about 10 000 parts (the building, 10
// zones, 100 room groups, 9 900 rooms): every part's AddToParent over the
// list of all parts, and the lazy child sums the building answers once the
// data changed (each part recomputes its sums and mean temperatures from its
// children on first use). Beside each, the same sums over the same parts as
// a plain loop over doubles with parent indices.
#include <benchmark/benchmark.h>

#include <algorithm>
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
  // As a room answers the pass: brought up to date once, heated and not
  // cooled from its own state.
  TRollUp RollUp() override {
    UpdateIfOutdated();
    return {Areas(), TiH, TiC, TiH, kNoValueFloat};
  }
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
  std::vector<std::unique_ptr<TCustomDatBuildPart>> Owned;
  TBuildPartTree Tree;
  TDatGlobalBuildPart Building;
  std::vector<TCustomDatBuildPart*> Parts;

  TCustomDatBuildPart* Own(std::unique_ptr<TCustomDatBuildPart> part, int32_t level) {
    part->SetTreeLevel(level);
    Owned.push_back(std::move(part));
    return Owned.back().get();
  }

  TBenchTree() {
    BuildPartGlobals().Building = &Building;
    BuildPartGlobals().Tree = &Tree;
    CoreGlobals().DataVersion = 1;
    int room = 0;
    for (int z = 0; z < kZones; ++z) {
      Parts.push_back(Own(std::make_unique<TBenchZone>(), 0));
      for (int g = 0; g < kGroupsPerZone; ++g) {
        Parts.push_back(Own(std::make_unique<TBenchGroup>(), 1));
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
          Parts.push_back(Own(std::move(part), 2));
        }
      }
    }
    Tree.Follow(Parts);
  }
  ~TBenchTree() {
    Tree.Clear();
    Owned.clear();
    ResetBuildPartGlobals();
    CoreGlobals().DataVersion = 0;
  }
  // All eight sums AddToParent forms, as the plain loop clears all of its.
  static void ClearChildSums(TCustomDatBuildPart& p) {
    p.ChildF = p.ChildFh = p.ChildV = p.ChildVh = p.ChildFc = p.ChildVc = p.ChildFh_use = p.ChildF_use =
        kNoValueFloat;
  }
  void ClearChildSums() {
    ClearChildSums(Building);
    for (TCustomDatBuildPart* p : Parts) ClearChildSums(*p);
  }
};

// The same tree as plain numbers: each node its parent's index (-1 the
// building), its kind and its area, volume and temperature, and the same
// sums the parts form: the six areas and volumes AddToParent hands up (the
// cooled ones are no value without cooling), and for the lazy sums also the
// volume-weighted mean temperatures of all and of the heated rooms and the
// counts of rooms, groups and zones.
struct TPlainTree {
  enum TKind { kZone, kGroup, kRoom };
  struct TNode {
    int Parent;
    TKind Kind;
    double F, V, Ti;
  };
  struct TSums {
    double F, Fh, Fh_use, F_use, V, Vh;
    double VTi, VWeight, VhTi, VhWeight;
    int Rooms, Groups, Zones;
  };
  std::vector<TNode> Nodes;
  std::vector<TSums> Sums;
  TPlainTree() {
    int room = 0;
    for (int z = 0; z < kZones; ++z) {
      const int zone = Add({-1, kZone, 0, 0, 0});
      for (int g = 0; g < kGroupsPerZone; ++g) {
        const int group = Add({zone, kGroup, 0, 0, 0});
        for (int r = 0; r < kRoomsPerGroup; ++r, ++room)
          Add({group, kRoom, RoomArea(room), 2.5 * RoomArea(room), RoomTemperature(room)});
      }
    }
    Sums.resize(Nodes.size() + 1);
  }
  int Add(const TNode& node) {
    Nodes.push_back(node);
    return static_cast<int>(Nodes.size()) - 1;
  }
  // Rooms first, then groups and zones: a node's sums are complete before
  // it adds them to its parent (the building is the last slot).
  template <bool kWithMeans>
  void Sum() {
    std::fill(Sums.begin(), Sums.end(), TSums{});
    const size_t building = Nodes.size();
    for (size_t i = Nodes.size(); i-- > 0;) {
      const TNode& n = Nodes[i];
      TSums& own = Sums[i];
      TSums& to = Sums[n.Parent < 0 ? building : static_cast<size_t>(n.Parent)];
      if (n.Kind == kRoom) {
        // A room's area, heated area and the used areas are its one area.
        to.F += n.F;
        to.Fh += n.F;
        to.Fh_use += n.F;
        to.F_use += n.F;
        to.V += n.V;
        to.Vh += n.V;
        if (kWithMeans) {
          to.VTi += n.V * n.Ti;
          to.VWeight += n.V;
          to.VhTi += n.V * n.Ti;
          to.VhWeight += n.V;
          ++to.Rooms;
        }
        continue;
      }
      to.F += own.F;
      to.Fh += own.Fh;
      to.Fh_use += own.Fh_use;
      to.F_use += own.F_use;
      to.V += own.V;
      to.Vh += own.Vh;
      if (kWithMeans) {
        // The part's mean temperatures enter its parent's with its volumes.
        to.VTi += own.VTi / own.VWeight * own.V;
        to.VWeight += own.V;
        to.VhTi += own.VhTi / own.VhWeight * own.Vh;
        to.VhWeight += own.Vh;
        to.Rooms += own.Rooms;
        to.Groups += own.Groups + (n.Kind == kGroup ? 1 : 0);
        to.Zones += own.Zones + (n.Kind == kZone ? 1 : 0);
      }
    }
  }
  double MeanTi() const { return Sums.back().VTi / Sums.back().VWeight; }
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

// Beside AddToParent: the area and volume sums.
void BM_BuildPartAreaSumsAsPlainLoop(benchmark::State& state) {
  TPlainTree t;
  for (auto _ : state) {
    t.Sum<false>();
    benchmark::DoNotOptimize(t.Sums.back().Fh);
  }
  state.counters["parts"] = static_cast<double>(t.Nodes.size() + 1);
}
BENCHMARK(BM_BuildPartAreaSumsAsPlainLoop)->Unit(benchmark::kMicrosecond);

// Beside the lazy child sums: the same with the mean temperatures and counts.
void BM_BuildPartSumsAsPlainLoop(benchmark::State& state) {
  TPlainTree t;
  for (auto _ : state) {
    t.Sum<true>();
    benchmark::DoNotOptimize(t.MeanTi());
  }
  state.counters["parts"] = static_cast<double>(t.Nodes.size() + 1);
}
BENCHMARK(BM_BuildPartSumsAsPlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
