/*
 * Implements yes/no fields and their three-state descendants on top of a small storage interface:
 * the concrete classes supply the raw read and write, and the shared base does the rest. A setter
 * first asks CanSetValue and compares with the stored value, then writes raw, notifies, refreshes
 * the controls and applies the radio group rule, in that order. Texts, checks and glyphs go
 * through TrueText and FalseText, so parsing and display agree. Three-state reads fall back to a
 * default when the own value is -1, and that read also updates the state that tells whether a
 * default is shown.
 */
#include "records/fields/field_boolean.h"

#include "core/checks/check_result.h"
#include "core/input/value_entry.h"
#include "core/messages/message_box.h"
#include "core/objects/published.h"
#include "core/settings/config_store.h"
#include "core/stream/object_stream.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "records/base/value_tags.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_variant.h"
#include "records/lookups/lookup.h"

namespace hqz {
namespace {

// Upper limit for the characters taken after the semicolon of DisplayValues.
constexpr size_t kMaxFalseText = 255;
// The shared state glyphs of checked and unchecked values.
constexpr int kStateChecked = 2;
constexpr int kStateUnchecked = 4;

// An id the lookup does not hold gives an empty caption.
std::string CaptionOfId(const TCustomLookUp& lookUp, int32_t id) {
  const TCustomLookUpItem* item = lookUp.ItemById(id);
  return item ? item->GetCaption() : std::string();
}

}  // namespace

HQZ_DEFINE_CLASS(TCustomBooleanField, TQKField)
HQZ_DEFINE_CLASS(TEventBooleanField, TCustomBooleanField)
HQZ_DEFINE_CLASS(TDataBooleanField, TCustomBooleanField)
HQZ_DEFINE_CLASS(TPropertyBooleanField, TCustomBooleanField)
HQZ_DEFINE_CLASS(TCustomBooleanExtField, TCustomBooleanField)
HQZ_DEFINE_CLASS(TDataBooleanExtField, TCustomBooleanExtField)
HQZ_DEFINE_CLASS(TPropertyBooleanExtField, TCustomBooleanExtField)

// ---- TCustomBooleanField ----

void TCustomBooleanField::SetDisplayValues(const std::string& text) {
  if (text == displayValues_) return;
  displayValues_ = text;
  RefreshControls(false, false);
}

std::string TCustomBooleanField::TrueText() const {
  // DisplayValues outranks the lookup, which outranks the string table. "Yes;No" gives "Yes";
  // without a semicolon find returns npos and the whole text is the true text.
  if (!displayValues_.empty()) return displayValues_.substr(0, displayValues_.find(';'));
  if (const TCustomLookUp* lookUp = GetLookUp()) return CaptionOfId(*lookUp, 1);
  return LoadStr(kStrTrueText);
}

// Uses the same precedence as TrueText. "Yes" without a semicolon gives an empty false text, which
// GetGlyph takes as "no glyph for unchecked"; "Yes;No;X" gives "No;X", since only the first
// semicolon separates.
std::string TCustomBooleanField::FalseText() const {
  if (!displayValues_.empty()) {
    const size_t semicolon = displayValues_.find(';');
    return semicolon == std::string::npos ? std::string() : displayValues_.substr(semicolon + 1, kMaxFalseText);
  }
  if (const TCustomLookUp* lookUp = GetLookUp()) return CaptionOfId(*lookUp, 0);
  return LoadStr(kStrFalseText);
}

// The raw write must precede DoChange so that listeners read the new value. The group rule gets
// the value read back afterwards, so partners stay on when a handler did not accept true or
// changed it back.
void TCustomBooleanField::SetAsBoolean(bool b) {
  if (!CanSetValue() || b == GetStoredBoolean()) return;
  SetRawBoolean(b);
  DoChange();
  RefreshControls(false, false);
  ApplyGroupRule(GetStoredBoolean());
}

// Runs for true values in a group other than 0. With fields A, B and C all in group 3 and B on,
// setting C switches A and B off. Partners are written raw: going through SetAsBoolean would
// notify their listeners.
void TCustomBooleanField::ApplyGroupRule(bool value) {
  TCustomQKDBRecord* record = Record();
  if (!value || GroupIndex == 0 || !record) return;
  for (int32_t i = 0; i < record->GetFieldCount(); ++i) {
    auto* partner = dynamic_cast<TCustomBooleanField*>(record->GetField(i));
    // Three-state fields derive from this class, so they take part in the same groups as two-state
    // ones.
    if (!partner || partner == this || partner->GroupIndex != GroupIndex) continue;
    // Switched off without notice; a three-state partner that was not given
    // becomes "no" as well.
    partner->SetRawBoolean(false);
    partner->RefreshControls(false, false);
  }
}

// For example -1 resets the field, 0 sets false and 5 sets true.
void TCustomBooleanField::SetAsInteger(int32_t i) {
  if (i < 0)
    Reset();
  else
    SetAsBoolean(i > 0);
}

void TCustomBooleanField::SetAsString(const std::string& text) {
  if (text == kNotAvailableText || !CanSetValue()) return;
  bool b = false;
  // A blank text leaves b at false and is passed on. A text that cannot be parsed changes nothing.
  if (IsBlankStr(text) || StrToBoolValue(text, {FalseText(), TrueText()}, b)) SetAsBoolean(b);
}

void TCustomBooleanField::SetVariantValue(const TPropValue& value) { SetAsBoolean(VariantAsBoolean(value)); }

// A false value gives an empty text here, not FalseText; the three-state class overrides this to
// return both texts.
std::string TCustomBooleanField::GetAsString() const {
  if (IsEmpty()) return {};
  return TrueText();
}

std::string TCustomBooleanField::GetStoredString() const { return GetStoredBoolean() ? TrueText() : std::string(); }

uint8_t TCustomBooleanField::CheckText(const std::string& text, bool validateStrict, bool showErrMsg) {
  return CheckTextByHandler(*this, text, validateStrict, showErrMsg);
}

uint8_t TCustomBooleanField::DefaultCheckText(const std::string& text, bool /*validateStrict*/, bool showErrMsg) {
  TCheckResult& result = CheckResult();
  result.Clear();
  TCheckDepth depth(*this);
  if (IsBlankStr(text)) return 0;
  // The caller's message box setting is read before the quiet block, so that a message shown
  // afterwards follows that setting and not the silence used while parsing.
  const bool boxesBefore = MessageBoxesEnabled();
  bool b = false;
  bool ok = false;
  {
    TMessageBoxesSwitch quiet(false);
    // The parser runs silently and leaves its finding in the check result; the caption is added to
    // it before it is shown.
    ok = StrToBoolRequired(TrimStr(text), {FalseText(), TrueText()}, b);
  }
  if (ok) return 0;
  if (showErrMsg) {
    TMessageBoxesSwitch restore(boxesBefore);
    result.FieldCaption = GetCaption();
    ShowCheckResult();
  }
  // Returns the recorded kind of failure as a byte; blank and accepted texts have already returned
  // 0.
  return static_cast<uint8_t>(result.Kind());
}

void TCustomBooleanField::StoreValue(TObjectStream& stream) const {
  WriteTaggedValue(stream, {vtBoolean, int64_t{GetAsBoolean()}});
}

// Two-state fields have no default to tell apart, so both stored forms are the same.
void TCustomBooleanField::StoreResultText(TObjectStream& stream) const { StoreValue(stream); }

void TCustomBooleanField::LoadSetting(const std::string& keyPath, int store) {
  // The current value is passed as the fallback for a setting that is not there.
  SetAsBoolean(ConfigReadBool(keyPath + "\\" + Name(), "V", store, GetAsBoolean()));
}

void TCustomBooleanField::SaveSetting(const std::string& keyPath, int store) const {
  ConfigWriteBool(GetAsBoolean(), keyPath + "\\" + Name(), "V", store);
}

// A handler or lookup leaves the choice to the base class. Otherwise the shared state glyphs are
// used, and an unchecked value gets one only if it has a false text: "Yes;No" draws both states,
// "Yes" only the checked one.
const TBitmap* TCustomBooleanField::GetGlyph() const {
  if (OnGetGlyph || GetLookUp()) return TQKField::GetGlyph();
  const auto& stateGlyph = RecordsGlobals().StateGlyph;
  if (!stateGlyph) return nullptr;
  if (GetAsBoolean()) return stateGlyph(kStateChecked);
  return FalseText().empty() ? nullptr : stateGlyph(kStateUnchecked);
}

TItemPicture TCustomBooleanField::GetPicture() const {
  if (OnGetPicture) return TQKField::GetPicture();
  TCustomLookUp* lookUp = GetLookUp();
  if (!lookUp || lookUp->Count() <= 1) return {};
  // Pictures are taken by position, item 0 for true and item 1 for false, whereas the captions are
  // found by id (1 and 0). Reordering the lookup items therefore changes the pictures but not the
  // texts.
  TCustomLookUpItem* item = lookUp->Items(GetAsBoolean() ? 0 : 1);
  return item ? item->GetPicture() : TItemPicture();
}

void TCustomBooleanField::Publish(TPropertyTable& t) {
  using F = TCustomBooleanField;
  t.Add(FieldProp<&F::GroupIndex>("GroupIndex", TPropKind::Integer));
  // Writing Value through the table goes through SetAsBoolean, with notification and group rule.
  t.Boolean("Value", &F::GetAsBoolean, &F::SetAsBoolean);
  t.String("DisplayValues", &F::GetDisplayValues, &F::SetDisplayValues);
}

// ---- Boolean variants ----

bool TEventBooleanField::GetStoredBoolean() const {
  // Without a handler, or with one that leaves v alone, the field reads as false.
  bool v = false;
  if (OnGetValue) OnGetValue(const_cast<TEventBooleanField&>(*this), v);
  return v;
}

void TEventBooleanField::SetRawBoolean(bool b) {
  if (OnSetValue) OnSetValue(*this, b);
}

void TEventBooleanField::Publish(TPropertyTable& t) {
  t.Event("OnGetValue", &TEventBooleanField::OnGetValue);
  t.Event("OnSetValue", &TEventBooleanField::OnSetValue);
}

// A missing value and a text property both read as false; text is not converted. This read reports
// nothing, while GetStoredBoolean passes the message to use on failure.
bool TPropertyBooleanField::GetAsBoolean() const {
  const TPropValue v = valueProperty_.Read(GetLinkedObject());
  return !v.IsNone() && v.Kind() != TPropKind::String && v.AsBoolean();
}

bool TPropertyBooleanField::GetStoredBoolean() const {
  const TPropValue v = valueProperty_.ReadReporting(*this, GetLinkedObject(), kMsgWrongValueProperty);
  return !v.IsNone() && v.Kind() != TPropKind::String && v.AsBoolean();
}

void TPropertyBooleanField::SetRawBoolean(bool b) {
  TStreamableObject* obj = GetLinkedObject();
  // The comparison avoids needless property writes, for instance when the group rule switches off
  // a partner that is already off.
  if (obj && b != GetAsBoolean()) valueProperty_.Write(*this, obj, b, kMsgWrongValueProperty);
}

void TPropertyBooleanField::Publish(TPropertyTable& t) {
  t.String("ValueProperty", &TPropertyBooleanField::GetValueProperty, &TPropertyBooleanField::SetValueProperty);
}

// ---- TCustomBooleanExtField ----

int8_t TCustomBooleanExtField::GetAsBooleanExt() const {
  SetState(kStateDefaultShown, false);
  const int8_t own = GetStoredBooleanExt();
  if (own >= 0) {
    ShowDefaultColour(*this, false);
    return own;
  }
  return GetDefaultValue();
}

int8_t TCustomBooleanExtField::DefaultFromEventOrValue() const {
  // The handler starts from -1, so leaving v alone means "no default". With a handler assigned,
  // the DefaultValue property is not consulted.
  int8_t v = -1;
  if (OnGetDefaultValue)
    OnGetDefaultValue(const_cast<TCustomBooleanExtField&>(*this), v);
  else
    v = defaultValue_;
  return v;
}

int8_t TCustomBooleanExtField::GetDefaultValue() const {
  TDefaultGuard guard(*this);
  // A handler that reads the sender's value comes back to this method; when the guard is not
  // entered the answer is -1 and the handler is not called again.
  if (!guard.Entered()) return -1;
  const int8_t v = DefaultFromEventOrValue();
  NoteDefault(*this, v >= 0);
  return v < 0 ? -1 : v;
}

void TCustomBooleanExtField::SetAsBooleanExt(int8_t b) {
  // Any number is reduced to one of the three states: -3 gives -1, 7 gives 1. The comparison uses
  // the stored value, not the shown one, so a field showing the default "yes" can still take "yes"
  // as its own value.
  const int8_t v = b < 0 ? -1 : (b > 0 ? 1 : 0);
  if (!CanSetValue() || v == GetStoredBooleanExt()) return;
  SetRawBooleanExt(v);
  DoChange();
  RefreshControls(false, false);
  ApplyGroupRule(v > 0);
}

void TCustomBooleanExtField::SetVariantValue(const TPropValue& value) { SetAsBooleanExt(VariantAsBooleanExt(value)); }

void TCustomBooleanExtField::SetAsString(const std::string& text) {
  if (text == kNotAvailableText || !CanSetValue()) return;
  // Blank means "not given" here, so a default can show again, whereas the two-state field takes
  // it as false.
  if (IsBlankStr(text)) {
    SetAsBooleanExt(-1);
    return;
  }
  bool b = false;
  if (StrToBoolValue(text, {FalseText(), TrueText()}, b)) SetAsBooleanExt(b ? 1 : 0);
}

std::string TCustomBooleanExtField::GetAsString() const {
  const int8_t v = GetAsBooleanExt();
  return v < 0 ? std::string() : (v > 0 ? TrueText() : FalseText());
}

std::string TCustomBooleanExtField::GetStoredString() const {
  const int8_t v = GetStoredBooleanExt();
  return v < 0 ? std::string() : (v > 0 ? TrueText() : FalseText());
}

void TCustomBooleanExtField::StoreValue(TObjectStream& stream) const {
  // A shown default is written as -1, so that after loading the field still follows its default.
  // StoreResultText writes the effective value instead.
  WriteTaggedValue(stream, {vtBooleanExt, int64_t{IsDefaultValue() ? int8_t{-1} : GetAsBooleanExt()}});
}

void TCustomBooleanExtField::StoreResultText(TObjectStream& stream) const {
  WriteTaggedValue(stream, {vtBooleanExt, int64_t{GetAsBooleanExt()}});
}

void TCustomBooleanExtField::LoadSetting(const std::string& keyPath, int store) {
  const int32_t v = ConfigReadInteger(keyPath + "\\" + Name(), "V", store, GetAsBooleanExt());
  // The sign is reduced before the cast: a stored 256 gives 1, while casting it directly to int8_t
  // would give 0.
  SetAsBooleanExt(static_cast<int8_t>(v < 0 ? -1 : (v > 0 ? 1 : 0)));
}

void TCustomBooleanExtField::SaveSetting(const std::string& keyPath, int store) const {
  ConfigWriteInteger(IsDefaultValue() ? -1 : GetAsBooleanExt(), keyPath + "\\" + Name(), "V", store);
}

void TCustomBooleanExtField::Reset() {
  TCustomBooleanField::Reset();
  // With the option set, the fixed default becomes the field's own value after the reset. Defaults
  // from the event are not used here, and -1 leaves the field empty.
  if (HasOption(kOptSetDefaultValueAfterClear) && defaultValue_ >= 0) SetAsBooleanExt(defaultValue_);
}

TItemPicture TCustomBooleanExtField::GetPicture() const {
  // Without this test the third state would get the picture of "no", because GetAsBoolean is false
  // for -1.
  if (!OnGetPicture && IsEmpty()) return {};
  return TCustomBooleanField::GetPicture();
}

void TCustomBooleanExtField::Publish(TPropertyTable& t) {
  using F = TCustomBooleanExtField;
  t.Integer("Value", &F::GetAsBooleanExt, &F::SetAsBooleanExt);
  t.Integer("DefaultValue", &F::GetDefaultValueProp, &F::SetDefaultValueProp);
  t.Boolean("SetDefaultValueAfterClear", &F::GetSetDefaultValueAfterClear, &F::SetSetDefaultValueAfterClear);
  t.Event("OnGetDefaultValue", &F::OnGetDefaultValue);
}

int8_t TPropertyBooleanExtField::GetStoredBooleanExt() const {
  const int32_t v = valueProperty_.ReadInteger(GetLinkedObject());
  // The no-value marker and any negative number read as "not given"; a property holding 4 reads as
  // 1.
  return IsNoValueInt(v) || v < 0 ? -1 : (v > 0 ? 1 : 0);
}

void TPropertyBooleanExtField::SetRawBooleanExt(int8_t b) {
  TStreamableObject* obj = GetLinkedObject();
  // The IsEmpty test lets an equal value through: a property holding -7 reads as -1, and writing
  // -1 to the empty field still replaces the -7.
  if (obj && (b != GetStoredBooleanExt() || IsEmpty()))
    valueProperty_.Write(*this, obj, static_cast<int64_t>(b), kMsgWrongValueProperty);
}

int8_t TPropertyBooleanExtField::GetDefaultValue() const {
  // The event takes precedence. Without it the default comes from the linked object's property,
  // and the fixed DefaultValue is not consulted.
  if (OnGetDefaultValue) return TCustomBooleanExtField::GetDefaultValue();
  TDefaultGuard guard(*this);
  if (!guard.Entered()) return -1;
  const int32_t v =
      defaultProperty_.ReadInteger(GetLinkedObject(), this, kMsgWrongDefaultValueProperty);
  const int8_t d = IsNoValueInt(v) || v < 0 ? -1 : (v > 0 ? 1 : 0);
  NoteDefault(*this, d >= 0);
  return d;
}

void TPropertyBooleanExtField::Publish(TPropertyTable& t) {
  using F = TPropertyBooleanExtField;
  t.String("ValueProperty", &F::GetValueProperty, &F::SetValueProperty);
  t.String("DefaultValueProperty", &F::GetDefaultValueProperty, &F::SetDefaultValueProperty);
}

}  // namespace hqz
