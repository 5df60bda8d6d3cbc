#pragma once
// Values as text: numbers that may hold a no-value marker written for tables
// and printouts, and texts that stand for a default value when blank.
#include <cstdint>
#include <string>
#include <string_view>

namespace hqz {

// Values as text (code page 1250; the decimal separator is the program's).
// Decimals >= 0: fixed notation right-aligned in Width, with fewer decimals
// when it does not fit; Decimals < 0: the shortest general form that fits.
std::string FloatValueToStr(int width, int decimals, double x);
std::string FloatValueToSciStr(int width, double x);
std::string IntValueToStr(int32_t i, int width);
std::string WordValueToStr(uint16_t w, int width);
std::string ByteValueToStr(uint8_t b, int width);
// Fixed notation without trailing zeros or a trailing separator.
std::string FloatToTextTrim(double x);
// Base-36 digits of |I| left-aligned in Width spaces; Width 0 gives the bare digits.
std::string IntToBase36Str(int32_t i, int width);
std::string WordToBase36Str(uint16_t w, int width);

// A blank Text becomes Value with Decimals decimals; other texts stay.
void DefaultFloatText(std::string& text, int decimals, double value);
std::string FloatTextOrDefault(std::string_view text, int decimals, double value);
std::string IntTextOrDefault(std::string_view text, int32_t value);
// N in at least four digits with leading zeros ("0007", "-007"); empty when it needs more than four characters.
std::string FourDigitText(int32_t n);

}  // namespace hqz
