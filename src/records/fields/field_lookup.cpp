/*
 * Converts between a 32-bit number and the lookup item it names, in both directions, and checks
 * typed text against the list. Reading goes through GetAsInteger, which takes the variant's own
 * value or else the default, and renews kStateDefaultShown on the way; the text and check code
 * reads that state afterwards, so the value has to be fetched first. Numbers found from texts,
 * formulas and settings go to the variant's SetAsInteger, which ignores an unchanged value and
 * otherwise stores it, notifies and refreshes the controls.
 */
#include "records/fields/field_lookup.h"

#include "core/checks/check_result.h"
#include "core/input/value_entry.h"
#include "core/messages/message_box.h"
#include "core/objects/published.h"
#include "core/settings/config_store.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "records/fields/field_variant.h"
#include "records/base/value_tags.h"
#include "records/fields/field_width.h"
#include "records/lookups/lookup.h"

namespace hqz {
namespace {

// Message boxes are off during the attempt because a text that is no number is an ordinary outcome
// here: both callers then report it as not in the list.
bool ParseInteger(const std::string& text, int32_t& v) {
  TMessageBoxesSwitch quiet(false);
  v = kNoValueInt;
  return StrToIntValue(text, v);
}

}  // namespace

// TPropertyLookUpField is registered directly under TCustomLookUpField, although in C++ the
// template TPropertyValueField stands between them.
HQZ_DEFINE_CLASS(TCustomLookUpField, TQKField)
HQZ_DEFINE_CLASS(TEventLookUpField, TCustomLookUpField)
HQZ_DEFINE_CLASS(TDataLookUpField, TCustomLookUpField)
HQZ_DEFINE_CLASS(TPropertyLookUpField, TCustomLookUpField)

// ---- TCustomLookUpField ----

TCustomLookUpField::TCustomLookUpField() {
  SetTextMode = stmReplace;
  SetValueMode(vmItemId);
  SetAlignment(taLeftJustify);
}

// Although const, this renews the default-shown state and colour on each call. A stored value
// equal to the no-value marker counts as having no own value and leads to the default.
int32_t TCustomLookUpField::GetAsInteger() const {
  SetState(kStateDefaultShown, false);
  const int32_t own = GetStoredInteger();
  if (!IsNoValueInt(own)) {
    ShowDefaultColour(*this, false);
    return own;
  }
  return GetDefaultValue();
}

// A refused guard gives the no-value marker without calling the handler. When OnGetDefaultValue is
// set it decides alone: DefaultValue is not consulted even if the handler leaves v untouched.
int32_t TCustomLookUpField::GetDefaultValue() const {
  TDefaultGuard guard(*this);
  if (!guard.Entered()) return kNoValueInt;
  int32_t v = kNoValueInt;
  if (OnGetDefaultValue)
    OnGetDefaultValue(const_cast<TCustomLookUpField&>(*this), v);
  else
    v = DefaultValue;
  NoteDefault(*this, !IsNoValueInt(v));
  return v;
}

int32_t TCustomLookUpField::IndexOfText(const std::string& text) const { return LookUpIndexOfText(*this, text); }

void TCustomLookUpField::SetAsString(const std::string& text) {
  if (text == kNotAvailableText) return;
  const TCustomLookUp* lookUp = GetLookUp();
  if (!lookUp) {
    double x = kNoValueFloat;
    EvaluateFieldText(*this, text, x);
    SetAsInteger(FloatToWidth<int32_t>(x));
    return;
  }
  const int32_t index = IndexOfText(text);
  if (index >= 0) {
    // IndexOfText gives a position, which is the value itself only in vmItemIndex. With items of
    // ids 10, 20 and 30, a text naming the second gives index 1: index mode sets 1, id mode sets
    // 20.
    SetAsInteger(GetValueMode() == vmItemIndex ? index : lookUp->Items(index)->GetId());
    return;
  }
  // A typed number can stand only for an id, so index mode never takes it; there it would be read
  // as a position.
  int32_t number = kNoValueInt;
  if (GetValueMode() != vmItemIndex && AcceptNotLookUpValues && ParseInteger(text, number)) {
    SetAsInteger(number);
    return;
  }
  // Blank text clears the value without a failure; other text that names nothing is reported and
  // then clears it too.
  if (!IsBlankStr(text)) FailNotInList(*this, text);
  SetAsInteger(kNoValueInt);
}

// The marker is tested before the range because it is itself a 32-bit number; it goes to Reset,
// which may bring in DefaultValue. 3000000000 exceeds 2147483647 and is refused, where a plain
// cast would give -1294967296.
void TCustomLookUpField::SetVariantValue(const TPropValue& value) {
  const int64_t v = VariantAsInteger(value);
  if (v == kNoValueInt)
    Reset();
  else if (v >= INT32_MIN && v <= INT32_MAX)
    SetAsInteger(static_cast<int32_t>(v));
  else
    FailWidthRange(static_cast<double>(v), INT32_MIN, INT32_MAX);
}

// A default is written as the no-value marker, so it is not recorded as an own value;
// StoreResultText writes the number actually in effect.
void TCustomLookUpField::StoreValue(TObjectStream& stream) const {
  WriteTaggedValue(stream, {vtLookUp, int64_t{IsDefaultValue() ? kNoValueInt : GetAsInteger()}});
}

void TCustomLookUpField::StoreResultText(TObjectStream& stream) const {
  WriteTaggedValue(stream, {vtLookUp, int64_t{GetAsInteger()}});
}

void TCustomLookUpField::LoadSetting(const std::string& keyPath, int store) {
  SetAsInteger(ConfigReadInteger(keyPath + "\\" + Name(), "V", store, GetAsInteger()));
}

// Key and value name must stay the same as in LoadSetting, or saved values are no longer found.
void TCustomLookUpField::SaveSetting(const std::string& keyPath, int store) const {
  ConfigWriteInteger(IsDefaultValue() ? kNoValueInt : GetAsInteger(), keyPath + "\\" + Name(), "V", store);
}

void TCustomLookUpField::Reset() {
  TQKField::Reset();
  // Runs after the base reset so that the default is what remains. It is set as an own value, and
  // only DefaultValue counts here, not OnGetDefaultValue.
  if (HasOption(kOptSetDefaultValueAfterClear) && !IsNoValueInt(DefaultValue)) SetAsInteger(DefaultValue);
}

bool TCustomLookUpField::SetValueFromFormula(const std::string& text) {
  double x = kNoValueFloat;
  bool result = true;
  bool dontSetValue = false;
  {
    // The block confines the silence to the evaluation. The value is then set whatever the result
    // says, unless the handler asked for it not to be.
    TMessageBoxesSwitch quiet(false);
    if (!ValueFromFormulaHandler(*this, text, x, result, dontSetValue)) result = EvaluateFieldText(*this, text, x);
  }
  const int32_t v = FloatToWidth<int32_t>(x);
  if (!dontSetValue) SetAsInteger(v);
  return result;
}

uint8_t TCustomLookUpField::CheckText(const std::string& text, bool validateStrict, bool showErrMsg) {
  return CheckTextByHandler(*this, text, validateStrict, showErrMsg);
}

uint8_t TCustomLookUpField::DefaultCheckText(const std::string& text, bool /*validateStrict*/, bool showErrMsg) {
  CheckResult().Clear();
  TCheckDepth depth(*this);
  if (!GetLookUp() || IsBlankStr(text)) return 0;
  const std::string trimmed = TrimStr(text);
  if (IndexOfText(trimmed) >= 0) return 0;
  int32_t number = kNoValueInt;
  if (AcceptNotLookUpValues && ParseInteger(trimmed, number)) {
    CheckResult().Clear();
    return 0;
  }
  FailNotInList(*this, trimmed);
  if (showErrMsg) {
    CheckResult().FieldCaption = GetCaption();
    ShowCheckResult();
  }
  return ckNotInList;
}

// The short way must clear the check result itself, or an earlier failure would remain beside the
// returned true.
bool TCustomLookUpField::CheckCurrentText(bool showErrMsg) {
  if (!showErrMsg && CurrentItemSurelyPasses()) {
    CheckResult().Clear();
    return true;
  }
  return TQKField::CheckCurrentText(showErrMsg);
}

// A false answer does not mean the text is wrong, only that the full text check has to decide.
// Either handler could change the text or the verdict, so their presence rules the short way out.
bool TCustomLookUpField::CurrentItemSurelyPasses() const {
  // What the text check would read: GetText (the edit text, blank while a
  // default shows) and, when that is blank, the shown default (ValueToText).
  const TCustomLookUp* lookUp = GetLookUp();
  if (OnGetText || OnCheckText || !lookUp) return false;
  SetState(kStateDefaultShown, false);
  const int32_t v = GetAsInteger();
  const int32_t index =
      GetValueMode() == vmItemIndex ? (v >= 0 && v < lookUp->Count() ? v : -1) : lookUp->IndexOfId(v);
  if (index < 0) return false;
  // A shown default is checked in its display form, which a format or a width may change.
  if (HasState(kStateDefaultShown) && (!GetDisplayFormat().empty() || GetDisplayLength() > 0)) return false;
  const TCustomLookUpItem* item = lookUp->Items(index);
  std::string text;
  switch (LookUpReturnStr) {
    case rsCaption: text = item->GetCaption(); break;
    case rsHint: text = item->GetHint(); break;
    case rsIdStr: text = item->GetIdStr(); break;
    // An id is written as a number, possibly through the edit format, and rsNo gives no text, so
    // neither is certain to be found again.
    case rsId:
    case rsNo: return false;
  }
  // The check looks the trimmed text up by the same item text, so the item is found.
  return !IsBlankStr(text) && TrimStr(text) == text;
}

void TCustomLookUpField::ValueToText(std::string& text, bool display) const {
  const int32_t v = GetAsInteger();
  const TCustomLookUp* lookUp = GetLookUp();
  const std::string displayFormat = GetDisplayFormat();
  auto numberText = [&](int32_t n) {
    if (display)
      return IsNoValueInt(n) || displayFormat.empty() ? IntValueToStr(n, 0) : FormatFloatMask(displayFormat, n);
    const std::string editFormat = GetEditFormat();
    return !IsNoValueInt(n) && !editFormat.empty() ? FormatFloatMask(editFormat, n) : IntValueToStr(n, 0);
  };
  auto throughFormat = [&](const std::string& t) {
    return display && !displayFormat.empty() ? FormatTextWith(displayFormat, t) : t;
  };
  // In index mode only positions inside the list count: with three items 0 to 2 name an item,
  // while 3 gives -1 like an unknown id.
  int32_t index = -1;
  if (lookUp) index = GetValueMode() == vmItemIndex ? (v >= 0 && v < lookUp->Count() ? v : -1) : lookUp->IndexOfId(v);
  if (IsNoValueInt(v) && index < 0) {
    text.clear();
  } else if (lookUp && index < 0) {
    // Without AcceptNotLookUpValues the unknown number is hidden, but the empty text still passes
    // through the display format.
    text = AcceptNotLookUpValues ? numberText(v) : throughFormat(std::string());
  } else if (lookUp) {
    const TCustomLookUpItem* item = lookUp->Items(index);
    switch (LookUpReturnStr) {
      case rsCaption: text = throughFormat(item->GetCaption()); break;
      case rsHint: text = throughFormat(item->GetHint()); break;
      case rsIdStr: text = throughFormat(item->GetIdStr()); break;
      case rsId: text = numberText(item->GetId()); break;
      case rsNo: text.clear(); break;
    }
  } else {
    text = numberText(v);
  }
  const int32_t width = GetDisplayLength();
  if (display && width > 0) {
    switch (GetAlignment()) {
      case taLeftJustify: text = PadStrRight(TrimStr(text), width, true); break;
      case taRightJustify: text = PadStrLeft(TrimStr(text), width, true); break;
      case taCenter: text = CenterStr(TrimStr(text), width); break;
      case taNoJustify: text = FitStrWidth(text, width); break;
    }
  }
  // Comes last so that it overrides whatever was built above: while a default shows, the edit text
  // stays blank. The state is the one renewed by GetAsInteger at the top.
  if (!display && HasState(kStateDefaultShown)) text.clear();
}

void TCustomLookUpField::Publish(TPropertyTable& t) {
  using F = TCustomLookUpField;
  t.Integer("ValueMode", &TCustomQKField::GetValueMode, &TCustomQKField::SetValueMode);
  t.Add(FieldProp<&F::AcceptNotLookUpValues>("AcceptNotLookUpValues", TPropKind::Boolean));
  t.Add(FieldProp<&F::DefaultValue>("DefaultValue", TPropKind::Integer));
  t.Boolean("SetDefaultValueAfterClear", &F::GetSetDefaultValueAfterClear, &F::SetSetDefaultValueAfterClear);
  t.Event("OnGetDefaultValue", &F::OnGetDefaultValue);
}

// ---- the variants ----

int32_t TEventLookUpField::GetStoredInteger() const {
  int32_t v = kNoValueInt;
  if (OnGetValue) OnGetValue(const_cast<TEventLookUpField&>(*this), v);
  return v;
}

// The comparison is with the own value, not the shown default, so setting a number equal to the
// default still reaches OnSetValue.
void TEventLookUpField::SetAsInteger(int32_t v) {
  if (!OnSetValue || v == GetStoredInteger()) return;
  OnSetValue(*this, v);
  DoChange();
  RefreshControls(false, false);
}

void TEventLookUpField::Publish(TPropertyTable& t) {
  t.Event("OnGetValue", &TEventLookUpField::OnGetValue);
  t.Event("OnSetValue", &TEventLookUpField::OnSetValue);
}

void TDataLookUpField::SetAsInteger(int32_t v) {
  if (v == value_) return;
  // Stored before DoChange, so code that reads the field during the notification gets the new
  // value.
  value_ = v;
  DoChange();
  RefreshControls(false, false);
}

void TDataLookUpField::Publish(TPropertyTable& t) {
  t.Integer("Value", &TDataLookUpField::GetValue, &TDataLookUpField::SetAsInteger);
}

int32_t TPropertyLookUpField::GetStoredInteger() const { return valueProperty_.ReadInteger(GetLinkedObject()); }

// Without a linked object there is nowhere to keep the value, so the call does nothing and
// notifies nobody.
void TPropertyLookUpField::SetAsInteger(int32_t v) {
  TStreamableObject* obj = GetLinkedObject();
  if (!obj || v == GetStoredInteger()) return;
  valueProperty_.Write(*this, obj, static_cast<int64_t>(v), kMsgWrongValueProperty);
  DoChange();
  RefreshControls(false, false);
}

int32_t TPropertyLookUpField::GetDefaultValue() const {
  // The handler or DefaultValue takes precedence over the default property. This hand-over
  // precedes the guard because the inherited getter takes a guard of its own on the same field.
  if (OnGetDefaultValue || !IsNoValueInt(DefaultValue)) return TCustomLookUpField::GetDefaultValue();
  TDefaultGuard guard(*this);
  if (!guard.Entered()) return kNoValueInt;
  const int32_t v =
      defaultProperty_.ReadInteger(GetLinkedObject(), this, kMsgWrongDefaultValueProperty);
  NoteDefault(*this, !IsNoValueInt(v));
  return v;
}

void TPropertyLookUpField::Publish(TPropertyTable& t) {
  using F = TPropertyLookUpField;
  t.String("ValueProperty", &F::GetValueProperty, &F::SetValueProperty);
  t.String("DefaultValueProperty", &F::GetDefaultValueProperty, &F::SetDefaultValueProperty);
}

}  // namespace hqz
