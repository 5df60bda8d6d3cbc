/*
 * Paints simple shapes with a pen and a brush and builds a checkable, hover-sensitive shape on top
 * of them. Setters store a value and ask for a repaint, and paintEvent hands the stored state to
 * PaintQKShape. The check shape expresses its checked and mouse-over states by rewriting the pen
 * and brush of its base, so those two are the state that gets drawn. A label lying on such a shape
 * calls the same public mouse methods as the shape's own Qt handlers, with its points converted
 * first.
 */
#include "controls/gui/checks/qk_shape.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"

namespace hqz {
namespace {

inline constexpr TColor clInfoBk = SysColor(24);

// The rounded rectangle as a polygon: quarter ellipses of the corner size
// at the corners of the rectangle (right and bottom edges excluded).
std::vector<TPoint> RoundRectPoints(const TRect& r, int corner) {
  // The corner size is the full width of the ellipse. For a 65 x 65 rectangle at the origin and
  // corner 16 the radius is 8 and the centres lie at 8 and 56.
  const double radius = corner / 2.0;
  const double l = r.Left + radius, t = r.Top + radius;
  const double right = r.Right - 1 - radius, bottom = r.Bottom - 1 - radius;
  // The order top right, top left, bottom left, bottom right must match the angle below, which
  // grows by a quarter turn per corner.
  const double centres[4][2] = {{right, t}, {l, t}, {l, bottom}, {right, bottom}};
  constexpr int kSteps = 6;
  constexpr double kQuarter = 1.5707963267948966;
  std::vector<TPoint> points;
  for (int c = 0; c < 4; ++c)
    for (int i = 0; i <= kSteps; ++i) {
      // Corner c runs from c to c + 1 quarter turns in seven points. The sine is subtracted
      // because y grows downwards, and the straight edges arise between the last point of one
      // corner and the first of the next.
      const double a = (c + static_cast<double>(i) / kSteps) * kQuarter;
      const TPoint p{static_cast<int>(std::lround(centres[c][0] + radius * std::cos(a))),
                     static_cast<int>(std::lround(centres[c][1] - radius * std::sin(a)))};
      // With a small radius neighbouring points round to the same pixel; such repeats are left
      // out.
      if (points.empty() || !(points.back() == p)) points.push_back(p);
    }
  return points;
}

// The middle of a length from its origin, rounded to the nearest integer,
// halves to even.
int HalfRoundedEven(int origin, int length) { return static_cast<int>(std::nearbyint(origin + length / 2.0)); }

}  // namespace

void PaintQKShape(TCanvas& canvas, int shape, int width, int height, const TPen& pen, const TBrush& brush) {
  canvas.Pen = pen;
  canvas.Brush = brush;
  const int p = pen.Width;
  // The rectangle is drawn in by half the pen so that a thick outline stays inside the control. At
  // width 65 a pen of 1 gives x = 0 and w = 65, a pen of 3 gives x = 1 and w = 63.
  int x = p / 2, y = p / 2;
  int w = width - p + (p == 0 ? 0 : 1);
  int h = height - p + (p == 0 ? 0 : 1);
  const int s = std::min(w, h);
  // The equal-sided shapes take the shorter side and are centred along the longer one: 100 x 60
  // with a pen of 1 gives a side of 60 at x = 20.
  if (shape == stSquare || shape == stRoundSquare || shape == stCircle) {
    x += (w - s) / 2;
    y += (h - s) / 2;
    w = h = s;
  }
  const TRect r{x, y, x + w, y + h};
  switch (shape) {
    case stRectangle:
    case stSquare: canvas.Rectangle(r); break;
    case stRoundRect:
    // The corner is a quarter of the shorter side, so a side of 65 gets 16.
    case stRoundSquare: canvas.Polygon(RoundRectPoints(r, s / 4)); break;
    case stEllipse:
    case stCircle: canvas.Ellipse(r); break;
    case stLineLTRB: canvas.Line({x, y}, {x + w, y + h}); break;
    case stLineLBRT: canvas.Line({x, y + h}, {x + w, y}); break;
    case stLineH: {
      const int at = HalfRoundedEven(y, h);
      canvas.Line({x, at}, {x + w, at});
      break;
    }
    case stLineV: {
      const int at = HalfRoundedEven(x, w);
      canvas.Line({at, y + h}, {at, y});
      break;
    }
    // An unknown shape number paints nothing.
    default: break;
  }
}

// ---- shape ----

TQKShape::TQKShape(QWidget* parent) : QWidget(parent) { resize(65, 65); }

void TQKShape::SetPen(const TPen& pen) {
  pen_ = pen;
  StyleChanged();
}

void TQKShape::SetBrush(const TBrush& brush) {
  brush_ = brush;
  StyleChanged();
}

void TQKShape::SetShape(int shape) {
  if (shape == shape_) return;
  shape_ = shape;
  update();
}

// Qt merges pending updates, so setting pen and brush in a row leads to one paint.
void TQKShape::StyleChanged() { update(); }

void TQKShape::Paint(TCanvas& canvas) const { PaintQKShape(canvas, shape_, width(), height(), pen_, brush_); }

bool TQKShape::event(QEvent* event) { return HintRefused(event) || QWidget::event(event); }

void TQKShape::paintEvent(QPaintEvent*) {
  TQtCanvas canvas(this);
  Paint(canvas);
}

// ---- check shape ----

TQKCheckShape::TQKCheckShape(QWidget* parent)
    : TQKShape(parent), ColorMouseOver(clInfoBk), color_(clWhite), colorChecked_(clHighlight) {
  TBrush brush = GetBrush();
  // Written directly, as the base's brush knows nothing of color_ yet. The pen keeps its defaults
  // until the first change of SetChecked.
  brush.Color = color_;
  SetBrush(brush);
}

void TQKCheckShape::ApplyStateColor() {
  TBrush brush = GetBrush();
  // Computed afresh from checked_, so this also ends a mouse-over colour. Changing a colour or the
  // state under the mouse therefore drops the hover look until the next entry.
  brush.Color = checked_ ? colorChecked_ : color_;
  SetBrush(brush);
}

void TQKCheckShape::SetColor(TColor color) {
  if (color == color_) return;
  color_ = color;
  ApplyStateColor();
}

void TQKCheckShape::SetColorChecked(TColor color) {
  if (color == colorChecked_) return;
  colorChecked_ = color;
  ApplyStateColor();
}

void TQKCheckShape::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  TPen pen = GetPen();
  // The thicker pen also shrinks the shape, since PaintQKShape insets by the pen's width. No
  // handler is called for the change.
  pen.Width = checked ? 3 : 1;
  pen.Color = checked ? clHighlight : clBtnShadow;
  SetPen(pen);
  ApplyStateColor();
}

