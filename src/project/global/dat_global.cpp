/*
 * Holds the building-wide options and data in two records linked to the same building object, and
 * answers option queries from their fields and the selected norm. The field change handlers first
 * settle the dependent fields and then end in UpdateVolumeFields, whose NotifyChanged voids the
 * option snapshot's version and runs the recheck callback. The building-type module has to exist
 * before construction. Rooms, gains and certificate are reached through callbacks that are tested
 * before use, and the rotation state is set by BeginCalculation and dropped by EndCalculation.
 */
#include "project/global/dat_global.h"

#include <cmath>

#include "catalogs/climate/params/building_catalog.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/checks/check_result.h"
#include "core/stream/object_stream.h"
#include "project/global/global_messages.h"
#include "project/stages/heat_gains_link.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_typed.h"
#include "records/lookups/lookup_item.h"
#include "rooms/tables/heat_load_tables.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_DatGlobalHQZ, TComponent)

TDM_DatGlobalHQZ* global_data::Current = nullptr;  // not owned

namespace {
// Cm/A in kJ/(K m2) of a construction type 0..4.
double TableCmA(int32_t constrType) {
  // The table is divided by 1000, so an entry of 260000 comes out as 260. Types outside 0 to 4,
  // the typed one included if it lies there, give no value instead of an index past the table.
  return constrType >= 0 && constrType < 5 ? kCmATable[static_cast<size_t>(constrType)] / 1000 : kNoValueFloat;
}

// The norm switch's other value.
constexpr int32_t kQNormPNB03406Value = 0;

}  // namespace

TDM_DatGlobalHQZ::TDM_DatGlobalHQZ() : slot_(ProjectModules().Global, *this) {
  // Checked before the next line takes a pointer into that module. The pointer is kept, so the
  // module has to outlive this one.
  if (!DM_CatBuilding()) throw Exception("The building-type module must exist before the global building data");
  buildingTypes_ = &DM_CatBuilding()->BuildingTypes();
  SetName("DM_DatGlobalHQZ");
  data_ = CreateComponent<TQKDBRecord>("R_Data");
  building_ = CreateComponent<TQKDBRecord>("R_DatBuilding");
  // PF_TjuhMin is dereferenced right after these builders, so they have to run before any
  // visibility is set.
  BuildLookUps();
  BuildDefaultFields();
  BuildBuildingFields();
  BuildOptionFields();
  BuildBuildingRecord();
  BuildFieldGroups();
  // DataModuleCreate: θj,u waits for its variant.
  PF_TjuhMin->SetVisible(false);
  BuildRotationActive = false;
  BuildRotation = kNoValueInt;
  global_data::Current = this;
  // The norm's fields follow the norm: at every switch and at loading (the
  // project's link step runs the norm change).
  if (TDM_CatBC* bc = DM_CatBC())
    bc->OnQNormChanged = [this] {
      // The bridge method and the minimum difference depend on the norm, so the snapshot is voided
      // before the visibility update sets off further work.
      calcOptionsVersion_ = 0;
      UpdateNormVisibility();
    };
}

TDM_DatGlobalHQZ::~TDM_DatGlobalHQZ() {
  // The callback captured this object; left in place, a norm switch after destruction would call
  // into freed memory.
  if (TDM_CatBC* bc = DM_CatBC()) bc->OnQNormChanged = nullptr;
  // Cleared only if it still points here, so that destroying an older instance does not unregister
  // a newer one.
  if (global_data::Current == this) global_data::Current = nullptr;
}

// ReadCalcOptions stamps its snapshot with the core data version; zero takes that stamp away, and
// it happens before the callback so that a recheck started there does not meet the old stamp.
void TDM_DatGlobalHQZ::NotifyChanged() {
  calcOptionsVersion_ = 0;
  if (OnCheckAllData) OnCheckAllData();
}

TCustomQKField* TDM_DatGlobalHQZ::FindRoomField(const std::string& name) const {
  return RoomField ? RoomField(name) : nullptr;
}

// Rooms may have no such field, or no lookup may be set; both are passed over silently, so callers
// need no test.
void TDM_DatGlobalHQZ::SetRoomFieldVisible(const std::string& name, bool visible) const {
  if (TCustomQKField* field = FindRoomField(name)) field->SetVisible(visible);
}

