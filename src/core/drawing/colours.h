#pragma once
// Colours for grey, monochrome and pen-mode output, the drawing formats'
// colour index and line weights, and small rectangle tests. Colours are in the
// system's form (0x00BBGGRR, negative values name system colours).
#include <array>
#include <cstdint>

#include "core/drawing/canvas.h"

namespace hqz {

// The 16 standard colours.
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;

// The colour of the style St_ValueOk: a value that needs no attention (198, 244, 200).
inline constexpr TColor kValueOkColour = 13169862;

// System colours by their index.
constexpr TColor SysColor(int index) { return clSystemColor | (index & 0xFF); }
inline constexpr TColor clWindow = SysColor(5);
inline constexpr TColor clWindowText = SysColor(8);
inline constexpr TColor clHighlight = SysColor(13);
inline constexpr TColor clHighlightText = SysColor(14);
inline constexpr TColor clBtnFace = SysColor(15);
inline constexpr TColor clBtnShadow = SysColor(16);
inline constexpr TColor clGrayText = SysColor(17);
inline constexpr TColor clBtnText = SysColor(18);
inline constexpr TColor clBtnHighlight = SysColor(20);
inline constexpr TColor cl3DDkShadow = SysColor(21);
inline constexpr TColor cl3DLight = SysColor(22);

// The standard colours in the order of their indexes: black, blue, aqua, lime,
// fuchsia, red, yellow, white, navy, teal, green, purple, maroon, olive, grey,
// silver.
inline constexpr std::array<TColor, 16> kStdColors = {clBlack,  clBlue,  clAqua, clLime,  clFuchsia, clRed,
                                                      clYellow, clWhite, clNavy, clTeal,  clGreen,   clPurple,
                                                      clMaroon, clOlive, clGray, clSilver};

// The index of the colour among the standard colours, or -1.
int StdColorIndex(TColor color);
// A standard colour's grey (black, silver, grey or white, a darker map than
// ColorToMono's); any other colour's ColorToMono.
TColor ColorToGray(TColor color);
// The luminance grey of the colour (system colours resolved first), lightened
// by CoreGlobals().ColorLighteningFactor when that is not 0.
TColor ColorToMono(TColor color);
// White (a system colour resolved first) stays white; everything else is black.
TColor ColorBlackOrWhite(TColor color);

// Pen modes of BlendColor.
enum TPenMode : int {
  pmBlack,
  pmWhite,
  pmNop,
  pmNot,
  pmCopy,
  pmNotCopy,
  pmMergePenNot,
  pmMaskPenNot,
  pmMergeNotPen,
  pmMaskNotPen,
  pmMerge,
  pmNotMerge,
  pmMask,
  pmNotMask,
  pmXor,
  pmNotXor
};
// The colour that drawing in colour pen with the pen mode over dest gives
// (system colours resolved first); an unknown mode gives dest.
TColor BlendColor(TColor dest, TColor pen, int mode);

// The colour of an index of the drawing formats' 256-colour palette; black
// outside 0..255.
TColor AciColor(int index);
// Exchanges the codes 1 and 2, and 5 and 6, of the codes 0..7; any other code gives 0.
int SwapCode12And56(int code);

// Line weights in hundredths of a millimetre by their index (-1..16); an index
// below -1 gives -3, above 16 gives 200.
int LineWeightOfIndex(int index);
// The index of a weight of the indexes -1..15; any other weight gives 1.
int IndexOfLineWeight(int weight);

// The rectangles overlap or touch (edges count).
bool RectsIntersect(const TRect& a, const TRect& b);
// The point lies in the rectangle, all four edges included.
bool PtInRectIncl(int x, int y, const TRect& r);

}  // namespace hqz
