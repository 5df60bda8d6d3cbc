/*
 * Works out the heat loss of one linear thermal bridge from formula results, a catalogue item and
 * the temperatures of its owner. The text setters store a text, keep its blank bit and send a
 * change notice; the numbers evaluated from the texts come in through separate setters. GetLl,
 * GetLAdd, GetNo and GetEl then choose between those numbers and neutral values, GetLlSum and
 * PsilOf build on them, and GetQt multiplies the results by GetdTH. A missing factor gives a
 * missing loss, not zero. Load leaves the numbers unset, so a bridge with filled texts has no loss
 * until its formulas are evaluated.
 */
#include "rooms/placed/thermal_bridge_data.h"

#include "catalogs/physics/base/copy_target.h"
#include "catalogs/physics/base/physics_globals.h"
#include "core/base/exception.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "project/buildparts/build_part_globals.h"
#include "project/common/dat_common.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatThermalBridge0, TDatCustomThermalBridge)

namespace {

// The component types whose other side the ground bridges take.
constexpr int32_t kBCTypWallAtGround = 13, kBCTypFloorOnGround = 5, kBCTypBasementFloor = 6;

bool Blank(const std::string& text) { return IsBlankStr(text); }

// A difference with a missing side is itself missing. Without the test the no-value marker would
// enter the subtraction as if it were a temperature.
double Diff(double a, double b) { return IsNoValueFloat(a) || IsNoValueFloat(b) ? kNoValueFloat : a - b; }

}  // namespace

bool BridgeTypeCountsHalf(int32_t bridgeTyp) {
  return bridgeTyp == 3 || bridgeTyp == 4 || bridgeTyp == 7 || bridgeTyp == 9;
}

// The quoted names are a contract with the bridge field table, which refers to D_Ll, Ll and
// D_ForLl as strings. A property renamed here needs the same change there, and the compiler will
// not point it out.
void TDatThermalBridge0::Publish(TPropertyTable& t) {
  using B = TDatThermalBridge0;
  t.Integer("PresetTyp", &B::GetPresetTyp, &B::SetPresetTyp);
  t.Boolean("IncludeInCalc", &B::GetIncludeInCalc, &B::SetIncludeInCalc);
  t.Float("D_Ll", &B::GetD_Ll, &B::SetD_Ll);
  t.String("D_ForLl", &B::GetD_ForLl, &B::SetD_ForLl);
  t.Float("D_LAdd", &B::GetD_LAdd, &B::SetD_LAdd);
  t.String("D_ForLAdd", &B::GetD_ForLAdd, &B::SetD_ForLAdd);
  t.Integer("D_No", &B::GetD_No, &B::SetD_No);
  t.String("D_ForNo", &B::GetD_ForNo, &B::SetD_ForNo);
  t.Float("D_El", &B::GetD_El, &B::SetD_El);
  t.String("D_ForEl", &B::GetD_ForEl, &B::SetD_ForEl);
  // Entries with a getter alone are results: they are worked out when read and cannot be set
  // through the table.
  t.Float("Ll", &B::GetLl);
  t.Float("LAdd", &B::GetLAdd);
  t.Integer("No", &B::GetNo);
  t.Float("El", &B::GetEl);
  t.Float("LlSum", &B::GetLlSum);
  t.Float("TeH", &B::GetTeH);
  t.Float("TeEoH", &B::GetTeEoH);
  t.Float("dTH", &B::GetdTH);
  t.Float("dTEoH", &B::GetdTEoH);
  t.Float("TeEcerH", &B::GetTeEcerH);
  t.Float("dTEcerH", &B::GetdTEcerH);
  t.Float("TeEcerC", &B::GetTeEcerC);
  t.Float("dTEcerC", &B::GetdTEcerC);
  t.Float("Psil", &B::GetPsil);
  t.Float("Qt", &B::GetQt);
  t.String("Remarks", &B::GetRemarks, &B::SetRemarks);
}

// ---- stored inputs ----

void TDatThermalBridge0::SetPresetTyp(int32_t value) {
  // The type is kept in one byte, so 256 would turn into 0 in the cast below. The test comes
  // first, so a rejected value leaves the bridge as it was.
  if (value > 255) RaiseRangeError();
  presetTyp_ = value < 0 ? kNoValueByte : static_cast<uint8_t>(value);
  Changed();
}

