#pragma once
// The arithmetic of windows that scroll in units (characters, lines, pixels):
// scroll-bar scaling, page sizes, the auto-scroll step and the cell size of a
// fixed-pitch font. The windows themselves are gui code; these rules are kept
// here so that they are the same for every window and can be checked alone.
#include <cstdint>

namespace hqz {

// The most positions a scroll bar holds; larger ranges are shown scaled.
inline constexpr int32_t kMaxScrollBarPos = 512000;

// The scroll bar's thumb for a position: the position itself up to
// kMaxScrollBarPos, beyond it Round(Pos * 512000 / Range), halves to even.
int32_t ScrollPosToThumb(int32_t pos, int32_t range);
// The position of a thumb, the inverse: Round(Thumb * Range / 512000) for a
// range above kMaxScrollBarPos.
int32_t ScrollThumbToPos(int32_t thumb, int32_t range);
// The range a scroll bar is given: at most kMaxScrollBarPos.
int32_t ScrollBarRange(int32_t range);

// The page step of a client extent in units: Trunc(Extent / Unit) - 1.
// Nothing to compute without a positive unit and extent: false.
bool PageInUnits(int32_t clientExtent, int32_t unit, int32_t& page);

// Units to scroll per tick while the mouse lies Distance pixels outside the
// client area (negative: before it): Round(0.08 * d * d) + 1 with the sign of
// Distance, 0 inside.
int32_t AutoScrollStep(int32_t distance);
// The distance by which Pos lies outside the edges Low..High of an area:
// Pos - Low before Low, Pos - High beyond High, 0 between them.
int32_t DistanceOutside(int32_t pos, int32_t low, int32_t high);

// The cell of a fixed-pitch font, from the extent of the text "88888W".
struct TCharCell {
  int32_t CharWidth = 10;
  int32_t CharHeight = 20;
  int32_t ExternalLeading = 5;
};
// The text a font's cell is measured with.
inline constexpr const char* kCharCellSample = "88888W";
// The character width of the sample's width: Round(Width / 6), halves to even.
int32_t CharWidthOfSample(int32_t sampleWidth);
// The row height: Trunc((CharHeight + ExternalLeading) * YMul).
int32_t RowHeightOf(int32_t charHeight, int32_t externalLeading, double yMul);

}  // namespace hqz
