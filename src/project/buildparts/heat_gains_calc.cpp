// The effective inputs of the heat gains, their defaults from the zone or
// the building, and the gains of persons, devices and lighting.
#include <algorithm>
#include <array>
#include <cmath>

#include "catalogs/climate/params/lighting_catalogs.h"
#include "catalogs/climate/params/qint_catalogs.h"
#include "catalogs/climate/params/usage_types.h"
#include "core/checks/error_item.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "project/buildparts/energy_parts.h"
#include "project/buildparts/heat_gains.h"

namespace hqz {

namespace {

// The rows must stay in ascending order of Area, the first number, because GetQPeopleMidByArea
// interpolates between neighbouring rows. A row's position plus one is the class id.
constexpr std::array<TDensityClass, 5> kDensityClasses{{
    {1.0, 0.15, 15.0}, {2.5, 0.25, 10.0}, {5.5, 0.27, 5.0}, {14.0, 0.42, 3.0}, {20.0, 0.40, 2.0}}};
// V_L of the luminaire ventilations 1 (none) to 6 (very good); 7 is the user's.
constexpr std::array<double, 6> kLightVentilationFlows{0.0, 0.2, 0.4, 0.6, 0.8, 1.0};

constexpr double kNoValue = kNoValueFloat;

// The double and int32_t markers for a missing value differ, so each type needs its own overload.
bool Has(double x) { return !IsNoValueFloat(x); }
bool Has(int32_t x) { return !IsNoValueInt(x); }

// One missing factor makes the whole product missing, even beside a zero. Missing inputs therefore
// never enter a calculation as numbers.
double Product(std::initializer_list<double> factors) {
  double p = 1.0;
  for (double f : factors) {
    if (!Has(f)) return kNoValue;
    p *= f;
  }
  return p;
}

// The sum of the terms that have a value; no value when none has.
double Sum(std::initializer_list<double> terms) {
  // Starting from the marker instead of 0 keeps "nothing known" apart from a true zero: {no value,
  // 3, 4} gives 7, while a single 0 gives 0.
  double s = kNoValue;
  for (double t : terms)
    if (Has(t)) s = Has(s) ? s + t : t;
  return s;
}

// A zero divisor counts as missing, so an area or a number of users of 0 yields no value rather
// than infinity.
double Quotient(double a, double b) { return Has(a) && Has(b) && b != 0.0 ? a / b : kNoValue; }

template <class Item>
Item* FindIn(TDM_CatParamsOf<Item>* cat, int32_t crc) {
  // A missing catalogue or key ends here before Find is called, so callers need to test only the
  // returned pointer.
  return cat && Has(crc) ? cat->Find(crc) : nullptr;
}

}  // namespace

double AlfaOfVexLight(double vexLight) {
  if (!Has(vexLight)) return kNoValue;
  if (vexLight < 0.001) return 0.0;
  // The polynomial holds over the table's flows up to 1.0 and turns
  // negative past them and just above 0.001: the share stays within 0..1.
  const double x = std::min(vexLight, 1.0);
  // At the capped flow of 1.0 this gives 0.8192 - 0.04 = 0.7792, the share that larger flows get
  // too. A flow of 0.4 gives about 0.694.
  const double alfa = (((-2.127 * x + 6.3772) * x - 7.3016) * x + 3.8706) * x - 0.04;
  return std::max(alfa, 0.0);
}

// Ids run from 1 to 5; anything else gives nullptr, which the callers turn into no value. The
// pointer refers to the static table and must not be freed.
const TDensityClass* DensityClass(int32_t id) {
  return id >= 1 && id <= static_cast<int32_t>(kDensityClasses.size()) ? &kDensityClasses[id - 1] : nullptr;
}

// Id 3 gives 0.4. Id 7 has no entry and gives no value, since that flow comes from the input in
// GetVexLight.
double LightVentilationFlow(int32_t id) {
  return id >= 1 && id <= static_cast<int32_t>(kLightVentilationFlows.size()) ? kLightVentilationFlows[id - 1]
                                                                               : kNoValue;
}

// Interpolates linearly between the two classes around the area per person and keeps the end
// values outside the table. An area of 4.0 lies between 2.5 and 5.5, so the result is 10 + (5 -
// 10) * 1.5 / 3 = 7.5.
double GetQPeopleMidByArea(double a) {
  // NaN fails every comparison below and would otherwise come out of the interpolation as NaN.
  if (!Has(a) || std::isnan(a)) return kNoValue;
  if (a <= kDensityClasses.front().Area) return kDensityClasses.front().Q;
  if (a >= kDensityClasses.back().Area) return kDensityClasses.back().Q;
  for (size_t i = 1; i < kDensityClasses.size(); ++i) {
    const TDensityClass &lo = kDensityClasses[i - 1], &hi = kDensityClasses[i];
    if (a > hi.Area) continue;
    if (a == hi.Area) return hi.Q;
    return lo.Q + (hi.Q - lo.Q) * (a - lo.Area) / (hi.Area - lo.Area);
  }
  return kDensityClasses.back().Q;
}

// ---- function and parent ----

TDatHeatGains* TDatHeatGains::GetParentGains() const {
  // The parent's container is asked for the gains of this object's own function, so values are
  // inherited within the same function. A nullptr ends the climb of the getters that call
  // themselves on the parent.
  TCustomDatBuildPart* part = OwnerPart();
  TDatHeatGainsContainer* container = part ? part->GetParentHeatGainsContainer() : nullptr;
  return container ? container->GetGains(GetDataFunction()) : nullptr;
}

int32_t TDatHeatGains::GetDataFunction() const {
  // A function set on the object itself wins over the one of the certificate object.
  if (Has(Function)) return Function;
  TCustomDatBuildPart* part = OwnerPart();
  const TCustom0DatECer* ecer = part ? part->GetECer() : nullptr;
  return ecer ? ecer->ObjFunction() : kNoValueInt;
}

bool TDatHeatGains::IsResidential() const {
  TCustomDatBuildPart* part = OwnerPart();
  // For a room group the certificate object alone decides, even when Function is set; without such
  // an object the group counts as not residential.
  if (part && part->IsRoomGroup()) {
    const TCustom0DatECer* ecer = part->GetECer();
    return ecer && ecer->IsResidential();
  }
  return GetDataFunction() == 1;
}

// ---- the effective inputs ----

namespace {

// Own value, else the parent's, else the default.
int32_t OwnElse(const TDatHeatGains& g, int32_t own, int32_t (TDatHeatGains::*parent)() const, int32_t fallback) {
  if (Has(own)) return own;
  const TDatHeatGains* p = g.GetParentGains();
  // Calling the parent's getter instead of reading its D_ field lets the search climb the whole
  // chain, and the topmost object supplies the fallback.
  const int32_t v = p ? (p->*parent)() : kNoValueInt;
  return Has(v) ? v : fallback;
}

}  // namespace

// Without any input the mode is 1, which makes CalcGains use the lump value of GetQint.
int32_t TDatHeatGains::GetHGainsCalcMode() const {
  return OwnElse(*this, D_HGainsCalcMode, &TDatHeatGains::GetHGainsCalcMode, 1);
}
// The default 2 derives the persons' gain from the floor area per user; 1 uses a density class and
// 3 the list of persons.
int32_t TDatHeatGains::GetPeopleHGainsCalcMode() const {
  return OwnElse(*this, D_PeopleHGainsCalcMode, &TDatHeatGains::GetPeopleHGainsCalcMode, 2);
}
int32_t TDatHeatGains::GetPeopleDensityClass() const {
  return OwnElse(*this, D_PeopleDensityClass, &TDatHeatGains::GetPeopleDensityClass, 3);
}
// Only mode 1 takes the mean value per area, and only for non-residential use; the default 2 leads
// to the list of devices.
int32_t TDatHeatGains::GetDevHGainsCalcMode() const {
  return OwnElse(*this, D_DevHGainsCalcMode, &TDatHeatGains::GetDevHGainsCalcMode, 2);
}
int32_t TDatHeatGains::GetLightHandleVantilation() const {
  return OwnElse(*this, D_LightHandleVantilation, &TDatHeatGains::GetLightHandleVantilation, 1);
}
// There is no default catalogue entry: with no symbol along the chain, the values looked up by it
// stay missing.
int32_t TDatHeatGains::GetBuildingsUsageSymbolCRC32() const {
  return OwnElse(*this, D_BuildingsUsageSymbolCRC32, &TDatHeatGains::GetBuildingsUsageSymbolCRC32, kNoValueInt);
}
int32_t TDatHeatGains::GetQLightSymbolCRC32() const {
  return OwnElse(*this, D_QLightSymbolCRC32, &TDatHeatGains::GetQLightSymbolCRC32, kNoValueInt);
}
int32_t TDatHeatGains::GetBetaLSymbolCRC32() const {
  return OwnElse(*this, D_BetaLSymbolCRC32, &TDatHeatGains::GetBetaLSymbolCRC32, kNoValueInt);
}
int32_t TDatHeatGains::GetQintSymbolCRC32() const {
  return OwnElse(*this, D_QintSymbolCRC32, &TDatHeatGains::GetQintSymbolCRC32, kNoValueInt);
}

// A typed formula text comes first. Otherwise the parent's value holds until this object chooses
// its own usage symbol, which cuts the inheritance and leads to the catalogue. GetQLight and
// GetQint follow the same order with their own symbols.
double TDatHeatGains::GetQDevUsed() const {
  if (!IsBlankFormula(D_ForQDevUsed)) return D_QDevUsed;
  if (const TDatHeatGains* p = GetParentGains(); p && !Has(D_BuildingsUsageSymbolCRC32)) return p->GetQDevUsed();
  const auto* item = FindIn(DM_CatBuildingsUsageTypes(), GetBuildingsUsageSymbolCRC32());
  return item ? item->QUsed : kNoValue;
}

double TDatHeatGains::GetFiDev() const {
  if (Has(D_FiDev)) return D_FiDev;
  if (const TDatHeatGains* p = GetParentGains(); p && !Has(D_BuildingsUsageSymbolCRC32)) return p->GetFiDev();
  const auto* item = FindIn(DM_CatBuildingsUsageTypes(), GetBuildingsUsageSymbolCRC32());
  return item ? item->FiDev : kNoValue;
}

// The catalogue case multiplies the record's own FiDev and QUsed, not the results of GetFiDev and
// GetQDevUsed.
double TDatHeatGains::GetQDevMid() const {
  if (Has(D_QDevMid)) return D_QDevMid;
  if (const TDatHeatGains* p = GetParentGains(); p && !Has(D_BuildingsUsageSymbolCRC32)) return p->GetQDevMid();
  const auto* item = FindIn(DM_CatBuildingsUsageTypes(), GetBuildingsUsageSymbolCRC32());
  return item ? Product({item->FiDev, item->QUsed}) : kNoValue;
}

double TDatHeatGains::GetQLight() const {
  if (!IsBlankFormula(D_ForQLight)) return D_QLight;
  if (const TDatHeatGains* p = GetParentGains(); p && !Has(D_QLightSymbolCRC32)) return p->GetQLight();
  const auto* item = FindIn(DM_CatQLight(), GetQLightSymbolCRC32());
  return item ? item->GetQLightRec() : kNoValue;
}

double TDatHeatGains::GetVexLight() const {
  if (!IsBlankFormula(D_ForVexLight)) return D_VexLight;
  const int32_t ventilation = GetLightHandleVantilation();
  // The parent's flow fits only if both have the same luminaire ventilation. With ventilation 3
  // under a parent with 5, the table value 0.4 applies instead.
  if (const TDatHeatGains* p = GetParentGains();
      p && !Has(D_VexLight) && p->GetLightHandleVantilation() == ventilation)
    return p->GetVexLight();
  return LightVentilationFlow(ventilation);
}

// The share normally follows from the flow; the parent is asked only when the flow has no value.
double TDatHeatGains::GetAlfaL() const {
  if (Has(D_AlfaL)) return D_AlfaL;
  const double alfa = AlfaOfVexLight(GetVexLight());
  if (Has(alfa)) return alfa;
  const TDatHeatGains* p = GetParentGains();
  return p ? p->GetAlfaL() : kNoValue;
}

double TDatHeatGains::GetBetaL() const {
  if (Has(D_BetaL)) return D_BetaL;
  if (const TDatHeatGains* p = GetParentGains(); p && !Has(D_BetaLSymbolCRC32)) return p->GetBetaL();
  const auto* item = FindIn(DM_CatBetaL(), GetBetaLSymbolCRC32());
  return item ? item->Beta : kNoValue;
}

// The last resort is 0.0 rather than no value, so with a known area CalcGains gets a gain of zero.
double TDatHeatGains::GetQHInstHGAf() const {
  if (!IsBlankFormula(D_ForQHInstHGAf)) return D_QHInstHGAf;
  if (const TDatHeatGains* p = GetParentGains(); p && !Has(D_QHInstHGAf)) return p->GetQHInstHGAf();
  return 0.0;
}

double TDatHeatGains::GetQWInstHGAf() const {
  if (!IsBlankFormula(D_ForQWInstHGAf)) return D_QWInstHGAf;
  if (const TDatHeatGains* p = GetParentGains(); p && !Has(D_QWInstHGAf)) return p->GetQWInstHGAf();
  return 0.0;
}

int32_t TDatHeatGains::HoursOf(const std::string& text, int32_t typed, int32_t (TDatHeatGains::*parent)() const) const {
  // A filled text or a number counts as typed. A text whose number is missing returns no value, so
  // the callers go on to their defaults and not to the parent.
  if (!IsBlankFormula(text) || Has(typed)) return typed;
  const TDatHeatGains* p = GetParentGains();
  return p ? (p->*parent)() : kNoValueInt;
}

int32_t TDatHeatGains::GetWeekLightHours() const {
  const int32_t h = HoursOf(D_ForWeekLightHours, D_WeekLightHours, &TDatHeatGains::GetWeekLightHours);
  // The parent's getter already ends in these defaults, so an object that inherits gets the one
  // chosen for the parent's use, not its own.
  return Has(h) ? h : IsResidential() ? 5 : 12;
}
int32_t TDatHeatGains::GetSaturdayLightHours() const {
  const int32_t h = HoursOf(D_ForSaturdayLightHours, D_SaturdayLightHours, &TDatHeatGains::GetSaturdayLightHours);
  // Zero hours outside residential use is a real value: LightDay turns it into a gain of 0, not a
  // missing one.
  return Has(h) ? h : IsResidential() ? 5 : 0;
}
int32_t TDatHeatGains::GetSundayLightHours() const {
  const int32_t h = HoursOf(D_ForSundayLightHours, D_SundayLightHours, &TDatHeatGains::GetSundayLightHours);
  return Has(h) ? h : IsResidential() ? 5 : 0;
}

double TDatHeatGains::GetFiLight() const {
  if (Has(D_FiLight)) return D_FiLight;
  const TDatHeatGains* p = GetParentGains();
  const double v = p ? p->GetFiLight() : kNoValue;
  return Has(v) ? v : 0.9;
}

double TDatHeatGains::GetQint() const {
  if (!IsBlankFormula(D_ForQint)) return D_Qint;
  if (const TDatHeatGains* p = GetParentGains(); p && !Has(D_QintSymbolCRC32)) return p->GetQint();
  TDM_CatQint* cat = DM_CatQint();
  const int32_t crc = GetQintSymbolCRC32();
  return cat && Has(crc) ? cat->GetQintRec(crc) : kNoValue;
}

// A newly chosen symbol discards the typed text and value, since a remaining text would keep
// GetQint from reaching the catalogue.
void TDatHeatGains::SetD_QintSymbolCRC32(int32_t crc) {
  // Assigning the same symbol again must not wipe a value typed after it was chosen.
  if (crc == D_QintSymbolCRC32) return;
  D_QintSymbolCRC32 = crc;
  D_ForQint.clear();
  D_Qint = kNoValue;
}

// Only mode 1 reads the class table; in the other modes the object's own input is returned without
// asking the parent.
double TDatHeatGains::GetFiPeople() const {
  if (GetPeopleHGainsCalcMode() == 1) {
    const TDensityClass* c = DensityClass(GetPeopleDensityClass());
    return c ? c->Fi : kNoValue;
  }
  return D_FiPeople;
}

double TDatHeatGains::GetAPeople() const {
  switch (GetPeopleHGainsCalcMode()) {
    case 1: {
      const TDensityClass* c = DensityClass(GetPeopleDensityClass());
      return c ? c->Area : kNoValue;
    }
    // An area of 120 with 30 users gives 4.0 per person. Without users there is no value.
    case 2: return Quotient(GetA(), GetObjNres());
    default: return kNoValue;
  }
}

double TDatHeatGains::GetQPeopleMid() const {
  double q = D_QPeopleMid;
  const int32_t mode = GetPeopleHGainsCalcMode();
  if (!Has(q) && mode == 1) {
    const TDatHeatGains* p = GetParentGains();
    const int32_t densityClass = GetPeopleDensityClass();
    // The parent's figure may be a typed one, so it is taken over only when mode and density class
    // agree; otherwise the class table answers.
    if (p && p->GetPeopleHGainsCalcMode() == 1 && p->GetPeopleDensityClass() == densityClass) {
      q = p->GetQPeopleMid();
    } else if (const TDensityClass* c = DensityClass(densityClass)) {
      q = c->Q;
    }
  }
  // Mode 2 does not ask the parent, because the value depends on this object's own area and users.
  // In mode 3 only a typed value is returned.
  if (!Has(q) && mode == 2) q = GetQPeopleMidByArea(GetAPeople());
  return q;
}

double TDatHeatGains::GetTihmH() const {
  const TCustomDatBuildPart* part = OwnerPart();
  if (!part) return 20.0;
  // The part's own mean temperature precedes the set temperature, and 20.0 is the last resort.
  // GetTicmC works the same way with 26.0.
  if (Has(part->TihmH)) return part->TihmH;
  const double ti = part->GetTiH();
  return Has(ti) ? ti : 20.0;
}

double TDatHeatGains::GetTicmC() const {
  const TCustomDatBuildPart* part = OwnerPart();
  if (!part) return 26.0;
  if (Has(part->TicmC)) return part->TicmC;
  const double ti = part->GetTiC();
  return Has(ti) ? ti : 26.0;
}

double TDatHeatGains::GetC_Af() const {
  // The cast gives null for a missing owner and for part types without this area, and both lead to
  // no value.
  auto* part = dynamic_cast<TDatBuildPartWithEAndChildren*>(OwnerPart());
  return part ? part->GetC_Fh() : kNoValue;
}

double TDatHeatGains::GetObjNres() const {
  TCustomDatBuildPart* part = OwnerPart();
  const TCustom0DatECer* ecer = part && part->IsRoomGroup() ? part->GetECer() : nullptr;
  return ecer ? ecer->ObjNres() : kNoValue;
}

double TDatHeatGains::GetA() const {
  const TCustomDatBuildPart* part = OwnerPart();
  // Within the month loop the part's current floor area takes precedence, so the same call can
  // return different areas inside and outside the loop.
  if (part && BuildPartGlobals().InMonthLoop) {
    const double fh = part->GetFh();
    if (Has(fh)) return fh;
  }
  return GetC_Af();
}

// ---- the gains ----

double TDatHeatGains::LightDay(int32_t hours) const {
  // This comes before the input checks, so a day without lighting needs no other data and does not
  // make the weekly mean missing.
  if (hours == 0) return 0.0;
  const TCustomDatBuildPart* part = OwnerPart();
  const double cmA = part ? part->GetCmA() : kNoValue;
  const double beta = GetBetaL(), alfa = GetAlfaL(), fi = GetFiLight(), power = Product({GetQLight(), GetA()});
  if (!Has(cmA) || cmA == 0.0 || !Has(hours) || !Has(beta) || !Has(alfa) || !Has(fi) || !Has(power))
    return kNoValue;
  // A larger CmA makes k smaller, so heat is taken up and released more slowly. The stored part is
  // what remains after the shares alfa and beta.
  const double k = 27.684 / cmA, stored = 1.0 - alfa - beta;
  double day = 0.0;
  // Adds up 24 hourly values. While the light is on, beta acts at once and the stored part builds
  // up; afterwards only the stored part decays from the level reached. With 5 hours of light, hour
  // 7 uses exp(-2k) * (1 - exp(-5k)).
  for (int i = 1; i <= 24; ++i) {
    const double q = i <= hours ? fi * power * (stored * (1.0 - std::exp(-k * i)) + beta)
                                : fi * power * stored * std::exp(-k * (i - hours)) * (1.0 - std::exp(-k * hours));
    // If alfa and beta together exceed 1, the stored part is negative; such hours are left out
    // instead of reducing the day.
    if (q > 0.0) day += q;
  }
  return day;
}

void TDatHeatGains::CalcGains() {
  const double a = GetA();
  // Both installation gains are set before the mode is looked at: mode 3 replaces them, the other
  // modes keep them.
  QHInstHG = Product({GetQHInstHGAf(), a});
  QWInstHG = Product({GetQWInstHGAf(), a});
  // Only mode 3 sets the cooking gain, so a value from an earlier run must be cleared.
  QCookHG = kNoValue;
  const bool residential = IsResidential();
  const int32_t mode = GetHGainsCalcMode();
  auto lighting = [this] {
    const double week = LightDay(GetWeekLightHours()), saturday = LightDay(GetSaturdayLightHours()),
                 sunday = LightDay(GetSundayLightHours());
    // Averages five weekdays, a Saturday and a Sunday over the 168 hours of a week. Day sums of
    // 240, 0 and 0 give 1200 / 168, about 7.14. One missing day makes the whole mean missing.
    QLightHG = Has(week) && Has(saturday) && Has(sunday) ? (5.0 * week + saturday + sunday) / 168.0 : kNoValue;
  };
  auto deviceItems = [this] {
    // Items with a missing factor are skipped by Sum, and an empty list leaves the gain without a
    // value.
    QDevHG = kNoValue;
    for (const auto& item : DevItems)
      QDevHG = Sum({QDevHG, Product({item->GetQDev(), item->GetnDev(), item->GetFiDev()})});
  };
  auto persons = [this, a] {
    // Only the list of persons tells heating from cooling; the other modes use one value for both.
    if (GetPeopleHGainsCalcMode() == 3) {
      QPeopleHG_H = QPeopleHG_C = kNoValue;
      for (const auto& item : PersonItems) {
        QPeopleHG_H = Sum({QPeopleHG_H, Product({item->GetQPersonH(), item->GetnPerson(), item->GetFiPerson()})});
        QPeopleHG_C = Sum({QPeopleHG_C, Product({item->GetQPersonC(), item->GetnPerson(), item->GetFiPerson()})});
      }
    } else {
      QPeopleHG_H = QPeopleHG_C = Product({GetQPeopleMid(), a});
    }
  };
  if (mode == 1) {
    // The lump value covers persons and devices in equal halves: 4 per area on an area of 100
    // gives 200 each.
    const double half = Quotient(Product({GetQint(), a}), 2.0);
    QPeopleHG_H = QPeopleHG_C = QDevHG = half;
    QLightHG = kNoValue;
  } else if (residential && mode == 3) {
    TCustomDatBuildPart* part = OwnerPart();
    // Outside a room group there are no group gains, and a default-constructed TGroupGains is
    // used.
    const TGroupGains flows = part && part->IsRoomGroup() ? part->GetGroupGains() : TGroupGains{};
    QPeopleHG_H = QPeopleHG_C = flows.Persons;
    QWInstHG = flows.HotWater;
    QDevHG = flows.Devices;
    QLightHG = flows.Lighting;
    QCookHG = flows.Cooking;
    QHInstHG = kNoValue;
  } else {
    lighting();
    // Residential use always takes the list of devices, whatever the device mode says. Mode 3
    // without residential use also ends in this branch.
    if (!residential && GetDevHGainsCalcMode() == 1)
      QDevHG = Product({GetQDevMid(), a});
    else
      deviceItems();
    persons();
  }
}

double TDatHeatGains::GetQHG_H() const { return Sum({QPeopleHG_H, QDevHG, QLightHG, QCookHG, QHInstHG, QWInstHG}); }
// The cooling total leaves out QHInstHG and takes the persons' cooling value.
double TDatHeatGains::GetQHG_C() const { return Sum({QPeopleHG_C, QDevHG, QLightHG, QCookHG, QWInstHG}); }

// Divides the stored results by the part's GetFh without recalculating, whereas the C_ variants
// refresh first and divide by GetC_Af.
double TDatHeatGains::GetQHGAf_H() const {
  const TCustomDatBuildPart* part = OwnerPart();
  return Quotient(GetQHG_H(), part ? part->GetFh() : kNoValue);
}

double TDatHeatGains::GetQHGAf_C() const {
  const TCustomDatBuildPart* part = OwnerPart();
  return Quotient(GetQHG_C(), part ? part->GetFh() : kNoValue);
}

double TDatHeatGains::GetC_QHGAf_H() {
  Recalc();
  return Quotient(GetQHG_H(), GetC_Af());
}

double TDatHeatGains::GetC_QHGAf_C() {
  Recalc();
  return Quotient(GetQHG_C(), GetC_Af());
}

void TDatHeatGains::Recalc() {
  TCustomDatBuildPart* part = OwnerPart();
  // Results are renewed only for a room group, when a calculation is due and no update is running;
  // otherwise the last ones stay in place.
  if (IsUpdating() || !NeedsCalc() || !part || !part->IsRoomGroup()) return;
  BeginUpdate();
  SetCalcState(false);
  CalcGains();
  EndUpdate();
}

// ---- checks ----

bool TDatHeatGains::CheckData() {
  // Without an installed hook the data count as valid, while FocusErrorItem reports that nothing
  // was focused.
  const auto& check = HeatGainsHooks().CheckRecords;
  return check ? check(*this) : true;
}

bool TDatHeatGains::FocusErrorItem(const TErrorItem& item) {
  const auto& focus = HeatGainsHooks().FocusField;
  return focus && focus(*this, item);
}

bool TDatHeatGainsContainer::CheckData() {
  const TCustomDatBuildPart* part = dynamic_cast<TCustomDatBuildPart*>(Owner);
  const TCustom0DatECer* ecer = part ? const_cast<TCustomDatBuildPart*>(part)->GetECer() : nullptr;
  if (!ecer) return true;
  const int32_t function = ecer->ObjFunction();
  bool ok = true;
  // CheckData stands before "&& ok" so that with function 3 both sets are checked even if the
  // first one fails.
  if (function == 1 || function == 3) ok = residential_.CheckData() && ok;
  if (function == 2 || function == 3) ok = other_.CheckData() && ok;
  return ok;
}

bool TDatHeatGainsContainer::FocusErrorItem(const TErrorItem& item) {
  const TCustomDatBuildPart* part = dynamic_cast<TCustomDatBuildPart*>(Owner);
  const TCustom0DatECer* ecer = part ? const_cast<TCustomDatBuildPart*>(part)->GetECer() : nullptr;
  const int32_t function = ecer ? ecer->ObjFunction() : kNoValueInt;
  const bool residentialType = item.ErrorType == 290 || item.ErrorType == 143;
  const bool otherType = item.ErrorType == 291 || item.ErrorType == 144;
  // The error type names the set and the function must include it: type 290 with function 2
  // focuses nothing and returns false.
  if (residentialType && (function == 1 || function == 3)) return residential_.FocusErrorItem(item);
  if (otherType && (function == 2 || function == 3)) return other_.FocusErrorItem(item);
  return false;
}

}  // namespace hqz
