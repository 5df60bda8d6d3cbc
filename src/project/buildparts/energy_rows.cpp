/*
 * Holds the arithmetic, publishing and stream record of a balance row, mostly by looping over
 * lists of pointers to its double members. A row starts with no values; a sum row takes in other
 * rows through the Add methods, and CompleteSums must come after them, because it turns missing
 * sums into zeros and forms the totals and the utilisation factor from the finished terms. The
 * kind flags and the month decide whether a row counts by default, so they must be set before a
 * reset or a load.
 */
#include "project/buildparts/energy_rows.h"

#include <cmath>
#include <initializer_list>

#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "core/text/string_table.h"

namespace hqz {
namespace {

using R = TECalcResItem;
using TMember = double R::*;

// The summed quantities of AddRowValues, in order.
constexpr TMember kRowSums[] = {&R::Qz,     &R::Qw,         &R::Qwu,         &R::Qwob,           &R::Qwof,
                                &R::Qwobz,  &R::Qworg,      &R::QPg,         &R::QPgPiw,         &R::QSZg,
                                &R::Qg,     &R::Qa,         &R::QaVmech,     &R::QaVInf,         &R::QaVmechinf,
                                &R::Qh,     &R::Qhfcor,     &R::QaVmechfcor, &R::QaVInffcor,     &R::QaVmechinffcor,
                                &R::QHGs,   &R::QHGw,       &R::QHGl,        &R::QHGcw,          &R::QHGc,
                                &R::QHGos,  &R::QHGel,      &R::QHGi};
// Must name every double member of the class: ResetValues, DropNonFinite and AssignFrom rely on
// it, and the members have no initialisers, so one left out would be indeterminate after
// construction and missing from copies.
constexpr TMember kAll[] = {&R::Qz,    &R::Qw,     &R::Qg,       &R::Qa,         &R::QaVmech,     &R::QaVInf,
                            &R::QaVmechinf, &R::Qwu, &R::Qwob,   &R::Qwof,       &R::Qwobz,       &R::Qworg,
                            &R::QPg,   &R::QPgPiw, &R::QSZg,     &R::QHGs,       &R::QHGl,        &R::QHGcw,
                            &R::QHGc,  &R::QHGos,  &R::QHGel,    &R::QHGi,       &R::QHGw,        &R::QHGsum,
                            &R::Qhtsum, &R::Qh,    &R::Etam,     &R::EA,         &R::Ev,          &R::HtEcer,
                            &R::HvEcer, &R::Hsum,  &R::CM,       &R::Tau,        &R::a,           &R::Gama,
                            &R::F,     &R::dTLdm86400, &R::Qhfcor, &R::QaVmechfcor, &R::QaVInffcor, &R::QaVmechinffcor};

void AddAll(R& to, const R& from, std::initializer_list<TMember> members) {
  for (TMember m : members) AddToFloatValue(to.*m, from.*m);
}

}  // namespace

HQZ_DEFINE_CLASS(TECalcResItem, TLinesItem)

void TECalcResItem::Publish(TPropertyTable& t) {
  t.Add(FieldProp<&R::MonthId>("MonthId", TPropKind::Integer));
  t.Add(FieldProp<&R::AddToSum>("AddToSum", TPropKind::Boolean));
  const std::pair<const char*, TMember> names[] = {
      {"Qz", &R::Qz},         {"Qw", &R::Qw},           {"Qg", &R::Qg},         {"Qa", &R::Qa},
      {"QaVmech", &R::QaVmech}, {"QaVInf", &R::QaVInf}, {"QaVmechinf", &R::QaVmechinf}, {"Qwu", &R::Qwu},
      {"Qwob", &R::Qwob},     {"Qwof", &R::Qwof},       {"Qwobz", &R::Qwobz},   {"Qworg", &R::Qworg},
      {"QPg", &R::QPg},       {"QPgPiw", &R::QPgPiw},   {"QSZg", &R::QSZg},     {"QHGs", &R::QHGs},
      {"QHGl", &R::QHGl},     {"QHGcw", &R::QHGcw},     {"QHGc", &R::QHGc},     {"QHGos", &R::QHGos},
      {"QHGel", &R::QHGel},   {"QHGi", &R::QHGi},       {"QHGw", &R::QHGw},     {"QHGsum", &R::QHGsum},
      {"Qhtsum", &R::Qhtsum}, {"Qh", &R::Qh},           {"Etam", &R::Etam},     {"EA", &R::EA},
      {"Ev", &R::Ev},         {"HtEcer", &R::HtEcer},   {"HvEcer", &R::HvEcer}, {"Hsum", &R::Hsum},
      {"CM", &R::CM},         {"Tau", &R::Tau},         {"a", &R::a},           {"Gama", &R::Gama},
      {"F", &R::F},           {"dTLdm86400", &R::dTLdm86400}, {"Qhfcor", &R::Qhfcor},
      {"QaVmechfcor", &R::QaVmechfcor}, {"QaVInffcor", &R::QaVInffcor}, {"QaVmechinffcor", &R::QaVmechinffcor}};
  // The init-capture copies the member pointer into the getter, so the getter does not depend on
  // this local array; the name points to a string literal and stays valid as well.
  for (const auto& [name, member] : names) {
    // Read-only: the calculation writes them.
    t.Add({name, TPropKind::Float, [member = member](const TStreamableObject& o) { return TPropValue(static_cast<const R&>(o).*member); },
           nullptr});
  }
  t.Float("GamaLim", &R::GetGamaLim);
  t.Boolean("AddToYearBilans", &R::GetAddToYearBilans);
}

// Both kind flags are still false here, so AddToSum is preset as for a heating row: true for month
// 1, false for month 7 and row 0. Setting a flag later does not change it until ResetValues runs
// again.
TECalcResItem::TECalcResItem(uint8_t monthId) : MonthId(monthId) { ResetValues(); }

double TECalcResItem::GetGamaLim() const {
  if (IsNoValueFloat(a) || a == 0) return kNoValueFloat;
  return (a + 1) / a;
}

std::string TECalcResItem::GetCaption() const {
  // Month 1 gives 1642 + 1 - 1 = 1642 and month 12 gives 1653, so MonthId has to stay within
  // 0..12.
  return LoadStr(MonthId == 0 ? kStrSeason : kStrJanuary + MonthId - 1);
}

// Row 0 is no heating month and answers false; AddRowValues raises the flag of a sum row once a
// counted month goes in.
bool TECalcResItem::DefaultAddToSum() const {
  return !IsCerHeatingRow && !IsCoolingRow && IsHeatingMonth(MonthId);
}

void TECalcResItem::ResetValues() {
  for (TMember m : kAll) this->*m = kNoValueFloat;
  AddToSum = DefaultAddToSum();
}

void TECalcResItem::AddRowValues(const TECalcResItem& other) {
  if (!other.AddToSum) return;
  AddToSum = true;
  // QHGsum, Qhtsum and Etam are not added here; CompleteSums forms them from the summed terms, as
  // monthly factors cannot be added up.
  for (TMember m : kRowSums) AddToFloatValue(this->*m, other.*m);
}

void TECalcResItem::AddRoomValues(const TECalcResItem& other) {
  if (other.AddToSum) AddAll(*this, other, {&R::Qwu, &R::Qwob, &R::QPg, &R::QPgPiw, &R::QSZg});
}

void TECalcResItem::AddBalance(const TECalcResItem& other, bool withGains) {
  // AddToSum is not asked here, so the row goes in whatever its month. QHGs is added even without
  // withGains, while Qh goes in only with it.
  AddAll(*this, other, {&R::Qz, &R::Qw, &R::Qg, &R::Qa, &R::QaVmech, &R::QaVInf, &R::QaVmechinf, &R::QHGs});
  if (withGains)
    AddAll(*this, other, {&R::QHGw, &R::QHGl, &R::QHGcw, &R::QHGc, &R::QHGos, &R::QHGel, &R::QHGi, &R::Qh});
}

void TECalcResItem::AddHEcer(const TECalcResItem& other) { AddAll(*this, other, {&R::HtEcer, &R::HvEcer}); }

void TECalcResItem::AddCorrectedLosses(const TECalcResItem& other) {
  AddAll(*this, other, {&R::QaVmechfcor, &R::QaVInffcor, &R::QaVmechinffcor, &R::Qhfcor});
}

void TECalcResItem::CompleteSums() {
  // Zeros come first so that the no-value marker cannot enter the sums and quotients below.
  for (TMember m : kRowSums) NoValueFloatToZero(this->*m);
  for (TMember m : {&R::QHGsum, &R::Qhtsum, &R::Etam, &R::EA, &R::Ev}) NoValueFloatToZero(this->*m);
  QHGsum = QHGs + QHGi;
  Qhtsum = Qz + Qw + Qg + Qa;
  // Heating with Qhtsum 100, QHGsum 50 and Qh 60 gives (100 - 60) / 50 = 0.8, the used share of
  // the gains; cooling with QHGsum 100, Qhtsum 80 and Qh 40 gives (100 - 40) / 80 = 0.75, the used
  // share of the losses. A divisor of 0 or less gives 0.
  if (IsCoolingRow)
    Etam = Qhtsum > 0 ? (QHGsum - Qh) / Qhtsum : 0;
  else
    Etam = QHGsum > 0 ? (Qhtsum - Qh) / QHGsum : 0;
}

bool TECalcResItem::DropNonFinite() {
  bool dropped = false;
  for (TMember m : kAll)
    if (!std::isfinite(this->*m)) {
      this->*m = kNoValueFloat;
      dropped = true;
    }
  return dropped;
}

void TECalcResItem::StoreExt(TObjectStream& s) const {
  const double sign = IsCoolingRow ? -1 : 1;
  // The no-value marker is written as it is, because a negated marker would no longer be
  // recognised; a Qz of 5 in a cooling row is written as -5.
  auto signed_ = [&](double v) { s.WriteDouble(IsNoValueFloat(v) ? v : sign * v); };
  for (TMember m : {&R::Qz, &R::Qw, &R::Qwu, &R::Qwob, &R::Qwof, &R::Qwobz, &R::Qworg, &R::QPg, &R::QPgPiw,
                    &R::QSZg, &R::Qg, &R::Qa, &R::QaVmech, &R::QaVInf, &R::QaVmechinf})
    signed_(this->*m);
  for (TMember m : {&R::Qh, &R::QHGs, &R::QHGw, &R::QHGl, &R::QHGcw, &R::QHGc, &R::QHGos, &R::QHGel, &R::QHGi,
                    &R::QHGsum, &R::Etam, &R::EA, &R::Ev, &R::HtEcer, &R::HvEcer, &R::Tau, &R::a, &R::Hsum,
                    &R::Gama})
    s.WriteDouble(this->*m);
  signed_(Qhtsum);
  s.WriteDouble(F);
  s.WriteDouble(CM);
  s.WriteBoolean(AddToSum);
  for (TMember m : {&R::QaVmechfcor, &R::QaVInffcor, &R::QaVmechinffcor, &R::Qhfcor}) s.WriteDouble(this->*m);
}

// The read order must match StoreExt, as the values carry no tags. dTLdm86400 is not in the record
// and stays at no value after the reset.
void TECalcResItem::LoadExt(TObjectStream& s) {
  constexpr int kVersion450 = -2, kVersion470 = 0;
  ResetValues();
  auto read = [&s](std::initializer_list<TMember> members, R& row) {
    for (TMember m : members) row.*m = s.ReadDouble();
  };
  read({&R::Qz, &R::Qw, &R::Qwu, &R::Qwob, &R::Qwof, &R::Qwobz, &R::Qworg, &R::QPg, &R::QPgPiw, &R::QSZg, &R::Qg,
        &R::Qa},
       *this);
  // A stream at version -3 gives 12 + 13 = 25 doubles, one at -1 has these three as well and gives
  // 28; both end at the next version test.
  if (s.Version >= kVersion450) read({&R::QaVmech, &R::QaVInf, &R::QaVmechinf}, *this);
  read({&R::Qh, &R::QHGs, &R::QHGw, &R::QHGl, &R::QHGcw, &R::QHGc, &R::QHGos, &R::QHGel, &R::QHGi, &R::QHGsum,
        &R::Etam, &R::EA, &R::Ev},
       *this);
  if (s.Version < kVersion470) {
    // Older files end the row here: the monthly-method values stay empty,
    // the need counts whole and the month counts by its kind.
    Qhfcor = Qh;
    AddToSum = DefaultAddToSum();
    return;
  }
  read({&R::HtEcer, &R::HvEcer, &R::Tau, &R::a, &R::Hsum, &R::Gama, &R::Qhtsum, &R::F, &R::CM}, *this);
  AddToSum = s.ReadBoolean();
  read({&R::QaVmechfcor, &R::QaVInffcor, &R::QaVmechinffcor, &R::Qhfcor}, *this);
}

void TECalcResItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = std::make_unique<TECalcResItem>();
  TLinesItem::GetCopy(dest);
  static_cast<TECalcResItem&>(*dest).AssignFrom(*this);
}

void TECalcResItem::AssignFrom(const TECalcResItem& other) {
  for (TMember m : kAll) this->*m = other.*m;
  MonthId = other.MonthId;
  AddToSum = other.AddToSum;
  IsCerHeatingRow = other.IsCerHeatingRow;
  IsCoolingRow = other.IsCoolingRow;
}

}  // namespace hqz
