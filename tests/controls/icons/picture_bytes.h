#pragma once
// Bitmap and icon files written byte by byte, as the file formats lay them
// out, for the tests of the picture readers.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/drawing/canvas.h"

namespace hqz::test {

inline void Put16(std::string& s, uint32_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}
inline void Put32(std::string& s, uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

struct TDibSpec {
  int32_t Width = 1;
  int32_t Height = 1;  // negative: rows top-down
  uint16_t BitCount = 24;
  uint32_t Compression = 0;
  uint32_t ColorsUsed = 0;
  std::string Masks;            // the bit-field masks after the header
  std::vector<TColor> Palette;  // written as blue, green, red, 0
  std::string Pixels;           // as stored
};

// The 40-byte header, the palette and the pixels.
inline std::string Dib(const TDibSpec& spec) {
  std::string s;
  Put32(s, 40);
  Put32(s, static_cast<uint32_t>(spec.Width));
  Put32(s, static_cast<uint32_t>(spec.Height));
  Put16(s, 1);
  Put16(s, spec.BitCount);
  Put32(s, spec.Compression);
  Put32(s, static_cast<uint32_t>(spec.Pixels.size()));
  Put32(s, 2835);
  Put32(s, 2835);
  Put32(s, spec.ColorsUsed);
  Put32(s, 0);
  s += spec.Masks;
  for (TColor c : spec.Palette) {
    s += static_cast<char>(GetBValue(c));
    s += static_cast<char>(GetGValue(c));
    s += static_cast<char>(GetRValue(c));
    s += '\0';
  }
  return s + spec.Pixels;
}

inline std::string BmpFile(const TDibSpec& spec) {
  const std::string dib = Dib(spec);
  std::string s = "BM";
  Put32(s, static_cast<uint32_t>(14 + dib.size()));
  Put32(s, 0);
  Put32(s, static_cast<uint32_t>(14 + dib.size() - spec.Pixels.size()));
  return s + dib;
}

// Rows of 24-bit pixels, bottom row first, each padded to 4 bytes.
inline std::string Rows24(int width, int height, const std::function<TColor(int x, int y)>& pixel) {
  std::string s;
  for (int fy = 0; fy < height; ++fy) {
    const int y = height - 1 - fy;
    for (int x = 0; x < width; ++x) {
      const TColor c = pixel(x, y);
      s += static_cast<char>(GetBValue(c));
      s += static_cast<char>(GetGValue(c));
      s += static_cast<char>(GetRValue(c));
    }
    s.append(static_cast<size_t>((4 - (width * 3) % 4) % 4), '\0');
  }
  return s;
}

// A 24-bit bitmap file of the picture (pixel(x, y) with y from the top).
inline std::string Bmp24(int width, int height, const std::function<TColor(int x, int y)>& pixel) {
  TDibSpec spec;
  spec.Width = width;
  spec.Height = height;
  spec.Pixels = Rows24(width, height, pixel);
  return BmpFile(spec);
}

// An icon file of the images (each a DIB whose stored height is doubled),
// its directory pointing at them in order.
inline std::string IcoFile(const std::vector<std::string>& images) {
  std::string s;
  Put16(s, 0);
  Put16(s, 1);
  Put16(s, static_cast<uint32_t>(images.size()));
  size_t at = 6 + 16 * images.size();
  for (const std::string& image : images) {
    s += std::string("\x10\x10\x00\x00", 4);
    Put16(s, 1);
    Put16(s, 24);
    Put32(s, static_cast<uint32_t>(image.size()));
    Put32(s, static_cast<uint32_t>(at));
    at += image.size();
  }
  for (const std::string& image : images) s += image;
  return s;
}

}  // namespace hqz::test
