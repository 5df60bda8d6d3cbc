/*
 * Turns what is typed for one building component into the values used in calculations, with the
 * bound catalogue component, the host it is built into and fixed defaults filling the gaps. Most
 * catalogue reads pass through GetCatBC, which first binds an outdated item; DataChanged marks it
 * current, and RelinkCatItem finds the catalogue component by display symbol and takes over type,
 * orientation, fixed dimensions and thickness. Host and inserted components point at each other
 * without owning each other, so both ends must be undone together. Orientation, heat-off type and
 * the other-side flags are answered by the host when there is one.
 */
#include "rooms/placed/bc_data.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/bc_types.h"
#include "core/objects/properties.h"
#include "core/objects/published.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "rooms/placed/placed_links.h"
#include "rooms/placed/shading.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatBC_Data, TDatProjectGraphItem)

namespace {

// Codes 0 to 7 are the remaining orientations, tested as a range in CanInsertTypInto. Code 9 also
// replaces a missing orientation in GetCorrectedOrient.
constexpr int32_t kOrientHorizontal = 8, kOrientNotApplicable = 9;
constexpr int kStrSymbol = 1804;       // "Symbol"
constexpr int kStrDescription = 1805;  // "Opis"

// The component types lie in 0..31: a set of them is one word of bits, so
// that a test is a shift (the lists are constant and fold into the word).
constexpr uint32_t TypBits(std::initializer_list<int32_t> set) {
  // The set {1, 3} becomes binary 1010, that is 10. Each member must lie in 0..31, because a shift
  // by 32 or more is undefined.
  uint32_t bits = 0;
  for (const int32_t t : set) bits |= uint32_t{1} << t;
  return bits;
}
static_assert(kLastBCTyp < 32);

// The range is tested before the shift, so a type outside 0..31 belongs to no set. For type 5 and
// the set {4, 5} the word is 48, and 48 >> 5 leaves 1, a hit.
bool In(int32_t typ, std::initializer_list<int32_t> set) {
  return typ >= 0 && typ < 32 && (TypBits(set) >> typ & 1) != 0;
}

bool IsExternalTyp(int32_t t) { return In(t, {1, 3, 4, 5, 6, 9, 11, 12, 13, 15, 16}); }
// Sets asked on every refresh and for each length and height: words made
// at compile time, so that the test is a shift whatever the optimiser makes
// of In's list.
constexpr uint32_t kDimensionCorrectionTyps = TypBits({4, 5, 6, 9, 10, 11, 12, 13, 15, 16});
constexpr uint32_t kWithoutOrientationTyps = TypBits({0, 2, 5, 6, 7, 8, 9, 10, 14, 16});
constexpr bool InBits(int32_t typ, uint32_t bits) { return typ >= 0 && typ < 32 && (bits >> typ & 1) != 0; }

bool IsDimensionCorrectionTyp(int32_t t) { return InBits(t, kDimensionCorrectionTyps); }
// A row without a type counts as having length and height, whereas IsLengthTyp refuses it.
bool IsLengthAndHeightTyp(int32_t t) { return IsNoValueInt(t) || In(t, {0, 1, 2, 3, 13, 14, 15}); }
bool IsWithoutOrientationTyp(int32_t t) { return InBits(t, kWithoutOrientationTyps); }
// Types below 4 and walls: the catalogue fixes their length and height, the others their area.
bool IsLengthTyp(int32_t t) { return !IsNoValueInt(t) && (t < 4 || (t >= 13 && t <= 15)); }

}  // namespace

