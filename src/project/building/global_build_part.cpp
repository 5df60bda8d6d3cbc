/*
 * Works out the areas, volumes and ratios of the whole building, from typed inputs where there are
 * any and otherwise from the sums of its child parts. An input is a formula text with a value
 * beside it, and the text decides: when it is blank, the value is ignored. This class stores its
 * texts and type bytes but not the values, which the building record's fields in the global data
 * evaluate again from the texts. Getters with C_ in their name do the same with calculated
 * figures. The class also owns the building's certificate and passes life-cycle calls on to it.
 */
#include "project/building/global_build_part.h"

#include "core/base/core_globals.h"
#include "core/input/value_entry.h"
#include "core/objects/published.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "energy/certificate/building_ecer.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "project/buildparts/build_part_tree.h"
#include "project/buildparts/energy_objects.h"
#include "project/global/dat_global.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

constexpr int kVersion450 = -2, kVersion470 = 0;


// A missing operand or a zero divisor gives no value, so neither infinity nor the no-value marker
// gets into later sums. For example 450 / 500 gives 0.9, and 450 / 0 gives no value.
double Quotient(double a, double b) {
  if (IsNoValueFloat(a) || IsNoValueFloat(b) || b == 0) return kNoValueFloat;
  return a / b;
}

// Vh x VeToVi: a missing ratio leaves Vh, a missing Vh gives no value.
double TimesRatio(double vh, double ratio) {
  if (IsNoValueFloat(vh)) return kNoValueFloat;
  return IsNoValueFloat(ratio) ? vh : vh * ratio;
}

// The caller works out all the candidates and the type picks one: type 2 with vhe 400 gives 400. A
// type outside 0 to 3 gives no value.
double VolumeOfType(int32_t type, double vh, double v, double vhe, double user) {
  switch (type) {
    case 0: return vh;
    case 1: return v;
    case 2: return vhe;
    case 3: return user;
    default: return kNoValueFloat;
  }
}

}  // namespace

HQZ_DEFINE_CLASS(TDatGlobalBuildPart, TDatMultyGroupBuildPart)

void TDatGlobalBuildPart::Publish(TPropertyTable& t) {
  using B = TDatGlobalBuildPart;
  // The five plain values share one pair of lambdas. A structured binding cannot portably be
  // captured by name, hence the member = member captures. The casts are unchecked, so the table
  // may only be used on objects of this class.
  for (auto [name, member] : {std::pair{"D_Vhe", &B::D_Vhe}, std::pair{"D_VeToVi", &B::D_VeToVi},
                              std::pair{"D_Fhwe", &B::D_Fhwe}, std::pair{"D_Fwe", &B::D_Fwe},
                              std::pair{"D_FhBC", &B::D_FhBC}})
    t.Add({name, TPropKind::Float, [member = member](const TStreamableObject& o) { return TPropValue(static_cast<const B&>(o).*member); },
           [member = member](TStreamableObject& o, const TPropValue& v) { static_cast<B&>(o).*member = v.AsFloat(); }});
  t.Add(FieldProp<&B::D_ForFhwe>("D_ForFhwe", TPropKind::String));
  t.Add(FieldProp<&B::D_ForFwe>("D_ForFwe", TPropKind::String));
  // These texts and types go through setters because a change to one can clear another input or
  // refresh a control; the two texts above are bare fields without such effects.
  t.String("D_ForVhe", &B::GetD_ForVhe, &B::SetD_ForVhe);
  t.String("D_ForVeToVi", &B::GetD_ForVeToVi, &B::SetD_ForVeToVi);
  t.String("D_ForFhBC", &B::GetD_ForFhBC, &B::SetD_ForFhBC);
  t.String("D_ForBuildingV", &B::GetD_ForBuildingV, &B::SetD_ForBuildingV);
  t.Integer("D_VeToViType", &B::GetD_VeToViType, &B::SetD_VeToViType);
  t.Integer("D_BuildingVType", &B::GetD_BuildingVType, &B::SetD_BuildingVType);
  t.Float("D_BuildingV", &B::GetD_BuildingV, &B::SetD_BuildingV);
  // From here to C_Fwe the properties have a getter but no setter: they are derived and can only
  // be read.
  t.Float("Vhe", &B::GetVhe);
  t.Integer("VeToViType", &B::GetVeToViType);
  t.Float("VeToVi", &B::GetVeToVi);
  t.Float("AVe", &B::GetAVe);
  t.Integer("BuildingVType", &B::GetBuildingVType);
  t.Float("BuildingV", &B::GetBuildingV);
  t.Float("C_FhBC", &B::GetC_FhBCShown);
  t.Float("C_Fwe", &B::GetC_FweShown);
  t.Add(FieldProp<&B::FloorNo>("FloorNo", TPropKind::Integer));
}

