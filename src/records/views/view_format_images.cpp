/*
 * Draws the format editor's pictures from text patterns held in the program, and hands out
 * references to the finished bitmaps. Two sets are kept apart: the node patterns go through
 * BuildImages into one shared image list, the device patterns into an array inside DeviceGlyph.
 * Each set is built once, on the first call that needs it, and then reused, so callers neither
 * free nor copy anything. Position is the key in both: a node index or a device value selects a
 * place, so the order in which the patterns are listed matters. A value outside its set gets a
 * substitute picture instead of an error.
 */
#include "records/views/view_format_images.h"

#include <iterator>
#include <memory>

#include "core/drawing/image_list.h"
#include "records/lookups/lookup_glyphs.h"

namespace hqz {
namespace {

// Each pattern is sixteen strings of sixteen characters, one string per pixel row from the top and
// one character per pixel; a letter picks the colour, and periods fill the area around the shape.
// Keep every row at full width when editing. This one is an outlined disc with a small filled
// centre.
constexpr TGlyphPattern kDeviceAll = {"................", "................", "................", ".....kkkkkk.....",
                                     "...kkwwwwwwkk...", "..kwwwwkkwwwwk..", ".kwwwwkbbkwwwwk.", "kwwwwkbbbbkwwwwk",
                                     "kwwwwkbbbbkwwwwk", ".kwwwwkbbkwwwwk.", "..kwwwwkkwwwwk..", "...kkwwwwwwkk...",
                                     ".....kkkkkk.....", "................", "................", "................"};
constexpr TGlyphPattern kDeviceScreen = {"................", ".kkkkkkkkkkkkkk.", ".kbbbbbbbbbbbbk.", ".kbbbbbbbbbbbbk.",
                                        ".kbbbbbbbbbbbbk.", ".kbbbbbbbbbbbbk.", ".kbbbbbbbbbbbbk.", ".kbbbbbbbbbbbbk.",
                                        ".kbbbbbbbbbbbbk.", ".kkkkkkkkkkkkkk.", ".......kk.......", ".......kk.......",
                                        "....kkkkkkkk....", "................", "................", "................"};
// A grey body with paper above and below; only the lower sheet carries lines, so it reads as the
// printed one.
constexpr TGlyphPattern kDevicePrinter = {
    "................", "....kkkkkkkk....", "....kwwwwwwk....", "....kwwwwwwk....",
    ".kkkkkkkkkkkkkk.", ".kggggggggggggk.", ".kggggggggggegk.", ".kggggggggggggk.",
    ".kkkkkkkkkkkkkk.", "....kwwwwwwk....", "....kwkkkkwk....", "....kwwwwwwk....",
    "....kwkkkkwk....", "....kwwwwwwk....", "....kkkkkkkk....", "................"};
// Shares its folded-corner outline with kNodePage; here three text lines of equal length start
// below the fold.
constexpr TGlyphPattern kDeviceFile = {"................", "...kkkkkkkk.....", "...kwwwwwwkk....", "...kwwwwwwkwk...",
                                      "...kwwwwwwkkkk..", "...kwwwwwwwwwk..", "...kwkkkkkkwwk..", "...kwwwwwwwwwk..",
                                      "...kwkkkkkkwwk..", "...kwwwwwwwwwk..", "...kwkkkkkkwwk..", "...kwwwwwwwwwk..",
                                      "...kwwwwwwwwwk..", "...kkkkkkkkkkk..", "................", "................"};
// A grid like the table nodes' pictures, told apart by its single top row in the letter e.
constexpr TGlyphPattern kDeviceExcel = {"................", ".kkkkkkkkkkkkkk.", ".keeeeeeeeeeeek.", ".kkkkkkkkkkkkkk.",
                                       ".kwwwkwwwkwwwwk.", ".kwwwkwwwkwwwwk.", ".kkkkkkkkkkkkkk.", ".kwwwkwwwkwwwwk.",
                                       ".kwwwkwwwkwwwwk.", ".kkkkkkkkkkkkkk.", ".kwwwkwwwkwwwwk.", ".kwwwkwwwkwwwwk.",
                                       ".kkkkkkkkkkkkkk.", "................", "................", "................"};
// Doubles as the picture for device values that DeviceGlyph does not know.
constexpr TGlyphPattern kDeviceNo = {"................", "................", "..rr........rr..", "..rrr......rrr..",
                                    "...rrr....rrr...", "....rrr..rrr....", ".....rrrrrr.....", "......rrrr......",
                                    "......rrrr......", ".....rrrrrr.....", "....rrr..rrr....", "...rrr....rrr...",
                                    "..rrr......rrr..", "..rr........rr..", "................", "................"};

// The node patterns start here, and their places in the list are set in BuildImages, not by their
// order of declaration.
constexpr TGlyphPattern kNodeItem = {"................", "................", "................", "................",
                                     "......kkkk......", ".....kbbbbk.....", "....kbbwbbbk....", "....kbwbbbbk....",
                                     "....kbbbbbbk....", "....kbbbbbbk....", ".....kbbbbk.....", "......kkkk......",
                                     "................", "................", "................", "................"};
// Three rows of cells on the same grid as kNodeHeader, which differs only in pixel rows 3 and 4;
// change the grid in both so that they still match.
constexpr TGlyphPattern kNodeBody = {"................", "................", ".kkkkkkkkkkkkkk.", ".kwwwwkwwwwkwwk.",
                                     ".kwwwwkwwwwkwwk.", ".kkkkkkkkkkkkkk.", ".kwwwwkwwwwkwwk.", ".kwwwwkwwwwkwwk.",
                                     ".kkkkkkkkkkkkkk.", ".kwwwwkwwwwkwwk.", ".kwwwwkwwwwkwwk.", ".kkkkkkkkkkkkkk.",
                                     "................", "................", "................", "................"};
// A box over the full width with two small letters in it, like a text entry.
constexpr TGlyphPattern kNodeField = {"................", "................", "................", "................",
                                      "kkkkkkkkkkkkkkkk", "kwwwwwwwwwwwwwwk", "kwkkwwkwwwwwwwwk", "kwwwkwkkkwwwwwwk",
                                      "kwkkkwkwwkwwwwwk", "kwkwkwkwwkwwwwwk", "kwkkkwkkkwwwwwwk", "kwwwwwwwwwwwwwwk",
                                      "kkkkkkkkkkkkkkkk", "................", "................", "................"};
constexpr TGlyphPattern kNodeHeader = {"................", "................", ".kkkkkkkkkkkkkk.", ".kbbbbbbbbbbbbk.",
                                       ".kbbbbbbbbbbbbk.", ".kkkkkkkkkkkkkk.", ".kwwwwkwwwwkwwk.", ".kwwwwkwwwwkwwk.",
                                       ".kkkkkkkkkkkkkk.", ".kwwwwkwwwwkwwk.", ".kwwwwkwwwwkwwk.", ".kkkkkkkkkkkkkk.",
                                       "................", "................", "................", "................"};
// Three colour swatches, each with a line beside its upper half as the label.
constexpr TGlyphPattern kNodeLegend = {"................", "................", ".kkkkkkkkkkkkkk.", ".kwwwwwwwwwwwwk.",
                                       ".kwrrwwkkkkkwwk.", ".kwrrwwwwwwwwwk.", ".kwwwwwwwwwwwwk.", ".kweewwkkkkkwwk.",
                                       ".kweewwwwwwwwwk.", ".kwwwwwwwwwwwwk.", ".kwbbwwkkkkkwwk.", ".kwbbwwwwwwwwwk.",
                                       ".kwwwwwwwwwwwwk.", ".kkkkkkkkkkkkkk.", "................", "................"};
// The outer columns are tinted and the middle one is left plain; kNodeRows does the same with
// horizontal bands.
constexpr TGlyphPattern kNodeColumns = {"................", "................", ".kkkkkkkkkkkkkk.", ".kyyykwwwwkyyyk.",
                                        ".kyyykwwwwkyyyk.", ".kyyykwwwwkyyyk.", ".kyyykwwwwkyyyk.", ".kyyykwwwwkyyyk.",
                                        ".kyyykwwwwkyyyk.", ".kyyykwwwwkyyyk.", ".kyyykwwwwkyyyk.", ".kyyykwwwwkyyyk.",
                                        ".kkkkkkkkkkkkkk.", "................", "................", "................"};
constexpr TGlyphPattern kNodeRows = {"................", "................", ".kkkkkkkkkkkkkk.", ".kyyyyyyyyyyyyk.",
                                     ".kyyyyyyyyyyyyk.", ".kkkkkkkkkkkkkk.", ".kwwwwwwwwwwwwk.", ".kwwwwwwwwwwwwk.",
                                     ".kkkkkkkkkkkkkk.", ".kyyyyyyyyyyyyk.", ".kyyyyyyyyyyyyk.", ".kkkkkkkkkkkkkk.",
                                     "................", "................", "................", "................"};
// Unlike kDeviceFile, the text begins beside the fold and its four lines vary in length.
constexpr TGlyphPattern kNodePage = {"................", "...kkkkkkkk.....", "...kwwwwwwkk....", "...kwwwwwwkwk...",
                                     "...kwkkkkwkkkk..", "...kwwwwwwwwwk..", "...kwkkkkkkkwk..", "...kwwwwwwwwwk..",
                                     "...kwkkkkkkkwk..", "...kwwwwwwwwwk..", "...kwkkkkkwwwk..", "...kwwwwwwwwwk..",
                                     "...kwwwwwwwwwk..", "...kkkkkkkkkkk..", "................", "................"};
// A small plain square, deliberately neutral because it stands in for any index without a picture.
constexpr TGlyphPattern kNodeOther = {"................", "................", "................", "................",
                                      "................", ".....gggggg.....", ".....gssssg.....", ".....gssssg.....",
                                      ".....gssssg.....", ".....gssssg.....", ".....gggggg.....", "................",
                                      "................", "................", "................", "................"};

// Builds the node list, giving each picture the index of its place in the loop's braces: kNodeItem
// gets 0, kNodeBody 1, and so on to kNodeOther at 8.
std::unique_ptr<TImageList> BuildImages() {
  auto list = std::make_unique<TImageList>(16, 16);
  // Must be the background colour the glyphs are drawn with, or their surroundings would show as a
  // solid block.
  list->TransparentColor = kGlyphTransparent;
  // This order is a contract with the Index values stored in nodes. kNodeOther has to stay at
  // kFormatImageOther; a picture inserted before it shifts it and needs that constant changed,
  // while one appended after it simply becomes index 9.
  for (const TGlyphPattern* pattern :
       {&kNodeItem, &kNodeBody, &kNodeField, &kNodeHeader, &kNodeLegend, &kNodeColumns, &kNodeRows, &kNodePage,
        &kNodeOther})
    list->Add(GlyphFromPattern(*pattern));
  return list;
}

}  // namespace

const TImageList& FormatEditorImages() {
  // A local static is initialised on the first call, and the language makes that happen once even
  // with several threads. The list lives until program exit, so references into it stay usable
  // until then.
  static const std::unique_ptr<TImageList> kImages = BuildImages();
  return *kImages;
}

// The range is tested before the list is asked, so nodes without an index need no special care
// from callers. With nine pictures, 7 gives the page, while -1 and 9 both give picture 8.
const TBitmap& FormatNodeImage(int32_t index) {
  const TImageList& images = FormatEditorImages();
  // Compares with the list's real count, so appended pictures are reachable without a change here.
  return images.Image(index >= 0 && index < images.Count() ? index : kFormatImageOther);
}

// The array is indexed by the enumerator's value, so a new device needs its glyph at the matching
// place; until then it shows the iv_No glyph.
const TBitmap& DeviceGlyph(TDisplayDevice device) {
  // In the order of the devices, iv_All to iv_Excel.
  static const TBitmap kGlyphs[] = {GlyphFromPattern(kDeviceAll),     GlyphFromPattern(kDeviceNo),
                                    GlyphFromPattern(kDeviceScreen),  GlyphFromPattern(kDevicePrinter),
                                    GlyphFromPattern(kDeviceFile),    GlyphFromPattern(kDeviceExcel)};
  // As an unsigned size, a negative value would become a huge one, so the single upper-bound test
  // below covers both ends.
  const auto at = static_cast<size_t>(device);
  return at < std::size(kGlyphs) ? kGlyphs[at] : kGlyphs[iv_No];
}

}  // namespace hqz
