#pragma once
// What the check-box, group and shape tests share: a shown window and its
// screenshot.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <string>

#include "core/drawing/canvas.h"

namespace hqz {

inline void ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The widget as it paints, also written to the screenshots folder.
inline QImage Shot(QWidget& widget, const std::string& name) {
  const QImage image = widget.grab().toImage();
  EXPECT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(image.save(QString(HQZ_SHOT_DIR) + "/" + QString::fromStdString(name) + ".png"));
  return image;
}

inline TColor PixelAt(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return RGB(c.red(), c.green(), c.blue());
}

}  // namespace hqz
