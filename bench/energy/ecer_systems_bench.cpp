// The six building-services systems of 2 000 room groups computed again
// after the data changed: real room-group certificate objects under one
// building's, each group's owner a plain build part answering its areas and
// needs. Heating of one item (efficiency 0.8) with a circulation pump,
// ventilation heat without an installation, electricity priced at 3 by the
// building's item; hot water, cooling and lighting as a new object has them.
// Each round is one data version under the fixed-tree scope the year step
// holds. Beside it, the same products and sums as a plain loop over doubles.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/base/core_globals.h"
#include "core/values/no_value.h"
#include "energy/certificate/ecer_test_owner.h"
#include "energy/systems/c_system.h"
#include "energy/systems/e_system.h"
#include "energy/systems/h_system.h"
#include "energy/systems/l_system.h"
#include "energy/systems/pom_system.h"
#include "energy/systems/system_globals.h"
#include "energy/systems/v_system.h"
#include "energy/systems/w_system.h"

namespace {

using namespace hqz;
using hqz::test::TTestOwner;

constexpr int kGroups = 2000;
constexpr double kArea = 100, kQHN = 8000, kQVHN = 3000, kEta = 0.8, kPumpQel = 0.2, kWel = 3;
constexpr int32_t kPumpTel = 5000;

class TBenchPart : public TTestOwner {
 public:
  using TTestOwner::TTestOwner;
  double ECerQHN() const override { return kQHN; }
  double ECerQVHN() const override { return kQVHN; }
};

struct TBenchGroups {
  TDatBuildingECer Building;
  TBenchPart BuildingPart{TECerOwnerKind::Building, Building};
  std::vector<std::unique_ptr<TDatRoomGroupECer>> Groups;
  std::vector<std::unique_ptr<TBenchPart>> Parts;

  TBenchGroups() {
    CoreGlobals().DataVersion = 1;
    BuildingPart.Fh = kArea * kGroups;
    Building.E->SetD_InstExist(1);
    Building.E->Item(0)->D_ForW = "3", Building.E->Item(0)->D_W = kWel;
    Building.E->DataChanged();
    for (int k = 0; k < kGroups; ++k) {
      auto group = std::make_unique<TDatRoomGroupECer>();
      auto part = std::make_unique<TBenchPart>(TECerOwnerKind::RoomGroup, *group, &BuildingPart);
      part->Fh = kArea;
      group->H->SetD_InstExist(1);
      auto& item = static_cast<TDatHSystemItem&>(*group->H->Item(0));
      item.Eta[TDatHSystemItem::etaHg].For = "0.8", item.Eta[TDatHSystemItem::etaHg].Value = kEta;
      TSystemDevice& pump = group->H->Devices[TDatHSystem::hPompCir];
      pump.ForQel = "0.2", pump.Qel = kPumpQel;
      pump.ForTel = "5000", pump.Tel = kPumpTel;
      Groups.push_back(std::move(group));
      Parts.push_back(std::move(part));
    }
  }
  ~TBenchGroups() {
    Groups.clear();
    Parts.clear();
    CoreGlobals().DataVersion = 0;
  }
};

double Add(double sum, double v) { return IsNoValueFloat(v) ? sum : sum + v; }

// Each system brought up to date, as the certificate's year step does,
// and its primary energy with the auxiliaries' added.
double GroupQP(const TDatRoomGroupECer& g) {
  double sum = 0;
  for (TDatCommonPomSystem* system :
       {static_cast<TDatCommonPomSystem*>(g.H.get()), static_cast<TDatCommonPomSystem*>(g.V.get()),
        static_cast<TDatCommonPomSystem*>(g.W.get()), static_cast<TDatCommonPomSystem*>(g.C.get()),
        static_cast<TDatCommonPomSystem*>(g.L.get())}) {
    system->DataChanged();
    sum = Add(sum, system->GetQP_System());
    sum = Add(sum, system->GetQP_stools());
  }
  g.E->DataChanged();
  return Add(sum, g.E->GetQP_System());
}

void BM_ECerSystemsCalc(benchmark::State& state) {
  TBenchGroups groups;
  for (auto _ : state) {
    ++CoreGlobals().DataVersion;
    const TECerTreeFixed fixed;
    double sum = 0;
    for (const auto& g : groups.Groups) sum += GroupQP(*g);
    benchmark::DoNotOptimize(sum);
  }
  // The primary energy of one group, to hold beside the plain loop's.
  state.counters["QP"] = GroupQP(*groups.Groups.front());
  state.SetItemsProcessed(state.iterations() * kGroups);
}
BENCHMARK(BM_ECerSystemsCalc)->Unit(benchmark::kMillisecond);

// The same products and sums from the same numbers, each read from memory
// and each result stored: the heating item's share of the need, its final
// energy through its one efficiency; the pump's electricity, priced at the
// building's factor and in the row of the building's one electricity item;
// the ventilation item's share of its need through an efficiency of 1 (it
// has none and no carrier); the electricity system's factor from its item.
void BM_ECerSystemsPlainLoop(benchmark::State& state) {
  struct TGroup {
    double A, QHN, HShare, Eta, Qel, Tel, Wequ, RowShare, W, QVHN, VShare, VEta, EShare;
  };
  struct TResult {
    double HQN, HQK, Eel, QPStools, RowQK, RowQP, VQN, VQK, EWequ;
  };
  std::vector<TGroup> groups(kGroups,
                             TGroup{kArea, kQHN, 100, kEta, kPumpQel, kPumpTel, kWel, 100, kWel, kQVHN, 100, 1, 100});
  std::vector<TResult> results(kGroups);
  double one = 0;
  for (auto _ : state) {
    double sum = 0;
    for (int k = 0; k < kGroups; ++k) {
      const TGroup& g = groups[k];
      TResult& r = results[k];
      r.HQN = g.HShare * g.QHN / 100;
      r.HQK = r.HQN / g.Eta;
      r.Eel = g.Qel * g.Tel * g.A / 1000;
      r.QPStools = r.Eel * g.Wequ;
      r.RowQK = r.Eel * g.RowShare / 100;
      r.RowQP = r.RowQK * g.W;
      r.VQN = g.VShare * g.QVHN / 100;
      r.VQK = r.VQN / g.VEta;
      r.EWequ = g.EShare * g.W / 100;
      one = r.HQK + r.QPStools + r.VQK;
      sum += one;
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(results.data());
    benchmark::ClobberMemory();
  }
  state.counters["QP"] = one;
  state.SetItemsProcessed(state.iterations() * kGroups);
}
BENCHMARK(BM_ECerSystemsPlainLoop)->Unit(benchmark::kMillisecond);

}  // namespace