void TDatBC_Data::Publish(TPropertyTable& t) {
  using P = TDatBC_Data;
  t.Add(FieldProp<&P::D_L_F>("D_L_F", TPropKind::Float));
  t.String("D_ForL_F", &P::GetD_ForL_F, &P::SetD_ForL_F);
  t.Add(FieldProp<&P::D_H>("D_H", TPropKind::Float));
  t.String("D_ForH", &P::GetD_ForH, &P::SetD_ForH);
  t.Add(FieldProp<&P::D_L_FAdd>("D_L_FAdd", TPropKind::Float));
  t.String("D_ForL_FAdd", &P::GetD_ForL_FAdd, &P::SetD_ForL_FAdd);
  t.Add(FieldProp<&P::D_HAdd>("D_HAdd", TPropKind::Float));
  t.String("D_ForHAdd", &P::GetD_ForHAdd, &P::SetD_ForHAdd);
  t.Add(FieldProp<&P::D_No>("D_No", TPropKind::Integer));
  t.String("D_ForNo", &P::GetD_ForNo, &P::SetD_ForNo);
  t.Add(FieldProp<&P::D_Z>("D_Z", TPropKind::Float));
  t.String("D_ForZ", &P::GetD_ForZ, &P::SetD_ForZ);
  t.Add(FieldProp<&P::D_dUtb>("D_dUtb", TPropKind::Float));
  t.String("D_FordUtb", &P::GetD_FordUtb, &P::SetD_FordUtb);
  t.Add(FieldProp<&P::D_dUtbOld>("D_dUtbOld", TPropKind::Float));
  t.String("D_FordUtbOld", &P::GetD_FordUtbOld, &P::SetD_FordUtbOld);
  t.Add(FieldProp<&P::D_Alfa>("D_Alfa", TPropKind::Float));
  t.String("D_ForAlfa", &P::GetD_ForAlfa, &P::SetD_ForAlfa);
  t.Add(FieldProp<&P::D_Ek>("D_Ek", TPropKind::Float));
  t.String("D_ForEk", &P::GetD_ForEk, &P::SetD_ForEk);
  // Read through the getter, so an inserted component shows its host's orientation here; a write
  // goes to its own byte.
  t.Integer("D_Orient", &P::GetD_Orient, &P::SetD_Orient);
  t.Integer("D_HeatOffType", &P::GetD_HeatOffType, &P::SetD_HeatOffType);
  t.Integer("D_InsertLevel", &P::GetD_InsertLevel, &P::SetD_InsertLevel);
  t.Float("L_F", &P::GetL_F);
  t.Float("L_Faxis", &P::GetL_Faxis);
  t.Float("L_FAdd", &P::GetL_FAdd);
  t.Float("H", &P::GetH);
  t.Float("Haxis", &P::GetHaxis);
  t.Float("HAdd", &P::GetHAdd);
  t.Integer("No", &P::GetNo);
  t.Float("Z", &P::GetZ);
  t.Float("Fshgl", &P::GetFshgl);
  t.Float("Alfa", &P::GetAlfa);
  t.Float("Fr", &P::GetFr);
  t.Float("Ek", &P::GetEk);
  t.Integer("Orient", &P::GetOrient);
  t.Integer("CorrectedOrient", &P::GetCorrectedOrient);
  t.Float("D", &P::GetD);
  t.Float("Uk", &P::GetUk);
  t.Float("dUtb", &P::GetdUtb);
  t.Float("Ukc", &P::GetUkc);
  t.Integer("_InsertLevel", &P::Get_InsertLevel);
}

TDatBC_Data::TDatBC_Data() = default;

// Both directions are unhooked: the host drops this component from its list, and the inserted
// ones, which are not owned and live on, lose their host pointer. Otherwise either side would keep
// a pointer to freed memory.
TDatBC_Data::~TDatBC_Data() {
  if (host_) host_->RemoveInserted(this);
  if (inserted_)
    for (TDatBC_Data* item : *inserted_) item->host_ = nullptr;
}

// An unchanged text returns early, so the write counter rises only on a real change and texts
// evaluated earlier in a run stay usable.
void TDatBC_Data::SetFormulaText(TFormulaText which, std::string text) {
  if (text == FormulaText(which)) return;
  CountFormulaTextWrite();
  const auto bit = static_cast<uint16_t>(1u << which);
  // The blank test has to come before the text is moved away below. ftZ is number 5, so its mask
  // is 32; a text of spaces sets that bit although the spaces themselves are stored.
  blankTexts_ = static_cast<uint16_t>(IsBlankStr(text) ? blankTexts_ | bit : blankTexts_ & ~bit);
  texts_.Set(which, std::move(text));
}

const std::string& TDatBC_Data::OldOtherSideTeText() const {
  static const std::string blank;
  return oldOtherSide_ ? oldOtherSide_->TeText : blank;
}

// ---- stored bytes ----

int32_t TDatBC_Data::GetD_Orient() const { return host_ ? host_->GetD_Orient() : ByteValueToInt(orient_); }

int32_t TDatBC_Data::GetD_HeatOffType() const {
  return host_ ? host_->GetD_HeatOffType() : ByteValueToInt(heatOffType_);
}

