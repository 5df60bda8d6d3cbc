/*
 * Works out the effective inputs of a room group and carries its recalculation, copying and change
 * notices. An input comes from the group itself when given there, else from the zone that directly
 * holds it, else from the global defaults; typed formulas are run through the fields of the
 * room-group module just before their number is read. The reheat factor builds on these inputs and
 * leaves its outcome in frhState_, so GetFrh has to run before that state means anything. The
 * resident numbers live in the group's energy object, while the certificate and the heat gains are
 * owned here and always point back to the group.
 */
#include "project/groups/room_group.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <system_error>

#include "catalogs/climate/params/building_catalog.h"
#include "core/base/core_globals.h"
#include "core/objects/published.h"
#include "core/objects/streamable.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "project/buildparts/build_part_globals.h"
#include "project/global/dat_global.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/ventilation/vent_system.h"
#include "records/base/scope_guards.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "rooms/tables/heat_load_tables.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatRoomGroup, TDatBuildPartWithEAndChildren, .Code = 0x0400026D)

namespace {

constexpr int kStrGroup = 1124;  // "Grupa"
// Marks the end of the usable indices of kCmATable as well: GetCmA reads the table only below it,
// and GetFrh derives a class from the capacity when it meets this value.
constexpr int32_t kConstrUserGiven = 5;
// The flat-size classes by the area per flat [m²].
constexpr double kSmallFlatBelow = 50, kMediumFlatUpTo = 100;

// Tests for the no-value marker, so 0 counts as a given value. GetFrh relies on this to tell "no
// impairment" from "not entered".
bool Has(double v) { return !IsNoValueFloat(v); }
bool Has(int32_t v) { return !IsNoValueInt(v); }

// A missing module and an unset field both end as no value, so callers need a single test.
double GlobalFloat(TDataFloatField* TDM_DatGlobalHQZ::*field) {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->*field ? (global->*field)->GetAsFloat() : kNoValueFloat;
}

int32_t GlobalInt(TDataLookUpField* TDM_DatGlobalHQZ::*field) {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->*field ? (global->*field)->GetAsInteger() : kNoValueInt;
}

// The field of the room-group module that evaluates the group's formula
// text, run for the group when it is outdated.
void RecalcOwnFormula(const TDatRoomGroup& group, const char* fieldName) {
  // The const_cast lets const getters bring a formula up to date, which writes its result into the
  // group. Without the module or the field nothing is run, and the getter returns the number
  // stored last.
  TDM_DatRoomGroup* module = DM_DatRoomGroup();
  if (TCustomQKField* field = module ? module->Field(fieldName) : nullptr)
    const_cast<TDatRoomGroup&>(group).RecalcFieldIfOutdated(*field);
}

// Own value when given, else the zone's, else the global default.
int32_t OwnZoneOrGlobal(int32_t own, const TCustomDatBuildPart* zone, int32_t (TCustomDatBuildPart::*zoneGet)() const,
                        TDataLookUpField* TDM_DatGlobalHQZ::*global) {
  // A zone ends the search: its answer is returned even when it is no value, and the global
  // default is asked only for a group without a zone. With nothing of its own, a zone answering 2
  // and a global 1, the group gets 2.
  if (Has(own)) return own;
  return zone ? (zone->*zoneGet)() : GlobalInt(global);
}

double ZoneOrGlobal(const TCustomDatBuildPart* zone, double (TCustomDatBuildPart::*zoneGet)() const,
                    TDataFloatField* TDM_DatGlobalHQZ::*global) {
  return zone ? (zone->*zoneGet)() : GlobalFloat(global);
}

std::string FixedTwoDecimals(double value) {
  std::array<char, 64> buf{};
  const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, 2);
  return ec == std::errc() ? std::string(buf.data(), end) : std::string("0.00");
}

template <class T>
std::unique_ptr<T> CopyOf(const T* object) {
  // A null source gives a null result. GetCopy below replaces that with a new object, and any
  // other caller has to do likewise.
  std::unique_ptr<TStreamableObject> copy;
  if (object) object->GetCopy(copy);
  return std::unique_ptr<T>(ClassCast<T>(copy.release()));
}

}  // namespace

