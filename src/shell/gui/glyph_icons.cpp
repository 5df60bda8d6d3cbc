/*
 * Paints one glyph of the shared list twice onto transparent images, once as it is and once
 * disabled, and hands both out as a single QIcon.
 */
#include "shell/gui/glyph_icons.h"

#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <functional>

#include "core/drawing/button_drawing.h"
#include "core/drawing/image_list.h"
#include "core/gui/qt_canvas.h"
#include "records/lookups/lookup_glyphs.h"

namespace hqz {
namespace {

QPixmap Drawn(const TImageList& list, const std::function<void(TCanvas&)>& paint) {
  QImage image(list.Width(), list.Height(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    // The inner scope ends the canvas before the image is turned into a pixmap.
    TQtCanvas canvas(&image);
    paint(canvas);
  }
  return QPixmap::fromImage(image);
}

}  // namespace

QIcon GlyphIcon(int index) {
  const TImageList& list = SharedGlyphs();
  const TBitmap* glyph = SharedGlyph(index);
  if (!glyph) return {};
  const std::vector<TColor>& pixels = glyph->Pixels();
  // Pixels of clNone or the list's transparent colour count as empty, so a glyph made of them
  // alone yields a null icon.
  if (std::all_of(pixels.begin(), pixels.end(), [&](TColor c) { return c == clNone || c == list.TransparentColor; }))
    return {};
  QIcon icon;
  icon.addPixmap(Drawn(list, [&](TCanvas& canvas) { list.Draw(canvas, 0, 0, index); }), QIcon::Normal);
  icon.addPixmap(Drawn(list, [&](TCanvas& canvas) { DrawBitmapDisabled(canvas, 0, 0, *glyph); }), QIcon::Disabled);
  return icon;
}

}  // namespace hqz
