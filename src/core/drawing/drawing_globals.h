#pragma once
// Program-wide values of the drawing side: the program's fonts and the shared
// work bitmap and image list, created by the utilities' start-up and freed by
// their shut-down.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/drawing/canvas.h"

namespace hqz {

class TImageList;

struct TDrawingGlobals {
  TDrawingGlobals();
  ~TDrawingGlobals();
  TDrawingGlobals& operator=(TDrawingGlobals&&) noexcept;

  // The font of the table windows, a copy of the standard font at start;
  // changed through SetTableFont.
  TFont TableFont{"Courier New", 10, fsBold, clBlack, EASTEUROPE_CHARSET};
  // Called by SetTableFont after the change, so that the open windows that
  // use the table font follow it; installed by the gui. None: no window.
  std::function<void()> TableFontChanged;
  // The reference font of the program options and of printing, and the fonts
  // of page layouts and print preview and of the spreadsheet export; each
  // starts as its own copy of the standard font.
  TFont StandardFont{"Courier New", 10, fsBold, clBlack, EASTEUROPE_CHARSET};
  TFont PrintoutFont{"Courier New", 10, fsBold, clBlack, EASTEUROPE_CHARSET};
  TFont ExportFont{"Courier New", 10, fsBold, clBlack, EASTEUROPE_CHARSET};
  // The shared work bitmap behind ImageListBitmap and ColorSampleBitmap,
  // created on first use, and the key of the image last drawn into it (0: none).
  std::unique_ptr<TBitmap> WorkBitmap;
  uint64_t WorkBitmapImageKey = 0;
  // The shared work image list, filled with one glyph at a time, created at
  // start-up (or on first use) by WorkImageList().
  std::unique_ptr<TImageList> SharedWorkImageList;
};

TDrawingGlobals& DrawingGlobals();
// The table font becomes the font given, and the open windows follow it.
void SetTableFont(const TFont& font);
// Back to the start values (used by start-up and by tests).
void ResetDrawingGlobals();

}  // namespace hqz
