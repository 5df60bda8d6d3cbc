/*
 * Turns formula texts into numbers with the catalogue's variables, re-evaluates the variables
 * themselves, and reads and writes the catalogue. GetValue is the base of value entry: the integer
 * forms narrow its result, and CheckValue adds a range test. The field versions wrap these two and
 * turn a calculation exception into a described failure. Outcomes are left in the shared
 * CheckResult, so a caller reads it before the next check. In the streams the items come first and
 * four settings follow as a tail.
 */
#include "catalog/variables/var_cat.h"

#include <cmath>

#include "catalog/base/catalog_messages.h"
#include "catalog/variables/var_express.h"
#include "catalog/variables/var_fallback.h"
#include "catalog/variables/var_item.h"
#include "core/base/exception.h"
#include "core/checks/check_result.h"
#include "core/checks/error_writer.h"
#include "core/input/value_entry.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/base/field_kinds.h"

namespace hqz {
namespace {

// MaxSymbolSize, NumFp, MinValue, MaxValue.
constexpr size_t kTailSize = 1 + 1 + 8 + 8;
// Real48 takes 6 bytes where a double takes 8, so this tail has 14 bytes against 18.
constexpr size_t kTailSize16 = 1 + 1 + 6 + 6;

// A value without one, or one that is no number, has no whole value.
bool HasNoWholeValue(double x) { return IsNoValueFloat(x) || std::isnan(x); }


}  // namespace

HQZ_DEFINE_CLASS(TVarCat, TCat)

void TVarCat::Publish(TPropertyTable& t) {
  t.Integer("MaxSymbolSize", &TVarCat::GetMaxSymbolSize, &TVarCat::SetMaxSymbolSize);
  t.Float("MinValue", &TVarCat::GetMinValue, &TVarCat::SetMinValue);
  t.Float("MaxValue", &TVarCat::GetMaxValue, &TVarCat::SetMaxValue);
  t.Integer("NumFp", &TVarCat::GetNumFp, &TVarCat::SetNumFp);
}

TVarCat::TVarCat() { SetSortedQuiet(false); }

TCatVarItem* TVarCat::FindVariable(std::string_view symbol) {
  const TLookUp key = TextKey(TKey::Symbol, symbol);
  // A symbol that leaves no key text finds nothing and is not looked up.
  if (key.Text.empty()) return nullptr;
  return dynamic_cast<TCatVarItem*>(FindResolved(key));
}

TCatVarItem* TVarCat::VariableAt(int32_t index) const { return dynamic_cast<TCatVarItem*>(GetItemAt(index)); }

// ---- value entry ----

bool TVarCat::GetValue(const std::string& text, double& value) {
  uint32_t msgId = 0;
  const bool ok = VarExpressionValue(text, this, value, msgId);
  // Set after the evaluation, which may fill the check result itself. The integer forms overwrite
  // it with their own kind for the same reason.
  CheckResult().ValueKind = vkFloat;
  return ok;
}

bool TVarCat::GetIntValue(const std::string& text, int32_t& value) {
  double x = kNoValueFloat;
  const bool ok = GetValue(text, x);
  // Tested first because a NaN compares false with both limits and would reach the cast, where
  // converting it is undefined. Otherwise 3000000000 gives 2147483647, 2.5 gives 2 and 3.5 gives
  // 4. The value is written even when the text was not valid.
  if (HasNoWholeValue(x))
    value = kNoValueInt;
  else if (x > 2147483647.0)
    value = 2147483647;
  else if (x < -2147483646.0)
    value = -2147483646;
  else
    value = static_cast<int32_t>(RoundHalfEven(x));
  CheckResult().ValueKind = fvkInteger;
  return ok;
}

bool TVarCat::GetWordValue(const std::string& text, uint16_t& value) {
  double x = kNoValueFloat;
  const bool ok = GetValue(text, x);
  // The limits are applied before rounding, so the cast stays in range: 65535.4 gives 65535
  // through this branch and -0.4 gives 0 through the next. A result of 65535 therefore does not
  // tell no value from a large one.
  if (HasNoWholeValue(x) || x > 65535.0)
    value = 65535;
  else if (x < 0)
    value = 0;
  else
    value = static_cast<uint16_t>(RoundHalfEven(x));
  CheckResult().ValueKind = fvkWord;
  return ok;
}

bool TVarCat::GetByteValue(const std::string& text, uint8_t& value) {
  double x = kNoValueFloat;
  const bool ok = GetValue(text, x);
  // Same order as for words: 300 and no value both give 255, while 254.5 is rounded to the even
  // 254.
  if (HasNoWholeValue(x) || x > 255.0)
    value = 255;
  else if (x < 0)
    value = 0;
  else
    value = static_cast<uint8_t>(RoundHalfEven(x));
  CheckResult().ValueKind = fvkByte;
  return ok;
}

bool TVarCat::CheckValue(const std::string& text, int32_t msgId, double low, double high) {
  double x = kNoValueFloat;
  if (!GetValue(text, x)) return false;
  if (!CheckFloatRange(msgId, x, low, high)) {
    // The range check sees only the number, so the text as typed is added here.
    CheckResult().EnteredText = text;
    return false;
  }
  return true;
}

bool TVarCat::GetFieldValue(const std::string& text, double& value) {
  try {
    return GetValue(text, value);
  } catch (const EFormulaException& e) {
    value = kNoValueFloat;
    // For a negative base the description needs the base itself, which the failed evaluation left
    // in the shared evaluator; it is read before another evaluation can replace it.
    DescribeCalculationError(static_cast<uint32_t>(e.Code()), VarCalcExpress().CalcErrorBase(), text);
    return false;
  }
}

bool TVarCat::CheckFieldValue(const std::string& text, double min, double max) {
  try {
    return CheckValue(text, -1, min, max);
  } catch (const EFormulaException& e) {
    DescribeCalculationError(static_cast<uint32_t>(e.Code()), VarCalcExpress().CalcErrorBase(), text);
    return false;
  }
}

// ---- the check of all variables ----

void TVarCat::CheckItems(int32_t sourceId) {
  TCustomErrorsWriter* writer = ErrorsWriter();
  const auto errorType = static_cast<uint16_t>(sourceId);
  for (int32_t i = 0; i < GetCount(); ++i) {
    TCatVarItem* item = VariableAt(i);
    if (!item || IsBlankStr(item->GetSymbol())) continue;
    // A blank formula is no error but takes away an earlier value, so the variable is reported
    // below as having none.
    if (IsBlankStr(item->GetFormula())) {
      item->FormulaError = false;
      item->SetValue(kNoValueFloat);
    } else {
      double x = item->GetValue();
      bool ok = false;
      {
        // The inner block limits the silence to the evaluation: message boxes return to their
        // former state at its end.
        TMessageBoxesSwitch quiet(false);
        ok = StrToFloatValue(item->GetFormula(), x);
      }
      item->SetValue(x);
      item->FormulaError = !ok;
    }
    // Values and error flags are brought up to date even when nobody collects errors.
    if (!writer) continue;
    const std::string symbol = item->GetSymbol();
    const double x = item->GetValue();
    // The first case that applies wins, hence one item at most. The range comes last, so a missing
    // value is not compared with it. Both bounds belong to the range: with 0 .. 10 a value of 10
    // passes and 10.5 is reported.
    if (item->FormulaError)
      writer->AddErrorItemTexts(errorType, -1, i, 0, static_cast<int32_t>(kMsgVarFormulaError), Caption, symbol);
    else if (IsNoValueFloat(x))
      writer->AddErrorItemTexts(errorType, -1, i, 0, static_cast<int32_t>(kMsgVarNoValueGiven), Caption, symbol);
    else if (HasRange() && (x < MinValue || x > MaxValue))
      writer->AddErrorItemValues(errorType, -1, i, 0, static_cast<int32_t>(kMsgVarOutOfRange), Caption, symbol, x,
                                 MinValue, MaxValue);
  }
}

// ---- streams ----

void TVarCat::LoadFromFile(const std::string& fileName, TFileVerInfo& info, bool, bool showError) {
  // The caller's sorted argument is ignored and false passed on, which keeps the order of the
  // file.
  TCat::LoadFromFile(fileName, info, false, showError);
}

void TVarCat::LoadFromFile16(const std::string& fileName, TFileVerInfo& info, bool, bool showError) {
  TCat::LoadFromFile16(fileName, info, false, showError);
}

void TVarCat::LoadFromStream(TObjectStream& s) {
  // Switched off before the items arrive, so they stay in stream order.
  SetSortedQuiet(false);
  TCat::LoadFromStream(s);
}

void TVarCat::Load(TObjectStream& s) {
  // LoadFromStream reads the items alone; the tail belongs to Load, and Store writes the two parts
  // in the same order.
  LoadFromStream(s);
  LoadTail(s, false);
}

void TVarCat::Store(TObjectStream& s) const {
  // Storing clears the modified flag, as every catalogue's store does.
  const_cast<TVarCat*>(this)->StoreToStream(s);
  StoreTail(s, false);
}

void TVarCat::Load16(TObjectStream& s) {
  SetSortedQuiet(false);
  ReadItems(s);
  LoadTail(s, true);
}

void TVarCat::Store16(TObjectStream& s) const {
  const_cast<TVarCat*>(this)->StoreToStream16(s);
  StoreTail(s, true);
}

void TVarCat::LoadTail(TObjectStream& s, bool old) {
  // Fewer bytes than the four values: the catalogue was stored with its
  // items only, and what follows is none of its data.
  std::string bytes(old ? kTailSize16 : kTailSize, '\0');
  if (s.ReadUpTo(bytes.data(), bytes.size()) != bytes.size()) return;
  // The tail is decoded from a complete copy, so the four values change together or not at all:
  // with 10 bytes left instead of 18 they all stay as they were.
  auto tail = TObjectStream::CreateMemory(bytes);
  MaxSymbolSize = tail->ReadByte();
  NumFp = tail->ReadByte();
  MinValue = old ? tail->ReadReal48() : tail->ReadDouble();
  MaxValue = old ? tail->ReadReal48() : tail->ReadDouble();
}

void TVarCat::StoreTail(TObjectStream& s, bool old) const {
  // The order and widths here must match LoadTail and the two tail sizes above.
  s.WriteByte(MaxSymbolSize);
  s.WriteByte(NumFp);
  if (old) {
    s.WriteReal48(MinValue);
    s.WriteReal48(MaxValue);
  } else {
    s.WriteDouble(MinValue);
    s.WriteDouble(MaxValue);
  }
}

// ---- symbols ----

uint8_t CheckVarSymbol(TCustomCat& cat, const std::string& text, const TCatItem* item, uint8_t valueKind,
                       bool showErrMsg) {
  // Blanks around the symbol do not count, neither for the duplicate search nor for the
  // characters.
  const std::string symbol = TrimStr(text);
  if (symbol.empty()) return 0;
  TCheckResult& result = CheckResult();
  if (cat.FindOtherByDisplaySymbol(symbol, item)) {
    result.SetMessageId(valueKind, kMsgVarDuplicateSymbol, {symbol});
  } else if (!IsVarSymbolLetter(symbol[0])) {
    result.SetMessageId(valueKind, kMsgVarSymbolFirstChar);
  } else {
    // Starts at 1 because the first character has passed already. "A1_B" runs to the end and
    // passes; "A-B" stops at 1 and the message names "-".
    size_t bad = 1;
    while (bad < symbol.size() &&
           (IsVarSymbolLetter(symbol[bad]) || (symbol[bad] >= '0' && symbol[bad] <= '9') || symbol[bad] == '_'))
      ++bad;
    if (bad == symbol.size()) return 0;
    result.SetMessageId(valueKind, kMsgVarSymbolWrongChar, {std::string(1, symbol[bad])});
  }
  if (showErrMsg) ShowCheckResult();
  // The failure is answered whether or not it was shown; the message stays in the check result for
  // the caller.
  return ckMessage;
}

}  // namespace hqz
