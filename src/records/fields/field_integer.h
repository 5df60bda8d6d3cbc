#pragma once
// Whole-number fields: 32-bit integer, 16-bit word and 8-bit byte values,
// shown and entered as numbers, through a lookup list (the value is an item
// index or an item id) or through a catalogue searched by the CRC-32 of its
// symbols. Each width keeps its no-value marker; a number that does not fit
// a width is refused as out of range, never wrapped (field_width.h).
//
// TWholeField<T> holds what the three widths share, TDataWhole and
// TPropertyWhole the value held by the field and the value in a published
// property; the named classes are the ones windows and files know.
#include <functional>
#include <string>

#include "core/text/text_utils.h"
#include "records/fields/field_numeric.h"
#include "records/fields/field_typed.h"
#include "records/fields/field_width.h"

namespace hqz {

using TQKFieldGetIntegerValue = std::function<void(TCustomQKField& sender, int32_t& value)>;
using TQKFieldSetIntegerValue = std::function<void(TCustomQKField& sender, int32_t value)>;
using TQKFieldGetWordValue = std::function<void(TCustomQKField& sender, uint16_t& value)>;
using TQKFieldGetByteValue = std::function<void(TCustomQKField& sender, uint8_t& value)>;

// Seam of the catalogue framework: a catalogue whose items a whole-number
// field names by the CRC-32 of their symbol.
class ICrcSymbolCatalogue {
 public:
  // The catalogue's CRC32Search switch.
  virtual bool Crc32Search() const = 0;
  // The display symbol of the item whose symbol has the CRC-32; false when none.
  virtual bool DisplaySymbolOfCrc(int32_t crc, std::string& displaySymbol) = 0;

 protected:
  ~ICrcSymbolCatalogue() = default;
};

class TQKIntegerField0 : public TQKNumericField {
  HQZ_CLASS(TQKIntegerField0)
 public:
  static void Publish(TPropertyTable& t);

  TQKIntegerField0();

  // The not-available marker changes nothing. With a lookup: the item the
  // text names gives the index (vmItemIndex) or the id (vmItemId); a text
  // naming no item sets no value and fails the check as not in the list.
  // With a catalogue that searches by CRC-32: the CRC-32 of the text.
  // Otherwise the numeric rule.
  void SetAsString(const std::string& text) override;
  void ValueToText(std::string& text, bool display) const override;
  double GetIncrement() const override { return Increment; }
  // The index of the lookup item the text names (by LookUpReturnStr); -1 when none.
  int32_t IndexOfText(const std::string& text) const;
  // The catalogue that names its items by CRC-32; null when none or it does not search so.
  ICrcSymbolCatalogue* GetCrcCat() const;

  int32_t Increment = 0;
};

template <class T>
class TWholeField : public TQKIntegerField0 {
 public:
  using TValue = T;
  static constexpr T kMarker = TWidth<T>::kMarker;

  // The own value, else the default.
  T GetAsWidth() const;
  // The own value without default (the variants give it).
  virtual T GetStoredWidth() const { return kMarker; }
  // The variants' setter of the own value (notifies).
  virtual void SetWidth(T /*v*/) {}
  // Stores without notification.
  virtual void SetRawWidth(T /*v*/) {}
  virtual T GetDefaultWidth() const { return kMarker; }
  virtual int64_t MinOfRange() const = 0;
  virtual int64_t MaxOfRange() const = 0;