// ---- option queries ----

bool TDM_DatGlobalHQZ::IsEN12831() const { return DM_CatBC() && DM_CatBC()->QNorm() == kQNormEN12831; }

bool TDM_DatGlobalHQZ::IsEN12831OrCalcE0() const { return IsEN12831() || GetCalcE0(); }

bool TDM_DatGlobalHQZ::GetCalcE0() const { return PF_CalcE0->GetAsBoolean(); }

bool TDM_DatGlobalHQZ::GetHasCooling() const { return PF_HasCooling->GetAsBoolean(); }

bool TDM_DatGlobalHQZ::GetCalcThermalBridges() const { return PF_CalcThermalBridges->GetAsBoolean(); }

// An unset callback counts as no certificate.
bool TDM_DatGlobalHQZ::GetMakeECer() const { return CertificateQuery && CertificateQuery(); }

bool TDM_DatGlobalHQZ::CalcNonTransparentSolarInCooling() const {
  return GetMakeECer() && CalcNonTransparentQsolCQuery && CalcNonTransparentQsolCQuery() && GetHasCooling();
}

// With bridges switched on, this and UseSimplifiedThermalBridges exclude each other and cover both
// cases. EN 12831 without the simple option is detailed; everything else is simplified, so under
// the other norm the simple option makes no difference.
bool TDM_DatGlobalHQZ::UseDetailedThermalBridges() const {
  return GetCalcThermalBridges() && !PF_SimpleCalcThermalBridges->GetAsBoolean() && IsEN12831();
}

bool TDM_DatGlobalHQZ::UseSimplifiedThermalBridges() const {
  return GetCalcThermalBridges() && (PF_SimpleCalcThermalBridges->GetAsBoolean() || !IsEN12831());
}

// Together with UseThermalBridgesPN this splits the simplified method by norm. At most one of the
// two is true.
bool TDM_DatGlobalHQZ::UseSimplifiedThermalBridgesEN12831() const {
  return GetCalcThermalBridges() && PF_SimpleCalcThermalBridges->GetAsBoolean() && IsEN12831();
}

bool TDM_DatGlobalHQZ::UseThermalBridgesPN() const { return GetCalcThermalBridges() && !IsEN12831(); }

bool TDM_DatGlobalHQZ::UseAutoThermalBridges() const {
  return GetCalcThermalBridges() && PF_CalcAutoThermalBridges->GetAsBoolean();
}

// Under EN 12831 the loss is left out only when the other building is not taken as unheated and
// the variant is 2; either condition alone keeps it.
bool TDM_DatGlobalHQZ::CalcLossToNeighbourGroups() const {
  return IsEN12831() &&
         (PF_CalcQtoOtherBuildingAsUnheated->GetAsBoolean() || PF_CalcQtoOtherGroup->GetAsInteger() != 2);
}

bool TDM_DatGlobalHQZ::IsResidentialBuilding() const {
  return BuildingTypes().IsResidentialBuilding(PF_DefBuildingType->GetAsInteger());
}

// Only the typed construction type reads the entered capacity. For the others the table decides,
// even if PF_DefCM holds something else.
double TDM_DatGlobalHQZ::GetCmA() const {
  const int32_t type = PF_DefConstrType->GetAsInteger();
  if (type == kConstrTypeTyped) return PF_DefCM->GetAsFloat();
  return TableCmA(type);
}

// The two heavy types count at once. Others, the typed one included, are judged by Cm/A, where
// exactly kHeavyCmA is already heavy and a missing value is not.
bool TDM_DatGlobalHQZ::IsHeavyConstruction() const {
  const int32_t type = PF_DefConstrType->GetAsInteger();
  if (type == kConstrVeryHeavy || type == kConstrHeavy) return true;
  const double cmA = GetCmA();
  return !IsNoValueFloat(cmA) && cmA >= kHeavyCmA;
}

double TDM_DatGlobalHQZ::ApplyMinTemperatureDifference(int32_t bcType, double value, double dT) const {
  const double minimum = (IsEN12831() ? PF_dTMinEN_12831 : PF_dTMinPN_B_03406)->GetAsFloat();
  return ApplyMinTemperatureDifferenceOf(minimum, bcType, value, dT);
}

