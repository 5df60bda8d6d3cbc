/*
 * Draws a bevel and a picture, and ties these and three ready-made controls to a field's
 * visibility. Each ShowFieldValue hands over to FollowField, and only the speed button passes true
 * to take the enabled state as well. The setters of bevel and image store the value and ask for a
 * repaint; the paint handlers read it later.
 */
#include "controls/gui/fields/db_misc.h"

#include <QPainter>

#include "core/drawing/canvas.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"

namespace hqz {

// ---- bevel ----

TQKDBBevel::TQKDBBevel(QWidget* parent) : QWidget(parent), TFieldControlBase(*this, fckDisplay, false) {
  resize(50, 50);
}

void TQKDBBevel::SetStyle(TBevelStyle style) {
  if (style == style_) return;
  style_ = style;
  update();
}

void TQKDBBevel::SetShape(TBevelShape shape) {
  if (shape == shape_) return;
  shape_ = shape;
  update();
}

// Two shades swapped by style make the relief: lowered starts with the shadow colour, raised with
// the highlight.
void TQKDBBevel::DrawBevel(TCanvas& canvas) const {
  const int w = width(), h = height();
  const TColor first = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
  const TColor second = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
  canvas.Pen = {first, 1, TPenStyle::psSolid};
  canvas.Brush.Style = TBrushStyle::bsClear;
  auto row = [&](int y, TColor c) {
    canvas.Pen.Color = c;
    canvas.Line({0, y}, {w, y});
  };
  auto column = [&](int x, TColor c) {
    canvas.Pen.Color = c;
    canvas.Line({x, 0}, {x, h});
  };
  switch (shape_) {
    case bsBox:
      // The corners on the right and bottom take the second colour.
      canvas.Line({0, h - 1}, {0, 0});
      canvas.Line({0, 0}, {w - 1, 0});
      canvas.Pen.Color = second;
      canvas.Line({w - 1, 0}, {w - 1, h - 1});
      // Ending at x = -1 carries the line across the left column, so the bottom left corner is
      // also repainted in the second colour.
      canvas.Line({w - 1, h - 1}, {-1, h - 1});
      break;
    case bsFrame:
      // Two outlines one pixel apart; at 50 by 50 they are 1,1,50,50 and 0,0,49,49. The first
      // colour is drawn last and wins where they cross, and the clear brush keeps the inside
      // unfilled.
      canvas.Pen.Color = second;
      canvas.Rectangle({1, 1, w, h});
      canvas.Pen.Color = first;
      canvas.Rectangle({0, 0, w - 1, h - 1});
      break;
    case bsTopLine:
      row(0, first);
      row(1, second);
      break;
    case bsBottomLine:
      row(h - 2, first);
      row(h - 1, second);
      break;
    case bsLeftLine:
      column(0, first);
      column(1, second);
      break;
    case bsRightLine:
      column(w - 2, first);
      column(w - 1, second);
      break;
    case bsSpacer: break;  // drawn only in a designer
  }
}

void TQKDBBevel::ShowFieldValue() { FollowField(false); }

// A true result from HintRefused ends the handling here, and QWidget never sees the event.
bool TQKDBBevel::event(QEvent* event) { return HintRefused(event) || QWidget::event(event); }

void TQKDBBevel::paintEvent(QPaintEvent*) {
  TQtCanvas canvas(this);
  DrawBevel(canvas);
}

// ---- image ----

TQKDBImage::TQKDBImage(QWidget* parent) : QWidget(parent), TFieldControlBase(*this, fckDisplay, false) {}

void TQKDBImage::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  update();
}

void TQKDBImage::ShowFieldValue() { FollowField(false); }

bool TQKDBImage::event(QEvent* event) { return HintRefused(event) || QWidget::event(event); }

void TQKDBImage::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  // Drawn in its own size: a larger picture is cut off at the widget's edge, a smaller one leaves
  // the rest unpainted.
  painter.drawPixmap(0, 0, picture_);
}

// ---- notebook, tab set, speed button ----

TQKDBNotebook::TQKDBNotebook(QWidget* parent) : TQKNotebook(parent), TFieldControlBase(*this, fckDisplay, true) {}

void TQKDBNotebook::ShowFieldValue() { FollowField(false); }

TQKDBTabSetExt::TQKDBTabSetExt(QWidget* parent) : TQKTabSetExt(parent), TFieldControlBase(*this, fckDisplay, true) {}

void TQKDBTabSetExt::ShowFieldValue() { FollowField(false); }

// Passing false for windowed makes HasWindow and TakeFocus answer false for this button, unlike
// the notebook and tab set above.
TQKDBSpeedButton::TQKDBSpeedButton(QWidget* parent)
    : TQKSpeedButton(parent), TFieldControlBase(*this, fckDisplay, false) {}

void TQKDBSpeedButton::ShowFieldValue() { FollowField(true); }

}  // namespace hqz
