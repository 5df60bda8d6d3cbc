#include "catalogs/climate/map/station_map.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <memory>

#include "catalogs/climate/climate_catalogue_test.h"
#include "catalogs/climate/map/region_outline.h"
#include "catalogs/climate/stations/station_modules.h"
#include "core/drawing/colours.h"
#include "core/testing/recording_canvas.h"

namespace hqz {
namespace {

// The map picture of the window: 1000 x 820 pixels of its own.
constexpr int32_t kW = 1000, kH = 820;
constexpr double kLatMin = 48.78, kLatMax = 54.97, kLonMin = 13.58, kLonMax = 24.66;

class StationMap : public test::TClimateCatalogueTest {
 protected:
  StationMap() : TClimateCatalogueTest("stationmap") {}

  TDM_CatStMeteoNew& Module() { return *DM_CatStMeteoNew(); }
  TCatStMeteoNewItem& AddStation(const std::string& symbol, double geoN, double geoE, int32_t side = 1) {
    auto item = std::make_unique<TCatStMeteoNewItem>();
    item->SetSymbol(symbol);
    item->GeoN = geoN;
    item->GeoE = geoE;
    item->DisplayTextType = side;
    TCatStMeteoNewItem& station = *item;
    Module().Cat().InsertItem(std::move(item));
    return station;
  }
  // The polygons drawn, in order.
  static std::vector<TCanvasRecord> Polygons(const TRecordingCanvas& canvas) {
    std::vector<TCanvasRecord> out;
    for (const TCanvasRecord& r : canvas.Records)
      if (r.Op == TCanvasOp::Polygon) out.push_back(r);
    return out;
  }
};

TEST_F(StationMap, FitScalesThePictureAndOffsetsByTheDrawnSize) {
  struct TCase {
    int32_t PanelW, PanelH;
    int32_t Width, Height, Left, Top;
  };
  // Scale = min(w/1000, h/820); Left = (w - Width) div Width, Top likewise.
  const TCase cases[] = {
      {1000, 820, 1000, 820, 0, 0}, {500, 820, 500, 410, 0, 1},  // (820 - 410) div 410 = 1
      {2000, 820, 1000, 820, 1, 0}, {1999, 820, 1000, 820, 0, 0}, {3000, 820, 1000, 820, 2, 0},
  };
  for (const TCase& c : cases) {
    TMapObject map(kW, kH);
    map.Fit(c.PanelW, c.PanelH);
    EXPECT_EQ(map.Width, c.Width) << c.PanelW << "x" << c.PanelH;
    EXPECT_EQ(map.Height, c.Height) << c.PanelW << "x" << c.PanelH;
    EXPECT_EQ(map.Left, c.Left) << c.PanelW << "x" << c.PanelH;
    EXPECT_EQ(map.Top, c.Top) << c.PanelW << "x" << c.PanelH;
    EXPECT_DOUBLE_EQ(map.XPerDegree, c.Width / (kLonMax - kLonMin));
    EXPECT_DOUBLE_EQ(map.YPerDegree, c.Height / (kLatMax - kLatMin));
  }
}

TEST_F(StationMap, GeoToPixelRoundsAndPixelToGeoInverts) {
  TMapObject map(kW, kH);
  map.Fit(kW, kH);
  // x = Round((17 - 13.58) x 1000/11.08) = Round(308.66) = 309;
  // y = 820 - Round((52 - 48.78) x 820/6.19) = 820 - Round(426.56) = 393.
  EXPECT_EQ(map.GeoToPixel(52, 17), (TPoint{309, 393}));
  EXPECT_EQ(map.GeoToPixel(kLatMax, kLonMin), (TPoint{0, 0}));
  EXPECT_EQ(map.GeoToPixel(kLatMin, kLonMax), (TPoint{kW, kH}));
  double lat = 0, lon = 0;
  map.PixelToGeo(309, 393, lat, lon);
  EXPECT_DOUBLE_EQ(lon, kLonMin + 309 / (1000 / 11.08));
  EXPECT_DOUBLE_EQ(lat, kLatMin + (820 - 393) / (820 / 6.19));
}

// A panel twice as wide as the drawn map gives Left = 1: every converted x
// shifts by one pixel, y stays.
TEST_F(StationMap, APanelTwiceAsWideShiftsEveryXByOnePixel) {
  TMapObject fitted(kW, kH), wide(kW, kH);
  fitted.Fit(kW, kH);
  wide.Fit(2 * kW, kH);
  ASSERT_EQ(wide.Left, 1);
  for (const auto& [lat, lon] : {std::pair{52.0, 17.0}, {49.3, 19.95}, {54.5, 18.5}}) {
    const TPoint a = fitted.GeoToPixel(lat, lon), b = wide.GeoToPixel(lat, lon);
    EXPECT_EQ(b.X, a.X + 1);
    EXPECT_EQ(b.Y, a.Y);
  }
}

TEST_F(StationMap, TheMarkerBoxAndItsTests) {
  TRecordingCanvas canvas;  // Arial 10: text height 20
  TMapRect box;
  box.SetForStation({100, 50}, "Poznan", 2, canvas, 6);
  // R = 6: Left = X - R - 2, Top = Y - R - 2, Right = X + R + 3, Bottom = Y + max(20, R) + 2.
  EXPECT_EQ((std::array{box.Left, box.Top, box.Right, box.Bottom}), (std::array{92, 42, 109, 72}));
  EXPECT_EQ(box.LabelSide, 2);
  for (const auto& [point, inside] :
       {std::pair{TPoint{92, 42}, true}, {TPoint{109, 72}, true}, {TPoint{91, 50}, false}, {TPoint{100, 73}, false}})
    EXPECT_EQ(box.Contains(point), inside) << point.X << "," << point.Y;
  TMapRect other;
  other.Assign(box);
  EXPECT_TRUE(other.SameAs(box));
  other.Name = "Kalisz";
  EXPECT_FALSE(other.SameAs(box));
  other.Assign(box);
  other.LabelSide = 4;  // the side is no part of the box's identity
  EXPECT_TRUE(other.SameAs(box));
}

TEST_F(StationMap, TheLabelFontFollowsTheSmallerSideAndTheRadiusRoundsHalfToEven) {
  TStationMap map(Module(), kW, kH);
  EXPECT_EQ(map.LabelFontHeight, 13);
  EXPECT_EQ(map.MarkerRadius, 6);  // Round(6.5) at creation
  struct TCase {
    int32_t W, H, Font;
    double Radius;
  };
  // Font = Round(min / 45); radius = Round(font x 0.5), halves to even.
  const TCase cases[] = {{1000, 820, 18, 9}, {585, 900, 13, 6}, {900, 675, 15, 8}, {100, 100, 2, 1}};
  for (const TCase& c : cases) {
    map.ChangeFontSize(c.W, c.H);
    EXPECT_EQ(map.LabelFontHeight, c.Font) << c.W << "x" << c.H;
    EXPECT_EQ(map.MarkerRadius, c.Radius) << c.W << "x" << c.H;
  }
}

TEST_F(StationMap, AMarkerIsAnOctagonAndItsLabelStandsOnItsSide) {
  TStationMap map(Module(), kW, kH);
  TRecordingCanvas canvas;
  const TFont before = canvas.Font;
  struct TCase {
    int32_t Side;
    TPoint Label;
  };
  // s = R - 2 = 4; the label font 13 px is 10 points: each character 10
  // wide, the text 20 high; "Lodz" is 40 wide.
  const TCase cases[] = {{1, {100 + 6 + 2, 50 - 6}},
                         {2, {100 - 40 - 6, 50 - 6}},
                         {3, {100 - 20, 50 - 20 - 6}},
                         {4, {100 - 20, 50 + 20 - 6}}};
  for (const TCase& c : cases) {
    canvas.Clear();
    TMapRect box;
    box.SetForStation({100, 50}, "Lodz", 0, canvas, map.MarkerRadius);
    map.DrawStationMarker(box, canvas, c.Side, clYellow, clRed);
    ASSERT_EQ(canvas.Records.size(), 2u);
    const TCanvasRecord& marker = canvas.Records[0];
    EXPECT_EQ(marker.Points, (std::vector<TPoint>{
                                 {96, 46}, {100, 44}, {104, 46}, {106, 50}, {104, 54}, {100, 56}, {96, 54}, {94, 50}}));
    EXPECT_EQ(marker.Brush.Color, clYellow);
    EXPECT_EQ(marker.Pen.Color, clRed);
    const TCanvasRecord& label = canvas.Records[1];
    EXPECT_EQ((TPoint{label.X, label.Y}), c.Label) << c.Side;
    EXPECT_EQ(label.Font.Name, "Tahoma");
    EXPECT_EQ(label.Font.Size, 10);
    EXPECT_EQ(label.Brush.Style, TBrushStyle::bsClear);
    EXPECT_EQ(box.LabelSide, c.Side);
    EXPECT_EQ(canvas.Font, before);  // restored
  }
  // Another side writes no label and leaves the box's side.
  canvas.Clear();
  TMapRect box;
  box.SetForStation({100, 50}, "Lodz", 3, canvas, map.MarkerRadius);
  map.DrawStationMarker(box, canvas, 0, clYellow, clRed);
  EXPECT_EQ(canvas.Records.size(), 1u);
  EXPECT_EQ(box.LabelSide, 3);
  // One station's marker sits 10 pixels lower.
  canvas.Clear();
  box.SetForStation({100, 50}, "Kasprowy Wierch", 1, canvas, map.MarkerRadius);
  map.DrawStationMarker(box, canvas, 1, clYellow, clRed);
  EXPECT_EQ(canvas.Records[0].Points[0], (TPoint{96, 56}));
  EXPECT_EQ(canvas.Records[1].Y, 60 - 6);
}

TEST_F(StationMap, PaintingDrawsTheCurrentStationRedAndTheOthersYellow) {
  AddStation("A", 52, 17, 1);
  TCatStMeteoNewItem& b = AddStation("B", 50, 20, 2);
  AddStation("C", 53, 22, 3);
  Module().LinkItem(&b);
  TStationMap map(Module(), kW, kH);
  map.Map.Fit(kW, kH);
  TRecordingCanvas canvas;
  map.PaintMap(canvas);
  const std::vector<TCanvasRecord> markers = Polygons(canvas);
  ASSERT_EQ(markers.size(), 3u);
  const TColor fills[] = {clYellow, clRed, clYellow};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(markers[i].Brush.Color, fills[i]) << i;
    EXPECT_EQ(markers[i].Pen.Color, clRed) << i;
  }
  EXPECT_EQ(canvas.Pen.Color, clBlack);
  const TPoint at = map.Map.GeoToPixel(50, 20);
  EXPECT_EQ(map.Highlight.Name, "B");
  EXPECT_EQ((TPoint{map.Highlight.X, map.Highlight.Y}), at);
  EXPECT_EQ(map.Hover.Name, "C");  // the box last set
}

// Hovering over another station turns the current station's red marker
// yellow; the hovered marker is not drawn again and the hand pointer is asked for.
TEST_F(StationMap, HoveringAnotherStationTurnsTheHighlightYellow) {
  TCatStMeteoNewItem& a = AddStation("A", 52, 17, 1);
  AddStation("B", 50, 20, 2);
  Module().LinkItem(&a);
  TStationMap map(Module(), kW, kH);
  map.Map.Fit(kW, kH);
  TRecordingCanvas canvas;
  map.PaintMap(canvas);
  const TPoint atA = map.Map.GeoToPixel(52, 17), atB = map.Map.GeoToPixel(50, 20);
  canvas.Clear();
  ASSERT_TRUE(map.MapMouseMove(atB.X, atB.Y, canvas));
  const std::vector<TCanvasRecord> drawn = Polygons(canvas);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].Brush.Color, clYellow);
  EXPECT_EQ(drawn[0].Points[1], (TPoint{atA.X, atA.Y - 4 - 2}));  // the top vertex of A's marker
  EXPECT_EQ(map.Highlight.Name, "B");
  // Over the station now highlighted, and off every station: nothing.
  canvas.Clear();
  EXPECT_FALSE(map.MapMouseMove(atB.X, atB.Y, canvas));
  EXPECT_FALSE(map.MapMouseMove(1, 1, canvas));
  EXPECT_TRUE(Polygons(canvas).empty());
}

