/*
 * Turns the engine's bitmaps into Qt icons and cursors by way of a QImage with transparent pixels,
 * and gives the scale of a painter. Input without an image leads to a null icon, not to an error.
 */
#include "core/gui/image_helpers.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "core/drawing/button_drawing.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"

namespace hqz {

int SystemIconSize() {
  // Without an application there is no style to ask; 0 then leads to the fallback of 32.
  const int size = qApp ? QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize) : 0;
  return size > 0 ? size : 32;
}

QIcon BitmapToIcon(const TBitmap& bitmap) {
  if (bitmap.Empty()) return QIcon();
  const int size = SystemIconSize();
  // Read from the bitmap before scaling, so that the colour is that of its own corner pixel.
  const TColor transparent = bitmap.Pixel(0, bitmap.Height() - 1);
  return QIcon(QPixmap::fromImage(ToQImage(ScaleBitmap(bitmap, size, size), transparent)));
}

QIcon ImageListIcon(const TImageList& list, int index) {
  if (index < 0 || index >= list.Count()) return QIcon();
  return QIcon(QPixmap::fromImage(ToQImage(list.Image(index), list.TransparentColor)));
}

QIcon ActionIcon(const QAction* action) { return action ? action->icon() : QIcon(); }

QImage CursorImage(const TBitmap& graphic, bool cross, uint32_t colours) {
  QImage image(kSystemCursorSize, kSystemCursorSize, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  // A graphic 20 pixels wide starts at column 12; one 40 pixels wide starts at -8 and loses its
  // first 8 columns to the test below.
  const int left = kSystemCursorSize - graphic.Width();
  const int top = kSystemCursorSize - graphic.Height();
  for (int y = 0; y < graphic.Height(); ++y)
    for (int x = 0; x < graphic.Width(); ++x) {
      const int cx = left + x, cy = top + y;
      if (cx < 0 || cy < 0) continue;
      const TColor c = graphic.Pixel(x, y);
      const int i = StdColorIndex(c);
      if (i < 0) continue;
      const bool solid = colours & (1u << i);
      // With colours = 0x10000, standard colour 0 appears where cx + cy is even: at (12, 12), not
      // at (13, 12).
      const bool checkered = (colours & (1u << (i + 16))) && (cx + cy) % 2 == 0;
      if (solid || checkered) image.setPixel(cx, cy, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
    }
  if (cross) {
    const QRgb black = qRgb(0, 0, 0);
    for (int i = 1; i <= 13; ++i) {
      // The gap at 6..8 leaves the middle of the cross open; the cross comes last and covers the
      // graphic.
      if (i >= 6 && i <= 8) continue;
      image.setPixel(i, 7, black);
      image.setPixel(7, i, black);
    }
  }
  return image;
}

QCursor BitmapToCursor(int hotX, int hotY, const TBitmap& graphic, bool cross, uint32_t colours) {
  return QCursor(QPixmap::fromImage(CursorImage(graphic, cross, colours)), hotX, hotY);
}

double LogicalPerDevice(const QPainter& painter) {
  const int viewport = painter.viewport().width();
  // A window 2000 units wide on a viewport of 500 pixels gives 4.
  return viewport == 0 ? 1.0 : static_cast<double>(painter.window().width()) / viewport;
}

}  // namespace hqz
