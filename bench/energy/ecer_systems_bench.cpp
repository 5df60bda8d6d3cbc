// The six building-services systems of 2 000 room groups computed again
// after the data changed: real room-group certificate objects under one
// office building's, each group's owner a plain build part answering its
// areas, needs and users. Every system has work to do: heating through
// four efficiencies (one typed, three from the building's item) with a
// circulation pump; ventilation heat with a fan on the mechanically
// ventilated area; hot water from the users' demand with its pump;
// cooling with a seasonal efficiency and an auxiliary row; lighting from
// its six typed inputs; electricity priced at 3 by the building's item.
// Each round is one data version under the fixed-tree scope the year
// step holds. Beside it, the same products and sums as a plain loop over
// doubles, which checks that its result is the systems' own.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <initializer_list>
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
constexpr double kArea = 100, kResidents = 3, kWel = 3;
constexpr double kQHN = 8000, kQVHN = 3000, kQCN = 2000;
// Heating: the group's generation, the building's storage, distribution and emission.
constexpr double kEtaHg = 0.8, kEtaHs = 0.95, kEtaHd = 0.9, kEtaHVe = 0.88;
constexpr double kPumpQel = 0.2, kFanQel = 0.1, kWPumpQel = 0.1, kCRowQel = 0.5;
constexpr int32_t kPumpTel = 5000, kFanTel = 4000, kWPumpTel = 8760, kCRowTel = 1000;
constexpr double kVcw = 50, kEtaWg = 0.85, kESEER = 3;
constexpr double kPNL = 10, kTD = 2000, kTN = 500, kFO = 1, kFD = 0.9, kMF = 0.8;

template <class T>
void Type(std::string& text, T& value, T typed) {
  text = "typed";
  value = typed;
}

class TBenchPart : public TTestOwner {
 public:
  using TTestOwner::TTestOwner;
  double ECerQHN() const override { return kQHN; }
  double ECerQVHN() const override { return kQVHN; }
  double ECerQCN() const override { return kQCN; }
  double ECerFhVmech() const override { return Fh; }
};

struct TBenchGroups {
  TDatBuildingECer Building;
  TBenchPart BuildingPart{TECerOwnerKind::Building, Building};
  std::vector<std::unique_ptr<TDatRoomGroupECer>> Groups;
  std::vector<std::unique_ptr<TBenchPart>> Parts;

  TBenchGroups() {
    CoreGlobals().DataVersion = 1;
    SystemGlobals().HasCooling = [] { return true; };
    BuildingPart.Fh = kArea * kGroups;
    Building.SetD_ObjFunction(2);
    Building.E->SetD_InstExist(1);
    Type(Building.E->Item(0)->D_ForW, Building.E->Item(0)->D_W, kWel);
    auto& heating = static_cast<TDatHSystemItem&>(*Building.H->Item(0));
    Type(heating.Eta[TDatHSystemItem::etaHs].For, heating.Eta[TDatHSystemItem::etaHs].Value, kEtaHs);
    Type(heating.Eta[TDatHSystemItem::etaHd].For, heating.Eta[TDatHSystemItem::etaHd].Value, kEtaHd);
    Type(heating.Eta[TDatHSystemItem::etaHVe].For, heating.Eta[TDatHSystemItem::etaHVe].Value, kEtaHVe);
    Building.E->DataChanged();
    for (int k = 0; k < kGroups; ++k) {
      auto group = std::make_unique<TDatRoomGroupECer>();
      auto part = std::make_unique<TBenchPart>(TECerOwnerKind::RoomGroup, *group, &BuildingPart);
      part->Fh = kArea;
      part->Residents = kResidents;
      Fill(*group);
      Groups.push_back(std::move(group));
      Parts.push_back(std::move(part));
    }
  }
  ~TBenchGroups() {
    Groups.clear();
    Parts.clear();
    SystemGlobals().HasCooling = nullptr;
    CoreGlobals().DataVersion = 0;
  }

