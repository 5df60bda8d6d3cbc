/*
 * Reads the energy balances of a build part back from the results stream and derives what the
 * balance tables show. LoadExt makes the rows and loss items, fills them in stream order and ends
 * in the virtual AfterRead, which sets the season totals and, from TResEo0 down, rebuilds the
 * lists through the virtual BuildLists. The seasonal balance then takes its inputs from two
 * records of named values, matched to writable published properties by field id. Month lengths are
 * not part of that path: ComputeSeasonLengths works them out on a separate call. An object that
 * was never loaded has no rows, and the methods that walk the rows return early for it.
 */
#include "results/energy/energy_results.h"

#include <cmath>
#include <string>
#include <unordered_map>

#include "catalogs/climate/stations/station_new_item.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "results/buildparts/res_props.h"
#include "results/energy/energy_modules.h"
#include "results/energy/res_parts_with_e.h"
#include "results/modules/result_field_values.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomResE, TResObject)
HQZ_DEFINE_CLASS(TResEo0, TCustomResE)
HQZ_DEFINE_CLASS(TResEo, TResEo0, .Code = 0x84000269)
HQZ_DEFINE_CLASS(TResECerH, TResEo0, .Code = 0x8400026E)
HQZ_DEFINE_CLASS(TResECerC, TResECerH, .Code = 0x84000271)

namespace {

// Versions are ordered numbers, -2 before 0, so they are compared with >=; zero is a real version
// here, not a missing one.
constexpr int kVersion450 = -2, kVersion470 = 0;

double NonNegative(double x) { return IsNoValueFloat(x) || x < 0 ? 0 : x; }

// The writable published properties of the class by the field id the data
// side writes for each; made once per class, as every part's balance asks.
const TPropInfo* FindInputProperty(const TClassRef& cls, uint32_t id) {
  // Keyed by the address of the class reference and holding pointers into the class's property
  // table, so both must stay in place as long as the program runs.
  static std::unordered_map<const TClassRef*, std::unordered_map<uint32_t, const TPropInfo*>> byClass;
  auto [it, made] = byClass.try_emplace(&cls);
  // The walk goes from the class itself up to TResEo0 and stops there, so the totals published by
  // TCustomResE cannot be set from input texts. As emplace keeps the first entry, a derived class
  // wins over its base when both publish the same id.
  if (made)
    for (const TClassRef* c = &cls; c && c->InheritsFrom(TResEo0::StaticClass()); c = c->Parent())
      for (const TPropInfo& p : c->Properties().Items()) {
        if (p.ReadOnly()) continue;
        it->second.emplace(ResultFieldId("PF_" + p.Name), &p);
        // The second id lets "PF_QHW50" reach QHW in a class that does not publish QHW50 itself.
        // In TResEo the id is already taken by its own QHW50 property, which leads to the same
        // member.
        for (const char* first : {"QHW", "Qc", "Qlight", "Qel"})
          if (p.Name == first) it->second.emplace(ResultFieldId("PF_" + p.Name + "50"), &p);
      }
  // An id without a property gives null, and the caller skips that field.
  const auto found = it->second.find(id);
  return found == it->second.end() ? nullptr : found->second;
}

// Each path ends in a Set, so a field present in the record replaces the old value even when it
// holds no usable number. For an integer property 3 is stored as 3, while 3000000000 becomes no
// value; the range test is written negated so that a NaN fails it too.
void SetFromText(const TPropInfo& p, TStreamableObject& obj, const TTaggedValue& v) {
  double x = kNoValueFloat;
  if (const auto* text = std::get_if<std::string>(&v.Value))
    x = ResultTextToNumber(*text);
  else if (const auto* d = std::get_if<double>(&v.Value))
    x = *d;
  else if (const auto* i = std::get_if<int64_t>(&v.Value))
    x = static_cast<double>(*i);
  // A count beyond the integers is damaged text: no value, as for no number.
  if (p.Kind == TPropKind::Integer)
    p.Set(obj, TPropValue(IsNoValueFloat(x) || !(std::abs(x) < 2147483647.0) ? kNoValueInt : FloatValueToInt(x)));
  else
    p.Set(obj, TPropValue(x));
}

}  // namespace

