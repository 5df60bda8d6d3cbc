/*
 * Runs the main window inside the fully started program and checks its menus, pop-up menus,
 * glyphs, title and stored placement. The windows are locals of the test bodies, so they are gone
 * before TearDown stops the program they depend on. Whatever blocks in an event loop of its own,
 * such as the about box, is looked at through WhileOpen, while plain pop-ups are shown, drawn by
 * processEvents and closed in line. Settings live in a folder that lasts for one test, which lets
 * a second window find what the first one stored.
 */
#include "shell/gui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QImage>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <functional>

#include "app/startup.h"
#include "core/base/codepage.h"
#include "core/gui/form_placement.h"
#include "core/messages/message_box.h"
#include "core/settings/config_store.h"
#include "core/testing/recording_launcher.h"
#include "core/testing/recording_message_boxes.h"
#include "project/document/project_document.h"
#include "records/gui/tables/tab_window.h"
#include "shell/gui/about_box.h"
#include "shell/gui/actions.h"
#include "shell/gui/diagnostics_window.h"
#include "shell/gui/err_list.h"
#include "shell/resource_modules.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// The settings stores of a test never touch the user's own: they live in a
// folder of the test's own.
class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before StartProgram, so that the stores are opened in the test's folder.
    qputenv("XDG_CONFIG_HOME", dir_.Path().c_str());
    StartProgram();
  }
  void TearDown() override { StopProgram(); }

  // Outlives TearDown, so the folder is still there while the program stops.
  test::TTempDir dir_{"hqz_main_window"};
};

// The pictures go to the build's screenshot folder, or to the folder
// HQZ_SCREENSHOT_DIR names (scripts/screenshots.sh).
QString ShotFile(const QString& name) {
  // A variable that is set but empty counts as not set, and the build's folder is used.
  const QByteArray own = qgetenv("HQZ_SCREENSHOT_DIR");
  const QString dir = own.isEmpty() ? QString(HQZ_SHOT_DIR) : QString::fromLocal8Bit(own);
  // Creates the missing folders on the way. A failure is not noticed here but shows up as a failed
  // save at the caller.
  QDir().mkpath(dir);
  return dir + "/" + name + ".png";
}

// Runs Check on the next turn of the event loop, once Start has opened
// something modal or a pop-up.
void WhileOpen(const std::function<void()>& start, const std::function<void()>& check) {
  // The check is queued before start is called, because start may not return until the modal
  // window closes; queued afterwards, it would never run and the test would hang. The check must
  // therefore close what it finds. It runs only when an event loop turns, so whatever it captures
  // by reference has to live until then.
  QTimer::singleShot(0, check);
  start();
}

// Takes the object names and not the captions, so the wording of the menu does not matter. A
// separator gives a null string, which compares equal to the "" in an expected list.
QStringList ItemNames(const QMenu& menu) {
  QStringList names;
  for (const QAction* item : menu.actions()) names << (item->isSeparator() ? QString() : item->objectName());
  return names;
}

TEST_F(MainWindowTest, TheHelpMenuShowsTheAboutBoxAndOpensTheWebPage) {
  auto window = CreateMainWindow();
  auto* main = qobject_cast<TF_Main*>(window.get());
  ASSERT_NE(main, nullptr);
  window->show();
  // Both flags stay false if the about box is not the active modal widget when the check runs, so
  // a missing box fails the test after the call instead of passing unseen.
  bool shown = false, withOk = false;
  WhileOpen([&] { main->Command("act_HelpAbout")->ExecuteFor(nullptr); },
            [&] {
              auto* about = qobject_cast<TF_About*>(QApplication::activeModalWidget());
              if (!about) return;
              shown = true;
              withOk = about->Btn_Ok->isVisible();
              EXPECT_TRUE(about->grab().save(ShotFile("about_box")));
              about->reject();
            });
  EXPECT_TRUE(shown) << "the about box opens modally";
  EXPECT_TRUE(withOk);
  EXPECT_TRUE(window->findChildren<TF_About*>().isEmpty()) << "and is freed when it closes";

  // Takes the address in place of the desktop's browser for as long as it lives.
  const TRecordingLauncher launcher;
  main->Command("act_HelpWWW")->ExecuteFor(nullptr);
  EXPECT_EQ(launcher.LastUrl(), "https://hqz.example/");
  // The value comes first, followed by the section and the key. The same window then uses the new
  // address, so the command reads the setting each time it runs.
  ConfigWriteString("https://strona.example/pomoc", "F_Main", "HelpWWW", 1);
  main->Command("act_HelpWWW")->ExecuteFor(nullptr);
  EXPECT_EQ(launcher.LastUrl(), "https://strona.example/pomoc");
}

