/*
 * Builds the image list for the nodes of the format trees out of patterns held in code and images
 * of the format editor. An image has no name in the list, only its position, so the order of the
 * Add calls is what makes the kImage constants true. A new image must be added at the place its
 * constant gives, and kFormatNodeImageCount must follow.
 */
#include "print/formats/format_node_images.h"

#include "core/drawing/image_list.h"
#include "records/lookups/lookup_glyphs.h"
#include "records/views/view_format_images.h"

namespace hqz {
namespace {

// The patterns have sixteen rows of sixteen characters, the same size as the images of the list.
constexpr TGlyphPattern kPageFormat = {"................", "..kkkkkkkkkk....", "..kwwwwwwwwkk...", "..kwbbbbbbwkwk..",
                                       "..kwwwwwwwwkkkk.", "..kwkkkkkkkwwwk.", "..kwwwwwwwwwwwk.", "..kwkkkkkkkkwwk.",
                                       "..kwwwwwwwwwwwk.", "..kwkkkkkkkkwwk.", "..kwwwwwwwwwwwk.", "..kwkkkkkwwwwwk.",
                                       "..kwwwwwwwwwwwk.", "..kkkkkkkkkkkkk.", "................", "................"};
constexpr TGlyphPattern kPageHeader = {"................", "..kkkkkkkkkkkkk.", "..kbbbbbbbbbbbk.", "..kbbbbbbbbbbbk.",
                                       "..kkkkkkkkkkkkk.", "..kwwwwwwwwwwwk.", "..kwkkkkkkkkwwk.", "..kwwwwwwwwwwwk.",
                                       "..kwkkkkkkkkwwk.", "..kwwwwwwwwwwwk.", "..kwkkkkkkwwwwk.", "..kwwwwwwwwwwwk.",
                                       "..kwwwwwwwwwwwk.", "..kkkkkkkkkkkkk.", "................", "................"};
constexpr TGlyphPattern kPageFooter = {"................", "..kkkkkkkkkkkkk.", "..kwwwwwwwwwwwk.", "..kwwwwwwwwwwwk.",
                                       "..kwkkkkkkkkwwk.", "..kwwwwwwwwwwwk.", "..kwkkkkkkkkwwk.", "..kwwwwwwwwwwwk.",
                                       "..kwkkkkkkwwwwk.", "..kwwwwwwwwwwwk.", "..kkkkkkkkkkkkk.", "..kbbbbbbbbbbbk.",
                                       "..kbbbbbbbbbbbk.", "..kkkkkkkkkkkkk.", "................", "................"};
constexpr TGlyphPattern kSortKey = {"................", "....k...........", "...kkk..kkkkkkk.", "..kkkkk.........",
                                    ".kkkkkkk.kkkkk..", "....k...........", "....k.....kkk...", "....k...........",
                                    "....k......k....", "....k...........", "....k...........", ".kkkkkkk........",
                                    "..kkkkk.........", "...kkk..........", "....k...........", "................"};

}  // namespace

// The caller owns the list and must keep it for as long as lookups or trees point to it.
std::unique_ptr<TImageList> MakeFormatNodeImages() {
  auto list = std::make_unique<TImageList>(16, 16);
  list->TransparentColor = kGlyphTransparent;
  // The order of this array gives the page format index 0, the page header 1 and the page footer
  // 2.
  for (const TGlyphPattern* pattern : {&kPageFormat, &kPageHeader, &kPageFooter}) list->Add(GlyphFromPattern(*pattern));
  // The editor's images where the indexes agree, so that a node's own image
  // and the module's image of its index are one.
  for (int32_t index = kImagePageFooter + 1; index <= kImageDefaultNode; ++index) list->Add(FormatNodeImage(index));
  // Three patterns and the six images 3 to 8 are in the list by now, so this one lands at index 9,
  // which is kImageSortKey.
  list->Add(GlyphFromPattern(kSortKey));
  return list;
}

}  // namespace hqz
