#pragma once
// Placing controls one after another, embedding a window in a panel, and the
// colour sample that colour pickers show.
#include <cstdint>

#include "core/drawing/canvas.h"

class QWidget;

namespace hqz {

void SetControlBounds(QWidget* control, int left, int top, int width, int height);
// Keeps the height.
void SetControlLeftTopWidth(QWidget* control, int left, int top, int width);
// Keeps width and height.
void SetControlPos(QWidget* control, int left, int top);
// Where the next control goes after this one: 0 when the control is hidden,
// else x plus width, or plus the control's own width when width is the
// integer no value.
int NextLeft(const QWidget* control, int x, int width);
// The same with heights.
int NextTop(const QWidget* control, int y, int height);
// The window loses its frame and becomes a plain child filling the panel's
// client area (in its normal state), and is shown.
void EmbedFormInPanel(QWidget* form, QWidget* panel);

// The shared work bitmap sized width x height, showing the colour (the
// default colour when colour is the integer no value) as a black-framed
// rectangle (0, 0, width - 1, height - 1) on the transparent background,
// fuchsia, or white when the sample colour is fuchsia. Valid until the work
// bitmap is used again.
const TBitmap& ColorSampleBitmap(TColor color, TColor defaultColor, int width, int height);

}  // namespace hqz