TDatGlobalBuildPart::TDatGlobalBuildPart() {
  SetVentSystem(nullptr);
  // Also makes the certificate, so ecer_ is set from construction on.
  ResetInputs();
}

TDatGlobalBuildPart::~TDatGlobalBuildPart() = default;

// The ratio is the lookup item's id text read as a number: an item with the id text 0.8 gives 0.8.
// Without global data or a matching item there is no value, which TimesRatio then treats like a
// ratio of 1.
double TDatGlobalBuildPart::VeToViOfType(int32_t type) {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  const TCustomLookUpItem* item = global ? global->LUp_VeToViType->ItemById(type) : nullptr;
  return item ? StrToFloatOrNoValue(item->GetIdStr()) : kNoValueFloat;
}

// ---- effective values ----

double TDatGlobalBuildPart::GetFhBC() const { return IsBlankFormula(forFhBC_) ? ChildFhBC : D_FhBC; }
// With a text typed and D_Fhwe 120, the result is 120 even if the children add up to 95; with a
// blank text it is 95.
double TDatGlobalBuildPart::GetFhwe() const { return IsBlankFormula(D_ForFhwe) ? ChildFhwe : D_Fhwe; }
double TDatGlobalBuildPart::GetFwe() const { return IsBlankFormula(D_ForFwe) ? ChildFwe : D_Fwe; }
// The fallback here is the calculated copy, which has no value after ClearCalcValues or Load until
// StoreResults fills it from the child sum.
double TDatGlobalBuildPart::GetC_FhBCShown() const { return IsBlankFormula(forFhBC_) ? C_FhBC : D_FhBC; }
double TDatGlobalBuildPart::GetC_FweShown() const { return IsBlankFormula(D_ForFwe) ? C_Fwe : D_Fwe; }

// Vhe and the ratio are derived from each other, but never in a circle: this calls GetVeToVi only
// when the Vhe text is blank, and GetVeToVi divides by Vh only when it is not. For example Vh 500
// with ratio 0.8 gives 400.
double TDatGlobalBuildPart::GetVhe() const { return IsBlankFormula(forVhe_) ? TimesRatio(GetVh(), GetVeToVi()) : D_Vhe; }

double TDatGlobalBuildPart::GetC_Vhe() { return IsBlankFormula(forVhe_) ? TimesRatio(GetC_Vh(), GetC_VeToVi()) : D_Vhe; }

// An unset type counts as type 1 in the calculation, while the stored byte stays unset so that
// IsEmpty can tell the difference.
int32_t TDatGlobalBuildPart::GetVeToViType() const { return veToViType_ == kNoValueByte ? 1 : veToViType_; }

double TDatGlobalBuildPart::GetVeToVi() const {
  // A typed Vhe wins over a typed ratio, and that over the ratio of the chosen type. With Vhe
  // typed as 450 and Vh 500 the ratio is 0.9, whatever else was entered.
  if (!IsBlankFormula(forVhe_)) return Quotient(D_Vhe, GetVh());
  if (!IsBlankFormula(forVeToVi_)) return D_VeToVi;
  return VeToViOfType(GetVeToViType());
}

double TDatGlobalBuildPart::GetC_VeToVi() {
  if (!IsBlankFormula(forVhe_)) return Quotient(D_Vhe, GetC_Vh());
  if (!IsBlankFormula(forVeToVi_)) return D_VeToVi;
  return VeToViOfType(GetVeToViType());
}

// An envelope area of 600 over a Vhe of 400 gives 1.5; a missing or zero Vhe gives no value.
double TDatGlobalBuildPart::GetAVe() const { return Quotient(GetFhBC(), GetVhe()); }
double TDatGlobalBuildPart::GetC_AVe() { return Quotient(C_FhBC, GetC_Vhe()); }

int32_t TDatGlobalBuildPart::GetBuildingVType() const { return buildingVType_ == kNoValueByte ? 1 : buildingVType_; }

// The typed values of the building record follow their formula texts, which
// may name other values of the project; a formula that reads the volume
// again while this runs leaves the values as they are.
void TDatGlobalBuildPart::RecalcBuildingFormulas() const {
  TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  if (!global || recalcBusy_) return;
  recalcBusy_ = true;
  // Clears the flag on every way out, including an exception from a formula. A flag left set would
  // stop all later evaluation for this building.
  struct TClearBusy {
    bool& busy;
    ~TClearBusy() { busy = false; }
  } clear{recalcBusy_};
  // The getters that lead here are const, yet evaluation writes the typed values; reading the
  // building volume can therefore change this object.
  global->R_DatBuilding().RecalculateFormulasOf(const_cast<TDatGlobalBuildPart*>(this));
}

