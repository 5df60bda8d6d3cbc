/*
 * Adds the descriptive data of a certificate, its dates, energies and carrier set, and the rules
 * by which a part takes over what it leaves blank. A getter tries the object's own field, then the
 * parent's getter, and so climbs until a value is found or the tree ends; some fall back on the
 * owner part instead. The getters work out the inherited value at each call, while the field keeps
 * what was entered. Formula texts are stored in the project, their values are not, and Load puts
 * placeholders until they are evaluated. Load and Store must list the fields in the same order.
 */
#include "energy/certificate/custom_ecer.h"

#include <cmath>

#include "core/checks/check_result.h"
#include "core/stream/object_stream.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "energy/certificate/ecer_dates.h"
#include "energy/certificate/ecer_globals.h"
#include "energy/certificate/ecer_owner_part.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomDatECer, TCustom0DatECer)

namespace {

constexpr int kVersion460 = -1;
constexpr int kTextWholeBuilding = 1005;  // "Całość budynku"

// A value of a formula text after reading: none for a blank text, 0 until
// the formulas are evaluated otherwise.
template <class T>
void LoadedFormulaValue(const std::string& text, T& value, T none) {
  // Zero marks "entered but not yet evaluated": a text "21" gives 0 here, a blank one gives none.
  value = IsBlankStr(text) ? none : T{};
}

}  // namespace

// Null ends the inheritance in every getter below that uses it.
const TCustomDatECer* TCustomDatECer::ParentCustom() const { return ClassCast<TCustomDatECer>(GetParentECer()); }

// The array is indexed by the enum, so its order must follow TInheritedText; a new inherited text
// needs a place in both.
std::string TCustomDatECer::InheritedText(TInheritedText which) const {
  const std::string* own[] = {&D_ObjHeaderType,       &D_ObjPurpose,      &D_ObjConstrType,
                              &D_ObjCoverDescription, &D_ObjCoverChanges, &D_ObjInstAndHSourceChanges,
                              &D_ObjLInstChanges,     &D_ObjUsageChanges, &D_ObjWUsageChanges,
                              &D_ObjCerRemarks};
  const std::string& text = *own[which];
  if (!IsBlankStr(text)) return text;
  const TCustomDatECer* parent = ParentCustom();
  if (!parent) return text;
  // The purpose goes through the parent's GetObjPurpose, because the building's version supplies a
  // caption when its text is blank. InheritedText alone would miss it.
  return which == kPurpose ? parent->GetObjPurpose() : parent->InheritedText(which);
}

// Numbers are not inherited: a blank one is replaced by the part's own symbol.
std::string TCustomDatECer::GetObjNo() const {
  if (!IsBlankStr(ObjNo) || !OwnerPart) return ObjNo;
  return OwnerPart->ECerSymbol();
}

std::string TCustomDatECer::GetObjDescription() const {
  if (!IsBlankStr(D_ObjDescription) || !OwnerPart) return D_ObjDescription;
  return OwnerPart->ECerDescription();
}

// Only a chain that is blank up to its top gives the text for the whole building.
std::string TCustomDatECer::GetObjPart() const {
  if (!IsBlankStr(D_ObjPart)) return D_ObjPart;
  if (const TCustomDatECer* parent = ParentCustom()) return parent->GetObjPart();
  return LoadStr(kTextWholeBuilding);
}

int32_t TCustomDatECer::GetObjYearBuild() const {
  const TCustomDatECer* parent = ParentCustom();
  return IsNoValueInt(D_ObjYearBuild) && parent ? parent->GetObjYearBuild() : D_ObjYearBuild;
}

// The order is own settlement year, the parent's answer, own building year. The parent's answer
// already includes its building year: with no settlement years, a parent built in 1950 and a part
// built in 1990, the part gives 1950.
int32_t TCustomDatECer::GetObjYearSettlement() const {
  int32_t year = D_ObjYearSettlement;
  if (const TCustomDatECer* parent = ParentCustom(); IsNoValueInt(year) && parent)
    year = parent->GetObjYearSettlement();
  return IsNoValueInt(year) ? GetObjYearBuild() : year;
}

