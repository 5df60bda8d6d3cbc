/*
 * Turns a placed radiator's own inputs, the project defaults of TDM_DatCommon and the catalogue
 * radiator into effective values. For most inputs the text beside a number decides: a blank text
 * gives way to the project default, whatever the number holds. The catalogue radiator is bound
 * lazily by GetCatRad, which RelinkCatItem serves by also refreshing the type and the drawing
 * dimensions. Streams carry the texts but not their numbers, so after Load the numbers have no
 * value until they are set again. Selection results come in through SetSelection and are dropped
 * from copies.
 */
#include "rooms/placed/radiator_data.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "catalogs/physics/base/copy_target.h"
#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/radiators/rad_item.h"
#include "core/base/exception.h"
#include "core/checks/check_result.h"
#include "core/messages/message_ids.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "project/common/dat_common.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatRadCustom, TDatReciverCustom)
HQZ_DEFINE_CLASS(TDatRad_Data, TDatRadCustom)

namespace {

constexpr int kStrWrongConnVariant = 2163;
// The value kind of a lookup field.
constexpr uint8_t kLookupValueKind = 11;
// The lowest limit of the height of a tall radiator, and the gap it keeps below the ceiling, m.
constexpr double kMinHmax = 0.6, kCeilingGap = 0.3;
// The gap between the total and the connection length, m.
constexpr double kConnLengthGap = 0.1;

// Trims first, so a text of spaces alone counts as blank.
bool Blank(const std::string& text) { return TrimStr(text).empty(); }

const TDM_DatCommon* Common() { return DM_DatCommon(); }

// Reads one default through a member pointer; without the common data it gives no value, so the
// getters need no null test of their own.
double CommonValue(double TDM_DatCommon::*value) { return Common() ? Common()->*value : kNoValueFloat; }

// Radiator types whose height limit follows the room: bathroom radiators,
// vertical smooth pipes, heating walls.
bool IsTallRadiatorType(int32_t typ) { return typ == 6 || (typ >= 15 && typ <= 18) || typ == 21 || typ == 22; }

// A missing, zero or negative limit gives way to the fallback, which is returned untested and may
// itself be no value.
double Positive(double limit, double fallback) { return !IsNoValueFloat(limit) && limit > 0 ? limit : fallback; }

}  // namespace

void TDatRadCustom::Publish(TPropertyTable& t) {
  using R = TDatRadCustom;
  t.Float("D_NL", &R::GetD_NL, &R::SetD_NL);
  t.String("D_ForNL", &R::GetD_ForNL, &R::SetD_ForNL);
  t.Float("D_Beta2", &R::GetD_Beta2, &R::SetD_Beta2);
  t.String("D_ForBeta2", &R::GetD_ForBeta2, &R::SetD_ForBeta2);
  t.Float("D_Beta4", &R::GetD_Beta4, &R::SetD_Beta4);
  t.String("D_ForBeta4", &R::GetD_ForBeta4, &R::SetD_ForBeta4);
  t.Float("D_Lmax", &R::GetD_Lmax, &R::SetD_Lmax);
  t.String("D_ForLmax", &R::GetD_ForLmax, &R::SetD_ForLmax);
  t.Float("D_Hmax", &R::GetD_Hmax, &R::SetD_Hmax);
  t.String("D_ForHmax", &R::GetD_ForHmax, &R::SetD_ForHmax);
  t.Float("D_Gmax", &R::GetD_Gmax, &R::SetD_Gmax);
  t.String("D_ForGmax", &R::GetD_ForGmax, &R::SetD_ForGmax);
  t.Float("D_LByH", &R::GetD_LByH, &R::SetD_LByH);
  t.String("D_ForLByH", &R::GetD_ForLByH, &R::SetD_ForLByH);
  t.Integer("D_Conn", &R::GetD_Conn, &R::SetD_Conn);
  // From here on the properties are read only: shown dimensions, effective values and selection
  // results.
  t.Integer("Ht", &R::GetHt);
  t.Integer("Hc", &R::GetHc);
  t.Integer("Lt", &R::GetLt);
  t.Integer("Lc", &R::GetLc);
  t.Integer("LVK", &R::GetLVK);
  t.Float("NL", &R::GetNL);
  t.Float("Beta2", &R::GetBeta2);
  t.Float("Beta4", &R::GetBeta4);
  t.Float("Lmax", &R::GetLmax);
  t.Float("Hmax", &R::GetHmax);
  t.Float("Gmax", &R::GetGmax);
  t.Float("LByH", &R::GetLByH);
  t.Integer("Conn", &R::GetConn);
  t.Integer("R_Nind", &R::GetR_Nind);
  t.Integer("R_Nel", &R::GetR_Nel);
  t.Float("R_L", &R::GetR_L);
  t.Float("R_H", &R::GetR_H);
  t.Float("R_G", &R::GetR_G);
  t.Float("R_Qp", &R::GetR_Qp);
  t.Float("R_Qr", &R::GetR_Qr);
  t.Float("R_Qdef", &R::GetR_Qdef);
}

