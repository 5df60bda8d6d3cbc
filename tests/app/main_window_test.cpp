#include "shell/gui/main_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QWidget>

#include "app/startup.h"
#include "core/base/codepage.h"
#include "core/gui/form_placement.h"
#include "core/messages/message_box.h"
#include "core/settings/config_store.h"
#include "core/testing/recording_message_boxes.h"
#include "project/document/project_document.h"
#include "shell/gui/actions.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// The settings stores of a test never touch the user's own: they live in a
// folder of the test's own.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("XDG_CONFIG_HOME", dir_.Path().c_str());
    StartProgram();
  }
  void TearDown() override { StopProgram(); }

  test::TTempDir dir_{"hqz_main_window"};
};

TEST_F(MainWindowTest, IsAnMdiFrameWithTheProgramsTitle) {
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
}

TEST_F(MainWindowTest, AsksToSaveUnderTheProgramsTitleAndOffersTheOptions) {
  auto window = CreateMainWindow();
  auto* main = qobject_cast<TF_Main*>(window.get());
  ASSERT_NE(main, nullptr);
  ASSERT_NE(DM_Dat()->Ui(), nullptr);
  {
    const TRecordingMessageBoxes boxes{idNo};
    EXPECT_EQ(DM_Dat()->Ui()->AskSaveCurrent("Zapisać?"), idNo);
    ASSERT_EQ(boxes.Calls.size(), 1u);
    EXPECT_EQ(boxes.Calls[0].Caption, "Velto HQZ 4.7 Pro");
    EXPECT_EQ(boxes.Calls[0].Flags, static_cast<uint32_t>(mbYesNoCancel | mbIconQuestion));
  }
  main->Command("M_Parameters")->UpdateFor(nullptr);
  EXPECT_TRUE(main->Command("M_Parameters")->isEnabled());
}

TEST_F(MainWindowTest, ComesBackWhereItWasClosed) {
  const std::string section = "ControlSize\\F_Main";
  {
    auto window = CreateMainWindow();
    window->show();
    window->setGeometry(40, 30, 700, 500);
    window->close();
  }
  EXPECT_EQ(ConfigReadInteger(section, "Width", kWindowPlacementStore, -1), 700);
  EXPECT_EQ(ConfigReadString(section, "Maximized", kWindowPlacementStore, ""), "0");
  {
    auto window = CreateMainWindow();
    EXPECT_EQ(window->size(), QSize(700, 500));
    EXPECT_EQ(window->pos(), QPoint(ConfigReadInteger(section, "Left", kWindowPlacementStore, -1),
                                    ConfigReadInteger(section, "Top", kWindowPlacementStore, -1)));
    window->showMaximized();
    window->close();
  }
  EXPECT_EQ(ConfigReadString(section, "Maximized", kWindowPlacementStore, ""), "1");
  auto window = CreateMainWindow();
  EXPECT_TRUE(window->windowState().testFlag(Qt::WindowMaximized));
}

}  // namespace
}  // namespace hqz