void TDatRoomGroup::Publish(TPropertyTable& t) {
  using G = TDatRoomGroup;
  t.Integer("FlatsNo", &G::GetFlatsNo);
  t.Integer("D_FlatsNo", &G::GetD_FlatsNo, &G::SetD_FlatsNo);
  t.String("D_ForFlatsNo", &G::GetD_ForFlatsNo, &G::SetD_ForFlatsNo);
  // Added by hand because GetFlatAf is not const, while the property getter receives a const
  // object. The null setter makes the property read-only.
  t.Add({"FlatAf", TPropKind::Float,
         [](const TStreamableObject& o) { return TPropValue(const_cast<G&>(static_cast<const G&>(o)).GetFlatAf()); },
         nullptr});
  t.Integer("FrhState", &G::GetFrhState);
  t.Integer("D_Nres", &G::GetD_Nres, &G::SetD_Nres);
  t.Integer("Nres", &G::GetNres);
  t.String("D_ForNres", &G::GetD_ForNres, &G::SetD_ForNres);
  t.String("ProdDescription", &G::GetProdDescription);
}

// The energy parts are the room-group variants, and EoRoomGroup later casts to that class. gains_
// and ecer_ exist from here on and are used without null tests in the rest of the class, so
// whatever replaces them must leave an object in place. The gains take their owner in the
// constructor, the certificate through SetOwner.
TDatRoomGroup::TDatRoomGroup() {
  SetTyp(kItemType);
  SetEo(std::make_unique<TDatEoRoomGroup>());
  SetEcerH(std::make_unique<TDatEcerHRoomGroup>());
  SetEcerC(std::make_unique<TDatEcerCRoomGroup>());
  gains_ = std::make_unique<TDatHeatGains>(kNoValueInt, this);
  ecer_ = std::make_unique<TDatRoomGroupECer>();
  ecer_->SetOwner(this, this);
}

TDatRoomGroup::~TDatRoomGroup() = default;

void TDatRoomGroup::SetD_ForFlatsNo(const std::string& text) {
  // Trimming comes before the comparison, so text that differs only in the blanks around it leaves
  // the stored formula untouched.
  const std::string trimmed = TrimStr(text);
  if (trimmed == forFlatsNo_) return;
  forFlatsNo_ = trimmed;
}

// A group without a description is named after its symbol: symbol "3" gives "Grupa 3" when the
// string table holds that word.
std::string TDatRoomGroup::GetProdDescription() const {
  const std::string description = GetD_Description();
  if (!description.empty()) return description;
  return StringTable().Get(kStrGroup) + " " + GetDisplaySymbol();
}

// ---- the tree ----

TCustomDatBuildPart* TDatRoomGroup::ParentZone() const {
  // Only the direct parent counts. A group held by anything other than a zone is treated as having
  // none and takes the global defaults.
  TCustomDatBuildPart* owner = Parent();
  return owner && owner->IsZone() ? owner : nullptr;
}

TCustomDatBuildPart* TDatRoomGroup::GetParentZone() { return ParentZone(); }

// ---- effective inputs ----

int32_t TDatRoomGroup::GetUseType() const {
  return OwnZoneOrGlobal(GetD_UseType(), ParentZone(), &TCustomDatBuildPart::GetUseType,
                         &TDM_DatGlobalHQZ::PF_DefUseType);
}

int32_t TDatRoomGroup::GetTight() const {
  return OwnZoneOrGlobal(D_Tight, ParentZone(), &TCustomDatBuildPart::GetTight, &TDM_DatGlobalHQZ::PF_DefTight);
}

int32_t TDatRoomGroup::GetConstrType() const {
  return OwnZoneOrGlobal(GetD_ConstrType(), ParentZone(), &TCustomDatBuildPart::GetConstrType,
                         &TDM_DatGlobalHQZ::PF_DefConstrType);
}

int32_t TDatRoomGroup::GetHeatingType() const {
  return OwnZoneOrGlobal(GetD_HeatingType(), ParentZone(), &TCustomDatBuildPart::GetHeatingType,
                         &TDM_DatGlobalHQZ::PF_DefHeatingType);
}

