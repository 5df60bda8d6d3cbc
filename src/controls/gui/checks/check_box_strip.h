#pragma once
// The cell strip of the painted check boxes: 14 looks of 4 square cells
// (unchecked, checked, unchecked disabled, checked disabled), drawn by the
// program, on a magenta background that the boxes leave out.
#include "core/drawing/canvas.h"

namespace hqz {

inline constexpr int kCheckBoxStripStyles = 14;
inline constexpr int kCheckBoxCell = 18;
inline constexpr TColor kCheckBoxStripBackground = 0xFF00FF;

// The shipped strip: 1008 x 18 pixels.
TBitmap DrawCheckBoxStrip();

// The strip every painted check box uses, made at its first use; empty when
// it could not be made (the boxes then draw no box).
const TBitmap& CheckBoxStrip();
// Replaces the shared strip (an empty one stands for a strip that failed to load).
void SetCheckBoxStrip(TBitmap strip);

// The styles a strip holds: its width divided by four times its height; 0
// for an empty strip.
int StripStyleCount(const TBitmap& strip);
// Style clamped to 1 .. the strip's styles, or to 1 .. 14 without a strip.
int ClampCheckBoxStyle(int style, const TBitmap& strip);

}  // namespace hqz
