#pragma once
// The "!" text markup of user-visible texts: drawing and measuring marked-up
// text on a canvas, the canvas wrappers that draw plain text the plain way, and
// the colours of the message levels. Codes (the closing byte is 0xA4):
//   !! a literal "!"          !B !b bold        !I !i italic
//   !U !u underline           !S !s strike-out  !+ !- != raise, lower, base line
//   !C colour¤ !c font colour !G colour¤ !g background (brush) colour
//   !F name¤ !f font name     !P size¤ !p nominal size in points
//   !L target¤ text !l link (drawn in the base font colour)
//   !^ the symbol font        !_ reset font, size, level  !~ reset the font
//   &x x underlined (keyboard accelerator), && a literal "&"
// Any other character after "!" is text; an argument code without its closing
// byte or with an argument that does not parse is dropped as its two
// characters. Malformed markup never raises.
#include <cstdint>
#include <string_view>

#include "core/drawing/canvas.h"
#include "core/text/markup_text.h"

namespace hqz {

// Flags of DrawMarkupTextRect (the DrawText values): DT_WORDBREAK wraps at
// blanks, DT_CALCRECT only measures, DT_NOPREFIX makes "&" ordinary text.
// Alignment: 0 left, 1 right, any other value centred.
inline constexpr uint8_t kMarkupAlignLeft = 0;
inline constexpr uint8_t kMarkupAlignRight = 1;
inline constexpr uint8_t kMarkupAlignCenter = 2;

// Draws the text inside the rectangle (its top line starting at Top; raised
// text of the first line may reach above it). With DT_CALCRECT nothing is
// drawn and the rectangle becomes the text's extent: Right the widest line's
// end, Top moved up by raised text of the first line, Bottom the lowest bottom.
// Lines are broken by their width as drawn, so a text measured with wrapping
// and drawn into the measured rectangle breaks into the same lines, inside it
// (unless a single word is wider than the limit: the rectangle then widens to
// hold the word, and drawn into it lines that the limit split may join).
// Returns the text's height. The canvas font and brush are left as found.
int DrawMarkupTextRect(TCanvas& canvas, std::string_view text, TRect& rect, uint8_t alignment, unsigned flags,
                       double lineSpacing);

// Wrappers: a text without "!" goes to the canvas call named, any other to the
// markup renderer.
void MarkupTextOut(TCanvas& canvas, int x, int y, std::string_view text);
// The first count characters (all when count is below 0); ETO_OPAQUE fills the
// rectangle with the brush first.
void MarkupExtTextOut(TCanvas& canvas, int x, int y, unsigned options, const TRect* rect, std::string_view text,
                      int count);
// The first count characters (all when count is below 0); DT_RIGHT aligns
// right, else DT_CENTER centres; the format is passed on as the flags.
int MarkupDrawText(TCanvas& canvas, std::string_view text, int count, TRect& rect, unsigned format);
// At (x, y); the plain text is clipped to the rectangle, marked-up text is not.
void MarkupTextRect(TCanvas& canvas, const TRect& rect, int x, int y, std::string_view text, unsigned flags);
// The text block centred in the rectangle both ways.
void DrawMarkupTextCentered(TCanvas& canvas, std::string_view text, const TRect& rect, unsigned flags,
                            uint8_t alignment);
int MarkupTextWidth(TCanvas& canvas, std::string_view text);
int MarkupTextHeight(TCanvas& canvas, std::string_view text);
// rect becomes the extent of the text measured from (0, 0) with maxWidth as
// the wrapping limit; "&" is ordinary text.
void MarkupTextCalcRect(TCanvas& canvas, std::string_view text, bool wrap, TRect& rect, int maxWidth);
TSize MarkupTextExtent(TCanvas& canvas, std::string_view text, int maxWidth, bool wrap);

// Colours of the message levels 0..8: white for 0, 1, 2 and 5, pink 0xFF93FF
// for 3 and 7, red 0x0000FF for 4 and 8, yellow 0x00FFFF for 6.
// errorLevel is zero-based (message level minus 1); below 0 (the no value
// included) gives clNone; 8 and above give the colour of the last level.
TColor ErrorLevelColor(int errorLevel);
// The same, lightened by 50 on each channel for pink and by 150 otherwise.
TColor ErrorLevelLightColor(int errorLevel);
// A level byte: 0 is no level; bit 7 belongs to its owner and is ignored;
// otherwise the zero-based error level is (byte & 0x7F) - 1.
int ErrorLevelOfByte(uint8_t level);
TColor ErrorLevelColorOfByte(uint8_t level);
// The colour of the byte lightened by 150 on every channel.
TColor ErrorLevelLightColorOfByte(uint8_t level);
// The colour (a system colour resolved first) with each channel moved by its
// offset and clamped to 0..255.
TColor ShiftColor(TColor color, int red, int green, int blue);
TColor ShiftSysColor(int sysColorIndex, int red, int green, int blue);
// The nearest colour the screen shows: the desktop is true-colour, so the
// colour's own RGB value.
TColor NearestScreenColor(TColor color);

}  // namespace hqz