void TDatBC_Data::SetD_Orient(int32_t value) {
  orient_ = IntValueToByte(value);
  Changed();
}

void TDatBC_Data::SetD_HeatOffType(int32_t value) {
  heatOffType_ = IntValueToByte(value);
  Changed();
}

void TDatBC_Data::SetD_InsertLevel(int32_t value) {
  insertLevel_ = IntValueToByte(value);
  Changed();
}

void TDatBC_Data::SetFlag(uint32_t bit, bool on) { bcFlags_ = on ? bcFlags_ | bit : bcFlags_ & ~bit; }

// Climbs from host to host, so the outermost one answers for everything nested in it; the own bit
// counts only without a host. IsShared does not come through here and reads the own bit.
bool TDatBC_Data::HostFlag(uint32_t bit) const { return host_ ? host_->HostFlag(bit) : (bcFlags_ & bit) != 0; }

// ---- binding ----

TCatItem* TDatBC_Data::GetCatItem() const { return GetCatBC(); }

std::string TDatBC_Data::GetHint() const {
  const TCustomCat* cat = GetItemCatalogue();
  const std::string symbol = GetDisplaySymbol();
  // Without a catalogue the link gets number 0 and the type's hint stays empty, while symbol and
  // description are still quoted.
  return "\xA4@" + IntToCatStr(cat ? cat->Id : 0) + "." + symbol + "\xA4" + (cat ? cat->GetTypHint(GetTyp()) : "") +
         "\r\n" + LoadStr(kStrSymbol) + ": \"" + symbol + "\"\r\n\r\n" + LoadStr(kStrDescription) + ": \"" +
         GetDescription() + "\"";
}

// A plain read through this can change type, orientation, D_L_F, D_H and thickness, since an
// outdated item is bound first; hence the cast that removes const.
TCatBCItem* TDatBC_Data::GetCatBC() const {
  if (NeedsCalc()) const_cast<TDatBC_Data*>(this)->DataChanged();
  return KeptCatBC();
}

// The link keeps only components (RelinkCatItem checks the class).
TCatBCItem* TDatBC_Data::KeptCatBC() const { return static_cast<TCatBCItem*>(catLink_.Item()); }

void TDatBC_Data::DataChanged() {
  // Current first, so that what the binding reads does not bind again.
  SetCalcState(false);
  RelinkCatItem();
  TDatProjectGraphItem::DataChanged();
}

void TDatBC_Data::RelinkCatItem() {
  TCustomCat* cat = PlacedLinks().MultyLayerCat;
  // A component's display symbol is the stored one: no descendant answers another.
  catLink_.Find(cat, StoredDisplaySymbol(), DisplaySymbolKeyed(), [&](const TCustomCat::TLookUp& key) -> TCatItem* {
    // This class check is what permits the unchecked static_cast in KeptCatBC.
    return ClassCast<TCatBCItem>(cat->FindByDisplayKey(key));
  });
  MarkDisplaySymbolKeyed();
  TCatBCItem* const catItem_ = KeptCatBC();
  if (!catItem_) {
    // The base setter is named explicitly, so no override of SetTyp runs for an unbound item.
    // Typed dimensions, orientation and thickness keep their last values, ready for when the
    // symbol is found again.
    TDatProjectGraphItem::SetTyp(kNoValueInt);
    return;
  }
  // Brought up to date before its type, dimensions and thickness are read below.
  if (catItem_->NeedsRecalc()) catItem_->Recalculate();
  const int32_t typ = catItem_->GetTyp();
  SetTyp(typ);
  // Types without orientation leave the stored byte as it was.
  if (!IsWithoutOrientationTyp(typ)) orient_ = IntValueToByte(catItem_->NormalizeOrientation(ByteValueToInt(orient_)));
  if (IsLengthTyp(typ)) {
    // Value and text are replaced together, so that a later evaluation of the text does not bring
    // back a length the catalogue has overruled. The value is assigned first because the text is
    // made from it.
    if (catItem_->HasFSetAndL()) D_L_F = catItem_->GetL(), SetD_ForL_F(ValueToFormulaText(D_L_F, 2));
    if (catItem_->HasFSetAndH()) D_H = catItem_->GetH(), SetD_ForH(ValueToFormulaText(D_H, 2));
  } else if (catItem_->HasArea()) {
    // For these types D_L_F holds an area, not a length.
    D_L_F = catItem_->GetArea(), SetD_ForL_F(ValueToFormulaText(D_L_F, 2));
  }
  if (const double d = catItem_->GetD(); d != thickness_) thickness_ = d;
}

