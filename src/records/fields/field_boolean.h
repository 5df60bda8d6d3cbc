#pragma once
// Boolean fields (yes/no) and three-state fields (yes/no/not given: -1, the
// third state, lets a default show through). Both show their value as one of
// two texts ("T;N" in DisplayValues, the captions of a two-item lookup, or
// "Prawda" and "Fałsz"), accept those texts (and "true", "false", 1, 0, -1),
// and form radio groups: fields of one record with the same GroupIndex switch
// each other off without notice.
#include <functional>
#include <string>

#include "records/binding/field.h"
#include "records/fields/field_typed.h"

namespace hqz {

using TQKFieldGetBooleanValue = std::function<void(TCustomQKField& sender, bool& value)>;
using TQKFieldSetBooleanValue = std::function<void(TCustomQKField& sender, bool value)>;
using TQKFieldGetShortIntValue = std::function<void(TCustomQKField& sender, int8_t& value)>;

class TCustomBooleanField : public TQKField {
  HQZ_CLASS(TCustomBooleanField)
 public:
  static void Publish(TPropertyTable& t);

  uint8_t GetValueKind() const override { return fvkBoolean; }
  void GetAsVariant(TPropValue& value) const override { value = GetAsBoolean(); }
  void GetStoredAsVariant(TPropValue& value) const override { value = GetStoredBoolean(); }
  // A changed value is stored and notified, then the group rule runs.
  void SetAsBoolean(bool b) override;
  void SetAsBooleanExt(int8_t b) override { SetAsBoolean(b > 0); }
  // Negative: reset; else true for a value above 0.
  void SetAsInteger(int32_t i) override;
  void SetVariantValue(const TPropValue& value) override;
  // A blank text sets false (and notifies); other texts are parsed.
  void SetAsString(const std::string& text) override;
  bool IsEmpty() const override { return !GetAsBoolean(); }
  bool GetAsBoolean() const override { return GetStoredBoolean(); }
  bool GetStoredBoolean() const override { return false; }
  int32_t GetAsInteger() const override { return IsEmpty() ? 0 : 1; }
  int32_t GetStoredInteger() const override { return GetStoredBoolean() ? 1 : 0; }
  std::string GetAsString() const override;
  std::string GetStoredString() const override;
  uint8_t CheckText(const std::string& text, bool validateStrict, bool showErrMsg) override;
  uint8_t DefaultCheckText(const std::string& text, bool validateStrict, bool showErrMsg) override;
  void StoreValue(TObjectStream& stream) const override;
  void StoreResultText(TObjectStream& stream) const override;
  void LoadSetting(const std::string& keyPath, int store) override;
  void SaveSetting(const std::string& keyPath, int store) const override;
  const TBitmap* GetGlyph() const override;
  TItemPicture GetPicture() const override;
  int64_t GetGlyphId() const override { return -1; }
  int64_t GetPictureId() const override { return -1; }
  // Stores without notification.
  virtual void SetRawBoolean(bool /*b*/) {}
  // Whether a value can be set now (Event: OnSetValue; Property: a linked object).
  virtual bool CanSetValue() const { return true; }

  // True text, ";", false text; empty: the texts of the lookup or the string table.
  const std::string& GetDisplayValues() const { return displayValues_; }
  void SetDisplayValues(const std::string& text);
  std::string TrueText() const;
  std::string FalseText() const;
  uint16_t GroupIndex = 0;

 protected:
  // Switches the other fields of the record's group off (for a true value).
  void ApplyGroupRule(bool value);

 private:
  std::string displayValues_;
};

class TEventBooleanField : public TCustomBooleanField {
  HQZ_CLASS(TEventBooleanField)
 public:
  static void Publish(TPropertyTable& t);
  bool GetStoredBoolean() const override;
  void SetRawBoolean(bool b) override;
  bool CanSetValue() const override { return static_cast<bool>(OnSetValue); }

  TQKFieldGetBooleanValue OnGetValue;
  TQKFieldSetBooleanValue OnSetValue;
};

class TDataBooleanField : public TCustomBooleanField {
  HQZ_CLASS(TDataBooleanField)
 public:
  bool GetStoredBoolean() const override { return value_; }
  void SetRawBoolean(bool b) override { value_ = b; }