// The picture spans less than the square root of 200 degrees: a click
// anywhere finds a station with coordinates inside the picture; a station
// at (0, 0) is never the nearest.
TEST_F(StationMap, AClickAnywhereFindsAStationButNeverOneAtZero) {
  AddStation("ZERO", 0, 0);
  AddStation("POZNAN", 52.42, 16.83);
  TStationMap map(Module(), kW, kH);
  map.Map.Fit(kW, kH);
  ASSERT_LT(std::hypot(kLatMax - kLatMin, kLonMax - kLonMin), std::sqrt(200.0));
  for (const TPoint& click : {TPoint{0, 0}, TPoint{kW, 0}, TPoint{0, kH}, TPoint{kW, kH}, TPoint{500, 410}}) {
    double lat = 0, lon = 0;
    map.Map.PixelToGeo(click.X, click.Y, lat, lon);
    const TCatStMeteoNewItem* nearest = Module().NearestStMeteo(lat, lon);
    ASSERT_NE(nearest, nullptr);
    EXPECT_EQ(nearest->GetSymbol(), "POZNAN") << click.X << "," << click.Y;
    EXPECT_TRUE(map.LocateNearestStation(lat, lon));
  }
  // A station at (0, 0) is drawn far off the picture, where no click reaches it.
  const TPoint zero = map.Map.GeoToPixel(0, 0);
  EXPECT_LT(zero.X, 0);
  EXPECT_GT(zero.Y, kH);
}