  int32_t GetAsInteger() const override { return WidthToWidth<int32_t>(GetAsWidth()); }
  uint16_t GetAsWord() const override { return WidthToWidth<uint16_t>(GetAsWidth()); }
  uint8_t GetAsByte() const override { return WidthToWidth<uint8_t>(GetAsWidth()); }
  double GetAsFloat() const override { return WidthToFloat(GetAsWidth()); }
  int32_t GetStoredInteger() const override { return WidthToWidth<int32_t>(GetStoredWidth()); }
  uint16_t GetStoredWord() const override { return WidthToWidth<uint16_t>(GetStoredWidth()); }
  uint8_t GetStoredByte() const override { return WidthToWidth<uint8_t>(GetStoredWidth()); }
  double GetStoredFloat() const override { return WidthToFloat(GetStoredWidth()); }
  std::string GetAsString() const override { return TextOf(GetAsWidth()); }
  std::string GetStoredString() const override { return TextOf(GetStoredWidth()); }
  void GetAsVariant(TPropValue& value) const override { value = static_cast<int64_t>(GetAsWidth()); }
  void GetStoredAsVariant(TPropValue& value) const override { value = static_cast<int64_t>(GetStoredWidth()); }
  void SetAsInteger(int32_t i) override { SetFromWider(i == kNoValueInt, i); }
  void SetAsWord(uint16_t w) override { SetFromWider(w == kNoValueWord, w); }
  void SetAsByte(uint8_t b) override { SetFromWider(b == kNoValueByte, b); }
  void SetAsFloat(double x) override;
  void SetVariantValue(const TPropValue& value) override;
  bool IsEmpty() const override { return GetAsWidth() == kMarker; }
  bool IsEmptyForCheck() const override { return FormulaEnabled() ? IsBlankStr(GetFormula()) : IsEmpty(); }
  void StoreValue(TObjectStream& stream) const override;
  void StoreResultText(TObjectStream& stream) const override;
  void LoadSetting(const std::string& keyPath, int store) override;
  void SaveSetting(const std::string& keyPath, int store) const override;
  bool SetValueFromFormula(const std::string& text) override;
  void ReassignValue() override { SetWidth(GetAsWidth()); }
  double GetMinValue() const override { return static_cast<double>(MinOfRange()); }
  double GetMaxValue() const override { return static_cast<double>(MaxOfRange()); }

  // The value as a formula text (empty for no value).
  static std::string FormulaTextOfWidth(T v);

 protected:
  // Blank for no value, else the number right-aligned in DisplayLength.
  std::string TextOf(T v) const;
  // A number of a wider width (or its marker): refused as out of range when
  // it does not fit.
  void SetFromWider(bool marker, int64_t v);
  // The flag of a shown default is set by the integer width only.
  virtual bool FlagsDefault() const { return false; }
  // Notes the default found by a default getter.
  T NotedDefault(T v, bool flag) const {
    NoteDefault(*this, v != kMarker, flag);
    return v;
  }
};

class TCustomIntegerField : public TWholeField<int32_t> {
  HQZ_CLASS(TCustomIntegerField)
 public:
  static void Publish(TPropertyTable& t);

  uint8_t GetValueKind() const override { return fvkInteger; }
  int32_t GetDefaultWidth() const override;
  int64_t MinOfRange() const override { return minValue_; }
  int64_t MaxOfRange() const override { return maxValue_; }
  void Reset() override;
  std::string GetMinText() const override;
  std::string GetMaxText() const override;

  int32_t GetMinValueProp() const { return minValue_; }
  // Below -2147483646: -2147483646.
  void SetMinValue(int32_t v);
  int32_t GetMaxValueProp() const { return maxValue_; }
  void SetMaxValue(int32_t v) { maxValue_ = v; }
  int32_t DefaultValue = kNoValueInt;
  TQKFieldGetIntegerValue OnGetDefaultValue;

 protected:
  bool FlagsDefault() const override { return true; }
  // OnGetDefaultValue, else DefaultValue.
  int32_t DefaultFromEventOrValue() const;
  bool HasOwnDefault() const { return OnGetDefaultValue || !IsNoValueInt(DefaultValue); }

 private:
  int32_t minValue_ = -2147483646;
  int32_t maxValue_ = 2147483647;
};

class TCustomWordField : public TWholeField<uint16_t> {
  HQZ_CLASS(TCustomWordField)
 public:
  static void Publish(TPropertyTable& t);

  uint8_t GetValueKind() const override { return fvkWord; }
  uint16_t GetDefaultWidth() const override;
  int64_t MinOfRange() const override { return minValue_; }
  int64_t MaxOfRange() const override { return maxValue_; }

  uint16_t GetMinValueProp() const { return minValue_; }
  void SetMinValue(uint16_t v) { minValue_ = v; }
  uint16_t GetMaxValueProp() const { return maxValue_; }
  // Above 65534: 65534.
  void SetMaxValue(uint16_t v) { maxValue_ = v > 65534 ? 65534 : v; }
  TQKFieldGetWordValue OnGetDefaultValue;

