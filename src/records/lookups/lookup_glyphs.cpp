/*
 * Supplies the 16 x 16 glyphs by index or by check state. Requests by index or state end in
 * SharedGlyphs, which prefers the list installed in the globals and otherwise builds its own once,
 * on first need. The built-in list is drawn from letter patterns: GlyphFromPattern turns rows into
 * a bitmap, and BuildGlyphs puts each bitmap at its fixed index, with the command glyphs laid over
 * the rest at the end. Those indexes are the contract with callers, so an installed list has to
 * follow the same numbering.
 */
#include "records/lookups/lookup_glyphs.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "records/lookups/command_glyphs.h"
#include "records/lookups/lookup_globals.h"

namespace hqz {
namespace {

using TPattern = TGlyphPattern;

// The dots in the patterns have no case of their own and become transparent through the default. A
// mistyped letter does the same: it leaves a hole and raises no error.
TColor PaletteColor(char c) {
  switch (c) {
    case 'k': return clBlack;
    case 'w': return clWhite;
    case 'g': return clGray;
    case 's': return clSilver;
    case 'b': return clNavy;
    case 'r': return clRed;
    case 'y': return clYellow;
    case 'e': return clGreen;
    default: return kGlyphTransparent;
  }
}

TBitmap FromPattern(const TPattern& rows) { return GlyphFromPattern(rows); }

// Each string is one pixel row, from top to bottom, with one letter per pixel. The array holds
// views of string literals, which live as long as the program.
constexpr TPattern kPrinter = {"................", "....kkkkkkkk....", "....kwwwwwwk....", "....kwkkkkwk....",
                               "....kwwwwwwk....", "..kkkkkkkkkkkk..", ".kssssssssssssk.", ".kssssssssssesk.",
                               ".kssssssssssssk.", ".kggggggggggggk.", ".kkkkkkkkkkkkkk.", "...kwwwwwwwwk...",
                               "...kwkkkkkkwk...", "...kwwwwwwwwk...", "...kkkkkkkkkk...", "................"};
constexpr TPattern kPaperSize = {"...kkkkkkkk.....", "...kwwwwwwkk....", "...kwwwwwwkwk...", "...kwkkkkwkkkk..",
                                 "...kwwwwwwwwwk..", "...kwkkkkkkkwk..", "...kwwwwwwwwwk..", "...kwkkkkkkkwk..",
                                 "...kwwwwwwwwwk..", "...kwkkkkkkkwk..", "...kwwwwwwwwwk..", "...kwkkkkkwwwk..",
                                 "...kwwwwwwwwwk..", "...kwwwwwwwwwk..", "...kkkkkkkkkkk..", "................"};
constexpr TPattern kAsLayer = {"................", "................", ".......kk.......", ".....kkyykk.....",
                               "...kkyyyyyykk...", ".kkyyyyyyyyyykk.", "..kkyyyyyyyykk..", ".kkskkyyyykkskk.",
                               "kssssskkkksssssk", ".kkssssssssssk..", "..bkkssssssk....", ".kbbbkkkkkkbbk..",
                               "kbbbbbbbbbbbbbbk", ".kkbbbbbbbbbkk..", "...kkkbbbbkk....", "......kkkk......"};
constexpr TPattern kEditEntry = {"................", "...........kk...", "..........krrk..", ".........kyrrrk.",
                                 "........kyyyrk..", ".......kyyyyk...", "......kyyyyk....", ".....kyyyyk.....",
                                 "....kyyyyk......", "...kssyyk.......", "...ksssk........", "..kkssk.........",
                                 "..kkkk..........", "................", ".kkkkkkkkkkkkkk.", "................"};
constexpr TPattern kPaperSource = {"................", "....kkkkkkkk....", "....kwwwwwwk....", "....kwwwwwwk....",
                                   "..kkkkkkkkkkkk..", "..kwwwwwwwwwwk..", "..kwwwwwwwwwwk..", "kkkkkkkkkkkkkkkk",
                                   "kssssssssssssssk", "kssssssssssssssk", "ksssskkkkkkssssk", "kssssssssssssssk",
                                   "kggggggggggggggk", "kkkkkkkkkkkkkkkk", "................", "................"};
constexpr TPattern kTrueType = {"................", "................", "kkkkkkk.........", "k..k..k.........",
                                "...k............", "...k..gggggggg..", "...k..g..gg..g..", "...k.....gg.....",
                                "..kkk....gg.....", ".........gg.....", ".........gg.....", ".........gg.....",
                                "........gggg....", "................", "................", "................"};
// Drawn in black only, since FontStyleGlyph copies nothing but black pixels. The ink stays within
// columns 2 to 13 and rows 3 to 12, which leaves room for the slant, the doubling and the
// underline.
constexpr TPattern kLetterA = {"................", "................", "................", ".......kk.......",
                               "......kkkk......", "......k..k......", ".....kk..kk.....", ".....k....k.....",
                               "....kk....kk....", "....kkkkkkkk....", "...kk......kk...", "...k........k...",
                               "..kk........kk..", "................", "................", "................"};
constexpr TPattern kBoxEmpty = {"................", "................", "................", "...gggggggggg...",
                                "...gwwwwwwwwk...", "...gwwwwwwwwk...", "...gwwwwwwwwk...", "...gwwwwwwwwk...",
                                "...gwwwwwwwwk...", "...gwwwwwwwwk...", "...gwwwwwwwwk...", "...gwwwwwwwwk...",
                                "...gkkkkkkkkk...", "................", "................", "................"};
// kBoxGrayed has the same outline and tick, with silver for white and grey for the black tick; a
// change of shape here needs the same change there.
constexpr TPattern kBoxChecked = {"................", "................", "................", "...gggggggggg...",
                                  "...gwwwwwwwwk...", "...gwwwwwwkwk...", "...gwwwwwkkwk...", "...gwkwwkkkwk...",
                                  "...gwkkkkkwwk...", "...gwwkkkwwwk...", "...gwwwkwwwwk...", "...gwwwwwwwwk...",
                                  "...gkkkkkkkkk...", "................", "................", "................"};
constexpr TPattern kBoxGrayed = {"................", "................", "................", "...gggggggggg...",
                                 "...gssssssssk...", "...gssssssgsk...", "...gsssssggsk...", "...gsgssgggsk...",
                                 "...gsgggggssk...", "...gssgggsssk...", "...gsssgssssk...", "...gssssssssk...",
                                 "...gkkkkkkkkk...", "................", "................", "................"};

// The letter of the font-style glyphs: slanted for italic, doubled for bold,
// underlined.
TBitmap FontStyleGlyph(int style) {
  const TBitmap letter = FromPattern(kLetterA);
  TBitmap glyph(16, 16, kGlyphTransparent);
  for (int y = 0; y < 16; ++y) {
    // Whole-number division slants the letter in steps: rows 3 and 4 move right by 2, rows 5 to 8
    // by 1, and rows 9 to 12 stay. The blank rows below also give 0, because the division
    // truncates towards zero.
    const int shift = (style & 1) ? (12 - y) / 4 : 0;
    for (int x = 0; x < 16; ++x) {
      if (letter.Pixel(x, y) != clBlack) continue;
      glyph.SetPixel(x + shift, y, clBlack);
      // Doubling adds a copy one pixel to the right. The furthest ink is then in column 14, at the
      // foot of the letter, so no bounds check is needed.
      if (style & 2) glyph.SetPixel(x + shift + 1, y, clBlack);
    }
  }
  // The bar starts at row 14, clear of the letter, which ends in row 12.
  if (style & 4) glyph.Fill({2, 14, 14, 15}, clBlack);
  return glyph;
}

std::unique_ptr<TImageList> BuildGlyphs() {
  auto list = std::make_unique<TImageList>(16, 16);
  // Has to be the colour that the patterns and blanks use as background, or their empty parts
  // would show as magenta.
  list->TransparentColor = kGlyphTransparent;
  const TBitmap blank(16, 16, kGlyphTransparent);
  // The list must reach both the last font style, 263 + 7 = 270, and the last command glyph.
  // Reading back() relies on a command table that is not empty and has its highest index at the
  // end; otherwise Replace below could aim past the list.
  const int count = std::max(kGlyphFontStyle0 + 8, CommandGlyphs().back().Index + 1);
  // Add appends, so the position in the list equals i only if each pass adds exactly one image.
  // That is why unused indexes get a blank; skipping one would shift all the glyphs after it.
  for (int i = 0; i < count; ++i) {
    switch (i) {
      case kGlyphStateNone: list->Add(FromPattern(kBoxEmpty)); break;
      case kGlyphPrinter: list->Add(FromPattern(kPrinter)); break;
      case kGlyphStateChecked: list->Add(FromPattern(kBoxChecked)); break;
      case kGlyphStateUnchecked: list->Add(FromPattern(kBoxEmpty)); break;
      case kGlyphStateGrayed: list->Add(FromPattern(kBoxGrayed)); break;
      case kGlyphPaperSize: list->Add(FromPattern(kPaperSize)); break;
      case kGlyphAsLayer: list->Add(FromPattern(kAsLayer)); break;
      case kGlyphEditEntry: list->Add(FromPattern(kEditEntry)); break;
      case kGlyphPaperSource: list->Add(FromPattern(kPaperSource)); break;
      case kGlyphTrueType: list->Add(FromPattern(kTrueType)); break;
      case kGlyphItemChecked: list->Add(FromPattern(kBoxChecked)); break;
      case kGlyphItemUnchecked: list->Add(FromPattern(kBoxEmpty)); break;
      default:
        // The offset from the first font style is the set of style bits: index 266 gives 3, which
        // is italic and bold.
        list->Add(i >= kGlyphFontStyle0 && i < kGlyphFontStyle0 + 8 ? FontStyleGlyph(i - kGlyphFontStyle0) : blank);
    }
  }
  // Runs once all the places exist, and wins over a glyph drawn above at the same index.
  for (const TCommandGlyph& glyph : CommandGlyphs()) list->Replace(glyph.Index, FromPattern(glyph.Rows));
  return list;
}

}  // namespace

TBitmap GlyphFromPattern(const TGlyphPattern& rows) {
  // Starts out fully transparent, so a row shorter than 16 letters leaves the rest of its line
  // transparent; letters beyond the sixteenth are ignored.
  TBitmap glyph(16, 16, kGlyphTransparent);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16 && x < static_cast<int>(rows[y].size()); ++x) glyph.SetPixel(x, y, PaletteColor(rows[y][x]));
  return glyph;
}

const TImageList& SharedGlyphs() {
  // Asked anew on each call, so a list installed later takes effect at once, and the built-in one
  // is not drawn while another is installed.
  if (LookUpGlobals().GlyphList) return *LookUpGlobals().GlyphList;
  // Kept until the program ends, so references to the built-in list and its images can be held.
  static const std::unique_ptr<TImageList> kBuiltIn = BuildGlyphs();
  return *kBuiltIn;
}

const TBitmap* SharedGlyph(int index) {
  const TImageList& list = SharedGlyphs();
  // The pointer refers into the list, which keeps ownership, so it must not outlive an installed
  // list.
  return index >= 0 && index < list.Count() ? &list.Image(index) : nullptr;
}

const TBitmap* GetStateGlyph(int state) {
  // States 0 and 4 look alike in the built-in list but have separate indexes, so an installed list
  // can tell them apart.
  switch (state) {
    case 0: return SharedGlyph(kGlyphStateNone);
    case 2: return SharedGlyph(kGlyphStateChecked);
    case 3: return SharedGlyph(kGlyphStateGrayed);
    case 4: return SharedGlyph(kGlyphStateUnchecked);
    default: return nullptr;
  }
}

}  // namespace hqz