double ApplyMinTemperatureDifferenceOf(double minimum, int32_t bcType, double value, double dT) {
  // Without a temperature difference, or for the exempt component type, there is nothing to
  // compare and the value passes unchanged.
  if (IsNoValueFloat(dT) || bcType == kBCTypeNoMinDifference) return value;
  // The sign of dT does not matter: with a minimum of 4, a dT of -3 gives 0, while 4 and -5 keep
  // the value. The small tolerance keeps a difference that falls just short of the minimum through
  // rounding. Without a minimum nothing is cut.
  if (!IsNoValueFloat(minimum) && std::fabs(dT) < minimum - 1e-7) return 0;
  return value;
}

// Refills the one snapshot held in the module and returns a reference to it, so the next call
// overwrites what an earlier caller still holds. Copy it if the values must stay fixed.
const TGlobalCalcOptions& TDM_DatGlobalHQZ::ReadCalcOptions() const {
  const uint32_t version = CoreGlobals().DataVersion;
  TGlobalCalcOptions& o = calcOptions_;
  o.EN12831 = IsEN12831();
  o.CalcThermalBridges = GetCalcThermalBridges();
  o.DetailedBridges = UseDetailedThermalBridges();
  o.SimplifiedBridges = UseSimplifiedThermalBridges();
  o.AutoBridges = UseAutoThermalBridges();
  o.LossToNeighbourGroups = CalcLossToNeighbourGroups();
  o.OtherBuildingAsUnheated = PF_CalcQtoOtherBuildingAsUnheated->GetAsBoolean();
  o.NeighbourLossVariant = PF_CalcQtoOtherGroup->GetAsInteger();
  o.TjuhMin = PF_TjuhMin->GetAsFloat();
  o.dTMin = (o.EN12831 ? PF_dTMinEN_12831 : PF_dTMinPN_B_03406)->GetAsFloat();
  const int32_t steps = PF_BuildRot ? PF_BuildRot->GetAsInteger() : kNoValueInt;
  // Wraps the rotation into 0 to 7. The remainder of a negative number is negative in C++, hence
  // the added 8: -1 gives 7, 9 gives 1. No value counts as no rotation.
  o.RotationSteps = IsNoValueInt(steps) ? 0 : ((steps % 8) + 8) % 8;
  calcOptionsVersion_ = version;
  return o;
}

TStreamableObject* TDM_DatGlobalHQZ::BuildingHeatGains(int32_t kind) const {
  // Any kind other than 1 is asked for as 2. The result is null when no query is set.
  return HeatGainsQuery ? HeatGainsQuery(kind == 1 ? 1 : 2) : nullptr;
}

void TDM_DatGlobalHQZ::RecomputeEnvelopeAreas() {
  // The areas are recomputed first, so that the fields reset and redrawn below show the new
  // figures. PF_AVe is only redrawn, not reset.
  if (OnRecomputeEnvelopeAreas) OnRecomputeEnvelopeAreas();
  for (TPropertyFloatField* f : {PF_FhBC, PF_Fwe}) f->Reset();
  for (TCustomQKField* f : std::initializer_list<TCustomQKField*>{PF_FhBC, PF_Fwe, PF_AVe})
    f->RefreshControls(false, false);
}

// ---- stages ----

void TDM_DatGlobalHQZ::Clear() {
  calcOptionsVersion_ = 0;
  // The reset has to precede the starting values below, which it would otherwise wipe out.
  R_Data().ResetValues(false, false);
  TCounterRaise mute(RecordsGlobals().ChangeMute);
  PF_CalcE0->SetAsBoolean(true);
  PF_CalcQtoOtherGroup->SetAsInteger(1);
  PF_DefQregType->SetAsInteger(1);
  PF_DefHeatImpairment->SetAsInteger(0);
  PF_DefHeatingType->SetAsInteger(0);
  PF_DefUseType->SetAsInteger(90);
  PF_CalcThermalBridges->SetAsBoolean(true);
  PF_CalcAutoThermalBridges->SetAsBoolean(true);
  PF_CalcQtoOtherBuildingAsUnheated->SetAsBoolean(true);
  PF_Showekel->SetAsBoolean(true);
}