// The building record's field of the input behind the text, evaluated for this building.
void TDatGlobalBuildPart::RecalcBuildingField(TPropertyFloatField* TDM_DatGlobalHQZ::*field) {
  // The pointer to member names the field. Nothing happens while the global data or that field
  // does not exist.
  if (TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ(); global && global->*field)
    (global->*field)->RecalculateFormulaFor(this);
}

void TDatGlobalBuildPart::RefreshBuildingField(TPropertyFloatField* TDM_DatGlobalHQZ::*field) {
  if (TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ(); global && global->*field)
    (global->*field)->RefreshControls(false, false);
}

double TDatGlobalBuildPart::GetBuildingV() const {
  // Has to come before the arguments below are read, since GetVhe and buildingV_ depend on the
  // evaluated texts. A nested call from within a formula skips this step and uses the values as
  // they stand, which ends the recursion.
  RecalcBuildingFormulas();
  return VolumeOfType(GetBuildingVType(), GetVh(), GetV(), GetVhe(), buildingV_);
}

double TDatGlobalBuildPart::GetC_BuildingV() {
  RecalcBuildingFormulas();
  return VolumeOfType(GetBuildingVType(), GetC_Vh(), GetC_V(), GetC_Vhe(), buildingV_);
}

// ---- setters ----

void TDatGlobalBuildPart::SetD_ForVhe(const std::string& text) {
  // The order matters: the text is stored, its value evaluated, and only then is the ratio input
  // looked at, because ResetVeToViInput reads GetVhe, which depends on both.
  forVhe_ = text;
  RecalcBuildingField(&TDM_DatGlobalHQZ::PF_Vhe);
  ResetVeToViInput();
}

void TDatGlobalBuildPart::ResetVeToViInput() {
  // The typed ratio is dropped only when both volumes are known. Clearing the text is enough, as
  // GetVeToVi does not look at D_VeToVi while the text is blank.
  if (IsNoValueFloat(GetVhe()) || IsNoValueFloat(GetVh())) return;
  forVeToVi_.clear();
  RefreshBuildingField(&TDM_DatGlobalHQZ::PF_VeToVi);
}

void TDatGlobalBuildPart::SetD_ForFhBC(const std::string& text) {
  forFhBC_ = text;
  // The area to volume ratio is derived from FhBC, so its control is the one that has to follow.
  RefreshBuildingField(&TDM_DatGlobalHQZ::PF_AVe);
}

void TDatGlobalBuildPart::SetD_ForBuildingV(const std::string& text) {
  forBuildingV_ = text;
  if (TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ()) global->PF_BuildingVType->RefreshControls(false, false);
}

void TDatGlobalBuildPart::SetD_VeToViType(int32_t value) {
  const uint8_t b = IntValueToByte(value);
  // Setting the same type again keeps a typed ratio. A different type drops it, because GetVeToVi
  // would otherwise go on preferring the typed ratio to the one of the new type. The raw bytes are
  // compared, so going from unset to 1 counts as a change.
  if (b == veToViType_) return;
  veToViType_ = b;
  forVeToVi_.clear();
  D_VeToVi = kNoValueFloat;
}

void TDatGlobalBuildPart::SetD_BuildingVType(int32_t value) {
  buildingVType_ = IntValueToByte(value);
  // Runs even when the type stays the same, so each call drops the formula text of the typed
  // volume.
  forBuildingV_.clear();
  RefreshBuildingField(&TDM_DatGlobalHQZ::PF_BuildingV);
}

// ---- life cycle ----

void TDatGlobalBuildPart::ResetInputs() {
  D_F = D_Fh = D_V = D_Vh = D_Fh_use = D_F_use = kNoValueFloat;
  for (auto set : {&TCustomDatBuildPart::SetD_ForF, &TCustomDatBuildPart::SetD_ForFh, &TCustomDatBuildPart::SetD_ForV,
                   &TCustomDatBuildPart::SetD_ForVh, &TCustomDatBuildPart::SetD_ForFh_use,
                   &TCustomDatBuildPart::SetD_ForF_use})
    (this->*set)(std::string());
  ChildFh_use = ChildF_use = kNoValueFloat;
  D_Vhe = kNoValueFloat;
  forVhe_.clear();
  veToViType_ = kNoValueByte;
  forVeToVi_.clear();
  D_VeToVi = kNoValueFloat;
  D_Fhwe = D_Fwe = D_FhBC = kNoValueFloat;
  D_ForFhwe.clear();
  D_ForFwe.clear();
  forFhBC_.clear();
  buildingV_ = kNoValueFloat;
  forBuildingV_.clear();
  buildingVType_ = kNoValueByte;
  // The certificate is replaced, not emptied: a pointer got earlier from GetECer is dangling after
  // this call.
  ecer_ = std::make_unique<TDatBuildingECer>();
  ecer_->SetOwner(this, this);
}