void TDatThermalBridge0::SetPresetSymbol(const std::string& text) {
  const std::string trimmed = TrimStr(text);
  // The comparison uses the trimmed text, so "W1" with spaces around it over a stored "W1" causes
  // no new binding and no notice.
  if (trimmed == presetSymbol_) return;
  presetSymbol_ = trimmed;
  KeepBlankness(txPresetSymbol, presetSymbol_);
  SetCalcState(true);
  // The new symbol has to be stored by now: the catalogue item is bound by the display symbol, and
  // GetDisplaySymbol falls back to presetSymbol_ when the user's symbol is blank.
  TakeHalfFlag();
  // The relink has marked the bridge current: Changed would send no notice.
  DataChanged();
}

void TDatThermalBridge0::SetD_DisplaySymbol(const std::string& text) {
  // A copy of the old symbol, compared with what the base has kept and not with the argument. A
  // text that leaves the stored symbol the same therefore does not bind the item again.
  const std::string before = GetD_DisplaySymbol();
  TDatCustomThermalBridge::SetD_DisplaySymbol(text);
  if (GetD_DisplaySymbol() != before) TakeHalfFlag();
}

// The qualified call bypasses this class's own RelinkCatItem, which would send a notice of its own
// for an outdated bridge, on top of the setter's. With no item bound the flag becomes false.
void TDatThermalBridge0::TakeHalfFlag() {
  // Marks the bridge current: the setters that ask for the flag send their
  // change notice themselves.
  TDatCustomThermalBridge::RelinkCatItem();
  const TCatItem* item = GetCatItem();
  halfPsi_ = item && BridgeTypeCountsHalf(item->GetTyp());
}

// GetQt does not read this flag, so a bridge left out of the calculation still reports its loss.
// Code that sums losses has to test the flag itself.
void TDatThermalBridge0::SetIncludeInCalc(bool on) {
  includeInCalc_ = on;
  Changed();
}

void TDatThermalBridge0::SetRemarks(const std::string& text) {
  remarks_ = text;
  KeepBlankness(txRemarks, remarks_);
  Changed();
}

// The order inside these setters matters: the notice can lead to the formulas being evaluated and
// the values read, so the text and its blank bit must both be up to date before Changed is called.
void TDatThermalBridge0::SetD_ForLl(const std::string& text) { forLl_ = text, KeepBlankness(txLl, forLl_), Changed(); }
void TDatThermalBridge0::SetD_ForLAdd(const std::string& text) {
  forLAdd_ = text, KeepBlankness(txLAdd, forLAdd_), Changed();
}
void TDatThermalBridge0::SetD_ForNo(const std::string& text) { forNo_ = text, KeepBlankness(txNo, forNo_), Changed(); }
void TDatThermalBridge0::SetD_ForEl(const std::string& text) { forEl_ = text, KeepBlankness(txEl, forEl_), Changed(); }

// Starting from 63, all six bits set, a filled count text (txNo, 4) gives 63 & ~4 = 59, and
// clearing it again gives 59 | 4 = 63. The cast is there because the bit operators work in int.
void TDatThermalBridge0::KeepBlankness(TText text, const std::string& value) {
  blankTexts_ = static_cast<uint8_t>(Blank(value) ? blankTexts_ | text : blankTexts_ & ~text);
}

// Load assigns the texts directly, past their setters, so the bits have to be rebuilt here. A
// further text with a bit of its own needs a line here as well, or its bit would keep the state
// from before the load.
void TDatThermalBridge0::KeepAllBlankness() {
  KeepBlankness(txLl, forLl_);
  KeepBlankness(txLAdd, forLAdd_);
  KeepBlankness(txNo, forNo_);
  KeepBlankness(txEl, forEl_);
  KeepBlankness(txRemarks, remarks_);
  KeepBlankness(txPresetSymbol, presetSymbol_);
}
void TDatThermalBridge0::SetD_Ll(double value) { ll_ = value, Changed(); }
void TDatThermalBridge0::SetD_LAdd(double value) { lAdd_ = value, Changed(); }
void TDatThermalBridge0::SetD_No(int32_t value) { no_ = value, Changed(); }
void TDatThermalBridge0::SetD_El(double value) { el_ = value, Changed(); }