void TDM_DatGlobalHQZ::ReadPart(TObjectStream& stream, IProjectParts&) {
  R_Data().LoadValues(stream, false, false);
  // Files older than these fields.
  TCounterRaise mute(RecordsGlobals().ChangeMute);
  // A missing minimum temperature becomes 16, whether the field is empty or stores the no-value
  // marker.
  if (PF_TjuhMin->IsEmpty() || IsNoValueFloat(PF_TjuhMin->GetStoredFloat())) PF_TjuhMin->SetAsFloat(16);
  // A file without the variant gets 0, not the 1 that Clear gives a new project, so loading such a
  // file does not switch it to the new project's variant.
  if (IsNoValueInt(PF_CalcQtoOtherGroup->GetStoredInteger())) PF_CalcQtoOtherGroup->SetAsInteger(0);
}

void TDM_DatGlobalHQZ::WritePart(TObjectStream& stream, IProjectParts&) { R_Data().StoreValues(stream); }

void TDM_DatGlobalHQZ::WriteResults(TObjectStream& stream, IProjectParts&) { R_Data().StoreResultTexts(stream); }

void TDM_DatGlobalHQZ::RefreshValues() { R_Data().NotifyValuesChanged(true, true); }

void TDM_DatGlobalHQZ::TakeValuesFromControls() { R_Data().PostControlInputs(); }

void TDM_DatGlobalHQZ::RecalculateFormulas() {
  R_Data().RecalculateFormulas();
  R_DatBuilding().RecalculateFormulas();
  // Visibility depends on field values, so it is set after both records have recalculated their
  // formulas.
  UpdateFrhVisibility();
  FG_CoolingEcerVisible->SetVisible(GetHasCooling());
}

// The only one of the four check stages here that examines anything; the other three report
// success.
bool TDM_DatGlobalHQZ::CheckData1() {
  return R_Data().CheckValues(kErrTypeGlobalData, true, static_cast<int32_t>(kMsgGlobalDataField), "~~", false);
}

bool TDM_DatGlobalHQZ::CheckData2() { return true; }
bool TDM_DatGlobalHQZ::CheckResults1() { return true; }
bool TDM_DatGlobalHQZ::CheckResults2() { return true; }

// Zero and no value both mean an unrotated building. BuildRotation keeps the field's number as
// entered, not wrapped to 0 to 7 as in ReadCalcOptions, so users of it have to test
// BuildRotationActive and allow for other values.
void TDM_DatGlobalHQZ::BeginCalculation() {
  const int32_t rotation = PF_BuildRot->GetAsInteger();
  BuildRotationActive = !IsNoValueInt(rotation) && rotation != 0;
  BuildRotation = rotation;
}

// Must follow every BeginCalculation, or the rotation stays active outside the calculation.
void TDM_DatGlobalHQZ::EndCalculation() {
  BuildRotationActive = false;
  BuildRotation = kNoValueInt;
}

void TDM_DatGlobalHQZ::LinkStep() {
  // The gains module decides which kind it shows, and the matching object of the building is
  // handed back to it. A module that is absent or lacks the interface is skipped.
  if (auto* gains = dynamic_cast<IHeatGainsLink*>(ProjectModules().HeatGains))
    gains->LinkGainsRecords(BuildingHeatGains(gains->ShownGainsKind()));
}

// Both records always get the same object, since the handlers combine fields of either. Without a
// callback that object is null.
void TDM_DatGlobalHQZ::LinkToBuilding(bool refresh) {
  TStreamableObject* building = CurrentBuilding ? CurrentBuilding() : nullptr;
  for (TQKDBRecord* r : {building_, data_}) {
    if (refresh)
      r->LinkObject(building);
    else
      r->FastLinkObject(building);
  }
}

// Runs the field's own change handler, so a switch made from code has the same effects as one made
// in the field, recheck included.
void TDM_DatGlobalHQZ::ThermalBridgeOptionChanged() { PF_CalcThermalBridgesChange(*PF_CalcThermalBridges); }

void TDM_DatGlobalHQZ::ShowCoolingFields() {
  FG_CoolingVisible->SetVisible(GetHasCooling());
  FG_CoolingEcerVisible->SetVisible(GetHasCooling());
}

