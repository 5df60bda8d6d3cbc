#include "records/fields/field_string.h"

#include <algorithm>
#include <cstdio>

#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/input/value_entry.h"
#include "core/messages/message_box.h"
#include "core/objects/published.h"
#include "core/text/string_table.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "records/base/records_messages.h"
#include "records/binding/record_globals.h"

namespace hqz {
namespace {

// "TtPpFfNn": the first letter is written for true, the fifth for false.
std::string BoolLetters() {
  const std::string& letters = RecordsGlobals().BoolLetters;
  return letters.size() >= 5 ? letters : LoadStr(kMsgBoolLetters);
}

std::string TrueLetters() {
  const std::string& letters = RecordsGlobals().TrueLetters;
  return letters.empty() ? BoolLetters().substr(0, 1) : letters;
}

ISymbolCatalogue* SymbolCat(const TCustomQKField& field) { return dynamic_cast<ISymbolCatalogue*>(field.GetCat()); }

}  // namespace

HQZ_DEFINE_CLASS(TCustomStringField, TQKFormulaField)
HQZ_DEFINE_CLASS(TEventStringField, TCustomStringField)
HQZ_DEFINE_CLASS(TDataStringField, TCustomStringField)
HQZ_DEFINE_CLASS(TPropertyStringField, TCustomStringField)

// ---- TCustomStringField ----

bool TCustomStringField::BooleanOf(const std::string& text) {
  if (text.empty()) return false;
  return AnsiUpperCase(TrueLetters()).find(AnsiUpperCase(text.substr(0, 1))) != std::string::npos;
}

int8_t TCustomStringField::BooleanExtOf(const std::string& text) {
  if (IsBlankStr(text)) return -1;
  return BooleanOf(text) ? 1 : 0;
}

double TCustomStringField::FloatOf(const std::string& text) const {
  double x = kNoValueFloat;
  return EvaluateFieldText(*this, text, x) ? x : kNoValueFloat;
}

int32_t TCustomStringField::GetAsInteger() const {
  TMessageBoxesSwitch quiet(false);
  int32_t v = kNoValueInt;
  return StrToIntValue(GetAsString(), v) ? v : kNoValueInt;
}

uint16_t TCustomStringField::GetAsWord() const {
  TMessageBoxesSwitch quiet(false);
  uint16_t v = kNoValueWord;
  return StrToWordValue(GetAsString(), v) ? v : kNoValueWord;
}

uint8_t TCustomStringField::GetAsByte() const {
  TMessageBoxesSwitch quiet(false);
  uint8_t v = kNoValueByte;
  return StrToByteValue(GetAsString(), v) ? v : kNoValueByte;
}

void TCustomStringField::SetAsBoolean(bool b) { SetAsString(BoolLetters().substr(b ? 0 : 4, 1)); }

void TCustomStringField::SetAsBooleanExt(int8_t b) {
  if (b < 0)
    SetAsString(std::string());
  else
    SetAsBoolean(b > 0);
}

void TCustomStringField::SetAsFloat(double x) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", x);
  std::string text = buffer;
  if (const size_t dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, CoreGlobals().DecimalSeparator);
  SetAsString(text);
}

void TCustomStringField::SetAsInteger(int32_t i) { SetAsString(IntValueToStr(i, GetDisplayLength())); }
void TCustomStringField::SetAsWord(uint16_t w) { SetAsString(WordValueToStr(w, GetDisplayLength())); }
void TCustomStringField::SetAsByte(uint8_t b) { SetAsString(ByteValueToStr(b, GetDisplayLength())); }

void TCustomStringField::SetVariantValue(const TPropValue& value) {
  switch (value.Kind()) {
    case TPropKind::Float: SetAsFloat(value.AsFloat()); break;
    case TPropKind::Integer: SetAsString(std::to_string(value.AsInteger())); break;
    case TPropKind::Boolean: SetAsBoolean(value.AsBoolean()); break;
    default: SetAsString(value.AsString()); break;
  }
}

std::string TCustomStringField::NotedDefault(std::string text) const {
  NoteDefault(*this, !text.empty());
  return text;
}

std::string TCustomStringField::GetDefaultValue() const {
  TDefaultGuard guard(*this);
  if (!guard.Entered()) return {};
  std::string text;
  if (OnGetDefaultValue) OnGetDefaultValue(const_cast<TCustomStringField&>(*this), text);
  return NotedDefault(std::move(text));
}

std::string TCustomStringField::GetAsString() const {
  SetState(kStateDefaultShown, false);
  std::string own = GetStoredString();
  if (!own.empty()) {
    ShowDefaultColour(*this, false);
    return own;
  }
  return GetDefaultValue();
}