// ---- the catalogue radiator ----

bool TDatRadCustom::TakesDefaultRadiator() const {
  // The base getter is called by name because the override of GetDisplaySymbol asks this method
  // first; a virtual call would recurse without end.
  return Blank(TDatReciverCustom::GetDisplaySymbol()) && GetD_NeedSelection();
}

// 1.4 m gives 140, while -0.1 m or 700 m gives none. The range is tested before the cast, since
// converting a double that does not fit the word is undefined.
uint16_t TDatRadCustom::Centimetres(double metres) {
  if (IsNoValueFloat(metres) || !std::isfinite(metres)) return kNoValueWord;
  const double cm = std::round(metres * 100);
  return cm < 0 || cm > 65535 ? kNoValueWord : static_cast<uint16_t>(cm);
}

// Marks the link as bound before looking up, so a symbol that finds nothing also counts as bound
// and linked_ alone does not cause another search.
void TDatRadCustom::RelinkCatItem() {
  linked_ = true;
  SetCalcState(false);
  TCatItem* item = nullptr;
  const std::string symbol = GetDisplaySymbol();
  // The radiator module's look-up: its catalogue by display symbol.
  if (TDM_CatRad* module = DM_CatRad(); module && !Blank(symbol)) {
    TCat& cat = module->Cat();
    item = catLink_.Find(&cat, symbol, [&](const TCustomCat::TLookUp& key) { return cat.FindByDisplayKey(key); });
  }
  catRad_ = dynamic_cast<TCatRadItem0*>(item);
  // Without a radiator the type is cleared, but the return leaves the drawing dimensions at their
  // previous values.
  if (!catRad_) {
    SetTyp(kNoValueInt);
    return;
  }
  SetTyp(catRad_->GetTyp());
  ht_ = Centimetres(catRad_->GetHeight(-1));
  hc_ = Centimetres(catRad_->GetConnHeight(-1));
  const double length = catRad_->GetLength(-1);
  lt_ = Centimetres(length);
  // A length of 1.4 m gives a total of 140 and a connection length of 130; one of 0.05 m gives 0
  // rather than a negative length. A missing length is passed on unreduced so that Centimetres
  // still recognises it.
  lc_ = Centimetres(IsNoValueFloat(length) ? length : std::max(length - kConnLengthGap, 0.0));
  lvk_ = Centimetres(catRad_->GetValveOffset());
}

// Binding on demand changes cached members, hence the const_cast. The default radiator is taken
// straight from the common data and leaves the row's own link untouched; an object of another
// class there gives null.
TCatRadItem0* TDatRadCustom::GetCatRad() const {
  if (TakesDefaultRadiator()) return Common() ? dynamic_cast<TCatRadItem0*>(Common()->RadItem) : nullptr;
  if (!linked_ || NeedsCalc()) const_cast<TDatRadCustom*>(this)->RelinkCatItem();
  return catRad_;
}

TCatItem* TDatRadCustom::GetCatItem() const { return GetCatRad(); }

