#pragma once
// The shared glyph list of lists, lookups and boxes (16 x 16, magenta
// transparent). The program may install its own list (LookUpGlobals); until
// then a built-in list drawn in code answers, so that no named glyph is missing.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/drawing/canvas.h"

namespace hqz {

class TImageList;

inline constexpr int kGlyphStateNone = 4;
inline constexpr int kGlyphPrinter = 10;
inline constexpr int kGlyphStateChecked = 25;
inline constexpr int kGlyphStateUnchecked = 26;
inline constexpr int kGlyphStateGrayed = 43;
inline constexpr int kGlyphPaperSize = 51;
inline constexpr int kGlyphAsLayer = 94;
inline constexpr int kGlyphEditEntry = 96;
inline constexpr int kGlyphPaperSource = 102;
inline constexpr int kGlyphTrueType = 107;
// Font styles 0..7 (bit 0 italic, bit 1 bold, bit 2 underline) from here on.
// The check mark of an error-list item, checked and not.
inline constexpr int kGlyphItemChecked = 254;
inline constexpr int kGlyphItemUnchecked = 257;
inline constexpr int kGlyphFontStyle0 = 263;
inline constexpr TColor kGlyphTransparent = 0xFF00FF;

// A 16 x 16 glyph written as rows of letters: k black, w white, g grey,
// s silver, b navy, r red, y yellow, e green; any other letter transparent.
using TGlyphPattern = std::array<std::string_view, 16>;
TBitmap GlyphFromPattern(const TGlyphPattern& rows);

// The installed glyph list, else the built-in one.
const TImageList& SharedGlyphs();
// A glyph of the shared list; none outside it.
const TBitmap* SharedGlyph(int index);
// The glyph of a check state: 0, 2 (checked), 3 (grayed) and 4 (unchecked);
// none for any other state.
const TBitmap* GetStateGlyph(int state);

}  // namespace hqz
