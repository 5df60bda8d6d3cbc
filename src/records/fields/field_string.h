#pragma once
// Text fields: names, symbols, remarks and other free text, including
// symbols of catalogue items (a field whose catalogue is set checks that the
// symbol exists). Held by the field, in a published property of the linked
// object, or behind OnGetText and OnSetText.
#include <functional>
#include <string>

#include "records/fields/field_numeric.h"
#include "records/fields/field_typed.h"

namespace hqz {

using TQKFieldGetDefaultTextEvent = std::function<void(TCustomQKField& sender, std::string& text)>;

// Seam of the catalogue framework: a catalogue whose items a text field names
// by their display symbol.
class ISymbolCatalogue {
 public:
  // Whether an item has the display symbol (given in upper case).
  virtual bool HasDisplaySymbol(const std::string& upperSymbol) = 0;
  virtual std::string CatalogueCaption() const = 0;

 protected:
  ~ISymbolCatalogue() = default;
};

class TCustomStringField : public TQKFormulaField {
  HQZ_CLASS(TCustomStringField)
 public:
  static void Publish(TPropertyTable& t);

  uint8_t GetValueKind() const override { return fvkString; }
  void GetAsVariant(TPropValue& value) const override { value = GetAsString(); }
  void GetStoredAsVariant(TPropValue& value) const override { value = GetStoredString(); }
  // The letter T for true, F for false.
  void SetAsBoolean(bool b) override;
  // T for 1 and above, F for 0, an empty text for negative values.
  void SetAsBooleanExt(int8_t b) override;
  // General form, at most 15 significant digits, the program's separator.
  void SetAsFloat(double x) override;
  void SetAsInteger(int32_t i) override;
  void SetAsWord(uint16_t w) override;
  void SetAsByte(uint8_t b) override;
  void SetVariantValue(const TPropValue& value) override;
  bool IsEmpty() const override { return GetAsString().empty(); }
  // True when the first character is a true letter, in either case.
  bool GetAsBoolean() const override { return BooleanOf(GetAsString()); }
  int8_t GetAsBooleanExt() const override { return BooleanExtOf(GetAsString()); }
  double GetAsFloat() const override { return FloatOf(GetAsString()); }
  int32_t GetAsInteger() const override;
  uint16_t GetAsWord() const override;
  uint8_t GetAsByte() const override;
  bool GetStoredBoolean() const override { return BooleanOf(GetStoredString()); }
  int8_t GetStoredBooleanExt() const override { return BooleanExtOf(GetStoredString()); }
  double GetStoredFloat() const override { return FloatOf(GetStoredString()); }
  std::string GetStoredString() const override { return {}; }
  // The own text, else the default.
  std::string GetAsString() const override;
  uint8_t CheckText(const std::string& text, bool validateStrict, bool showErrMsg) override;
  uint8_t CheckTextEx(const std::string& text, bool validateStrict, bool showErrMsg, int32_t& extra) override;
  uint8_t DefaultCheckText(const std::string& text, bool validateStrict, bool showErrMsg) override;
  void ValueToText(std::string& text, bool display) const override;
  // A text field keeps no separate formula: its text.
  std::string GetFormula() const override { return GetAsString(); }
  virtual std::string GetDefaultValue() const;

  bool MultyLine = false;
  TQKFieldGetDefaultTextEvent OnGetDefaultValue;

 protected:
  static bool BooleanOf(const std::string& text);
  static int8_t BooleanExtOf(const std::string& text);
  double FloatOf(const std::string& text) const;
  // Notes a default text found.
  std::string NotedDefault(std::string text) const;
};

class TEventStringField : public TCustomStringField {
  HQZ_CLASS(TEventStringField)
 public:
  std::string GetStoredString() const override;
  void SetAsString(const std::string& text) override;
};

class TDataStringField : public TCustomStringField {
  HQZ_CLASS(TDataStringField)
 public:
  static void Publish(TPropertyTable& t);
  std::string GetStoredString() const override { return text_; }
  void SetAsString(const std::string& text) override;

 private:
  std::string text_;
};

class TPropertyStringField : public TPropertyValueField<TCustomStringField> {
  HQZ_CLASS(TPropertyStringField)
 public:
  static void Publish(TPropertyTable& t);
  std::string GetStoredString() const override;
  void SetAsString(const std::string& text) override;
  std::string GetDefaultValue() const override;
};

}  // namespace hqz