bool TDatRadCustom::IsSeries() const {
  const TCatRadItem0* rad = GetCatRad();
  return rad && rad->GetSeries();
}

// With limits of 1.2, 0.6 and 0.1 m the weight is 0.072. If the first limit is 0 and the
// catalogue's largest length is 3 m, it becomes 3 * 0.6 * 0.1 = 0.18. While the row shows no data
// the limits have no value, so the catalogue sizes alone count.
double TDatRadCustom::GetShareWeight() const {
  const TCatRadItem0* rad = GetCatRad();
  const double none = kNoValueFloat;
  const double l = Positive(GetLmax(), rad ? rad->GetMaxLength() : none);
  const double h = Positive(GetHmax(), rad ? rad->GetMaxHeight() : none);
  const double g = Positive(GetGmax(), rad ? rad->GetMaxDepth() : none);
  if (IsNoValueFloat(l) || IsNoValueFloat(h) || IsNoValueFloat(g)) return kNoValueFloat;
  return l * h * g;
}

// ---- effective symbol, type and state ----

std::string TDatRadCustom::GetDisplaySymbol() const {
  if (TakesDefaultRadiator()) return Common() ? Common()->RadSymbol : std::string();
  return TDatReciverCustom::GetDisplaySymbol();
}

// Blankness is read through the base getter on both sides of the change, because the override
// could answer with the project's default symbol. Only the step from blank to filled switches the
// selection on; replacing one symbol by another leaves the switch alone.
void TDatRadCustom::SetD_DisplaySymbol(const std::string& text) {
  const bool wasBlank = Blank(TDatReciverCustom::GetDisplaySymbol());
  TDatReciverCustom::SetD_DisplaySymbol(text);
  const bool isBlank = Blank(TDatReciverCustom::GetDisplaySymbol());
  if (wasBlank && !isBlank && !GetD_NeedSelection()) SetD_NeedSelection(true);
  if (isBlank) SetTyp(kNoValueInt);
}

int32_t TDatRadCustom::GetTyp() const {
  if (TakesDefaultRadiator()) return Common() ? Common()->RadTyp : kNoValueInt;
  return TDatReciverCustom::GetTyp();
}

// The row's own state wins even when the default radiator is used; the project's state only fills
// a gap.
int32_t TDatRadCustom::GetState() const {
  const int32_t own = TDatReciverCustom::GetState();
  if (!IsNoValueInt(own)) return own;
  return Common() ? ByteValueToInt(Common()->RadState) : kNoValueInt;
}

void TDatRadCustom::SetD_Conn(int32_t value) {
  // Raised before anything is stored, so a refused value leaves the earlier connection in place.
  if (value > 255) RaiseRangeError();
  conn_ = value < 0 ? kNoValueByte : static_cast<uint8_t>(value);
  Changed();
}

// Stores the text only. Its number comes through the matching value setter, and both are needed
// for an own value to take effect.
void TDatRadCustom::SetText(uint8_t which, const std::string& text) {
  texts_.Set(which, text);
  Changed();
}

// ---- effective values ----

double TDatRadCustom::OwnOrCommon(const std::string& text, double own, double common) const {
  // The text chooses, not the number. With own 1.05 and common 1.0, a blank text gives 1.0 and the
  // text "1.05" gives 1.05. A filled text whose number is missing gives no value and does not fall
  // back to the default.
  if (!GetShowData()) return kNoValueFloat;
  return Blank(text) ? common : own;
}

double TDatRadCustom::GetNL() const {
  // Hidden data is tested first, so such a row returns without binding a catalogue radiator. A
  // series radiator takes neither the own nor the common value.
  if (!GetShowData() || IsSeries()) return kNoValueFloat;
  return OwnOrCommon(GetD_ForNL(), nl_, CommonValue(&TDM_DatCommon::RadNL));
}

