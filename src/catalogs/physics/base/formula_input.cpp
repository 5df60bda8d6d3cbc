#include "catalogs/physics/base/formula_input.h"

#include <algorithm>
#include <atomic>
#include <string_view>

#include "catalogs/physics/base/physics_globals.h"
#include "core/base/core_globals.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "records/fields/field_typed.h"

namespace hqz {

namespace {

std::atomic<uint64_t> inputChanges{0};

// The variables catalogue and the one-character decimal separator (0 when
// the separator is not one character: no evaluation is kept under it).
const IVariablesCatalogue* PresentVariables() { return PhysicsGlobals().VariablesCatalogue; }
char PresentSeparator() {
  const std::string& separator = CoreGlobals().DecimalSeparator;
  return separator.size() == 1 ? separator[0] : 0;
}

// Digits, blanks, separators, signs, operators and brackets only: a
// variable's symbol begins with a letter, so such a text names none.
bool NamesNoVariable(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c >= '0' && c <= '9') || std::string_view(" .,+-*/()=").find(c) != std::string_view::npos;
  });
}

}  // namespace

uint64_t TFormulaInput::Changes() { return inputChanges.load(std::memory_order_relaxed); }

void TFormulaInput::Changed() { inputChanges.fetch_add(1, std::memory_order_relaxed); }

TFormulaInput& TFormulaInput::operator=(const TFormulaInput& other) {
  text_ = other.text_;
  value_ = other.value_;
  evaluatedValue_ = other.evaluatedValue_;
  evaluatedBy_ = other.evaluatedBy_;
  evaluatedSeparator_ = other.evaluatedSeparator_;
  evaluatedText_ = other.evaluatedText_;
  Changed();
  return *this;
}

bool TFormulaInput::IsBlank() const {
  return std::all_of(text_.begin(), text_.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

void TFormulaInput::Evaluate() { Evaluate(PhysicsGlobals().VariablesCatalogue); }

void TFormulaInput::Evaluate(IVariablesCatalogue* variables) {
  // A blank text reads nothing but the text; the kept evaluation may stay,
  // it still holds for its own text.
  if (IsBlank()) {
    value_ = kNoValueFloat;
    return;
  }
  const char oneSeparator = PresentSeparator();
  if (evaluatedSeparator_ && evaluatedSeparator_ == oneSeparator && evaluatedBy_ == variables &&
      value_ == evaluatedValue_ && text_ == evaluatedText_)
    return;
  evaluatedSeparator_ = 0;
  double v = kNoValueFloat;
  value_ = EvaluateFormulaText(variables, text_, v) ? v : kNoValueFloat;
  if (!oneSeparator || !NamesNoVariable(text_)) return;
  evaluatedText_ = text_;
  evaluatedValue_ = value_;
  evaluatedBy_ = variables;
  evaluatedSeparator_ = oneSeparator;
}

void TFormulaInput::SetText(const std::string& text) {
  text_ = text;
  Changed();
  Evaluate();
}

void TFormulaInput::SetValue(double value, int decimals) {
  text_ = IsNoValueFloat(value) ? std::string() : TrimStr(FloatValueToStr(0, decimals, value));
  value_ = value;
  Changed();
}

void TFormulaInput::SetEvaluatedValue(double value) {
  value_ = value;
  Changed();
}

void TFormulaGroup::Begin() {
  changes_ = TFormulaInput::Changes();
  by_ = PresentVariables();
  separator_ = PresentSeparator();
  constant_ = true;
}

void TFormulaGroup::Evaluate(TFormulaInput& input) {
  input.Evaluate();
  constant_ = constant_ && input.IsConstant();
}

bool TFormulaGroup::Holds() const {
  return constant_ && separator_ && separator_ == PresentSeparator() && by_ == PresentVariables() &&
         changes_ == TFormulaInput::Changes();
}

}  // namespace hqz
