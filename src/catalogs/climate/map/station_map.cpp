/*
 * Places the station markers on the fitted picture, paints them and finds the one under the
 * pointer. TMapObject.Fit comes first, since the conversions between degrees and pixels use the
 * scales it sets. PaintMap and HitStation both walk the boxes kept by ShownBoxes, so what is drawn
 * and what is hit come from the same geometry. Hover and Highlight are working copies shared by
 * painting, hit testing and pointer movement, so each of these calls changes what the next one
 * finds there.
 */
#include "catalogs/climate/map/station_map.h"

#include <algorithm>
#include <cmath>

#include "catalogs/climate/stations/station_modules.h"
#include "core/base/core_globals.h"
#include "core/drawing/colours.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

// The station whose marker sits lower, clear of its neighbour's label.
constexpr char kLoweredStation[] = "Kasprowy Wierch";
constexpr int32_t kLoweredBy = 10;
constexpr char kLabelFont[] = "Tahoma";

// A station's stored coordinates may be anything: one far off the map (or
// not finite) is placed far off the picture, where nothing hits it.
int32_t Rounded(double value) {
  constexpr double kFarOff = 1e9;
  // The comparison is negated so that a NaN, which fails every comparison, is caught too; it then
  // takes the negative branch. 1e9 fits in an int32_t and leaves room for the picture's offset and
  // height to be added afterwards.
  if (!(std::abs(value) < kFarOff)) return value > 0 ? static_cast<int32_t>(kFarOff) : -static_cast<int32_t>(kFarOff);
  return static_cast<int32_t>(RoundHalfEven(value));
}

// The label font is given by its height in pixels; the canvas takes points
// at the screen's 96 dots per inch.
int32_t PointsOfPixelHeight(int32_t pixels) { return std::max(1, Rounded(pixels * 72.0 / 96.0)); }

TCustomCat& ShownCatalogue(TDM_CatStMeteoNew& module) {
  return module.IndCat().GetCount() > 0 ? static_cast<TCustomCat&>(module.IndCat()) : module.Cat();
}

}  // namespace

// ---- TMapObject ----

TMapObject::TMapObject(int32_t pictureWidth, int32_t pictureHeight)
    : PictureHeight(pictureHeight), PictureWidth(pictureWidth) {}

// The smaller ratio wins, so the whole picture fits. A 1000 x 800 picture in a 500 x 600 panel has
// ratios 0.5 and 0.75: it is drawn at 0.5 as 500 x 400, with 500 / 11.08, about 45.1, pixels per
// degree of longitude. A picture without a size leaves the earlier geometry as it was.
void TMapObject::Fit(int32_t panelWidth, int32_t panelHeight) {
  if (PictureWidth <= 0 || PictureHeight <= 0) return;
  Scale = std::min(static_cast<double>(panelWidth) / PictureWidth, static_cast<double>(panelHeight) / PictureHeight);
  Width = static_cast<int32_t>(std::trunc(PictureWidth * Scale));
  Height = static_cast<int32_t>(std::trunc(PictureHeight * Scale));
  XPerDegree = Width / (LonMax - LonMin);
  YPerDegree = Height / (LatMax - LatMin);
  // Divided by the drawn size, not by two: 0 unless the panel is more than
  // twice the map in that direction. A panel too small to show a pixel has none.
  Left = Width > 0 ? (panelWidth - Width) / Width : 0;
  Top = Height > 0 ? (panelHeight - Height) / Height : 0;
}

// Latitude grows upwards and y downwards, so y is counted back from the drawn height: LatMin falls
// on the bottom edge, LatMax on the top one.
TPoint TMapObject::GeoToPixel(double latitude, double longitude) const {
  const int32_t x = Rounded((longitude - LonMin) * XPerDegree);
  const int32_t y = Height - Rounded((latitude - LatMin) * YPerDegree);
  return {x + Left, y + Top};
}

// Until Fit has given the map a size both scales are 0, and the answer is the south-west corner
// instead of a division by zero.
void TMapObject::PixelToGeo(int32_t x, int32_t y, double& latitude, double& longitude) const {
  longitude = XPerDegree != 0 ? LonMin + (x - Left) / XPerDegree : LonMin;
  latitude = YPerDegree != 0 ? LatMin + (Height - (y - Top)) / YPerDegree : LatMin;
}

// ---- TMapRect ----

