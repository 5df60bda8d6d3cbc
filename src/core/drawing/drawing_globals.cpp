/*
 * Holds the one shared set of drawing values, built on first use.
 */
#include "core/drawing/drawing_globals.h"

#include "core/drawing/image_list.h"

namespace hqz {

// These are defined here because deleting the TImageList needs its complete type.
TDrawingGlobals::TDrawingGlobals() = default;
TDrawingGlobals::~TDrawingGlobals() = default;
TDrawingGlobals& TDrawingGlobals::operator=(TDrawingGlobals&&) noexcept = default;

TDrawingGlobals& DrawingGlobals() {
  static TDrawingGlobals globals;
  return globals;
}

void SetTableFont(const TFont& font) {
  TDrawingGlobals& g = DrawingGlobals();
  g.TableFont = font;
  if (g.TableFontChanged) g.TableFontChanged();
}

// Also drops the TableFontChanged callback and frees the work bitmap and image list.
void ResetDrawingGlobals() { DrawingGlobals() = TDrawingGlobals{}; }

}  // namespace hqz