TEST_F(StationMap, OfTwoStationsAtTheSameDistanceTheEarlierShownWins) {
  TStationMap map(Module(), kW, kH);
  map.Map.Fit(kW, kH);
  double lat = 0, lon = 0;
  map.Map.PixelToGeo(500, 400, lat, lon);
  // One degree north and south of the click: the same distance exactly.
  AddStation("NORTH", lat + 1, lon);
  AddStation("SOUTH", lat - 1, lon);
  ASSERT_EQ(map.StationAt(0)->GetSymbol(), "NORTH");
  EXPECT_EQ(Module().NearestStMeteo(lat, lon)->GetSymbol(), "NORTH");
}

TEST_F(StationMap, WithoutStationsNothingIsDrawnAndClicksLocateNothing) {
  TStationMap map(Module(), kW, kH);
  map.Map.Fit(kW, kH);
  TRecordingCanvas canvas;
  map.PaintMap(canvas);
  EXPECT_TRUE(canvas.Records.empty());
  EXPECT_EQ(map.StationCount(), 0);
  EXPECT_EQ(map.StationAt(0), nullptr);
  EXPECT_FALSE(map.LocateNearestStation(52, 17));
  EXPECT_FALSE(map.ChooseCurrentStation());
  EXPECT_FALSE(map.HitStation({500, 400}, canvas));
}