uint8_t TCustomStringField::CheckText(const std::string& text, bool validateStrict, bool showErrMsg) {
  TCheckDepth depth(*this);
  if (!OnCheckText) return DefaultCheckText(text, validateStrict, showErrMsg);
  TCheckResult& result = CheckResult();
  result.Clear();
  uint8_t verdict = 0;
  bool useDefaultProc = false;
  const std::string checked = GetCat() ? TrimStr(text) : text;
  OnCheckText(*this, false, validateStrict, checked, verdict, useDefaultProc);
  if (useDefaultProc) return DefaultCheckText(text, validateStrict, showErrMsg);
  if (verdict == 0) return 0;
  if (verdict != result.Kind() && verdict != ckMessage) result.SetId(verdict);
  if (ISymbolCatalogue* cat = SymbolCat(*this)) result.CatalogueName = cat->CatalogueCaption();
  result.ValueKind = GetValueKind();
  result.EnteredText = checked;
  result.AddParamStr(checked);
  if (showErrMsg) ShowCheckResult();
  return static_cast<uint8_t>(verdict | kHandlerVerdict);
}

uint8_t TCustomStringField::CheckTextEx(const std::string& text, bool validateStrict, bool showErrMsg, int32_t& extra) {
  extra = 0;
  return DefaultCheckText(text, validateStrict, showErrMsg);
}

uint8_t TCustomStringField::DefaultCheckText(const std::string& text, bool /*validateStrict*/, bool showErrMsg) {
  TCheckDepth depth(*this);
  TCheckResult& result = CheckResult();
  result.Clear();
  ISymbolCatalogue* cat = SymbolCat(*this);
  if (!cat || IsBlankStr(text)) return 0;
  const std::string upper = AnsiUpperCase(TrimStr(text));
  if (cat->HasDisplaySymbol(upper)) return 0;
  result.SetId(ckNoCatalogueElement);
  result.ValueKind = GetValueKind();
  result.EnteredText = upper;
  result.CatalogueName = cat->CatalogueCaption();
  if (showErrMsg) ShowCheckResult();
  return ckNoCatalogueElement;
}

void TCustomStringField::ValueToText(std::string& text, bool display) const {
  SetState(kStateDefaultShown, false);
  TQKFormulaField::ValueToText(text, display);
  if (display && MultyLine) std::replace(text.begin(), text.end(), '|', ' ');
}

void TCustomStringField::Publish(TPropertyTable& t) {
  using F = TCustomStringField;
  t.Add(FieldProp<&F::MultyLine>("MultyLine", TPropKind::Boolean));
  t.Boolean("LenCompare", &F::GetLenCompare, &F::SetLenCompare);
  t.Boolean("BuildingItemNoCompare", &F::GetBuildingItemNoCompare, &F::SetBuildingItemNoCompare);
  t.Event("OnGetDefaultValue", &F::OnGetDefaultValue);
}

// ---- the variants ----

std::string TEventStringField::GetStoredString() const {
  if (!OnGetText) return {};
  std::string text;
  bool useDefaultProc = false;
  OnGetText(const_cast<TEventStringField&>(*this), text, false, useDefaultProc);
  return useDefaultProc ? std::string() : text;
}

void TEventStringField::SetAsString(const std::string& text) {
  if (text == kNotAvailableText || !OnSetText || text == GetStoredString()) return;
  bool useDefaultProc = false;
  OnSetText(*this, text, useDefaultProc);
  DoChange();
  RefreshControls(false, false);
}

void TDataStringField::SetAsString(const std::string& text) {
  if (text == kNotAvailableText || text == text_) return;
  text_ = text;
  DoChange();
  RefreshControls(false, false);
}

void TDataStringField::Publish(TPropertyTable& t) {
  t.String("Text", &TDataStringField::GetText, &TDataStringField::SetText);
}

std::string TPropertyStringField::GetStoredString() const {
  return valueProperty_.ReadString(GetLinkedObject());
}

void TPropertyStringField::SetAsString(const std::string& text) {
  TStreamableObject* obj = GetLinkedObject();
  if (text == kNotAvailableText || !obj || text == GetStoredString()) return;
  valueProperty_.Write(*this, obj, text, kMsgWrongValueProperty);
  DoChange();
  RefreshControls(false, false);
}

std::string TPropertyStringField::GetDefaultValue() const {
  if (OnGetDefaultValue) return TCustomStringField::GetDefaultValue();
  TDefaultGuard guard(*this);
  if (!guard.Entered()) return {};
  return NotedDefault(
      defaultProperty_.ReadString(GetLinkedObject(), this, kMsgWrongDefaultValueProperty));
}

void TPropertyStringField::Publish(TPropertyTable& t) {
  using F = TPropertyStringField;
  t.String("ValueProperty", &F::GetValueProperty, &F::SetValueProperty);
  t.String("DefaultValueProperty", &F::GetDefaultValueProperty, &F::SetDefaultValueProperty);
}

}  // namespace hqz
