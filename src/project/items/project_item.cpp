#include "project/items/project_item.h"

#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatCustomProjectItem, TDatObject)
HQZ_DEFINE_CLASS(TDatProjectItem, TDatCustomProjectItem)

void TDatCustomProjectItem::SetD_DisplaySymbol(const std::string& text) {
  const std::string trimmed = TrimStr(text);
  if (trimmed == displaySymbol_) return;
  displaySymbol_ = trimmed;
  storedCatSymbol_.clear();
  ResetCalc();
  Changed();
}

void TDatCustomProjectItem::ToDisplayForm(TCustomCat* cat) {
  if (!cat) return;
  const std::string text = storedCatSymbol_.empty() ? displaySymbol_ : storedCatSymbol_ + '\t' + displaySymbol_;
  displaySymbol_ = CatSymbolToDisplaySymbol(text, cat);
}

bool TDatCustomProjectItem::IsEmpty() const { return TrimStr(displaySymbol_).empty(); }

void TDatCustomProjectItem::Load(TObjectStream& s) {
  const std::string text = s.ReadStr();
  const size_t tab = text.find('\t');
  if (tab == std::string::npos) {
    storedCatSymbol_.clear();
    displaySymbol_ = text;
  } else {
    storedCatSymbol_ = text.substr(0, tab);
    displaySymbol_ = text.substr(tab + 1);
  }
}

void TDatCustomProjectItem::Store(TObjectStream& s) const {
  const_cast<TDatCustomProjectItem*>(this)->RelinkCatItem();
  std::string text = displaySymbol_;
  if (const TCatItem* item = GetCatItem(); item && !displaySymbol_.empty() && item->GetSymbol() != displaySymbol_)
    text = item->GetSymbol() + '\t' + displaySymbol_;
  s.WriteStr(text);
}

void TDatCustomProjectItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  auto& d = static_cast<TDatCustomProjectItem&>(*dest);
  TDatObject::GetCopy(dest);
  d.displaySymbol_ = displaySymbol_;
  d.storedCatSymbol_ = storedCatSymbol_;
}

bool TDatProjectItem::IsEmpty() const { return TDatCustomProjectItem::IsEmpty() && TrimStr(Remarks).empty(); }

void TDatProjectItem::Load(TObjectStream& s) {
  TDatCustomProjectItem::Load(s);
  typ_ = s.ReadInteger();
  state_ = s.ReadByte();
  Remarks = s.ReadStr();
}

void TDatProjectItem::Store(TObjectStream& s) const {
  TDatCustomProjectItem::Store(s);
  s.WriteInteger(typ_);
  s.WriteByte(state_);
  s.WriteStr(Remarks);
}

void TDatProjectItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  auto& d = static_cast<TDatProjectItem&>(*dest);
  TDatCustomProjectItem::GetCopy(dest);
  d.typ_ = typ_;
  d.state_ = state_;
  d.Remarks = Remarks;
}

}  // namespace hqz
