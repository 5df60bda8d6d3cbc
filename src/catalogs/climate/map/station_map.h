#pragma once
// The station map of the new climate data: the geometry of the map picture
// (TMapObject), the box of one station marker (TMapRect) and the map state
// the station module keeps for all map windows (TStationMap): the map
// object, the highlight box of the current station, the hover box, the
// label font height and the marker radius. Drawing and hit testing paint
// on the engine's canvas; the window paints the picture below them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/drawing/canvas.h"

namespace hqz {

class TCatStMeteoNewItem;
class TDM_CatStMeteoNew;

struct TMapObject {
  // The bounds of the picture, degrees north and east.
  double LatMin = 48.78, LatMax = 54.97;
  double LonMax = 24.66, LonMin = 13.58;
  int32_t PictureHeight = 0, PictureWidth = 0;
  double Scale = 1;
  double XPerDegree = 0, YPerDegree = 0;
  int32_t Left = 0, Top = 0;
  int32_t Height = 0, Width = 0;

  TMapObject(int32_t pictureWidth, int32_t pictureHeight);
  // The picture fitted to a panel, keeping its proportions.
  void Fit(int32_t panelWidth, int32_t panelHeight);
  TPoint GeoToPixel(double latitude, double longitude) const;
  void PixelToGeo(int32_t x, int32_t y, double& latitude, double& longitude) const;
};

struct TMapRect {
  int32_t LabelSide = 0;  // 1 right, 2 left, 3 above, 4 below
  int32_t X = 0, Y = 0;   // the marker's centre
  int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  std::string Name;

  // The box around the marker of radius Round(MarkerRadius) and the name's
  // text height on the canvas.
  void SetForStation(TPoint centre, const std::string& name, int32_t labelSide, TCanvas& canvas, double markerRadius);
  bool Contains(TPoint point) const;
  // The edges, the name and the centre.
  bool SameAs(const TMapRect& box) const;
  void Assign(const TMapRect& box) { *this = box; }
};

class TStationMap {
 public:
  // The size of the map picture in its own pixels.
  TStationMap(TDM_CatStMeteoNew& module, int32_t pictureWidth, int32_t pictureHeight);

  TDM_CatStMeteoNew& Module() const { return module_; }
  TMapObject Map;
  TMapRect Highlight, Hover;
  int32_t LabelFontHeight = 13;
  double MarkerRadius = 6;

  // The stations shown: the system catalogue's when it has any (each read
  // in full), else the user catalogue's; null past the end.
  int32_t StationCount() const;
  TCatStMeteoNewItem* StationAt(int32_t index) const;

  // The highlight box set for the first shown station, copied into the hover box.
  void ResetBoxes(TCanvas& canvas);
  // LabelFontHeight from the picture's drawn size, then the marker radius.
  void ChangeFontSize(int32_t width, int32_t height);
  void PaintMap(TCanvas& canvas);
  void DrawStationMarker(TMapRect& box, TCanvas& canvas, int32_t labelSide, TColor fill, TColor outline);
  bool HitStation(TPoint point, TCanvas& canvas);
  // True when the pointer is over a station other than the highlighted one:
  // the old highlight is drawn yellow and the hovered box becomes the
  // highlight; the window shows the hand pointer then.
  bool MapMouseMove(int32_t x, int32_t y, TCanvas& canvas);
  // The nearest station located in the open dialogs; false when none.
  bool LocateNearestStation(double latitude, double longitude);
  // The current station chosen in the open dialogs; false without one.
  bool ChooseCurrentStation();

 private:
  // The boxes of the shown stations, set as PaintMap and HitStation set
  // them, with each station's symbol; made again when a station, the
  // catalogue, the map's geometry, the radius or the canvas font changed.
  struct TShown {
    std::string Symbol;
    TMapRect Box;
  };
  const std::vector<TShown>& ShownBoxes(TCanvas& canvas);

  TDM_CatStMeteoNew& module_;
  std::vector<TShown> shown_;
  struct TShownKey {
    uint64_t LookUpStamp = 0;
    uint32_t DataVersion = 0;
    int32_t Count = -1;
    int32_t Left = 0, Top = 0, Height = 0;
    double XPerDegree = 0, YPerDegree = 0, MarkerRadius = 0;
    TFont Font;
    bool operator==(const TShownKey&) const = default;
  } shownKey_;
};

// The map state of the station module shared by the open map windows: the
// first window makes it, the last one to let it go frees it.
std::shared_ptr<TStationMap> AcquireStationMap(TDM_CatStMeteoNew& module, int32_t pictureWidth, int32_t pictureHeight);

}  // namespace hqz
