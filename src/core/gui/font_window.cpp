#include "core/gui/font_window.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include "core/base/core_globals.h"
#include "core/drawing/drawing_globals.h"
#include "core/gui/qt_canvas.h"
#include "core/gui/scroller.h"
#include "core/input/value_entry.h"

namespace hqz {

TFontWindow::TFontWindow(QWidget* parent) : TWindow(parent) {
  // The table font is taken at once; the first paint finds the cell measured.
  FontChanged();
}

void TFontWindow::SetccYMul(double value) {
  if (value == ccYMul_) return;
  if (!CheckFloatRequired(0, value, 0.9, 20)) return;
  ccYMul_ = value;
  ApplyRowHeight();
  viewport()->update();
}

void TFontWindow::SetDefaultFont(bool value) {
  defaultFont_ = value;
  if (value) FontChanged();
}

void TFontWindow::SetFont(const TFont& font) {
  font_ = font;
  FontChanged();
}

void TFontWindow::FontChanged() {
  if (defaultFont_) font_ = DrawingGlobals().TableFont;
  cell_ = MeasureCharCell(font_);
  // The widget's own font follows, for whatever Qt draws in the window itself.
  setFont(ToQFont(font_, viewport()->logicalDpiY()));
  ApplyRowHeight();
  viewport()->update();
}

void TFontWindow::ApplyRowHeight() {
  rowHeight_ = RowHeightOf(cell_.CharHeight, cell_.ExternalLeading, ccYMul_);
  if (Scroller()) Scroller()->SetUnits(cell_.CharWidth, rowHeight_);
}

TCharCell TFontWindow::MeasureCharCell(const TFont& font) const {
  // Measured on an image of the screen's resolution with the canvas the
  // window paints with, so that the cell is the one painting uses.
  QImage image(1, 1, QImage::Format_ARGB32);
  const double dotsPerMeterX = viewport()->logicalDpiX() / 0.0254;
  const double dotsPerMeterY = viewport()->logicalDpiY() / 0.0254;
  image.setDotsPerMeterX(qRound(dotsPerMeterX));
  image.setDotsPerMeterY(qRound(dotsPerMeterY));
  TQtCanvas canvas(&image);
  canvas.Font = font;
  const TSize sample = canvas.TextExtent(kCharCellSample);
  const TFontMetrics metrics = canvas.FontMetrics();
  return {CharWidthOfSample(sample.cx), sample.cy, metrics.ExternalLeading};
}

void TFontWindow::Paint(TCanvas&, const QRect&) {}

void TFontWindow::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  TQtCanvas canvas(painter);
  try {
    if (Scroller()) Scroller()->BeginView(painter);
    canvas.Font = font_;
    canvas.Brush.Color = FromQColor(viewport()->palette().color(viewport()->backgroundRole()));
    Paint(canvas, event->rect());
    if (Scroller()) Scroller()->EndView();
  } catch (const std::exception& error) {
    ReportException(error);
  }
}

void TFontWindow::wheelEvent(QWheelEvent* event) {
  TScroller* scroller = Scroller();
  const int delta = event->angleDelta().y();
  if (!scroller || delta == 0) {
    event->ignore();
    return;
  }
  event->accept();
  try {
    if (delta > 0)
      scroller->ScrollTo(scroller->XPos(), scroller->YPos() - scroller->YLine);
    else
      scroller->ScrollTo(scroller->XPos(), scroller->YPos() + scroller->YLine);
  } catch (const std::exception& error) {
    ReportException(error);
  }
}

void InstallTableFontFollower() {
  DrawingGlobals().TableFontChanged = [] {
    for (QWidget* widget : QApplication::allWidgets())
      if (auto* window = qobject_cast<TFontWindow*>(widget); window && window->DefaultFont()) window->FontChanged();
  };
}

bool TFontWindow::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && !CoreGlobals().ShowHints) {
    // Hints are off in the program's options: the request is refused.
    event->ignore();
    return true;
  }
  return TWindow::event(event);
}

}  // namespace hqz