void TDM_DatGlobalHQZ::ShowNeighbourLossFields() {
  // Only variant 1 uses the typed minimum temperature, and only under EN 12831.
  PF_TjuhMin->SetVisible(IsEN12831() && PF_CalcQtoOtherGroup->GetAsInteger() == 1);
}

// ---- visibility ----

void TDM_DatGlobalHQZ::UpdateNormVisibility() {
  if (DM_CatBC()) {
    const int32_t norm = DM_CatBC()->QNorm();
    // Any other norm leaves the norm-specific groups as they were.
    if (norm == kQNormPNB03406Value || norm == kQNormEN12831) {
      const bool en = norm == kQNormEN12831;
      FG_Only_PN_B03406->SetVisible(!en);
      FG_Only_EN_12831->SetVisible(en);
      FG_Only_EN_12831Required->SetRequired(en);
      // The second zone of a floor on the ground exists under PN-B-03406 only.
      if (TDM_CatMat* materials = DM_CatMat()) {
        TLookUp& types = materials->LUp_BCTypes();
        // The lookup may lack this type; a negative index then skips it.
        if (const int32_t at = types.IndexOfId(bcPG2); at >= 0) types.Items(at)->SetEnabled(!en);
      }
    }
  }
  FG_EN_12831_OrEo->SetVisible(IsEN12831OrCalcE0());
  // The handler ends in UpdateVolumeFields, so a norm switch also starts the recheck. It comes
  // after the group switches so that it has the last word on the bridge fields.
  PF_CalcThermalBridgesChange(*PF_CalcThermalBridges);
  // Has to follow the handler above. With bridges switched off, UseThermalBridgesPN is false under
  // either norm, so the handler shows the simple option; this hides it again outside EN 12831.
  if (!IsEN12831()) PF_SimpleCalcThermalBridges->SetVisible(false);
  if (IVentStages* vent = ProjectModules().Vent) vent->LinkStep(1);
}

void TDM_DatGlobalHQZ::UpdateEnergyVisibility() {}

void TDM_DatGlobalHQZ::UpdateFrhVisibility() {
  const bool setback = PF_DefHeatImpairment->GetAsInteger() == 1;
  const bool en = IsEN12831();
  // A residential building of light construction with setback gets a label in place of the reheat
  // fields, once a heat capacity is there to judge by. PF_FrhCalculate sets the factor to 0 for
  // such a building.
  const bool label = !PF_DefCM->IsEmpty() && IsResidentialBuilding() && !IsHeavyConstruction() && setback && en;
  PF_LFhrErr->SetVisible(label);
  // Label and fields exclude each other, and both are hidden without setback or outside EN 12831.
  const bool frh = !label && setback && en;
  PF_Frh->SetVisible(frh);
  PF_DefHeatImpairmentdT->SetVisible(frh);
  PF_DefHeatingTime->SetVisible(frh);
}

void TDM_DatGlobalHQZ::UpdateVolumeFields() {
  NotifyChanged();
  PF_VeToVi->Reset();
  // With PF_Vhe empty the user picks a ratio type and may enter the ratio; once it is filled, the
  // ratio becomes a calculated, read-only field.
  const bool noVe = PF_Vhe->IsEmpty();
  PF_VeToViType->SetVisible(noVe);
  PF_VeToVi->SetReadOnly(!noVe);
  PF_VeToVi->SetCalculated(!noVe);
  // Only volume type 3 is typed by the user, which makes the volume editable and required. For the
  // other types it is calculated and locked.
  const bool typedV = PF_BuildingVType->GetAsInteger() == 3;
  PF_BuildingV->SetReadOnly(!typedV);
  PF_BuildingV->SetRequired(typedV);
  PF_BuildingV->SetCalculated(!typedV);
  for (TCustomQKField* f : std::initializer_list<TCustomQKField*>{PF_VeToVi, PF_BuildingV})
    f->RefreshControls(false, false);
}

// ---- change handlers ----

void TDM_DatGlobalHQZ::OnChangeCheckcurrentItem(TCustomQKField&) { UpdateVolumeFields(); }

void TDM_DatGlobalHQZ::PF_CalcQtoOtherGroupChange(TCustomQKField&) {
  ShowNeighbourLossFields();
  UpdateVolumeFields();
}

