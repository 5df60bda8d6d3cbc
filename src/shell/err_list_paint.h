#pragma once
// Measuring and painting one row of an error list on the engine canvas: the
// level-coloured check box, the help button, the "n)" of a numbered item and
// the item's marked-up text wrapped to the list's width, with the frame of
// the current row. The list control keeps the state (current and hot row,
// focus) and hands it in, so that painting is tested on a recording canvas.
#include <cstdint>

#include "core/drawing/canvas.h"
#include "core/drawing/colours.h"
#include "shell/err_list_data.h"

namespace hqz {

class TErrData;
class TErrorItem;

// The 12 x 12 glyphs of a row (magenta transparent), drawn in code.
const TBitmap& ErrCheckedGlyph();
const TBitmap& ErrUncheckedGlyph();
const TBitmap& ErrHelpGlyph();

// What a list shows of its rows: the switches of its error data and its colours.
struct TErrRowLook {
  bool ShowCheckBox = true;
  bool ShowHelpBtn = true;
  bool ShowUnderline = true;
  bool ShowErrNumber = true;
  // The list's colour and the current row's (ColorSelec).
  TColor Color = clWindow;
  TColor ColorSelec = clBtnFace;
  // The list's font cell: the average character width and the character height.
  int32_t CharWidth = 8;
  int32_t CharHeight = 16;
};
// The switches of the error data (all off without data).
TErrRowLook ErrRowLookOf(const TErrData* data, TColor color, TColor colorSelec, int32_t charWidth, int32_t charHeight);

// The state of the row being painted.
struct TErrRowState {
  bool Current = false;
  // The list has the focus.
  bool Focused = false;
  // The mouse is over the row, and over which part of it.
  bool Hot = false;
  int32_t HotPart = kErrPartText;
};

// The layout of row Row (index in the list) of the item: the width of
// "n)" with n = Row + 1 when numbers are shown, on the canvas' font.
TErrRowLayout ErrRowLayoutOf(TCanvas& canvas, const TErrRowLook& look, const TErrorItem& item, int32_t row);
// The right edge of a row's wrapped text in a client area of that width.
int32_t ErrTextRight(const TErrRowLook& look, int32_t clientWidth);
// The text top below the row's top.
int32_t ErrTextTop(int32_t charHeight);
// Measures the row into Link (its text left edge and its height: the
// wrapped text's height and half a character height, rounded) and answers
// the height.
int32_t MeasureErrRow(TCanvas& canvas, const TErrRowLook& look, const TErrorItem& item, int32_t row,
                      TErrorItemLink& link, int32_t clientWidth);
// Paints the row into Rect (the full width of the client area, the row's
// measured height) as the list shows it. The canvas' font is the list's.
void PaintErrRow(TCanvas& canvas, const TErrRowLook& look, const TErrRowState& state, const TErrorItem& item,
                 int32_t row, const TErrorItemLink& link, const TRect& rect);

}  // namespace hqz
