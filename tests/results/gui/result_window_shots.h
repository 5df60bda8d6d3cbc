#pragma once
// Pictures of the result windows for a person to look at, and the pixel
// counts the window tests judge them by.
#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

namespace hqz::test {

inline int CountPixels(const QImage& image, bool (*wanted)(QColor)) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += wanted(image.pixelColor(x, y)) ? 1 : 0;
  return count;
}
// The no-results text is painted in red.
inline bool Red(QColor c) { return c.red() > 180 && c.green() < 80 && c.blue() < 80; }
// The cells of the room tables are tinted green.
inline bool Tinted(QColor c) { return c.green() > c.red() + 10 && c.green() > c.blue() + 10; }

inline QImage Shot(QWidget& window, const char* name) {
  QDir().mkpath(HQZ_SHOT_DIR);
  QImage image = window.grab().toImage();
  EXPECT_TRUE(image.save(QString(HQZ_SHOT_DIR) + "/" + name));
  return image;
}

}  // namespace hqz::test
