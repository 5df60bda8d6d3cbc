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
std::string FloatValueToStr(int Width, int Decimals, double X);
std::string FloatValueToSciStr(int Width, double X);
std::string IntValueToStr(int32_t I, int Width);
std::string WordValueToStr(uint16_t W, int Width);
std::string ByteValueToStr(uint8_t B, int Width);
// Fixed notation without trailing zeros or a trailing separator.
std::string FloatToTextTrim(double X);
// Base-36 digits of |I| left-aligned in Width spaces; Width 0 gives the bare digits.
std::string IntToBase36Str(int32_t I, int Width);
std::string WordToBase36Str(uint16_t W, int Width);


// A blank Text becomes Value with Decimals decimals; other texts stay.
void DefaultFloatText(std::string& Text, int Decimals, double Value);
std::string FloatTextOrDefault(std::string_view Text, int Decimals, double Value);
std::string IntTextOrDefault(std::string_view Text, int32_t Value);
// N in at least four digits with leading zeros ("0007", "-007"); empty when it needs more than four characters.
std::string FourDigitText(int32_t N);

}  // namespace hqz
