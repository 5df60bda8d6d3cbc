/*
 * Keeps a formula's text and its evaluated value together.
 */
#include "catalogs/physics/formula_input.h"

#include <algorithm>

#include "core/input/calc_express.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"

namespace hqz {

bool TFormulaInput::IsBlank() const {
  return std::all_of(Text.begin(), Text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

void TFormulaInput::Evaluate() {
  Value = kNoValueFloat;
  if (IsBlank()) return;
  double v = 0;
  // A result of zero means success; on failure Value stays at no value.
  if (!EvaluateExpression(TrimStr(Text), v)) Value = v;
}

void TFormulaInput::SetText(const std::string& text) {
  Text = text;
  Evaluate();
}

// Value keeps its full precision although the text is rounded, until the next Evaluate reads the
// text.
void TFormulaInput::SetValue(double value, int decimals) {
  Text = IsNoValueFloat(value) ? std::string() : TrimStr(FloatValueToStr(0, decimals, value));
  Value = value;
}

}  // namespace hqz