// Asks KeptCatBC rather than GetCatBC, which could start another binding in the middle of one.
// RelinkCatItem has already filled the link when it calls this.
void TDatBC_Data::SetTyp(int32_t value) {
  TDatProjectGraphItem::SetTyp(value);
  if (KeptCatBC() && (value == bcDZ || value == bcOKZ)) EnsureShading();
}

// Creates the shading object on first need and gives it the pointer back to this component. It can
// do so from const methods because shading_ is mutable.
TDatZac& TDatBC_Data::EnsureShading() const {
  if (!shading_) {
    shading_ = std::make_unique<TDatZac>();
    shading_->Component = const_cast<TDatBC_Data*>(this);
  }
  return *shading_;
}

// ---- effective values ----

double TDatBC_Data::GetL_F() const {
  // A typed value wins. After it comes a fixed length for the length types, then a fixed area for
  // any type, so the result may be either. HasCatalogueL_F repeats these conditions and must
  // change with them.
  if (!IsNoValueFloat(D_L_F)) return D_L_F;
  if (TCatBCItem* cat = GetCatBC()) {
    if (IsLengthTyp(GetTyp()) && HasFixedL()) return cat->GetL();
    if (HasFixedArea()) return cat->GetArea();
  }
  return kNoValueFloat;
}

bool TDatBC_Data::HasCatalogueL_F() const { return (IsLengthTyp(GetTyp()) && HasFixedL()) || HasFixedArea(); }

// The typed addition stays stored but counts only under EN 12831 and for types with a dimension
// correction; otherwise the result is 0.
double TDatBC_Data::GetL_FAdd() const {
  return HeatLoadNormIsEN12831() && HasDimensionCorrection() ? D_L_FAdd : 0;
}

double TDatBC_Data::GetHAdd() const { return HeatLoadNormIsEN12831() && HasDimensionCorrection() ? D_HAdd : 0; }

// A blank count means one piece as soon as the row holds anything else. A text that is filled in
// but gave no value yields no value, not 1.
int32_t TDatBC_Data::GetNo() const {
  if (!IsNoValueInt(D_No)) return D_No;
  return IsBlankText(ftNo) && !IsEmpty() ? 1 : kNoValueInt;
}

double TDatBC_Data::GetEk() const {
  if (!IsNoValueFloat(D_Ek)) return D_Ek;
  return IsBlankText(ftEk) && !IsEmpty() ? 1 : kNoValueFloat;
}

// A missing, zero or negative thickness becomes 0.1 m, so the result is above zero in every case.
double TDatBC_Data::GetD() const { return !IsNoValueFloat(thickness_) && thickness_ > 0 ? thickness_ : 0.1; }

double TDatBC_Data::GetFshgl() const {
  TCatBCItem* cat = GetCatBC();
  return cat ? cat->GetFshgl() : 1;
}

// A computed shading object takes precedence over D_Z, and a blank text means the building's
// default. A text that is filled in but gave no value passes its missing value on.
double TDatBC_Data::GetZ() const {
  if (IsShadingComputed()) return shading_->GetZ();
  if (IsBlankText(ftZ)) return BuildingDefaultZ();
  return D_Z;
}

double TDatBC_Data::GetAlfa() const {
  if (!IsNoValueFloat(D_Alfa)) return D_Alfa;
  if (host_) {
    const int32_t a = host_->GetTyp();
    // The tilt is inherited here: with 30 typed for a bcDACH host, an inserted component without
    // its own tilt also gets 30.
    if (In(a, {bcDZ, bcOKZ, bcDACH})) return host_->GetAlfa();
    if (In(a, {bcSTRZ, bcSTDNW, bcSTDW})) return 0;
    return 90;
  }
  // Without a host the type decides: 0 for flat roofs, 45 for bcDACH unless its orientation is
  // horizontal, and 90 for everything else.
  const int32_t t = GetTyp();
  if (IsFlatRoofTyp(t)) return 0;
  if (t == bcDACH) return GetOrient() == kOrientHorizontal ? 0 : 45;
  return 90;
}

