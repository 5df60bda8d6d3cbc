// Checking a field's text before it is accepted, and the error items of
// wrong or missing values. Checks never raise: they fill CheckResult() and
// answer a verdict (0 passes).
#include "core/checks/check_result.h"
#include "core/checks/error_writer.h"
#include "core/text/text_utils.h"
#include "records/binding/field.h"

namespace hqz {
namespace {

uint8_t LevelOf(TMsgLevel level) {
  switch (level) {
    case msglHelp: return 5;
    case msglWarning: return 6;
    case msglSeriousWarning: return 7;
    case msglFatalError: break;
  }
  return 8;
}

}  // namespace

uint8_t TCustomQKField::CheckText(const std::string& text, bool validateStrict, bool showErrMsg) {
  TCheckDepth depth(*this);
  TCheckResult& result = CheckResult();
  result.Clear();
  if (!OnCheckText) return 0;
  uint8_t verdict = 0;
  bool useDefaultProc = false;
  const std::string checked = cat_ ? TrimStr(text) : text;
  OnCheckText(*this, showErrMsg, validateStrict, checked, verdict, useDefaultProc);
  if (useDefaultProc) return DefaultCheckText(text, validateStrict, showErrMsg);
  if (verdict == 0) return 0;
  if (result.Kind() != verdict) result.SetId(verdict);
  result.ValueKind = GetValueKind();
  result.EnteredText = checked;
  return static_cast<uint8_t>(verdict | kHandlerVerdict);
}

uint8_t TCustomQKField::DefaultCheckText(const std::string& /*text*/, bool /*validateStrict*/, bool /*showErrMsg*/) {
  CheckResult().Clear();
  CheckResult().SetId(ckNone);
  return 0;
}

uint8_t TCustomQKField::CheckTextEx(const std::string& text, bool validateStrict, bool showErrMsg, int32_t& extra) {
  extra = 0;
  return DefaultCheckText(text, validateStrict, showErrMsg);
}

uint8_t TCustomQKField::CheckTextRequired(const std::string& text, bool showErrMsg) {
  TCheckDepth depth(*this);
  if (!IsBlankStr(text)) return CheckText(text, true, showErrMsg);
  TCheckResult& result = CheckResult();
  result.SetId(ckMissingValue);
  result.ValueKind = GetValueKind();
  if (showErrMsg) {
    result.FieldCaption = GetCaption();
    ShowCheckResult();
  }
  return ckMissingValue;
}

bool TCustomQKField::IsCurrentTextAcceptable() {
  return CheckText(GetText(), GetRequired() && !GetReadOnly(), false) == 0;
}

bool TCustomQKField::CheckCurrentText(bool showErrMsg) {
  TCheckDepth depth(*this);
  if (GetValueKind() == fvkBoolean) return true;
  return CheckCurrentTextAs(GetText(), showErrMsg);
}

bool TCustomQKField::CheckCurrentTextAs(const std::string& text, bool showErrMsg) {
  TCheckDepth depth(*this);
  if (GetValueKind() == fvkBoolean) return true;
  const uint8_t r = CheckTextRequired(text, showErrMsg);
  if (r == 0 || r == kHandlerVerdict) return true;
  if ((r & kHandlerVerdict) != 0) return false;
  // A blank edit text of a field that shows its default value: the default
  // decides. A formula field's edit text is its formula, so the question is
  // put to the value, not to what GetText noted.
  if (!IsDefaultValue()) return false;
  std::string display;
  ValueToText(display, true);
  return CheckTextRequired(display, showErrMsg) == 0;
}

bool TCustomQKField::AddCheckErrors(uint16_t errorType, int32_t messageId, const std::string& prefix) {
  if (GetRequired() && !GetCalculated() && GetValueKind() != fvkBoolean) {
    if (IsValid()) return true;
    if (CheckResult().Kind() == ckMissingValue) CheckResult().Level = LevelOf(RequiredMsgLevel);
  } else if (IsCurrentTextAcceptable()) {
    return true;
  }
  if (TCustomErrorsWriter* writer = ErrorsWriter()) {
    const bool captionOnly = prefix == "~~";
    writer->AddCheckErrorItem(errorType, -1, 0, static_cast<int32_t>(GetGlobalId2()), messageId,
                              captionOnly ? GetCaptionForError() : prefix,
                              captionOnly ? std::string() : GetCaptionForError());
  }
  return false;
}

}  // namespace hqz