void TQKCheckShape::MouseEntered() {
  TBrush brush = GetBrush();
  brush.Color = ColorMouseOver;
  // Set before the handler runs, so a handler can still choose another brush. The mouse-over state
  // is not stored anywhere but in this brush.
  SetBrush(brush);
  if (OnMouseEnter) OnMouseEnter(*this);
}

void TQKCheckShape::MouseLeft() {
  ApplyStateColor();
  if (OnMouseLeave) OnMouseLeave(*this);
}

void TQKCheckShape::MouseDown(Qt::MouseButton button, QPoint at) {
  if (OnMouseDown) OnMouseDown(*this, button, at);
}

void TQKCheckShape::MouseMove(QPoint at) {
  if (OnMouseMove) OnMouseMove(*this, at);
}

void TQKCheckShape::MouseUp(Qt::MouseButton button, QPoint at) {
  if (OnMouseUp) OnMouseUp(*this, button, at);
}

void TQKCheckShape::enterEvent(QEnterEvent*) { MouseEntered(); }
void TQKCheckShape::leaveEvent(QEvent*) { MouseLeft(); }
void TQKCheckShape::mousePressEvent(QMouseEvent* event) { MouseDown(event->button(), event->position().toPoint()); }
void TQKCheckShape::mouseMoveEvent(QMouseEvent* event) { MouseMove(event->position().toPoint()); }
void TQKCheckShape::mouseReleaseEvent(QMouseEvent* event) { MouseUp(event->button(), event->position().toPoint()); }
// A double click takes the place of the second press, so the handlers see down, up, double click,
// up.
void TQKCheckShape::mouseDoubleClickEvent(QMouseEvent*) {
  if (OnDblClick) OnDblClick(*this);
}

// ---- label on a shape ----

TLabelOnShape::TLabelOnShape(QWidget* parent) : TQKLabel(parent) {}

// Goes through global coordinates, so label and shape need not share a parent. The callers check
// shape_ first, as it is dereferenced here.
QPoint TLabelOnShape::ToShape(QPoint at) const { return shape_->mapFromGlobal(mapToGlobal(at)); }

void TLabelOnShape::enterEvent(QEnterEvent* event) {
  TQKLabel::enterEvent(event);
  // Moving from the shape onto a label beside it in the same parent makes the shape lose the mouse
  // first; this call brings its mouse-over colour back.
  if (shape_) shape_->MouseEntered();
}

void TLabelOnShape::leaveEvent(QEvent* event) {
  TQKLabel::leaveEvent(event);
  if (shape_) shape_->MouseLeft();
}

void TLabelOnShape::mousePressEvent(QMouseEvent* event) {
  // Without a shape the label behaves as a plain one; with a shape the event goes there instead of
  // to the label's own handling.
  if (!shape_) return TQKLabel::mousePressEvent(event);
  shape_->MouseDown(event->button(), ToShape(event->position().toPoint()));
}

void TLabelOnShape::mouseMoveEvent(QMouseEvent* event) {
  if (!shape_) return TQKLabel::mouseMoveEvent(event);
  shape_->MouseMove(ToShape(event->position().toPoint()));
}

void TLabelOnShape::mouseReleaseEvent(QMouseEvent* event) {
  if (!shape_) return TQKLabel::mouseReleaseEvent(event);
  shape_->MouseUp(event->button(), ToShape(event->position().toPoint()));
}

}  // namespace hqz