void TMapRect::SetForStation(TPoint centre, const std::string& name, int32_t labelSide, TCanvas& canvas,
                             double markerRadius) {
  // With radius 6, centre (100, 50) and a text height of 13 the box runs from 92 to 109 across and
  // from 42 to 65 down. The width of the name plays no part. The text height is that of the font
  // the canvas holds at this moment, which is why the font belongs to the key in ShownBoxes.
  const int32_t r = Rounded(markerRadius);
  X = centre.X;
  Y = centre.Y;
  Left = X - r - 2;
  Top = Y - r - 2;
  Right = X + r + 3;
  Bottom = Y + std::max(canvas.TextHeight(name), r) + 2;
  Name = name;
  LabelSide = labelSide;
}

bool TMapRect::Contains(TPoint point) const {
  return Left <= point.X && point.X <= Right && Top <= point.Y && point.Y <= Bottom;
}

// LabelSide is left out, so two boxes that differ in nothing else count as the same.
bool TMapRect::SameAs(const TMapRect& box) const {
  return Left == box.Left && Top == box.Top && Right == box.Right && Bottom == box.Bottom && Name == box.Name &&
         X == box.X && Y == box.Y;
}

// ---- TStationMap ----

TStationMap::TStationMap(TDM_CatStMeteoNew& module, int32_t pictureWidth, int32_t pictureHeight)
    : Map(pictureWidth, pictureHeight), module_(module) {}

int32_t TStationMap::StationCount() const { return ShownCatalogue(module_).GetCount(); }

// The index counts in the shown catalogue, while the station itself is looked up in the module by
// symbol. Callers test for null even with an index in range.
TCatStMeteoNewItem* TStationMap::StationAt(int32_t index) const {
  TCustomCat& shown = ShownCatalogue(module_);
  if (index < 0 || index >= shown.GetCount()) return nullptr;
  return module_.FindBySymbol(shown.GetItemAt(index)->GetSymbol());
}

// Without a first station both boxes end up empty, with no trace of an earlier highlight.
void TStationMap::ResetBoxes(TCanvas& canvas) {
  Highlight = TMapRect();
  if (const TCatStMeteoNewItem* first = StationAt(0))
    Highlight.SetForStation(Map.GeoToPixel(first->GeoN, first->GeoE), first->GetDisplaySymbol(), first->DisplayTextType,
                            canvas, MarkerRadius);
  Hover.Assign(Highlight);
}

// The shorter side decides. A 900 x 600 picture gives 600 / 45 = 13.3, so a height of 13; half of
// it, 6.5, rounds to the even 6 for the radius.
void TStationMap::ChangeFontSize(int32_t width, int32_t height) {
  LabelFontHeight = Rounded((height < width ? height : width) / 45.0);
  MarkerRadius = Rounded(LabelFontHeight * 0.5);
}

// Draws an octagon whose tips reach s + 2 pixels from the centre, the rounded radius itself: for
// radius 6, s is 4 and the tips lie 6 pixels out. The pen and brush stay changed afterwards; only
// the font is put back.
void TStationMap::DrawStationMarker(TMapRect& box, TCanvas& canvas, int32_t labelSide, TColor fill, TColor outline) {
  const int32_t s = Rounded(MarkerRadius) - 2;
  const int32_t x = box.X, y = box.Y + (box.Name == kLoweredStation ? kLoweredBy : 0);
  canvas.Pen = TPen{outline, 0, TPenStyle::psSolid};
  canvas.Brush = TBrush{fill, TBrushStyle::bsSolid};
  canvas.Polygon({{x - s, y - s},
                  {x, y - s - 2},
                  {x + s, y - s},
                  {x + s + 2, y},
                  {x + s, y + s},
                  {x, y + s + 2},
                  {x - s, y + s},
                  {x - s - 2, y}});
  canvas.Brush.Style = TBrushStyle::bsClear;
  const TFont kept = canvas.Font;
  canvas.Font.Name = kLabelFont;
  canvas.Font.Style = 0;
  canvas.Font.Size = PointsOfPixelHeight(LabelFontHeight);
  const int32_t r = Rounded(MarkerRadius);
  // Any other side draws the marker without its name and leaves box.LabelSide untouched.
  if (labelSide >= 1 && labelSide <= 4) {
    const TSize text = canvas.TextExtent(box.Name);
    const TPoint at = labelSide == 1   ? TPoint{x + r + 2, y - r}
                      : labelSide == 2 ? TPoint{x - text.cx - r, y - r}
                      : labelSide == 3 ? TPoint{x - text.cx / 2, y - text.cy - r}
                                       : TPoint{x - text.cx / 2, y + text.cy - r};
    canvas.TextOut(at.X, at.Y, box.Name);
    box.LabelSide = labelSide;
  }
  // The font is part of the key in ShownBoxes: left changed, it would make the next call build all
  // boxes again.
  canvas.Font = kept;
}

