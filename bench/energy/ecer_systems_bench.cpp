// The six building-services systems of 2 000 room groups computed again
// after the data changed: real room-group certificate objects under one
// building's, each group's owner a plain build part answering its areas and
// needs. Heating of one item (efficiency 0.8) with a circulation pump,
// ventilation heat without an installation, electricity priced at 3 by the
// building's item; hot water, cooling and lighting as a new object has them.
// Beside it, the same products and sums as a plain loop over doubles.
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
  for (TDatCommonSystem* system :
       {static_cast<TDatCommonSystem*>(g.H.get()), static_cast<TDatCommonSystem*>(g.V.get()),
        static_cast<TDatCommonSystem*>(g.W.get()), static_cast<TDatCommonSystem*>(g.C.get()),
        static_cast<TDatCommonSystem*>(g.L.get()), static_cast<TDatCommonSystem*>(g.E.get())}) {
    system->DataChanged();
    sum = Add(sum, system->GetQP_System());
    if (const auto* pom = dynamic_cast<const TDatCommonPomSystem*>(system)) sum = Add(sum, pom->GetQP_stools());
  }
  return sum;
}

void BM_ECerSystemsCalc(benchmark::State& state) {
  TBenchGroups groups;
  for (auto _ : state) {
    ++CoreGlobals().DataVersion;
    double sum = 0;
    for (const auto& g : groups.Groups) sum += GroupQP(*g);
    benchmark::DoNotOptimize(sum);
  }
  // The primary energy of one group, to hold beside the plain loop's.
  state.counters["QP"] = GroupQP(*groups.Groups.front());
  state.SetItemsProcessed(state.iterations() * kGroups);
}
BENCHMARK(BM_ECerSystemsCalc)->Unit(benchmark::kMillisecond);

// The same primary energy from the same numbers: the heating's final energy
// through its efficiency, the pump's electricity priced at the building's
// factor, the ventilation heat counted once at the factor 1 (its item has
// neither efficiency nor carrier).
void BM_ECerSystemsPlainLoop(benchmark::State& state) {
  struct TGroup {
    double A, QHN, QVHN, Eta, Qel, Tel, W;
  };
  std::vector<TGroup> groups(kGroups, TGroup{kArea, kQHN, kQVHN, kEta, kPumpQel, kPumpTel, kWel});
  double one = 0;
  for (auto _ : state) {
    double sum = 0;
    for (const TGroup& g : groups) {
      const double eel = g.Qel * g.Tel * g.A / 1000;
      const double heating = g.QHN / g.Eta + eel * g.W;
      const double ventilation = g.QVHN;
      one = heating + ventilation;
      sum += one;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["QP"] = one;
  state.SetItemsProcessed(state.iterations() * kGroups);
}
BENCHMARK(BM_ECerSystemsPlainLoop)->Unit(benchmark::kMillisecond);

}  // namespace
