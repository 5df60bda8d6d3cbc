// Bitmap and icon files decoded into bitmaps: every pixel format the viewer
// meets, the icons' masks, and the refusal of headers and data that claim
// more than they hold or more than the program's glyph bounds.
#include "controls/icons/picture_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/icons/icons_texts.h"
#include "controls/icons/picture_bytes.h"
#include "core/base/codepage.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Builds small bitmap and icon files in memory, runs them through the decoder and compares the
// pixels, row by row from the top, with values worked out by hand. The builders below fill a
// TDibSpec, BmpFile or IcoFile wraps it into a complete file, and DecodePicture and PictureSize
// read the same bytes, so the two must agree on the size. Tables of cases cover formats and
// refusals, with SCOPED_TRACE naming the case that fails. The later tests go through the disk: a
// loaded file, the error text of one that cannot be loaded, and the stored fuzz seeds.
constexpr TColor kA = RGB(10, 20, 30);
// The three channels differ within each of these colours, so a decoder that swapped red and blue
// would turn kA into (30, 20, 10) and fail the comparison.
constexpr TColor kB = RGB(200, 100, 50);
constexpr TColor kC = RGB(1, 2, 3);

// The pixels row by row from the top.
std::vector<TColor> PixelsOf(const TBitmap& b) { return b.Pixels(); }

// Takes ints because values such as 0xA1 would be a narrowing error in a braced list of signed
// chars; the cast keeps the low 8 bits. Zero bytes are kept, where a plain string literal would
// end at the first one.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// Palette index 0 is kA, 1 is kB and 2 is kC. The pixels must come as the file stores them, padded
// or run-encoded by the caller, since nothing here checks them against the width, height or bit
// count.
TDibSpec Palettised(int width, int height, uint16_t bits, uint32_t compression, std::string pixels) {
  TDibSpec spec;
  spec.Width = width;
  spec.Height = height;
  spec.BitCount = bits;
  spec.Compression = compression;
  spec.ColorsUsed = 3;
  spec.Palette = {kA, kB, kC};
  spec.Pixels = std::move(pixels);
  return spec;
}

