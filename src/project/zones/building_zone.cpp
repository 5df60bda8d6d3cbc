// The zone's effective values, its reheat factor, its links and life cycle.
#include "project/zones/building_zone.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/base/core_globals.h"
#include "core/objects/published.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "energy/certificate/part_ecers.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"
#include "project/global/dat_global.h"
#include "project/ventilation/vent_system.h"
#include "project/zones/dm_dat_zone.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "rooms/tables/heat_load_tables.h"

namespace hqz {
namespace {

// Id of the text in the string table, not the text itself; GetProdDescription loads it when a zone
// has no description.
constexpr int kStrZone = 1123;  // "Strefa"

// The field is chosen by a pointer to member, so one helper serves every project default. A
// missing global module or an unset field pointer gives the no-value marker, so callers see "not
// given" and not a 0 they might calculate with.
double GlobalFloat(TDataFloatField* TDM_DatGlobalHQZ::*field) {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->*field ? (global->*field)->GetAsFloat() : kNoValueFloat;
}

int32_t GlobalInt(TDataLookUpField* TDM_DatGlobalHQZ::*field) {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->*field ? (global->*field)->GetAsInteger() : kNoValueInt;
}

// Returns a reference into the energy object, so what a caller adds lands in the stored row. The
// month comes from the shared globals and must be set before any monthly step runs.
TECalcResItem& MonthRow(TCustomDatE& e) { return e.GetECalcRow(BuildPartGlobals().CalcMonth); }

bool Has(double v) { return !IsNoValueFloat(v); }
bool Has(int32_t v) { return !IsNoValueInt(v); }

// Only the no-value marker falls back to the project. A 0 is a real choice and stays: an own heat
// impairment of 0 wins over a project default of 1.
int32_t OwnOr(int32_t own, TDataLookUpField* TDM_DatGlobalHQZ::*field) { return Has(own) ? own : GlobalInt(field); }

// A typed value counts while its formula text is given.
double OwnOr(const std::string& text, double own, TDataFloatField* TDM_DatGlobalHQZ::*field) {
  // The text decides, not the number: with a blank text the project default is returned even if
  // own still holds an earlier value.
  return IsBlankFormula(text) ? GlobalFloat(field) : own;
}

}  // namespace

HQZ_DEFINE_CLASS(TDatBuildingZone, TDatMultyGroupBuildPart, .Code = TDatBuildingZone::kClassId)

void TDatBuildingZone::Publish(TPropertyTable& t) {
  using Z = TDatBuildingZone;
  // The zone's record finds its properties by name, so these strings must match the Value entries
  // of the field table.
  t.Add(FieldProp<&Z::D_BuildingType>("D_BuildingType", TPropKind::Integer));
  t.Add(FieldProp<&Z::D_BuildingWTType>("D_BuildingWTType", TPropKind::Integer));
  t.Integer("FrhState", &Z::GetFrhState);
  t.String("ProdDescription", &Z::GetProdDescription);
}

TDatBuildingZone::TDatBuildingZone() : ecer_(std::make_unique<TDatBuildingZoneECer>()) {
  SetTyp(kItemType);
  SetVisible(true);
  // The certificate object gets the zone as its owner here, before anyone can fetch it through
  // GetECer.
  ecer_->SetOwner(this, this);
}

// Defined here because the header only declares TDatBuildingZoneECer, and unique_ptr needs the
// complete type to delete it.
TDatBuildingZone::~TDatBuildingZone() = default;

// ---- effective values ----

int32_t TDatBuildingZone::GetBuildingType() const { return OwnOr(D_BuildingType, &TDM_DatGlobalHQZ::PF_DefBuildingType); }

// A zone with its own building type takes the WT type belonging to that type, so the two stay
// consistent. The project's WT default is used only while the building type is the project's as
// well. If both followed the project default, a zone that changed just its building type would
// keep the WT type of another building.
int32_t TDatBuildingZone::GetBuildingWTType() const {
  if (Has(D_BuildingWTType)) return D_BuildingWTType;
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  if (!Has(D_BuildingType)) return GlobalInt(&TDM_DatGlobalHQZ::PF_DefBuildingWTType);
  return global ? global->BuildingTypes().GetWTType(D_BuildingType) : kNoValueInt;
}

int32_t TDatBuildingZone::GetTight() const { return OwnOr(D_Tight, &TDM_DatGlobalHQZ::PF_DefTight); }
int32_t TDatBuildingZone::GetUseType() const { return OwnOr(GetD_UseType(), &TDM_DatGlobalHQZ::PF_DefUseType); }
int32_t TDatBuildingZone::GetConstrType() const {
  return OwnOr(GetD_ConstrType(), &TDM_DatGlobalHQZ::PF_DefConstrType);
}
int32_t TDatBuildingZone::GetHeatingType() const {
  return OwnOr(GetD_HeatingType(), &TDM_DatGlobalHQZ::PF_DefHeatingType);
}
int32_t TDatBuildingZone::GetCoolingType() const {
  return OwnOr(GetD_CoolingType(), &TDM_DatGlobalHQZ::PF_DefCoolingType);
}
int32_t TDatBuildingZone::GetHeatImpairment() const {
  return OwnOr(GetD_HeatImpairment(), &TDM_DatGlobalHQZ::PF_DefHeatImpairment);
}
int32_t TDatBuildingZone::GetQregType() const { return OwnOr(D_QregType, &TDM_DatGlobalHQZ::PF_DefQregType); }

double TDatBuildingZone::GetHeatingTime() const {
  return OwnOr(GetD_ForHeatingTime(), D_HeatingTime, &TDM_DatGlobalHQZ::PF_DefHeatingTime);
}

double TDatBuildingZone::GetHeatImpairmentdT() const {
  return OwnOr(GetD_ForHeatImpairmentdT(), D_HeatImpairmentdT, &TDM_DatGlobalHQZ::PF_DefHeatImpairmentdT);
}

// Three sources in order: the typed n50, then the project's n50 if the zone has no tightness of
// its own, then the default for the zone's tightness and effective building type. That last one
// needs a known building type, else there is no value.
double TDatBuildingZone::GetN50() const {
  if (!IsN50Default()) return D_N50;
  if (IsTightDefault()) return GlobalFloat(&TDM_DatGlobalHQZ::PF_DefN50);
  const int32_t buildingType = GetBuildingType();
  return Has(buildingType) ? GetN50Default(buildingType, D_Tight) : kNoValueFloat;
}

// Same order as GetN50: typed value, project value, then the table entry for the zone's own
// construction type. Dividing by 1000 brings the entry to the kJ/(K·m²) the record shows. A type
// outside the table gives no value instead of reading past its end.
double TDatBuildingZone::GetCmA() const {
  if (!IsCmADefault()) return D_CmA;
  if (IsConstrTypeDefault()) return GlobalFloat(&TDM_DatGlobalHQZ::PF_DefCM);
  const int32_t type = GetD_ConstrType();
  return type >= 0 && type < static_cast<int32_t>(kCmATable.size()) ? kCmATable[static_cast<size_t>(type)] / 1000
                                                                      : kNoValueFloat;
}

// Uses the effective building type, so a zone without its own follows the project. Without the
// global module the answer is false.
bool TDatBuildingZone::IsResidential() const {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  return global && global->BuildingTypes().IsResidentialBuilding(GetBuildingType());
}

// Each call rewrites frhState_, so read the state only after calling this. An impairment of 0
// returns 0 before the other inputs are looked at, while a missing input returns no value with the
// state left normal.
double TDatBuildingZone::GetFrh() const {
  frhState_ = kFrhStateNormal;
  const int32_t impairment = GetHeatImpairment();
  if (!Has(impairment)) return kNoValueFloat;
  if (impairment == 0) return 0;
  const bool residential = IsResidential();
  // Tested before the inputs are checked for completeness, so this state is reported even when the
  // heating time or temperature drop is missing.
  if (residential && !IsHeavyConstruction()) {
    frhState_ = kFrhResidentialNotHeavy;
    return kNoValueFloat;
  }
  const int32_t constr = GetConstrType();
  const double time = GetHeatingTime(), drop = GetHeatImpairmentdT();
  if (!Has(GetBuildingType()) || !Has(constr) || !Has(time) || !Has(drop)) return kNoValueFloat;
  // A typed heat capacity has no construction class of its own, so the class is derived from the
  // effective Cm. Other construction types already serve as the class.
  const int32_t constrClass = constr == kConstrTypeTyped ? GetHeatCapacityClass(GetCmA()) : constr;
  double frh = kNoValueFloat;
  // The call returns the state and passes the factor back through frh, which starts as no value.
  frhState_ = GetFrhDefault(residential, constrClass, drop, time, frh);
  return frh;
}

std::string TDatBuildingZone::GetProdDescription() const {
  const std::string description = GetDescription();
  if (!IsBlankStr(description)) return description;
  return LoadStr(kStrZone) + " " + GetDisplaySymbol();
}

// ---- links ----

TCustom0DatECer* TDatBuildingZone::GetECer() { return ecer_.get(); }

TCustom0DatECer* TDatBuildingZone::GetParentECer() {
  TCustomDatBuildPart* building = BuildPartGlobals().Building;
  return building ? building->GetECer() : nullptr;
}

TDatHeatGainsContainer* TDatBuildingZone::GetParentHeatGainsContainer() {
  TCustomDatBuildPart* building = BuildPartGlobals().Building;
  return building ? building->GetHeatGainsContainer() : nullptr;
}

// ---- the monthly energy steps ----

void TDatBuildingZone::PrepareEnergyMonth() {
  // Without a seasonal object of this class there is nowhere to store the counts, so the step
  // ends.
  auto* eo = ClassCast<TDatEo>(Eo());
  if (!eo) return;
  TEoCounts counts;
  // The child list is refreshed before it is walked, and only children that are room groups are
  // counted.
  RefreshChildren(false);
  for (TCustomDatBuildPart* child : Children())
    if (TDatBuildPartWithEAndChildren* group = child->IsRoomGroup() ? child->AsPartWithChildren() : nullptr)
      counts.AddGroup(*group);
  // Computed for each zone, a zone's own counts stand as given.
  counts.StoreInto(*eo, BuildPartEoCalcMode() == kCalcModeZones);
}

// Whether the children's gains are added depends on the mode: only when each group carries its
// own. In zone mode they are left out and the zone's gains are calculated after the loop, from a
// row that already holds the children's sums.
void TDatBuildingZone::CalcSeasonalEnergyMonth() {
  const int32_t mode = BuildPartEoCalcMode();
  TECalcResItem& row = MonthRow(*Eo());
  ForEachChildRow(TEnergyKind::Seasonal, BuildPartGlobals().CalcMonth,
                  [&](const TECalcResItem& child) { row.AddBalance(child, mode == kCalcModeGroups); });
  if (mode == kCalcModeZones)
    if (auto* eo = dynamic_cast<TDatEo0*>(Eo())) eo->CalcInternalGains();
}

// Here the balance flag is true in every mode, unlike in the seasonal step.
void TDatBuildingZone::CalcHeatingMonth() {
  TECalcResItem& row = MonthRow(*EcerH());
  ForEachChildRow(TEnergyKind::Heating, BuildPartGlobals().CalcMonth, [&](const TECalcResItem& child) {
    row.AddHEcer(child);
    row.AddBalance(child, true);
  });
}

// A separate pass over the same children, since their corrected losses exist only after the month
// fractions are known. It adds to the row that CalcHeatingMonth filled.
void TDatBuildingZone::CollectHeatingMonth() {
  TECalcResItem& row = MonthRow(*EcerH());
  ForEachChildRow(TEnergyKind::Heating, BuildPartGlobals().CalcMonth,
                  [&](const TECalcResItem& child) { row.AddCorrectedLosses(child); });
}

void TDatBuildingZone::CalcCertificate() {
  if (ecer_) ecer_->Recalc();
}

void TDatBuildingZone::CalcCoolingMonth() {
  TECalcResItem& row = MonthRow(*EcerC());
  ForEachChildRow(TEnergyKind::Cooling, BuildPartGlobals().CalcMonth, [&](const TECalcResItem& child) {
    row.AddHEcer(child);
    row.AddBalance(child, true);
  });
}

void TDatBuildingZone::CollectCoolingMonth() {
  TECalcResItem& row = MonthRow(*EcerC());
  ForEachChildRow(TEnergyKind::Cooling, BuildPartGlobals().CalcMonth,
                  [&](const TECalcResItem& child) { row.AddCorrectedLosses(child); });
}

// ---- life cycle ----

void TDatBuildingZone::Recalc() {
  // Stops a recalculation triggered from within an update from running again inside itself.
  if (IsUpdating()) return;
  BeginUpdate();
  // Ends the update in a destructor, so it is closed even if the recalculation throws; otherwise
  // the zone would ignore every later Recalc.
  struct TEnd {
    TDatBuildingZone& zone;
    ~TEnd() { zone.EndUpdate(); }
  } end{*this};
  const auto body = [this] {
    TDatMultyGroupBuildPart::Recalc();
    // Called for its side effect: it refreshes frhState_, and the returned factor is dropped.
    GetFrh();
    if (TCustomDatE* eo = Eo()) eo->SetCalcState(false);
    if (TDatVentSystem* vent = GetVentSystem()) vent->SetCalcState(false);
  };
  // The record's formulas evaluate for this zone while it recalculates.
  if (TDM_DatBuildingZone* module = DM_DatBuildingZone())
    module->R_Data().DoFor(this, body);
  else
    body();
}

// This and the next three methods run the inherited step and then pass the call on to the
// certificate object, which the zone holds as a member.
void TDatBuildingZone::ClearCalcValues() {
  TDatMultyGroupBuildPart::ClearCalcValues();
  if (ecer_) ecer_->ClearCalcValues();
}

void TDatBuildingZone::NotifyChanged() {
  TDatMultyGroupBuildPart::NotifyChanged();
  if (ecer_) ecer_->NotifyChanged();
}

void TDatBuildingZone::Reset() {
  TDatMultyGroupBuildPart::Reset();
  if (ecer_) ecer_->Reset();
}

void TDatBuildingZone::Pack() {
  TDatMultyGroupBuildPart::Pack();
  if (ecer_) ecer_->Pack();
}

bool TDatBuildingZone::CheckData() {
  TDM_DatBuildingZone* module = DM_DatBuildingZone();
  // With no zone module there are no records to check against, and the zone counts as passed.
  return !module || module->CheckZone(*this);
}

int32_t TDatBuildingZone::GetCalcValue(int32_t& flag, int32_t& value) {
  const bool inherited = TDatMultyGroupBuildPart::GetCalcValue(flag, value) != 0;
  // CheckData stands first so that it runs and reports its diagnostics even when the inherited
  // check has failed.
  return CheckData() && inherited ? 1 : 0;
}

// A zone reads its energy objects by class id too.
void RegisterZoneClasses() {
  // The build-part classes are registered before the zone, which is derived from them.
  RegisterBuildPartClasses();
  RegisterStreamable(TDatBuildingZone::StaticClass());
}

}  // namespace hqz
