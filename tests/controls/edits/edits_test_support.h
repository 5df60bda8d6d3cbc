#pragma once
// What the window tests of the edits share: a shown, active window, its
// screenshot and typing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>
#include <string>

#include "core/drawing/canvas.h"
#include "core/text/string_table.h"

namespace hqz {

inline void ShowActive(QWidget& window) {
  // The platform here does not pass the layout's size on by itself.
  window.resize(window.size().expandedTo(window.minimumSizeHint()));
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

// One typed character, also one beyond Latin-1 (which QTest cannot type).
inline void TypeCharacter(QWidget& widget, QChar character) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
  QApplication::sendEvent(&widget, &press);
}

inline TColor PixelAt(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return RGB(c.red(), c.green(), c.blue());
}

}  // namespace hqz
