#pragma once
// Lookup fields: a 32-bit value naming one item of the field's lookup list,
// by its id or (vmItemIndex) by its position; the user sees and types the
// item's caption, hint, id string or id as LookUpReturnStr says. Held by
// the field, in a published property of the linked object, or by events.
// It is read as a number or by its texts (GetText, ValueToText): the text
// accessor GetAsString is the base's, which reports the wrong type.
#include <functional>
#include <string>

#include "records/binding/field.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_typed.h"

namespace hqz {

class TCustomLookUpField : public TQKField {
  HQZ_CLASS(TCustomLookUpField)
 public:
  static void Publish(TPropertyTable& t);

  TCustomLookUpField();

  uint8_t GetValueKind() const override { return fvkLookUp; }
  int32_t GetAsInteger() const override;
  void GetAsVariant(TPropValue& value) const override { value = static_cast<int64_t>(GetAsInteger()); }
  void GetStoredAsVariant(TPropValue& value) const override { value = static_cast<int64_t>(GetStoredInteger()); }
  // The item the text names; a text naming none sets no value (a number
  // with AcceptNotLookUpValues) and, when not blank, fails the check as not
  // in the list. Without a lookup the text is evaluated as a number.
  void SetAsString(const std::string& text) override;
  void SetVariantValue(const TPropValue& value) override;
  bool IsEmpty() const override { return IsNoValueInt(GetAsInteger()); }
  void StoreValue(TObjectStream& stream) const override;
  void StoreResultText(TObjectStream& stream) const override;
  void LoadSetting(const std::string& keyPath, int store) override;
  void SaveSetting(const std::string& keyPath, int store) const override;
  void Reset() override;
  bool SetValueFromFormula(const std::string& text) override;
  uint8_t CheckText(const std::string& text, bool validateStrict, bool showErrMsg) override;
  uint8_t DefaultCheckText(const std::string& text, bool validateStrict, bool showErrMsg) override;
  void ValueToText(std::string& text, bool display) const override;
  // Without a message, a value that names an item by its caption, hint or
  // id text passes without its text being written and looked up again; the
  // other cases are checked as text.
  bool CheckCurrentText(bool showErrMsg) override;
  // The own value without default (the variants give it).
  int32_t GetStoredInteger() const override { return kNoValueInt; }
  virtual int32_t GetDefaultValue() const;
  // As for whole-number fields: the item the text names, -1 when none.
  int32_t IndexOfText(const std::string& text) const;

  bool AcceptNotLookUpValues = false;
  int32_t DefaultValue = kNoValueInt;
  TQKFieldGetIntegerValue OnGetDefaultValue;

 private:
  // True when the current text certainly passes the check: the edit text, or
  // the shown default when the edit text is blank, is an item's own text
  // without surrounding blanks, which the lookup finds again.
  bool CurrentItemSurelyPasses() const;
};

class TEventLookUpField : public TCustomLookUpField {
  HQZ_CLASS(TEventLookUpField)
 public:
  static void Publish(TPropertyTable& t);
  int32_t GetStoredInteger() const override;
  // Only with OnSetValue, and only a changed value.
  void SetAsInteger(int32_t v) override;

  TQKFieldGetIntegerValue OnGetValue;
  TQKFieldSetIntegerValue OnSetValue;
};

class TDataLookUpField : public TCustomLookUpField {
  HQZ_CLASS(TDataLookUpField)
 public:
  static void Publish(TPropertyTable& t);
  int32_t GetStoredInteger() const override { return value_; }
  void SetAsInteger(int32_t v) override;
  int32_t GetValue() const { return value_; }

 private:
  int32_t value_ = kNoValueInt;
};

class TPropertyLookUpField : public TPropertyValueField<TCustomLookUpField> {
  HQZ_CLASS(TPropertyLookUpField)
 public:
  static void Publish(TPropertyTable& t);
  int32_t GetStoredInteger() const override;
  void SetAsInteger(int32_t v) override;
  int32_t GetDefaultValue() const override;
};

}  // namespace hqz
