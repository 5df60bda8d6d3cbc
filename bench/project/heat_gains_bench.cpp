// The internal heat gains of 2 000 room groups computed again after the
// data changed: each group's gains separately for persons and devices, with
// lighting (V_L 0.6, beta 0.2, 12 hours on working days), 10 device rows and
// 5 person rows. Beside it, the same sums as a plain loop over doubles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/base/core_globals.h"
#include "core/values/no_value.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_parts.h"
#include "project/buildparts/heat_gains.h"

namespace {

using namespace hqz;

constexpr int kGroups = 2000, kDevices = 10, kPersons = 5;
// kPersons3 is the number of persons in one row, while kPersons is the number of rows.
constexpr double kArea = 100, kCmA = 165, kQLight = 10, kBeta = 0.2, kFiLight = 0.9, kQDev = 150, kFiDev = 0.5,
                 kQPersonH = 120, kQPersonC = 100, kPersons3 = 3, kFiPerson = 0.8;
constexpr int kLightHours = 12;
// The plain loop writes the matching 0.6 as a literal, so the two have to be changed together.
constexpr int32_t kVentilation = 4;  // V_L 0.6

// The counts run 1, 2, 3, 4 and start over, so ten rows hold 23 devices.
double DeviceCount(int i) { return 1 + i % 4; }

class TBenchGroup : public TDatBuildPartWithEAndChildren {
 public:
  TBenchGroup() {
    // Text and number are set separately, and the text is a literal: a new kArea needs a new "100"
    // here as well.
    SetD_ForFh("100");
    D_Fh = kArea;
  }
  bool IsRoomGroup() const override { return true; }
  bool SumsRoomValuesForBuilding() const override { return false; }
  // A fixed value, the same one the plain loop divides by, so both sides work with one CmA.
  double GetCmA() const override { return kCmA; }
};

struct TBenchGroups {
  std::vector<std::unique_ptr<TBenchGroup>> Groups;
  std::vector<std::unique_ptr<TDatHeatGains>> Gains;

