/*
 * Converts engine texts between code page 1250 and UTF-8 at run time, on the table and decoder
 * that compile-time conversion shares.
 */
#include "core/base/codepage.h"

#include "core/base/codepage_table.h"

namespace hqz {
namespace {

using codepage::kHigh;

// Three bytes are enough: the code points come from a table of 16-bit values. Byte 0x80 is U+20AC
// and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

char32_t Cp1250ToUnicode(unsigned char byte) { return byte < 0x80 ? byte : kHigh[byte - 0x80]; }

int UnicodeToCp1250(char32_t cp) { return codepage::ByteOf(cp); }

std::string ToUtf8(std::string_view cp1250) {
  std::string out;
  // The extra quarter is only an estimate for letters that grow to two or three bytes; a longer
  // result still fits by reallocating.
  out.reserve(cp1250.size() + cp1250.size() / 4);
  for (const char c : cp1250) AppendUtf8(out, Cp1250ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

std::string ToCp1250(std::string_view utf8) {
  // Most texts are plain ASCII, which both encodings spell alike.
  if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  codepage::ConvertUtf8(utf8, [&out](char byte) { out += byte; });
  return out;
}

}  // namespace hqz
