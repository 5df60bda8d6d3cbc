#include "core/text/value_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
// The decimal digits a double holds faithfully; more digits show the binary
// representation error (0.1 would read 0.100000000000000006).
constexpr int kSignificantDigits = 15;

std::string RightAligned(std::string s, int width) {
  if (width > 0 && static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), ' ');
  return s;
}

// Fixed notation with the given number of decimals, "." as separator.
std::string FixedText(double x, int decimals) {
  // Most numbers fit the buffer: one formatting then, a second only for long texts.
  char buf[64];
  const int n = std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  if (n < 0) RaiseRangeError();  // more decimals than a text can hold
  if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
  std::string s(static_cast<size_t>(n) + 1, '\0');
  std::snprintf(s.data(), s.size(), "%.*f", decimals, x);
  s.resize(static_cast<size_t>(n));
  return s;
}

// Exponent notation filling a field: a sign place ("-" or a space), one digit,
// ".", as many digits as the field leaves (at least one), "E", the exponent's
// sign and three digits ("1.2345E+003"); right-aligned in the field.
std::string ExponentText(double x, int fieldWidth) {
  const int decimals = std::clamp(fieldWidth - 8, 1, kSignificantDigits - 1);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*E", decimals, std::fabs(x));
  const std::string s = buf;
  const auto e = s.find('E');
  const int exponent = std::atoi(s.c_str() + e + 1);
  std::snprintf(buf, sizeof buf, "E%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return RightAligned((x < 0 ? "-" : " ") + s.substr(0, e) + buf, fieldWidth);
}

// An exponent form shortened for a narrow column: one leading space less, no
// leading zeros in the exponent, and no exponent at all when it is zero (the
// mantissa's trailing zeros go with it).
std::string ShortExponentText(double x, int fieldWidth) {
  std::string s = ExponentText(x, fieldWidth);
  if (!s.empty() && s[0] == ' ') s.erase(0, 1);
  const auto e = s.find('E');
  size_t digits = e + 2;
  while (digits < s.size() && s[digits] == '0') s.erase(digits, 1);
  if (digits == s.size()) {
    s.erase(e);
    while (!s.empty() && s.back() == '0') s.pop_back();
  }
  return s;
}

// FloatToTextTrim with "." as separator.
std::string TrimmedText(double x) {
  if (!std::isfinite(x)) return NonFiniteText(x);
  x += 0.0;  // no "-0"
  std::string s;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", kSignificantDigits - 1, x);
  const std::string sci = buf;
  const auto e = sci.find('e');
  const int exponent = std::atoi(sci.c_str() + e + 1);
  if (kSignificantDigits - 1 - exponent > 38) {
    // So small that the 38 decimals hold fewer than the significant digits.
    s = FixedText(x, 38);
  } else {
    std::string digits;
    for (size_t i = 0; i < e; ++i)
      if (sci[i] >= '0' && sci[i] <= '9') digits += sci[i];
    if (exponent >= 0) {
      const size_t intLen = static_cast<size_t>(exponent) + 1;
      if (digits.size() < intLen) digits.append(intLen - digits.size(), '0');
      s = digits.substr(0, intLen) + "." + digits.substr(intLen);
    } else {
      s = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    if (x < 0) s.insert(0, "-");
  }
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}

std::string Base36Digits(int64_t magnitude) {
  static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string s;
  do {
    s.insert(s.begin(), kDigits[magnitude % 36]);
    magnitude /= 36;
  } while (magnitude > 0);
  return s;
}

}  // namespace
std::string FloatValueToStr(int width, int decimals, double x) {
  if (IsNoValueFloat(x)) return Spaces(width);
  if (!std::isfinite(x)) return RightAligned(NonFiniteText(x), width);
  std::string s;
  if (decimals >= 0) {
    s = RightAligned(FixedText(x, decimals), width);
    const int excess = static_cast<int>(s.size()) - width;
    if (width > 0 && excess > 0) s = RightAligned(FixedText(x, std::max(decimals - excess, 0)), width);
  } else {
    s = TrimmedText(x);
    if (width > 0 && static_cast<int>(s.size()) > width) {
      // The widest exponent form that fits; a text that fits nowhere is kept
      // whole, since cutting it would drop its exponent.
      for (int field = width + 5; field >= width; --field) {
        s = ShortExponentText(x, field);
        if (static_cast<int>(s.size()) <= width) break;
      }
    }
    s = RightAligned(std::move(s), width);
  }
  return WithDecimalSeparator(std::move(s));
}

std::string FloatValueToSciStr(int width, double x) {
  if (IsNoValueFloat(x)) return std::string();
  if (!std::isfinite(x)) return RightAligned(NonFiniteText(x), width);
  return WithDecimalSeparator(ExponentText(x, width));
}

std::string IntValueToStr(int32_t i, int width) {
  if (IsNoValueInt(i)) return Spaces(width);
  return RightAligned(std::to_string(i), width);
}

std::string WordValueToStr(uint16_t w, int width) {
  return w == kNoValueWord ? Spaces(width) : IntValueToStr(w, width);
}

std::string ByteValueToStr(uint8_t b, int width) { return b == kNoValueByte ? Spaces(width) : IntValueToStr(b, width); }

std::string FloatToTextTrim(double x) {
  if (IsNoValueFloat(x)) return std::string();
  return WithDecimalSeparator(TrimmedText(x));
}

std::string IntToBase36Str(int32_t i, int width) {
  const int64_t magnitude = std::abs(static_cast<int64_t>(i));
  if (width == 0) return magnitude == kMaxInt ? std::string() : Base36Digits(magnitude);
  if (magnitude == kMaxInt) return Spaces(width);
  // Digits that do not fit are kept rather than dropped: a cut number names
  // another item.
  std::string s = Base36Digits(magnitude);
  if (static_cast<int>(s.size()) < width) s.append(static_cast<size_t>(width) - s.size(), ' ');
  return s;
}

std::string WordToBase36Str(uint16_t w, int width) {
  if (w == kNoValueWord) return Spaces(width);
  return IntToBase36Str(w, width);
}

void DefaultFloatText(std::string& text, int decimals, double value) {
  if (IsBlankStr(text)) text = FloatValueToStr(0, decimals, value);
}

std::string FloatTextOrDefault(std::string_view text, int decimals, double value) {
  return IsBlankStr(text) ? FloatValueToStr(0, decimals, value) : std::string(text);
}

std::string IntTextOrDefault(std::string_view text, int32_t value) {
  return IsBlankStr(text) ? IntValueToStr(value, 0) : std::string(text);
}

std::string FourDigitText(int32_t n) {
  const std::string digits = std::to_string(n < 0 ? -static_cast<int64_t>(n) : n);
  const size_t width = n < 0 ? 3 : 4;
  if (digits.size() > width) return {};
  return (n < 0 ? "-" : "") + std::string(width - digits.size(), '0') + digits;
}

}  // namespace hqz