// The containers belong to the program and outlast the window, so the test looks at them twice:
// filled while the window lives and emptied once the inner block has destroyed it.
TEST_F(MainWindowTest, HandsItsPopUpMenusToTheirContainers) {
  TDM_dxBarPopUpMenus* containers = DM_dxBarPopUpMenus();
  ASSERT_NE(containers, nullptr);
  {
    auto window = CreateMainWindow();
    auto* main = qobject_cast<TF_Main*>(window.get());
    ASSERT_NE(main, nullptr);
    for (const TDM_dxBarPopUpMenus::TContainer& container : containers->Containers()) {
      const QMenu* menu = main->PopupMenu(QString::fromLatin1(container.MenuName));
      EXPECT_EQ(container.Menu, menu) << container.Name;
      // Comparing the two conditions checks both directions: PMC_PlotPrev must have no menu, and
      // every other container must have one.
      EXPECT_EQ(menu == nullptr, std::string(container.Name) == "PMC_PlotPrev") << container.Name;
      if (menu) {
        EXPECT_FALSE(menu->isEmpty()) << container.Name;
      }
    }
    EXPECT_EQ(InstalledTablePopupMenu(), main->PopupMenu("PM_Tab"));

    // A right click on the diagnostics list opens its menu.
    QMenu* errMenu = main->PopupMenu("PM_ErrList");
    ASSERT_NE(errMenu, nullptr);
    EXPECT_EQ(ItemNames(*errMenu),
              (QStringList{"act_ErrListShowError", "act_ErrListCheckItem", "act_ErrListHelpItem", "",
                           "act_ErrListShowCheckBox", "act_ErrListShowHelpBtn", "act_ErrListShowUnderline"}));
    // The list is made without the main window as its parent, so its menu can only come from what
    // the window has handed over.
    TErrList list;
    EXPECT_EQ(list.PopupMenu(), errMenu);
    list.show();
    QMenu* opened = nullptr;
    // The click may keep the menu open in a loop of its own, so the menu is caught and closed from
    // the queued check; closing it lets the click return.
    WhileOpen(
        [&] {
          QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10), list.mapToGlobal(QPoint(10, 10)));
          // Sent to the viewport, because that is where a scrolling widget receives its mouse and
          // menu events.
          QApplication::sendEvent(list.viewport(), &click);
        },
        [&] {
          opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
          if (opened) opened->close();
        });
    EXPECT_EQ(opened, errMenu);
  }
  // The window is gone here, and a pointer still held by a container would lead to a freed menu.
  for (const TDM_dxBarPopUpMenus::TContainer& container : containers->Containers())
    EXPECT_EQ(container.Menu, nullptr) << container.Name << " forgets the menu of a window that went";
  EXPECT_EQ(InstalledTablePopupMenu(), nullptr);
  // A list made after the window went must cope with having no menu.
  TErrList later;
  EXPECT_EQ(later.PopupMenu(), nullptr);
}

TEST_F(MainWindowTest, TheCommandsOfTheBarsShowTheirGlyphs) {
  auto window = CreateMainWindow();
  auto* main = qobject_cast<TF_Main*>(window.get());
  ASSERT_NE(main, nullptr);
  // Only the program's own commands are checked; separators and other plain actions on the bars
  // are passed over.
  for (QToolBar* bar : {main->TB_Program(), main->TB_Data()})
    for (QAction* item : bar->actions())
      if (qobject_cast<TActionBase*>(item)) {
        EXPECT_FALSE(item->icon().isNull()) << item->objectName().toStdString();
      }
  // Here every entry but the separators needs an icon, whatever its type.
  for (const char* name : {"PM_EDIT", "PM_ComboBox", "PM_Tab", "PM_PrnPrev", "PM_ErrList", "PM_Picture", "PM_Draw"})
    for (QAction* item : main->PopupMenu(name)->actions())
      if (!item->isSeparator()) {
        EXPECT_FALSE(item->icon().isNull()) << name << " " << item->objectName().toStdString();
      }
  for (const char* name : {"act_FileNewData", "act_FileSave", "act_EditExCopy", "act_WindowCascade", "act_HelpAbout"})
    EXPECT_FALSE(main->Command(name)->icon().isNull()) << name;
  // The menu bar's calculation shows its caption alone.
  QAction* calc = window->findChild<QAction*>("M_Calc");
  ASSERT_NE(calc, nullptr);
  EXPECT_TRUE(calc->icon().isNull());
  EXPECT_EQ(calc->text(), "Obliczenia");
}

