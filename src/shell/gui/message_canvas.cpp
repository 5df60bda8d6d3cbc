#include "shell/gui/message_canvas.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

#include "core/gui/qt_canvas.h"

namespace hqz {

QRect MessageScreenRect(const QWidget* Widget) {
  QScreen* screen = Widget ? Widget->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

TFont EngineFontOf(const QWidget& Widget) { return ToEngineFont(Widget.font()); }

std::unique_ptr<TCanvas> MakeMessageCanvas(QPainter& Painter) { return std::make_unique<TQtCanvas>(Painter); }

TMessageMeasure::TMessageMeasure(const QWidget& Widget) : image_(1, 1, QImage::Format_ARGB32_Premultiplied) {
  const int dpmX = static_cast<int>(std::lround(Widget.logicalDpiX() / 0.0254));
  const int dpmY = static_cast<int>(std::lround(Widget.logicalDpiY() / 0.0254));
  image_.setDotsPerMeterX(dpmX);
  image_.setDotsPerMeterY(dpmY);
  painter_.begin(&image_);
  canvas_ = MakeMessageCanvas(painter_);
  canvas_->Font = EngineFontOf(Widget);
}

TMessageMeasure::~TMessageMeasure() {
  canvas_.reset();
  painter_.end();
}

}  // namespace hqz