// A tilt of 0 gives 1, 45 gives about 0.854 and 90 gives 0.5. A missing tilt counts like 0.
double TDatBC_Data::GetFr() const {
  const double alfa = GetAlfa();
  return IsNoValueFloat(alfa) ? 1 : 0.5 + 0.5 * std::cos(alfa * std::numbers::pi / 180);
}

// The own type decides first whether an orientation applies; only then is the host asked, which in
// turn tests its own type.
int32_t TDatBC_Data::GetOrient() const {
  if (IsWithoutOrientationTyp(GetTyp())) return kOrientNotApplicable;
  return host_ ? host_->GetOrient() : ByteValueToInt(orient_);
}

// The outermost host's catalogue component normalizes the code for everything nested in it. The
// result is never a missing value, since that becomes 9.
int32_t TDatBC_Data::GetCorrectedOrient() const {
  int32_t code;
  if (host_)
    code = host_->GetCorrectedOrient();
  else if (TCatBCItem* cat = GetCatBC())
    code = cat->NormalizeOrientation(ByteValueToInt(orient_));
  else
    code = GetOrient();
  return IsNoValueInt(code) ? kOrientNotApplicable : code;
}

int32_t TDatBC_Data::GetInsertLevel() const {
  if (insertLevel_ != kNoValueByte) return insertLevel_;
  if (GetCatBC()) return In(GetTyp(), {bcDW, bcOKW}) ? 1 : 0;
  return kNoValueInt;
}

double TDatBC_Data::GetUk() const {
  TCatBCItem* cat = GetCatBC();
  return cat ? cat->GetU() : kNoValueFloat;
}

// With U 0.25 and an allowance of 0.05 the result is 0.30. A missing allowance leaves the plain U,
// and a missing U stays missing.
double TDatBC_Data::GetUkc() const {
  const double uk = GetUk(), dutb = GetdUtb();
  return IsNoValueFloat(uk) || IsNoValueFloat(dutb) ? uk : uk + dutb;
}

// ---- queries ----

bool TDatBC_Data::HasShading() const { return GetCatBC() && In(GetTyp(), {bcDZ, bcOKZ}); }

// The blank test comes first because front() on an empty text is undefined.
bool TDatBC_Data::IsShadingComputed() const {
  // A blank text does not begin with ">".
  if (IsBlankText(ftZ) || !HasShading() || GetD_ForZ().front() != '>') return false;
  // Callers use shading_ without testing it once this has returned true, so the object must exist
  // by then.
  EnsureShading();
  return true;
}

bool TDatBC_Data::HasFixedArea() const {
  TCatBCItem* cat = GetCatBC();
  return cat && cat->HasArea();
}

bool TDatBC_Data::HasFixedL() const {
  TCatBCItem* cat = GetCatBC();
  return cat && cat->HasFSetAndL();
}

bool TDatBC_Data::HasFixedH() const {
  TCatBCItem* cat = GetCatBC();
  return cat && cat->HasFSetAndH();
}

bool TDatBC_Data::IsExternalByType() const { return IsExternalTyp(GetTyp()); }
// The flag comes from the host, but the external type is the component's own and suffices without
// the flag.
bool TDatBC_Data::HasGivenTe() const { return HostFlag(kGivenTe) || IsExternalByType(); }
bool TDatBC_Data::HasReductionFactor() const { return HostFlag(kReductionFactor); }
bool TDatBC_Data::IsOtherRoomDeleted() const { return HostFlag(kOtherRoomDeleted); }
bool TDatBC_Data::HasDimensionCorrection() const { return IsDimensionCorrectionTyp(GetTyp()); }
bool TDatBC_Data::HasLengthAndHeight() const { return IsLengthAndHeightTyp(GetTyp()); }
bool TDatBC_Data::IsExternalWallLH() const { return HasLengthAndHeight() && In(GetTyp(), {bcSZG, bcSZ}); }
bool TDatBC_Data::IsExternalOpening() const { return In(GetTyp(), {bcDZ, bcOKZ}); }

// Looks one level deep, at the directly inserted components, and reads inserted_ itself so that
// asking does not create an empty list.
bool TDatBC_Data::HasExternalOpeningInside() const {
  return inserted_ && std::any_of(inserted_->begin(), inserted_->end(),
                                  [](const TDatBC_Data* item) { return item->IsExternalOpening(); });
}

int32_t TDatBC_Data::GetConstrType() const {
  TCatBCItem* cat = GetCatBC();
  return cat ? cat->GetConstrType() : 1;
}