// Pictures of the window, each of its menus and pop-up menus (the
// diagnostics list's among them) for anyone to look at.
TEST_F(MainWindowTest, RendersTheWindowItsMenusAndTheDiagnosticsPopUp) {
  auto window = CreateMainWindow();
  auto* main = qobject_cast<TF_Main*>(window.get());
  ASSERT_NE(main, nullptr);
  window->resize(1024, 700);
  window->show();
  EXPECT_TRUE(window->grab().save(ShotFile("main_window")));
  const QStringList menus = {"&Plik", "&Edycja", "&Widok", "&Dane", "&Wyniki", "&Okno", "Pomo&c"};
  for (const QString& title : menus) {
    QMenu* menu = main->Menu(title);
    ASSERT_NE(menu, nullptr) << title.toStdString();
    // Does not block, so the menu can be drawn, saved and closed without WhileOpen.
    menu->popup(window->mapToGlobal(QPoint(0, 0)));
    QApplication::processEvents();
    QString name = title;
    name.remove('&');
    EXPECT_TRUE(menu->grab().save(ShotFile("menu_" + name.toLower())));
    menu->close();
  }
  // Opened before the next picture, so that the frame is saved with the diagnostics in it.
  ShowDiagnosticsWindow(DM_Dat()->ErrListData(), main->MdiArea());
  QApplication::processEvents();
  EXPECT_TRUE(window->grab().save(ShotFile("main_window_diagnostics")));
  for (const char* name : {"PM_ErrList", "PM_EDIT", "PM_ComboBox", "PM_Tab", "PM_PrnPrev", "PM_Picture", "PM_Draw"}) {
    QMenu* popup = main->PopupMenu(name);
    ASSERT_NE(popup, nullptr) << name;
    popup->popup(window->mapToGlobal(QPoint(200, 200)));
    QApplication::processEvents();
    const QImage shot = popup->grab().toImage();
    // Drops the three characters "PM_" and puts the new prefix in front: PM_ErrList is saved as
    // popup_errlist.
    EXPECT_TRUE(shot.save(ShotFile(QString::fromLatin1(name).mid(3).toLower().prepend("popup_"))));
    // Catches a menu that came out collapsed: the seven entries of PM_ErrList must take up more
    // than 42 pixels.
    EXPECT_GT(shot.height(), popup->actions().size() * 6) << name;
    popup->close();
  }
}

TEST_F(MainWindowTest, IsAnMdiFrameWithTheProgramsTitle) {
  auto window = CreateMainWindow();
  auto* main = qobject_cast<TF_Main*>(window.get());
  ASSERT_NE(main, nullptr);
  EXPECT_NE(main->MdiArea(), nullptr);
  EXPECT_EQ(main->windowTitle().toStdString(), "Velto HQZ 4.7 Pro");
  window->show();
  const QImage shot = window->grab().toImage();
  // The picture is measured in device pixels and the window in logical ones, so the two agree at a
  // scale of 1.
  EXPECT_EQ(shot.width(), window->width());
}

TEST_F(MainWindowTest, AsksToSaveUnderTheProgramsTitleAndOffersTheOptions) {
  auto window = CreateMainWindow();
  auto* main = qobject_cast<TF_Main*>(window.get());
  ASSERT_NE(main, nullptr);
  // The document asks its questions through this interface, which must be there once the main
  // window exists.
  ASSERT_NE(DM_Dat()->Ui(), nullptr);
  {
    const TRecordingMessageBoxes boxes{idNo};
    EXPECT_EQ(DM_Dat()->Ui()->AskSaveCurrent("Zapisać?"), idNo);
    ASSERT_EQ(boxes.Calls.size(), 1u);
    EXPECT_EQ(boxes.Calls[0].Caption, "Velto HQZ 4.7 Pro");
    // The flags are compared whole, so a further flag or a different default button fails as well.
    EXPECT_EQ(boxes.Calls[0].Flags, static_cast<uint32_t>(mbYesNoCancel | mbIconQuestion));
  }
  // Brings the enabled state up to date before it is read.
  main->Command("M_Parameters")->UpdateFor(nullptr);
  EXPECT_TRUE(main->Command("M_Parameters")->isEnabled());
}

// Three windows follow one another, and the store is read between them, so a failure shows whether
// writing or restoring went wrong.
TEST_F(MainWindowTest, ComesBackWhereItWasClosed) {
  const std::string section = "ControlSize\\F_Main";
  {
    auto window = CreateMainWindow();
    window->show();
    window->setGeometry(40, 30, 700, 500);
    // Closing writes the placement, so it must happen before the values are read below.
    window->close();
  }
  EXPECT_EQ(ConfigReadInteger(section, "Width", kWindowPlacementStore, -1), 700);
  EXPECT_EQ(ConfigReadString(section, "Maximized", kWindowPlacementStore, ""), "0");
  {
    auto window = CreateMainWindow();
    EXPECT_EQ(window->size(), QSize(700, 500));
    // The position is compared with the stored one and not with 40 and 30, since the platform may
    // put the frame elsewhere.
    EXPECT_EQ(window->pos(), QPoint(ConfigReadInteger(section, "Left", kWindowPlacementStore, -1),
                                    ConfigReadInteger(section, "Top", kWindowPlacementStore, -1)));
    window->showMaximized();
    window->close();
  }
  EXPECT_EQ(ConfigReadString(section, "Maximized", kWindowPlacementStore, ""), "1");
  auto window = CreateMainWindow();
  // The window was never shown, so the state must already have been restored when it was created.
  EXPECT_TRUE(window->windowState().testFlag(Qt::WindowMaximized));
}

}  // namespace
}  // namespace hqz