// ---- TCustomResE ----

TCustomResE::TCustomResE() = default;
TCustomResE::~TCustomResE() = default;

void TCustomResE::Publish(TPropertyTable& t) {
  using E = TCustomResE;
  t.Add(ReadOnlyFieldProp<&E::Qh_J>("Qh_J", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&E::QvMech_J>("QvMech_J", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&E::QInf_J>("QInf_J", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&E::Qmechinf_J>("Qmechinf_J", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&E::L>("L", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&E::LSet>("LSet", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&E::Qhfcor_J>("Qhfcor_J", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&E::QvMechfcor_J>("QvMechfcor_J", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&E::QInffcor_J>("QInffcor_J", TPropKind::Float));
  t.Add(ReadOnlyFieldProp<&E::Qmechinffcor_J>("Qmechinffcor_J", TPropKind::Float));
  t.Add({"Cm", TPropKind::Float, [](const TStreamableObject& o) { return TPropValue(static_cast<const E&>(o).Cm()); }});
}

// Asks the virtual balance kind, so it must run on a finished object: during construction of the
// base the derived answers are not available yet. Earlier rows and losses are destroyed, and lists
// that pointed at them are invalid until BuildLists has run again.
void TCustomResE::MakeRows() {
  rows_.clear();
  losses_.clear();
  for (int i = 0; i < kRowCount; ++i) {
    auto row = std::make_unique<TEResItem>(static_cast<uint8_t>(i));
    row->Owner = this;
    // The row's reader takes its kind from the balance (an older row's
    // months count by it).
    row->IsCerHeatingRow = IsHeatingBalance() || IsCoolingBalance();
    // The two flags together tell the kind: both false for the seasonal balance, only the first
    // true for certificate heating, both true for cooling.
    row->IsCoolingRow = IsCoolingBalance();
    rows_.push_back(std::move(row));
  }
  for (int i = 0; i < kLossCount; ++i) losses_.push_back(std::make_unique<TBCQ_EResSetItem>());
}

void TCustomResE::LoadExt(TObjectStream& s) {
  TResObject::LoadExt(s);
  MakeRows();
  for (auto& row : rows_) row->LoadExt(s);
  for (int i = 0; i < kLossCount; ++i) {
    losses_[static_cast<size_t>(i)]->LoadExt(s);
    // The position in the record decides the component type, replacing whatever the item itself
    // read; Loss(typ) depends on index and type being equal.
    losses_[static_cast<size_t>(i)]->SetTyp(i);
  }
  Qh_J = s.ReadDouble();
  // An older file leaves these members untouched, which in a new object means no value.
  if (s.Version >= kVersion450)
    for (double* v : {&QvMech_J, &QInf_J, &Qmechinf_J}) *v = s.ReadDouble();
  // The list follows the order of the record, with Qhfcor_J last, not the order of declaration.
  if (s.Version >= kVersion470)
    for (double* v : {&L, &LSet, &QvMechfcor_J, &QInffcor_J, &Qmechinffcor_J, &Qhfcor_J}) *v = s.ReadDouble();
  // Must come after the last read. It replaces the Qh_J and Qhfcor_J just read with the season
  // row's figures, so reading those two mainly moves the stream on.
  AfterRead();
}

void TCustomResE::AfterRead() {
  if (!HasRows()) return;
  Qh_J = NonNegative(rows_[0]->Qh);
  Qhfcor_J = NonNegative(rows_[0]->Qhfcor);
}

// Only certificate balances have these lengths; for the seasonal balance the rows keep what they
// had. The season sums start from 0, so a second call does not add the months twice.
void TCustomResE::ComputeSeasonLengths() {
  if (!HasRows() || (!IsHeatingBalance() && !IsCoolingBalance())) return;
  const TDM_ResECerH* ecer = ResECerHModule();
  // Without the module the days are not scaled by the month's fraction and stay whole calendar
  // months.
  const bool fractions = ecer && (IsCoolingBalance() ? ecer->CalcQcAsfc() : ecer->CalcQhAsfh());
  TEResItem& season = *rows_[0];
  season.Ld_mcer = 0;
  season.L = 0;
  for (int32_t m = 1; m <= 12; ++m) {
    TEResItem& row = *rows_[static_cast<size_t>(m)];
    // The month's hours of the certificate data over 24: its calendar days.
    double days = row.AddToSum ? DaysInMonth(m) : 0;
    // L must be taken before days is scaled, or the fraction would count twice. April with F 0.75
    // gives L = 30 * 0.75 * 24 = 540 hours; its days become 22.5, rounded to 22, when fractions
    // apply, and stay 30 otherwise.
    if (!IsNoValueFloat(row.F)) {
      row.L = days * row.F * 24;
      season.L += row.L;
      if (fractions) days *= row.F;
    }
    row.Ld_mcer = static_cast<int32_t>(RoundHalfEven(days));
    // Adds the rounded months, so the season equals the sum of the month figures shown rather than
    // a rounding of the exact total.
    season.Ld_mcer += row.Ld_mcer;
  }
}

// ---- TResEo0 ----

void TResEo0::Publish(TPropertyTable& t) {
  using E = TResEo0;
  static constexpr std::pair<const char*, int32_t E::*> kIntegers[] = {{"Nres", &E::Nres},
                                                                       {"FlatsWithChild", &E::FlatsWithChild}};
  static constexpr std::pair<const char*, double E::*> kDoubles[] = {
      {"ResHG", &E::ResHG},           {"ResHWHG", &E::ResHWHG}, {"QHW", &E::QHW},
      {"Qc", &E::Qc},                 {"Qlight", &E::Qlight},   {"QlightChild", &E::QlightChild},
      {"Qel", &E::Qel},               {"HGPeople", &E::HGPeople}, {"HGLighting", &E::HGLighting},
      {"HGEquipment", &E::HGEquipment}};
  PublishMembers(t, kIntegers, true);
  PublishMembers(t, kDoubles, true);
}

void TResEo0::AfterRead() {
  TCustomResE::AfterRead();
  BuildLists();
}

// Starts from empty lists, so it can be called again. The row and loss lists hold plain pointers
// into the owned items and must be rebuilt whenever MakeRows has replaced those.
void TResEo0::BuildLists() {
  rowList_.clear();
  lossList_.clear();
  gains_.clear();
  if (!HasRows()) return;
  TEResItem& season = *SeasonRow();
  if (IsCoolingBalance()) {
    for (int32_t m = 1; m <= 12; ++m) {
      TEResItem& row = Row(m);
      // The flags come before GetLd_m because the row's kind chooses the climate station the days
      // are taken from. Cooling months without days are left out, while the other balances list
      // all twelve.
      row.IsCerHeatingRow = row.IsCoolingRow = true;
      const int32_t days = row.GetLd_m();
      if (!IsNoValueInt(days) && days > 0) rowList_.push_back(&row);
    }
    season.IsCerHeatingRow = season.IsCoolingRow = true;
  } else {
    for (int32_t m = 1; m <= 12; ++m) {
      TEResItem& row = Row(m);
      row.IsCerHeatingRow = IsHeatingBalance();
      row.IsCoolingRow = false;
      rowList_.push_back(&row);
    }
    season.IsCerHeatingRow = IsHeatingBalance();
    season.IsCoolingRow = false;
  }
  // The season has index 0 but goes last, as the closing line under the months.
  rowList_.push_back(&season);
  // Types 0 to 16 appear only with a value, type 17 is left out, and ventilation and the total are
  // appended even when they have none.
  for (int32_t typ = 0; typ <= 16; ++typ)
    if (!IsNoValueFloat(Loss(typ).Values[TBCQ_EResSetItem::vQEo])) lossList_.push_back(&Loss(typ));
  lossList_.push_back(&Loss(kLossVentilation));
  lossList_.push_back(&Loss(kLossTotal));
}

// The share is a percentage of the season's gain sum: 30 of 120 gives 25. Without a positive sum
// it stays 0, which also avoids a division by zero.
void TResEo0::AddGain(int32_t typ, double value) {
  auto gain = std::make_unique<THGoResItem>();
  gain->SetTyp(typ);
  gain->QHG = value;
  const TEResItem* season = SeasonRow();
  if (season && !IsNoValueFloat(season->QHGsum) && season->QHGsum > 0 && !IsNoValueFloat(value))
    gain->QHGproc = value * 100 / season->QHGsum;
  gains_.push_back(std::move(gain));
}

// ---- TResEo ----

void TResEo::Publish(TPropertyTable& t) {
  using E = TResEo;
  static constexpr std::pair<const char*, int32_t E::*> kIntegers[] = {{"Nflat50", &E::Nflat50},
                                                                       {"Nflat50_100", &E::Nflat50_100},
                                                                       {"Nflat100", &E::Nflat100},
                                                                       {"NflatChild", &E::NflatChild}};
  static constexpr std::pair<const char*, double E::*> kDoubles[] = {
      {"QHW50_100", &E::QHW50_100},       {"QHW100", &E::QHW100},       {"Qc50_100", &E::Qc50_100},
      {"Qc100", &E::Qc100},               {"Qlight50_100", &E::Qlight50_100}, {"Qlight100", &E::Qlight100},
      {"Qel50_100", &E::Qel50_100},       {"Qel100", &E::Qel100}};
  PublishMembers(t, kIntegers, true);
  PublishMembers(t, kDoubles, true);
  // The first flat class under its second name.
  static constexpr std::pair<const char*, double TResEo0::*> kFirstClass[] = {
      {"QHW50", &TResEo0::QHW}, {"Qc50", &TResEo0::Qc}, {"Qlight50", &TResEo0::Qlight}, {"Qel50", &TResEo0::Qel}};
  for (const auto& entry : kFirstClass) t.Add(MemberProp<TResEo0, double>(entry.first, entry.second));
}

void TResEo::LoadExt(TObjectStream& s) {
  TResEo0::LoadExt(s);
  ReadEoInputTexts(s, *this);
  // The lists were built before the inputs came: the gains do not depend on them.
}

void TResEo::BuildLists() {
  // The base call comes first because it clears the gains; anything added before it would be lost.
  TResEo0::BuildLists();
  const TEResItem* season = SeasonRow();
  if (!season) return;
  AddGain(kGainSun, season->QHGs);
  AddGain(kGainPeople, season->QHGl);
  AddGain(kGainHotWater, season->QHGcw);
  AddGain(kGainCooking, season->QHGc);
  AddGain(kGainLighting, season->QHGos);
  AddGain(kGainDevices, season->QHGel);
  AddGain(kGainSum, season->QHGsum);
}

// ---- TResECerH, TResECerC ----

void TResECerH::BuildLists() {
  // The certificate balances have one internal gain in place of the separate kinds of TResEo, and
  // the cooling class inherits this list.
  TResEo0::BuildLists();
  const TEResItem* season = SeasonRow();
  if (!season) return;
  AddGain(kGainSun, season->QHGs);
  AddGain(kGainInternal, season->QHGi);
  AddGain(kGainSum, season->QHGsum);
}

// Taken from the owning part, not from this record, so it is no value until SetOwnerPart has been
// called.
double TResECerH::Cm() const { return OwnerPart() ? OwnerPart()->CMH : kNoValueFloat; }
double TResECerC::Cm() const { return OwnerPart() ? OwnerPart()->CMC : kNoValueFloat; }

// Both records are read even if no field matches, which keeps the stream in position. When a field
// occurs in both, the second record wins.
void ReadEoInputTexts(TObjectStream& s, TResEo0& eo) {
  for (int record = 0; record < 2; ++record) {
    TResFieldValues values;
    values.Read(s);
    for (const auto& entry : values.Entries())
      if (const TPropInfo* p = FindInputProperty(eo.ClassType(), entry.first)) SetFromText(*p, eo, entry.second);
  }
}

void RegisterEnergyResultClasses() {
  RegisterStreamable(TResEo::StaticClass());
  RegisterStreamable(TResECerH::StaticClass());
  RegisterStreamable(TResECerC::StaticClass());
}

}  // namespace hqz
