/*
 * Gives message windows the engine's canvas, either over a widget's painter or over a one-pixel
 * image used only for measuring in the widget's font and resolution.
 */
#include "shell/gui/message_canvas.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "core/gui/qt_canvas.h"

namespace hqz {

QRect MessageScreenRect(const QWidget* widget) {
  QScreen* screen = widget ? widget->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

TFont EngineFontOf(const QWidget& widget) { return ToEngineFont(widget.font()); }

std::unique_ptr<TCanvas> MakeMessageCanvas(QPainter& painter) { return std::make_unique<TQtCanvas>(painter); }

TMessageMeasure::TMessageMeasure(const QWidget& widget) : image_(1, 1, QImage::Format_ARGB32_Premultiplied) {
  // Dots per inch become dots per metre: 96 / 0.0254 is 3779.5, rounded to 3780.
  const int dpmX = static_cast<int>(std::lround(widget.logicalDpiX() / 0.0254));
  const int dpmY = static_cast<int>(std::lround(widget.logicalDpiY() / 0.0254));
  image_.setDotsPerMeterX(dpmX);
  image_.setDotsPerMeterY(dpmY);
  painter_.begin(&image_);
  canvas_ = MakeMessageCanvas(painter_);
  canvas_->Font = EngineFontOf(widget);
}

TMessageMeasure::~TMessageMeasure() {
  // The canvas works through the painter, so it goes first.
  canvas_.reset();
  painter_.end();
}

}  // namespace hqz
