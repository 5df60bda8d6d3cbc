/*
 * Saves, loads and copies a catalogue variable, keeping the formula text and its value side by
 * side. Nothing here evaluates the formula, so value and error flag are carried exactly as they
 * were last set.
 */
#include "catalog/variables/var_item.h"

#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatVarItem, TSDCatItem, .Code = TCatVarItem::kClassId)

void TCatVarItem::Publish(TPropertyTable& t) {
  t.String("Formula", &TCatVarItem::GetFormula, &TCatVarItem::SetFormula);
  t.Float("Value", &TCatVarItem::GetValue, &TCatVarItem::SetValue);
}

bool TCatVarItem::IsEmpty() const { return TSDCatItem::IsEmpty() && IsBlankStr(formula_); }

void TCatVarItem::Load(TObjectStream& s) {
  TSDCatItem::Load(s);
  // Same order as in Store; a change to one needs the same change in the other.
  formula_ = s.ReadStr();
  value_ = s.ReadDouble();
  Reserved = s.ReadBoolean();
  FormulaError = s.ReadBoolean();
}

void TCatVarItem::Store(TObjectStream& s) const {
  TSDCatItem::Store(s);
  s.WriteStr(formula_);
  s.WriteDouble(value_);
  s.WriteBoolean(Reserved);
  s.WriteBoolean(FormulaError);
}

void TCatVarItem::Load16(TObjectStream& s) {
  TSDCatItem::Load16(s);
  formula_ = s.ReadStr8();
  value_ = s.ReadDouble();
  // Must follow the reading of the value, from which a blank formula is filled.
  DefaultFloatText(formula_, 3, value_);
  Reserved = s.ReadBoolean();
  FormulaError = s.ReadBoolean();
}

void TCatVarItem::Store16(TObjectStream& s) const {
  TSDCatItem::Store16(s);
  // Keeps the length within its single byte: 300 characters are written as 255.
  const std::string formula = formula_.substr(0, 255);
  s.WriteByte(static_cast<uint8_t>(formula.size()));
  s.Write(formula.data(), formula.size());
  s.WriteDouble(value_);
  s.WriteBoolean(Reserved);
  s.WriteBoolean(FormulaError);
}

void TCatVarItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = ClassType().CreateInstance();
  TSDCatItem::GetCopy(dest);
  // A dest passed in must already be a TCatVarItem, as the cast does not check it.
  auto& d = static_cast<TCatVarItem&>(*dest);
  d.formula_ = formula_;
  d.value_ = value_;
  d.Reserved = Reserved;
  d.FormulaError = FormulaError;
}

}  // namespace hqz