int32_t TDatRoomGroup::GetCoolingType() const {
  return OwnZoneOrGlobal(GetD_CoolingType(), ParentZone(), &TCustomDatBuildPart::GetCoolingType,
                         &TDM_DatGlobalHQZ::PF_DefCoolingType);
}

int32_t TDatRoomGroup::GetHeatImpairment() const {
  return OwnZoneOrGlobal(GetD_HeatImpairment(), ParentZone(), &TCustomDatBuildPart::GetHeatImpairment,
                         &TDM_DatGlobalHQZ::PF_DefHeatImpairment);
}

int32_t TDatRoomGroup::GetQregType() const {
  return OwnZoneOrGlobal(D_QregType, ParentZone(), &TCustomDatBuildPart::GetQregType,
                         &TDM_DatGlobalHQZ::PF_DefQregType);
}

int32_t TDatRoomGroup::GetBuildingType() const {
  // A group has no building type of its own. The no-value argument makes the lookup go straight to
  // the zone or the global default.
  return OwnZoneOrGlobal(kNoValueInt, ParentZone(), &TCustomDatBuildPart::GetBuildingType,
                         &TDM_DatGlobalHQZ::PF_DefBuildingType);
}

int32_t TDatRoomGroup::GetBuildingWTType() const {
  return OwnZoneOrGlobal(kNoValueInt, ParentZone(), &TCustomDatBuildPart::GetBuildingWTType,
                         &TDM_DatGlobalHQZ::PF_DefBuildingWTType);
}

// A formula that is not blank decides alone, even if it results in no value; the zone is not asked
// then. The formula has to run before D_HeatingTime is read, or the result of the former text
// would be returned.
double TDatRoomGroup::GetHeatingTime() const {
  if (!IsBlankFormula(GetD_ForHeatingTime())) {
    RecalcOwnFormula(*this, "PF_DefHeatingTime");
    return D_HeatingTime;
  }
  return ZoneOrGlobal(ParentZone(), &TCustomDatBuildPart::GetHeatingTime, &TDM_DatGlobalHQZ::PF_DefHeatingTime);
}

double TDatRoomGroup::GetHeatImpairmentdT() const {
  if (!IsBlankFormula(GetD_ForHeatImpairmentdT())) {
    RecalcOwnFormula(*this, "PF_DefHeatImpairmentdT");
    return D_HeatImpairmentdT;
  }
  return ZoneOrGlobal(ParentZone(), &TCustomDatBuildPart::GetHeatImpairmentdT,
                      &TDM_DatGlobalHQZ::PF_DefHeatImpairmentdT);
}

double TDatRoomGroup::GetN50() const {
  if (!IsBlankFormula(D_ForN50)) {
    RecalcOwnFormula(*this, "PF_DefN50");
    return D_N50;
  }
  // Without its own tightness class the group inherits the finished n50. With one, the number
  // comes from the table for that class and the building type, where the building type is still
  // inherited; if that is missing there is no value.
  if (!Has(D_Tight)) return ZoneOrGlobal(ParentZone(), &TCustomDatBuildPart::GetN50, &TDM_DatGlobalHQZ::PF_DefN50);
  const int32_t buildingType = GetBuildingType();
  return Has(buildingType) ? GetN50Default(buildingType, D_Tight) : kNoValueFloat;
}

double TDatRoomGroup::GetCmA() const {
  if (!IsBlankFormula(GetD_ForCmA())) {
    RecalcOwnFormula(*this, "PF_DefCm");
    return D_CmA;
  }
  // The inherited capacity applies only while the construction type is left at its default. A type
  // of the group's own looks up the table instead, so type 3 reads entry 3 and divides it by 1000.
  // The test for negative numbers must come before the cast to size_t, which would turn them into
  // huge indices.
  if (IsConstrTypeDefault())
    return ZoneOrGlobal(ParentZone(), &TCustomDatBuildPart::GetCmA, &TDM_DatGlobalHQZ::PF_DefCM);
  const int32_t type = GetD_ConstrType();
  // Type 5 is a capacity the user types; without one there is no value.
  return type >= 0 && type < kConstrUserGiven ? kCmATable[static_cast<size_t>(type)] / 1000 : kNoValueFloat;
}

