#pragma once
// Display masks of field texts: a format of one string argument and a number
// mask, shared by every field that shows its value through a mask.
#include <string>

namespace hqz {

// Text put into a format of one string argument; a format that does not fit
// leaves the text as it is.
std::string FormatTextWith(const std::string& format, const std::string& text);

// X formatted with a number mask: digit placeholders "0" (always shown) and
// "#" (shown when needed), the decimal point ".", literal text around them
// (also quoted); the program's decimal separator is written.
std::string FormatFloatMask(const std::string& mask, double x);

}  // namespace hqz
