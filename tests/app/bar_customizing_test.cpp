// The main window's bars customised end to end: a user bar made in the
// customising window, a command dropped on it and given a taken shortcut,
// all of it found again in store 2 under the window's bar manager section
// when the window and its bars are made anew from the store.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include "app/main_bars.h"
#include "app/main_host.h"
#include "app/startup.h"
#include "controls/bars/bar_model.h"
#include "controls/bars/shortcut_word.h"
#include "controls/gui/bars/qt_bar_manager.h"
#include "controls/gui/customizing/bar_name_dialog.h"
#include "controls/gui/customizing/customizing_form.h"
#include "controls/gui/customizing/customizing_registry.h"
#include "controls/gui/customizing/shortcut_box.h"
#include "controls/gui/pages/page_control.h"
#include "core/settings/config_store.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/cp1250_literal.h"
#include "core/text/string_table.h"
#include "shell/gui/actions.h"
#include "shell/gui/main_window.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// The settings folder is redirected before StartProgram, so the program starts on the test's own
// empty folder. dir_ is destroyed only after TearDown, so StopProgram can still write there.
class BarCustomizingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("XDG_CONFIG_HOME", dir_.Path().c_str());
    StartProgram();
  }
  void TearDown() override { StopProgram(); }

  // The customising window opened by the window's command.
  TdxBarCustomizingForm& Customize(TF_Main& window) {
    window.Command("M_ViewCustomizeToolbars")->trigger();
    TdxBarCustomizingForm* form = CustomizingForm();
    EXPECT_NE(form, nullptr);
    return *form;
  }

  test::TTempDir dir_{"hqz_bar_customizing"};
};

// Must be called before the call that opens the dialog: that call blocks, and the zero timer fires
// inside the dialog's own event loop. The name is captured by value because this function has
// returned by then.
void AnswerNameDialog(const QString& name) {
  QTimer::singleShot(0, [name] {
    auto* dialog = qobject_cast<TBarNameDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    dialog->NameBox()->setText(name);
    dialog->accept();
  });
}

// Sends the three events of a drag straight to the widget, without a mouse or a drag loop.
// sendEvent delivers at once, so the events and the mime data may live on the stack.
void DropOn(QWidget& target, const QMimeData& mime, QPoint at) {
  QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(&target, &enter);
  QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(&target, &move);
  QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
  QApplication::sendEvent(&target, &drop);
}

