/*
 * Implements three levels of room items, where each level lets its parent load, store, copy and
 * clear first and then handles its own fields. Typed inputs and calculated results are held in
 * separate fields. Getters such as GetTs and GetQpr choose between them or the project's common
 * values, and give no value while GetShowData is false. The project stream carries formula texts
 * but not the numbers beside them, which Load blanks; results go out through StoreExt.
 */
#include "rooms/placed/inst_items.h"

#include <iterator>
#include <utility>

#include "catalogs/physics/base/copy_target.h"
#include "core/base/exception.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "project/common/dat_common.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatInstItem, TDatProjectGraphItem)
HQZ_DEFINE_CLASS(TDatDnInstItem, TDatInstItem)
HQZ_DEFINE_CLASS(TDatReciverCustom, TDatDnInstItem)

namespace {

// Text made of spaces alone counts as blank, so it does not stop an item from being empty.
bool Blank(const std::string& text) { return TrimStr(text).empty(); }

// The common value when Own has none.
double Or(double own, double common) { return IsNoValueFloat(own) ? common : own; }

// Can be null, so each caller tests it and falls back to no value.
const TDM_DatCommon* Common() { return DM_DatCommon(); }

}  // namespace

// ---- TDatInstItem ----

void TDatInstItem::Publish(TPropertyTable& t) {
  using I = TDatInstItem;
  t.Boolean("ShowData", &I::GetShowData);
  t.Boolean("D_NeedSelection", &I::GetD_NeedSelection, &I::SetD_NeedSelection);
  t.String("SourceSymbol", &I::GetSourceSymbol);
  t.String("DisplaySourceSymbol", &I::GetDisplaySourceSymbol);
  t.String("D_RoomDisplaySymbol", &I::GetD_RoomDisplaySymbol, &I::SetD_RoomDisplaySymbol);
  t.String("RoomDisplaySymbol", &I::GetRoomDisplaySymbol);
  t.Integer("Riser", &I::GetRiser, &I::SetRiser);
  t.Integer("ItemNo", &I::GetItemNo, &I::SetItemNo);
  t.String("RiserStr", &I::GetRiserStr);
  t.String("ItemNoStr", &I::GetItemNoStr);
}

void TDatInstItem::SetD_NeedSelection(bool on) {
  // Touches the selection bit alone; other bits in flags_ survive and still make IsEmpty false.
  flags_ = on ? (flags_ | kNeedSelection) : (flags_ & ~kNeedSelection);
  // The call is virtual, so on a receiver it blanks the flow results and the receiver results as
  // well.
  if (!on) Clear();
  Changed();
}

std::string TDatInstItem::GetRoomDisplaySymbol() const {
  return assignedRoomSymbol_.empty() ? roomSymbol_ : assignedRoomSymbol_;
}

void TDatInstItem::SetD_RoomDisplaySymbol(const std::string& text) {
  roomSymbol_ = TrimStr(text);
  Changed();
}

void TDatInstItem::SetRiser(int32_t value) {
  if (IsNoValueInt(value) || value < 0) {
    riser_ = kNoValueWord;
    return;
  }
  // 65535 still fits the 16-bit field. Without this test the cast would turn 65536 into riser 0;
  // raising first also leaves the old riser in place.
  if (value > 0xFFFF) RaiseRangeError();
  riser_ = static_cast<uint16_t>(value);
}

std::string TDatInstItem::GetRiserStr() const { return TrimStr(WordValueToStr(riser_, 0)); }

std::string TDatInstItem::GetItemNoStr() const { return TrimStr(IntValueToStr(itemNo_, 0)); }

// Riser, item number and the assigned room symbol do not count here. An item that has only these
// stays empty, and GetShowData then depends on the selection bit.
bool TDatInstItem::IsEmpty() const { return TDatProjectGraphItem::IsEmpty() && Blank(roomSymbol_) && flags_ == 0; }

void TDatInstItem::Load(TObjectStream& s) {
  TDatProjectGraphItem::Load(s);
  // Read raw and in the order Store writes. Going through SetD_NeedSelection instead could clear
  // the item and signal a change during loading.
  flags_ = s.ReadInteger();
  roomSymbol_ = s.ReadStr();
}

void TDatInstItem::Store(TObjectStream& s) const {
  TDatProjectGraphItem::Store(s);
  s.WriteInteger(flags_);
  s.WriteStr(roomSymbol_);
}

void TDatInstItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // The reference is taken before the parent copies into the same dest, so the parent must fill
  // that object and not replace it. Unlike the stream, the copy includes riser, item number and
  // assigned symbol.
  auto& d = CopyTarget(dest, *this);
  TDatProjectGraphItem::GetCopy(dest);
  d.flags_ = flags_;
  d.roomSymbol_ = roomSymbol_;
  d.assignedRoomSymbol_ = assignedRoomSymbol_;
  d.riser_ = riser_;
  d.itemNo_ = itemNo_;
}

// ---- TDatDnInstItem ----

void TDatDnInstItem::Publish(TPropertyTable& t) {
  using I = TDatDnInstItem;
  t.Float("D_Ts", &I::GetD_Ts, &I::SetD_Ts);
  t.String("D_ForTs", &I::GetD_ForTs, &I::SetD_ForTs);
  t.Float("dT", &I::GetdT);
  t.Float("Ts", &I::GetTs);
  t.Float("R_M", &I::GetR_M);
  t.Float("R_dT", &I::GetR_dT);
  t.Float("R_Ts", &I::GetR_Ts);
}

double TDatDnInstItem::GetTs() const {
  if (!GetShowData()) return kNoValueFloat;
  // The typed value wins: with a common value of 70, a blank ts_ gives 70 and a ts_ of 55 gives
  // 55.
  return Or(ts_, Common() ? Common()->RadTs : kNoValueFloat);
}

void TDatDnInstItem::Clear() {
  TDatInstItem::Clear();
  // Only results are blanked at this level; ts_ and its formula text stay.
  rTs_ = rdT_ = rM_ = kNoValueFloat;
}

bool TDatDnInstItem::IsEmpty() const { return TDatInstItem::IsEmpty() && Blank(forTs_); }

void TDatDnInstItem::Load(TObjectStream& s) {
  TDatInstItem::Load(s);
  forTs_ = s.ReadStr();
  // The stream has no number for this text, so one left from before the load must not stay beside
  // it.
  ts_ = kNoValueFloat;
}

void TDatDnInstItem::Store(TObjectStream& s) const {
  TDatInstItem::Store(s);
  s.WriteStr(forTs_);
}

void TDatDnInstItem::StoreExt(TObjectStream& s) const {
  TDatInstItem::StoreExt(s);
  // The order is the reverse of the SetFlowResults parameters; a reader of this form depends on
  // it.
  s.WriteDouble(rM_);
  s.WriteDouble(rdT_);
  s.WriteDouble(rTs_);
}

void TDatDnInstItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TDatInstItem::GetCopy(dest);
  d.forTs_ = forTs_;
  d.ts_ = ts_;
  d.rTs_ = rTs_, d.rdT_ = rdT_, d.rM_ = rM_;
}

// ---- TDatReciverCustom ----

void TDatReciverCustom::Publish(TPropertyTable& t) {
  using R = TDatReciverCustom;
  t.Integer("D_HasTV", &R::GetD_HasTV, &R::SetD_HasTV);
  t.Integer("HasTV", &R::GetHasTV);
  t.Float("D_Qpr", &R::GetD_Qpr, &R::SetD_Qpr);
  t.String("D_ForQpr", &R::GetD_ForQpr, &R::SetD_ForQpr);
  t.Float("D_Apr", &R::GetD_Apr, &R::SetD_Apr);
  t.String("D_ForApr", &R::GetD_ForApr, &R::SetD_ForApr);
  t.Float("D_dT", &R::GetD_dT, &R::SetD_dT);
  t.String("D_FordT", &R::GetD_FordT, &R::SetD_FordT);
  t.Float("D_Beta1Pipe", &R::GetD_Beta1Pipe, &R::SetD_Beta1Pipe);
  t.String("D_FordBeta1Pipe", &R::GetD_FordBeta1Pipe, &R::SetD_FordBeta1Pipe);
  t.Float("Beta1Pipe", &R::GetBeta1Pipe);
  t.Float("Qpr", &R::GetQpr);
  t.Float("Apr", &R::GetApr);
  t.Float("R_Beta1Pipe", &R::GetR_Beta1Pipe);
  t.Float("R_Qpr", &R::GetR_Qpr);
  t.Float("R_Mass", &R::GetR_Mass);
  t.Float("R_V", &R::GetR_V);
}

