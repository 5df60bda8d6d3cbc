#pragma once
// Painting a lookup item's picture with its text beside it, as lists and
// boxes show items of picture styles.
#include <cstdint>
#include <string_view>

#include "core/drawing/canvas.h"
#include "records/lookups/lookup_item.h"

namespace hqz {

// The picture fitted (keeping its proportions) into a column of columnWidth
// pixels after the margin, centred vertically, and the marked-up text 2
// pixels after the column, aligned by alignment (0 left, 1 right, 2 centred),
// grey for a grayed or disabled state. A picture object goes to the
// installed painter; without one the picture's glyph is drawn.
void DrawCatItemPicture(TCanvas& canvas, int32_t margin, const TRect& rect, uint32_t state, uint8_t alignment,
                        std::string_view text, const TItemPicture& picture, int32_t columnWidth);

// Background of a list item: not selected the window colour (flat) or the
// button face; selected the highlight colour (standard) or, flat, the
// highlight colour lightened by (172, 153, 104), by (206, 183, 125) when light.
TColor LookUpItemColor(bool selected, bool flat, bool light);
// Text of a list item: the highlight text for a selected item in the standard
// look; else the active-caption colour when marked, else the window text.
TColor LookUpItemTextColor(bool selected, bool flat, bool marked);

}  // namespace hqz
