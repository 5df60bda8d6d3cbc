#pragma once
// Engine texts are code-page-1250 bytes; these convert at the UTF-8 border
// (source literals, data files, terminal output, XML).
#include <string>
#include <string_view>

namespace hqz {

// Code-page-1250 bytes to UTF-8. The five bytes the code page leaves undefined
// (0x81, 0x83, 0x88, 0x90, 0x98) map to the C1 control of the same number, so
// every byte string survives a round trip.
std::string ToUtf8(std::string_view cp1250);

// UTF-8 to code-page-1250 bytes. A character the code page cannot hold, and
// every byte of a malformed UTF-8 sequence, becomes '?'.
std::string ToCp1250(std::string_view utf8);

// The Unicode code point of one code-page-1250 byte.
char32_t Cp1250ToUnicode(unsigned char byte);

// The code-page-1250 byte of a code point, or -1 when the code page has none.
int UnicodeToCp1250(char32_t cp);

}  // namespace hqz
