#include "records/fields/field_integer.h"

#include "core/checks/check_result.h"
#include "core/input/value_entry.h"
#include "core/messages/message_box.h"
#include "core/objects/published.h"
#include "core/settings/config_store.h"
#include "core/stream/object_stream.h"
#include "core/text/crc32.h"
#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "records/fields/field_variant.h"
#include "records/base/value_tags.h"
#include "records/lookups/lookup.h"

namespace hqz {
namespace {

template <class T>
constexpr TValueTag kTagOf = std::is_same_v<T, int32_t> ? vtInteger : (std::is_same_v<T, uint16_t> ? vtWord : vtByte);

template <class T>
bool ParseWidth(const std::string& text, T& v) {
  if constexpr (std::is_same_v<T, int32_t>)
    return StrToIntValue(text, v);
  else if constexpr (std::is_same_v<T, uint16_t>)
    return StrToWordValue(text, v);
  else
    return StrToByteValue(text, v);
}

// The tag of the width and the value in the width's form.
template <class T>
void WriteTaggedWidth(TObjectStream& stream, T v) {
  WriteTaggedValue(stream, {kTagOf<T>, int64_t{v}});
}

}  // namespace

HQZ_DEFINE_CLASS(TQKIntegerField0, TQKNumericField)
HQZ_DEFINE_CLASS(TCustomIntegerField, TQKIntegerField0)
HQZ_DEFINE_CLASS(TCustomWordField, TQKIntegerField0)
HQZ_DEFINE_CLASS(TCustomByteField, TQKIntegerField0)
HQZ_DEFINE_CLASS(TDataIntegerField, TCustomIntegerField)
HQZ_DEFINE_CLASS(TPropertyIntegerField, TCustomIntegerField)
HQZ_DEFINE_CLASS(TEventIntegerField, TCustomIntegerField)
HQZ_DEFINE_CLASS(TPropertyWordField, TCustomWordField)
HQZ_DEFINE_CLASS(TDataByteField, TCustomByteField)
HQZ_DEFINE_CLASS(TPropertyByteField, TCustomByteField)

// ---- TQKIntegerField0 ----

void TQKIntegerField0::Publish(TPropertyTable& t) {
  t.Add(FieldProp<&TQKIntegerField0::Increment>("Increment", TPropKind::Integer));
  t.Integer("ValueMode", &TCustomQKField::GetValueMode, &TCustomQKField::SetValueMode);
}

TQKIntegerField0::TQKIntegerField0() { SetTextMode = stmInsert; }

int32_t TQKIntegerField0::IndexOfText(const std::string& text) const { return LookUpIndexOfText(*this, text); }

ICrcSymbolCatalogue* TQKIntegerField0::GetCrcCat() const {
  ICrcSymbolCatalogue* cat = crcCat_.Of(GetCat());
  return cat && cat->Crc32Search() ? cat : nullptr;
}

void TQKIntegerField0::SetAsString(const std::string& text) {
  if (text == kNotAvailableText) return;
  const TCustomLookUp* lookUp = GetLookUp();
  if (lookUp && (GetValueMode() == vmItemIndex || GetValueMode() == vmItemId)) {
    const int32_t index = IndexOfText(text);
    if (index < 0 && !IsBlankStr(text)) FailNotInList(*this, text);
    if (index < 0)
      SetAsInteger(kNoValueInt);
    else
      SetAsInteger(GetValueMode() == vmItemIndex ? index : lookUp->Items(index)->GetId());
    return;
  }
  if (GetCrcCat()) {
    SetAsInteger(text.empty() ? kNoValueInt : static_cast<int32_t>(StrCrc32(text)));
    return;
  }
  TQKNumericField::SetAsString(text);
}

void TQKIntegerField0::ValueToText(std::string& text, bool display) const {
  const int32_t v = GetAsInteger();
  const bool empty = IsNoValueInt(v);
  const int32_t width = GetDisplayLength();
  auto throughDisplayFormat = [&](const std::string& t) {
    const std::string format = GetDisplayFormat();
    return display && !format.empty() ? FormatTextWith(format, t) : t;
  };
  auto fitted = [&](std::string t) {
    if (!display || width <= 0) return t;
    switch (GetAlignment()) {
      case taLeftJustify: return PadStrRight(TrimStr(t), width, true);
      case taCenter: return CenterStr(TrimStr(t), width);
      case taRightJustify:
      case taNoJustify: break;
    }
    return PadStrLeft(TrimStr(t), width, true);
  };
  const TCustomLookUp* lookUp = GetLookUp();
  if (lookUp && (GetValueMode() == vmItemIndex || GetValueMode() == vmItemId)) {
    const int32_t index =
        GetValueMode() == vmItemIndex ? (v >= 0 && v < lookUp->Count() ? v : -1) : lookUp->IndexOfId(v);
    TCustomLookUpItem* item = index >= 0 ? lookUp->Items(index) : nullptr;
    if (!item) {
      text = fitted(throughDisplayFormat(std::string()));
    } else {
      switch (LookUpReturnStr) {
        case rsCaption: text = throughDisplayFormat(item->GetCaption()); break;
        case rsHint: text = throughDisplayFormat(item->GetHint()); break;
        case rsIdStr: text = throughDisplayFormat(item->GetIdStr()); break;
        case rsId: text = IntValueToStr(item->GetId(), 0); break;
        case rsNo: text.clear(); break;
      }
      text = fitted(text);
    }
  } else if (ICrcSymbolCatalogue* cat = GetCrcCat()) {
    std::string symbol;
    if (empty || !cat->DisplaySymbolOfCrc(v, symbol)) symbol.clear();
    text = fitted(symbol);
  } else if (!display && FormulaEnabled()) {
    text = GetFormula();
  } else {
    const std::string ownDisplay = TQKNumericField::GetDisplayFormat();
    const std::string editFormat = GetEditFormat();
    if (empty)
      text.clear();
    else if (display && !ownDisplay.empty())
      text = FormatFloatMask(ownDisplay, v);
    else if (!display && !editFormat.empty())
      text = FormatFloatMask(editFormat, v);
    else
      text = IntValueToStr(v, 0);
    if (width > 0 && GetAlignment() == taLeftJustify) text = PadStrRight(text, width, true);
    if (width > 0 && GetAlignment() == taCenter) text = CenterStr(text, width);
  }
  if (!display && HasState(kStateDefaultShown)) text.clear();
}

// ---- TWholeField ----

template <class T>
T TWholeField<T>::GetAsWidth() const {
  SetState(kStateDefaultShown, false);
  const T own = GetStoredWidth();
  if (own != kMarker) {
    ShowDefaultColour(*this, false);
    return own;
  }
  return GetDefaultWidth();
}

template <class T>
std::string TWholeField<T>::TextOf(T v) const {
  if (v == kMarker) return Spaces(GetDisplayLength());
  return IntValueToStr(static_cast<int32_t>(v), GetDisplayLength());
}

template <class T>
std::string TWholeField<T>::FormulaTextOfWidth(T v) {
  return v == kMarker ? std::string() : std::to_string(static_cast<int64_t>(v));
}

template <class T>
void TWholeField<T>::SetFromWider(bool marker, int64_t v) {
  if (marker) {
    SetWidth(kMarker);
    return;
  }
  if (v < TWidth<T>::kMin || v > TWidth<T>::kMax || (std::is_same_v<T, int32_t> && v == kNoValueInt)) {
    FailWidthRange(static_cast<double>(v), static_cast<double>(TWidth<T>::kMin), static_cast<double>(TWidth<T>::kMax));
    return;
  }
  SetWidth(static_cast<T>(v));
}

template <class T>
void TWholeField<T>::SetAsFloat(double x) {
  if (IsNoValueFloat(x)) {
    SetWidth(kMarker);
    return;
  }
  const double r = RoundHalfEven(x);
  if (!(r >= static_cast<double>(TWidth<T>::kMin) && r <= static_cast<double>(TWidth<T>::kMax))) {
    FailWidthRange(x, static_cast<double>(TWidth<T>::kMin), static_cast<double>(TWidth<T>::kMax));
    return;
  }
  SetFromWider(false, static_cast<int64_t>(r));
}

template <class T>
void TWholeField<T>::SetVariantValue(const TPropValue& value) {
  const int64_t v = VariantAsInteger(value);
  if (v == static_cast<int64_t>(kMarker))
    Reset();
  else
    SetFromWider(false, v);
}

template <class T>
void TWholeField<T>::StoreValue(TObjectStream& stream) const {
  if (FormulaEnabled()) {
    TQKIntegerField0::StoreValue(stream);
    return;
  }
  WriteTaggedWidth<T>(stream, IsDefaultValue() ? kMarker : GetAsWidth());
}

template <class T>
void TWholeField<T>::StoreResultText(TObjectStream& stream) const {
  TFormulaOff off(*this);
  WriteTaggedWidth<T>(stream, GetAsWidth());
}

template <class T>
void TWholeField<T>::LoadSetting(const std::string& keyPath, int store) {
  if (FormulaEnabled()) TQKIntegerField0::LoadSetting(keyPath, store);
  const std::string section = keyPath + "\\" + Name();
  if constexpr (std::is_same_v<T, int32_t>)
    SetAsInteger(ConfigReadInteger(section, "V", store, GetAsWidth()));
  else if constexpr (std::is_same_v<T, uint16_t>)
    SetAsWord(ConfigReadWord(section, "V", store, GetAsWidth()));
  else
    SetAsByte(ConfigReadByte(section, "V", store, GetAsWidth()));
}

template <class T>
void TWholeField<T>::SaveSetting(const std::string& keyPath, int store) const {
  if (FormulaEnabled()) TQKIntegerField0::SaveSetting(keyPath, store);
  const std::string section = keyPath + "\\" + Name();
  const T v = IsDefaultValue() ? kMarker : GetAsWidth();
  if constexpr (std::is_same_v<T, int32_t>)
    ConfigWriteInteger(v, section, "V", store);
  else if constexpr (std::is_same_v<T, uint16_t>)
    ConfigWriteWord(v, section, "V", store);
  else
    ConfigWriteByte(v, section, "V", store);
}

template <class T>
bool TWholeField<T>::SetValueFromFormula(const std::string& text) {
  T v = kMarker;
  bool result = true;
  bool dontSetValue = false;
  {
    TMessageBoxesSwitch quiet(false);
    double x = kNoValueFloat;
    if (ValueFromFormulaHandler(*this, text, x, result, dontSetValue)) {
      v = FloatToWidth<T>(x);
    } else if (GetVarCat(*this)) {
      result = EvaluateFieldText(*this, text, x);
      v = FloatToWidth<T>(x);
    } else {
      result = ParseWidth(text, v);
      if (!result) v = kMarker;
    }
  }
  if (!dontSetValue) SetRawWidth(v);
  return result;
}

template class TWholeField<int32_t>;
template class TWholeField<uint16_t>;
template class TWholeField<uint8_t>;

// ---- the widths ----

int32_t TCustomIntegerField::DefaultFromEventOrValue() const {
  int32_t v = kNoValueInt;
  if (OnGetDefaultValue)
    OnGetDefaultValue(const_cast<TCustomIntegerField&>(*this), v);
  else
    v = DefaultValue;
  return v;
}

int32_t TCustomIntegerField::GetDefaultWidth() const {
  TDefaultGuard guard(*this);
  if (!guard.Entered()) return kMarker;
  return NotedDefault(DefaultFromEventOrValue(), true);
}

void TCustomIntegerField::Reset() {
  TWholeField::Reset();
  if (HasOption(kOptSetDefaultValueAfterClear) && !IsNoValueInt(DefaultValue)) SetAsInteger(DefaultValue);
}

std::string TCustomIntegerField::GetMinText() const {
  return maxValue_ < minValue_ ? std::string() : IntValueToStr(minValue_, 0);
}

std::string TCustomIntegerField::GetMaxText() const {
  return maxValue_ < minValue_ ? std::string() : IntValueToStr(maxValue_, 0);
}

void TCustomIntegerField::SetMinValue(int32_t v) { minValue_ = v < -2147483646 ? -2147483646 : v; }

uint16_t TCustomWordField::GetDefaultWidth() const {
  TDefaultGuard guard(*this);
  if (!guard.Entered()) return kMarker;
  uint16_t v = kMarker;
  if (OnGetDefaultValue) OnGetDefaultValue(const_cast<TCustomWordField&>(*this), v);
  return NotedDefault(v, false);
}

uint8_t TCustomByteField::GetDefaultWidth() const {
  TDefaultGuard guard(*this);
  if (!guard.Entered()) return kMarker;
  uint8_t v = kMarker;
  if (OnGetDefaultValue) OnGetDefaultValue(const_cast<TCustomByteField&>(*this), v);
  return NotedDefault(v, false);
}

// ---- TDataWhole ----

template <class TBase>
auto TDataWhole<TBase>::GetStoredWidth() const -> T {
  // A read in formula mode evaluates the formula into the value.
  if (this->FormulaEnabled()) const_cast<TDataWhole*>(this)->SetValueFromFormula(formula_);
  return value_;
}

template <class TBase>
void TDataWhole<TBase>::SetWidth(T v) {
  if (v == value_) return;
  value_ = v;
  formula_ = this->FormulaEnabled() ? TBase::FormulaTextOfWidth(v) : std::string();
  this->DoChange();
  this->RefreshControls(false, false);
}

template <class TBase>
void TDataWhole<TBase>::SetFormula(const std::string& text) {
  if (text == GetFormula() || text == kNotAvailableText) return;
  formula_ = text;
  this->EvaluateText(text);
  if (!this->FormulaEnabled()) formula_.clear();
  this->RefreshControls(false, false);
}

template <class TBase>
void TDataWhole<TBase>::Publish(TPropertyTable& t) {
  t.Integer("Value", &TDataWhole::GetValue, &TDataWhole::SetValue);
  t.String("Formula", &TDataWhole::GetFormula, &TDataWhole::SetFormula);
}

template class TDataWhole<TCustomIntegerField>;
template class TDataWhole<TCustomByteField>;

// ---- TPropertyWhole ----

template <class TBase>
auto TPropertyWhole<TBase>::GetStoredWidth() const -> T {
  if (this->FormulaEnabled()) const_cast<TPropertyWhole*>(this)->SetValueFromFormula(GetFormula());
  const int32_t v = this->valueProperty_.ReadInteger(this->GetLinkedObject());
  if (IsNoValueInt(v) || v < TWidth<T>::kMin || v > TWidth<T>::kMax) return TBase::kMarker;
  return static_cast<T>(v);
}

template <class TBase>
void TPropertyWhole<TBase>::SetWidth(T v) {
  TStreamableObject* obj = this->GetLinkedObject();
  if (!obj || v == GetStoredWidth()) return;
  if (this->FormulaEnabled()) {
    SetFormula(TBase::FormulaTextOfWidth(v));
    return;
  }
  this->valueProperty_.Write(*this, obj, static_cast<int64_t>(v), kMsgWrongValueProperty);
  this->DoChange();
  this->RefreshControls(false, false);
}

template <class TBase>
void TPropertyWhole<TBase>::SetRawWidth(T v) {
  if (TStreamableObject* obj = this->GetLinkedObject())
    this->valueProperty_.Write(*this, obj, static_cast<int64_t>(v), kMsgWrongValueProperty);
}

template <class TBase>
std::string TPropertyWhole<TBase>::GetFormula() const {
  if (!this->FormulaEnabled()) return {};
  return formulaProperty_.ReadString(this->GetLinkedObject());
}

template <class TBase>
void TPropertyWhole<TBase>::SetFormula(const std::string& text) {
  TStreamableObject* obj = this->GetLinkedObject();
  if (!this->FormulaEnabled() || !obj || text == kNotAvailableText || text == GetFormula()) return;
  formulaProperty_.Write(*this, obj, text, kMsgWrongFormulaProperty);
  this->EvaluateText(text);
  this->RefreshControls(false, false);
}

template <class TBase>
auto TPropertyWhole<TBase>::GetDefaultWidth() const -> T {
  if (this->HasOwnDefault()) {
    const T v = TBase::GetDefaultWidth();
    if (v != TBase::kMarker) this->SetDefaultValueShown(true);
    return v;
  }
  TDefaultGuard guard(*this);
  if (!guard.Entered()) return TBase::kMarker;
  const int32_t v = this->defaultProperty_.ReadInteger(this->GetLinkedObject(), this, kMsgWrongDefaultValueProperty);
  const T d = IsNoValueInt(v) || v < TWidth<T>::kMin || v > TWidth<T>::kMax ? TBase::kMarker : static_cast<T>(v);
  return this->NotedDefault(d, true);
}

template <class TBase>
void TPropertyWhole<TBase>::Publish(TPropertyTable& t) {
  t.String("ValueProperty", &TPropertyWhole::GetValueProperty, &TPropertyWhole::SetValueProperty);
  t.String("FormulaProperty", &TPropertyWhole::GetFormulaProperty, &TPropertyWhole::SetFormulaProperty);
  t.String("DefaultValueProperty", &TPropertyWhole::GetDefaultValueProperty, &TPropertyWhole::SetDefaultValueProperty);
}

template class TPropertyWhole<TCustomIntegerField>;
template class TPropertyWhole<TCustomWordField>;
template class TPropertyWhole<TCustomByteField>;

// ---- TEventIntegerField ----

int32_t TEventIntegerField::GetStoredWidth() const {
  auto& self = const_cast<TEventIntegerField&>(*this);
  if (OnGetValue) {
    int32_t v = 0;
    OnGetValue(self, v);
    return v;
  }
  if (!OnGetFormula) return kMarker;
  double x = kNoValueFloat;
  if (GetVarCat(*this)) {
    EvaluateFieldText(*this, GetFormula(), x);
    return FloatToWidth<int32_t>(x);
  }
  int32_t v = kMarker;
  TMessageBoxesSwitch quiet(false);
  return StrToIntValue(GetFormula(), v) ? v : kMarker;
}

void TEventIntegerField::SetWidth(int32_t v) {
  if (v == GetStoredWidth()) return;
  if (OnSetValue) OnSetValue(*this, v);
  if (OnSetFormula) {
    bool useDefaultProc = false;
    OnSetFormula(*this, FormulaEnabled() ? FormulaTextOfWidth(v) : std::string(), useDefaultProc);
  }
  DoChange();
  RefreshControls(false, false);
}

void TEventIntegerField::SetRawWidth(int32_t v) {
  if (OnSetValue) OnSetValue(*this, v);
}

std::string TEventIntegerField::GetFormula() const { return EventFieldFormula(*this, OnGetFormula); }

void TEventIntegerField::SetFormula(const std::string& text) { SetEventFieldFormula(*this, text, OnSetFormula); }

// ---- published properties ----

void TCustomIntegerField::Publish(TPropertyTable& t) {
  using F = TCustomIntegerField;
  t.Integer("MinValue", &F::GetMinValueProp, &F::SetMinValue);
  t.Integer("MaxValue", &F::GetMaxValueProp, &F::SetMaxValue);
  t.Add(FieldProp<&F::DefaultValue>("DefaultValue", TPropKind::Integer));
  t.Boolean("SetDefaultValueAfterClear", &F::GetSetDefaultValueAfterClear, &F::SetSetDefaultValueAfterClear);
  t.Event("OnGetDefaultValue", &F::OnGetDefaultValue);
}

void TCustomWordField::Publish(TPropertyTable& t) {
  using F = TCustomWordField;
  t.Integer("MinValue", &F::GetMinValueProp, &F::SetMinValue);
  t.Integer("MaxValue", &F::GetMaxValueProp, &F::SetMaxValue);
  t.Event("OnGetDefaultValue", &F::OnGetDefaultValue);
}

void TCustomByteField::Publish(TPropertyTable& t) {
  using F = TCustomByteField;
  t.Integer("MinValue", &F::GetMinValueProp, &F::SetMinValue);
  t.Integer("MaxValue", &F::GetMaxValueProp, &F::SetMaxValue);
  t.Event("OnGetDefaultValue", &F::OnGetDefaultValue);
}

void TEventIntegerField::Publish(TPropertyTable& t) {
  using F = TEventIntegerField;
  t.Event("OnGetFormula", &F::OnGetFormula);
  t.Event("OnSetFormula", &F::OnSetFormula);
  t.Event("OnGetValue", &F::OnGetValue);
  t.Event("OnSetValue", &F::OnSetValue);
}

}  // namespace hqz
