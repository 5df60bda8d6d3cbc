#pragma once
// The variables catalogue: the variables (TCatVarItem) that formula texts of
// numeric inputs may name, with the range their values must keep and the
// way the variables window shows them. Not sorted: the user's order stays.
//
// Fields whose catalogue is a TVarCat evaluate their texts with its
// variables through IVariablesCatalogue; there a division by zero or a
// negative base is a failed check like any other. The catalogue's own
// value entry points (GetValue and its integer forms, CheckValue) let the
// EFormulaException of the evaluation reach their caller.
//
// Stream form (object stream, current and 16-bit): the item collection as
// every catalogue writes it, then MaxSymbolSize and NumFp (bytes) and
// MinValue and MaxValue (doubles; 6-byte reals in the 16-bit form). A
// catalogue stored with its items only ends with them: the four values are
// read only when the stream holds more bytes, else they keep their defaults.
#include <cstdint>
#include <string>
#include <string_view>

#include "catalog/cats/custom_cat.h"
#include "records/fields/field_typed.h"

namespace hqz {

class TCatVarItem;

class TVarCat : public TCat, public IVariablesCatalogue {
  HQZ_CLASS(TVarCat)
 public:
  static void Publish(TPropertyTable& t);
  TVarCat();

  // Width of the symbol column; below 6 its caption is short.
  uint8_t MaxSymbolSize = 8;
  // The range of the variables' values; both 0 (as a new catalogue has
  // them) set no range, since a range of 0 .. 0 would refuse every variable
  // but the zeros.
  double MinValue = 0;
  double MaxValue = 0;
  bool HasRange() const { return MinValue != 0 || MaxValue != 0; }
  // Decimals shown for a value.
  uint8_t NumFp = 2;

  // The variable of Symbol (without case, then the linked catalogues); null
  // when none or when the item found is no variable.
  TCatVarItem* FindVariable(std::string_view symbol);
  TCatVarItem* VariableAt(int32_t index) const;

  // ---- value entry ----
  // The value of Text with these variables (VarExpressionValue); true when
  // valid; the check result's value kind becomes 7. A blank text is valid
  // and has no value.
  bool GetValue(const std::string& text, double& value);
  // As GetValue, then: no value the integer no-value, above 2147483647 that,
  // below -2147483646 that, otherwise rounded halves to even. Value kind 3.
  bool GetIntValue(const std::string& text, int32_t& value);
  // No value or above 65535: 65535; negative: 0; otherwise rounded. Value kind 4.
  bool GetWordValue(const std::string& text, uint16_t& value);
  // No value or above 255: 255; negative: 0; otherwise rounded. Value kind 5.
  bool GetByteValue(const std::string& text, uint8_t& value);
  // GetValue, then CheckFloatRange(MsgId, value, Low, High); false when either fails.
  bool CheckValue(const std::string& text, int32_t msgId, double low, double high);

  // ---- IVariablesCatalogue: the texts of fields ----
  // As GetValue and CheckValue (no box of their own), but a division by zero
  // or a negative base fails with the check result describing it.
  bool GetFieldValue(const std::string& text, double& value) override;
  bool CheckFieldValue(const std::string& text, double min, double max) override;

  // Re-evaluates every variable with a symbol from its formula (the plain
  // calculator, no variables, no boxes) and posts at most one error item for
  // each to the current errors writer: a formula that failed (198156), no
  // value (198155), a value outside the range (198154). The items
  // carry SourceId as error type and the variable's index as sub-reference.
  void CheckItems(int32_t sourceId);

  // ---- streams ----
  void LoadFromFile(const std::string& fileName, TFileVerInfo& info, bool sorted, bool showError) override;
  void LoadFromFile16(const std::string& fileName, TFileVerInfo& info, bool sorted, bool showError) override;
  void LoadFromStream(TObjectStream& s) override;
  void Load(TObjectStream& s) override;
  void Store(TObjectStream& s) const override;
  void Load16(TObjectStream& s) override;
  void Store16(TObjectStream& s) const override;

 private:
  uint8_t GetMaxSymbolSize() const { return MaxSymbolSize; }
  void SetMaxSymbolSize(uint8_t v) { MaxSymbolSize = v; }
  double GetMinValue() const { return MinValue; }
  void SetMinValue(double v) { MinValue = v; }
  double GetMaxValue() const { return MaxValue; }
  void SetMaxValue(double v) { MaxValue = v; }
  uint8_t GetNumFp() const { return NumFp; }
  void SetNumFp(uint8_t v) { NumFp = v; }
  // The four values behind the items, when the stream holds them.
  void LoadTail(TObjectStream& s, bool old);
  void StoreTail(TObjectStream& s, bool old) const;
};

// The check of a variable's symbol as it is typed: blank passes; another
// item than Item with the display symbol fails with 198145; the first
// character must be a capital letter (Polish ones included, 198146), every
// further one a capital letter, a digit or "_" (198147 naming it). A failure
// fills the check result (value kind ValueKind), is shown when ShowErrMsg
// asks, and answers 11; a pass answers 0.
uint8_t CheckVarSymbol(TCustomCat& cat, const std::string& text, const TCatItem* item, uint8_t valueKind,
                       bool showErrMsg);

}  // namespace hqz
