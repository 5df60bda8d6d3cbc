/*
 * Answers for the building from its own fields first, and where those are blank or missing from
 * the hooks in ECerGlobals(), the global building type or the owner part. None of the getters
 * defined here asks a parent object, so the inheritance the base class runs up the tree ends with
 * these answers. Load and Store extend the base's record with this class's fields in one fixed
 * order, and GetCopy extends the base's copy. The results form is put together anew in StoreExt
 * instead of extending the base's.
 */
#include "energy/certificate/building_ecer.h"

#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "energy/certificate/ecer_dates.h"
#include "energy/certificate/ecer_globals.h"
#include "energy/systems/system_globals.h"
#include "energy/certificate/ecer_owner_part.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatBuildingECer, TCustomDatECer)

namespace {

std::string HookText(const std::function<std::string()>& hook) { return hook ? hook() : std::string(); }

// A text of blanks counts as not entered. An unset hook gives an empty text, so callers need no
// check of their own.
std::string OwnOrHook(const std::string& own, const std::function<std::string()>& hook) {
  return IsBlankStr(own) ? HookText(hook) : own;
}

}  // namespace

bool IsResidentialBuildingTypeForECer(int32_t buildingType) {
  return buildingType == 0 || buildingType == 1 || buildingType == 7;
}

// The building starts with 0 instead of no value, the same answer GetObjMakeECer gives for no
// value.
TDatBuildingECer::TDatBuildingECer() { D_ObjMakeECer = 0; }

// A stored function wins; otherwise type 0, 1 or 7 gives 1 and another type, say 3, gives 2. A
// missing building type counts as residential. The memo holds the answer for a fixed-tree scope,
// so a change of type inside such a scope is not seen.
int32_t TDatBuildingECer::ObjFunction() const {
  return FunctionMemo.Get([this] {
    if (!IsNoValueInt(StoredFunction)) return StoredFunction;
    const int32_t type = DefBuildingType();
    return IsNoValueInt(type) || IsResidentialBuildingTypeForECer(type) ? 1 : 2;
  });
}

int32_t TDatBuildingECer::GetObjMakeECer() const { return IsNoValueInt(D_ObjMakeECer) ? 0 : D_ObjMakeECer; }

// Options 1 and 3 both ask for a certificate of the building's own, and HasReport is 1 only for
// that answer. Option 2 gives 4, data for another part's certificate; 0 and unknown options need
// no data.
int32_t TDatBuildingECer::ECerMakingDataNeededOption() const {
  switch (GetObjMakeECer()) {
    case 1:
    case 3: return 1;
    case 2: return 4;
    default: return 0;
  }
}

// The caption of the building type stands in for a blank purpose. With no hook or no type the
// blank text itself is returned.
std::string TDatBuildingECer::GetObjPurpose() const {
  if (!IsBlankStr(D_ObjPurpose)) return D_ObjPurpose;
  const auto& caption = ECerGlobals().BuildingTypeCaption;
  const int32_t type = DefBuildingType();
  return caption && !IsNoValueInt(type) ? caption(type) : D_ObjPurpose;
}

// The two shares complete each other to 100: with only a non-residential formula worth 30, this
// gives 70. With neither formula the building is wholly residential, 100 here and 0 in
// GetObjANonResidential. The two getters call each other, but only when the other's formula is not
// blank, so the call cannot come back here.
double TDatBuildingECer::GetObjAresidential() const {
  if (IsBlankStr(D_ForObjAresidential)) {
    if (IsBlankStr(D_ForObjANonResidential)) return 100;
    const double other = GetObjANonResidential();
    return IsNoValueFloat(other) ? kNoValueFloat : 100 - other;
  }
  // The formula is evaluated at each reading, before the field is returned, hence the cast from a
  // const getter. Without the hook the field keeps its last value, which is 0 after Load.
  if (const auto& evaluate = ECerGlobals().EvaluateAreaShare) evaluate(const_cast<TDatBuildingECer&>(*this), true);
  return D_ObjAresidential;
}

// The mirror of GetObjAresidential with one difference: when the other share has no value this one
// gives 0, not no value.
double TDatBuildingECer::GetObjANonResidential() const {
  if (IsBlankStr(D_ForObjANonResidential)) {
    if (IsBlankStr(D_ForObjAresidential)) return 0;
    const double other = GetObjAresidential();
    return IsNoValueFloat(other) ? 0 : 100 - other;
  }
  if (const auto& evaluate = ECerGlobals().EvaluateAreaShare) evaluate(const_cast<TDatBuildingECer&>(*this), false);
  return D_ObjANonResidential;
}

std::string TDatBuildingECer::GetBuildingAddress() const { return OwnOrHook(D_BuildingAddress, ECerGlobals().Place2); }
std::string TDatBuildingECer::GetBuildingPlace() const { return OwnOrHook(D_BuildingPlace, ECerGlobals().Place1); }
std::string TDatBuildingECer::GetDesigner() const { return OwnOrHook(D_Designer, ECerGlobals().Designer); }
std::string TDatBuildingECer::GetBuildingMeteoStation() const { return HookText(ECerGlobals().MeteoStation); }

