/*
 * Checks how bitmaps become cursors and icons, how icons are fetched from lists and actions, and
 * how a painter's scale is worked out. A cursor shows only the colours picked by a mask: bit i
 * shows standard colour i solid, bit 16 + i shows it through a checkerboard.
 */
#include "core/gui/image_helpers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "core/drawing/colours.h"

namespace hqz {
namespace {

// A 4 x 4 graphic: red on the diagonal, blue elsewhere in the top row, olive
// (not a colour the cursors use here) in the rest.
TBitmap Graphic() {
  TBitmap g(4, 4, clOlive);
  for (int i = 0; i < 4; ++i) g.SetPixel(i, i, clRed);
  // Starts at 1 so that the corner keeps the red of the diagonal.
  for (int x = 1; x < 4; ++x) g.SetPixel(x, 0, clBlue);
  return g;
}

TEST(ImageHelpers, CursorShowsTheChosenColoursAtTheBottomRight) {
  const uint32_t red = 1u << StdColorIndex(clRed);
  QImage image = CursorImage(Graphic(), false, red);
  ASSERT_EQ(image.size(), QSize(kSystemCursorSize, kSystemCursorSize));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // The 4 x 4 graphic sits in the last four columns and rows, as 32 - 4 = 28.
      const bool diagonal = x >= 28 && x - 28 == y - 28;
      EXPECT_EQ(qAlpha(image.pixel(x, y)) != 0, diagonal) << x << "," << y;
    }
  EXPECT_EQ(image.pixel(28, 28), qRgb(255, 0, 0));

  // Through the checkerboard: only every second pixel of the blue ones.
  const uint32_t blueHalf = 1u << (16 + StdColorIndex(clBlue));
  image = CursorImage(Graphic(), false, blueHalf);
  // The blue pixels land at x = 29 to 31. Only 30 shows, where x + y = 58 is even. The red at (28,
  // 28) stays clear because its bit is not set.
  EXPECT_EQ(qAlpha(image.pixel(29, 28)), 0);
  EXPECT_EQ(image.pixel(30, 28), qRgb(0, 0, 255));
  EXPECT_EQ(qAlpha(image.pixel(31, 28)), 0);
  EXPECT_EQ(qAlpha(image.pixel(28, 28)), 0);
}

TEST(ImageHelpers, CursorCrossHair) {
  const QImage image = CursorImage(TBitmap(), true, 0);
  auto black = [&](int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); };
  for (int i = 0; i < 16; ++i) {
    // Two arms of five pixels each leave 6 to 8 open around the hot spot at 7.
    const bool arm = (i >= 1 && i <= 5) || (i >= 9 && i <= 13);
    EXPECT_EQ(black(i, 7), arm) << i;
    EXPECT_EQ(black(7, i), arm) << i;
  }
  const QCursor cursor = BitmapToCursor(7, 7, Graphic(), true, 0xFFFFFFFF);
  EXPECT_EQ(cursor.hotSpot(), QPoint(7, 7));
  EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
}

TEST(ImageHelpers, Icons) {
  EXPECT_TRUE(BitmapToIcon(TBitmap()).isNull());
  TBitmap bitmap(2, 2, clFuchsia);
  bitmap.SetPixel(1, 0, clRed);
  const int size = SystemIconSize();
  const QIcon icon = BitmapToIcon(bitmap);
  ASSERT_FALSE(icon.isNull());
  const QImage image = icon.pixmap(size, size).toImage();
  ASSERT_EQ(image.size(), QSize(size, size));
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);  // the bottom-left colour is transparent
  // The 2 x 2 bitmap is stretched to the icon size, so its red pixel fills the top right corner.
  EXPECT_EQ(image.pixel(size - 1, 0), qRgb(255, 0, 0));

  TImageList list(2, 2);
  list.TransparentColor = clFuchsia;
  list.Add(bitmap);
  EXPECT_FALSE(ImageListIcon(list, 0).isNull());
  // The list holds one image; an index past the end or below 0 gives a null icon.
  EXPECT_TRUE(ImageListIcon(list, 1).isNull());
  EXPECT_TRUE(ImageListIcon(list, -1).isNull());

  EXPECT_TRUE(ActionIcon(nullptr).isNull());
  QAction action;
  action.setIcon(icon);
  EXPECT_EQ(ActionIcon(&action).cacheKey(), icon.cacheKey());
}

TEST(ImageHelpers, LogicalUnitsPerDevicePixel) {
  QImage image(100, 50, QImage::Format_ARGB32);
  QPainter painter(&image);
  EXPECT_DOUBLE_EQ(LogicalPerDevice(painter), 1.0);
  painter.setWindow(0, 0, 250, 100);
  // 250 units over 100 pixels make 2.5. Down the page it would be 100 / 50 = 2, so the horizontal
  // scale is the one returned.
  EXPECT_DOUBLE_EQ(LogicalPerDevice(painter), 2.5);
}

}  // namespace
}  // namespace hqz