  TBenchGroups() {
    CoreGlobals().DataVersion = 1;
    for (int k = 0; k < kGroups; ++k) {
      auto group = std::make_unique<TBenchGroup>();
      auto gains = std::make_unique<TDatHeatGains>(kNoValueInt, group.get());
      TDatHeatGains& g = *gains;
      g.D_HGainsCalcMode = 2;
      g.D_DevHGainsCalcMode = 2;
      g.D_PeopleHGainsCalcMode = 3;
      g.D_ForQLight = "10", g.D_QLight = kQLight;
      g.D_LightHandleVantilation = kVentilation;
      g.D_BetaL = kBeta;
      g.D_FiLight = kFiLight;
      // Cleared first, so that exactly kDevices rows count whatever the constructor put there.
      g.DevItems.clear();
      for (int i = 0; i < kDevices; ++i) {
        auto item = std::make_unique<TDatQDevItem>();
        // Owner is a raw pointer to the gains object on the heap. Moving its unique_ptr into Gains
        // later leaves that address valid.
        item->Owner = &g;
        item->D_ForQDev = "150", item->D_QDev = kQDev;
        item->D_FornDev = "n", item->D_nDev = DeviceCount(i);
        item->D_FiDev = kFiDev;
        g.DevItems.push_back(std::move(item));
      }
      g.PersonItems.clear();
      for (int i = 0; i < kPersons; ++i) {
        auto item = std::make_unique<TDatQPersonItem>();
        item->Owner = &g;
        item->D_ForQPersonH = "120", item->D_QPersonH = kQPersonH;
        item->D_ForQPersonC = "100", item->D_QPersonC = kQPersonC;
        item->D_FornPerson = "3", item->D_nPerson = kPersons3;
        item->D_FiPerson = kFiPerson;
        g.PersonItems.push_back(std::move(item));
      }
      Groups.push_back(std::move(group));
      Gains.push_back(std::move(gains));
    }
  }
  ~TBenchGroups() {
    // The gains were built with raw pointers to their groups, so they go first.
    Gains.clear();
    Groups.clear();
    ResetBuildPartGlobals();
    CoreGlobals().DataVersion = 0;
  }
};

void BM_HeatGainsCalc(benchmark::State& state) {
  TBenchGroups groups;
  for (auto _ : state) {
    // One step of the version outdates the results of all groups at once, so every pass has work
    // to do.
    ++CoreGlobals().DataVersion;
    double sum = 0;
    for (auto& g : groups.Gains) {
      g->Recalc();
      sum += g->GetQHG_H() + g->GetQHG_C();
    }
    benchmark::DoNotOptimize(sum);
  }
  // The gains of one group, to hold beside the plain loop's.
  state.counters["QHG_H+QHG_C"] = groups.Gains.front()->GetQHG_H() + groups.Gains.front()->GetQHG_C();
  state.SetItemsProcessed(state.iterations() * kGroups);
}
BENCHMARK(BM_HeatGainsCalc)->Unit(benchmark::kMillisecond);

// The same gains from the same numbers: the share of the luminaire air, the
// lighting day of 12 hours (the other days are dark), the rows' sums and the
// seasons' totals.
void BM_HeatGainsPlainLoop(benchmark::State& state) {
  // A Dev row holds gain, count and factor. A Person row holds the heating gain, the cooling gain,
  // the count and the factor.
  struct TGroup {
    double A, CmA, QLight, VexLight, Beta, FiLight;
    double Dev[kDevices][3];
    double Person[kPersons][4];
  };
  std::vector<TGroup> groups(kGroups);
  for (TGroup& g : groups) {
    g = {kArea, kCmA, kQLight, 0.6, kBeta, kFiLight, {}, {}};
    for (int i = 0; i < kDevices; ++i) g.Dev[i][0] = kQDev, g.Dev[i][1] = DeviceCount(i), g.Dev[i][2] = kFiDev;
    for (int i = 0; i < kPersons; ++i)
      g.Person[i][0] = kQPersonH, g.Person[i][1] = kQPersonC, g.Person[i][2] = kPersons3, g.Person[i][3] = kFiPerson;
  }
  double one = 0;
  for (auto _ : state) {
    double sum = 0;
    for (const TGroup& g : groups) {
      const double x = g.VexLight;
      // For x = 0.6 this gives alfa = 0.7556, which leaves stored = 1 - 0.7556 - 0.2 = 0.0444.
      const double alfa = (((-2.127 * x + 6.3772) * x - 7.3016) * x + 3.8706) * x - 0.04;
      const double k = 27.684 / g.CmA, p = g.QLight * g.A, stored = 1 - alfa - g.Beta;
      double day = 0;
      for (int i = 1; i <= 24; ++i) {
        // While the light is on, the stored share builds up towards its full value on top of Beta;
        // afterwards only what was stored decays. Hour 1 gives about 186, hour 12 about 215 and
        // hour 13 about 29.
        const double q = i <= kLightHours ? g.FiLight * p * (stored * (1 - std::exp(-k * i)) + g.Beta)
                                          : g.FiLight * p * stored * std::exp(-k * (i - kLightHours)) *
                                                (1 - std::exp(-k * kLightHours));
        // If alfa and Beta together exceeded 1, stored would be negative and the dark hours with
        // it; such hours are left out of the day.
        if (q > 0) day += q;
      }
      // Five lit days spread over the 168 hours of a week: a day's sum of about 2614 becomes a
      // mean of about 77.8.
      const double light = 5 * day / 168;
      double dev = 0, personH = 0, personC = 0;
      // With these constants dev = 150 * 0.5 * 23 = 1725, personH = 1440 and personC = 1200.
      for (const auto& d : g.Dev) dev += d[0] * d[1] * d[2];
      for (const auto& r : g.Person) personH += r[0] * r[2] * r[3], personC += r[1] * r[2] * r[3];
      // Devices and light count in both seasons, so one is about 6245.6. All groups are alike, so
      // the last one can stand for any of them in the counter.
      one = (personH + dev + light) + (personC + dev + light);
      sum += one;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["QHG_H+QHG_C"] = one;
  state.SetItemsProcessed(state.iterations() * kGroups);
}
BENCHMARK(BM_HeatGainsPlainLoop)->Unit(benchmark::kMillisecond);

}  // namespace
