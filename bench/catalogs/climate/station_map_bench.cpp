// Painting the station map with 70 test stations (the region's outline, the
// markers and labels through the engine's canvas over a QPainter) and
// hit-testing 1 000 points on it, beside drawing the same polygons and
// labels with a bare QPainter on the same image and testing the same points
// against the same boxes. The goal: within three times the bare painter.
// The map window's first paint beside an empty program window of its size
// (the goal: within ten times; open times mean something only under a real
// X server).
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <memory>
#include <vector>

#include "bench_app.h"
#include "catalog/catalog_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/climate/gui/map/station_map_window.h"
#include "catalogs/climate/map/region_outline.h"
#include "catalogs/climate/map/station_map.h"
#include "catalogs/climate/stations/station_modules.h"
#include "core/collections/core_classes.h"
#include "core/gui/qt_canvas.h"
#include "shell/gui/base_form.h"
#include "test_stations.h"

namespace {

using namespace hqz;

constexpr int kStations = 70, kHits = 1000;

// Shared by the painting and map window benchmarks and built once. Map is constructed over
// *Module, so Module is declared first: members are destroyed in reverse order, and Map goes
// before it.
struct TMapBench {
  std::unique_ptr<TDM_CatStMeteoNew> Module;
  std::unique_ptr<TStationMap> Map;
  // Read by a member initializer, before the constructor body runs; the file must still be in the
  // source tree at run time.
  std::vector<TGeoRing> Outline = ReadRegionOutline(HQZ_SOURCE_DIR "/data/station_map_outline.txt");
  std::vector<TPoint> Points;