const std::vector<TStationMap::TShown>& TStationMap::ShownBoxes(TCanvas& canvas) {
  TCustomCat& shown = ShownCatalogue(module_);
  // Whatever a box is computed from must be in this key, or stale boxes would be served after a
  // change. The drawn width enters through XPerDegree. The stored key starts with a count of -1,
  // which no real catalogue has, so the first call builds.
  const TShownKey key{shown.LookUpStamp(),
                      CoreGlobals().DataVersion,
                      shown.GetCount(),
                      Map.Left,
                      Map.Top,
                      Map.Height,
                      Map.XPerDegree,
                      Map.YPerDegree,
                      MarkerRadius,
                      canvas.Font};
  if (key == shownKey_) return shown_;
  shown_.clear();
  for (int32_t i = 0, n = StationCount(); i < n; ++i) {
    const TCatStMeteoNewItem* station = StationAt(i);
    if (!station) continue;
    TShown& entry = shown_.emplace_back();
    // The symbol identifies the station when PaintMap looks for the current one; the box carries
    // the display symbol, which is the text drawn.
    entry.Symbol = station->GetSymbol();
    entry.Box.SetForStation(Map.GeoToPixel(station->GeoN, station->GeoE), station->GetDisplaySymbol(),
                            station->DisplayTextType, canvas, MarkerRadius);
  }
  shownKey_ = key;
  return shown_;
}

// Drawing works on the Hover and Highlight copies, so the kept boxes stay as built. Hover is left
// at the last station painted, and Highlight moves only if the current station is among those
// shown.
void TStationMap::PaintMap(TCanvas& canvas) {
  canvas.Pen.Color = clBlack;
  const TCatStMeteoNewItem* current = module_.CurrentStation();
  const std::string currentSymbol = current ? current->GetSymbol() : std::string();
  for (const TShown& entry : ShownBoxes(canvas)) {
    Hover.Assign(entry.Box);
    if (current && currentSymbol == entry.Symbol) {
      Highlight.Assign(entry.Box);
      DrawStationMarker(Highlight, canvas, entry.Box.LabelSide, clRed, clRed);
    } else {
      DrawStationMarker(Hover, canvas, entry.Box.LabelSide, clYellow, clRed);
    }
  }
  canvas.Pen.Color = clBlack;
}

// Where boxes overlap, the station that comes first in the catalogue wins.
bool TStationMap::HitStation(TPoint point, TCanvas& canvas) {
  const std::vector<TShown>& shown = ShownBoxes(canvas);
  for (const TShown& entry : shown)
    if (entry.Box.Contains(point)) {
      Hover.Assign(entry.Box);
      return true;
    }
  // Every box was set in turn: the last one stays.
  if (!shown.empty()) Hover.Assign(shown.back().Box);
  return false;
}

// The old highlight must be repainted before Highlight is overwritten, as its place is known only
// from there. Hover may have changed even when the result is false.
bool TStationMap::MapMouseMove(int32_t x, int32_t y, TCanvas& canvas) {
  if (!HitStation({x, y}, canvas) || Hover.SameAs(Highlight)) return false;
  DrawStationMarker(Highlight, canvas, Highlight.LabelSide, clYellow, clRed);
  Highlight.Assign(Hover);
  return true;
}

bool TStationMap::LocateNearestStation(double latitude, double longitude) {
  const TCatStMeteoNewItem* nearest = module_.NearestStMeteo(latitude, longitude);
  if (!nearest) return false;
  ShownCatalogue(module_).LocateItemInDialogs(nearest->GetSymbol());
  return true;
}

bool TStationMap::ChooseCurrentStation() {
  const TCatStMeteoNewItem* current = module_.CurrentStation();
  if (!current) return false;
  ShownCatalogue(module_).LocateAndUpdateInDialogs(current->GetSymbol());
  return true;
}

// When an existing map is handed out the picture size passed in is ignored; it counts only for a
// newly made one.
std::shared_ptr<TStationMap> AcquireStationMap(TDM_CatStMeteoNew& module, int32_t pictureWidth, int32_t pictureHeight) {
  // One per module while a window holds it; a window made later for
  // another module makes its own.
  static std::weak_ptr<TStationMap> shared;
  std::shared_ptr<TStationMap> map = shared.lock();
  if (!map || &map->Module() != &module) {
    map = std::make_shared<TStationMap>(module, pictureWidth, pictureHeight);
    shared = map;
  }
  return map;
}

}  // namespace hqz