 protected:
  bool HasOwnDefault() const { return static_cast<bool>(OnGetDefaultValue); }

 private:
  uint16_t minValue_ = 0;
  uint16_t maxValue_ = 65534;
};

class TCustomByteField : public TWholeField<uint8_t> {
  HQZ_CLASS(TCustomByteField)
 public:
  static void Publish(TPropertyTable& t);

  uint8_t GetValueKind() const override { return fvkByte; }
  uint8_t GetDefaultWidth() const override;
  int64_t MinOfRange() const override { return minValue_; }
  int64_t MaxOfRange() const override { return maxValue_; }

  uint8_t GetMinValueProp() const { return minValue_; }
  void SetMinValue(uint8_t v) { minValue_ = v; }
  uint8_t GetMaxValueProp() const { return maxValue_; }
  // Above 254: 254.
  void SetMaxValue(uint8_t v) { maxValue_ = v > 254 ? 254 : v; }
  TQKFieldGetByteValue OnGetDefaultValue;

 protected:
  bool HasOwnDefault() const { return static_cast<bool>(OnGetDefaultValue); }

 private:
  uint8_t minValue_ = 0;
  uint8_t maxValue_ = 254;
};

// The value and the formula text held by the field.
template <class TBase>
class TDataWhole : public TBase {
 public:
  using T = typename TBase::TValue;
  static void Publish(TPropertyTable& t);

  T GetStoredWidth() const override;
  void SetWidth(T v) override;
  void SetRawWidth(T v) override { value_ = v; }
  std::string GetFormula() const override { return this->FormulaEnabled() ? formula_ : std::string(); }
  void SetFormula(const std::string& text) override;

  T GetValue() const { return value_; }
  void SetValue(T v) { SetWidth(v); }

 private:
  T value_ = TBase::kMarker;
  std::string formula_;
};

// The value (and formula text and default) in published properties of the
// linked object. Setting a number in formula mode replaces the formula.
template <class TBase>
class TPropertyWhole : public TPropertyValueField<TBase> {
 public:
  using T = typename TBase::TValue;
  static void Publish(TPropertyTable& t);

  T GetStoredWidth() const override;
  void SetWidth(T v) override;
  void SetRawWidth(T v) override;
  std::string GetFormula() const override;
  void SetFormula(const std::string& text) override;
  T GetDefaultWidth() const override;

  const std::string& GetFormulaProperty() const { return formulaProperty_.Name(); }
  // Formula mode follows whether the name is set.
  void SetFormulaProperty(const std::string& name) {
    formulaProperty_.SetName(name);
    this->SetFormulaEnabled(!IsBlankStr(name));
  }

 private:
  TFieldProperty formulaProperty_;
};

class TDataIntegerField : public TDataWhole<TCustomIntegerField> {
  HQZ_CLASS(TDataIntegerField)
};

class TPropertyIntegerField : public TPropertyWhole<TCustomIntegerField> {
  HQZ_CLASS(TPropertyIntegerField)
};

class TEventIntegerField : public TCustomIntegerField {
  HQZ_CLASS(TEventIntegerField)
 public:
  static void Publish(TPropertyTable& t);

  int32_t GetStoredWidth() const override;
  void SetWidth(int32_t v) override;
  void SetRawWidth(int32_t v) override;
  std::string GetFormula() const override;
  void SetFormula(const std::string& text) override;

  std::function<void(TCustomQKField& sender, std::string& text)> OnGetFormula;
  TQKFieldSetTextEvent OnSetFormula;
  TQKFieldGetIntegerValue OnGetValue;
  TQKFieldSetIntegerValue OnSetValue;
};

class TPropertyWordField : public TPropertyWhole<TCustomWordField> {
  HQZ_CLASS(TPropertyWordField)
};

class TDataByteField : public TDataWhole<TCustomByteField> {
  HQZ_CLASS(TDataByteField)
};

class TPropertyByteField : public TPropertyWhole<TCustomByteField> {
  HQZ_CLASS(TPropertyByteField)
};

}  // namespace hqz