 private:
  bool value_ = false;
};

class TPropertyBooleanField : public TCustomBooleanField {
  HQZ_CLASS(TPropertyBooleanField)
 public:
  static void Publish(TPropertyTable& t);
  // Silent; the stored value reports a raising getter with message 64808.
  bool GetAsBoolean() const override;
  bool GetStoredBoolean() const override;
  void SetRawBoolean(bool b) override;
  bool CanSetValue() const override { return GetLinkedObject() != nullptr; }
  bool IsPropertyBound() const override { return true; }
  bool CanAccessValue() const override { return GetLinkedObject() != nullptr; }

  const std::string& GetValueProperty() const { return valueProperty_.Name(); }
  void SetValueProperty(const std::string& name) { valueProperty_.SetName(name); }

 private:
  TFieldProperty valueProperty_;
};

class TCustomBooleanExtField : public TCustomBooleanField {
  HQZ_CLASS(TCustomBooleanExtField)
 public:
  static void Publish(TPropertyTable& t);

  uint8_t GetValueKind() const override { return fvkBooleanExt; }
  void GetAsVariant(TPropValue& value) const override { value = static_cast<int64_t>(GetAsBooleanExt()); }
  void GetStoredAsVariant(TPropValue& value) const override { value = static_cast<int64_t>(GetStoredBooleanExt()); }
  void SetAsBoolean(bool b) override { SetAsBooleanExt(b ? 1 : 0); }
  void SetAsBooleanExt(int8_t b) override;
  void SetVariantValue(const TPropValue& value) override;
  // A blank text sets -1 (and notifies).
  void SetAsString(const std::string& text) override;
  bool IsEmpty() const override { return GetAsBooleanExt() < 0; }
  bool GetAsBoolean() const override { return GetAsBooleanExt() > 0; }
  bool GetStoredBoolean() const override { return GetStoredBooleanExt() > 0; }
  // The own value, else the default.
  int8_t GetAsBooleanExt() const override;
  int8_t GetStoredBooleanExt() const override { return -1; }
  int32_t GetAsInteger() const override { return GetAsBooleanExt(); }
  int32_t GetStoredInteger() const override { return GetStoredBooleanExt(); }
  std::string GetAsString() const override;
  std::string GetStoredString() const override;
  void StoreValue(TObjectStream& stream) const override;
  void StoreResultText(TObjectStream& stream) const override;
  void LoadSetting(const std::string& keyPath, int store) override;
  void SaveSetting(const std::string& keyPath, int store) const override;
  void Reset() override;
  TItemPicture GetPicture() const override;
  void SetRawBoolean(bool b) override { SetRawBooleanExt(b ? 1 : 0); }
  virtual void SetRawBooleanExt(int8_t /*b*/) {}
  virtual int8_t GetDefaultValue() const;

  int8_t GetDefaultValueProp() const { return defaultValue_; }
  // Kept within -1..1.
  void SetDefaultValueProp(int8_t v) { defaultValue_ = v < -1 ? -1 : (v > 1 ? 1 : v); }
  TQKFieldGetShortIntValue OnGetDefaultValue;

 protected:
  int8_t DefaultFromEventOrValue() const;

 private:
  int8_t defaultValue_ = 0;
};

class TDataBooleanExtField : public TCustomBooleanExtField {
  HQZ_CLASS(TDataBooleanExtField)
 public:
  int8_t GetStoredBooleanExt() const override { return value_; }
  void SetRawBooleanExt(int8_t b) override { value_ = b; }

 private:
  int8_t value_ = -1;
};

class TPropertyBooleanExtField : public TPropertyValueField<TCustomBooleanExtField> {
  HQZ_CLASS(TPropertyBooleanExtField)
 public:
  static void Publish(TPropertyTable& t);
  int8_t GetStoredBooleanExt() const override;
  // Writes only a value other than the stored one, or into an empty field.
  void SetRawBooleanExt(int8_t b) override;
  int8_t GetDefaultValue() const override;
  bool CanSetValue() const override { return GetLinkedObject() != nullptr; }
};

}  // namespace hqz
