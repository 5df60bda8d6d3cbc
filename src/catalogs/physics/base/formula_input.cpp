#include "catalogs/physics/base/formula_input.h"

#include <algorithm>
#include <string_view>

#include "catalogs/physics/base/physics_globals.h"
#include "core/base/core_globals.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "records/fields/field_typed.h"

namespace hqz {

bool TFormulaInput::IsBlank() const {
  return std::all_of(Text.begin(), Text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

namespace {

// Digits, blanks, separators, signs, operators and brackets only: a
// variable's symbol begins with a letter, so such a text names none.
bool NamesNoVariable(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || std::string_view(" .,+-*/()=").find(c) != std::string_view::npos;
  });
}

}  // namespace

void TFormulaInput::Evaluate() {
  // A blank text reads nothing but the text; the kept evaluation may stay,
  // it still holds for its own text.
  if (IsBlank()) {
    Value = kNoValueFloat;
    return;
  }
  IVariablesCatalogue* variables = PhysicsGlobals().VariablesCatalogue;
  const std::string& separator = CoreGlobals().DecimalSeparator;
  const char oneSeparator = separator.size() == 1 ? separator[0] : 0;
  if (evaluatedSeparator_ && evaluatedSeparator_ == oneSeparator && evaluatedBy_ == variables &&
      Value == evaluatedValue_ && Text == evaluatedText_)
    return;
  evaluatedSeparator_ = 0;
  double v = kNoValueFloat;
  Value = EvaluateFormulaText(variables, Text, v) ? v : kNoValueFloat;
  if (!oneSeparator || !NamesNoVariable(Text)) return;
  evaluatedText_ = Text;
  evaluatedValue_ = Value;
  evaluatedBy_ = variables;
  evaluatedSeparator_ = oneSeparator;
}

void TFormulaInput::SetText(const std::string& text) {
  Text = text;
  Evaluate();
}

void TFormulaInput::SetValue(double value, int decimals) {
  Text = IsNoValueFloat(value) ? std::string() : TrimStr(FloatValueToStr(0, decimals, value));
  Value = value;
}

}  // namespace hqz