double TDatRadCustom::GetBeta2() const {
  return OwnOrCommon(GetD_ForBeta2(), beta2_, CommonValue(&TDM_DatCommon::RadBeta2));
}
double TDatRadCustom::GetBeta4() const {
  return OwnOrCommon(GetD_ForBeta4(), beta4_, CommonValue(&TDM_DatCommon::RadBeta4));
}
double TDatRadCustom::GetLmax() const {
  return OwnOrCommon(GetD_ForLmax(), lmax_, CommonValue(&TDM_DatCommon::RadLmax));
}
double TDatRadCustom::GetGmax() const {
  return OwnOrCommon(GetD_ForGmax(), gmax_, CommonValue(&TDM_DatCommon::RadGmax));
}
double TDatRadCustom::GetLByH() const {
  return OwnOrCommon(GetD_ForLByH(), lByH_, CommonValue(&TDM_DatCommon::RadLByH));
}

// An own text comes first, then the project default, and only then the type. For a tall type a
// room of 2.5 m gives 2.2 m, and one of 0.8 m gives 0.6 m because 0.5 m is under the lowest limit.
// Other types get 0.6 m whatever the room.
double TDatRadCustom::GetHmax() const {
  if (!GetShowData()) return kNoValueFloat;
  if (!Blank(GetD_ForHmax())) return hmax_;
  if (const double common = CommonValue(&TDM_DatCommon::RadHmax); !IsNoValueFloat(common)) return common;
  if (!IsTallRadiatorType(GetTyp())) return kMinHmax;
  const double room = GetRoomHeight();
  return IsNoValueFloat(room) ? kMinHmax : std::max(kMinHmax, room - kCeilingGap);
}

int32_t TDatRadCustom::GetConn() const {
  if (!GetShowData()) return kNoValueInt;
  if (conn_ != kNoValueByte) return conn_;
  return Common() ? Common()->RadConn : kNoValueInt;
}

// Needs both results; the difference is negative when the second one is larger.
double TDatRadCustom::GetR_Qdef() const {
  return IsNoValueFloat(rQp_) || IsNoValueFloat(rQr_) ? kNoValueFloat : rQp_ - rQr_;
}

// Replaces the whole set of results: a member left at its default in the selection clears the
// result held before.
void TDatRadCustom::SetSelection(const TSelection& selection) {
  rNind_ = selection.Nind, rNel_ = selection.Nel;
  rL_ = selection.L, rH_ = selection.H, rG_ = selection.G, rQp_ = selection.Qp, rQr_ = selection.Qr;
  SetR_CatSymbol(selection.CatSymbol);
}

// ---- checks ----

uint8_t TDatRadCustom::CheckSizeRequest(const std::string& text, bool isNumber, double value) const {
  // The order matters: "0" and series radiators pass before the text has to be a number. A number
  // that reaches the end fails with 5 when no radiator is found, since there is no size to match.
  if (TrimStr(text) == "0" || IsSeries()) return 0;
  if (!isNumber) return 5;
  if (IsNoValueFloat(value)) return 0;
  const TCatRadItem0* rad = GetCatRad();
  return rad && rad->HasSize(value) ? 0 : 5;
}

// useDefault is set on every path. A return of 0 with useDefault true means that nothing was
// checked here, not that the variant fits.
uint8_t TDatRadCustom::CheckConnText(const std::string& text, TCheckResult& result, bool& useDefault) const {
  const TCatRadItem0* rad = Blank(text) ? nullptr : GetCatRad();
  useDefault = rad == nullptr;
  if (useDefault || rad->HasConnType(TrimStr(text))) return 0;
  result.SetMessageId(kLookupValueKind, MakeMessageId(kLevelCodeError, kStrWrongConnVariant),
                      {TrimStr(text), GetDisplaySymbol()});
  return 11;
}

// ---- state and streams ----

void TDatRadCustom::Clear() {
  TDatReciverCustom::Clear();
  rNind_ = rNel_ = kNoValueInt;
  rL_ = rH_ = rG_ = rQp_ = rQr_ = kNoValueFloat;
}