// The catalogue's own thickness for this purpose goes first; GetD with its 0.1 m fallback steps in
// when there is none.
double TDatBC_Data::GetThicknessForLAdd() const {
  TCatBCItem* cat = GetCatBC();
  const double d = cat ? cat->GetDforLadd() : kNoValueFloat;
  return IsNoValueFloat(d) ? GetD() : d;
}

// An axis length of 5 with a correction of 0.3 gives 4.7 in mode 1 and 5.3 in mode 2; any other
// mode leaves 5. The stored D_L_FAdd is used here, not GetL_FAdd with its conditions.
double TDatBC_Data::GetLAxisCorrected(int32_t mode) const {
  const double l = GetL_Faxis();
  if (IsNoValueFloat(l) || IsNoValueFloat(D_L_FAdd)) return l;
  return mode == 1 ? l - D_L_FAdd : mode == 2 ? l + D_L_FAdd : l;
}

// With a height known, GetL_Faxis is already a length and is returned. Without one it is taken as
// an area and spread over an assumed shape: 1.8 gives 0.9 for bcDW and bcDZ, and 1.5 for bcOKW and
// bcOKZ.
double TDatBC_Data::GetAutoBridgeLength() const {
  const double a = GetL_Faxis();
  if (!IsNoValueFloat(GetHaxis()) || IsNoValueFloat(a)) return a;
  const int32_t t = GetTyp();
  if (In(t, {bcDW, bcDZ})) return a / 2;
  if (In(t, {bcOKW, bcOKZ})) return std::sqrt(1.25 * a);
  if (In(t, {bcSZG, bcSW, bcSZ})) return a / 3;
  return a;
}

// Must match GetAutoBridgeLength case by case, so that length times height gives the area again:
// for bcOKZ an area of 1.8 gives 1.2 here and 1.5 there.
double TDatBC_Data::GetAutoBridgeHeight() const {
  const double h = GetHaxis(), a = GetL_Faxis();
  if (!IsNoValueFloat(h) || IsNoValueFloat(a)) return h;
  const int32_t t = GetTyp();
  if (In(t, {bcDW, bcDZ})) return 2;
  if (In(t, {bcOKW, bcOKZ})) return std::sqrt(a / 1.25);
  if (In(t, {bcSZG, bcSW, bcSZ})) return 3;
  return 1;
}

// ---- U-values ----

double TDatBC_Data::GetUForHeatLoad() const { return SimplifiedThermalBridgesInUse() ? GetUkc() : GetUk(); }

double TDatBC_Data::GetUForEo() const {
  const auto& option = PlacedLinks().CalcdUoinEo;
  // The option may be unset, so it is tested before being called; unset means the plain U.
  return SimplifiedThermalBridgesInUse() && option && option() ? GetUkc() : GetUk();
}

double TDatBC_Data::GetUForEcer() const {
  const auto& option = PlacedLinks().CalcdUoinEcer;
  return SimplifiedThermalBridgesInUse() && option && option() ? GetUkc() : GetUk();
}

// Calculates on the catalogue component itself, which other placed components with the same symbol
// use too. The U for this situation therefore has to be read before the reset and must not remain
// there.
double TDatBC_Data::GetULayered(double zgw, double z, double p, double a) const {
  TCatBCItem* cat = GetCatBC();
  if (!cat) return kNoValueFloat;
  auto* layered = dynamic_cast<TCatBCMultylayerItem*>(cat);
  if (!layered) return cat->GetU();
  layered->CalculateU(zgw, z, p, a);
  const double u = layered->GetU();
  // The next plain read computes the component's own U again.
  layered->ResetCalc();
  return u;
}

// ---- nesting ----

const std::vector<TDatBC_Data*>& TDatBC_Data::Inserted() const {
  // The list is made on first request, so components with nothing built in carry only an empty
  // pointer.
  if (!inserted_) inserted_ = std::make_unique<std::vector<TDatBC_Data*>>();
  return *inserted_;
}

bool TDatBC_Data::CanInsertInto(const TDatBC_Data* host) const { return CanInsertTypInto(GetTyp(), host); }

