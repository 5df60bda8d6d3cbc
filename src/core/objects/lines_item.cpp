#include "core/objects/lines_item.h"

#include "core/text/cp1250_literal.h"
#include "core/text/crc32.h"
#include "core/text/markup_text.h"
#include "core/values/no_value.h"

namespace hqz {

HQZ_DEFINE_CLASS(TLinesItem, TStreamableObject)

void TLinesItem::Publish(TPropertyTable& t) {
  t.Boolean("NeedOrder", &TLinesItem::GetNeedOrder, &TLinesItem::SetNeedOrder);
  t.Boolean("Removed", &TLinesItem::GetRemoved, &TLinesItem::SetRemoved);
  t.Boolean("Recommended", &TLinesItem::GetRecommended, &TLinesItem::SetRecommended);
  t.Boolean("IsDefault", &TLinesItem::GetIsDefault, &TLinesItem::SetIsDefault);
  t.Boolean("Selected", &TLinesItem::GetSelected, &TLinesItem::SetSelected);
  t.Boolean("Visible", &TLinesItem::GetVisible, &TLinesItem::SetVisible);
  t.Boolean("Disabled", &TLinesItem::GetDisabled, &TLinesItem::SetDisabled);
  t.Boolean("Predefinied", &TLinesItem::GetPredefinied, &TLinesItem::SetPredefinied);
  t.Integer("TreeLevel", &TLinesItem::GetTreeLevel, &TLinesItem::SetTreeLevel);
  t.String("Symbol", &TLinesItem::GetSymbol, &TLinesItem::SetSymbol);
  t.String("DisplaySymbol", &TLinesItem::GetDisplaySymbol);
  t.String("R_DisplaySymbol", &TLinesItem::GetR_DisplaySymbol);
  t.String("UniqueSymbol", &TLinesItem::GetUniqueSymbol);
  t.Integer("ErrorLevel", &TLinesItem::GetErrorLevel, &TLinesItem::SetErrorLevel);
  t.String("Caption", &TLinesItem::GetCaption, &TLinesItem::SetCaption);
  t.String("Hint", &TLinesItem::GetHint, &TLinesItem::SetHint);
}

TLinesItem* TLinesItem::GetOriginalItem() {
  TLinesItem* item = this;
  while (TLinesItem* parent = item->GetParentItem()) item = parent;
  return item;
}

std::string TLinesItem::GetPlainCaption() const { return RemoveLinkMarkup(GetCaption()); }

std::string TLinesItem::GetUniqueSymbol() const {
  static const std::string kHead = "[¤©®"_cp;
  static const std::string kTail = "®©¤]"_cp;
  return kHead + std::to_string(reinterpret_cast<uintptr_t>(this)) + kTail;
}

std::string TLinesItem::GetHintFirstLine() const {
  std::string hint = RemoveLinkMarkup(GetHint());
  if (const size_t cr = hint.find('\r'); cr != std::string::npos) hint.resize(cr);
  return hint;
}

int32_t TLinesItem::GetSymbolCRC() const { return StrCrc32(GetSymbol()); }

TLinesItem* TLinesItem::GetLinesOwner() { return dynamic_cast<TLinesItem*>(GetOwnerItem()); }

TLinesItem* TLinesItem::OwnerLinesItem() {
  TStreamableObject* owner = GetOwnerItem();
  return owner == this ? nullptr : dynamic_cast<TLinesItem*>(owner);
}

int32_t TLinesItem::GetNumber() const { return kNoValueInt; }

int32_t TLinesItem::GetId() const {
  if (Id != 0 && Id != kNoValueInt) return Id;
  return StrCrc32(GetSymbol());
}

int32_t TLinesItem::GetErrorLevel() const { return kNoValueInt; }

void TLinesItem::ReleaseContents() {
  if (TLinesItem* owner = OwnerLinesItem()) owner->ReleaseContents();
}

void TLinesItem::ForEachSubItem(int32_t level, int32_t /*limit*/, bool skip, const TSubItemCallback& callback) {
  if (!skip && callback) callback(level, *this);
}

void TLinesItem::GetNumberAndOwner(int32_t& number, TStreamableObject*& owner) {
  number = 0;
  owner = GetOwnerItem2();
}

void TLinesItem::AssignId(int32_t& counter) {
  Id = counter;
  ++counter;
}

void TLinesItem::AssignHashedId(int32_t& counter) {
  Id = StrCrc32(std::string(1, '\x01') + std::to_string(counter));
  ++counter;
}

void TLinesItem::AssignNumber(int32_t& counter) {
  SetNumber(counter);
  if (GetNumber() != kNoValueInt) ++counter;
}

int32_t TLinesItem::GetCalcValue(int32_t& flag, int32_t& value) {
  if (TLinesItem* owner = OwnerLinesItem()) return owner->GetCalcValue(flag, value);
  flag = 1;
  value = 0;
  return 1;
}

int32_t TLinesItem::GetCalcState() {
  if (TLinesItem* owner = OwnerLinesItem()) return owner->GetCalcState();
  return 1;
}

int32_t TLinesItem::GetCalcValue2(int32_t& flag, int32_t& value) {
  if (TLinesItem* owner = OwnerLinesItem()) return owner->GetCalcValue2(flag, value);
  flag = 1;
  value = 0;
  return 1;
}

int32_t TLinesItem::GetCalcState2() {
  if (TLinesItem* owner = OwnerLinesItem()) return owner->GetCalcState2();
  return 1;
}

void TLinesItem::RecalcRoot() {
  if (TLinesItem* owner = OwnerLinesItem()) owner->RecalcRoot();
}

void TLinesItem::ResetAndRecalc() {
  ResetCalc();
  RecalcRoot();
}

void TLinesItem::CalcValue() {
  int32_t flag = 0, value = 0;
  GetCalcValue(flag, value);
}

int32_t TLinesItem::CalcValueTo(int32_t& flag) {
  int32_t value = 0;
  GetCalcValue(flag, value);
  return flag;
}

void TLinesItem::CalcValue2() {
  int32_t flag = 0, value = 0;
  GetCalcValue2(flag, value);
}

}  // namespace hqz
