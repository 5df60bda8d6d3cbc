// The certificate's monthly heating and cooling balance on the rows of an
// energy object: the time constant, the gain/loss ratio, the utilisation
// factor and the need of a month, the months' share of the season and the
// values corrected by it.
#include <algorithm>
#include <cmath>
#include <functional>

#include "catalogs/climate/stations/station_new_item.h"
#include "core/checks/error_writer.h"
#include "core/messages/message_ids.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/energy_parts.h"

namespace hqz {
namespace {

constexpr uint32_t kMsgValueNotFinite = MakeMessageId(kLevelCodeWarning, TCustomDatE::kStrValueNotFinite);

// A switch of the certificate options; off while no module answers it.
bool CertOption(const std::function<bool()>& option) { return option && option(); }

// The utilisation factor of a month: of the gains for heating, of the
// losses for cooling (the ratio taken inversely). Near Gama = 1 the general
// form is 0/0 and its limit a/(a + 1) stands in.
double Utilisation(double gama, double a, bool cooling) {
  if (gama > 0.999 && gama < 1.001) return a / (a + 1);
  const double ratio = cooling ? 1 / gama : gama;
  return (1 - std::pow(ratio, a)) / (1 - std::pow(ratio, a + 1));
}

}  // namespace

bool TCustomDatE::TauPerMonth() const { return CertOption(BuildPartGlobals().CalcTauForMath); }

bool TCustomDatE::FractionOption() const {
  const TBuildPartGlobals& globals = BuildPartGlobals();
  return CertOption(coolingRows_ ? globals.CalcQcAsfc : globals.CalcQhAsfh);
}

void TCustomDatE::ReportNonFinite(const TECalcResItem& row) const {
  if (TCustomErrorsWriter* writer = ErrorsWriter())
    writer->AddErrorItem(0, -1, -1, 0, static_cast<int32_t>(kMsgValueNotFinite),
                         {owner_ ? owner_->GetDisplaySymbol() : std::string(), row.GetCaption()});
}

void TCustomDatE::CalcTimeConstant(int32_t monthId) {
  TECalcResItem& r = Row(monthId);
  bool dropped = r.DropNonFinite();
  r.Hsum = 0;
  if (TauPerMonth()) {
    AddToFloatValue(r.Hsum, r.HtEcer);
    AddToFloatValue(r.Hsum, r.HvEcer);
  }
  if (!(r.Hsum > 0)) {
    r.Hsum = 0;
    AddToFloatValue(r.Hsum, YearRow().HtEcer);
    AddToFloatValue(r.Hsum, YearRow().HvEcer);
  }
  r.CM = Cm();
  dropped |= r.DropNonFinite();
  r.Tau = r.Hsum > 0 ? r.CM / (3600 * r.Hsum) : 50;
  // 744 h is a month of 31 days.
  r.Tau = std::min(std::max(r.Tau, 1.0), 744.0);
  if (dropped) ReportNonFinite(r);
}

void TCustomDatE::CalcA(int32_t monthId) {
  TECalcResItem& r = Row(monthId);
  r.a = IsNoValueFloat(r.Tau) ? kNoValueFloat : 1 + r.Tau / 15;
}

void TCustomDatE::CalcGamma(int32_t monthId) {
  CalcA(monthId);
  TECalcResItem& r = Row(monthId);
  if (r.Qhtsum > 0)
    r.Gama = std::max(std::min(r.QHGsum / r.Qhtsum, 100.0), 0.001);
  else
    r.Gama = 100;
}

void TCustomDatE::SumChildGains(TECalcResItem& row) const {
  TDatBuildPartWithEAndChildren* part = owner_ ? owner_->AsPartWithChildren() : nullptr;
  if (!part) return;
  row.QHGi = 0;
  part->RefreshChildren(false);
  const TEnergyKind kind = coolingRows_ ? TEnergyKind::Cooling : TEnergyKind::Heating;
  for (const TCustomDatBuildPart* child : part->Children())
    if (const TCustomDatE* e = ChildEnergyObject(*child, kind)) AddToFloatValue(row.QHGi, e->Row(row.MonthId).QHGi);
}

void TCustomDatE::CalcBalanceMonth() {
  TECalcResItem& r = GetECalcRow(BuildPartGlobals().CalcMonth);
  const bool cooling = coolingRows_;
  bool dropped = r.DropNonFinite();
  // A missing term counts as 0 for the month.
  for (double* term : {&r.QHGs, &r.Qz, &r.Qw, &r.Qg, &r.Qa, &r.QaVmech, &r.QaVInf, &r.QaVmechinf})
    NoValueFloatToZero(*term);
  SumChildGains(r);
  NoValueFloatToZero(r.QHGi);
  SumLossesAndGains(r.MonthId);
  if (r.Qhtsum > 0) {
    CalcGamma(r.MonthId);
    r.Etam = Utilisation(r.Gama, r.a, cooling);
  } else {
    r.Etam = 0;
    if (!cooling) r.Gama = 100;
  }
  r.Qh = cooling ? r.QHGsum - r.Etam * r.Qhtsum : r.Qhtsum - r.Etam * r.QHGsum;
  // The mechanical ventilation's share of the need.
  if (r.QaVmech > 0 && r.Qhtsum > 0) r.QaVmech = std::max(r.QaVmech * r.Qh / r.Qhtsum, 0.0);
  if (!(r.Qh >= 0)) r.Qh = 0;
  if (r.QaVmech < 0) r.QaVmech = 0;
  dropped |= r.DropNonFinite();
  if (dropped) ReportNonFinite(r);
}

void TCustomDatE::CalcBalanceFractions() {
  const bool cooling = coolingRows_;
  const bool option = FractionOption();
  // The month's gain/loss ratio, for cooling the loss/gain ratio.
  const auto ratio = [&](int32_t m) {
    const double gama = Row(m).Gama;
    if (!cooling) return gama;
    return gama != 0 ? 1 / gama : kNoValueFloat;
  };
  L = 0;
  for (int32_t m = 1; m <= 12; ++m) {
    TECalcResItem& r = Row(m);
    const double own = ratio(m);
    const double g1 = (ratio(m == 1 ? 12 : m - 1) + own) / 2;
    const double g2 = (ratio(m == 12 ? 1 : m + 1) + own) / 2;
    // Two neighbouring heating months without a ratio end the season here.
    if (!cooling && (IsNoValueFloat(g1) || IsNoValueFloat(g2))) break;
    const double gmin = std::min(g1, g2), gmax = std::max(g1, g2);
    const double gl = r.GetGamaLim();
    double f = 0;
    if (gl > gmax)
      f = 1;
    else if (gl < gmin)
      f = 0;
    else if (gl < own)
      f = 0.5 * (gl - gmin) / (own - gmin);  // own > gl >= gmin
    else if (gmax > own)
      f = 0.5 + 0.5 * (gl - own) / (gmax - own);
    r.F = f >= 0 ? std::min(f, 1.0) : 0;  // not a number: 0
    L += DaysInMonth(m) * 24.0 * r.F;
    if (option && r.F < 0.001)
      r.AddToSum = false;
    else
      r.AddToSum = cooling || TECalcResItem::IsHeatingMonth(r.MonthId);
  }
}

void TCustomDatE::ApplyMonthFractions() {
  const bool option = FractionOption();
  for (int32_t m = 1; m <= 12; ++m) {
    TECalcResItem& r = Row(m);
    if (!r.AddToSum) continue;
    const auto corrected = [&](double value) { return option ? MulValues(value, r.F) : value; };
    r.Qhfcor = corrected(r.Qh);
    r.QaVmechfcor = corrected(r.QaVmech);
    r.QaVInffcor = corrected(r.QaVInf);
    r.QaVmechinffcor = corrected(r.QaVmechinf);
  }
}

}  // namespace hqz
