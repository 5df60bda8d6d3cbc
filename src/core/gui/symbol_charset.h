#pragma once
// Texts in the Symbol font are the font's own byte codes (Greek letters and
// mathematical signs in place of the Latin letters and punctuation); the
// screen draws them as the Unicode characters they stand for.
#include <string>
#include <string_view>

namespace hqz {

// The character that a Symbol-font code stands for. Codes below 0x20 are
// returned as they are; codes the font leaves empty give U+FFFD.
char32_t SymbolCharToUnicode(unsigned char code);

// The Symbol-font text as UTF-16.
std::u16string SymbolTextToUtf16(std::string_view text);

}  // namespace hqz