TEST_F(BarCustomizingTest, AUserBarItsCommandAndShortcutComeBackFromStoreTwo) {
  // Answers Yes to the question about the taken shortcut, and lives to the end of the test so that
  // boxes of the second window are counted too.
  TRecordingMessageBoxes boxes(idYes);
  const uint16_t ctrlS = ShortCutOf('S', false, true, false);
  std::string section;
  {
    std::unique_ptr<TF_Main> window = MakeMainWindow();
    window->show();
    // Kept outside the block because the settings are read again under it after this window is
    // gone.
    section = window->BarManagerSection();
    EXPECT_EQ(section, "F_Main\\BarManager");
    TdxBarCustomizingForm& form = Customize(*window);
    TBarManager& manager = form.Manager();
    EXPECT_EQ(manager.Section(), section);
    // The four context menus are registered under their texts.
    ASSERT_EQ(RegisteredContextMenus().size(), 4u);
    EXPECT_EQ(RegisteredContextMenus()[3].Name, LoadStr(1899));

    AnswerNameDialog("Moje polecenia");
    form.NewBar();
    TBar* bar = manager.FindBar("TB_UserToolBar1");
    ASSERT_NE(bar, nullptr);
    auto* toolBar = window->findChild<QToolBar*>("TB_UserToolBar1");
    ASSERT_NE(toolBar, nullptr);

    QMimeData mime;
    // The dragged command travels as its name.
    mime.setData(kBarItemMimeType, "act_DataGlobal");
    DropOn(*toolBar, mime, toolBar->rect().center());
    ASSERT_EQ(bar->ItemLinks().Count(), 1);
    // The link leads to the command's item itself, so the shortcut set later in the window can be
    // read from this reference.
    TBarItem& global = bar->ItemLinks()[0].Item();
    EXPECT_EQ(global.Name, "act_DataGlobal");

    form.PageControl()->setCurrentIndex(kPageContextMenus);
    QDir().mkpath(QString(HQZ_SHOT_DIR));
    // The pictures are for looking at; the test checks only that they could be written.
    EXPECT_TRUE(form.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/customizing_main_window_menus.png"));
    form.PageControl()->setCurrentIndex(kPageCommands);
    // The item has to be selected first, since the shortcut box edits the selected command.
    form.CustomizingSelectItem(global, true);
    EXPECT_TRUE(form.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/customizing_main_window_commands.png"));
    ASSERT_EQ(form.SelectedItem(), &global);
    QTest::keyClick(form.ED_Shortcut(), Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S belongs to act_FileSave, so the key raises one question. The Yes moves the shortcut:
    // act_DataGlobal gets it and act_FileSave is left with 0, not both with the same keys.
    ASSERT_EQ(boxes.Calls.size(), 1u);
    EXPECT_NE(boxes.LastText().find("Czy chcesz usunąć to powiązanie"_cp), std::string::npos);
    EXPECT_EQ(global.ShortCut, ctrlS);
    EXPECT_EQ(manager.FindItem("act_FileSave")->ShortCut, 0);
    form.close();
    // Closing only schedules the form's deletion, and no event loop runs here to carry it out.
    // Without this line the form would still be registered at the next check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CustomizingForm(), nullptr);
    // The window still exists here, so the bars are stored by the customising and do not wait for
    // the window's end.
    EXPECT_TRUE(ConfigStore(2)->ValueExists(section + "\\Bars", "Bars"));
  }
  // The window made anew reads its bars from the store.
  std::unique_ptr<TF_Main> window = MakeMainWindow();
  // The first window was destroyed with its block, so whatever this one shows of the user bar can
  // only come from the store.
  window->show();
  auto* toolBar = window->findChild<QToolBar*>("TB_UserToolBar1");
  ASSERT_NE(toolBar, nullptr);
  EXPECT_EQ(toolBar->windowTitle(), QStringLiteral("Moje polecenia"));
  EXPECT_EQ(window->Command("act_DataGlobal")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
  EXPECT_TRUE(window->Command("act_FileSave")->shortcut().isEmpty());
  TdxBarCustomizingForm& form = Customize(*window);
  TBar* bar = form.Manager().FindBar("TB_UserToolBar1");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Caption, "Moje polecenia");
  ASSERT_EQ(bar->ItemLinks().Count(), 1);
  EXPECT_EQ(bar->ItemLinks()[0].Item().Name, "act_DataGlobal");
  // The certificate items the window linked into its menus stay recorded.
  for (const char* item :
       {"M_PrintEcer", "M_ResEcerCalcRaport", "M_ResEChar", "M_PrintEcerCalcRaport", "M_PrintEChar", "M_ResEcer_EC"})
    EXPECT_TRUE(ConfigReadBool(section, item, 2, false)) << item;
  // Still the one question from the first window: reading the stored bars back raised no box.
  EXPECT_EQ(boxes.Calls.size(), 1u);
}

TEST_F(BarCustomizingTest, AWindowNotCustomisedWritesNoBarsButItsBarSettings) {
  // The quick-customizing setting read for every bar is written back from the main menu's.
  for (const bool quick : {false, true}) {
    ConfigWriteBool(quick, "F_Main", "ToolBars\\QuickCustomizing", 1);
    { std::unique_ptr<TF_Main> window = MakeMainWindow(); }
    // The default is the opposite of the expected value, so a setting that was lost fails the
    // check. With quick true, a missing value would read as false.
    EXPECT_EQ(ConfigReadBool("F_Main", "ToolBars\\QuickCustomizing", 1, !quick), quick);
  }
  EXPECT_EQ(ConfigReadInteger("F_Main", "ToolBars\\Style", 1, -1), bmsFlat);
  // Nothing was customised, so no bar model is stored, although the window does write other values
  // under the same section, as the next check shows.
  EXPECT_FALSE(ConfigStore(2)->ValueExists("F_Main\\BarManager\\Bars", "Bars"));
  EXPECT_TRUE(ConfigReadBool("F_Main\\BarManager", "M_PrintEcer", 2, false));
}

TEST_F(BarCustomizingTest, ADamagedStoredModelGivesTheDesignedBarsAndNamesTheKey) {
  // Written after the program has started but before the window is made, because making the window
  // is what reads the model.
  ConfigWriteString("zepsute", "F_Main\\BarManager\\Bars", "Version", 2);
  TRecordingMessageBoxes boxes(idOK);
  std::unique_ptr<TF_Main> window = MakeMainWindow();
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find("Version"), std::string::npos) << boxes.LastText();
  // The three checks together show the designed state: no user bar, the program's own bar present,
  // and Ctrl+S still on act_FileSave.
  EXPECT_EQ(window->findChild<QToolBar*>("TB_UserToolBar1"), nullptr);
  EXPECT_NE(window->TB_Program(), nullptr);
  EXPECT_TRUE(window->Command("act_FileSave")->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_S));
}

TEST_F(BarCustomizingTest, ANewCommandNeedsACategoryAndIsASubMenuInTheMenuCategory) {
  std::unique_ptr<TF_Main> window = MakeMainWindow();
  TdxBarCustomizingForm& form = Customize(*window);
  TBarManager& manager = form.Manager();
  const TCustomizingHandlers& handlers = CustomizingHandlers();
  ASSERT_TRUE(handlers.AddCommandHandler);
  int32_t none = -1;
  TBarItem* item = nullptr;
  // A category of -1 means none is chosen, and the handler refuses to make a command.
  EXPECT_FALSE(handlers.AddCommandHandler(manager, none, item));
  struct TCase {
    std::string Category;
    TBarItemKind Kind;
    int Text;
    const char* Name;
  };
  // The order of the rows matters: the commands are numbered as they are made, so the second is
  // M_UserCommand2 although its kind differs. The category alone decides between a button
  // captioned with text 1764 and a submenu captioned with text 1765.
  const TCase cases[] = {{"Plik", TBarItemKind::Button, 1764, "M_UserCommand1"},
                         {LoadStr(1766), TBarItemKind::SubItem, 1765, "M_UserCommand2"}};
  for (const TCase& c : cases) {
    int32_t category = manager.IndexOfCategory(c.Category);
    ASSERT_GE(category, 0) << c.Category;
    ASSERT_TRUE(handlers.AddCommandHandler(manager, category, item));
    EXPECT_EQ(item->Name, c.Name);
    EXPECT_EQ(item->Kind(), c.Kind);
    EXPECT_EQ(item->Caption, LoadStr(c.Text));
    EXPECT_EQ(item->ImageIndex, 253);
    EXPECT_EQ(item->Category, category);
  }
  bool ask = true;
  EXPECT_TRUE(handlers.EditCommandHandler(manager, item));
  // The item is the one left by the last pass of the loop, the submenu. The handler leaves ask as
  // it was given, true.
  EXPECT_TRUE(handlers.DeleteCommandHandler(manager, *item, ask));
  EXPECT_TRUE(ask);
}

}  // namespace
}  // namespace hqz