// Both flags are written directly and not through the other setter, so one edit reports one
// change. Setting 0 here makes D_BuildingExists 1; setting 1 makes it 0.
void TDatBuildingECer::SetD_BuildingNew(int8_t value) {
  if (value == D_BuildingNew) return;
  D_BuildingNew = value;
  D_BuildingExists = value <= 0 ? 1 : 0;
  Changed();
}

void TDatBuildingECer::SetD_BuildingExists(int8_t value) {
  if (value == D_BuildingExists) return;
  D_BuildingExists = value;
  D_BuildingNew = value <= 0 ? 1 : 0;
  Changed();
}

double TDatBuildingECer::GetA() const { return OwnerPart ? OwnerPart->ECerBuildingA() : kNoValueFloat; }
double TDatBuildingECer::GetVe() const { return OwnerPart ? OwnerPart->ECerBuildingVe() : kNoValueFloat; }
double TDatBuildingECer::GetAVe() const { return OwnerPart ? OwnerPart->ECerBuildingAVe() : kNoValueFloat; }
double TDatBuildingECer::GetAwe() const { return OwnerPart ? OwnerPart->ECerBuildingAwe() : kNoValueFloat; }

double TDatBuildingECer::GetFheated() const {
  const auto& hook = ECerGlobals().Fheated;
  return hook ? hook() : kNoValueFloat;
}

// The base's Clear then resets the sums, the energies, the systems and the carrier set; the
// entered texts and flags stay.
void TDatBuildingECer::Clear() {
  E->ClearCalcValues();
  TCustomDatECer::Clear();
}

// The fields carry no names in the stream, so the order here and in Store must stay the same,
// after the base's record.
void TDatBuildingECer::Load(TObjectStream& s) {
  TCustomDatECer::Load(s);
  D_BuildingAddress = s.ReadStr();
  D_BuildingPlace = s.ReadStr();
  D_BuildingKind = s.ReadStr();
  D_BuildingNew = s.ReadShortInt();
  D_BuildingExists = s.ReadShortInt();
  PowersDate = CalendarDateOrNoValue(s.ReadDouble());
  D_Designer = s.ReadStr();
  PowersNo = s.ReadStr();
  StoredText = s.ReadStr();
  DesignerStampPicture.Load(s);
  // When both flags are read as 1, "new" wins. The setters keep the flags opposite, but Load fills
  // them without the setters.
  if (D_BuildingExists * D_BuildingNew > 0) D_BuildingExists = 0;
}

void TDatBuildingECer::Store(TObjectStream& s) const {
  TCustomDatECer::Store(s);
  s.WriteStr(D_BuildingAddress);
  s.WriteStr(D_BuildingPlace);
  s.WriteStr(D_BuildingKind);
  s.WriteShortInt(D_BuildingNew);
  s.WriteShortInt(D_BuildingExists);
  s.WriteDouble(PowersDate);
  s.WriteStr(D_Designer);
  s.WriteStr(PowersNo);
  s.WriteStr(StoredText);
  DesignerStampPicture.Store(s);
}

// The stamp picture stands between the values and the result texts, so the pieces are called one
// by one. Going through TCustomDatECer::StoreExt would leave no place for it.
void TDatBuildingECer::StoreExt(TObjectStream& s) const {
  StoreExtValues(s);
  DesignerStampPicture.Store(s);
  TCustom0DatECer::StoreExt(s);
  CarrierSet.StoreExt(s);
  E->StoreExt(s);
}

bool TDatBuildingECer::IsEmpty() const {
  return TCustomDatECer::IsEmpty() && IsBlankStr(D_BuildingAddress) && IsBlankStr(D_BuildingPlace) &&
         IsBlankStr(D_BuildingKind) && IsBlankStr(D_Designer) && IsBlankStr(StoredText) &&
         IsNoValueShortInt(D_BuildingNew) && IsNoValueShortInt(D_BuildingExists) && IsNoValueFloat(PowersDate);
}

// The base makes the object when dest is empty. A dest passed in must already be of this class, or
// the cast below does not hold.
void TDatBuildingECer::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  TCustomDatECer::GetCopy(dest);
  auto& d = static_cast<TDatBuildingECer&>(*dest);
  d.D_BuildingAddress = D_BuildingAddress;
  d.D_BuildingPlace = D_BuildingPlace;
  d.D_BuildingKind = D_BuildingKind;
  d.D_BuildingNew = D_BuildingNew;
  d.D_BuildingExists = D_BuildingExists;
  d.PowersDate = PowersDate;
  d.D_Designer = D_Designer;
  d.PowersNo = PowersNo;
  d.StoredText = StoredText;
  d.DesignerStampPicture = DesignerStampPicture;
}

}  // namespace hqz
