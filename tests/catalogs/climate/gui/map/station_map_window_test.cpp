/*
 * Opens the real map window on stations created by each test and checks its geometry, the pixels
 * it paints and the state its windows share. The stations live in the catalogue of
 * DM_CatStMeteoNew(), and the linked one is painted as the current station. Layout and painting
 * happen only while events are processed, so the tests show the window and run the event loop
 * before they measure.
 */
#include "catalogs/climate/gui/map/station_map_window.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <filesystem>
#include <memory>

#include "catalogs/climate/climate_catalogue_test.h"
#include "catalogs/climate/map/station_map.h"
#include "catalogs/climate/stations/station_modules.h"

namespace hqz {
namespace {

// A failed save is reported but does not stop the test, which still gets the image for its pixel
// checks.
QImage Shot(QWidget& window, const QString& name) {
  QDir().mkpath(QString(HQZ_SHOT_DIR));
  QImage image = window.grab().toImage();
  EXPECT_TRUE(image.save(QString(HQZ_SHOT_DIR) + "/" + name + ".png"));
  return image;
}

class StationMapWindow : public test::TClimateCatalogueTest {
 protected:
  StationMapWindow() : TClimateCatalogueTest("mapwindow") {}
  void SetUp() override {
    TClimateCatalogueTest::SetUp();
    // Must follow the base SetUp, which creates the shipped folder, and come before a window is
    // opened.
    std::filesystem::copy_file(HQZ_SOURCE_DIR "/data/station_map_outline.txt", Shipped() + "mapa_regionu.txt");
  }
  void TearDown() override {
    // Carries out pending deleteLater calls while the modules still exist, since the base TearDown
    // frees them.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TClimateCatalogueTest::TearDown();
  }
  TCatStMeteoNewItem& AddStation(const std::string& symbol, double geoN, double geoE, int32_t side) {
    auto item = std::make_unique<TCatStMeteoNewItem>();
    item->SetSymbol(symbol);
    item->GeoN = geoN;
    item->GeoE = geoE;
    item->DisplayTextType = side;
    TCatStMeteoNewItem& station = *item;
    DM_CatStMeteoNew()->Cat().InsertItem(std::move(item));
    return station;
  }
};

TEST_F(StationMapWindow, FitsTheMapToThePanelAndPaintsTheMarkers) {
  AddStation("STACJA A", 52, 17, 1);
  TCatStMeteoNewItem& b = AddStation("STACJA B", 50.5, 20, 2);
  AddStation("STACJA C", 53.5, 22, 3);
  // Makes B the current station, so its marker is red while the one of A stays yellow.
  DM_CatStMeteoNew()->LinkItem(&b);
  TF_CatStMeteoMap window(nullptr, *DM_CatStMeteoNew());
  window.resize(800, 656);
  window.show();
  QApplication::processEvents();
  // The picture scaled by 0.8 fills the panel; the label font is
  // Round(656 / 45) = 15 pixels, the marker radius Round(7.5) = 8.
  const TMapObject& map = window.Map().Map;
  EXPECT_EQ(window.Panel_MAP->size(), QSize(800, 656));
  EXPECT_EQ(window.PaintBox_MAP->geometry(), QRect(0, 0, 800, 656));
  EXPECT_EQ(map.Width, 800);
  EXPECT_EQ(map.Height, 656);
  EXPECT_EQ(window.Map().LabelFontHeight, 15);
  EXPECT_EQ(window.Map().MarkerRadius, 8);
  const QImage image = Shot(window, "station_map_window");
  const TPoint a = map.GeoToPixel(52, 17), current = map.GeoToPixel(50.5, 20);
  EXPECT_EQ(image.pixelColor(a.X, a.Y), QColor(Qt::yellow));
  EXPECT_EQ(image.pixelColor(current.X, current.Y), QColor(Qt::red));
  // Off the region's outline the panel is white.
  EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
}

TEST_F(StationMapWindow, APanelTwiceAsWideCentresTheMap) {
  AddStation("STACJA A", 52, 17, 1);
  TF_CatStMeteoMap window(nullptr, *DM_CatStMeteoNew());
  // At 800 x 656 the scale is 0.8, so the full picture is 1000 x 820. Here the height of 410
  // limits the scale to 0.5.
  window.resize(1000, 410);
  window.show();
  QApplication::processEvents();
  // Scale 0.5: 500 x 410 drawn, Left = (1000 - 500) div 500 = 1; the box
  // is centred at 1000 div 2 - (1 + 500) div 2 = 250.
  EXPECT_EQ(window.Map().Map.Left, 1);
  EXPECT_EQ(window.PaintBox_MAP->geometry(), QRect(250, 0, 500, 410));
  Shot(window, "station_map_window_wide");
}

// A change of the station symbol field paints the map again.
TEST_F(StationMapWindow, AnotherStationInTheSymbolFieldPaintsTheMapAgain) {
  AddStation("STACJA A", 52, 17, 1);
  TCatStMeteoNewItem& b = AddStation("STACJA B", 50.5, 20, 2);
  TF_CatStMeteoMap window(nullptr, *DM_CatStMeteoNew());
  window.resize(800, 656);
  window.show();
  QApplication::processEvents();
  struct TPaintCounter : QObject {
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++Paints;
      // Returning false passes the event on, so the box is still painted while it is counted.
      return false;
    }
  } counter;
  window.PaintBox_MAP->installEventFilter(&counter);
  // Paints still pending from showing the window are let through before the count is taken.
  QApplication::processEvents();
  const int before = counter.Paints;
  DM_CatStMeteoNew()->LinkItem(&b);
  DM_CatStMeteoNew()->RefreshItemViews();
  QApplication::processEvents();
  // Qt may merge or repeat paints, so the test asks for more and not for an exact number.
  EXPECT_GT(counter.Paints, before);
  const QImage image = Shot(window, "station_map_window_current");
  const TPoint current = window.Map().Map.GeoToPixel(50.5, 20);
  EXPECT_EQ(image.pixelColor(current.X, current.Y), QColor(Qt::red));
}

// The state belongs to neither window: a height of 21 set through the first is still there after
// that window is destroyed.
TEST_F(StationMapWindow, TwoOpenWindowsShareTheMapState) {
  auto first = std::make_unique<TF_CatStMeteoMap>(nullptr, *DM_CatStMeteoNew());
  TF_CatStMeteoMap second(nullptr, *DM_CatStMeteoNew());
  EXPECT_EQ(&first->Map(), &second.Map());
  first->Map().LabelFontHeight = 21;
  first.reset();
  EXPECT_EQ(second.Map().LabelFontHeight, 21);
}

}  // namespace
}  // namespace hqz
