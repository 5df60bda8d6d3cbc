/*
 * Turns values into shown text through display masks. FormatFloatMask reads the mask once into a
 * literal prefix, digit counts and a literal suffix, then prints the number and trims or pads it
 * to those counts. FormatTextWith fills a one-argument format and falls back to the bare text when
 * the conversion fails. Neither keeps state between calls; the decimal separator comes from
 * CoreGlobals.
 */
#include "records/binding/field_format.h"

#include <cstdio>

#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/base/format.h"

namespace hqz {

// Mask "0.0#" gives one forced integer digit, minDecimals 1 and maxDecimals 2, so 2.5 is printed
// as "2.50" and trimmed to "2.5".
std::string FormatFloatMask(const std::string& mask, double x) {
  std::string prefix, suffix;
  int intZeros = 0, minDecimals = 0, maxDecimals = 0;
  bool inNumber = false, afterNumber = false, afterPoint = false;
  for (size_t i = 0; i < mask.size(); ++i) {
    const char c = mask[i];
    std::string& literal = afterNumber || inNumber ? suffix : prefix;
    if (c == '"' || c == '\'') {
      const size_t end = mask.find(c, i + 1);
      literal += mask.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
      if (inNumber) afterNumber = true, inNumber = false;
      // A quote without its partner takes the rest of the mask as literal text.
      if (end == std::string::npos) break;
      i = end;
    } else if (!afterNumber && (c == '0' || c == '#' || c == '.' || c == ',')) {
      inNumber = true;
      if (c == '.') {
        afterPoint = true;
      } else if (c == '0' || c == '#') {
        if (afterPoint) {
          ++maxDecimals;
          // The position is taken, not a count of zeros: in ".#0" the zero stands second, so two
          // decimals are forced.
          if (c == '0') minDecimals = maxDecimals;
        } else if (c == '0') {
          ++intZeros;
        }
      }
    } else {
      if (inNumber) afterNumber = true, inNumber = false;
      (afterNumber ? suffix : prefix) += c;
    }
  }
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.*f", maxDecimals, x);
  std::string number = buffer;
  size_t point = number.find('.');
  if (point != std::string::npos) {
    size_t keep = number.size();
    while (keep > point + 1 + static_cast<size_t>(minDecimals) && number[keep - 1] == '0') --keep;
    number.resize(keep);
    if (number.back() == '.') number.pop_back();
  }
  point = number.find('.');
  const size_t sign = number.starts_with('-') ? 1 : 0;
  const size_t intDigits = (point == std::string::npos ? number.size() : point) - sign;
  // Zeros go in behind the sign: mask "000" turns -5 into "-005".
  if (static_cast<int>(intDigits) < intZeros) number.insert(sign, static_cast<size_t>(intZeros) - intDigits, '0');
  // Without a forced integer digit 0.5 under "#.##" becomes ".5", and the next step makes 0 an
  // empty number.
  if (intZeros == 0 && number.compare(sign, 2, "0.") == 0) number.erase(sign, 1);
  if (intZeros == 0 && number == "0" && (minDecimals > 0 || maxDecimals > 0)) number.clear();
  // The separator is put in last because the steps above look for ".".
  if (const size_t dot = number.find('.'); dot != std::string::npos)
    number.replace(dot, 1, CoreGlobals().DecimalSeparator);
  return prefix + number + suffix;
}

std::string FormatTextWith(const std::string& format, const std::string& text) {
  try {
    return Format(format, {text});
  } catch (const EConvertError&) {
    return text;
  }
}

}  // namespace hqz
