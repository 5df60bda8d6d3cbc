/*
 * Reads, writes, evaluates and checks the values of typed fields. Property reads resolve the name
 * through the link, take the typed getter when the kind matches and otherwise convert a general
 * value, so missing or failing properties end as the no-value marker. Formula texts go through one
 * evaluator, which uses the field's variables catalogue or the number parser, and FormulaTextOf
 * tests its candidates with that same parser. Failures are passed on in the shared CheckResult,
 * which is cleared before it is filled, so a caller must read it before the next check.
 */
#include "records/fields/field_typed.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/checks/check_result.h"
#include "core/input/value_entry.h"
#include "core/messages/message_box.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/base/records_messages.h"
#include "records/fields/field_width.h"
#include "records/lookups/lookup.h"

namespace hqz {
namespace {

// The program's own exceptions carry their text in Message(), so they are told apart by a cast
// before what() is used for the rest.
std::string MessageOf(const std::exception& e) {
  if (const auto* own = dynamic_cast<const Exception*>(&e)) return own->Message();
  return e.what();
}

void ShowPropertyError(const TCustomQKField& field, uint32_t msgId, const std::string& property,
                       const std::string& reason) {
  ShowErrorId(msgId, {field.QualifiedName(), property, reason});
}

// X in general form with Digits significant digits, "." as the separator and
// no "+" in the exponent.
std::string GeneralText(double x, int digits) {
  // At most 17 digits are asked for, so sign, point, digits and an exponent such as e-308 take 24
  // characters and fit.
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, x);
  std::string text = buffer;
  std::erase(text, '+');
  return text;
}

// The comparison is exact on purpose: a text that only comes close would change the stored value
// when entered again. Boxes are off because many candidates are expected to fail.
bool ReadsBackAs(const std::string& text, double scale, double x) {
  TMessageBoxesSwitch quiet(false);
  double v = kNoValueFloat;
  return StrToFloatValue(text, v) && v / scale == x;
}

}  // namespace

IVariablesCatalogue* GetVarCat(const TCustomQKField& field) {
  return field.varCat_.Of(field.GetCat());
}

TDefaultGuard::TDefaultGuard(const TQKField0& field)
    : field_(field), entered_(!field.HasState(TQKField0::kStateDefaultGuard)) {
  // Only the outermost guard sets the state; a nested one finds it set, and its destructor then
  // leaves it for the outer one to clear.
  if (entered_) field_.SetState(TQKField0::kStateDefaultGuard, true);
}

TDefaultGuard::~TDefaultGuard() {
  if (entered_) field_.SetState(TQKField0::kStateDefaultGuard, false);
}

void ShowDefaultColour(const TCustomQKField& field, bool defaultShown) {
  // A read notes what it showed; the colour is derived from that when drawn
  // (GetShownFontColor), so the field's own font colour is never written.
  if (field.HasState(TQKField0::kStateDefaultColour) == defaultShown) return;
  field.SetState(TQKField0::kStateDefaultColour, defaultShown);
  field.RefreshControls(true, false);
}

// A default found with flag off changes the colour only. When none is found the default-shown flag
// is left as it is, not reset.
void NoteDefault(const TCustomQKField& field, bool found, bool flag) {
  if (found && flag) field.SetDefaultValueShown(true);
  ShowDefaultColour(field, found);
}

std::string FormulaTextOf(double x, double scale) {
  if (IsNoValueFloat(x)) return {};
  const double shown = x * scale;
  std::string text;
  // Tries rising precision and keeps the first text that survives the round trip. With x 0.25 and
  // scale 100 the product is 25: one digit gives 2e01, which reads back as 0.2, and two digits
  // give 25, which reads back as 0.25.
  for (int digits = 1; digits <= 17 && text.empty(); ++digits) {
    const std::string candidate = GeneralText(shown, digits);
    if (ReadsBackAs(candidate, scale, x)) text = candidate;
  }
  // The product may lie beside the number whose quotient gives X back.
  for (double near = shown, step = 0; text.empty() && step < 8; ++step) {
    // Moves away from zero one representable double at a time, at most eight steps, writing 17
    // digits so that neighbouring doubles get different texts.
    near = std::nextafter(near, x * scale > 0 ? HUGE_VAL : -HUGE_VAL);
    const std::string candidate = GeneralText(near, 17);
    if (ReadsBackAs(candidate, scale, x)) text = candidate;
  }
  // Last resort when no candidate reads back exactly: the product itself at full precision.
  if (text.empty()) text = GeneralText(shown, 17);
  const std::string& separator = CoreGlobals().DecimalSeparator;
  // The separator is changed only after the candidates were tested, as those are written with a
  // point. With a comma as separator 0.5 becomes 0,5.
  if (const size_t dot = text.find('.'); dot != std::string::npos && separator != ".") text.replace(dot, 1, separator);
  return text;
}