bool TDatRadCustom::IsEmpty() const {
  // The texts count here and not their numbers, because a number without its text has no effect.
  for (const uint8_t which : {ftNL, ftBeta2, ftBeta4, ftLmax, ftHmax, ftGmax})
    if (!Blank(texts_.Get(which))) return false;
  return TDatReciverCustom::IsEmpty() && conn_ == kNoValueByte;
}

void TDatRadCustom::Load(TObjectStream& s) {
  TDatReciverCustom::Load(s);
  if (TDM_CatRad* module = DM_CatRad()) ToDisplayForm(&module->Cat());
  // The texts are gathered aside and moved in once all are read, so a failure among them keeps the
  // previous ones. When the blank run is skipped, this empty block still replaces the old texts.
  TTextBlock<kTexts> texts;
  // Most emitters have no text at all: seven zero lengths.
  if (!s.SkipBlankStrs(kTexts))
    for (uint8_t which = 0; which < kTexts; ++which) texts.Set(which, s.ReadStr());
  texts_ = std::move(texts);
  conn_ = s.ReadByte();
  // Read as a signed byte: -1 or anything below 0 becomes none, while 0 and 1 stay as they are.
  const int8_t hasTV = s.ReadShortInt();
  SetHasTVRaw(hasTV < 0 ? kNoValueByte : static_cast<uint8_t>(hasTV));
  ht_ = s.ReadWord();
  hc_ = s.ReadWord();
  lt_ = s.ReadWord();
  lc_ = s.ReadWord();
  lvk_ = s.ReadWord();
  // The stream holds no numbers, so those of the earlier content are dropped rather than left
  // beside new texts.
  nl_ = beta2_ = beta4_ = lmax_ = hmax_ = gmax_ = lByH_ = kNoValueFloat;
  // Forces GetCatRad to look up the newly loaded symbol.
  linked_ = false;
}

// The order and widths must match Load. Dimensions go out as held, with none kept as none.
void TDatRadCustom::Store(TObjectStream& s) const {
  TDatReciverCustom::Store(s);
  for (uint8_t which = 0; which < kTexts; ++which) s.WriteStr(texts_.Get(which));
  s.WriteByte(conn_);
  s.WriteShortInt(static_cast<int8_t>(GetD_HasTV()));
  for (uint16_t dim : {ht_, hc_, lt_, lc_, lvk_}) s.WriteWord(dim);
}

// Unlike Store, this writes effective values: a missing height goes out as 60, and a missing valve
// setting as false.
void TDatRadCustom::StoreExt(TObjectStream& s) const {
  TDatReciverCustom::StoreExt(s);
  s.WriteDouble(GetBeta2());
  s.WriteDouble(GetBeta4());
  s.WriteByte(IntValueToByte(GetConn()));
  s.WriteBoolean(GetHasTV() > 0);
  for (int32_t dim : {GetHt(), GetHc(), GetLt(), GetLc(), GetLVK()}) s.WriteWord(static_cast<uint16_t>(dim));
  s.WriteInteger(rNind_);
  s.WriteStr(GetR_CatSymbol());
  s.WriteInteger(rNel_);
  for (double v : {rL_, rH_, rG_, rQp_, rQr_}) s.WriteDouble(v);
}

void TDatRadCustom::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TDatReciverCustom::GetCopy(dest);
  d.texts_ = texts_;
  d.nl_ = nl_, d.beta2_ = beta2_, d.beta4_ = beta4_, d.lmax_ = lmax_, d.hmax_ = hmax_, d.gmax_ = gmax_;
  d.lByH_ = lByH_;
  d.conn_ = conn_;
  d.ht_ = ht_, d.hc_ = hc_, d.lt_ = lt_, d.lc_ = lc_, d.lvk_ = lvk_;
  // Cleared rather than skipped, so a target that already held results loses them too.
  d.rNind_ = kNoValueInt, d.rNel_ = kNoValueInt;
  d.rL_ = d.rH_ = d.rG_ = d.rQp_ = d.rQr_ = kNoValueFloat;
  d.SetR_CatSymbol({});
}

}  // namespace hqz
