#pragma once
// Icons and cursors made from the program's bitmaps and image lists, and the
// painter's scale.
#include <QCursor>
#include <QIcon>
#include <cstdint>

#include "core/drawing/canvas.h"
#include "core/drawing/image_list.h"

class QAction;
class QPainter;

namespace hqz {

// The size of the system's icons and cursors in pixels.
int SystemIconSize();
inline constexpr int kSystemCursorSize = 32;

// An icon of the system's icon size made from the bitmap stretched to it;
// pixels of the bitmap's transparent colour (its bottom-left pixel) become
// transparent. An empty bitmap gives a null icon.
QIcon BitmapToIcon(const TBitmap& bitmap);
// The icon of image index of the list (the list's transparent colour
// transparent); a null icon when index is not an image of the list.
QIcon ImageListIcon(const TImageList& list, int index);
// The icon of an action; a null icon without action.
QIcon ActionIcon(const QAction* action);

// A cursor of the system's cursor size with the hot spot (hotX, hotY). The
// graphic lies in its bottom-right corner; of its pixels only those of the
// standard colours named in colours are shown: bit i (0..15) shows every pixel
// of standard colour i, bit 16 + i those of standard colour i through a 50 %
// checkerboard. cross adds a black cross-hair around (7, 7) (arms of pixels
// 1..5 and 9..13 of row and column 7).
QCursor BitmapToCursor(int hotX, int hotY, const TBitmap& graphic, bool cross, uint32_t colours);
// The cursor's image, as BitmapToCursor shows it.
QImage CursorImage(const TBitmap& graphic, bool cross, uint32_t colours);

// Logical units per device pixel of the painter: the width of its window
// divided by the width of its viewport (1 when the viewport has no width).
double LogicalPerDevice(const QPainter& painter);

}  // namespace hqz