TCustom0DatECer* TDatGlobalBuildPart::GetECer() { return ecer_.get(); }

// With clearFirst false this method leaves the entries already in the list. The children come from
// the shared tree; without one, nothing is added.
void TDatGlobalBuildPart::GetChildParts(bool clearFirst, TBuildParts& list) {
  if (clearFirst) list.clear();
  if (TBuildPartTree* tree = BuildPartGlobals().Tree) tree->BuildingChildren(list);
}

void TDatGlobalBuildPart::NotifyOwnerChanged() {
  ResetInputs();
  Clear();
  SetCalcState(true);
}

// Touches results only; typed values and formula texts stay. The counts go to the no-value marker,
// not to 0, so that not calculated differs from a real count of zero.
void TDatGlobalBuildPart::ClearCalcValues() {
  TDatMultyGroupBuildPart::ClearCalcValues();
  if (ecer_) ecer_->ClearCalcValues();
  C_F = C_Fh = C_Fh_use = C_F_use = C_V = C_Vh = C_Fc = C_Fc_use = C_Vc = kNoValueFloat;
  C_NFloor = C_NBuildingZone = C_NRoomGroup = C_NRoom = kNoValueInt;
  C_FhBC = C_Fwe = kNoValueFloat;
}

// NotifyChanged, Reset and Pack follow one pattern: the base does its work first, then the
// certificate gets the same call.
void TDatGlobalBuildPart::NotifyChanged() {
  TDatMultyGroupBuildPart::NotifyChanged();
  if (ecer_) ecer_->NotifyChanged();
}

void TDatGlobalBuildPart::Reset() {
  TDatMultyGroupBuildPart::Reset();
  if (ecer_) ecer_->Reset();
}

void TDatGlobalBuildPart::Pack() {
  TDatMultyGroupBuildPart::Pack();
  if (ecer_) ecer_->Pack();
}

bool TDatGlobalBuildPart::CheckData() {
  // The certificate is checked only when one is to be made; then a missing one fails the check.
  // Otherwise the data passes.
  if (BuildPartMakeECer()) return ecer_ && ecer_->CheckData();
  return true;
}

void TDatGlobalBuildPart::RecalcEnergy() {
  TWaitCursorScope wait;
  using G = TDM_DatGlobalHQZ;
  const std::pair<const std::string&, TPropertyFloatField* G::*> inputs[] = {
      {GetD_ForFh(), &G::PF_Fheated},         {GetD_ForF(), &G::PF_F},
      {GetD_ForVh(), &G::PF_Vheated},         {GetD_ForV(), &G::PF_V},
      {GetD_ForFh_use(), &G::PF_BuildingFh_use}, {GetD_ForF_use(), &G::PF_BuildingF_use}};
  // Texts must be evaluated before the base's RecalcEnergy below, so that it finds current values.
  // Blank inputs have no formula to evaluate and are skipped.
  for (const auto& [text, field] : inputs)
    if (!IsBlankFormula(text)) RecalcBuildingField(field);
  TDatMultyGroupBuildPart::RecalcEnergy();
}

void TDatGlobalBuildPart::CalcSeasonalEnergyMonth() {
  if (BuildPartEoCalcMode() != kCalcModeBuilding) return;
  // The cast gives null for a missing Eo and for one of another class; both are passed over.
  if (auto* eo = dynamic_cast<TDatEo0*>(Eo())) eo->CalcInternalGains();
}

void TDatGlobalBuildPart::Recalc() {
  TDatMultyGroupBuildPart::Recalc();
  // Energy is worked out in phase 1 only; in other phases just the base's Recalc runs.
  if (CoreGlobals().CalcPhase == 1) RecalcEnergy();
}

// ---- streams ----

