#pragma once
// Drawing and measuring the message windows' marked-up texts: the engine's
// canvas over a widget's painter, and a measuring canvas with the widget's
// resolution for sizes computed before anything is painted.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <memory>

#include "core/drawing/canvas.h"

class QWidget;

namespace hqz {

// The usable area of the screen a widget is on (the primary screen when it is
// on none).
QRect MessageScreenRect(const QWidget* widget);

// The engine font of a widget's font (its family, size in points and styles).
TFont EngineFontOf(const QWidget& widget);

// The engine's canvas over an open painter (not owned).
std::unique_ptr<TCanvas> MakeMessageCanvas(QPainter& painter);

// A canvas that only measures, at the resolution of the given widget, with
// the widget's font selected.
class TMessageMeasure {
 public:
  explicit TMessageMeasure(const QWidget& widget);
  ~TMessageMeasure();
  TMessageMeasure(const TMessageMeasure&) = delete;
  TMessageMeasure& operator=(const TMessageMeasure&) = delete;

  TCanvas& Canvas() { return *canvas_; }

 private:
  QImage image_;
  QPainter painter_;
  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace hqz