// The formula text decides, not the value: with a text present D_ObjNFlat is returned even when it
// has no value. The room group's number serves only parts that bear energy.
int32_t TCustomDatECer::GetObjNFlat() const {
  if (!IsBlankStr(D_ForObjNFlat)) return D_ObjNFlat;
  return OwnerPart && OwnerPart->ECerIsEnergyBearing() ? OwnerPart->ECerRoomGroupNo() : kNoValueInt;
}

// The summed users come first, over an entered number. Without a sum, a blank formula on an
// energy-bearing part takes the part's residents, and the remaining cases the entered number.
double TCustomDatECer::ObjNres() const {
  if (!IsNoValueInt(UsersSum)) return IntValueToFloat(UsersSum);
  if (IsBlankStr(D_ForObjNres) && OwnerPart && OwnerPart->ECerIsEnergyBearing()) return OwnerPart->ECerResidents();
  return IntValueToFloat(D_ObjNres);
}

// NaN, infinity and numbers of 2e9 or more in size become no value. The bound lies below the
// int32_t limit of 2147483647, so the cast after rounding cannot overflow. The comparison is made
// on the rounded number, so an edit that rounds to the same count reports no change.
void TCustomDatECer::SetD_ObjNres(double users) {
  const bool whole = !IsNoValueFloat(users) && std::isfinite(users) && std::fabs(users) < 2e9;
  const int32_t value = whole ? static_cast<int32_t>(RoundHalfEven(users)) : kNoValueInt;
  if (value == D_ObjNres) return;
  D_ObjNres = value;
  Changed();
}

void TCustomDatECer::SetD_ForObjNres(const std::string& text) {
  if (text == D_ForObjNres) return;
  D_ForObjNres = text;
  Changed();
}

// Own value, else the nearest one up the tree; a top object without one gives no value.
double TCustomDatECer::GetObjTiWinter() const {
  const TCustomDatECer* parent = ParentCustom();
  return IsNoValueFloat(D_ObjTiWinter) && parent ? parent->GetObjTiWinter() : D_ObjTiWinter;
}

double TCustomDatECer::GetObjTiSummer() const {
  const TCustomDatECer* parent = ParentCustom();
  return IsNoValueFloat(D_ObjTiSummer) && parent ? parent->GetObjTiSummer() : D_ObjTiSummer;
}

// The parent is asked only when both the formula and the value are missing. A formula without a
// result therefore gives no value and does not hide behind the parent's share.
double TCustomDatECer::GetObjAresidential() const {
  const TCustomDatECer* parent = ParentCustom();
  if (parent && IsBlankStr(D_ForObjAresidential) && IsNoValueFloat(D_ObjAresidential))
    return parent->GetObjAresidential();
  return D_ObjAresidential;
}

double TCustomDatECer::GetObjANonResidential() const {
  const TCustomDatECer* parent = ParentCustom();
  if (parent && IsBlankStr(D_ForObjANonResidential) && IsNoValueFloat(D_ObjANonResidential))
    return parent->GetObjANonResidential();
  return D_ObjANonResidential;
}

// An inherited purpose that is missing or 3 becomes 2 for a residential object; others pass
// unchanged. With 3 at the parent a residential part gives 2 and a non-residential one 3. An own
// value is never changed.
int32_t TCustomDatECer::GetObjECerPurpose() const {
  const TCustomDatECer* parent = ParentCustom();
  if (!IsNoValueInt(D_ObjECerPurpose) || !parent) return D_ObjECerPurpose;
  const int32_t purpose = parent->GetObjECerPurpose();
  return IsResidential() && (IsNoValueInt(purpose) || purpose == 3) ? 2 : purpose;
}