// A row of stored pixels fills a multiple of 4 bytes: three 8-bit pixels take 4, and nine 1-bit
// pixels need two bytes and also take 4. In that last case 0xA1 is 10100001, giving indexes 1 0 1
// 0 0 0 0 1, and the top bit of 0x80 is the ninth pixel.
TEST(PictureFile, DecodesEachPixelFormatExactly) {
  struct TCase {
    const char* Name;
    TDibSpec Spec;
    std::vector<TColor> Expected;  // from the top
  };
  TDibSpec bottomUp;
  bottomUp.Width = 2;
  bottomUp.Height = 2;
  // Bottom row first: (kC, kA), then the top row (kB, white); rows padded to 8 bytes.
  bottomUp.Pixels = Bytes({3, 2, 1, 30, 20, 10, 0, 0, 50, 100, 200, 255, 255, 255, 0, 0});
  TDibSpec topDown = bottomUp;
  // The same bytes with a negative height: the first stored row is now the top one, so the two
  // rows of the expected picture change places.
  topDown.Height = -2;
  TDibSpec fifteen;
  fifteen.Width = 2;
  fifteen.BitCount = 16;
  // Little-endian words 0x7C00 and 0x03E0: all five red bits, then all five green bits. A full
  // field of 31 must widen to 255, not to 248 as a plain shift by 3 would give.
  fifteen.Pixels = Bytes({0x00, 0x7C, 0xE0, 0x03});
  TDibSpec fields;
  fields.Width = 1;
  fields.BitCount = 32;
  fields.Compression = 3;
  // The masks put red in the lowest byte, the reverse of the usual blue-first order, so 0x11 must
  // come out as red. A decoder that ignored the masks would return it as blue.
  fields.Masks = Bytes({0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0});
  fields.Pixels = Bytes({0x11, 0x22, 0x33, 0});
  const TCase cases[] = {
      {"24 bits, bottom-up", bottomUp, {kB, clWhite, kC, kA}},
      {"24 bits, top-down", topDown, {kC, kA, kB, clWhite}},
      {"8 bits", Palettised(3, 2, 8, 0, Bytes({2, 1, 0, 0, 0, 1, 2, 0})), {kA, kB, kC, kC, kB, kA}},
      {"4 bits, high nibble first", Palettised(3, 1, 4, 0, Bytes({0x20, 0x10, 0, 0})), {kC, kA, kB}},
      {"1 bit, across two bytes",
       Palettised(9, 1, 1, 0, Bytes({0xA1, 0x80, 0, 0})),
       {kB, kA, kB, kA, kA, kA, kA, kB, kB}},
      // Bottom row: a run of three 1s and one 2; top row: the absolute run 0 1 2 (padded), one 1.
      {"8-bit runs",
       Palettised(4, 2, 8, 1, Bytes({3, 1, 1, 2, 0, 0, 0, 3, 0, 1, 2, 0, 1, 1, 0, 1})),
       {kA, kB, kC, kB, kB, kB, kB, kC}},
      {"4-bit runs", Palettised(4, 1, 4, 2, Bytes({4, 0x12, 0, 1})), {kB, kC, kB, kC}},
      {"16 bits, 5-5-5", fifteen, {RGB(255, 0, 0), RGB(0, 255, 0)}},
      {"32 bits, bit fields", fields, {RGB(0x11, 0x22, 0x33)}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBitmap picture;
    ASSERT_TRUE(DecodePicture(BmpFile(c.Spec), TPictureKind::Bitmap, picture));
    EXPECT_EQ(picture.Width(), c.Spec.Width);
    // The stored height is negative for top-down rows, while the decoded picture and PictureSize
    // report it as a positive number.
    EXPECT_EQ(picture.Height(), std::abs(c.Spec.Height));
    EXPECT_EQ(PixelsOf(picture), c.Expected);
    TSize size;
    ASSERT_TRUE(PictureSize(BmpFile(c.Spec), TPictureKind::Bitmap, size));
    EXPECT_EQ(size, (TSize{c.Spec.Width, std::abs(c.Spec.Height)}));
  }
}

// The mask follows the pixels, one bit for each pixel in rows padded to 4 bytes, so two rows need
// 8 bytes. A set bit leaves the pixel out.
TDibSpec IconImage24(std::string mask) {
  TDibSpec spec;
  spec.Width = 2;
  spec.Height = 4;  // picture and mask
  spec.Pixels = Bytes({3, 2, 1, 30, 20, 10, 0, 0, 50, 100, 200, 255, 255, 255, 0, 0}) + mask;
  return spec;
}

TEST(PictureFile, IconsLeaveOutWhatTheirMaskOrAlphaLeavesOut) {
  // Mask rows bottom first, 4 bytes each: the top-left pixel is left out.
  TBitmap picture;
  ASSERT_TRUE(
      DecodePicture(IcoFile({Dib(IconImage24(Bytes({0, 0, 0, 0, 0x80, 0, 0, 0})))}), TPictureKind::Icon, picture));
  EXPECT_EQ(PixelsOf(picture), (std::vector<TColor>{clNone, clWhite, kC, kA}));

  TDibSpec alpha;
  alpha.Width = 2;
  alpha.Height = 2;
  alpha.BitCount = 32;
  // Two pixels stored as blue, green, red, alpha, then a mask row of zeros that leaves nothing
  // out. The second pixel can therefore only become clNone through its alpha of 0. The stored
  // height of 2 covers picture and mask, hence a picture 1 high.
  alpha.Pixels = Bytes({0x11, 0x22, 0x33, 0xFF, 0x11, 0x22, 0x33, 0x00}) + std::string(4, '\0');
  ASSERT_TRUE(DecodePicture(IcoFile({Dib(alpha)}), TPictureKind::Icon, picture));
  EXPECT_EQ(picture.Height(), 1);
  EXPECT_EQ(PixelsOf(picture), (std::vector<TColor>{RGB(0x33, 0x22, 0x11), clNone}));

  TSize size;
  // The size comes from the first image's own header: IcoFile writes 16 x 16 into its directory
  // entries, and the second image would give 2 x 2, yet 2 x 1 is expected.
  ASSERT_TRUE(PictureSize(IcoFile({Dib(alpha), Dib(IconImage24(std::string(8, '\0')))}), TPictureKind::Icon, size));
  EXPECT_EQ(size, (TSize{2, 1}));
}

TEST(PictureFile, RefusesDataThatClaimsMoreThanItHoldsOrPassesTheBounds) {
  TDibSpec huge = Palettised(65535, 65535, 8, 1, Bytes({0, 1}));
  // Complete pixel data, 257 bytes padded to 260, so that only the width bound of 256 can refuse
  // it. The tall picture likewise holds its 257 rows of 4 bytes.
  TDibSpec wide = Palettised(257, 1, 8, 0, std::string(260, '\0'));
  TDibSpec tall = Palettised(1, -257, 8, 0, std::string(257 * 4, '\0'));
  // Four rows of 4 bytes need 16; one is held back.
  TDibSpec cut = Palettised(4, 4, 8, 0, std::string(15, '\0'));
  TDibSpec runCut = Palettised(4, 2, 8, 1, Bytes({3, 1, 0, 0}));
  TDibSpec jpeg = Palettised(1, 1, 8, 4, std::string(4, '\0'));
  TDibSpec fields8 = Palettised(1, 1, 8, 3, std::string(4, '\0'));
  TDibSpec topDownRuns = Palettised(4, -1, 8, 1, Bytes({4, 1, 0, 1}));
  TDibSpec palettePastEnd = Palettised(1, 1, 8, 0, "");
  // Claims 256 entries, 1024 bytes, where the file holds the 12 bytes of three colours.
  palettePastEnd.ColorsUsed = 256;
  std::string noIcons;
  Put16(noIcons, 0);
  Put16(noIcons, 1);
  Put16(noIcons, 0);
  std::string pastEnd = IcoFile({Dib(IconImage24(std::string(8, '\0')))});
  // The directory entry starts after the 6-byte header and keeps the offset in its bytes 12 to 15.
  // The offset was 22, so changing its low byte makes it 240, while the file is 86 bytes long.
  pastEnd[6 + 12] = static_cast<char>(0xF0);  // the image's offset, far past the file
  const std::string png = IcoFile({std::string("\x89PNG\r\n\x1a\n", 8) + std::string(40, '\0')});
  struct TCase {
    const char* Name;
    std::string Data;
    TPictureKind Kind;
  };
  const TCase cases[] = {
      {"no data", "", TPictureKind::Bitmap},
      {"no bitmap signature", "XX" + BmpFile(cut).substr(2), TPictureKind::Bitmap},
      {"runs claiming 65535 x 65535", BmpFile(huge), TPictureKind::Bitmap},
      {"257 wide", BmpFile(wide), TPictureKind::Bitmap},
      {"257 high, top-down", BmpFile(tall), TPictureKind::Bitmap},
      {"pixels cut short", BmpFile(cut), TPictureKind::Bitmap},
      {"runs cut short", BmpFile(runCut), TPictureKind::Bitmap},
      {"an unknown compression", BmpFile(jpeg), TPictureKind::Bitmap},
      {"bit fields of 8 bits", BmpFile(fields8), TPictureKind::Bitmap},
      {"runs top-down", BmpFile(topDownRuns), TPictureKind::Bitmap},
      {"a palette past the end", BmpFile(palettePastEnd), TPictureKind::Bitmap},
      {"header cut short", BmpFile(cut).substr(0, 30), TPictureKind::Bitmap},
      {"an icon of no images", noIcons, TPictureKind::Icon},
      {"an icon pointing past its end", pastEnd, TPictureKind::Icon},
      {"an icon of a compressed image", png, TPictureKind::Icon},
      {"a bitmap read as an icon", BmpFile(Palettised(1, 1, 8, 0, std::string(4, '\0'))), TPictureKind::Icon},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TBitmap picture;
    EXPECT_FALSE(DecodePicture(c.Data, c.Kind, picture));
    // A refusal must not leave a half-decoded picture behind.
    EXPECT_TRUE(picture.Empty());
  }
  TSize size;
  EXPECT_FALSE(PictureSize(BmpFile(huge), TPictureKind::Bitmap, size));
  EXPECT_FALSE(PictureSize(noIcons, TPictureKind::Icon, size));
}

// Icon is the answer for whatever does not end in .bmp, including a longer extension and a name
// without a dot.
TEST(PictureFile, KindsFollowTheUpperCasedExtension) {
  struct TCase {
    const char* Name;
    TPictureKind Kind;
  };
  const TCase cases[] = {{"a.bmp", TPictureKind::Bitmap}, {"B.BMP", TPictureKind::Bitmap},
                         {"c.BmP", TPictureKind::Bitmap}, {"d.ico", TPictureKind::Icon},
                         {"e.bmpx", TPictureKind::Icon},  {"bmp", TPictureKind::Icon}};
  for (const TCase& c : cases) EXPECT_EQ(PictureKindOfName(c.Name), c.Kind) << c.Name;
}

class PictureFileLoad : public TMessageTest {};

TEST_F(PictureFileLoad, AFileThatDoesNotDecodeRaisesAnErrorNamingIt) {
  TTempDir dir("picture_file");
  const std::string good = dir.File("dobry.bmp");
  WriteFileBytes(good, BmpFile(Palettised(1, 1, 8, 0, Bytes({1, 0, 0, 0}))));
  const TBitmap picture = LoadPictureFile(good, TPictureKind::Bitmap);
  EXPECT_EQ(PixelsOf(picture), std::vector<TColor>{kB});

  const std::string bad = dir.File("zły.bmp");
  WriteFileBytes(bad, "not a picture");
  // The second name is never written, so a missing file must raise the same error as one with
  // unreadable content.
  for (const std::string& name : {bad, dir.File("brak.bmp")}) {
    try {
      LoadPictureFile(name, TPictureKind::Bitmap);
      // Reached only when nothing was thrown; without it a silent success would pass the test.
      ADD_FAILURE() << name;
    } catch (const EInvalidGraphic& error) {
      // Message() is compared in code page 1250, so the whole expected text is converted, the file
      // name with its Polish letter included.
      EXPECT_EQ(error.Message(), ToCp1250("Pliku '!B" + name +
                                          "!b' nie można wczytać jako obrazu: nie jest to prawidłowa mapa bitowa "
                                          "ani ikona albo jest większy niż 256 x 256 punktów."));
    }
  }
}

}  // namespace
}  // namespace hqz::test

