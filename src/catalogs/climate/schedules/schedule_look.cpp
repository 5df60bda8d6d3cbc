/*
 * Turns a mode into a colour and a relative bar height and paints that look as a glyph, as an hour
 * cell on a canvas and as rectangles of a block. ScheduleModeLook is the one source of both
 * values, so the table and the picture keep the same colours and proportions. No state is kept
 * between calls; DrawScheduleCell puts back the brush and pen it changes.
 */
#include "catalogs/climate/schedules/schedule_look.h"

#include <cmath>
#include <cstdlib>

#include "core/drawing/colours.h"
#include "core/drawing/markup.h"

namespace hqz {

namespace {

// Colours in the system's form (0x00BBGGRR), as the modes were designed.
constexpr TScheduleModeLook kHeatingLooks[3] = {{0x7979FF, 1.0}, {0xB3B3FF, 0.5}, {0xFFD1A4, 0.25}};
// Heights rise with the mode id here and fall in the heating table: mode 2 has the full bar for
// cooling and a quarter bar for heating.
constexpr TScheduleModeLook kCoolingLooks[3] = {{0xFF9F40, 0.25}, {0xFFD1A4, 0.5}, {0xB3B3FF, 1.0}};
constexpr const char* kModeCodes[3] = {"N", "O", "W"};

TColor Darker(TColor colour) { return ShiftColor(colour, -50, -50, -50); }

int RoundInt(double x) { return static_cast<int>(std::lround(x)); }

}  // namespace

TScheduleModeLook ScheduleModeLook(bool heating, int32_t modeId) {
  if (modeId < 0 || modeId > 2) return {clNone, heating ? 0.0 : 1.0};
  return (heating ? kHeatingLooks : kCoolingLooks)[modeId];
}

TBitmap ScheduleModeGlyph(TColor colour) {
  TBitmap glyph(16, 16, clFuchsia);
  // The darker fill goes first; the second one, inset by one, leaves its rim visible as the
  // outline.
  glyph.Fill({0, 0, 15, 16}, Darker(colour));
  glyph.Fill({1, 1, 14, 15}, colour);
  return glyph;
}

void DrawScheduleCell(TCanvas& canvas, const TRect& cell, bool heating, int32_t modeId, bool showLabel) {
  const TScheduleModeLook look = ScheduleModeLook(heating, modeId);
  TRect bar = cell;
  bar.Top += RoundInt(cell.Height() * 0.2);
  // For a cell from 0 to 20 the top moves to 4, leaving 16; a height of 0.5 gives 8, so the bar
  // starts at 12.
  const int barTop = bar.Bottom - RoundInt(look.BarHeight * (bar.Bottom - bar.Top));
  if (look.Colour != clNone) {
    const TBrush brush = canvas.Brush;
    const TPen pen = canvas.Pen;
    canvas.Brush = {look.Colour, TBrushStyle::bsSolid};
    canvas.FillRect({bar.Left, barTop, bar.Right, bar.Bottom});
    canvas.Pen = {Darker(look.Colour), 1, TPenStyle::psSolid};
    canvas.Line({bar.Left, barTop}, {bar.Right, barTop});
    canvas.Brush = brush;
    canvas.Pen = pen;
  }
  if (!showLabel) return;
  const char* code = kModeCodes[modeId >= 0 && modeId <= 2 ? modeId : 0];
  TRect text = cell;
  text.Top += RoundInt(cell.Height() * 0.3);
  const TBrush brush = canvas.Brush;
  // A clear brush keeps the text from painting a background over the bar.
  canvas.Brush.Style = TBrushStyle::bsClear;
  DrawMarkupTextRect(canvas, code, text, kMarkupAlignCenter, DT_NOPREFIX, 1.0);
  canvas.Brush = brush;
}

void FillSchedulePicture(IScheduleBlock& block, bool heating, const std::string& caption,
                         const TScheduleHourPicture (&hours)[24], bool showLabels, bool showValues) {
  block.SetObjectText("CAPTION", caption);
  TScheduleBlockRect frame;
  // Without a frame the height is 0 and so is that of each bar.
  const double frameHeight = block.RectangleOf("SCHEDULERECT", frame) ? std::fabs(frame.Height) : 0;
  for (int t = 0; t < 24; ++t) {
    const TScheduleHourPicture& hour = hours[t];
    const std::string n = std::to_string(t);
    const std::string label = "LABEL" + n, value = "VALUE" + n, valueText = "LABDT" + n;
    if (block.SetObjectText(label, hour.Label)) block.SetObjectVisible(label, showLabels);
    TScheduleBlockRect bar;
    if (block.RectangleOf(value, bar)) {
      const TScheduleModeLook look = ScheduleModeLook(heating, hour.ModeId);
      // Negative, as the bar grows upwards: a frame of 200 and a look of 0.5 give 200 * 0.85 * 0.5
      // = 85, so -85. With the base at 0 and a width of 10 the label then goes to -85 - 7 = -92,
      // just above the bar.
      const double height = -RoundInt(frameHeight * 0.85 * look.BarHeight);
      block.SetRectangle(value, look.Colour, height);
      block.MoveObjectTo(label, bar.Bottom + height - RoundInt(0.7 * std::fabs(bar.Width)));
    }
    if (block.SetObjectText(valueText, hour.Value)) block.SetObjectVisible(valueText, showValues);
  }
  block.Changed();
}

}  // namespace hqz
