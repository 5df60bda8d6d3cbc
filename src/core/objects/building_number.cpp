#include "core/objects/building_number.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "core/base/core_globals.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

constexpr int64_t kBasementBase = -1000000000;
// Digit runs up to this many significant digits are stepped exactly in 64 bits.
constexpr size_t kMaxDigits = 18;

struct TDigitRun {
  size_t Start = 0;
  size_t Length = 0;
};

// The first of the longest runs of the digits 0..9.
TDigitRun LongestDigitRun(std::string_view s) {
  TDigitRun best;
  for (size_t i = 0; i < s.size();) {
    if (s[i] < '0' || s[i] > '9') {
      ++i;
      continue;
    }
    size_t j = i;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
    if (j - i > best.Length) best = {i, j - i};
    i = j;
  }
  return best;
}

// The value of a digit run; nullopt when it has more significant digits than
// 64 bits step safely.
std::optional<int64_t> RunValue(std::string_view digits) {
  const size_t first = digits.find_first_not_of('0');
  if (first == std::string_view::npos) return 0;
  if (digits.size() - first > kMaxDigits) return std::nullopt;
  int64_t v = 0;
  for (size_t i = first; i < digits.size(); ++i) v = v * 10 + (digits[i] - '0');
  return v;
}

bool StartsNegative(std::string_view s) { return !s.empty() && (s[0] == '-' || s[0] == '0' || s[0] == 'O'); }

// The exact number of a symbol (64 bits, huge runs held at a large magnitude),
// NoValueInt when it has none.
int64_t SymbolNumber(std::string_view symbol) {
  if (IsBlankStr(symbol)) return kNoValueInt;
  const std::string s = AnsiUpperCase(TrimStr(symbol));
  const bool negative = StartsNegative(s);
  const int64_t base = s[0] == '-' ? 0 : kBasementBase;
  const TDigitRun run = LongestDigitRun(s);
  if (run.Length == 0) return negative ? 0 : kNoValueInt;
  // A run too long for 64 bits sorts after every other number.
  const int64_t v = RunValue(std::string_view(s).substr(run.Start, run.Length)).value_or(INT64_C(1) << 62);
  return negative ? base - v : v;
}

// Prefix, number and suffix joined; when longer than MaxLength the prefix is
// cut from its end first, then the suffix. The number is never cut.
std::string FitSymbol(std::string prefix, const std::string& number, std::string suffix, int maxLength) {
  if (maxLength > 0) {
    const size_t total = prefix.size() + number.size() + suffix.size();
    if (total > static_cast<size_t>(maxLength)) {
      size_t excess = total - static_cast<size_t>(maxLength);
      const size_t fromPrefix = std::min(excess, prefix.size());
      prefix.resize(prefix.size() - fromPrefix);
      excess -= fromPrefix;
      suffix.resize(suffix.size() - std::min(excess, suffix.size()));
    }
  }
  std::string joined;
  joined.reserve(prefix.size() + number.size() + suffix.size());
  joined.append(prefix).append(number).append(suffix);
  return joined;
}

// The next symbol of a trimmed, non-blank symbol; nullopt when its number is too long to step.
std::optional<std::string> NextSymbol(const std::string& s, int maxLength, int32_t step) {
  if (s == "-") return std::string(1, '0');
  if (s == "0" || s == "O") return std::to_string(step);
  TDigitRun run = LongestDigitRun(s);
  if (run.Length == 0) return FitSymbol("", std::to_string(BuildingItemNoStep()), s, maxLength);
  const std::optional<int64_t> v = RunValue(std::string_view(s).substr(run.Start, run.Length));
  if (!v) return std::nullopt;
  int64_t number;
  if (StartsNegative(s)) {
    if (*v < step) return s.substr(1);
    if (run.Start == 0) {
      ++run.Start;
      --run.Length;
    }
    number = *v - step;
  } else {
    number = *v + step;
  }
  return FitSymbol(s.substr(0, run.Start), std::to_string(number), s.substr(run.Start + run.Length), maxLength);
}

}  // namespace

int32_t BuildingItemNoValue(std::string_view symbol) {
  const int64_t v = SymbolNumber(symbol);
  if (v == kNoValueInt) return kNoValueInt;
  // Clamped short of the marker, so a real number never reads as "no value".
  return static_cast<int32_t>(std::clamp<int64_t>(v, kNoValueInt + 1, INT32_MAX));
}

int CompareBuildingItemNo(std::string_view a, std::string_view b) {
  int64_t numberA = SymbolNumber(a);
  int64_t numberB = SymbolNumber(b);
  if (numberA < 0 && numberB < 0) {
    numberA = -numberA;
    numberB = -numberB;
  }
  return CompareInt(numberA, numberB);
}

int32_t BuildingItemNoStep() {
  const TCoreGlobals& g = CoreGlobals();
  const int32_t step = g.RoomNoStep1000 ? 1000 : 100;
  return g.InsertNewItemBefore ? -step : step;
}

bool NextBuildingItemNo(std::string_view symbol, int maxLength, int32_t step, std::string& next) {
  std::optional<std::string> found;
  if (!IsBlankStr(symbol)) found = NextSymbol(TrimStr(symbol), maxLength, step < 1 ? BuildingItemNoStep() : step);
  next = found ? std::move(*found) : std::string(symbol);
  return found.has_value();
}

}  // namespace hqz