// Returns the factor and, as a side effect, sets frhState_, which is cleared first so that an
// early return cannot leave the state of a former run. No impairment value gives no factor, while
// impairment 0 gives the factor 0.
double TDatRoomGroup::GetFrh() const {
  frhState_ = 0;
  const int32_t impairment = GetHeatImpairment();
  if (!Has(impairment)) return kNoValueFloat;
  if (impairment == 0) return 0;
  const TDM_CatBuilding* types = DM_CatBuilding();
  // Without the building catalogue the group counts as not residential and goes on to the table.
  const bool residential = types && types->IsResidentialBuilding(GetBuildingType());
  if (residential && !IsHeavyConstruction()) {
    frhState_ = kFrhResidentialNotHeavy;
    return kNoValueFloat;
  }
  const int32_t constr = GetConstrType();
  const double time = GetHeatingTime(), drop = GetHeatImpairmentdT();
  if (!Has(GetBuildingType()) || !Has(constr) || !Has(time) || !Has(drop)) return kNoValueFloat;
  // The table works with construction classes, so the user-given type 5 is first translated into
  // the class of its capacity. Types 0 to 4 are passed on as they are.
  const int32_t constrClass = constr == kConstrUserGiven ? GetHeatCapacityClass(GetCmA()) : constr;
  double frh = kNoValueFloat;
  // The lookup returns the state and writes the factor through its last argument, which starts as
  // no value.
  frhState_ = static_cast<uint8_t>(GetFrhDefault(residential, constrClass, drop, time, frh));
  return frh;
}

// While a calculation is pending, GetFrh is run for its side effect and its result is dropped.
// Otherwise the state of the last run is returned.
int32_t TDatRoomGroup::GetFrhState() const {
  if (NeedsCalc()) GetFrh();
  return frhState_;
}

// ---- flats ----

int32_t TDatRoomGroup::FlatsNo() const { return Has(D_FlatsNo) ? std::max(0, D_FlatsNo) : 1; }

// Without an entered number FlatsNo is 1, so 80 m² counts as a single flat of 80 m²; with 4 flats
// it is 20 m² each.
double TDatRoomGroup::GetFlatAf() { return DivValues(GetC_Fh(), static_cast<double>(FlatsNo())); }

double TDatRoomGroup::GetAreaPerFlat() { return DivValues(GetC_F(), static_cast<double>(FlatsNo())); }

// Gives false and leaves perFlat untouched without an area, with an area of 0 or less, or with no
// flats. The three size tests are then all false, so a group may belong to no class.
bool TDatRoomGroup::FlatArea(double& perFlat) const {
  const double f = GetF();
  const int32_t flats = FlatsNo();
  if (!Has(f) || f <= 0 || flats <= 0) return false;
  perFlat = f / flats;
  return true;
}

bool TDatRoomGroup::IsSmallFlatsGroup() const {
  double perFlat = 0;
  return FlatArea(perFlat) && perFlat < kSmallFlatBelow;
}

// Both limits belong to the medium class: 50 and 100 m² per flat are medium, 49.9 is small and
// 100.1 is large. For 120 m² and 2 flats the 60 m² each are medium.
bool TDatRoomGroup::IsMediumFlatsGroup() const {
  double perFlat = 0;
  return FlatArea(perFlat) && perFlat >= kSmallFlatBelow && perFlat <= kMediumFlatUpTo;
}

bool TDatRoomGroup::IsLargeFlatsGroup() const {
  double perFlat = 0;
  return !IsMediumFlatsGroup() && FlatArea(perFlat) && perFlat > kMediumFlatUpTo;
}

bool TDatRoomGroup::HasFlatsWithChildren() const {
  const TDatEoRoomGroup* eo = EoRoomGroup();
  return eo && eo->HasFlatsWithChildren();
}

// ---- residents ----

TDatEoRoomGroup* TDatRoomGroup::EoRoomGroup() const { return ClassCast<TDatEoRoomGroup>(Eo()); }

int32_t TDatRoomGroup::GetD_Nres() const {
  const TDatEoRoomGroup* eo = EoRoomGroup();
  return eo ? eo->D_Nres : kNoValueInt;
}

