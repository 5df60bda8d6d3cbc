/*
 * Computes the climate values of the balance rows from the stations held by the energy modules. A
 * month row reads its own MonthId, a season row combines all twelve months. A missing module or
 * station turns into a no value instead of a zero. Te_m, Ld_m and Te_mcer are worked out at each
 * call, whereas Ld_mcer and L are fields for which the row turns to its owner.
 */
#include "results/energy/energy_result_rows.h"

#include "catalogs/climate/stations/station_new_item.h"
#include "catalogs/climate/stations/station_old_items.h"
#include "core/objects/published.h"
#include "results/energy/energy_modules.h"
#include "results/energy/energy_results.h"

namespace hqz {

HQZ_DEFINE_CLASS(TEResItem, TECalcResItem)
HQZ_DEFINE_CLASS(THGoResItem, TLinesItem)

namespace {

// One month of the balance: its days and mean outdoor temperature.
struct TMonthClimate {
  // The defaults are what a plain "return {}" hands back when no station is available.
  int32_t Days = kNoValueInt;
  double Te = kNoValueFloat;
};

// The month (1..12) from the station the row's kind chooses: calendar days
// and the new station for a cooling row, the new station's heating days for
// a certificate heating row or with the new climate data, else the old
// station's.
TMonthClimate MonthClimate(const TEResItem& row, int32_t month) {
  const TDM_ResEo* eo = ResEoModule();
  if (!eo) return {};
  // Months count from 1, the station arrays from 0, so month 12 reads element 11.
  const size_t i = static_cast<size_t>(month - 1);
  if (row.IsCoolingRow || row.IsCerHeatingRow || eo->UseNewMeteoData()) {
    const TCatStMeteoNewItem* station = eo->NewStation();
    if (!station) return {};
    return {row.IsCoolingRow ? DaysInMonth(month) : station->Ldh[i], station->MDBT[i]};
  }
  const TCatStMeteoItem* station = eo->OldStation();
  if (!station) return {};
  return {station->Nd[i], station->Te_m[i]};
}

}  // namespace

void TEResItem::Publish(TPropertyTable& t) {
  using R = TEResItem;
  t.Add({"Te_m", TPropKind::Float,
         [](const TStreamableObject& o) { return TPropValue(static_cast<const R&>(o).GetTe_m()); }});
  t.Add({"Ld_m", TPropKind::Integer,
         [](const TStreamableObject& o) { return TPropValue(static_cast<const R&>(o).GetLd_m()); }});
  t.Add({"Te_mcer", TPropKind::Float,
         [](const TStreamableObject& o) { return TPropValue(static_cast<const R&>(o).GetTe_mcer()); }});
  // GetLd_mcer and GetL may have the owner compute first and are therefore not const, while the
  // property getter receives a const object.
  t.Add({"Ld_mcer", TPropKind::Integer,
         [](const TStreamableObject& o) { return TPropValue(const_cast<R&>(static_cast<const R&>(o)).GetLd_mcer()); }});
  t.Add({"L", TPropKind::Float,
         [](const TStreamableObject& o) { return TPropValue(const_cast<R&>(static_cast<const R&>(o)).GetL()); }});
}

int32_t TEResItem::GetLd_m() const {
  if (!IsSeason()) return MonthClimate(*this, MonthId).Days;
  int32_t sum = 0;
  for (int32_t m = 1; m <= 12; ++m) {
    const int32_t days = MonthClimate(*this, m).Days;
    // One month without days makes the whole season a no value, so a partial sum is not mistaken
    // for a full one.
    if (IsNoValueInt(days)) return kNoValueInt;
    sum += days;
  }
  return sum;
}

// The season mean is weighted by days: 30 days at 2 and 10 days at 6 give (60 + 60) / 40 = 3, not
// 4. If the days add up to zero there is no mean, which also avoids the division by zero.
double TEResItem::GetTe_m() const {
  if (!IsSeason()) return MonthClimate(*this, MonthId).Te;
  double weighted = 0, weights = 0;
  for (int32_t m = 1; m <= 12; ++m) {
    const TMonthClimate c = MonthClimate(*this, m);
    if (IsNoValueInt(c.Days) || IsNoValueFloat(c.Te)) return kNoValueFloat;
    weighted += c.Te * c.Days;
    weights += c.Days;
  }
  return weights > 0 ? weighted / weights : kNoValueFloat;
}

// Uses the certificate's own station and, unlike GetTe_m, weights by calendar days whatever the
// row's kind. Those days cannot add up to zero, so the division needs no test.
double TEResItem::GetTe_mcer() const {
  const TDM_ResECerH* ecer = ResECerHModule();
  const TCatStMeteoNewItem* station = ecer ? ecer->ECerStation() : nullptr;
  if (!station) return kNoValueFloat;
  if (!IsSeason()) return station->MDBT[static_cast<size_t>(MonthId - 1)];
  double weighted = 0, weights = 0;
  for (int32_t m = 1; m <= 12; ++m) {
    weighted += station->MDBT[static_cast<size_t>(m - 1)] * DaysInMonth(m);
    weights += DaysInMonth(m);
  }
  return weighted / weights;
}

// Asks the owner only while the field holds no value, then returns what the field holds. A row
// without an owner keeps its no value.
int32_t TEResItem::GetLd_mcer() {
  if (IsNoValueInt(Ld_mcer) && Owner) Owner->ComputeSeasonLengths();
  return Ld_mcer;
}

double TEResItem::GetL() {
  if (IsNoValueFloat(L) && Owner) Owner->ComputeSeasonLengths();
  return L;
}

void THGoResItem::Publish(TPropertyTable& t) {
  using G = THGoResItem;
  // Typ goes through its getter and setter, with the value narrowed to 32 bits; the two fields
  // after it are bound to their members directly.
  t.Add({"Typ", TPropKind::Integer,
         [](const TStreamableObject& o) { return TPropValue(static_cast<const G&>(o).GetTyp()); },
         [](TStreamableObject& o, const TPropValue& v) {
           static_cast<G&>(o).SetTyp(static_cast<int32_t>(v.AsInteger()));
         }});
  t.Add(FieldProp<&G::QHG>("QHG", TPropKind::Float));
  t.Add(FieldProp<&G::QHGproc>("QHGproc", TPropKind::Float));
}

}  // namespace hqz
