#pragma once
// Painting of table lines (TCustomTabData::DrawLine): the painting context a
// window fills for every line, the bits of the style word, the hatch pattern
// of cells that take no input and the colours the window paints its block in.
#include <cstdint>
#include <string_view>

#include "core/drawing/canvas.h"
#include "core/drawing/colours.h"

namespace hqz {

// Bits of the style word of DrawLine and of the owner-draw events.
inline constexpr uint16_t kPaintScreen = 0x2;
inline constexpr uint16_t kPaintHeader = 0x4;
inline constexpr uint16_t kPaintPrinting = 0x8;
inline constexpr uint16_t kPaintNoFocus = 0x10;
inline constexpr uint16_t kPaintPageTop = 0x20;
inline constexpr uint16_t kPaintDisabled = 0x80;
inline constexpr uint16_t kPaintCellD = 0x100;
inline constexpr uint16_t kPaintFillSource = 0x200;
inline constexpr uint16_t kPaintCellG = 0x400;
inline constexpr uint16_t kPaintCurrentLine = 0x800;

// What the caller of DrawLine gives for one line.
struct TPaintLineData {
  // First character column of the painted area (the window scrolled sideways).
  int32_t FirstChar = 0;
  int32_t CharWidth = 8;
  int32_t CharHeight = 16;
  // Style letter of the first painted cell (blank: none).
  char Style = ' ';
  // The line from the first painted cell on (not owned: the caller's buffer).
  std::string_view Text;
  TColor Color = clWhite;
  TColor HeaderColor = clSilver;
  TColor FontColor = clBlack;
  // Set by a window: Text, Style and FirstColumn are the painted part of the
  // line and the block below is the window's (else the whole line is fetched).
  bool FromWindow = false;
  // The window's block, its fill-drag source row (-1: no fill drag), and
  // whether the block is shown or a click is under way.
  TPoint SelStart;
  TPoint SelEnd;
  int32_t FillSourceRow = -1;
  bool SelectionShown = false;
  bool InClick = false;
  // Number of the first painted column (visible numbering).
  int32_t FirstColumn = 0;
  // The line number painted (a header line's index for header lines).
  int32_t Row = 0;
};

// The pattern of hatched cells: 8 x 8 pixels, clNone where the background shows.
const TBitmap& HatchBitmap();
// The hatch of the current line: the pattern on the flat selection colour.
const TBitmap& HatchSelectedBitmap();
// Fills Rect with the hatch on Background, or with the current line's hatch
// when Selected.
void FillHatched(TCanvas& canvas, const TRect& rect, TColor background, bool selected);
// A glyph and text in a cell: Rect less Margin at the sides and half of it at
// the top and bottom, drawn by the button-face painter with half the margin as
// spacing (GlyphWidth as it takes it).
void DrawCellGlyphText(TCanvas& canvas, int margin, std::string_view text, unsigned options, int alignment,
                       const TBitmap* bitmap, const TRect& rect, int glyphWidth = 0);

// The flat selection colour that tints the cursor row (the styles' colour for
// current lines).
inline constexpr TColor kFlatSelectionColor = 0xF7E5D0;
// The window's block highlight: the highlight colour lightened by 172, 153, 104.
TColor BlockHighlightColor();
// The colour of the fill drag's source cells.
inline constexpr TColor kFillSourceColor = 0xAAF0AA;

// Option word of the button-face painter for a cell of Style: bit 3 of the
// style gives option bit 10 (picture at 70 % of the height), bits 7 or 8
// option bit 2 (grey text).
unsigned CellStyleToDrawOptions(uint16_t style);

// Pixel width of the first Count characters of Text on the canvas.
int TabTextWidth(TCanvas& canvas, std::string_view text, int count);

}  // namespace hqz
