/*
 * Computes radiator output in two ways. TRadOutputModel starts from supply temperature and flow:
 * its constructor prepares the terms all sizes share, and Output adds one size's surface and Qcor.
 * CatalogueOutput starts from supply and return temperatures, where the flow depends on the output
 * being sought, so it iterates. Missing data and math errors come back as no value.
 */
#include "catalogs/physics/radiators/rad_output.h"

#include <cmath>
#include <initializer_list>

#include "catalogs/physics/radiators/rad_item.h"
#include "core/base/exception.h"
#include "core/checks/check_result.h"
#include "core/values/no_value.h"
#include "core/values/numeric.h"
#include "core/values/property_formulas.h"

namespace hqz {
namespace {

bool AnyMissing(std::initializer_list<double> values) {
  for (double v : values)
    if (IsNoValueFloat(v) || !std::isfinite(v)) return true;
  return false;
}

double Finite(double x) { return std::isfinite(x) ? x : kNoValueFloat; }

}  // namespace

TRadOutputModel::TRadOutputModel(const TCatRadItem& rad, double ts, double ti, double m, double beta) : rad_(rad) {
  if (AnyMissing({rad.C1, rad.C2, rad.MC, rad.A0, rad.A1, rad.F0, rad.Fel, ts, ti, m, beta})) return;
  const double delta = ts - ti;
  if (!(m > 0) || !(beta > 0) || !(rad.MC > 0) || !(delta > 0)) return;
  try {
    const double x = rad.A0 * PowerOf(m, rad.A1);
    // The exponent X = A0 × m^A1 itself depends on the flow. It is lowered by 1 because the heat
    // given off grows with m^X, while the temperature drop it causes in the water is divided by m.
    w_ = rad.MC * PowerOf(delta, rad.MC) * PowerOf(m, x - 1) / (kWaterHeatCapacity * beta);
    flowHeat_ = m * kWaterHeatCapacity * delta;
    inverseMC_ = 1 / rad.MC;
    valid_ = std::isfinite(w_) && std::isfinite(flowHeat_);
  } catch (const EMathError&) {
    valid_ = false;
  }
}

double TRadOutputModel::Output(int32_t i) const {
  if (!valid_) return kNoValueFloat;
  const double surface = rad_.GetSurface(i);
  if (IsNoValueFloat(surface)) return kNoValueFloat;
  try {
    const double k = rad_.Size(rad_.ClampIndex(i)).EffectiveQcor() * rad_.C1 * PowerOf(surface, rad_.C2);
    // With k × w_ = 3 and MC = 0.5 the return excess is 4^(−2) = 1/16 of the supply excess, so the
    // size gives 15/16 of flowHeat_.
    return Finite(flowHeat_ * (1 - PowerOf(1 + k * w_, -inverseMC_)));
  } catch (const EMathError&) {
    return kNoValueFloat;
  }
}

double TCatRadItem::GetOutput(int32_t i, double ts, double ti, double m, double beta) const {
  // A supply not above the room temperature is answered with 0 W and no message, before the model
  // could turn it into no value.
  if (!(ts > ti)) return 0;
  const double q = TRadOutputModel(*this, ts, ti, m, beta).Output(i);
  if (IsNoValueFloat(q)) CheckResult().SetMessageId(vkFloat, kMsgRadOutputNotComputed, {GetDisplaySymbol()});
  return q;
}

double CatalogueOutput(double ts, double tr, double ti, double c, double c2, double mc, double a0, double a1, double n,
                       double f0, double fel, int32_t* iterations) {
  if (iterations) *iterations = 0;
  if (AnyMissing({ts, tr, ti, c, c2, mc, a0, a1, f0, fel}) || c <= 1e-9) return kNoValueFloat;
  try {
    const double tm = (ts + tr) / 2;
    const double cw = WaterSpecificHeat(tm);
    const double x = (tr - ti) / (ts - ti);
    // From the arithmetic mean temperature to the exact cooling curve.
    const double k = mc * (1 - x) / ((PowerOf(x, -mc) - 1) * PowerOf((1 + x) / 2, 1 + mc));
    const double surface = f0 + n * fel;
    if (surface < 0) return kNoValueFloat;
    const double still = c * PowerOf(tm - ti, 1 + mc) * PowerOf(surface, c2) * k;
    // The first pass assumes 100 W. Each pass derives the flow from the previous output, and the
    // loop ends once two successive outputs differ by less than 0.01 W.
    double q = 100;
    for (int32_t step = 1; step <= kCatalogueOutputSteps; ++step) {
      if (iterations) *iterations = step;
      const double m = q / ((ts - tr) * cw);
      const double next = still * PowerOf(m, a0 * PowerOf(m, a1));
      if (!std::isfinite(next)) return kNoValueFloat;
      if (std::fabs(q - next) < 0.01) return next;
      q = next;
    }
  } catch (const EMathError&) {
  }
  return kNoValueFloat;
}

}  // namespace hqz