  TMapBench() {
    RegisterCoreClasses();
    StartCatalog();
    StartClimate();
    Module = CreateCatModule<TDM_CatStMeteoNew>();
    for (int i = 0; i < kStations; ++i) Module->Cat().InsertItem(MakeTestStationNew(i));
    Map = std::make_unique<TStationMap>(*Module, kMapPictureWidth, kMapPictureHeight);
    // The bare painter reads its positions, marker radius and label height from this same Map, so
    // both sides draw to one geometry.
    Map->Map.Fit(kMapPictureWidth, kMapPictureHeight);
    Map->ChangeFontSize(kMapPictureWidth, kMapPictureHeight);
    // The remainders keep each point inside the picture and the same on each run, spread by steps
    // of 37 and 53 pixels that wrap at the edges.
    for (int i = 0; i < kHits; ++i) Points.push_back({(i * 37) % kMapPictureWidth, (i * 53) % kMapPictureHeight});
  }
};

TMapBench& Bench() {
  static TMapBench bench;
  return bench;
}

// Called for each ring inside the timed loops of both painting benchmarks, so the projection costs
// both sides the same.
QPolygon OutlinePolygon(const TMapObject& map, const TGeoRing& ring) {
  QPolygon polygon;
  for (const TGeoPoint& p : ring) {
    const TPoint at = map.GeoToPixel(p.Latitude, p.Longitude);
    polygon << QPoint(at.X, at.Y);
  }
  return polygon;
}

void BM_StationMapPaintAndHit(benchmark::State& state) {
  bench::App();
  TMapBench& b = Bench();
  QImage image(kMapPictureWidth, kMapPictureHeight, QImage::Format_ARGB32_Premultiplied);
  int hits = 0;
  for (auto _ : state) {
    // A new QImage holds uninitialised pixels, and without the fill later passes would paint over
    // the previous picture.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(QColor(0xF2, 0xEE, 0xDC));
    for (const TGeoRing& ring : b.Outline) painter.drawPolygon(OutlinePolygon(b.Map->Map, ring));
    TQtCanvas canvas(painter);
    b.Map->PaintMap(canvas);
    // HitStation takes the canvas too, so the points are tested while the painter is still active
    // on the image.
    for (const TPoint& point : b.Points) hits += b.Map->HitStation(point, canvas) ? 1 : 0;
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_StationMapPaintAndHit)->Unit(benchmark::kMillisecond);

void BM_StationMapBarePainter(benchmark::State& state) {
  bench::App();
  TMapBench& b = Bench();
  // The same markers, labels and boxes, worked out once.
  struct TMarker {
    QPolygon Shape;
    QPoint Label;
    QString Name;
    QRect Box;
  };
  std::vector<TMarker> markers;
  // The radius is cut to whole pixels. With a radius of 8, r is 8 and s is 6; the examples below
  // use these and a centre of (100, 50).
  const int r = static_cast<int>(b.Map->MarkerRadius), s = r - 2;
  QFont font("Tahoma");
  font.setPixelSize(b.Map->LabelFontHeight);
  for (int i = 0; i < kStations; ++i) {
    const TCatStMeteoNewItem* station = b.Map->StationAt(i);
    const TPoint c = b.Map->Map.GeoToPixel(station->GeoN, station->GeoE);
    TMarker m;
    // An octagon with its diagonal corners 6 pixels off the centre on each axis and its axis
    // corners 8 off: (94, 44), (100, 42), (106, 44), (108, 50) and so on round.
    m.Shape << QPoint(c.X - s, c.Y - s) << QPoint(c.X, c.Y - s - 2) << QPoint(c.X + s, c.Y - s)
            << QPoint(c.X + s + 2, c.Y) << QPoint(c.X + s, c.Y + s) << QPoint(c.X, c.Y + s + 2)
            << QPoint(c.X - s, c.Y + s) << QPoint(c.X - s - 2, c.Y);
    m.Label = QPoint(c.X + r + 2, c.Y - r);
    m.Name = ToQString(station->GetDisplaySymbol());
    // A QRect made from two points includes both corners: (90, 40) to (111, 68) is 22 by 29
    // pixels, reaching further below the centre than above it.
    m.Box = QRect(QPoint(c.X - r - 2, c.Y - r - 2), QPoint(c.X + r + 3, c.Y + 2 * r + 2));
    markers.push_back(m);
  }
  QImage image(kMapPictureWidth, kMapPictureHeight, QImage::Format_ARGB32_Premultiplied);
  int hits = 0;
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setBrush(QColor(0xF2, 0xEE, 0xDC));
    for (const TGeoRing& ring : b.Outline) painter.drawPolygon(OutlinePolygon(b.Map->Map, ring));
    // Each pass makes a new painter with default settings, so the font has to be set again.
    painter.setFont(font);
    for (const TMarker& m : markers) {
      painter.setPen(Qt::red);
      painter.setBrush(Qt::yellow);
      painter.drawPolygon(m.Shape);
      painter.setBrush(Qt::NoBrush);
      painter.setPen(Qt::black);
      painter.drawText(QRect(m.Label, QSize(400, 40)), Qt::AlignLeft | Qt::AlignTop, m.Name);
    }
    // Boxes are tried in station order and the first that contains the point ends the search, so
    // overlapping boxes count once; a miss costs all 70 tests.
    for (const TPoint& point : b.Points)
      for (const TMarker& m : markers)
        if (m.Box.contains(point.X, point.Y)) {
          ++hits;
          break;
        }
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_StationMapBarePainter)->Unit(benchmark::kMillisecond);

void FirstPaint(QWidget& window) {
  // repaint() paints at once, but only a visible widget, so show() comes first; processEvents()
  // then handles what is queued.
  window.show();
  window.repaint();
  bench::App().processEvents();
}

void BM_StationMapEmptyBarForm(benchmark::State& state) {
  bench::App();
  for (auto _ : state) {
    // Declared inside the loop, so making and destroying the window are timed along with its
    // paint.
    TdxBar_Form window;
    window.resize(kMapPictureWidth, kMapPictureHeight);
    FirstPaint(window);
  }
}
BENCHMARK(BM_StationMapEmptyBarForm)->Unit(benchmark::kMillisecond);

void BM_StationMapWindowOpen(benchmark::State& state) {
  bench::App();
  // Fetched before the loop, so filling the catalogue is not timed; each window gets the same
  // module by reference.
  TMapBench& b = Bench();
  for (auto _ : state) {
    TF_CatStMeteoMap window(nullptr, *b.Module);
    window.resize(kMapPictureWidth, kMapPictureHeight);
    FirstPaint(window);
  }
}
BENCHMARK(BM_StationMapWindowOpen)->Unit(benchmark::kMillisecond);

}  // namespace