// The number is stored in the energy object. Without one the value is dropped, and GetD_Nres keeps
// answering no value.
void TDatRoomGroup::SetD_Nres(int32_t value) {
  if (TDatEoRoomGroup* eo = EoRoomGroup()) eo->D_Nres = value;
}

int32_t TDatRoomGroup::GetNres() const {
  const TDatEoRoomGroup* eo = EoRoomGroup();
  return eo ? eo->Nres() : kNoValueInt;
}

std::string TDatRoomGroup::GetD_ForNres() const {
  const TDatEoRoomGroup* eo = EoRoomGroup();
  return eo ? eo->D_ForNres : std::string();
}

void TDatRoomGroup::SetD_ForNres(const std::string& text) {
  if (TDatEoRoomGroup* eo = EoRoomGroup()) eo->SetD_ForNres(text);
}

// ---- owned objects ----

TCustom0DatECer* TDatRoomGroup::GetECer() { return ecer_.get(); }

TCustom0DatECer* TDatRoomGroup::GetParentECer() {
  TCustomDatBuildPart* zone = GetParentZone();
  // A group outside any zone hangs below the building's certificate. The comparison with this
  // keeps a part from becoming its own parent.
  TCustomDatBuildPart* parent = zone ? zone : BuildPartGlobals().Building;
  return parent && parent != this ? parent->GetECer() : nullptr;
}

TDatHeatGainsContainer* TDatRoomGroup::GetParentHeatGainsContainer() {
  TCustomDatBuildPart* parent = GetParentBuildPart();
  return parent ? parent->GetHeatGainsContainer() : nullptr;
}

TDatHeatGains* TDatRoomGroup::GetHeatGains(int32_t /*index*/) { return gains_.get(); }

double TDatRoomGroup::GetQHGAf_H() const { return gains_->GetQHGAf_H(); }
double TDatRoomGroup::GetQHGAf_C() const { return gains_->GetQHGAf_C(); }

TGroupGains TDatRoomGroup::GetGroupGains() const {
  const TDatEoRoomGroup* eo = EoRoomGroup();
  return eo ? eo->GetGroupGains() : TGroupGains{};
}

// ---- calculation ----

void TDatRoomGroup::RecalcVentSystem() {
  // The mark is up only while the system recalculates. TFinally takes it down on every way out, an
  // exception included.
  inVentRecalc_ = true;
  const TFinally clear([this] { inVentRecalc_ = false; });
  if (TDatVentSystem* system = GetVentSystem()) system->Recalc();
}

void TDatRoomGroup::Recalc() {
  // A call that arrives while an update is open returns at once, which stops the parts
  // recalculated below from starting the group again.
  if (IsUpdating()) return;
  BeginUpdate();
  const TFinally unlock([this] { EndUpdate(); });
  // Declared after the unlocking guard, so it is destroyed first: the records scope closes while
  // the group is still locked.
  const TRoomGroupRecordsScope records;
  TDatBuildPartWithEAndChildren::Recalc();
  if (TCustomDatE* eo = Eo()) eo->SetCalcState(false);
  // The module is linked before GetFrh, because the typed formulas behind the heating time and the
  // temperature drop are run through the module's fields. The factor itself is not used here; the
  // call leaves frhState_ up to date. The ventilation system comes last.
  if (TDM_DatRoomGroup* module = DM_DatRoomGroup()) module->LinkGroup(this);
  GetFrh();
  RecalcVentSystem();
}

void TDatRoomGroup::NotifyChanged() {
  TDatBuildPartWithEAndChildren::NotifyChanged();
  if (TDM_DatRoomGroup* module = DM_DatRoomGroup()) {
    module->R_Data().RecalculateFormulasOf(this);
    if (TDatVentSystem* system = GetVentSystem()) module->R_DataVent().RecalculateFormulasOf(system);
  }
  // The energy inputs' formulas too.
  if (TCustomDatE* eo = Eo()) eo->NotifyChanged();
  // The certificate and the gains hear of a change only with the certificate switch on, while the
  // energy object is told in any case.
  if (BuildPartMakeECer()) {
    ecer_->NotifyChanged();
    gains_->NotifyChanged();
  }
}