bool CanInsertTypInto(int32_t t, const TDatBC_Data* host) {
  if (!host) return true;
  const int32_t a = host->GetTyp();
  // As long as either type is unknown nothing is refused, so validity has to be asked again after
  // binding.
  if (IsNoValueInt(t) || IsNoValueInt(a)) return true;
  // Must stand before the wider rules: the one for bcDZ, bcSZG and bcSZ hosts would otherwise also
  // let bcDACH and bcSZ into bcSZG.
  if (a == bcSZG && !In(t, {bcDZ, bcOKZ, bcSZG})) return false;
  if (In(a, {bcSTRZ, bcSTDNW, bcSTDW}) && In(t, {bcOKZ, bcDACH, bcSTRZ, bcSTDNW, bcSTDW})) return true;
  if (In(a, {bcDZ, bcSZG, bcSZ}) && In(t, {bcDZ, bcOKZ, bcDACH, bcSZG, bcSZ})) return true;
  if (In(a, {bcOKZ, bcDACH})) {
    if (In(t, {bcOKZ, bcDACH})) return true;
    // Sloping hosts admit further types by orientation: code 8 the horizontal ones, codes 0 to 7
    // the upright ones. With code 9 or none, only bcOKZ and bcDACH fit.
    const int32_t orient = host->GetOrient();
    if (orient == kOrientHorizontal && In(t, {bcSTRZ, bcSTDNW, bcSTDW})) return true;
    if (!IsNoValueInt(orient) && orient >= 0 && orient <= 7 && In(t, {bcDZ, bcSZG, bcSZ})) return true;
    return false;
  }
  // The range depends on the numeric order of the types, and the list on their numbers, so
  // renumbering types changes what is admitted.
  if (((a >= bcPG && a <= bcSTRPP) || a == bcPG2) && In(t, {2, 5, 6, 7, 8, 9, 10, 16})) return true;
  if (In(a, {bcDW, bcSZG, bcSW}) && In(t, {bcDW, bcOKW, bcSZG, bcSW})) return true;
  if (a == bcOKW && In(t, {0, 2, 5, 6, 7, 8, 9, 10, 14, 16})) return true;
  return false;
}

// Null and an item already listed are ignored. Whether the types fit is not tested here;
// IsInsertionValid answers that.
void TDatBC_Data::AddInserted(TDatBC_Data* item) {
  Inserted();
  if (!item || std::find(inserted_->begin(), inserted_->end(), item) != inserted_->end()) return;
  item->host_ = this;
  // While hosted, the item reports the host's orientation; this copy is what it falls back on once
  // it is taken out.
  item->orient_ = orient_;
  inserted_->push_back(item);
}

// Accepts null and items not in the list. The host pointer is cleared only if it points here, so
// an item that belongs to another host keeps it.
void TDatBC_Data::RemoveInserted(TDatBC_Data* item) {
  if (inserted_) inserted_->erase(std::remove(inserted_->begin(), inserted_->end(), item), inserted_->end());
  if (item && item->host_ == this) item->host_ = nullptr;
}

// ---- recalculation ----

void TDatBC_Data::RecalculateFormulas() {
  // The shading formulas come first, because GetZ below reads their results.
  if (shading_) shading_->RecalculateFormulas();
  if (!IsShadingComputed()) return;
  D_Z = shading_->GetZ();
  // A Z of 0.85 is stored as ">0.85<". The leading ">" keeps IsShadingComputed true next time;
  // without it the number would count as typed.
  SetD_ForZ(">" + ValueToFormulaText(D_Z, 2) + "<");
}

bool TDatBC_Data::IsEmpty() const {
  // An Ek within 0.01 of 1 counts as untouched, as 1 is also what GetEk assumes for a blank text.
  const bool exOne = IsBlankText(ftEk) || (!IsNoValueFloat(D_Ek) && std::fabs(D_Ek - 1) <= 0.01);
  // The additions (L_FAdd, HAdd) and Ek do not make a row non-empty.
  constexpr uint16_t kAsked =
      1u << ftL_F | 1u << ftH | 1u << ftNo | 1u << ftZ | 1u << ftAlfa | 1u << ftdUtb | 1u << ftdUtbOld;
  // Each asked text must have its blank bit set. The mask is 883; typing a height clears bit 2,
  // leaving 881, and the row is no longer empty. Orientation 9 counts as none.
  return insertLevel_ == kNoValueByte && (orient_ == kNoValueByte || orient_ == kOrientNotApplicable) &&
         (blankTexts_ & kAsked) == kAsked && exOne && heatOffType_ == kNoValueByte && IsBlankStr(GetDisplaySymbol());
}

}  // namespace hqz
