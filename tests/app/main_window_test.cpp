#include "shell/gui/main_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QWidget>

#include "app/startup.h"
#include "core/base/codepage.h"

namespace hqz {
namespace {

TEST(MainWindow, IsAnMdiFrameWithTheProgramsTitle) {
  // The settings stores of a test never touch the user's own.
  const QString config = QString(HQZ_SHOT_DIR) + "/config";
  QDir().mkpath(config);
  qputenv("XDG_CONFIG_HOME", config.toUtf8());
  StartProgram();
  auto window = CreateMainWindow();
  auto* main = qobject_cast<TF_Main*>(window.get());
  ASSERT_NE(main, nullptr);
  EXPECT_NE(main->MdiArea(), nullptr);
  EXPECT_EQ(main->windowTitle().toStdString(), "Velto HQZ 4.7 Pro");
  window->show();
  // A picture of the window for anyone to look at.
  QDir().mkpath(HQZ_SHOT_DIR);
  const QImage shot = window->grab().toImage();
  EXPECT_EQ(shot.width(), window->width());
  EXPECT_TRUE(shot.save(QString(HQZ_SHOT_DIR) + "/main_window.png"));
  window.reset();
  StopProgram();
}

}  // namespace
}  // namespace hqz