void TDatRoomGroup::RecalcEnergy() {
  if (TDM_DatRoomGroup* module = DM_DatRoomGroup()) {
    // Only areas and volumes entered by hand have a formula to run. They are evaluated before the
    // inherited calculation, which would otherwise work with their former numbers.
    for (const auto& [text, field] :
         {std::pair{kTextFh, "PF_Fh"}, std::pair{kTextF, "PF_F"}, std::pair{kTextVh, "PF_Vh"},
          std::pair{kTextV, "PF_V"}, std::pair{kTextFh_use, "PF_Fh_use"}, std::pair{kTextF_use, "PF_F_use"}})
      if (IsAreaTyped(text))
        if (TCustomQKField* f = module->Field(field)) f->RecalculateFormulaFor(this);
  }
  TDatBuildPartWithEAndChildren::RecalcEnergy();
}

void TDatRoomGroup::ClearCalcValues() {
  TDatBuildPartWithEAndChildren::ClearCalcValues();
  ecer_->ClearCalcValues();
}

void TDatRoomGroup::Reset() {
  TDatBuildPartWithEAndChildren::Reset();
  ecer_->Reset();
  gains_->Reset();
}

void TDatRoomGroup::Pack() {
  TDatBuildPartWithEAndChildren::Pack();
  ecer_->Pack();
  gains_->Pack();
}

bool TDatRoomGroup::IsEmpty() const {
  if (!TDatBuildPartWithEAndChildren::IsEmpty()) return false;
  // The module's record takes part in the decision too, and without the module this test is
  // skipped. The const_cast is there because the record takes a non-const pointer.
  if (TDM_DatRoomGroup* module = DM_DatRoomGroup();
      module && !module->R_Data().IsEmptyFor(const_cast<TDatRoomGroup*>(this), false, true))
    return false;
  return ecer_->IsEmpty() && gains_->IsEmpty();
}

void TDatRoomGroup::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // A caller may hand in an object already created; only an empty dest gets a plain group. If the
  // object turns out not to be a room group, the copy ends after the inherited part.
  if (!dest) dest = std::make_unique<TDatRoomGroup>();
  TDatBuildPartWithEAndChildren::GetCopy(dest);
  auto* d = ClassCast<TDatRoomGroup>(dest.get());
  if (!d) return;
  d->frhState_ = frhState_;
  d->forFlatsNo_ = forFlatsNo_;
  d->D_FlatsNo = D_FlatsNo;
  d->ecer_ = CopyOf(ecer_.get());
  if (!d->ecer_) d->ecer_ = std::make_unique<TDatRoomGroupECer>();
  // The owner must be set on the copy, for new and copied objects alike, or the certificate would
  // not know the group it now belongs to. The same holds for the gains below.
  d->ecer_->SetOwner(d, d);
  d->gains_ = CopyOf(gains_.get());
  if (!d->gains_) d->gains_ = std::make_unique<TDatHeatGains>(kNoValueInt);
  d->gains_->SetOwnerPart(d);
}

std::string TDatRoomGroup::PackResultsRemarks(double qhgAfH, double qhgAfC, const std::string& remarks) {
  // For 12.5, 3 and the remark "ok" the text is "12.50|$|3.00|$>ok". The remarks are not escaped;
  // they come last, after a separator that differs from the first.
  return FixedTwoDecimals(qhgAfH) + "|$|" + FixedTwoDecimals(qhgAfC) + "|$>" + remarks;
}

std::string TDatRoomGroup::ResultsRemarks() const {
  return PackResultsRemarks(GetQHGAf_H(), GetQHGAf_C(), GetRemarks());
}

void RegisterRoomGroupClasses() {
  // A new streamable class of the group's own has to be added here by hand. The certificate and
  // heat-gains classes are not in this list.
  for (const TClassRef* cls : {&TDatRoomGroup::StaticClass(), &TDatEoRoomGroup::StaticClass(),
                               &TDatEcerHRoomGroup::StaticClass(), &TDatEcerCRoomGroup::StaticClass()})
    RegisterStreamable(*cls);
}

}  // namespace hqz
