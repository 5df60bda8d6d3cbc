#pragma once
// One input of a data object held twice: the formula text the user typed (a
// plain number is a formula too) and the value evaluated from it. Only the
// text is stored; Evaluate brings the value up to date from it.
//
// This is the seam to the typed fields of the record framework: until the
// float fields with formulas exist, the inputs evaluate their texts here
// through the program's one calculator, and the items call Evaluate on every
// change notification where the records will re-run their formulas.
#include <string>

#include "core/values/no_value.h"

namespace hqz {

struct TFormulaInput {
  std::string Text;
  double Value = kNoValueFloat;

  // A blank text or one that does not evaluate gives no value.
  void Evaluate();
  bool IsBlank() const;
  // Sets the text and evaluates it.
  void SetText(const std::string& text);
  // The value written as the text with Decimals decimals (no value: a blank text).
  void SetValue(double value, int decimals);
};

}  // namespace hqz