// Under a building the climb ends in its override, which turns no value into 0.
int32_t TCustomDatECer::GetObjMakeECer() const {
  if (!IsNoValueInt(D_ObjMakeECer)) return D_ObjMakeECer;
  const TCustomDatECer* parent = ParentCustom();
  return parent ? parent->GetObjMakeECer() : kNoValueInt;
}

// The top object decides for the whole tree; a part's own field counts only when it has no parent.
int32_t TCustomDatECer::GetCheckWT2008For() const {
  const TCustomDatECer* parent = ParentCustom();
  return parent ? parent->GetCheckWT2008For() : D_CheckWT2008For;
}

// Both 0 and no value mean that no date was entered. When no object up the tree has one, today's
// date is used, so the answer changes from day to day.
double TCustomDatECer::GetSignDate() const {
  if (!IsNoValueFloat(SignDate) && SignDate != 0) return SignDate;
  const TCustomDatECer* parent = ParentCustom();
  return parent ? parent->GetSignDate() : ECerToday();
}

std::string TCustomDatECer::GetD_SignDateStr() const { return SignDate == 0 ? std::string() : DateText(SignDate); }

// The text is parsed straight into SignDate, so the old date is kept to tell whether a change must
// be reported. The result says whether the text was a date, not whether anything changed.
bool TCustomDatECer::SetD_SignDateStr(const std::string& text) {
  const double before = SignDate;
  const bool read = SetDateText(text, SignDate);
  if (SignDate != before) Changed();
  return read;
}

// Follows the effective sign date, so the validity of a certificate without a date moves along
// with today's.
double TCustomDatECer::GetCerValidToDate() const { return TenYearsLess1Day(GetSignDate()); }

int32_t TCustomDatECer::GetC_NFloor() const { return OwnerPart ? OwnerPart->ECerNFloor() : kNoValueInt; }
int32_t TCustomDatECer::GetC_NRoomGroup() const { return OwnerPart ? OwnerPart->ECerNRoomGroup() : kNoValueInt; }

// The picture belongs to the root object; the pointer is good only as long as that object lives.
const TStoredVectPicture* TCustomDatECer::GetBuildingPicture() const {
  const auto* root = ClassCast<TCustomDatECer>(GetRootECer());
  return root ? &root->ObjPicture : nullptr;
}

std::string TCustomDatECer::DateText(double date) { return ECerDateText(date); }

// On failure the reason and the entered text are left in CheckResult() for the caller to show.
bool TCustomDatECer::SetDateText(const std::string& text, double& date) {
  if (ParseECerDate(text, date)) return true;
  CheckResult().SetId(ckNotADate);
  CheckResult().EnteredText = text;
  return false;
}

// Only results are reset; entered texts, years and dates stay. Once UsersSum has no value, ObjNres
// falls back on the part's residents or the entered number.
void TCustomDatECer::Clear() {
  TCustom0DatECer::Clear();
  RequirementSum = kNoValueFloat;
  UsersSum = kNoValueInt;
  QN = QK = QP = kNoValueFloat;
  ClearSystems();
  CarrierSet.Clear();
}

// Takes the parent's setting into the field itself, so a later Store writes the inherited value.
// Without a parent the loaded one stays.
void TCustomDatECer::AfterLoad() {
  if (const TCustomDatECer* parent = ParentCustom()) D_CheckWT2008For = parent->GetCheckWT2008For();
}