void TDM_DatGlobalHQZ::PF_CalcE0Change(TCustomQKField&) {
  FG_EN_12831_OrEo->SetVisible(IsEN12831OrCalcE0());
  UpdateVolumeFields();
}

void TDM_DatGlobalHQZ::PF_ShowekelChange(TCustomQKField&) {
  SetRoomFieldVisible("PF_Ek", PF_Showekel->GetAsBoolean());
  UpdateVolumeFields();
}

void TDM_DatGlobalHQZ::PF_UNormChange(TCustomQKField&) {
  // The building's rotation turns the orientations of the rooms' components.
  if (TCustomQKField* orient = FindRoomField("PF_BCOrient")) {
    orient->SetVisible(true);
    // Follows what the orientation field reports after being switched on, not the value just set.
    PF_BuildRot->SetVisible(orient->GetVisible());
  }
  UpdateVolumeFields();
}

void TDM_DatGlobalHQZ::PF_DefN50GetDefaultValue(TCustomQKField&, double& value) {
  const int32_t type = PF_DefBuildingType->GetAsInteger();
  const int32_t tight = PF_DefTight->GetAsInteger();
  // Without both a building type and a tightness class there is no default to look up.
  value = IsNoValueInt(type) || IsNoValueInt(tight) ? kNoValueFloat : GetN50Default(type, tight);
}

void TDM_DatGlobalHQZ::PF_DefN50Change(TCustomQKField&) {
  // A value of the user's own moves the tightness class to typed. PF_DefTightChange does the
  // reverse: choosing any other class drops the stored value, so the default for that class
  // applies again.
  if (!IsNoValueFloat(PF_DefN50->GetStoredFloat())) {
    TCounterRaise mute(RecordsGlobals().ChangeMute);
    PF_DefTight->SetAsInteger(kTightTyped);
  }
  UpdateVolumeFields();
}

void TDM_DatGlobalHQZ::PF_DefTightChange(TCustomQKField&) {
  if (PF_DefTight->GetAsInteger() != kTightTyped) {
    // Changes stay muted while the partner field is reset, which keeps the two handlers from
    // answering each other.
    TCounterRaise mute(RecordsGlobals().ChangeMute);
    PF_DefN50->Reset();
  }
  PF_DefN50->RefreshControls(false, false);
  UpdateVolumeFields();
}

void TDM_DatGlobalHQZ::PF_DefBuildingTypeChange(TCustomQKField&) {
  PF_DefN50->RefreshControls(false, false);
  const bool residential = IsResidentialBuilding();
  // The allowed temperature drop is 1 to 3 for residential buildings and 2 to 4 for others, so a
  // drop of 1 no longer fits after a switch to a non-residential type.
  PF_DefHeatImpairmentdT->SetMinValue(residential ? 1 : 2);
  PF_DefHeatImpairmentdT->SetMaxValue(residential ? 3 : 4);
  UpdateFrhVisibility();
  PF_Frh->RefreshControls(false, false);
  UpdateVolumeFields();
}

void TDM_DatGlobalHQZ::PF_DefCMChange(TCustomQKField&) {
  // Same pairing as n50 and tightness: a stored capacity makes the construction type typed, and
  // PF_DefConstrTypeChange drops the capacity when a table type is chosen.
  if (!IsNoValueFloat(PF_DefCM->GetStoredFloat())) {
    TCounterRaise mute(RecordsGlobals().ChangeMute);
    PF_DefConstrType->SetAsInteger(kConstrTypeTyped);
  }
  // Comes after the construction type is settled, because the heavy or light decision reads it.
  UpdateFrhVisibility();
  UpdateVolumeFields();
}

void TDM_DatGlobalHQZ::PF_DefConstrTypeChange(TCustomQKField&) {
  if (PF_DefConstrType->GetAsInteger() != kConstrTypeTyped) {
    TCounterRaise mute(RecordsGlobals().ChangeMute);
    PF_DefCM->Reset();
  }
  PF_DefCM->RefreshControls(false, false);
  UpdateFrhVisibility();
  UpdateVolumeFields();
}

