/*
 * Decodes uncompressed, bit-field and run-length bitmaps, and the first image of an icon file,
 * from bytes held in memory. A header step fills TDibHeader with size, channels and palette, then
 * a pixel step uses it to paint a TBitmap. The header step must succeed first, since the pixel
 * code relies on its limits for sides, formats and bit counts. PictureSize stops after the header,
 * DecodePicture runs both steps, and LoadPictureFile adds the reading of the file and turns a
 * refusal into an exception.
 */
#include "controls/icons/picture_file.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "controls/icons/icons_texts.h"
#include "core/base/codepage.h"
#include "core/base/format.h"
#include "core/text/string_table.h"

namespace hqz {
namespace {

constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitFields = 3;
constexpr size_t kFileHeaderSize = 14;
constexpr size_t kCoreHeaderSize = 12;
constexpr size_t kInfoHeaderSize = 40;
constexpr size_t kV2HeaderSize = 52;
constexpr size_t kIconDirSize = 6;
constexpr size_t kIconEntrySize = 16;

// Little-endian reads that never pass the end of the data.
class TBytes {
 public:
  explicit TBytes(std::string_view data) : data_(data) {}
  size_t Size() const { return data_.size(); }
  // Subtracts instead of adding, so a huge count cannot wrap round: with 10 bytes of data,
  // position 8 and count 3 fail because only 2 are left.
  bool Has(size_t at, size_t count) const { return at <= data_.size() && count <= data_.size() - at; }
  // The reads do not check the position themselves; callers ask Has for the whole range first.
  uint8_t U8(size_t at) const { return static_cast<uint8_t>(data_[at]); }
  uint16_t U16(size_t at) const { return static_cast<uint16_t>(U8(at) | (U8(at + 1) << 8)); }
  uint32_t U32(size_t at) const { return U16(at) | (static_cast<uint32_t>(U16(at + 2)) << 16); }
  int32_t S32(size_t at) const { return static_cast<int32_t>(U32(at)); }
  std::string_view Part(size_t at, size_t count) const { return data_.substr(at, count); }