void TCustomDatECer::Load(TObjectStream& s) {
  TCustom0DatECer::Load(s);
  ObjNo = s.ReadStr();
  StoredDate = CalendarDateOrNoValue(s.ReadDouble());
  SignDate = CalendarDateOrNoValue(s.ReadDouble());
  CertNumber = s.ReadStr();
  D_ObjHeaderType = s.ReadStr();
  D_ObjDescription = s.ReadStr();
  D_ObjPart = s.ReadStr();
  D_ObjYearBuild = s.ReadInteger();
  D_ObjYearSettlement = s.ReadInteger();
  D_ForObjNFlat = s.ReadStr();
  // Streams below kVersion460 do not hold this number. Reading it anyway would shift every field
  // after it.
  D_ObjECerPurpose = s.Version >= kVersion460 ? s.ReadInteger() : 0;
  D_ObjPurpose = s.ReadStr();
  for (std::string* text : {&D_ForObjNFloor, &D_ForObjTiWinter, &D_ForObjTiSummer, &D_ForObjAresidential,
                            &D_ForObjANonResidential, &ObjLocation, &ObjADiv, &D_ObjConstrType, &D_ForObjNres})
    *text = s.ReadStr();
  UsersSum = s.ReadInteger();
  for (std::string* text : {&D_ObjCoverDescription, &D_ObjCoverChanges, &D_ObjInstAndHSourceChanges, &D_ObjLInstChanges,
                            &D_ObjUsageChanges, &D_ObjWUsageChanges, &D_ObjCerRemarks})
    *text = s.ReadStr();
  QN = s.ReadDouble();
  QK = s.ReadDouble();
  QP = s.ReadDouble();
  LoadSystems(s);
  D_ObjMakeECer = s.ReadInteger();
  CarrierSet.Load(s);
  ObjPicture.Load(s);
  D_CheckWT2008For = s.Version >= kVersion460 ? s.ReadInteger() : 0;
  // These lines need all formula texts already read, since a blank text is what makes the value
  // missing.
  LoadedFormulaValue(D_ForObjNFlat, D_ObjNFlat, kNoValueInt);
  LoadedFormulaValue(D_ForObjNFloor, D_ObjNFloor, kNoValueInt);
  LoadedFormulaValue(D_ForObjTiWinter, D_ObjTiWinter, kNoValueFloat);
  LoadedFormulaValue(D_ForObjTiSummer, D_ObjTiSummer, kNoValueFloat);
  LoadedFormulaValue(D_ForObjAresidential, D_ObjAresidential, kNoValueFloat);
  LoadedFormulaValue(D_ForObjANonResidential, D_ObjANonResidential, kNoValueFloat);
  LoadedFormulaValue(D_ForObjNres, D_ObjNres, kNoValueInt);
  // Not part of the project form, so it starts at 0 until the next recalculation.
  RequirementSum = 0;
  // Must come after D_CheckWT2008For is read, as it may replace that field.
  AfterLoad();
}

void TCustomDatECer::Store(TObjectStream& s) const {
  TCustom0DatECer::Store(s);
  s.WriteStr(ObjNo);
  s.WriteDouble(StoredDate);
  s.WriteDouble(SignDate);
  for (const std::string* text : {&CertNumber, &D_ObjHeaderType, &D_ObjDescription, &D_ObjPart}) s.WriteStr(*text);
  s.WriteInteger(D_ObjYearBuild);
  s.WriteInteger(D_ObjYearSettlement);
  s.WriteStr(D_ForObjNFlat);
  // Written without a version check, as is D_CheckWT2008For at the end; this is the layout Load
  // expects from kVersion460 on.
  s.WriteInteger(D_ObjECerPurpose);
  s.WriteStr(D_ObjPurpose);
  for (const std::string* text : {&D_ForObjNFloor, &D_ForObjTiWinter, &D_ForObjTiSummer, &D_ForObjAresidential,
                                  &D_ForObjANonResidential, &ObjLocation, &ObjADiv, &D_ObjConstrType, &D_ForObjNres})
    s.WriteStr(*text);
  s.WriteInteger(UsersSum);
  for (const std::string* text : {&D_ObjCoverDescription, &D_ObjCoverChanges, &D_ObjInstAndHSourceChanges,
                                  &D_ObjLInstChanges, &D_ObjUsageChanges, &D_ObjWUsageChanges, &D_ObjCerRemarks})
    s.WriteStr(*text);
  s.WriteDouble(QN);
  s.WriteDouble(QK);
  s.WriteDouble(QP);
  StoreSystems(s);
  s.WriteInteger(D_ObjMakeECer);
  CarrierSet.Store(s);
  ObjPicture.Store(s);
  s.WriteInteger(D_CheckWT2008For);
}