void TDM_DatGlobalHQZ::PF_DefCMGetDefaultValue(TCustomQKField&, double& value) {
  const int32_t type = PF_DefConstrType->GetAsInteger();
  // The typed type has no default, as the user must supply the number; the table types show their
  // table value in the field.
  value = IsNoValueInt(type) || type == kConstrTypeTyped ? kNoValueFloat : TableCmA(type);
}

void TDM_DatGlobalHQZ::PF_DefBuildingWTTypeGetDefaultValue(TCustomQKField&, int32_t& value) {
  value = BuildingTypes().GetWTType(PF_DefBuildingType->GetAsInteger());
}

void TDM_DatGlobalHQZ::PF_FrhCalculate(TCustomQKField&, double& result) {
  const bool residential = IsResidentialBuilding();
  // No setback, or a light residential building, means no reheat factor at all: a definite 0, not
  // a missing value, and none of the other inputs are needed for it.
  if (PF_DefHeatImpairment->GetAsInteger() == 0 || (residential && !IsHeavyConstruction())) {
    result = 0;
    return;
  }
  // Set before the inputs are tested, so an early return reports no value instead of a stale
  // result.
  result = kNoValueFloat;
  const int32_t type = PF_DefConstrType->GetAsInteger();
  const double time = PF_DefHeatingTime->GetAsFloat();
  const double drop = PF_DefHeatImpairmentdT->GetAsFloat();
  if (IsNoValueInt(PF_DefBuildingType->GetAsInteger()) || IsNoValueInt(type) || IsNoValueFloat(time) ||
      IsNoValueFloat(drop))
    return;
  // The default table is entered by capacity class. A table type serves as its own class, while a
  // typed capacity is first sorted into one.
  const int32_t constrClass = type == kConstrTypeTyped ? GetHeatCapacityClass(PF_DefCM->GetAsFloat()) : type;
  double frh = kNoValueFloat;
  // A combination the table does not cover leaves the result without a value.
  if (GetFrhDefault(residential, constrClass, drop, time, frh) == kFrhOk) result = frh;
}

void TDM_DatGlobalHQZ::PF_CalcThermalBridgesChange(TCustomQKField&) {
  FG_ThermalBridges->SetVisible(GetCalcThermalBridges());
  PFL_DefhermalBridges->SetVisible(UseDetailedThermalBridges());
  FG_SimpleThermalBridgesCalcEN_12831->SetVisible(UseSimplifiedThermalBridgesEN12831());
  // Hidden only while bridges are calculated outside EN 12831, where the simplified method applies
  // regardless. With bridges off this shows it, which UpdateNormVisibility corrects for the other
  // norm.
  PF_SimpleCalcThermalBridges->SetVisible(!UseThermalBridgesPN());
  // The rooms' bridge surcharge of the method in force, and the U with it.
  const bool simplifiedEN = UseSimplifiedThermalBridgesEN12831(), pn = UseThermalBridgesPN();
  // The two surcharge fields belong to different norms and are never shown together. PF_BCUkc
  // accompanies either one; the detailed method shows none of the three.
  SetRoomFieldVisible("PF_BCdUtb", simplifiedEN);
  SetRoomFieldVisible("PF_BCdUtbOld", pn);
  SetRoomFieldVisible("PF_BCUkc", simplifiedEN || pn);
  // This only hides. When the switch is on, the fields keep the visibility they already have.
  if (!GroundInsulationOptionsSwitch())
    for (TDataBooleanField* f : {PF_DefTBGFloorGWallCutInsulation, PF_DefTBPiwFloorGWallCutInsulation,
                                 PF_DefTBFloorGWallCutInsulation, PF_DefTBWallGWallCutInsulation,
                                 PF_DefTBEWallGCCutInsulation})
      f->SetVisible(false);
  UpdateVolumeFields();
}

void TDM_DatGlobalHQZ::FG_Only_EN_12831AfterVisibilityChange() {
  // Only narrows: a field already hidden stays hidden, and a visible one remains so for variant 1
  // alone. Otherwise showing the EN 12831 group could reveal it for the other variants.
  PF_TjuhMin->SetVisible(PF_TjuhMin->GetVisible() && PF_CalcQtoOtherGroup->GetAsInteger() == 1);
  UpdateFrhVisibility();
}

