#pragma once
// One input of a data object held twice: the formula text the user typed (a
// plain number is a formula too) and the value evaluated from it. Only the
// text is stored; Evaluate brings the value up to date from it.
//
// A data object evaluates its inputs itself (it exists without a record) by
// the one evaluation of formula texts the float fields use, with the
// variables catalogue installed in PhysicsGlobals(); a record's float field
// in formula mode edits an input through the item's published formula and
// value properties.
#include <string>

#include "core/values/no_value.h"

namespace hqz {

class IVariablesCatalogue;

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

 private:
  // The last evaluation of a text that names no variable: while the text,
  // the value, the variables catalogue and the decimal separator are those
  // it had, evaluating again gives the same value and is skipped (owners
  // evaluate again on every data change, for the variables a text may name).
  double evaluatedValue_ = kNoValueFloat;
  const IVariablesCatalogue* evaluatedBy_ = nullptr;
  char evaluatedSeparator_ = 0;  // 0: no evaluation kept
  std::string evaluatedText_;
};

}  // namespace hqz
