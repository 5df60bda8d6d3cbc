#include "records/fields/field_numeric.h"

#include "core/checks/check_result.h"
#include "core/input/value_entry.h"
#include "core/messages/message_box.h"
#include "core/text/text_utils.h"
#include "records/fields/field_typed.h"

namespace hqz {
namespace {

bool IsFormulaOnlySign(const std::string& text) { return TrimStr(text) == "="; }

}  // namespace

HQZ_DEFINE_CLASS(TQKFormulaField, TQKField)
HQZ_DEFINE_CLASS(TQKNumericField, TQKFormulaField)

// ---- TQKFormulaField ----

void TQKFormulaField::Publish(TPropertyTable& t) {
  using F = TQKFormulaField;
  t.Boolean("FormulaEnabled", static_cast<bool (F::*)() const>(&F::FormulaEnabled), &F::SetFormulaEnabled);
}

void TQKFormulaField::SetFormulaEnabled(bool on) {
  if (on == formulaEnabled_) return;
  formulaEnabled_ = on;
  FormulaModeChanged();
  RefreshControls(false, false);
}

bool TQKFormulaField::IsDefaultValue() const {
  if (!formulaEnabled_) return TQKField::IsDefaultValue();
  return !IsEmpty() && IsBlankStr(GetFormula());
}

// ---- TQKNumericField ----

void TQKNumericField::Publish(TPropertyTable& t) {
  t.Integer("InherNumOptions", &TCustomQKField::GetInherNumOptions, &TCustomQKField::SetInherNumOptions);
}

TQKNumericField::TQKNumericField() { SetAlignment(taRightJustify); }

void TQKNumericField::SetAsString(const std::string& text) {
  if (text == kNotAvailableText) return;
  if (FormulaEnabled()) {
    SetFormula(text);
    return;
  }
  if (!OnGetValueFromFormula && CheckText(text, false, false) != 0) return;
  EvaluateText(text);
}

void TQKNumericField::FillCheckDetails(const std::string& text) const {
  TCheckResult& result = CheckResult();
  result.MinValue = GetMinValue();
  result.MaxValue = GetMaxValue();
  result.Units = GetUnits();
  result.ValueKind = GetValueKind();
  result.EnteredText = text;
}

uint8_t TQKNumericField::CheckText(const std::string& text, bool validateStrict, bool showErrMsg) {
  TCheckDepth depth(*this);
  if (!OnCheckText) return DefaultCheckText(text, validateStrict, showErrMsg);
  CheckResult().Clear();
  uint8_t verdict = 0;
  bool useDefaultProc = false;
  OnCheckText(*this, showErrMsg, validateStrict, TrimStr(text), verdict, useDefaultProc);
  if (useDefaultProc) return DefaultCheckText(text, validateStrict, showErrMsg);
  if (verdict == 0) return 0;
  if (CheckResult().Kind() == ckNone) CheckResult().SetId(verdict);
  FillCheckDetails(text);
  return static_cast<uint8_t>(verdict | kHandlerVerdict);
}

uint8_t TQKNumericField::DefaultCheckText(const std::string& text, bool validateStrict, bool showErrMsg) {
  TCheckResult& result = CheckResult();
  result.Clear();
  TCheckDepth depth(*this);
  const bool boxesBefore = MessageBoxesEnabled();
  uint8_t verdict = 0;
  {
    TMessageBoxesSwitch quiet(false);
    if (validateStrict && (IsBlankStr(text) || IsFormulaOnlySign(text)) && IsEmpty() && !GetCalculated()) {
      result.SetId(ckMissingValue);
      verdict = ckMissingValue;
    } else {
      const bool ok = GetVarCat(*this) ? GetVarCat(*this)->CheckFieldValue(text, GetMinValue(), GetMaxValue())
                                       : StrToFloatInRange(text, -1, GetMinValue(), GetMaxValue());
      if (!ok) {
        if (result.Kind() == ckNone) result.SetId(ckWrongText);
        verdict = static_cast<uint8_t>(result.Kind());
      }
    }
    if (verdict != 0) FillCheckDetails(text);
  }
  if (verdict != 0 && showErrMsg) {
    TMessageBoxesSwitch restore(boxesBefore);
    result.FieldCaption = GetCaption();
    ShowCheckResult();
  }
  return verdict;
}

bool TQKNumericField::CheckCurrentText(bool showErrMsg) {
  const std::string text = GetText();
  if (!IsFormulaOnlySign(text)) return CheckCurrentTextAs(text, showErrMsg);
  TCheckResult& result = CheckResult();
  result.Clear();
  result.SetId(ckMissingValue);
  result.ValueKind = GetValueKind();
  if (showErrMsg) {
    result.FieldCaption = GetCaption();
    ShowCheckResult();
  }
  return false;
}

}  // namespace hqz
