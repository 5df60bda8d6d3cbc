/*
 * Gives installation items in rooms their published values, text forms, loading and copying. The
 * room texts go through the virtual GetResRoom, which is null in the base and which the heat
 * receiver overrides to return its owner. Each LoadExt here reads its base's part first and then
 * its own doubles, and GetCopy follows the same chain.
 */
#include "results/components/res_inst_items.h"

#include "catalog/cats/cat_item.h"
#include "catalogs/physics/base/copy_target.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"

namespace hqz {

HQZ_DEFINE_CLASS(TResProjectGraphItem, TResProjectItem)
HQZ_DEFINE_CLASS(TResInstItem, TResProjectGraphItem)
HQZ_DEFINE_CLASS(TResDnInstItem, TResInstItem)
HQZ_DEFINE_CLASS(TResReciverCustom, TResDnInstItem)

// ---- TResInstItem ----

void TResInstItem::Publish(TPropertyTable& t) {
  using I = TResInstItem;
  t.Boolean("NeedSelection", &I::GetNeedSelection);
  t.Boolean("ShowData", &I::GetShowData);
  t.String("SourceSymbol", &I::GetSourceSymbol);
  t.String("DisplaySourceSymbol", &I::GetDisplaySourceSymbol);
  t.String("RoomDisplaySymbol", &I::GetRoomDisplaySymbol);
  t.String("RoomDescription", &I::GetRoomDescription);
  t.Integer("Riser", &I::GetRiser);
  t.Integer("ItemNo", &I::GetItemNo);
  t.String("RiserStr", &I::GetRiserStr);
  t.String("ItemNoStr", &I::GetItemNoStr);
}

std::string TResInstItem::GetRoomDisplaySymbol() const {
  const TCatItem* room = GetResRoom();
  // Having no room is an ordinary case, since the base GetResRoom returns null; the text is then
  // empty.
  return room ? room->GetDisplaySymbol() : std::string();
}

std::string TResInstItem::GetRoomDescription() const {
  const TCatItem* room = GetResRoom();
  return room ? room->GetDescription() : std::string();
}

// Formats the stored word and not the int from GetRiser, so a missing riser reaches WordValueToStr
// as the word marker it belongs to.
std::string TResInstItem::GetRiserStr() const { return TrimStr(WordValueToStr(riser_, 0)); }

std::string TResInstItem::GetItemNoStr() const { return TrimStr(IntValueToStr(itemNo_, 0)); }

void TResInstItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TResProjectGraphItem::GetCopy(dest);
  d.flags_ = flags_;
  d.riser_ = riser_;
  d.itemNo_ = itemNo_;
}

// ---- TResDnInstItem ----

void TResDnInstItem::Publish(TPropertyTable& t) {
  using I = TResDnInstItem;
  t.Float("M", &I::GetM);
  t.Float("dTr", &I::GetdTr);
  t.Float("Ts", &I::GetTs);
}

void TResDnInstItem::LoadExt(TObjectStream& s) {
  TResInstItem::LoadExt(s);
  m_ = s.ReadDouble();
  dTr_ = s.ReadDouble();
  ts_ = s.ReadDouble();
}

void TResDnInstItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TResInstItem::GetCopy(dest);
  d.m_ = m_, d.dTr_ = dTr_, d.ts_ = ts_;
}

// ---- TResReciverCustom ----

void TResReciverCustom::Publish(TPropertyTable& t) {
  using R = TResReciverCustom;
  t.Float("Beta1Pipe", &R::GetBeta1Pipe);
  t.Float("Qpr", &R::GetQpr);
  t.Float("Mass", &R::GetMass);
  t.Float("V", &R::GetV);
  t.Float("dT", &R::GetdT);
}

// An owner of another kind gives no room, and the room symbol and description are then empty.
TCatItem* TResReciverCustom::GetResRoom() const { return ClassCast<TCatItem>(Owner); }

void TResReciverCustom::LoadExt(TObjectStream& s) {
  TResDnInstItem::LoadExt(s);
  // dT comes first in the stream although it is declared last. All five are doubles, so a changed
  // order would still load without an error but mix up the values.
  dT_ = s.ReadDouble();
  beta1Pipe_ = s.ReadDouble();
  qpr_ = s.ReadDouble();
  mass_ = s.ReadDouble();
  v_ = s.ReadDouble();
}

void TResReciverCustom::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  auto& d = CopyTarget(dest, *this);
  TResDnInstItem::GetCopy(dest);
  d.beta1Pipe_ = beta1Pipe_, d.qpr_ = qpr_, d.mass_ = mass_, d.v_ = v_, d.dT_ = dT_;
}

}  // namespace hqz
