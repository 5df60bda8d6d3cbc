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
//
// Text and value change only through the setters, and every change raises
// one count shared by all inputs: an owner that evaluated its inputs can
// tell that none of them changed since without reading them.
#include <cstdint>
#include <string>

#include "core/values/no_value.h"

namespace hqz {

class IVariablesCatalogue;

class TFormulaInput {
 public:
  TFormulaInput() = default;
  TFormulaInput(const TFormulaInput&) = default;
  // Taking another input's text and value is a change.
  TFormulaInput& operator=(const TFormulaInput& other);

  const std::string& GetText() const { return text_; }
  double GetValue() const { return value_; }

  // A blank text or one that does not evaluate gives no value; without
  // Variables through the catalogue installed in PhysicsGlobals().
  void Evaluate();
  void Evaluate(IVariablesCatalogue* variables);
  bool IsBlank() const;
  // Sets the text and evaluates it.
  void SetText(const std::string& text);
  // The value written as the text with Decimals decimals (no value: a blank text).
  void SetValue(double value, int decimals);
  // The value alone, the text kept: what a field evaluated the text to, or
  // a value read without its text. The next evaluation follows the text.
  void SetEvaluatedValue(double value);
  // Evaluating the text again gives the value it has while the variables
  // catalogue and the decimal separator stay those of its last evaluation:
  // the text is blank, or it was evaluated and names no variable.
  bool IsConstant() const { return evaluatedSeparator_ != 0 || IsBlank(); }

  // Raised by every change of any input's text or value (an evaluation is none).
  static uint64_t Changes();

 private:
  static void Changed();

  std::string text_;
  double value_ = kNoValueFloat;
  // The last evaluation of a text that names no variable: while the text,
  // the value, the variables catalogue and the decimal separator are those
  // it had, evaluating again gives the same value and is skipped (owners
  // evaluate again on every data change, for the variables a text may name).
  double evaluatedValue_ = kNoValueFloat;
  const IVariablesCatalogue* evaluatedBy_ = nullptr;
  char evaluatedSeparator_ = 0;  // 0: no evaluation kept
  std::string evaluatedText_;
};

// The inputs of one data object as they were last evaluated together: while
// no input changed since (TFormulaInput::Changes), the variables catalogue
// and the decimal separator are those of that evaluation, and each of them
// was constant, evaluating them again gives the values they hold, and an
// owner that evaluates on every data change may skip it.
class TFormulaGroup {
 public:
  // Starts an evaluation of the group under the present conditions.
  void Begin();
  // Evaluates Input as one of the group.
  void Evaluate(TFormulaInput& input);
  // The last evaluation still gives every value.
  bool Holds() const;

 private:
  uint64_t changes_ = 0;
  const IVariablesCatalogue* by_ = nullptr;
  char separator_ = 0;  // 0: nothing holds
  bool constant_ = false;
};

}  // namespace hqz
