#pragma once
// What the viewer and picker tests share: messages recorded, settings in a
// folder of the test, a test clock for the folder watch, picture files and
// screenshots.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>
#include <string>

#include "controls/gui/base/control_timer.h"
#include "controls/icons/picture_bytes.h"
#include "core/drawing/colours.h"
#include "core/settings/config_store.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz::test {

class TIconWindowTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    OpenConfigStores("Family", "Program", settings.File("user"), settings.File("system"));
  }
  void TearDown() override {
    CloseConfigStores();
    TMessageTest::TearDown();
  }
  // A bitmap of Side x Side in the pictures folder, padded to Bytes: blue
  // in its top-left 20 x 20, green beyond, its bottom-left pixel (the
  // transparent colour) white.
  std::string Bitmap(const std::string& name, int side = 16, size_t bytes = 0) {
    std::string data = Bmp24(side, side, [side](int x, int y) {
      return x == 0 && y == side - 1 ? clWhite : (x < 20 && y < 20 ? clBlue : clGreen);
    });
    if (bytes > data.size()) data.append(bytes - data.size(), '\0');
    WriteFileBytes(pictures.File(name), data);
    return pictures.File(name);
  }
  static QImage Shot(QWidget& widget, const std::string& name) {
    const QImage image = widget.grab().toImage();
    EXPECT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
    EXPECT_TRUE(image.save(QString(HQZ_SHOT_DIR) + "/" + QString::fromStdString(name) + ".png"));
    return image;
  }
  static TColor PixelAt(const QImage& image, int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return RGB(c.red(), c.green(), c.blue());
  }

  TTempDir settings{"icon_window_settings"};
  TTempDir pictures{"icon_window_pictures"};
  TTestControlClock clock;
};

}  // namespace hqz::test
