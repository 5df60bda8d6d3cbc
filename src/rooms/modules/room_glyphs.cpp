/*
 * Draws the room window's small pictures from character patterns and hands them out by index.
 */
#include "rooms/modules/room_glyphs.h"

#include "records/lookups/lookup_glyphs.h"

namespace hqz {
namespace {

// A window under a balcony slab.
constexpr TGlyphPattern kShading = {"kkkkkkkkkkkkkkkk", "kggggggggggggggk", "kkkkkkkkkkkkkkkk", "................",
                                    "..kkkkkkkkkkkk..", "..kgggggkgggsk..", "..kgggggkgggsk..", "..kgggggkgggsk..",
                                    "..kgggggkgggsk..", "..kkkkkkkkkkkk..", "..kssssskwwwwk..", "..kssssskwwwwk..",
                                    "..kssssskwwwwk..", "..kssssskwwwwk..", "..kkkkkkkkkkkk..", "................"};
// A window in the open sun.
constexpr TGlyphPattern kNoShading = {"............y...", "..........y.y.y.", "...........yyy..", "..........yyyyy.",
                                      "...........yyy..", "..kkkkkkkkyky.y.", "..kwwwwwkwwwwk..", "..kwwwwwkwwwwk..",
                                      "..kwwwwwkwwwwk..", "..kkkkkkkkkkkk..", "..kwwwwwkwwwwk..", "..kwwwwwkwwwwk..",
                                      "..kwwwwwkwwwwk..", "..kwwwwwkwwwwk..", "..kkkkkkkkkkkk..", "................"};
// A room: a floor plan with a door gap.
constexpr TGlyphPattern kRoom = {"................", ".kkkkkkkkkkkkkk.", ".kbbbbbbbbbbbbk.", ".kb..........bk.",
                                 ".kb..........bk.", ".kb..........bk.", ".kb..........bk.", ".kb..........bk.",
                                 ".kb..........bk.", ".kb..........bk.", ".kb..........bk.", ".kb..........bk.",
                                 ".kbbbbb...bbbbk.", ".kkkkkk...kkkkk.", "................", "................"};
// A thermometer.
constexpr TGlyphPattern kTemperature = {"......kkk.......", ".....kwwwk......", ".....kwwwk.kk...", ".....kwrwk......",
                                        ".....kwrwk.kk...", ".....kwrwk......", ".....kwrwk.kk...", ".....kwrwk......",
                                        ".....kwrwk.kk...", "....kkwrwkk.....", "...kwrrrrrwk....", "...krrrrrrrk....",
                                        "...krrrrrrrk....", "...kwrrrrrwk....", "....kkkkkkk.....", "................"};

}  // namespace

// Returns a pointer to a bitmap that this function owns; the caller must not delete it and may
// keep it while the program runs. An index outside the four constants gives null, so the caller
// has to test the result before drawing.
const TBitmap* RoomGlyph(int index) {
  // Static locals, so the patterns are turned into bitmaps once, at the first call, and later
  // calls only pick an address. That first call builds all four, whichever index is asked for.
  // Were they ordinary locals, the returned pointers would dangle.
  static const TBitmap shading = GlyphFromPattern(kShading), noShading = GlyphFromPattern(kNoShading),
                       room = GlyphFromPattern(kRoom), temperature = GlyphFromPattern(kTemperature);
  // A new glyph needs its pattern, a static bitmap above and a case here; without the case its
  // index falls through to null.
  switch (index) {
    case kRoomGlyphShading: return &shading;
    case kRoomGlyphNoShading: return &noShading;
    case kRoomGlyphRoom: return &room;
    case kRoomGlyphTemperature: return &temperature;
    default: return nullptr;
  }
}

}  // namespace hqz