  static void Fill(TDatRoomGroupECer& g) {
    g.H->SetD_InstExist(1);
    auto& h = static_cast<TDatHSystemItem&>(*g.H->Item(0));
    Type(h.Eta[TDatHSystemItem::etaHg].For, h.Eta[TDatHSystemItem::etaHg].Value, kEtaHg);
    TypeDevice(g.H->Devices[TDatHSystem::hPompCir], kPumpQel, kPumpTel);
    TypeDevice(g.V->Devices[TDatVSystem::vFan], kFanQel, kFanTel);
    Type(g.W->D_ForVcw, g.W->D_Vcw, kVcw);
    auto& w = static_cast<TDatWSystemItem&>(*g.W->Item(0));
    Type(w.Eta[TDatWSystemItem::etaWg].For, w.Eta[TDatWSystemItem::etaWg].Value, kEtaWg);
    TypeDevice(g.W->Devices[TDatWSystem::wPompCir], kWPumpQel, kWPumpTel);
    g.C->SetD_InstExist(1);
    auto& c = static_cast<TDatCSystemItem&>(*g.C->Item(0));
    Type(c.Eta[TDatCSystemItem::eseer].For, c.Eta[TDatCSystemItem::eseer].Value, kESEER);
    auto row = std::make_unique<TDatAddSToolItem>();
    row->Owner = g.C.get();
    Type(row->D_Forqel, row->D_qel, kCRowQel);
    Type(row->D_Fortel, row->D_tel, kCRowTel);
    g.C->SToolItems.Insert(std::move(row));
    TDatLSystem& l = *g.L;
    const std::array<double, 6> lighting{kPNL, kTD, kTN, kFO, kFD, kMF};
    for (size_t v = 0; v < lighting.size(); ++v) Type(l.Values[v].For, l.Values[v].Value, lighting[v]);
  }
  static void TypeDevice(TSystemDevice& device, double qel, int32_t tel) {
    Type(device.ForQel, device.Qel, qel);
    Type(device.ForTel, device.Tel, tel);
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

// The first group's primary energy in a round of its own.
double FirstGroupQP(TBenchGroups& groups) {
  ++CoreGlobals().DataVersion;
  const TECerTreeFixed fixed;
  return GroupQP(*groups.Groups.front());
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
  state.counters["QP"] = FirstGroupQP(groups);
  state.SetItemsProcessed(state.iterations() * kGroups);
}
BENCHMARK(BM_ECerSystemsCalc)->Unit(benchmark::kMillisecond);

// Every product and sum the six systems form, from the same numbers, each
// read from memory and each result stored, in one of two arithmetics: the
// systems' own, whose products and sums give no value for a missing input
// and skip a missing efficiency or carrier factor; and bare arithmetic,
// where a missing input is stored as what those rules make of it (0 in a
// sum, 1 as an efficiency or factor). The devices without values take part
// as the systems' loops over them do.
constexpr int kDevices = 5;

struct TSystemsArithmetic {
  static constexpr double kMissing = kNoValueFloat, kMissingFactor = kNoValueFloat;
  static double Mul(double a, double b) { return MulValues(a, b); }
  static double Div(double a, double b) { return DivValues(a, b); }
  static double Add(double a, double b) { return AddValues(a, b); }
  static double Factor(double a, double factor) {
    MulFloatValueBy(a, factor);
    return a;
  }
  static bool All(std::initializer_list<double> values) {
    for (double v : values)
      if (IsNoValueFloat(v)) return false;
    return true;
  }
};

struct TBareArithmetic {
  static constexpr double kMissing = 0, kMissingFactor = 1;
  static double Mul(double a, double b) { return a * b; }
  static double Div(double a, double b) { return a / b; }
  static double Add(double a, double b) { return a + b; }
  static double Factor(double a, double factor) { return a * factor; }
  static bool All(std::initializer_list<double>) { return true; }
};

struct TItemIn {
  double QN, Share, Eta[4], W;
};
struct TItemOut {
  double QN, QK, QP;
};
struct TAuxIn {
  double Qel[kDevices], Tel[kDevices], Area;
};
struct TRowOut {
  double QK, QP;
};
struct TPlainGroup {
  TItemIn H, V, W, C, L;
  TAuxIn HDev, VDev, WDev, CDev;
  double Li, Vcw, Tcw, To10, Tuz, TuzDelay;
  double PNL, TD, TN, FO, FD, MF, Af;
  double EShare, EW, Wequ, RowShare;
};
struct TPlainResult {
  TItemOut H, V, W, C, L;
  double HEel, VEel, WEel, CEel;
  double HQPst, VQPst, WQPst, CQPst;
  TRowOut HRow, VRow, WRow, CRow, LRow;
  double Kt, QWnd, FC, EL, SumEL, Wequ, QP;
};

template <class P>
TPlainGroup PlainGroup() {
  constexpr double none = P::kMissingFactor;
  const auto item = [](double qn, std::array<double, 4> eta, double w = P::kMissingFactor) {
    return TItemIn{qn, 100, {eta[0], eta[1], eta[2], eta[3]}, w};
  };
  const auto aux = [](double qel, double tel, double area) {
    TAuxIn a{{}, {}, area};
    for (int d = 0; d < kDevices; ++d) a.Qel[d] = a.Tel[d] = P::kMissing;
    a.Qel[0] = qel, a.Tel[0] = tel;
    return a;
  };
  TPlainGroup g{};
  g.H = item(kQHN, {kEtaHg, kEtaHs, kEtaHd, kEtaHVe});
  g.V = item(kQVHN, {none, none, none, none});
  g.W = item(0, {kEtaWg, none, none, 1});
  g.C = item(kQCN, {kESEER, none, none, none});
  g.L = item(0, {1, 1, 1, 1}, kWel);
  g.HDev = aux(kPumpQel, kPumpTel, kArea);
  g.VDev = aux(kFanQel, kFanTel, kArea);
  g.WDev = aux(kWPumpQel, kWPumpTel, kArea);
  g.CDev = aux(kCRowQel, kCRowTel, kArea);
  g.Li = kResidents, g.Vcw = kVcw, g.Tcw = 55, g.To10 = 10, g.Tuz = 365, g.TuzDelay = 10;
  g.PNL = kPNL, g.TD = kTD, g.TN = kTN, g.FO = kFO, g.FD = kFD, g.MF = kMF, g.Af = kArea;
  g.EShare = 100, g.EW = kWel, g.Wequ = kWel, g.RowShare = 100;
  return g;
}

template <class P>
TItemOut ItemEnergy(const TItemIn& in, double qn) {
  double eta = 1;
  for (double e : in.Eta) eta = P::Factor(eta, e);
  TItemOut out;
  out.QN = P::Div(P::Mul(in.Share, qn), 100);
  out.QK = P::Div(out.QN, eta);
  out.QP = P::Factor(out.QK, in.W);
  return out;
}

template <class P>
double AuxEnergy(const TAuxIn& a) {
  double sum = P::kMissing;
  for (int d = 0; d < kDevices; ++d) sum = P::Add(sum, P::Div(P::Mul(P::Mul(a.Qel[d], a.Tel[d]), a.Area), 1000));
  return sum;
}

template <class P>
TRowOut Row(double eel, double share, double w) {
  TRowOut row;
  row.QK = P::Div(P::Mul(eel, share), 100);
  row.QP = P::Factor(row.QK, w);
  return row;
}

template <class P>
void PlainGroupQP(const TPlainGroup& g, TPlainResult& r) {
  r.Wequ = P::Div(P::Mul(g.EShare, g.EW), 100);
  r.H = ItemEnergy<P>(g.H, g.H.QN);
  r.V = ItemEnergy<P>(g.V, g.V.QN);
  r.Kt = 0.0008 * g.Tcw * g.Tcw - 0.108 * g.Tcw + 4.52;
  r.QWnd = P::All({g.Li, g.Vcw, g.Tcw, g.To10, g.Tuz, g.TuzDelay})
               ? g.Li * g.Vcw * 4.19 * 1000 * (g.Tcw - g.To10) * r.Kt * g.Tuz * (1 - g.TuzDelay / 100) / 3600000
               : kNoValueFloat;
  r.W = ItemEnergy<P>(g.W, r.QWnd);
  r.C = ItemEnergy<P>(g.C, g.C.QN);
  r.FC = (g.MF + 1) / 2;
  r.EL = P::All({g.PNL, g.TD, g.TN, g.FO, g.FD, g.MF, g.Af}) ? g.PNL * r.FC / 1000 * (g.FO * g.TD * g.FD + g.FO * g.TN)
                                                              : kNoValueFloat;
  r.SumEL = P::Mul(r.EL, g.Af);
  r.L = ItemEnergy<P>(g.L, r.SumEL);
  r.HEel = AuxEnergy<P>(g.HDev), r.VEel = AuxEnergy<P>(g.VDev);
  r.WEel = AuxEnergy<P>(g.WDev), r.CEel = AuxEnergy<P>(g.CDev);
  r.HQPst = P::Factor(r.HEel, g.Wequ), r.VQPst = P::Factor(r.VEel, g.Wequ);
  r.WQPst = P::Factor(r.WEel, g.Wequ), r.CQPst = P::Factor(r.CEel, g.Wequ);
  r.HRow = Row<P>(r.HEel, g.RowShare, g.EW), r.VRow = Row<P>(r.VEel, g.RowShare, g.EW);
  r.WRow = Row<P>(r.WEel, g.RowShare, g.EW), r.CRow = Row<P>(r.CEel, g.RowShare, g.EW);
  r.LRow = Row<P>(r.SumEL, g.RowShare, g.EW);
  double qp = P::kMissing;
  for (double v : {r.H.QP, r.HQPst, r.V.QP, r.VQPst, r.W.QP, r.WQPst, r.C.QP, r.CQPst, r.L.QP}) qp = P::Add(qp, v);
  r.QP = qp;
}

template <class P>
void BM_ECerSystemsPlainLoop(benchmark::State& state) {
  std::vector<TPlainGroup> groups(kGroups, PlainGroup<P>());
  std::vector<TPlainResult> results(kGroups);
  for (auto _ : state) {
    double sum = 0;
    for (int k = 0; k < kGroups; ++k) {
      PlainGroupQP<P>(groups[k], results[k]);
      sum += results[k].QP;
    }
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(results.data());
    benchmark::ClobberMemory();
  }
  const double plain = results.front().QP;
  state.counters["QP"] = plain;
  state.SetItemsProcessed(state.iterations() * kGroups);
  TBenchGroups real;
  if (!(std::fabs(FirstGroupQP(real) - plain) <= 1e-9 * plain))
    state.SkipWithError("the plain loop's result differs from the systems'");
}
BENCHMARK(BM_ECerSystemsPlainLoop<TSystemsArithmetic>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ECerSystemsPlainLoop<TBareArithmetic>)->Unit(benchmark::kMillisecond);

}  // namespace
