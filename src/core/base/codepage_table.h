#pragma once
// The code page 1250 table, the UTF-8 decoding and the conversion from
// UTF-8, usable at compile time: the run-time conversions (codepage.h) and
// the texts converted when the program is compiled
// (core/text/cp1250_literal.h) share them.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace hqz::codepage {

// Upper half of code page 1250, bytes 0x80..0xFF. Undefined bytes hold their own
// value (a C1 control), which keeps the mapping one-to-one.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// The code-page byte of each code point below 0x180 (Latin-1 and Latin
// Extended-A, which hold every Polish letter), 0 where the code page has none.
constexpr char32_t kLowLimit = 0x180;
constexpr std::array<unsigned char, kLowLimit> MakeLowTable() {
  std::array<unsigned char, kLowLimit> t{};
  for (size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] < kLowLimit) t[kHigh[i]] = static_cast<unsigned char>(0x80 + i);
  return t;
}
constexpr std::array<unsigned char, kLowLimit> kLow = MakeLowTable();

// Decodes one UTF-8 character at s[i]; returns its length, or 0 when malformed.
constexpr size_t DecodeUtf8(std::string_view s, size_t i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  size_t len;
  char32_t min;
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// The code-page-1250 byte of a code point, or -1 when the code page has none.
constexpr int ByteOf(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  if (cp < kLowLimit) return kLow[cp] != 0 ? kLow[cp] : -1;
  const auto it = std::find(kHigh.begin(), kHigh.end(), static_cast<char16_t>(cp));
  if (cp > 0xFFFF || it == kHigh.end()) return -1;
  return 0x80 + static_cast<int>(it - kHigh.begin());
}

// Converts UTF-8 to code-page-1250 bytes, handing each to Put in order: a
// character the code page cannot hold, and every byte of a malformed
// sequence, becomes '?'.
template <class TPut>
constexpr void ConvertUtf8(std::string_view utf8, TPut&& put) {
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    const size_t len = DecodeUtf8(utf8, i, cp);
    if (len == 0) {
      put('?');
      ++i;
      continue;
    }
    const int byte = ByteOf(cp);
    put(byte < 0 ? '?' : static_cast<char>(byte));
    i += len;
  }
}

}  // namespace hqz::codepage
