/*
 * Implements the numeric fields that hold a double, which may come from a variable, a property of
 * a linked object, events or a calculation. A read takes the stored number and falls back to the
 * default when there is none; in formula mode the data and property fields evaluate their formula
 * on each read and write the result raw. The display scale lies between stored and shown numbers:
 * ValueToText applies it and SetValueFromFormula divides it out. Checking normally formats the
 * current value and checks that text, but a cheap numeric test can accept the value first. "No
 * value" is a marker number, so it is tested before arithmetic or conversion.
 */
#include "records/fields/field_float.h"

#include <algorithm>
#include <cmath>

#include "core/base/core_globals.h"
#include "core/checks/check_result.h"

#include "core/messages/message_box.h"
#include "core/objects/published.h"
#include "core/settings/config_store.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "core/values/no_value.h"
#include "records/fields/field_variant.h"
#include "records/base/value_tags.h"
#include "records/fields/field_width.h"

namespace hqz {
namespace {

// SetMinValue and SetMaxValue cut at these limits, each on its own side only.
constexpr double kMinMinValue = -1.1e17;
constexpr double kMaxMaxValue = 1.7e38;

// Whether every number that FloatValueToStr(Width, Decimals, X) can read back
// as lies within Min..Max (no range when Min > Max). The text is X rounded to
// the decimals that fit the width (fixed notation), or to 15 significant
// digits (Decimals < 0, no width), and whole numbers below 1e15 read back
// exactly: so X passes when it lies that rounding away from both ends.
// Larger numbers, more decimals and other separators are left to the text.
bool NumberTextSurelyInRange(double x, int width, int decimals, double min, double max) {
  // False means "not certain", not "out of range"; the caller then lets the text check decide.
  if (!std::isfinite(x) || std::fabs(x) >= 1e15 || decimals > 17) return false;
  const std::string& separator = CoreGlobals().DecimalSeparator;
  if (separator != "." && separator != ",") return false;
  // A general form that does not fit its width takes an exponent form with fewer digits.
  if (decimals < 0 && width > 0) return false;
  // An inverted range means no range at all, so any number that got past the tests above passes.
  if (min > max) return true;
  double error = 0;
  // Whole numbers keep an error of 0 and may lie exactly on a limit.
  if (x != std::trunc(x)) {
    if (decimals < 0) {
      // Allows more than the rounding to 15 significant digits can shift the number.
      error = std::fabs(x) * 1e-14 + 1e-38;
    } else {
      // The longest text X can give: sign, the digits of |X| + 1, separator, decimals.
      int length = (x < 0 ? 1 : 0) + 1 + (decimals > 0 ? decimals + 1 : 0);
      // Counts the digits before the separator. -123.456 with 2 decimals gives 1 + 1 + 3 = 5, and
      // two divisions of 124.456 raise that to 7, the length of "-123.46". Adding 1 to |X| covers
      // a carry such as 99.99 becoming 100.0.
      for (double a = std::fabs(x) + 1; a >= 10; a /= 10) ++length;
      // A text too long for its width loses decimals: length 7 in width 6 with 2 decimals leaves
      // 1, so the rounding error grows from 0.005 to 0.05.
      const int fewest = width > 0 && length > width ? std::max(decimals - (length - width), 0) : decimals;
      // Half a unit of the last decimal, slightly enlarged to cover the inexactness of the double
      // arithmetic itself.
      error = 0.5 * std::pow(10.0, -fewest) * (1 + 1e-9) + std::fabs(x) * 1e-15;
    }
  }
  // With range 0..10 and 2 decimals, 9.996 gives an upper bound just above 10.001 and is left to
  // the text check, although its text "10.00" would be in range.
  return min <= x - error && x + error <= max;
}

}  // namespace

HQZ_DEFINE_CLASS(TCustomFloatField, TQKNumericField)
HQZ_DEFINE_CLASS(TCalculatedField, TCustomFloatField)
HQZ_DEFINE_CLASS(TEventFloatField, TCustomFloatField)
HQZ_DEFINE_CLASS(TDataFloatField, TCustomFloatField)
HQZ_DEFINE_CLASS(TPropertyFloatField, TCustomFloatField)

// ---- TCustomFloatField ----

TCustomFloatField::TCustomFloatField() { SetTextMode = stmInsert; }

double TCustomFloatField::GetAsFloat() const {
  SetState(kStateDefaultShown, false);
  const double own = GetStoredFloat();
  // A non-blank formula that hides the default returns its own result even when that is "no
  // value"; otherwise a formula without result would be covered by the default.
  if (!IsNoValueFloat(own) || (FormulaEnabled() && FormulaHidesDefault() && !IsBlankStr(GetFormula()))) {
    ShowDefaultColour(*this, false);
    return own;
  }
  return GetDefaultValue();
}

// Evaluation changes the field although the read is const. The result goes through SetRawValue, so
// no change is notified, but in a property field a mere read can write to the linked object.
void TCustomFloatField::EvaluateFormulaOnRead() const {
  // A read in formula mode evaluates the formula into the value.
  if (FormulaEnabled()) const_cast<TCustomFloatField*>(this)->SetValueFromFormula(GetFormula());
}

double TCustomFloatField::DefaultFromEventOrValue() const {
  // A handler that assigns nothing leaves "no value", and DefaultValue is then not used as a
  // second choice.
  double value = kNoValueFloat;
  if (OnGetDefaultValue)
    OnGetDefaultValue(const_cast<TCustomFloatField&>(*this), value);
  else
    value = DefaultValue;
  return value;
}

double TCustomFloatField::GetDefaultValue() const {
  TDefaultGuard guard(*this);
  // A handler reading the sender's value would come back here; a guard that is not entered answers
  // "no value" instead.
  if (!guard.Entered()) return kNoValueFloat;
  const double value = DefaultFromEventOrValue();
  NoteDefault(*this, !IsNoValueFloat(value));
  return value;
}

// Each integer width has its own no-value marker, translated here so that it is not stored as an
// ordinary number.
void TCustomFloatField::SetAsInteger(int32_t i) { SetAsFloat(IsNoValueInt(i) ? kNoValueFloat : i); }
void TCustomFloatField::SetAsWord(uint16_t w) { SetAsFloat(w == kNoValueWord ? kNoValueFloat : w); }
void TCustomFloatField::SetAsByte(uint8_t b) { SetAsFloat(b == kNoValueByte ? kNoValueFloat : b); }

void TCustomFloatField::SetVariantValue(const TPropValue& value) {
  const double x = VariantAsFloat(value);
  // "No value" takes the way through Reset, so the default set after clearing applies here too.
  if (IsNoValueFloat(x))
    Reset();
  else
    SetAsFloat(x);
}

// In formula mode the formula text decides, so a formula without result does not count as empty.
bool TCustomFloatField::IsEmptyForCheck() const { return FormulaEnabled() ? IsBlankStr(GetFormula()) : IsEmpty(); }

std::string TCustomFloatField::GetDisplayFormat() const {
  const std::string own = TQKNumericField::GetDisplayFormat();
  // Without an own format the decimals make one: 3 gives "0.000". Zero or a negative count leaves
  // the format empty.
  if (own.empty() && numFp_ > 0) return "0." + std::string(static_cast<size_t>(numFp_), '0');
  return own;
}

std::string TCustomFloatField::GetEditFormat() const {
  const std::string own = TQKNumericField::GetEditFormat();
  if (own.empty() && numFp_ > 0) return "0." + std::string(static_cast<size_t>(numFp_), '0');
  return own;
}

std::string TCustomFloatField::GetMinText() const {
  // An inverted range has no limits to show, so both texts are empty.
  return minValue_ > maxValue_ ? std::string() : TrimStr(FloatValueToStr(0, GetNumFp(), minValue_));
}

std::string TCustomFloatField::GetMaxText() const {
  return minValue_ > maxValue_ ? std::string() : TrimStr(FloatValueToStr(0, GetNumFp(), maxValue_));
}

void TCustomFloatField::StoreValue(TObjectStream& stream) const {
  if (FormulaEnabled()) {
    TQKNumericField::StoreValue(stream);
    return;
  }
  // A shown default is written as "no value", so the loaded field follows its default again.
  WriteTaggedValue(stream, {vtFloat, IsDefaultValue() ? kNoValueFloat : GetAsFloat()});
}

// Writes the effective number, a default included, and not the formula, unlike StoreValue.
void TCustomFloatField::StoreResultText(TObjectStream& stream) const {
  TFormulaOff off(*this);
  WriteTaggedValue(stream, {vtFloat, GetAsFloat()});
}

void TCustomFloatField::LoadSetting(const std::string& keyPath, int store) {
  if (FormulaEnabled()) TQKNumericField::LoadSetting(keyPath, store);
  SetAsVariant(ConfigReadFloat(keyPath + "\\" + Name(), "V", store, GetAsFloat()));
}

void TCustomFloatField::SaveSetting(const std::string& keyPath, int store) const {
  if (FormulaEnabled()) TQKNumericField::SaveSetting(keyPath, store);
  ConfigWriteFloat(keyPath + "\\" + Name(), "V", store, IsDefaultValue() ? kNoValueFloat : GetAsFloat());
}

void TCustomFloatField::Reset() {
  TQKNumericField::Reset();
  // Makes the fixed default the field's own value after clearing; defaults from the event or a
  // property are not copied.
  if (HasOption(kOptSetDefaultValueAfterClear) && !IsNoValueFloat(DefaultValue)) SetAsVariant(DefaultValue);
}

int32_t TCustomFloatField::GetAsInteger() const { return FloatToWidth<int32_t>(GetAsFloat()); }
uint16_t TCustomFloatField::GetAsWord() const { return FloatToWidth<uint16_t>(GetAsFloat()); }
uint8_t TCustomFloatField::GetAsByte() const { return FloatToWidth<uint8_t>(GetAsFloat()); }
std::string TCustomFloatField::GetAsString() const {
  return FloatValueToStr(GetDisplayLength(), GetNumFp(), GetAsFloat());
}
int32_t TCustomFloatField::GetStoredInteger() const { return FloatToWidth<int32_t>(GetStoredFloat()); }
uint16_t TCustomFloatField::GetStoredWord() const { return FloatToWidth<uint16_t>(GetStoredFloat()); }
uint8_t TCustomFloatField::GetStoredByte() const { return FloatToWidth<uint8_t>(GetStoredFloat()); }
std::string TCustomFloatField::GetStoredString() const {
  return FloatValueToStr(GetDisplayLength(), GetNumFp(), GetStoredFloat());
}

// Lets a handler evaluate the text and evaluates it here when none did, with message boxes off
// because this also runs on plain reads. The result tells whether evaluation succeeded,
// independently of whether a value was written.
bool TCustomFloatField::SetValueFromFormula(const std::string& text) {
  double value = kNoValueFloat;
  bool result = true;
  bool dontSetValue = false;
  {
    TMessageBoxesSwitch quiet(false);
    if (!ValueFromFormulaHandler(*this, text, value, result, dontSetValue))
      result = EvaluateFieldText(*this, text, value);
  }
  // The handler can keep the value as it is; its result is still returned.
  if (dontSetValue) return result;
  // Formulas give shown units: with scale 100 a result of 50 is stored as 0.5. The no-value marker
  // is not divided, since it would no longer be recognised.
  SetRawValue(IsNoValueFloat(value) ? kNoValueFloat : value / displayScale_);
  return result;
}

// Limits the count to 0..255: -1 gives 0 and 300 gives 255. ValueToText passes the raw count
// instead, where a negative number selects the general form.
int32_t TCustomFloatField::GetNumFp() const { return numFp_ < 0 ? 0 : (numFp_ > 255 ? 255 : numFp_); }

// Makes both the display text and the edit text. An own mask comes first, then the plain form with
// width and decimals; "no value" skips the masks.
void TCustomFloatField::ValueToText(std::string& text, bool display) const {
  if (!display && FormulaEnabled()) {
    text = GetFormula();
  } else {
    // This read also settles whether a default is shown, which the last step of the method depends
    // on.
    const double stored = GetAsFloat();
    const double number = ScaleFloatValue(stored, displayScale_);
    const std::string ownDisplay = TQKNumericField::GetDisplayFormat();
    const bool empty = IsNoValueFloat(stored);
    if (display && !empty && !ownDisplay.empty())
      text = FormatFloatMask(ownDisplay, number);
    else if (!display && !empty && !TQKNumericField::GetEditFormat().empty())
      text = FormatFloatMask(TQKNumericField::GetEditFormat(), number);
    else
      text = FloatValueToStr(GetDisplayLength(), numFp_, number);
    // Left and centred texts are trimmed before being padded to the width again; otherwise the
    // blanks already in the text would shift them.
    if (GetDisplayLength() > 0) {
      if (GetAlignment() == taLeftJustify) text = PadStrRight(TrimStr(text), GetDisplayLength(), true);
      if (GetAlignment() == taCenter) text = CenterStr(TrimStr(text), GetDisplayLength());
    }
  }
  // A shown default leaves the edit text blank, so editing does not turn it into the field's own
  // value.
  if (!display && HasState(kStateDefaultShown)) text.clear();
}

bool TCustomFloatField::CheckCurrentText(bool showErrMsg) {
  // The shortcut is taken only when no message is wanted. A false answer means undecided, and the
  // full text check follows.
  if (!showErrMsg && CurrentValueSurelyPasses()) {
    // The full check is skipped here, so the result of an earlier check has to be cleared by hand.
    CheckResult().Clear();
    return true;
  }
  return TQKNumericField::CheckCurrentText(showErrMsg);
}

bool TCustomFloatField::CurrentValueSurelyPasses() {
  // What the text check would read: GetText (the edit text, blank while a
  // default shows) and, when that is blank, the shown default (ValueToText).
  if (OnGetText || OnCheckText || GetValueKind() == fvkCalculated) return false;
  if (FormulaEnabled() && !IsBlankStr(GetFormula())) return false;
  // Must come before the state is tested below, because this read sets or clears the shown-default
  // state.
  const double x = GetAsFloat();
  if (IsNoValueFloat(x)) return false;
  // A blank formula or a shown default: the display text; else the edit text.
  const bool display = FormulaEnabled() || HasState(kStateDefaultShown);
  // A mask can give a text that reads back as another number, so only the plain form is judged
  // here.
  if (!(display ? TQKNumericField::GetDisplayFormat() : TQKNumericField::GetEditFormat()).empty()) return false;
  const int32_t width = GetDisplayLength();
  if (width > 0 && (GetAlignment() == taLeftJustify || GetAlignment() == taCenter)) return false;
  // The limits apply to the number as shown, so the scaled value is compared and not the stored
  // one.
  return NumberTextSurelyInRange(ScaleFloatValue(x, displayScale_), width, numFp_, GetMinValue(), GetMaxValue());
}

void TCustomFloatField::SetNumFp(int32_t n) {
  if (n == numFp_) return;
  numFp_ = n;
  RefreshControls(false, false);
}

// For example -1e20 becomes -1.1e17. A minimum above the maximum is accepted and means "no range".
void TCustomFloatField::SetMinValue(double x) { minValue_ = x < kMinMinValue ? kMinMinValue : x; }
void TCustomFloatField::SetMaxValue(double x) { maxValue_ = x > kMaxMaxValue ? kMaxMaxValue : x; }

void TCustomFloatField::SetDisplayScale(double x) {
  // Zero and "no value" become 1, because SetValueFromFormula divides by the scale.
  const double scale = IsNoValueFloat(x) || x == 0 ? 1.0 : x;
  if (scale == displayScale_) return;
  displayScale_ = scale;
  RefreshControls(false, false);
}

// ---- TCalculatedField ----

TCalculatedField::TCalculatedField() { SetReadOnly(true); }

// Nothing is stored: each read calls the handler, and neither default nor formula takes part. If
// the first call throws a standard exception, the handler is called once more with whatever result
// holds by then; a second exception reaches the caller.
double TCalculatedField::GetAsFloat() const {
  double result = kNoValueFloat;
  if (!OnCalculate) return result;
  auto& self = const_cast<TCalculatedField&>(*this);
  try {
    OnCalculate(self, result);
  } catch (const std::exception&) {
    OnCalculate(self, result);
  }
  return result;
}

// As reads calculate anew, refreshing the controls is all a recalculation needs.
bool TCalculatedField::Recalculate() {
  RefreshControls(false, false);
  return true;
}

// ---- TEventFloatField ----

double TEventFloatField::GetStoredFloat() const {
  auto& self = const_cast<TEventFloatField&>(*this);
  if (OnGetValue) {
    double value = kNoValueFloat;
    OnGetValue(self, value);
    return value;
  }
  if (!OnGetFormula) return kNoValueFloat;
  double value = kNoValueFloat;
  EvaluateFieldText(*this, GetFormula(), value);
  return value;
}

// Both handlers can run for one change: the number goes to OnSetValue, its formula text to
// OnSetFormula. Outside formula mode the latter gets an empty text.
void TEventFloatField::SetAsFloat(double x) {
  if (x == GetStoredFloat()) return;
  if (OnSetValue) OnSetValue(*this, x);
  if (OnSetFormula) {
    bool useDefaultProc = false;
    OnSetFormula(*this, FormulaEnabled() ? FormulaText(x) : std::string(), useDefaultProc);
  }
  DoChange();
  RefreshControls(false, false);
}

std::string TEventFloatField::GetFormula() const { return EventFieldFormula(*this, OnGetFormula); }

void TEventFloatField::SetFormula(const std::string& text) { SetEventFieldFormula(*this, text, OnSetFormula); }

void TEventFloatField::SetRawValue(double x) {
  if (OnSetValue) OnSetValue(*this, x);
}

// ---- TDataFloatField ----

double TDataFloatField::GetStoredFloat() const {
  // Must come before value_ is returned, since evaluating the formula replaces it.
  EvaluateFormulaOnRead();
  return value_;
}

void TDataFloatField::SetAsFloat(double x) {
  if (x == value_) return;
  value_ = x;
  // In formula mode the number also becomes the formula; with the old one left in place, the next
  // read would evaluate it and overwrite the new value.
  formula_ = FormulaEnabled() ? FormulaText(x) : std::string();
  DoChange();
  RefreshControls(false, false);
}

void TDataFloatField::SetFormula(const std::string& text) {
  if (text == GetFormula() || text == kNotAvailableText) return;
  formula_ = text;
  EvaluateText(text);
  // With formulas off the text is still evaluated once, as an input such as "2+3" would be, but
  // not kept.
  if (!FormulaEnabled()) formula_.clear();
  RefreshControls(false, false);
}

// ---- TPropertyFloatField ----

double TPropertyFloatField::GetStoredFloat() const {
  EvaluateFormulaOnRead();
  return valueProperty_.ReadFloat(GetLinkedObject());
}

void TPropertyFloatField::SetAsFloat(double x) {
  TStreamableObject* obj = GetLinkedObject();
  if (!obj || x == GetStoredFloat()) return;
  // In formula mode the number is written as a formula, and SetFormula evaluates it. A value
  // written directly would be replaced on the next read, when the old formula is evaluated.
  if (FormulaEnabled()) {
    SetFormula(FormulaText(x));
    return;
  }
  valueProperty_.Write(*this, obj, x, kMsgWrongValueProperty);
  DoChange();
  RefreshControls(false, false);
}

std::string TPropertyFloatField::GetFormula() const {
  if (!FormulaEnabled()) return {};
  return formulaProperty_.ReadString(GetLinkedObject(), this, kMsgWrongFormulaProperty);
}

void TPropertyFloatField::SetFormula(const std::string& text) {
  TStreamableObject* obj = GetLinkedObject();
  // Nothing happens outside formula mode, without a linked object, or for the not-available text,
  // which is a display text and no formula.
  if (!FormulaEnabled() || !obj || text == kNotAvailableText || text == GetFormula()) return;
  formulaProperty_.Write(*this, obj, text, kMsgWrongFormulaProperty);
  EvaluateText(text);
  RefreshControls(false, false);
}

void TPropertyFloatField::SetRawValue(double x) {
  if (TStreamableObject* obj = GetLinkedObject()) valueProperty_.Write(*this, obj, x, kMsgWrongValueProperty);
}

double TPropertyFloatField::GetDefaultValue() const {
  // The order is event, fixed DefaultValue, then the linked object's default property.
  if (OnGetDefaultValue || !IsNoValueFloat(DefaultValue)) return TCustomFloatField::GetDefaultValue();
  TDefaultGuard guard(*this);
  if (!guard.Entered()) return kNoValueFloat;
  const double value =
      defaultProperty_.ReadFloat(GetLinkedObject(), this, kMsgWrongDefaultValueProperty);
  NoteDefault(*this, !IsNoValueFloat(value));
  return value;
}

void TPropertyFloatField::SetFormulaProperty(const std::string& name) {
  formulaProperty_.SetName(name);
  // Naming a property turns formula mode on and a blank name turns it off, so the name and the
  // mode change together.
  SetFormulaEnabled(!IsBlankStr(name));
}

// ---- published properties ----

void TCustomFloatField::Publish(TPropertyTable& t) {
  using F = TCustomFloatField;
  t.Add(FieldProp<&F::DefaultValue>("DefaultValue", TPropKind::Float));
  t.Boolean("SetDefaultValueAfterClear", &F::GetSetDefaultValueAfterClear, &F::SetSetDefaultValueAfterClear);
  t.Integer("NumFp", &F::GetNumFpValue, &F::SetNumFp);
  t.Float("MinValue", &F::GetMinValueProp, &F::SetMinValue);
  t.Float("MaxValue", &F::GetMaxValueProp, &F::SetMaxValue);
  t.Float("DisplayScale", &F::GetDisplayScale, &F::SetDisplayScale);
  t.Add(FieldProp<&F::Increment>("Increment", TPropKind::Float));
  t.Event("OnGetDefaultValue", &F::OnGetDefaultValue);
}

void TCalculatedField::Publish(TPropertyTable& t) {
  t.Event("OnCalculate", &TCalculatedField::OnCalculate);
  // Published without a setter, as the value is the result of the calculation.
  t.Float("Value", &TCalculatedField::GetAsFloat);
}

void TEventFloatField::Publish(TPropertyTable& t) {
  using F = TEventFloatField;
  t.Event("OnGetFormula", &F::OnGetFormula);
  t.Event("OnSetFormula", &F::OnSetFormula);
  t.Event("OnSetValue", &F::OnSetValue);
  t.Event("OnGetValue", &F::OnGetValue);
}

void TDataFloatField::Publish(TPropertyTable& t) {
  using F = TDataFloatField;
  t.Float("Value", &F::GetValue, &F::SetAsFloat);
  t.String("Formula", &F::GetFormula, &F::SetFormula);
}

void TPropertyFloatField::Publish(TPropertyTable& t) {
  using F = TPropertyFloatField;
  t.String("ValueProperty", &F::GetValueProperty, &F::SetValueProperty);
  t.String("FormulaProperty", &F::GetFormulaProperty, &F::SetFormulaProperty);
  t.String("DefaultValueProperty", &F::GetDefaultValueProperty, &F::SetDefaultValueProperty);
}

}  // namespace hqz