// The boxes are kept between paints: a station joining, a changed station
// (a new data version), a new fit or another font show in the next pass.
TEST_F(StationMap, APaintAfterAChangeShowsTheChange) {
  TCatStMeteoNewItem& a = AddStation("A", 52, 17);
  TStationMap map(Module(), kW, kH);
  map.Map.Fit(kW, kH);
  TRecordingCanvas canvas;
  map.PaintMap(canvas);
  ASSERT_EQ(Polygons(canvas).size(), 1u);
  AddStation("B", 50, 20);
  canvas.Clear();
  map.PaintMap(canvas);
  EXPECT_EQ(Polygons(canvas).size(), 2u);
  a.GeoE = 18;
  ++CoreGlobals().DataVersion;
  EXPECT_TRUE(map.HitStation(map.Map.GeoToPixel(52, 18), canvas));
  EXPECT_EQ(map.Hover.Name, "A");
  map.Map.Fit(kW / 2, kH / 2);
  EXPECT_TRUE(map.HitStation(map.Map.GeoToPixel(52, 18), canvas));
  canvas.Font.Size = 30;  // text height 60
  EXPECT_TRUE(map.HitStation(map.Map.GeoToPixel(52, 18), canvas));
  EXPECT_EQ(map.Hover.Bottom - map.Hover.Y, 60 + 2);
}

TEST_F(StationMap, OpenWindowsShareOneMapStateUntilTheLastLetsItGo) {
  std::shared_ptr<TStationMap> first = AcquireStationMap(Module(), kW, kH);
  first->LabelFontHeight = 20;
  std::shared_ptr<TStationMap> second = AcquireStationMap(Module(), kW, kH);
  EXPECT_EQ(first, second);
  first.reset();
  EXPECT_EQ(second->LabelFontHeight, 20);
  second.reset();
  EXPECT_EQ(AcquireStationMap(Module(), kW, kH)->LabelFontHeight, 13);  // made again
}

TEST_F(StationMap, TheOutlineFileGivesRingsAndARefusedLineGivesNone) {
  const std::string good = dir.File("outline.txt");
  std::ofstream(good) << "# a comment\n50 15\n51.5 16.25\n\n52 17\n53 18\n";
  const std::vector<TGeoRing> rings = ReadRegionOutline(good);
  ASSERT_EQ(rings.size(), 2u);
  ASSERT_EQ(rings[0].size(), 2u);
  EXPECT_EQ(rings[0][1].Latitude, 51.5);
  EXPECT_EQ(rings[0][1].Longitude, 16.25);
  const std::string bad = dir.File("bad.txt");
  std::ofstream(bad) << "50 15\n51 x\n";
  EXPECT_TRUE(ReadRegionOutline(bad).empty());
  EXPECT_TRUE(ReadRegionOutline(dir.File("missing.txt")).empty());
  // The shipped outline lies inside the map's bounds.
  const std::vector<TGeoRing> shipped = ReadRegionOutline(HQZ_SOURCE_DIR "/data/station_map_outline.txt");
  ASSERT_EQ(shipped.size(), 1u);
  EXPECT_EQ(shipped[0].size(), 45u);
  for (const TGeoPoint& p : shipped[0]) {
    EXPECT_TRUE(p.Latitude >= kLatMin && p.Latitude <= kLatMax) << p.Latitude;
    EXPECT_TRUE(p.Longitude >= kLonMin && p.Longitude <= kLonMax) << p.Longitude;
  }
}

}  // namespace
}  // namespace hqz
