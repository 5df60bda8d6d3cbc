#pragma once
// Painting a lookup item's picture with its text beside it, as lists and
// boxes show items of picture styles.
#include <cstdint>
#include <string_view>

#include "core/drawing/canvas.h"
#include "records/lookup_item.h"

namespace hqz {

// The picture fitted (keeping its proportions) into a column of columnWidth
// pixels after the margin, centred vertically, and the marked-up text 2
// pixels after the column, aligned by alignment (0 left, 1 right, 2 centred),
// grey for a grayed or disabled state. A picture object goes to the
// installed painter; without one the picture's glyph is drawn.
void DrawCatItemPicture(TCanvas& canvas, int32_t margin, const TRect& rect, uint32_t state, uint8_t alignment,
                        std::string_view text, const TItemPicture& picture, int32_t columnWidth);

}  // namespace hqz