// A number left over from an earlier formula stays in ll_ when the text is cleared; the blank bit
// hides it here.
double TDatThermalBridge0::GetD_Ll() const { return IsBlankText(txLl) ? kNoValueFloat : ll_; }
// Unlike its neighbours, this getter answers a blank text with the effective value, so a bridge
// that holds anything shows 0 here and not a missing value.
double TDatThermalBridge0::GetD_LAdd() const { return IsBlankText(txLAdd) ? GetLAdd() : lAdd_; }
int32_t TDatThermalBridge0::GetD_No() const { return IsBlankText(txNo) ? kNoValueInt : no_; }
double TDatThermalBridge0::GetD_El() const { return IsBlankText(txEl) ? kNoValueFloat : el_; }

// ---- effective values ----

double TDatThermalBridge0::GetLl() const {
  // Zero stands in only when both the number and the text are missing. A number set beside a blank
  // text is returned as it is, and a filled text not yet evaluated gives no value, so it cannot
  // pass for a length of 0.
  if (IsNoValueFloat(ll_) && IsBlankText(txLl) && !IsEmpty()) return 0;
  return ll_;
}

double TDatThermalBridge0::GetLAdd() const {
  if (IsNoValueFloat(lAdd_) && IsBlankText(txLAdd) && !IsEmpty()) return 0;
  return lAdd_;
}

int32_t TDatThermalBridge0::GetNo() const {
  // The same rule as for the lengths, but the neutral count is 1: with 0 a blank count would wipe
  // out the whole length.
  if (!IsNoValueInt(no_)) return no_;
  return IsBlankText(txNo) && !IsEmpty() ? 1 : kNoValueInt;
}

double TDatThermalBridge0::GetEl() const {
  // A blank text gives the neutral factor (none for an empty bridge),
  // whatever value was set.
  if (!IsBlankText(txEl)) return el_;
  return !IsEmpty() ? 1 : kNoValueFloat;
}

double TDatThermalBridge0::GetLlSum() const {
  const int32_t no = GetNo();
  const double ll = GetLl();
  if (IsNoValueInt(no) || IsNoValueFloat(ll)) return kNoValueFloat;
  // The additional length counts once per piece and may be negative: 2 pieces of 3.5 with -0.5
  // added give 7 - 1 = 6. If it is missing, the sum goes on without it, whereas a missing count or
  // length voids the sum.
  double sum = no * ll;
  if (const double lAdd = GetLAdd(); !IsNoValueFloat(lAdd)) sum += no * lAdd;
  return sum;
}

// The static cast checks nothing, so the bound item must be a TCatThermalBridgeItem. With the half
// flag set, a PsiE of 0.10 gives 0.05; the no-value marker is passed on unhalved so that callers
// still recognise it.
double TDatThermalBridge0::PsilOf(const TCatItem* item) const {
  const double psi = item ? static_cast<const TCatThermalBridgeItem*>(item)->PsiE : kNoValueFloat;
  return halfPsi_ && !IsNoValueFloat(psi) ? psi / 2 : psi;
}

double TDatThermalBridge0::GetPsil() const { return PsilOf(GetCatItem()); }

double TDatThermalBridge0::GetQt() const { return GetQt(GetLossInputs()); }

// With LlSum 6, factor 1, Psil 0.05 and a difference of 40 the loss is 6 * 1 * 0.05 * 40 = 12 W.
// The factor and the difference are not part of the inputs and are read afresh, so inputs taken
// before a change of length or item are out of date here.
double TDatThermalBridge0::GetQt(const TLossInputs& in) const {
  const double el = GetEl(), dt = GetdTH();
  if (IsNoValueFloat(in.LlSum) || IsNoValueFloat(el) || IsNoValueFloat(in.Psil) || IsNoValueFloat(dt))
    return kNoValueFloat;
  return in.LlSum * el * in.Psil * dt;
}

int32_t TDatThermalBridge0::TypOf(const TCatItem* item) const {
  if (!item) return GetPresetTyp();
  const int32_t typ = item->GetTyp();
  // The catalogue type wins over the preset one, except when it is kBridgeTypNotCalculated and a
  // preset type exists. Without a preset type that catalogue type stands.
  if (typ == kBridgeTypNotCalculated && presetTyp_ != kNoValueByte) return GetPresetTyp();
  return typ;
}

int32_t TDatThermalBridge0::GetTyp() const { return TypOf(GetCatItem()); }

