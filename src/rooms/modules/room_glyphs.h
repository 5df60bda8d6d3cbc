#pragma once
// The rooms module's own glyphs (16 x 16, transparent kGlyphTransparent),
// drawn in code so that none is missing: the component rows' cells of the
// shading factor and of the other side, on screen and in printouts alike.
#include "core/drawing/canvas.h"

namespace hqz {

inline constexpr int kRoomGlyphShading = 14;
inline constexpr int kRoomGlyphNoShading = 15;
inline constexpr int kRoomGlyphRoom = 21;
inline constexpr int kRoomGlyphTemperature = 26;

// The glyph at Index of the module's list; none for an index it does not hold.
const TBitmap* RoomGlyph(int index);

}  // namespace hqz