bool EvaluateFormulaText(IVariablesCatalogue* varCat, const std::string& text, double& value) {
  // Set first, so that a blank text returns true with the no-value marker and not with what the
  // caller had in the variable.
  value = kNoValueFloat;
  // Most formula texts are blank, and a blank text has no value whoever reads it.
  if (IsBlankStr(text)) return true;
  TMessageBoxesSwitch quiet(false);
  if (varCat) return varCat->GetFieldValue(text, value);
  return StrToFloatValue(text, value);
}

bool EvaluateFieldText(const TCustomQKField& field, const std::string& text, double& value) {
  return EvaluateFormulaText(GetVarCat(field), text, value);
}

// A name made of blanks counts as not set.
bool TFieldProperty::IsSet() const { return !IsBlankStr(link_.Name()); }

TPropValue TFieldProperty::Read(const TStreamableObject* obj) const {
  if (!obj) return {};
  try {
    return link_.Get(*obj);
  } catch (const std::exception&) {
    // The getter's failure looks the same to the caller as an absent value; ReadReporting is the
    // variant that tells the user.
    return {};
  }
}

TPropValue TFieldProperty::ReadReporting(const TCustomQKField& field, const TStreamableObject* obj,
                                         uint32_t msgId) const {
  if (!obj) return {};
  try {
    return link_.Get(*obj);
  } catch (const std::exception& e) {
    ShowPropertyError(field, msgId, link_.Name(), MessageOf(e));
    return {};
  }
}

namespace {

// A typed getter's answer as PropAsFloat, PropAsInteger and PropAsString
// give it from the general getter's value.
double FromTyped(double x) { return x; }
// Beyond 32 bits the marker is returned instead of a wrapped number: 3000000000 gives kNoValueInt.
// CheckResult is not touched here, unlike in IntToWidth.
int32_t FromTyped(int64_t i) { return i < INT32_MIN || i > INT32_MAX ? kNoValueInt : static_cast<int32_t>(i); }
std::string FromTyped(std::string text) { return text; }

}  // namespace

template <class T, class Typed, class Convert>
T TFieldProperty::ReadAs(const TStreamableObject* obj, const TCustomQKField* reportTo, uint32_t msgId, TPropKind kind,
                         Typed typed, Convert convert) const {
  // The fast path needs an object, a published property of exactly this kind and a typed getter.
  // If one is lacking, the general read is converted, so an Integer property read by ReadFloat
  // still gives its number.
  const TPropInfo* info = obj ? link_.Resolve(*obj) : nullptr;
  if (!info || info->Kind != kind || !(info->*typed))
    return convert(reportTo ? ReadReporting(*reportTo, obj, msgId) : Read(obj));
  try {
    return FromTyped((info->*typed)(*obj));
  } catch (const std::exception& e) {
    if (reportTo) ShowPropertyError(*reportTo, msgId, link_.Name(), MessageOf(e));
    // Converting an empty value yields the marker or empty text that belongs to T, so callers see
    // a raising getter as no value.
    return convert(TPropValue());
  }
}

double TFieldProperty::ReadFloat(const TStreamableObject* obj, const TCustomQKField* reportTo, uint32_t msgId) const {
  return ReadAs<double>(obj, reportTo, msgId, TPropKind::Float, &TPropInfo::GetFloat, PropAsFloat);
}

int32_t TFieldProperty::ReadInteger(const TStreamableObject* obj, const TCustomQKField* reportTo,
                                    uint32_t msgId) const {
  return ReadAs<int32_t>(obj, reportTo, msgId, TPropKind::Integer, &TPropInfo::GetInteger, PropAsInteger);
}

std::string TFieldProperty::ReadString(const TStreamableObject* obj, const TCustomQKField* reportTo,
                                       uint32_t msgId) const {
  return ReadAs<std::string>(obj, reportTo, msgId, TPropKind::String, &TPropInfo::GetString, PropAsString);
}

bool TFieldProperty::Write(const TCustomQKField& field, TStreamableObject* obj, const TPropValue& value,
                           uint32_t msgId) const {
  if (!obj) return false;
  try {
    // Set answers false both for an unpublished name and for a read-only property, so the two
    // share one message; a setter that raises is reported with its own text.
    if (link_.Set(*obj, value)) return true;
    ShowPropertyError(field, msgId, link_.Name(),
                      Format(LoadStr(kMsgNoPublishedProperty), {obj->GetClassNameStr(), link_.Name()}));
  } catch (const std::exception& e) {
    ShowPropertyError(field, msgId, link_.Name(), MessageOf(e));
  }
  return false;
}

double PropAsFloat(const TPropValue& v) {
  switch (v.Kind()) {
    case TPropKind::Boolean:
    case TPropKind::Integer:
    case TPropKind::Float: return v.AsFloat();
    default: return kNoValueFloat;
  }
}