void TDatThermalBridge0::RelinkCatItem() {
  // Has to be read before the base call, which marks the bridge current; asked afterwards, the
  // answer would be lost and the notice would not go out.
  const bool outdated = NeedsCalc();
  TDatCustomThermalBridge::RelinkCatItem();
  if (outdated) DataChanged();
}

TDatThermalBridge0::TLossInputs TDatThermalBridge0::GetLossInputs() const {
  const TCatItem* item = GetCatItem();
  // The order must follow the members of TLossInputs. Psil and LlSum are both doubles, so swapping
  // them would still compile.
  return {TypOf(item), PsilOf(item), GetLlSum()};
}

std::string TDatThermalBridge0::GetDisplaySymbol() const {
  std::string own = TDatCustomThermalBridge::GetDisplaySymbol();
  return Blank(own) ? presetSymbol_ : own;
}

// ---- temperatures ----

const IBridgeOwnerComponent* TDatThermalBridge0::OwnerComponent() const {
  // The owner need not be a component: the cast then gives null, as it does for a missing owner,
  // and the temperature getters go on to ask for a room.
  return dynamic_cast<const IBridgeOwnerComponent*>(GetOwner());
}

// In a room, a bridge without a catalogue item gets no temperatures and so no loss. A bridge owned
// by a component does not pass through here and takes the component's figures even when unbound.
const IBridgeOwnerRoom* TDatThermalBridge0::BoundRoom() const {
  const auto* room = dynamic_cast<const IBridgeOwnerRoom*>(GetOwner());
  return room && GetCatItem() ? room : nullptr;
}

// Types 11 to 14 and 16 to 18 are left out, so in a room their three monthly differences have no
// value. Type 15 is included although GetTeH treats it as a ground type.
bool TDatThermalBridge0::TakesMonthTemperature() const {
  const int32_t typ = GetTyp();
  return (typ >= 0 && typ <= 10) || typ == 15 || typ == 19;
}

double TDatThermalBridge0::GetTeH() const {
  if (const auto* c = OwnerComponent()) return c->GetTeH();
  const auto* room = BoundRoom();
  const TDM_DatCommon* common = DM_DatCommon();
  if (!room || !common) return kNoValueFloat;
  const int32_t typ = GetTyp();
  // Type 12, for example, asks for the wall at ground, types 15 and 17 for the floor on ground and
  // 16 for the basement floor, each with the room's TiH. Types not named in these tests, such as
  // 3, take the common outdoor temperature.
  if ((typ >= 11 && typ <= 14) || typ == 18) return common->GetTeForBCType(kBCTypWallAtGround, room->GetTiH());
  if (typ == 15 || typ == 17) return common->GetTeForBCType(kBCTypFloorOnGround, room->GetTiH());
  if (typ == 16) return common->GetTeForBCType(kBCTypBasementFloor, room->GetTiH());
  return common->Te;
}

double TDatThermalBridge0::GetTeEoH() const {
  if (const auto* c = OwnerComponent()) return c->GetTeEoH();
  // The figure comes from global state and is not kept in the bridge, so it follows MonthTeH from
  // one call to the next.
  return BoundRoom() && TakesMonthTemperature() ? BuildPartGlobals().MonthTeH : kNoValueFloat;
}

double TDatThermalBridge0::GetTeEcerH() const {
  if (const auto* c = OwnerComponent()) return c->GetTeEcerH();
  return BoundRoom() && TakesMonthTemperature() ? BuildPartGlobals().MonthTeH : kNoValueFloat;
}

double TDatThermalBridge0::GetTeEcerC() const {
  if (const auto* c = OwnerComponent()) return c->GetTeEcerC();
  return BoundRoom() && TakesMonthTemperature() ? BuildPartGlobals().MonthTeC : kNoValueFloat;
}

// A component supplies its own difference, which is not derived again from its TeH. In a room with
// TiH 20 and an outer side of -20 the result is 40.
double TDatThermalBridge0::GetdTH() const {
  if (const auto* c = OwnerComponent()) return c->GetdTH();
  const auto* room = BoundRoom();
  return room ? Diff(room->GetTiH(), GetTeH()) : kNoValueFloat;
}

double TDatThermalBridge0::GetdTEoH() const {
  if (const auto* c = OwnerComponent()) return c->GetdTEoH();
  const auto* room = BoundRoom();
  return room ? Diff(room->GetTiEoH0(), GetTeEoH()) : kNoValueFloat;
}

