// Feeds arbitrary text to the expression calculator and to every reader of
// typed values. The calculator may refuse a text only with EFormulaException;
// value entry raises nothing. Anything else (an exception escaping, a crash, a
// sanitizer report, a hang) is a finding.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/base/exception.h"
#include "core/input/calc_express.h"
#include "core/input/value_entry.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hqz;
  fuzz::StartUtilitiesOnce();
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  double value = 0;
  const std::optional<TExpressionError> error = EvaluateExpression(text, value);
  // A failure names a message of the calculator.
  if (error && (error->StrId < kMsgMoreLeftParens || error->StrId > kMsgUnknownSymbol)) std::abort();

  TQKCalcExpress calc;
  calc.SetText(text);
  try {
    calc.Value();
  } catch (const EFormulaException&) {
  }

  double x = 0;
  ParseExpressionSimple(text, x);
  StrToFloatValue(text, x);
  StrToFloatOrNoValue(text);
  int32_t i = 0;
  StrToIntValue(text, i);
  uint16_t w = 0;
  StrToWordValue(text, w);
  uint32_t l = 0;
  StrToLongWordValue(text, l);
  uint8_t b = 0;
  StrToByteValue(text, b);
  StrToFloatInRange(text, 0, -1e6, 1e6);
  bool flag = false;
  const TBoolCaptions captions{"nie", "tak"};
  StrToBoolValue(text, captions, flag);
  StrToBoolRequired(text, captions, flag);
  IsDateText(text, true);
  return 0;
}