// ---- checks ----

void CheckNotAbove(TCustomQKField& sender, bool showErrMsg, const std::string& text, const TCustomQKField& bound,
                   uint32_t msgId, bool valueFirst, uint8_t& result, bool& useDefaultProc) {
  // The whole check is done here, the default one included, so the caller must not run the default
  // again.
  useDefaultProc = false;
  result = sender.DefaultCheckText(text, true, false);
  double value = kNoValueFloat;
  const double limit = bound.GetAsFloat();
  // The comparison needs a text that passed the default check and a number on both sides; a
  // missing bound accepts any value. With a bound of 3, the tolerance lets 3.0005 pass and rejects
  // 3.002.
  if (result == 0 && !IsNoValueFloat(limit) && EvaluateFieldText(sender, text, value) && !IsNoValueFloat(value) &&
      value > limit + 0.001) {
    // The order has to match the placeholders of the message text.
    if (valueFirst)
      CheckResult().SetMessageId(fvkFloat, msgId, {value, limit});
    else
      CheckResult().SetMessageId(fvkFloat, msgId, {limit, value});
    result = 11;
  }
  // Reports a failure of the default check as well as one found here, since the default check ran
  // first and its result is kept.
  if (showErrMsg && result != 0) ShowCheckResult();
}

void TDM_DatGlobalHQZ::PF_DefHSCheckText(TCustomQKField& sender, bool showErrMsg, bool, const std::string& text,
                                         uint8_t& result, bool& useDefaultProc) {
  CheckNotAbove(sender, showErrMsg, text, *PF_DefHK, kMsgRoomHigherThanStorey, true, result, useDefaultProc);
}

void TDM_DatGlobalHQZ::PF_GroundWaterLevelCheckText(TCustomQKField& sender, bool showErrMsg, bool,
                                                    const std::string& text, uint8_t& result, bool& useDefaultProc) {
  CheckNotAbove(sender, showErrMsg, text, *PF_GroundLevel, kMsgGroundWaterAboveGround, true, result, useDefaultProc);
}

namespace {

// A warning (the text passes) when Value compared with the other field's
// value goes beyond 1000 in the direction of Above.
void WarnAgainst(TCustomQKField& sender, const std::string& text, const TCustomQKField& other, bool above,
                 uint32_t msgId, uint8_t& result, bool& useDefaultProc) {
  useDefaultProc = false;
  // A failed default check is returned as it is, without the comparison. Past this point the
  // result stays 0.
  result = sender.DefaultCheckText(text, true, false);
  double value = kNoValueFloat;
  const double otherValue = other.GetAsFloat();
  if (result != 0 || IsNoValueFloat(otherValue) || !EvaluateFieldText(sender, text, value) || IsNoValueFloat(value))
    return;
  // Against 5000, the upward check warns at 6100 but not at 5900, and the downward one at 3900 but
  // not at 4100. Only the message is set, so the text is still accepted.
  if (above ? value > otherValue + 1000 : value < otherValue - 1000)
    CheckResult().SetMessageId(fvkFloat, msgId,
                               {sender.GetCaption(), value, sender.GetUnits(), other.GetCaption(), otherValue,
                                other.GetUnits()});
}

}  // namespace

void TDM_DatGlobalHQZ::PF_BuildingFh_useCheckText(TCustomQKField& sender, bool, bool, const std::string& text,
                                                  uint8_t& result, bool& useDefaultProc) {
  // Without a certificate this returns with result and useDefaultProc as the caller set them.
  if (!GetMakeECer()) return;
  WarnAgainst(sender, text, *PF_Fheated, true, kMsgUsableAreaAboveHeated, result, useDefaultProc);
}

void TDM_DatGlobalHQZ::PF_BuildingF_useCheckText(TCustomQKField& sender, bool, bool, const std::string& text,
                                                 uint8_t& result, bool& useDefaultProc) {
  if (!GetMakeECer()) return;
  // Looks downwards, unlike the check above: the total usable area draws a warning when it is well
  // below the heated usable area.
  WarnAgainst(sender, text, *PF_BuildingFh_use, false, kMsgUsableAreaBelowHeated, result, useDefaultProc);
}

}  // namespace hqz