double TDatThermalBridge0::GetdTEcerH() const {
  if (const auto* c = OwnerComponent()) return c->GetdTEcerH();
  const auto* room = BoundRoom();
  return room ? Diff(room->GetTiEcerH0(), GetTeEcerH()) : kNoValueFloat;
}

double TDatThermalBridge0::GetdTEcerC() const {
  if (const auto* c = OwnerComponent()) return c->GetdTEcerC();
  const auto* room = BoundRoom();
  // Indoor minus outdoor as in the heating cases and not limited at zero: 24 inside and 30 outside
  // give -6.
  return room ? Diff(room->GetTiEcerC(), GetTeEcerC()) : kNoValueFloat;
}

// ---- state and streams ----

bool TDatThermalBridge0::IsEmpty() const {
  // The bridge's own fields first: the base's test trims the symbol text.
  return presetTyp_ == kNoValueByte && IsNoValueFloat(ll_) && IsNoValueInt(no_) && IsBlankText(txLl) &&
         IsBlankText(txNo) && IsBlankText(txRemarks) && TDatCustomThermalBridge::IsEmpty();
}

void TDatThermalBridge0::Load(TObjectStream& s) {
  TDatCustomThermalBridge::Load(s);
  ToDisplayForm(PhysicsGlobals().ThermalBridgeCat);
  includeInCalc_ = s.ReadBoolean();
  presetSymbol_ = s.ReadStr();
  presetTyp_ = s.ReadByte();
  halfPsi_ = s.ReadBoolean();
  forLl_ = s.ReadStr();
  forLAdd_ = s.ReadStr();
  forEl_ = s.ReadStr();
  forNo_ = s.ReadStr();
  remarks_ = s.ReadStr();
  // Must follow the reading of the texts, since it derives the bits from them.
  KeepAllBlankness();
  // The numbers are not in the stream. Resetting them keeps values from an earlier use of the
  // object from being paired with the texts just read.
  ll_ = lAdd_ = el_ = kNoValueFloat;
  no_ = kNoValueInt;
}

// The order of the writes is the format, and Load has to mirror it exactly; note that the factor's
// text goes before the count's. Blank bits and numbers are left out because both can be derived
// from the texts.
void TDatThermalBridge0::Store(TObjectStream& s) const {
  TDatCustomThermalBridge::Store(s);
  s.WriteBoolean(includeInCalc_);
  s.WriteStr(presetSymbol_);
  s.WriteByte(presetTyp_);
  s.WriteBoolean(halfPsi_);
  s.WriteStr(forLl_);
  s.WriteStr(forLAdd_);
  s.WriteStr(forEl_);
  s.WriteStr(forNo_);
  s.WriteStr(remarks_);
}

void TDatThermalBridge0::StoreExt(TObjectStream& s) const {
  TDatCustomThermalBridge::StoreExt(s);
  s.WriteBoolean(includeInCalc_);
  s.WriteBoolean(halfPsi_);
  s.WriteDouble(GetLl());
  s.WriteDouble(GetLAdd());
  s.WriteDouble(GetLlSum());
  s.WriteDouble(GetEl());
  s.WriteInteger(GetNo());
  s.WriteDouble(GetTeH());
  s.WriteDouble(GetdTH());
  // Already halved where the half flag is set, so a reader of this form must not apply the flag
  // written above a second time.
  s.WriteDouble(GetPsil());
  s.WriteDouble(GetQt());
  s.WriteStr(remarks_);
}

void TDatThermalBridge0::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TDatCustomThermalBridge::GetCopy(dest);
  d.presetTyp_ = presetTyp_;
  d.presetSymbol_ = presetSymbol_;
  d.includeInCalc_ = includeInCalc_;
  d.halfPsi_ = halfPsi_;
  // Unlike the stream form, a copy takes the evaluated numbers and the blank bits along, so it can
  // answer for its loss without a new evaluation. HT and the two pass marks are not carried over
  // by this method.
  d.ll_ = ll_, d.lAdd_ = lAdd_, d.el_ = el_, d.no_ = no_;
  d.forLl_ = forLl_, d.forLAdd_ = forLAdd_, d.forNo_ = forNo_, d.forEl_ = forEl_;
  d.remarks_ = remarks_;
  d.blankTexts_ = blankTexts_;
}

}  // namespace hqz