void TDatGlobalBuildPart::LoadCertificate(TObjectStream& s) {
  // This bound is lower than the one in Load, which calls here only from 4.70 on; a direct call
  // also accepts a 4.50 stream.
  if (s.Version < kVersion450) return;
  auto ecer = std::make_unique<TDatBuildingECer>();
  ecer->SetOwner(this, this);
  LoadECerInPart(*ecer, s);
  // Takes the place of the old certificate only once it is fully read, so a read that throws
  // leaves the old one in place.
  ecer_ = std::move(ecer);
}

void TDatGlobalBuildPart::Load(TObjectStream& s) {
  TDatMultyGroupBuildPart::Load(s);
  if (s.Version >= kVersion450) {
    // The fields come in exactly the order in which Store writes them; a change to one needs the
    // same change in the other, with a version check for older files.
    forVhe_ = s.ReadStr();
    veToViType_ = s.ReadByte();
    forVeToVi_ = s.ReadStr();
    D_ForFhwe = s.ReadStr();
    D_ForFwe = s.ReadStr();
    forFhBC_ = s.ReadStr();
    forBuildingV_ = s.ReadStr();
    buildingVType_ = s.ReadByte();
  } else {
    veToViType_ = kNoValueByte;
  }
  if (s.Version >= kVersion470) LoadCertificate(s);
  // Calculated figures are not part of what is read here, so those of an earlier run must not stay
  // beside the new inputs.
  C_FhBC = C_Fwe = kNoValueFloat;
}

void TDatGlobalBuildPart::Store(TObjectStream& s) const {
  TDatMultyGroupBuildPart::Store(s);
  s.WriteStr(forVhe_);
  s.WriteByte(veToViType_);
  for (const std::string* text : {&forVeToVi_, &D_ForFhwe, &D_ForFwe, &forFhBC_, &forBuildingV_}) s.WriteStr(*text);
  s.WriteByte(buildingVType_);
  // Load expects a certificate at this place from 4.70 on, so ecer_ has to be set whenever a
  // project is stored; ResetInputs and LoadCertificate keep it so.
  if (ecer_) StoreECerInPart(*ecer_, s);
}

void TDatGlobalBuildPart::StoreResults(TObjectStream& s) const {
  TDatMultyGroupBuildPart::StoreResults(s);
  // Storing the results also takes over the child sums as the calculated values that the C_FhBC
  // and C_Fwe properties show, hence the cast in a const method.
  auto* self = const_cast<TDatGlobalBuildPart*>(this);
  self->C_FhBC = ChildFhBC;
  self->C_Fwe = ChildFwe;
  s.WriteDouble(GetVhe());
  // Here an unset type is written as 1, the type in effect, whereas Store keeps the unset byte.
  s.WriteByte(IntValueToByte(GetVeToViType()));
  s.WriteDouble(GetVeToVi());
  s.WriteDouble(GetAVe());
  s.WriteByte(IntValueToByte(GetBuildingVType()));
  s.WriteDouble(GetBuildingV());
  if (ecer_) StoreECerResultsInPart(*ecer_, s);
}

bool TDatGlobalBuildPart::IsEmpty() const {
  // Tests the raw type byte, since GetVeToViType turns unset into 1 and the part would never count
  // as empty.
  return TDatMultyGroupBuildPart::IsEmpty() && IsBlankFormula(forVhe_) && veToViType_ == kNoValueByte && IsBlankFormula(forVeToVi_) &&
         IsNoValueFloat(buildingV_) && IsBlankFormula(forBuildingV_);
}

void TDatGlobalBuildPart::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // Made before the base call so that the copy has this class. A destination passed in must
  // already be of this class, because the cast below is unchecked.
  if (!dest) dest = std::make_unique<TDatGlobalBuildPart>();
  TDatMultyGroupBuildPart::GetCopy(dest);
  auto& d = static_cast<TDatGlobalBuildPart&>(*dest);
  // Fields are assigned directly, not through the setters: SetD_VeToViType, for one, would clear
  // the ratio text and value.
  d.D_Vhe = D_Vhe;
  d.forVhe_ = forVhe_;
  d.veToViType_ = veToViType_;
  d.forVeToVi_ = forVeToVi_;
  d.D_VeToVi = D_VeToVi;
  d.D_Fhwe = D_Fhwe;
  d.D_ForFhwe = D_ForFhwe;
  d.D_Fwe = D_Fwe;
  d.D_ForFwe = D_ForFwe;
  d.D_FhBC = D_FhBC;
  d.forFhBC_ = forFhBC_;
  d.buildingV_ = buildingV_;
  d.forBuildingV_ = forBuildingV_;
  d.buildingVType_ = buildingVType_;
}

}  // namespace hqz