// Kept apart from StoreExt so that the building can put its stamp picture between these values and
// the result texts. The last two are per-area values and not sums.
void TCustomDatECer::StoreExtValues(TObjectStream& s) const {
  ObjPicture.Store(s);
  for (double value : {QN, QK, QP, RequirementSum, GetEPW(), GetEPL()}) s.WriteDouble(value);
}

void TCustomDatECer::StoreExt(TObjectStream& s) const {
  StoreExtValues(s);
  TCustom0DatECer::StoreExt(s);
  CarrierSet.StoreExt(s);
}

// One filled text is enough to make the object not empty. The energies and sums do not count, so a
// recalculation alone does not fill it.
bool TCustomDatECer::IsEmpty() const {
  for (const std::string* text : {&ObjNo,
                                  &D_ObjHeaderType,
                                  &D_ObjDescription,
                                  &D_ObjPart,
                                  &D_ForObjNFlat,
                                  &D_ObjPurpose,
                                  &D_ForObjNFloor,
                                  &D_ForObjTiWinter,
                                  &D_ForObjTiSummer,
                                  &D_ForObjAresidential,
                                  &D_ForObjANonResidential,
                                  &ObjADiv,
                                  &D_ObjConstrType,
                                  &D_ForObjNres,
                                  &D_ObjCoverDescription,
                                  &D_ObjCoverChanges,
                                  &D_ObjInstAndHSourceChanges,
                                  &D_ObjLInstChanges,
                                  &D_ObjUsageChanges,
                                  &D_ObjWUsageChanges,
                                  &D_ObjCerRemarks,
                                  &CertNumber})
    if (!IsBlankStr(*text)) return false;
  return IsNoValueInt(D_ObjYearBuild) && IsNoValueInt(D_ObjYearSettlement) && IsNoValueFloat(StoredDate) &&
         IsNoValueFloat(SignDate);
}

// The base step has made dest if it was empty; one passed in must be of this class or derived from
// it. The energies QN, QK and QP are left as dest has them.
void TCustomDatECer::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  TCustom0DatECer::GetCopy(dest);
  auto& d = static_cast<TCustomDatECer&>(*dest);
  d.StoredDate = StoredDate;
  d.SignDate = SignDate;
  d.CertNumber = CertNumber;
  d.D_ObjHeaderType = D_ObjHeaderType;
  d.D_ObjDescription = D_ObjDescription;
  d.D_ObjPart = D_ObjPart;
  d.D_ObjYearBuild = D_ObjYearBuild;
  d.D_ObjYearSettlement = D_ObjYearSettlement;
  d.D_ObjPurpose = D_ObjPurpose;
  d.D_ForObjTiWinter = D_ForObjTiWinter;
  d.D_ObjTiWinter = D_ObjTiWinter;
  d.D_ForObjTiSummer = D_ForObjTiSummer;
  d.D_ObjTiSummer = D_ObjTiSummer;
  d.D_ForObjAresidential = D_ForObjAresidential;
  d.D_ForObjANonResidential = D_ForObjANonResidential;
  d.ObjLocation = ObjLocation;
  d.D_ObjConstrType = D_ObjConstrType;
  d.D_ObjCoverDescription = D_ObjCoverDescription;
  d.D_ObjCoverChanges = D_ObjCoverChanges;
  d.D_ObjInstAndHSourceChanges = D_ObjInstAndHSourceChanges;
  d.D_ObjLInstChanges = D_ObjLInstChanges;
  d.D_ObjUsageChanges = D_ObjUsageChanges;
  d.D_ObjWUsageChanges = D_ObjWUsageChanges;
  d.D_ObjCerRemarks = D_ObjCerRemarks;
  d.D_ObjMakeECer = D_ObjMakeECer;
  // Assign makes items owned by the copy, so the two sets can be cleared independently.
  d.CarrierSet.Assign(CarrierSet);
  d.ObjPicture = ObjPicture;
  CopySystems(d);
}

}  // namespace hqz