namespace hqz::test {
namespace {

TEST(PictureFile, TheFuzzSeedsAreWhatTheirNamesSay) {
  const std::string seeds = std::string(HQZ_SOURCE_DIR) + "/fuzz/corpus/fuzz_picture_file/";
  struct TCase {
    const char* File;
    TPictureKind Kind;
    int Side;  // 0: refused
  };
  const TCase cases[] = {
      {"bitmap_16x16.bmp", TPictureKind::Bitmap, 16},   {"rle8_4x2.bmp", TPictureKind::Bitmap, 4},
      {"rle_huge_header.bmp", TPictureKind::Bitmap, 0}, {"truncated.bmp", TPictureKind::Bitmap, 0},
      {"icon_no_images.ico", TPictureKind::Icon, 0},    {"icon_past_end.ico", TPictureKind::Icon, 0},
      {"icon_16x16.ico", TPictureKind::Icon, 16},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.File);
    const std::string data = ReadFileBytes(seeds + c.File);
    // Empty data is refused as well, so an empty seed would otherwise satisfy the cases of Side 0.
    ASSERT_FALSE(data.empty());
    TBitmap picture;
    EXPECT_EQ(DecodePicture(data, c.Kind, picture), c.Side > 0);
    // Side is compared with the width alone, which is why the 4 x 2 seed has 4; a refused picture
    // stays 0 wide.
    EXPECT_EQ(picture.Width(), c.Side);
  }
}

}  // namespace
}  // namespace hqz::test