 private:
  std::string_view data_;
};

// One colour channel of a bit-field pixel, scaled to 0..255.
struct TChannel {
  uint32_t Mask = 0;
  int Shift = 0;
  uint32_t Max = 0;
  explicit TChannel(uint32_t mask = 0) : Mask(mask) {
    if (!mask) return;
    while (!(mask & 1u)) {
      mask >>= 1;
      ++Shift;
    }
    Max = mask;
  }
  // Rounds to the nearest: mask 0x03E0 has shift 5 and largest value 31, so 16 gives (16 * 255 +
  // 15) / 31 = 132 and 31 gives 255. A mask of 0 gives 0 instead of a division by zero.
  int Of(uint32_t pixel) const {
    return Max ? static_cast<int>((static_cast<uint64_t>((pixel & Mask) >> Shift) * 255 + Max / 2) / Max) : 0;
  }
};

struct TDibHeader {
  int Width = 0;
  int Height = 0;  // of the picture: half the stored height for an icon
  bool TopDown = false;
  int BitCount = 0;
  uint32_t Compression = kBiRgb;
  TChannel Red, Green, Blue;
  std::vector<TColor> Palette;
  size_t HeaderEnd = 0;  // where the palette (or masks) end: an icon's pixels
};

// Must pass before BitCount is used for shifts or for the switch in DecodePixels, whose default
// branch takes it for 32 bits.
bool ValidFormat(const TDibHeader& h) {
  switch (h.Compression) {
    case kBiRgb:
      return h.BitCount == 1 || h.BitCount == 4 || h.BitCount == 8 || h.BitCount == 16 || h.BitCount == 24 ||
             h.BitCount == 32;
    case kBiRle8: return h.BitCount == 8 && !h.TopDown;
    case kBiRle4: return h.BitCount == 4 && !h.TopDown;
    case kBiBitFields: return h.BitCount == 16 || h.BitCount == 32;
    default: return false;
  }
}

// The header of a device-independent bitmap at At; an icon's stored height
// holds the picture and its mask. With withPalette the palette is read too.
bool ReadDibHeader(const TBytes& b, size_t at, bool icon, bool withPalette, TDibHeader& h) {
  if (!b.Has(at, 4)) return false;
  const uint32_t size = b.U32(at);
  // 64 bits wide, so that negating the lowest 32-bit height does not overflow.
  int64_t height = 0;
  uint32_t colorsUsed = 0;
  size_t entryBytes = 4;
  size_t end = at + size;
  if (size == kCoreHeaderSize) {
    if (!b.Has(at, size)) return false;
    h.Width = b.U16(at + 4);
    height = b.U16(at + 6);
    h.BitCount = b.U16(at + 10);
    entryBytes = 3;
  } else if (size >= kInfoHeaderSize && size <= 4096) {
    if (!b.Has(at, size)) return false;
    h.Width = b.S32(at + 4);
    height = b.S32(at + 8);
    h.BitCount = b.U16(at + 14);
    h.Compression = b.U32(at + 16);
    colorsUsed = b.U32(at + 32);
    if (h.Compression == kBiBitFields) {
      const size_t masks = at + kInfoHeaderSize;
      // After a 40-byte header the three masks follow and push the palette 12 bytes on; from 52
      // bytes up the masks lie inside the header.
      if (size < kV2HeaderSize) {
        if (!b.Has(masks, 12)) return false;
        end += 12;
      }
      h.Red = TChannel(b.U32(masks));
      h.Green = TChannel(b.U32(masks + 4));
      h.Blue = TChannel(b.U32(masks + 8));
    }
  } else {
    return false;
  }
  // A stored height of 64 means a 32-row picture and a 32-row mask.
  if (icon) height /= 2;
  if (height < 0) {
    h.TopDown = true;
    height = -height;
  }
  // These limits also keep the later size products small: at 256 by 256 and 32 bits the pixels
  // take 262144 bytes.
  if (h.Width < 1 || h.Width > kMaxPictureSide || height < 1 || height > kMaxPictureSide) return false;
  h.Height = static_cast<int>(height);
  if (h.TopDown && icon) return false;
  if (!ValidFormat(h)) return false;
  if (h.Compression == kBiRgb && h.BitCount == 16) {
    h.Red = TChannel(0x7C00);
    h.Green = TChannel(0x03E0);
    h.Blue = TChannel(0x001F);
  }
  if (h.BitCount <= 8) {
    const uint32_t most = 1u << h.BitCount;
    // A used count of 0, or one beyond what the bits can name, means the full palette: 16 entries
    // for 4 bits, even if the header says 300.
    const uint32_t count = colorsUsed == 0 || colorsUsed > most ? most : colorsUsed;
    // Checked without withPalette too, so PictureSize refuses a cut palette just as DecodePicture
    // does.
    if (!b.Has(end, count * entryBytes)) return false;
    if (withPalette)
      for (uint32_t i = 0; i < count; ++i) {
        const size_t e = end + i * entryBytes;
        h.Palette.push_back(RGB(b.U8(e + 2), b.U8(e + 1), b.U8(e)));
      }
    end += count * entryBytes;
  }
  h.HeaderEnd = end;
  return true;
}

// Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, and (120 + 31) / 32 * 4
// makes 16 bytes.
size_t Stride(int width, int bitCount) {
  return ((static_cast<size_t>(width) * static_cast<size_t>(bitCount) + 31) / 32) * 4;
}

TColor PaletteColor(const TDibHeader& h, uint32_t index) {
  return index < h.Palette.size() ? h.Palette[index] : clBlack;
}

// Rows in the file run bottom-up unless the header says otherwise.
int RowOf(const TDibHeader& h, int fileRow) { return h.TopDown ? fileRow : h.Height - 1 - fileRow; }

// Fills a buffer of palette indexes in file row order, then paints it in one go, so pixels the
// runs skip take index 0.
bool DecodeRle(const TBytes& b, size_t at, const TDibHeader& h, TBitmap& picture) {
  const bool four = h.Compression == kBiRle4;
  std::vector<uint8_t> indexes(static_cast<size_t>(h.Width) * static_cast<size_t>(h.Height), 0);
  auto put = [&](int64_t x, int64_t y, uint8_t index) {
    // Runs may go past the right edge; those pixels are dropped, not wrapped to the next row.
    if (x < h.Width && y < h.Height) indexes[static_cast<size_t>(y * h.Width + x)] = index;
  };
  int64_t x = 0;
  int64_t y = 0;
  bool ended = false;
  size_t p = at;
  while (!ended && y < h.Height && b.Has(p, 2)) {
    const uint8_t count = b.U8(p);
    const uint8_t value = b.U8(p + 1);
    p += 2;
    if (count > 0) {
      // In 4-bit data the two halves of the byte alternate: count 3 with value 0x12 gives 1, 2, 1.
      for (int i = 0; i < count; ++i, ++x)
        put(x, y, four ? static_cast<uint8_t>(i % 2 ? value & 0x0F : value >> 4) : value);
    } else if (value == 0) {
      x = 0;
      ++y;
    } else if (value == 1) {
      ended = true;
    } else if (value == 2) {
      if (!b.Has(p, 2)) return false;
      x += b.U8(p);
      y += b.U8(p + 1);
      p += 2;
    } else {
      const size_t bytes = four ? (value + 1u) / 2 : value;
      if (!b.Has(p, bytes)) return false;
      for (int i = 0; i < value; ++i, ++x) {
        const uint8_t byte = b.U8(p + static_cast<size_t>(four ? i / 2 : i));
        put(x, y, four ? static_cast<uint8_t>(i % 2 ? byte & 0x0F : byte >> 4) : byte);
      }
      // Literal runs are padded to an even length: 5 four-bit pixels take 3 bytes and move p by 4.
      // A missing pad byte at the end only makes the next Has fail.
      p += (bytes + 1) & ~static_cast<size_t>(1);
    }
  }
  // Ending the last row is enough without the end mark; data that stops earlier counts as cut
  // short.
  if (!ended && y < h.Height) return false;
  for (int fy = 0; fy < h.Height; ++fy)
    for (int fx = 0; fx < h.Width; ++fx)
      picture.SetPixel(fx, RowOf(h, fy), PaletteColor(h, indexes[static_cast<size_t>(fy * h.Width + fx)]));
  return true;
}

// The pixels at At. An icon leaves out the pixels its mask sets, or, for a
// 32-bit icon with an alpha channel, those under half opacity.
bool DecodePixels(const TBytes& b, size_t at, const TDibHeader& h, bool icon, TBitmap& picture) {
  picture = TBitmap(h.Width, h.Height, clBlack);
  if (h.Compression == kBiRle8 || h.Compression == kBiRle4) return DecodeRle(b, at, h, picture);
  const size_t stride = Stride(h.Width, h.BitCount);
  const size_t bytes = stride * static_cast<size_t>(h.Height);
  if (!b.Has(at, bytes)) return false;
  std::vector<bool> clear;
  bool alphaSeen = false;
  for (int fy = 0; fy < h.Height; ++fy) {
    const size_t row = at + static_cast<size_t>(fy) * stride;
    for (int fx = 0; fx < h.Width; ++fx) {
      const size_t ux = static_cast<size_t>(fx);
      TColor c = clBlack;
      switch (h.BitCount) {
        // The leftmost pixel sits in the highest bit: pixel 0 shifts by 7, pixel 7 by 0.
        case 1: c = PaletteColor(h, (b.U8(row + ux / 8) >> (7 - ux % 8)) & 1u); break;
        case 4: c = PaletteColor(h, (b.U8(row + ux / 2) >> (ux % 2 ? 0 : 4)) & 0x0Fu); break;
        case 8: c = PaletteColor(h, b.U8(row + ux)); break;
        case 16: {
          const uint32_t v = b.U16(row + ux * 2);
          c = RGB(h.Red.Of(v), h.Green.Of(v), h.Blue.Of(v));
          break;
        }
        case 24: c = RGB(b.U8(row + ux * 3 + 2), b.U8(row + ux * 3 + 1), b.U8(row + ux * 3)); break;
        default: {
          const uint32_t v = b.U32(row + ux * 4);
          if (h.Compression == kBiBitFields)
            c = RGB(h.Red.Of(v), h.Green.Of(v), h.Blue.Of(v));
          else
            c = RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
          if (icon && h.Compression == kBiRgb) {
            if (clear.empty()) clear.assign(static_cast<size_t>(h.Width) * static_cast<size_t>(h.Height), false);
            // Kept in picture order, not file order, as the loop after the decoding reads it: an
            // alpha of 127 leaves the pixel out, 128 keeps it.
            clear[static_cast<size_t>(RowOf(h, fy) * h.Width + fx)] = (v >> 24) < 128;
            alphaSeen = alphaSeen || (v >> 24) != 0;
          }
          break;
        }
      }
      picture.SetPixel(fx, RowOf(h, fy), c);
    }
  }
  if (!icon) return true;
  // If the top byte is zero in every pixel, the icon is taken to have no alpha and the mask
  // decides; once alpha is seen the mask is not read at all.
  if (alphaSeen) {
    for (int y = 0; y < h.Height; ++y)
      for (int x = 0; x < h.Width; ++x)
        if (clear[static_cast<size_t>(y * h.Width + x)]) picture.SetPixel(x, y, clNone);
    return true;
  }
  // The mask follows the colour pixels with one bit a pixel and its own padding: 48 pixels take 8
  // bytes a row.
  const size_t maskStride = Stride(h.Width, 1);
  const size_t maskAt = at + bytes;
  if (!b.Has(maskAt, maskStride * static_cast<size_t>(h.Height))) return false;
  for (int fy = 0; fy < h.Height; ++fy)
    for (int fx = 0; fx < h.Width; ++fx) {
      const size_t ux = static_cast<size_t>(fx);
      if ((b.U8(maskAt + static_cast<size_t>(fy) * maskStride + ux / 8) >> (7 - ux % 8)) & 1u)
        picture.SetPixel(fx, RowOf(h, fy), clNone);
    }
  return true;
}

bool BitmapHeader(const TBytes& b, bool withPalette, TDibHeader& h) {
  if (!b.Has(0, kFileHeaderSize) || b.U8(0) != 'B' || b.U8(1) != 'M') return false;
  return ReadDibHeader(b, kFileHeaderSize, false, withPalette, h);
}

// The first image of an icon file; false when there is none or it is not
// a device-independent bitmap (compressed images are not decoded).
bool FirstIconImage(const TBytes& b, std::string_view& image) {
  if (!b.Has(0, kIconDirSize) || b.U16(0) != 0 || (b.U16(2) != 1 && b.U16(2) != 2) || b.U16(4) == 0) return false;
  if (!b.Has(kIconDirSize, kIconEntrySize)) return false;
  const size_t bytes = b.U32(kIconDirSize + 8);
  const size_t at = b.U32(kIconDirSize + 12);
  if (!b.Has(at, bytes) || bytes < 4) return false;
  // A view into b's data, not a copy; reads through it stay within this image, and offsets count
  // from its start.
  image = b.Part(at, bytes);
  return image.substr(0, 4) != std::string_view("\x89PNG", 4);
}

}  // namespace

TPictureKind PictureKindOfName(const std::filesystem::path& name) {
  std::string ext = name.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
  return ext == ".BMP" ? TPictureKind::Bitmap : TPictureKind::Icon;
}

bool PictureSize(std::string_view data, TPictureKind kind, TSize& size) {
  const TBytes b(data);
  TDibHeader h;
  if (kind == TPictureKind::Bitmap) {
    if (!BitmapHeader(b, false, h)) return false;
  } else {
    std::string_view image;
    if (!FirstIconImage(b, image) || !ReadDibHeader(TBytes(image), 0, true, false, h)) return false;
  }
  size = {h.Width, h.Height};
  return true;
}

bool DecodePicture(std::string_view data, TPictureKind kind, TBitmap& picture) {
  const TBytes b(data);
  TDibHeader h;
  TBitmap decoded;
  bool done = false;
  if (kind == TPictureKind::Bitmap) {
    // The offset at byte 10 may be read because BitmapHeader has checked the file header; an icon
    // image has no such offset, so its pixels start at HeaderEnd.
    done = BitmapHeader(b, true, h) && DecodePixels(b, b.U32(10), h, false, decoded);
  } else if (std::string_view image; FirstIconImage(b, image)) {
    const TBytes ib(image);
    done = ReadDibHeader(ib, 0, true, true, h) && DecodePixels(ib, h.HeaderEnd, h, true, decoded);
  }
  if (done) picture = std::move(decoded);
  return done;
}

TBitmap LoadPictureFile(const std::filesystem::path& fileName, TPictureKind kind) {
  // Throws in all cases; the return type only lets the callers write return refuse().
  auto refuse = [&]() -> TBitmap {
    throw EInvalidGraphic(Format(LoadStr(kStrPictureFileInvalid), {ToCp1250(fileName.string())}));
  };
  std::error_code error;
  const auto bytes = std::filesystem::file_size(fileName, error);
  if (error || bytes > static_cast<uintmax_t>(kMaxPictureFileBytes)) return refuse();
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return refuse();
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  TBitmap picture;
  // The size is tested again, as the file may have grown since file_size.
  if (data.size() > static_cast<size_t>(kMaxPictureFileBytes) || !DecodePicture(data, kind, picture)) return refuse();
  return picture;
}

}  // namespace hqz
