// Pictures taken into an image list: scaled and masked with their
// bottom-left colour, an identical image reused, free slots of the usage
// counts filled, and a file that does not decode leaving the list alone.
#include "controls/icons/image_list_import.h"

#include <gtest/gtest.h>

#include <vector>

#include "controls/icons/picture_bytes.h"
#include "controls/icons/picture_file.h"
#include "core/drawing/colours.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

constexpr TColor kBack = RGB(0, 128, 128);

// A 16 x 16 picture on kBack with a 1-pixel mark of the colour at (n, n).
TBitmap Marked(int n, TColor colour = clRed) {
  TBitmap b(16, 16, kBack);
  b.SetPixel(n, n, colour);
  return b;
}

TEST(ImageListImport, TheStoredImageIsScaledAndMaskedWithTheBottomLeftColour) {
  TImageList list(16, 16);
  // 32 x 32: every 2 x 2 block one pixel of the list's image.
  TBitmap big(32, 32, kBack);
  big.Fill({4, 6, 6, 8}, clBlue);  // becomes pixel (2, 3)
  ASSERT_EQ(AddPictureToImageList(big, 0, list, nullptr), 0);
  const TBitmap& stored = list.Image(0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) EXPECT_EQ(stored.Pixel(x, y), x == 2 && y == 3 ? clBlue : clNone) << x << "," << y;
}

TEST(ImageListImport, AnIdenticalImageIsReusedFromTheFirstIndexOn) {
  TImageList list(16, 16);
  list.TransparentColor = clFuchsia;
  for (int i = 0; i < 6; ++i) {
    // Image 5 is mark 5 with the list's own transparent colour where the picture is masked.
    TBitmap image = Marked(i);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if (image.Pixel(x, y) == kBack) image.SetPixel(x, y, i == 5 ? clFuchsia : clNone);
    list.Add(image);
  }
  EXPECT_EQ(AddPictureToImageList(Marked(5), 0, list, nullptr), 5);
  EXPECT_EQ(list.Count(), 6);
  // Searching only from index 6 on finds none: the picture is appended.
  EXPECT_EQ(AddPictureToImageList(Marked(5), 6, list, nullptr), 6);
  EXPECT_EQ(list.Count(), 7);
  // The same picture on another background is another image.
  TBitmap other = Marked(5);
  other.Fill({0, 15, 16, 16}, clBlack);
  EXPECT_EQ(AddPictureToImageList(other, 0, list, nullptr), 7);
}

TEST(ImageListImport, UsageCountsGiveFreeSlotsAndGrow) {
  TImageList list(16, 16);
  for (int i = 0; i < 4; ++i) list.Add(MaskedListImage(Marked(i), list));
  std::vector<int> counts = {2, 0, -1};  // image 3 has no count: counts 0
  struct TStep {
    TBitmap Picture;
    int FirstIndex;
    int Index;
    std::vector<int> Counts;
    int Images;
  };
  const TStep steps[] = {
      {Marked(0), 0, 0, {3, 0, -1}, 4},          // reused
      {Marked(9), 0, 1, {3, 1, -1}, 4},          // slot 1 (count 0) replaced
      {Marked(10), 0, 2, {3, 1, 1}, 4},          // slot 2 (count -1) replaced
      {Marked(11), 0, 3, {3, 1, 1, 1}, 4},       // slot 3 (no count) replaced
      {Marked(12), 0, 4, {3, 1, 1, 1, 1}, 5},    // no free slot: appended
      {Marked(9), 2, 5, {3, 1, 1, 1, 1, 1}, 6},  // image 1 lies before the first index
  };
  for (const TStep& step : steps) {
    EXPECT_EQ(AddPictureToImageList(step.Picture, step.FirstIndex, list, &counts), step.Index);
    EXPECT_EQ(counts, step.Counts);
    EXPECT_EQ(list.Count(), step.Images);
  }
  EXPECT_TRUE(SameListImage(list, list.Image(1), MaskedListImage(Marked(9), list)));
}

class ImageListImportFile : public TMessageTest {};

TEST_F(ImageListImportFile, AFileIsAddedAsABitmapAndAnInvalidOneChangesNothing) {
  TTempDir dir("image_list_import");
  TImageList list(16, 16);
  const std::string file = dir.File("znak.bmp");
  WriteFileBytes(file, Bmp24(16, 16, [](int x, int y) { return x == 4 && y == 7 ? clRed : kBack; }));
  EXPECT_EQ(AddPictureFileToImageList(file, 0, list, nullptr), 0);
  EXPECT_EQ(AddPictureFileToImageList(file, 0, list, nullptr), 0);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Image(0).Pixel(4, 7), clRed);
  EXPECT_EQ(list.Image(0).Pixel(0, 0), clNone);

  const std::string icon = dir.File("znak.ico");
  WriteFileBytes(icon, IcoFile({}));
  std::vector<int> counts = {1};
  EXPECT_THROW(AddPictureFileToImageList(icon, 0, list, &counts), EInvalidGraphic);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(counts, std::vector<int>{1});
}

}  // namespace
}  // namespace hqz::test
