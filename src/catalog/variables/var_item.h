#pragma once
// A variable of a variables catalogue: its symbol, a description, the value
// as the user typed it (Formula: a number or a constant expression) and the
// value evaluated from it. Written after the fields of the symbol and
// description item; the old 16-bit form keeps the formula with a one-byte
// length.
#include <memory>
#include <string>

#include "catalog/cats/cat_item.h"
#include "core/values/no_value.h"

namespace hqz {

class TCatVarItem : public TSDCatItem {
  HQZ_CLASS(TCatVarItem)
 public:
  static constexpr uint32_t kClassId = 329;
  static void Publish(TPropertyTable& t);

  const std::string& GetFormula() const { return formula_; }
  void SetFormula(const std::string& text) { formula_ = text; }
  double GetValue() const { return value_; }
  void SetValue(double x) { value_ = x; }
  // Stored and read back; nothing here reads it.
  bool Reserved = false;
  // Set by the catalogue's check when Formula is no valid expression.
  bool FormulaError = false;
  // The variable can be used in an expression: it has a value and its formula is sound.
  bool HasUsableValue() const { return !FormulaError && !IsNoValueFloat(value_); }

  // Formula, symbol and description are all blank.
  bool IsEmpty() const override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  // A blank formula read from the old form takes the value with 3 decimals.
  void Load16(TObjectStream& s) override;
  // The formula is cut to 255 characters.
  void Store16(TObjectStream& s) const override;
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;

 private:
  std::string formula_;
  double value_ = kNoValueFloat;
};

}  // namespace hqz
