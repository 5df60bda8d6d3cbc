#include "rooms/gui/shading_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace hqz {
namespace {

const QColor kWall(150, 150, 150), kGlass(150, 200, 235), kLine(40, 40, 40), kDimension(180, 30, 30);

// A dimension line between two points with its name beside the middle.
void Dimension(QPainter& p, QPointF a, QPointF b, const QString& name, QPointF offset) {
  p.setPen(QPen(kDimension, 1));
  p.drawLine(a, b);
  const QPointF along = (b - a) / std::max(1.0, std::hypot(b.x() - a.x(), b.y() - a.y()));
  const QPointF across(-along.y() * 4, along.x() * 4);
  for (const QPointF& end : {a, b}) p.drawLine(end - across, end + across);
  p.drawText((a + b) / 2 + offset, name);
}

// The facade in section: the wall at X with a window in it, seen from the side.
void Facade(QPainter& p, double x, double top, double bottom, double windowTop, double windowBottom) {
  p.setPen(QPen(kLine, 1));
  p.setBrush(kWall);
  p.drawRect(QRectF(x - 12, top, 12, bottom - top));
  p.setBrush(kGlass);
  p.drawRect(QRectF(x - 12, windowTop, 12, windowBottom - windowTop));
}

void DrawLogia(QPainter& p, const QRectF& r) {
  // Seen from above: the window at the back of the recess, the side walls L deep.
  const double back = r.left() + 40, front = r.right() - 50, y0 = r.top() + 30, y1 = r.bottom() - 30;
  p.setPen(QPen(kLine, 1));
  p.setBrush(kWall);
  p.drawRect(QRectF(back - 12, y0, 12, y1 - y0));
  p.drawRect(QRectF(back, y0 - 12, front - back, 12));
  p.drawRect(QRectF(back, y1, front - back, 12));
  p.setBrush(kGlass);
  p.drawRect(QRectF(back - 12, y0 + 25, 12, y1 - y0 - 50));
  Dimension(p, {back, y1 + 24}, {front, y1 + 24}, "L", {-4, 14});
}

void DrawBalkon(QPainter& p, const QRectF& r) {
  // In section: the slab above the window projects L; seen from the front it
  // is L1 long on a wall L2 long.
  const double wall = r.left() + 40, top = r.top() + 20, bottom = r.bottom() - 20;
  Facade(p, wall, top, bottom, top + 45, bottom - 35);
  p.setPen(QPen(kLine, 1));
  p.setBrush(kWall);
  const double slab = top + 30, reach = wall + 70;
  p.drawRect(QRectF(wall, slab, reach - wall, 10));
  Dimension(p, {wall, slab - 8}, {reach, slab - 8}, "L", {-4, -4});
  const double frontLeft = r.left() + 140, frontRight = r.right() - 10;
  p.setPen(QPen(kLine, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(frontLeft, top + 20, frontRight - frontLeft, bottom - top - 40));
  p.setBrush(kWall);
  p.drawRect(QRectF(frontLeft + 10, top + 40, frontRight - frontLeft - 20, 8));
  Dimension(p, {frontLeft + 10, top + 32}, {frontRight - 10, top + 32}, "L1", {-6, -4});
  Dimension(p, {frontLeft, bottom - 12}, {frontRight, bottom - 12}, "L2", {-6, 14});
}

void DrawBudynek(QPainter& p, const QRectF& r) {
  // In section: the shading building of height H at the distance L3; the
  // angle under which its top is seen from the window.
  const double ground = r.bottom() - 25, wall = r.left() + 30, other = r.right() - 50;
  const double height = ground - r.top() - 25, windowY = ground - 35;
  Facade(p, wall, r.top() + 40, ground, windowY - 20, windowY + 10);
  p.setPen(QPen(kLine, 1));
  p.drawLine(QPointF(r.left() + 4, ground), QPointF(r.right() - 4, ground));
  p.setBrush(kWall);
  p.drawRect(QRectF(other, ground - height, 40, height));
  p.setPen(QPen(kLine, 1, Qt::DashLine));
  p.drawLine(QPointF(wall, windowY), QPointF(other, ground - height));
  p.drawLine(QPointF(wall, windowY), QPointF(other, windowY));
  p.setPen(QPen(kDimension, 1));
  const QRectF arc(wall - 30, windowY - 30, 60, 60);
  const double angle = std::atan2(windowY - (ground - height), other - wall) * 180 / 3.14159265358979;
  p.drawArc(arc, 0, static_cast<int>(angle * 16));
  p.drawText(QPointF(wall + 34, windowY - 6), QString::fromUtf8("\u03b1"));
  Dimension(p, {wall, ground + 12}, {other, ground + 12}, "L3", {-6, 12});
  Dimension(p, {other + 48, ground}, {other + 48, ground - height}, "H", {-2, 0});
}

}  // namespace

TShadingPictureView::TShadingPictureView(TShadingPicture picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
  static const char* const names[] = {"Img_Logia", "Img_Balkon", "Img_Budynek"};
  setObjectName(names[static_cast<int>(picture)]);
}

void TShadingPictureView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  const QRectF r = QRectF(rect()).adjusted(2, 2, -2, -2);
  switch (picture_) {
    case TShadingPicture::Logia: DrawLogia(p, r); break;
    case TShadingPicture::Balkon: DrawBalkon(p, r); break;
    case TShadingPicture::Budynek: DrawBudynek(p, r); break;
  }
}

}  // namespace hqz