int32_t PropAsInteger(const TPropValue& v) {
  switch (v.Kind()) {
    case TPropKind::Boolean:
    case TPropKind::Integer: {
      return FromTyped(v.AsInteger());
    }
    case TPropKind::Float: {
      // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range test is negated
      // so that NaN, for which each comparison is false, also ends as kNoValueInt and never
      // reaches the cast.
      const double x = RoundHalfEven(v.AsFloat());
      return IsNoValueFloat(v.AsFloat()) || !(x >= INT32_MIN && x <= INT32_MAX) ? kNoValueInt : static_cast<int32_t>(x);
    }
    default: return kNoValueInt;
  }
}

std::string PropAsString(const TPropValue& v) { return v.Kind() == TPropKind::String ? v.AsString() : std::string(); }

void FailWidthRange(double x, double min, double max) {
  TCheckResult& result = CheckResult();
  // Cleared before the id is set, so that no details of an earlier check stay beside the new ones.
  result.Clear();
  result.SetId(ckOutOfRange);
  result.Value = x;
  result.MinValue = min;
  result.MaxValue = max;
}

int32_t LookUpIndexOfText(const TCustomQKField& field, const std::string& text) {
  const TCustomLookUp* lookUp = field.GetLookUp();
  if (!lookUp) return -1;
  // Stays -1 when LookUpReturnStr matches no case; the return also folds other negative answers
  // into -1.
  int32_t index = -1;
  switch (field.LookUpReturnStr) {
    case rsHint: index = lookUp->IndexOfHint(text); break;
    case rsId: index = lookUp->IndexOfIdText(text); break;
    case rsIdStr: index = lookUp->IndexOfIdStr(text); break;
    case rsCaption:
    case rsNo: index = lookUp->IndexOfCaption(text); break;
  }
  return index >= 0 ? index : -1;
}

void FailNotInList(const TCustomQKField& field, const std::string& text) {
  TCheckResult& result = CheckResult();
  result.Clear();
  result.SetId(ckNotInList);
  result.ValueKind = field.GetValueKind();
  // The text is stored trimmed, and the catalogue name stays empty for a field without a lookup.
  result.EnteredText = TrimStr(text);
  result.CatalogueName = field.GetLookUp() ? field.GetLookUp()->Caption : std::string();
}

std::string EventFieldFormula(const TCustomQKField& field, const TQKFieldGetFormulaEvent& onGet) {
  std::string text;
  // The handler takes a changeable sender while the formula is asked for through a const field,
  // hence the cast.
  if (field.FormulaEnabled() && onGet) onGet(const_cast<TCustomQKField&>(field), text);
  return text;
}

void SetEventFieldFormula(TCustomQKField& field, const std::string& text, const TQKFieldSetTextEvent& onSet) {
  // The comparison is exact, blanks included. Leaving here also skips the evaluation, the handler
  // and the refresh.
  if (text == field.GetFormula() || text == kNotAvailableText) return;
  // Evaluated before onSet runs, and also while formulas are off, when the handler is not called.
  field.EvaluateText(text);
  if (field.FormulaEnabled() && onSet) {
    bool useDefaultProc = false;
    onSet(field, text, useDefaultProc);
  }
  field.RefreshControls(false, false);
}

bool ValueFromFormulaHandler(TCustomQKField& field, const std::string& text, double& value, bool& result,
                             bool& dontSetValue) {
  if (!field.OnGetValueFromFormula) return false;
  bool useDefaultProc = false;
  field.OnGetValueFromFormula(field, text, value, result, useDefaultProc, dontSetValue);
  // A handler that asks for the default evaluation may already have changed value, result or
  // dontSetValue, so after false the caller must not take them as untouched.
  return !useDefaultProc;
}

uint8_t CheckTextByHandler(TCustomQKField& field, const std::string& text, bool validateStrict, bool showErrMsg) {
  TCheckDepth depth(field);
  if (!field.OnCheckText) return field.DefaultCheckText(text, validateStrict, showErrMsg);
  TCheckResult& result = CheckResult();
  // Emptied before the handler runs, so what CheckResult holds afterwards was put there during the
  // call.
  result.Clear();
  uint8_t verdict = 0;
  bool useDefaultProc = false;
  field.OnCheckText(field, showErrMsg, validateStrict, TrimStr(text), verdict, useDefaultProc);
  if (useDefaultProc) return field.DefaultCheckText(text, validateStrict, showErrMsg);
  if (verdict == 0) return 0;
  // The id is set only when the handler left another kind; details it filled in for the same
  // verdict are kept.
  if (result.Kind() != verdict) result.SetId(verdict);
  result.ValueKind = field.GetValueKind();
  // The handler got the trimmed text, but the result keeps the text as entered.
  result.EnteredText = text;
  // The added bit marks a refusal as the handler's own; results of DefaultCheckText are returned
  // without it.
  return static_cast<uint8_t>(verdict | kHandlerVerdict);
}

}  // namespace hqz
