#pragma once
// How a schedule looks: the colour and relative bar height of each mode,
// the modes' glyphs, the drawing of one hour cell of the day table, and the
// picture of the current day, whose named objects are filled through
// IScheduleBlock (the picture window implements it over a system block).
#include <cstdint>
#include <string>

#include "core/drawing/canvas.h"

namespace hqz {

struct TScheduleModeLook {
  TColor Colour = clNone;
  double BarHeight = 0;
};
// The look of a mode of a heating (Heating) or cooling schedule; an id
// other than 0, 1 and 2 has no colour, bar height 0 (heating) or 1 (cooling).
TScheduleModeLook ScheduleModeLook(bool heating, int32_t modeId);

// The 16 x 16 glyph of a mode's look-up item: a rectangle (0,0)-(15,16) in
// the colour, outlined in the colour darkened by 50, on fuchsia.
TBitmap ScheduleModeGlyph(TColor colour);

// Paints one hour cell of the day table: the bar of the mode from the
// bottom of the cell (whose top is first moved down by a fifth of its
// height), its top edge darker, and with ShowLabel the mode's code below a
// top margin of 30 %. An unknown mode shows the code of mode 0.
void DrawScheduleCell(TCanvas& canvas, const TRect& cell, bool heating, int32_t modeId, bool showLabel);

// A rectangle object of the picture: its base line and extents in the
// picture's units (Height is negative for a rectangle drawn upwards).
struct TScheduleBlockRect {
  double Bottom = 0;
  double Width = 0;
  double Height = 0;
};

// The picture of a day: the named objects of the schedule block.
class IScheduleBlock {
 public:
  virtual ~IScheduleBlock() = default;
  // False when the block has no object of the name.
  virtual bool SetObjectText(const std::string& name, const std::string& text) = 0;
  virtual void SetObjectVisible(const std::string& name, bool visible) = 0;
  // False when the object is missing or no rectangle.
  virtual bool RectangleOf(const std::string& name, TScheduleBlockRect& rect) const = 0;
  // The rectangle filled in the colour with the height (negative: upwards from its base).
  virtual void SetRectangle(const std::string& name, TColor colour, double height) = 0;
  // The object's vertical position (the base of a text).
  virtual void MoveObjectTo(const std::string& name, double y) = 0;
  // The block was changed and is painted again.
  virtual void Changed() = 0;
};

// What the picture shows of one hour: the mode, the label text of the
// hour field and the value text.
struct TScheduleHourPicture {
  int32_t ModeId = 0;
  std::string Label;
  std::string Value;
};

// Fills the block for the day named Caption: each hour's bar and label
// (shown with ShowLabels) and value (shown with ShowValues).
void FillSchedulePicture(IScheduleBlock& block, bool heating, const std::string& caption,
                         const TScheduleHourPicture (&hours)[24], bool showLabels, bool showValues);

}  // namespace hqz
