/*
 * Draws a map of stations and turns mouse input into station choices, with both directions going
 * through the same map geometry. The window fits that geometry to its panel whenever the panel is
 * resized and gives the paint box the resulting rectangle; the paint box then draws the outline
 * and lets the map state draw the markers. The map state is shared between windows, so a fit or
 * font change made by one of them acts on the state the others paint from.
 */
#include "catalogs/climate/gui/map/station_map_window.h"

#include <QEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QVBoxLayout>
#include <optional>

#include "catalogs/climate/map/region_outline.h"
#include "catalogs/climate/map/station_map.h"
#include "catalogs/climate/stations/station_modules.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "records/fields/field_string.h"

namespace hqz {
namespace {

// The picture below the markers: the region's outline.
const QColor kLandColour(0xF2, 0xEE, 0xDC), kBorderColour(0x70, 0x70, 0x70);

// The points are converted afresh at each paint, so the outline follows a new fit together with
// the markers.
void PaintOutline(QPainter& painter, const TMapObject& map) {
  painter.setPen(QPen(kBorderColour, 1));
  painter.setBrush(kLandColour);
  for (const TGeoRing& ring : RegionOutline()) {
    QPolygon polygon;
    polygon.reserve(static_cast<int>(ring.size()));
    for (const TGeoPoint& point : ring) {
      const TPoint at = map.GeoToPixel(point.Latitude, point.Longitude);
      polygon << QPoint(at.X, at.Y);
    }
    // drawPolygon joins the last point to the first, so a ring need not repeat its starting point.
    painter.drawPolygon(polygon);
  }
}

// The canvas the mouse handlers measure texts on: the paint box's texts are
// measured in the same engine fonts at the same resolution.
struct TMeasureCanvas {
  // One pixel is enough, as the image is there for measuring and not for drawing. It must stay
  // declared before Canvas, which takes its address while the members are initialised in order.
  QImage Image{1, 1, QImage::Format_ARGB32_Premultiplied};
  TQtCanvas Canvas{&Image};
};

}  // namespace

// ---- the paint box ----

TMapPaintBox::TMapPaintBox(QWidget* parent, TStationMap& map)
    : QWidget(parent), TFieldControlBase(*this, fckDisplay, false), map_(map) {
  setObjectName("PaintBox_MAP");
  // Without tracking, Qt reports moves only while a button is held, and the highlight has to
  // follow a free pointer.
  setMouseTracking(true);
  // Leaves the background to Qt, so the panel's white shows around the outline.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TMapPaintBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintOutline(painter, map_.Map);
  TQtCanvas canvas(painter);
  map_.PaintMap(canvas);
  // The marker the pointer moved away from stays yellow until the next paint.
  if (yellowed_) map_.DrawStationMarker(*yellowed_, canvas, yellowed_->LabelSide, clYellow, clRed);
}

void TMapPaintBox::mouseMoveEvent(QMouseEvent* event) {
  TMeasureCanvas measure;
  // Copied before MapMouseMove(), which can replace the highlight; afterwards the old marker could
  // no longer be found.
  const TMapRect before = map_.Highlight;
  const QPoint at = event->position().toPoint();
  if (!map_.MapMouseMove(at.x(), at.y(), measure.Canvas)) return;
  setCursor(Qt::PointingHandCursor);
  yellowed_ = before;
  update();
}

void TMapPaintBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  double latitude = 0, longitude = 0;
  const QPoint at = event->position().toPoint();
  // Event positions are relative to the paint box, the same pixels the outline is drawn in, so no
  // offset is added.
  map_.Map.PixelToGeo(at.x(), at.y(), latitude, longitude);
  map_.LocateNearestStation(latitude, longitude);
}

// Qt delivers a double click in place of the second press, so with the left button the first press
// has already located the station that is chosen here.
void TMapPaintBox::mouseDoubleClickEvent(QMouseEvent*) { map_.ChooseCurrentStation(); }

// ---- the window ----

TF_CatStMeteoMap::TF_CatStMeteoMap(QWidget* parent, TDM_CatStMeteoNew& module) : TdxBar_Form(parent) {
  setObjectName("TF_CatStMeteoMap");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Panel_MAP = new QWidget(this);
  Panel_MAP->setObjectName("Panel_MAP");
  Panel_MAP->setAutoFillBackground(true);
  QPalette palette = Panel_MAP->palette();
  palette.setColor(QPalette::Window, Qt::white);
  Panel_MAP->setPalette(palette);
  layout->addWidget(Panel_MAP);
  map_ = AcquireStationMap(module, kMapPictureWidth, kMapPictureHeight);
  PaintBox_MAP = new TMapPaintBox(Panel_MAP, *map_);
  PaintBox_MAP->SetQKField(&module.PF_Symbol());
  // A count of one means that no other window holds the state, so it is set up here. A further
  // window leaves the shared fit and boxes alone, and its paint box gets its place at the panel's
  // first resize.
  const bool made = map_.use_count() == 1;
  if (made) {
    TMapObject& map = map_->Map;
    // Clamped to 1 so that Fit() is not given an empty size at this point.
    map.Fit(std::max(Panel_MAP->width(), 1), std::max(Panel_MAP->height(), 1));
    PaintBox_MAP->setGeometry(map.Left, map.Top, map.Width, map.Height);
    TMeasureCanvas measure;
    map_->ResetBoxes(measure.Canvas);
  }
  // Installed last, because FitToPanel() needs both the map state and the paint box.
  Panel_MAP->installEventFilter(this);
}

TF_CatStMeteoMap::~TF_CatStMeteoMap() = default;

void TF_CatStMeteoMap::CenterMap() {
  const QRect panel = Panel_MAP->geometry(), box = PaintBox_MAP->geometry();
  // In the panel's own coordinates: its left edge and width as the window places it.
  const int left = (panel.left() + panel.width()) / 2 - (box.left() + box.width()) / 2;
  const int top = (panel.top() + panel.height()) / 2 - (box.top() + box.height()) / 2;
  PaintBox_MAP->move(left, top);
}

void TF_CatStMeteoMap::ChangeFontSize(int32_t width, int32_t height) { map_->ChangeFontSize(width, height); }

void TF_CatStMeteoMap::FitToPanel() {
  TMapObject& map = map_->Map;
  map.Fit(Panel_MAP->width(), Panel_MAP->height());
  // The fitted rectangle is set first, since CenterMap() works from the paint box's current
  // geometry.
  PaintBox_MAP->setGeometry(map.Left, map.Top, map.Width, map.Height);
  CenterMap();
  ChangeFontSize(map.Width, map.Height);
  map.Fit(Panel_MAP->width(), Panel_MAP->height());
  PaintBox_MAP->update();
}

bool TF_CatStMeteoMap::eventFilter(QObject* watched, QEvent* event) {
  // The resize is not consumed: it still goes to the base class, and from there on to the panel.
  if (watched == Panel_MAP && event->type() == QEvent::Resize) FitToPanel();
  return TdxBar_Form::eventFilter(watched, event);
}

}  // namespace hqz
