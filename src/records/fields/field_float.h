#pragma once
// Float fields: doubles with defaults, a display scale, ranges and formula
// mode, held by the field (TDataFloatField), in a published property of the
// linked object (TPropertyFloatField) or behind events (TEventFloatField);
// and the calculated field, whose value an event computes on every read.
#include <functional>
#include <string>

#include "records/fields/field_numeric.h"
#include "records/fields/field_typed.h"

namespace hqz {

using TQKFieldGetDoubleValue = std::function<void(TCustomQKField& sender, double& value)>;
using TQKFieldSetDoubleValue = std::function<void(TCustomQKField& sender, double value)>;
using TQKFieldCalculateEvent = std::function<void(TCustomQKField& sender, double& result)>;

class TCustomFloatField : public TQKNumericField {
  HQZ_CLASS(TCustomFloatField)
 public:
  static void Publish(TPropertyTable& t);

  TCustomFloatField();

  uint8_t GetValueKind() const override { return fvkFloat; }
  // The own value, else (outside a formula that yields nothing) the default.
  double GetAsFloat() const override;
  // The own value without a default; the variants give it.
  double GetStoredFloat() const override { return kNoValueFloat; }
  void GetAsVariant(TPropValue& value) const override { value = GetAsFloat(); }
  void GetStoredAsVariant(TPropValue& value) const override { value = GetStoredFloat(); }
  void SetAsInteger(int32_t i) override;
  void SetAsWord(uint16_t w) override;
  void SetAsByte(uint8_t b) override;
  void SetVariantValue(const TPropValue& value) override;
  bool IsEmpty() const override { return IsNoValueFloat(GetAsFloat()); }
  bool IsEmptyForCheck() const override;
  std::string GetDisplayFormat() const override;
  std::string GetEditFormat() const override;
  std::string GetMinText() const override;
  std::string GetMaxText() const override;
  void StoreValue(TObjectStream& stream) const override;
  void StoreResultText(TObjectStream& stream) const override;
  void LoadSetting(const std::string& keyPath, int store) override;
  void SaveSetting(const std::string& keyPath, int store) const override;
  void Reset() override;
  int32_t GetAsInteger() const override;
  uint16_t GetAsWord() const override;
  uint8_t GetAsByte() const override;
  std::string GetAsString() const override;
  int32_t GetStoredInteger() const override;
  uint16_t GetStoredWord() const override;
  uint8_t GetStoredByte() const override;
  std::string GetStoredString() const override;
  bool SetValueFromFormula(const std::string& text) override;
  void ReassignValue() override { SetAsFloat(GetAsFloat()); }
  double GetMinValue() const override { return minValue_; }
  double GetMaxValue() const override { return maxValue_; }
  double GetIncrement() const override { return Increment; }
  int32_t GetNumFp() const override;
  void ValueToText(std::string& text, bool display) const override;
  // Without a message, a value that is shown as a plain number is checked
  // as the number its text reads back as, without writing the text; a
  // formula text, a handler's check or text and a masked text are checked
  // as text (TQKNumericField).
  bool CheckCurrentText(bool showErrMsg) override;
  // Stores X without any notification.
  virtual void SetRawValue(double /*x*/) {}
  virtual double GetDefaultValue() const;

  int32_t GetNumFpValue() const { return numFp_; }
  void SetNumFp(int32_t n);
  double GetMinValueProp() const { return minValue_; }
  // Below -1.1e17: -1.1e17.
  void SetMinValue(double x);
  double GetMaxValueProp() const { return maxValue_; }
  // Above 1.7e38: 1.7e38.
  void SetMaxValue(double x);
  double GetDisplayScale() const { return displayScale_; }
  // No value or 0: 1.
  void SetDisplayScale(double x);
  double DefaultValue = kNoValueFloat;
  double Increment = 0.0;
  TQKFieldGetDoubleValue OnGetDefaultValue;

 protected:
  // A formula text that yields nothing hides the default (Data and Property).
  virtual bool FormulaHidesDefault() const { return true; }
  // The text of X as a formula.
  std::string FormulaText(double x) const { return FormulaTextOf(x, displayScale_); }
  // Evaluates the formula text into the value, as a read does.
  void EvaluateFormulaOnRead() const;
  // The default from OnGetDefaultValue or DefaultValue (none while guarded).
  double DefaultFromEventOrValue() const;

 private:
  // True when the current text certainly passes the check: the edit text,
  // or the shown default when the edit text is blank, is the plain number
  // text of the value, and every number that text can read back as lies
  // within the range. False leaves the decision to the text check.
  bool CurrentValueSurelyPasses();

  int32_t numFp_ = 0;
  double minValue_ = 0.0;
  double maxValue_ = -1.0;
  double displayScale_ = 1.0;
};

class TCalculatedField : public TCustomFloatField {
  HQZ_CLASS(TCalculatedField)
 public:
  static void Publish(TPropertyTable& t);

  TCalculatedField();
  uint8_t GetValueKind() const override { return fvkCalculated; }
  void Reset() override {}
  // OnCalculate on every read; a handler that raises is called once more,
  // and a second exception reaches the caller.
  double GetAsFloat() const override;
  double GetStoredFloat() const override { return GetAsFloat(); }
  // The value is computed, never set (a stored one is dropped).
  void SetAsFloat(double /*x*/) override {}
  bool IsDefaultValue() const override { return false; }
  std::string GetFormula() const override { return {}; }
  // Refreshes the controls so that they read the value again.
  bool Recalculate();

  TQKFieldCalculateEvent OnCalculate;
};

class TEventFloatField : public TCustomFloatField {
  HQZ_CLASS(TEventFloatField)
 public:
  static void Publish(TPropertyTable& t);

  void SetAsFloat(double x) override;
  double GetStoredFloat() const override;
  std::string GetFormula() const override;
  void SetFormula(const std::string& text) override;
  void SetRawValue(double x) override;

  TQKFieldGetFormulaEvent OnGetFormula;
  TQKFieldSetTextEvent OnSetFormula;
  TQKFieldSetDoubleValue OnSetValue;
  TQKFieldGetDoubleValue OnGetValue;

 protected:
  bool FormulaHidesDefault() const override { return false; }
};

class TDataFloatField : public TCustomFloatField {
  HQZ_CLASS(TDataFloatField)
 public:
  static void Publish(TPropertyTable& t);

  void SetAsFloat(double x) override;
  double GetStoredFloat() const override;
  std::string GetFormula() const override { return FormulaEnabled() ? formula_ : std::string(); }
  void SetFormula(const std::string& text) override;
  void SetRawValue(double x) override { value_ = x; }

  double GetValue() const { return value_; }

 private:
  double value_ = kNoValueFloat;
  std::string formula_;
};

class TPropertyFloatField : public TPropertyValueField<TCustomFloatField> {
  HQZ_CLASS(TPropertyFloatField)
 public:
  static void Publish(TPropertyTable& t);

  void SetAsFloat(double x) override;
  double GetStoredFloat() const override;
  std::string GetFormula() const override;
  void SetFormula(const std::string& text) override;
  void SetRawValue(double x) override;
  double GetDefaultValue() const override;

  const std::string& GetFormulaProperty() const { return formulaProperty_.Name(); }
  // Formula mode follows whether the name is set.
  void SetFormulaProperty(const std::string& name);

 private:
  TFieldProperty formulaProperty_;
};

}  // namespace hqz