double TDatReciverCustom::GetdT() const {
  if (!GetShowData()) return kNoValueFloat;
  return Or(dT_, Common() ? Common()->RaddT : kNoValueFloat);
}

int32_t TDatReciverCustom::GetHasTV() const {
  if (!GetShowData()) return -1;
  // A typed 0 is a real "no" and is returned as such; only a blank field falls through to the
  // common value, and -1 results when that is blank too.
  if (hasTV_ != kNoValueByte) return hasTV_;
  const uint8_t common = Common() ? Common()->RadHasTV : kNoValueByte;
  return common == kNoValueByte ? -1 : common;
}

double TDatReciverCustom::GetBeta1Pipe() const {
  if (!GetShowData()) return kNoValueFloat;
  return Or(beta1_, Common() ? Common()->RadBeta1Pipe : kNoValueFloat);
}

// Here the result comes before the typed input: rQpr_ 800 with qpr_ 1000 gives 800, and a blank
// rQpr_ gives 1000.
double TDatReciverCustom::GetQpr() const { return GetShowData() ? Or(rQpr_, qpr_) : kNoValueFloat; }

double TDatReciverCustom::GetApr() const { return GetShowData() ? Or(rApr_, apr_) : kNoValueFloat; }

void TDatReciverCustom::SetD_HasTV(int32_t value) {
  // Raises before the field changes, so a value of 2 leaves the old setting. What passes is 0, 1
  // or a negative number, which is stored as blank.
  if (value > 1) RaiseRangeError();
  hasTV_ = value < 0 ? kNoValueByte : static_cast<uint8_t>(value);
  Changed();
}

void TDatReciverCustom::SetReceiverText(uint8_t which, const std::string& text) {
  receiverTexts_.Set(which, text);
  Changed();
}

void TDatReciverCustom::Clear() {
  TDatDnInstItem::Clear();
  rBeta1_ = rQpr_ = rApr_ = rMass_ = rV_ = kNoValueFloat;
}

bool TDatReciverCustom::IsEmpty() const {
  // The typed numbers are not asked, only their texts and the valve setting.
  return TDatDnInstItem::IsEmpty() && Blank(GetD_ForQpr()) && Blank(GetD_FordT()) && Blank(GetD_FordBeta1Pipe()) &&
         hasTV_ == kNoValueByte;
}

void TDatReciverCustom::Load(TObjectStream& s) {
  TDatDnInstItem::Load(s);
  TTextBlock<kReceiverTexts> texts;
  // When the three stored texts are all blank they are skipped together and no text block is made.
  // Otherwise the skip must leave the stream at the first text, because the loop reads all three.
  if (!s.SkipBlankStrs(std::size(kStoredTexts)))
    for (const uint8_t which : kStoredTexts) texts.Set(which, s.ReadStr());
  receiverTexts_ = std::move(texts);
  qpr_ = apr_ = dT_ = beta1_ = kNoValueFloat;
}

void TDatReciverCustom::Store(TObjectStream& s) const {
  TDatDnInstItem::Store(s);
  // Blank texts are written too, since Load expects a fixed number of strings in this order.
  for (const uint8_t which : kStoredTexts) s.WriteStr(receiverTexts_.Get(which));
}

void TDatReciverCustom::StoreExt(TObjectStream& s) const {
  TDatDnInstItem::StoreExt(s);
  // Writes the cooling in effect, which can be the common default, and not the typed dT_. It is no
  // value when the item shows no data.
  s.WriteDouble(GetdT());
  s.WriteDouble(rBeta1_);
  s.WriteDouble(rQpr_);
  s.WriteDouble(rMass_);
  s.WriteDouble(rV_);
}

void TDatReciverCustom::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TDatDnInstItem::GetCopy(dest);
  d.receiverTexts_ = receiverTexts_;
  d.qpr_ = qpr_, d.apr_ = apr_, d.dT_ = dT_, d.beta1_ = beta1_;
  d.hasTV_ = hasTV_;
  d.rBeta1_ = rBeta1_, d.rQpr_ = rQpr_, d.rApr_ = rApr_, d.rMass_ = rMass_, d.rV_ = rV_;
}

}  // namespace hqz
