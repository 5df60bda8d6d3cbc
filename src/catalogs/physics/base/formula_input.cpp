#include "catalogs/physics/base/formula_input.h"

#include <algorithm>

#include "catalogs/physics/base/physics_globals.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "records/fields/field_typed.h"

namespace hqz {

bool TFormulaInput::IsBlank() const {
  return std::all_of(Text.begin(), Text.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

void TFormulaInput::Evaluate() {
  if (IsBlank()) {
    Value = kNoValueFloat;
    return;
  }
  double v = kNoValueFloat;
  Value = EvaluateFormulaText(PhysicsGlobals().VariablesCatalogue, Text, v) ? v : kNoValueFloat;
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
