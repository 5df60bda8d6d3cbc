// The main window's screen check, alternative shortcuts, menu linking, the
// hidden test mode and the program's hints, over a host that records.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <filesystem>
#include <map>

#include "core/base/codepage.h"
#include "core/settings/config_store.h"
#include "records/gui/controls/hint_window.h"
#include "shell/err_list_data.h"
#include "shell/gui/actions.h"
#include "shell/gui/base_form.h"
#include "shell/gui/dm_actions.h"
#include "shell/gui/main_window.h"
#include "shell/gui/program_hints.h"
#include "shell/shell_globals.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Gives the window fixed answers and records what the tests assert on: Calls keeps the order of
// running and loading, Opened the data window ids asked for, ConfigEdits a count. The other
// overrides do nothing or return a constant, so a command may pass through them unnoticed.
class TStubHost final : public IMainWindowHost {
 public:
  bool NewProject() override { return false; }
  bool OpenWithDialog() override { return false; }
  bool Save() override { return true; }
  void SaveAs() override {}
  bool QuerySave(const std::string&) override { return false; }
  void NewFromTemplate() override {}
  void OpenFile(const std::string&, bool) override {}
  bool ProjectHasParts() override { return true; }
  void PrepareBatchCalculation() override {}
  std::string ProjectFileName() override { return "bez nazwy1.hxd"; }
  bool ProjectUntitled() override { return true; }
  bool ProjectBusy() override { return false; }
  void LinkRecords() override {}
  void LoadConfig() override {}
  void SaveConfig() override {}
  void SaveErrListLayout() override {}
  void ClearProject() override {}
  void StopAutoSave() override {}
  void StartAutoSave() override {}
  // With 0 returned, Calculate goes on to LoadResultsAfterRun; the two entries in Calls let a test
  // compare their order.
  uint8_t RunCalculation(QWidget*) override {
    Calls.push_back("run");
    return 0;
  }
  void LoadResultsAfterRun() override { Calls.push_back("load results"); }
  // Hands out a reference to a member, so the host has to outlive the window that uses it.
  TErrListData& DiagnosticsList() override { return list; }
  // Says yes to whatever id is asked for, which leaves Opened as the record of the window that was
  // really requested.
  bool HasDataWindow(int32_t) override { return true; }
  void OpenDataWindow(int32_t id, QWidget*) override { Opened.push_back(id); }
  void LoadCatalogues() override {}
  void StoreCatalogues() override {}
  bool EndAfterBatch() override { return true; }
  bool EditConfig() override {
    ++ConfigEdits;
    return true;
  }
  int ConfigEdits = 0;

  TErrListData list;
  std::vector<int32_t> Opened;
  std::vector<std::string> Calls;
};

class MainWindowShellTest : public TMessageTest {
 protected:
  // The stores are opened before the window is made, because its constructor links the certificate
  // items and records them under F_Main\BarManager. Both stores lie inside the temporary
  // directory, so the records stay within this fixture.
  void SetUp() override {
    TMessageTest::SetUp();
    OpenConfigStores("HQZTest", "MainWindow", std::filesystem::path(dir_.Path()) / "user",
                     std::filesystem::path(dir_.Path()) / "system");
    window_ = std::make_unique<TF_Main>(host_);
    window_->FirstPaint = false;  // no command line handled here
  }
  // The reverse of SetUp: the window goes first, while the stores and the host it was built on
  // still exist.
  void TearDown() override {
    window_.reset();
    CloseConfigStores();
    TMessageTest::TearDown();
  }

  // Gives the object names of a menu's items in order, without the separators. For "&Edycja" that
  // is 11 names, although the menu holds 14 actions. Asking through Menu() also fills the menu, so
  // a test that wants to see it still empty has to reach it through the menu bar.
  QStringList Names(const QString& menu) const {
    QStringList names;
    for (const QAction* action : window_->Menu(menu)->actions())
      if (!action->isSeparator()) names << action->objectName();
    return names;
  }

  TTempDir dir_{"hqz_main_window_shell"};
  TStubHost host_;
  // Declared after host_, so that it is also destroyed before it if TearDown is not reached.
  std::unique_ptr<TF_Main> window_;
};

// One side too small is enough for the box: 1280x700 fails by its height and 1000x900 by its
// width, while exactly 1024x768 passes. The return value is true when the box was shown.
TEST_F(MainWindowShellTest, AScreenSmallerThan1024x768GivesTheErrorBox) {
  struct TCase {
    QSize Screen;
    bool Box;
  };
  for (const TCase c : {TCase{{800, 600}, true}, TCase{{1024, 768}, false}, TCase{{1280, 700}, true},
                        TCase{{1000, 900}, true}, TCase{{1920, 1080}, false}}) {
    SCOPED_TRACE(c.Screen.width());
    boxes.Calls.clear();
    EXPECT_EQ(TF_Main::CheckScreenSize(c.Screen), c.Box);
    // Stops the test on a wrong count, so that the text check below does not index an empty list.
    ASSERT_EQ(boxes.Calls.size(), c.Box ? 1u : 0u);
    if (c.Box) {
      EXPECT_EQ(ToUtf8(boxes.Calls[0].Text), "Program wymaga ekranu o rozdzielczości co najmniej 1024x768.");
    }
  }
  // Without a display (the offscreen platform) showing asks nothing.
  boxes.Calls.clear();
  window_->show();
  EXPECT_TRUE(boxes.Calls.empty());
}

// Each command keeps its usual key first and gets the alternative after it. The order matters,
// since shortcut() returns the first of the list.
TEST_F(MainWindowShellTest, ShowingAddsTheAlternativeEditShortcuts) {
  window_->show();
  window_->hide();
  window_->show();  // once only
  TDM_Actions& a = *DM_Actions();
  // Compares the whole list, so a second addition by the repeated show would appear here as a
  // third or fourth entry. The checks that follow look at the last entry and would not notice it.
  EXPECT_EQ(a.act_EditExCut->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+X"), QKeySequence("Shift+Del")}));
  EXPECT_EQ(a.act_EditExCopy->shortcuts().back(), QKeySequence("Ctrl+Ins"));
  EXPECT_EQ(a.act_EditExPaste->shortcuts().back(), QKeySequence("Shift+Ins"));
  EXPECT_EQ(a.act_EditExUndo->shortcuts().back(), QKeySequence("Alt+Backspace"));
  EXPECT_EQ(a.act_EditExCut->shortcut(), QKeySequence("Ctrl+X"));  // the one the menus show
}

// The item goes before the Before item if the menu has it, else after the After item, else at the
// end. With the menu C, A and no B it lands behind A, giving C, A, X. An item already in the menu
// keeps its place, and in all these cases the link is recorded in the settings.
TEST_F(MainWindowShellTest, AnItemIsLinkedBeforeTheFirstNamedItemOrAfterTheSecondAndRecorded) {
  struct TCase {
    const char* Name;
    QStringList Menu;
    const char* Before;
    const char* After;
    QStringList Result;
  };
  const TCase cases[] = {
      {"already there", {"A", "X", "B"}, "B", "A", {"A", "X", "B"}},
      {"before the first", {"A", "B", "C"}, "B", "A", {"A", "X", "B", "C"}},
      {"after the second", {"A", "C"}, "B", "A", {"A", "X", "C"}},
      {"after the last", {"C", "A"}, "B", "A", {"C", "A", "X"}},
      {"neither: at the end", {"C"}, "B", "A", {"C", "X"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    QMenu menu;
    QAction item;
    item.setObjectName("X");
    for (const QString& name : c.Menu) {
      if (name == "X") {
        // Puts in the very action that is linked later, so the first case tests that it is
        // recognised and not moved or doubled.
        menu.addAction(&item);
        continue;
      }
      menu.addAction(name)->setObjectName(name);
    }
    // All cases share the key X. Without this reset the true left by the case before would satisfy
    // the last check even if nothing had been recorded.
    ConfigWriteBool(false, "F_Test\\BarManager", "X", 2);
    LinkMenuItem(menu, item, c.Before, c.After, "F_Test\\BarManager");
    QStringList names;
    for (const QAction* action : menu.actions()) names << action->objectName();
    EXPECT_EQ(names, c.Result);
    EXPECT_TRUE(ConfigReadBool("F_Test\\BarManager", "X", 2, false));
  }
}

// A later start finds the items recorded and leaves the settings files alone:
// each write would replace a file and wait for the disk.
TEST_F(MainWindowShellTest, ALaterStartRewritesNoSettingsFile) {
  // Maps each settings file to its inode. A new file put in place of the old one gets another
  // inode even when its bytes are equal, which a comparison of contents would miss.
  auto inodes = [this] {
    std::map<std::string, ino_t> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.Path())) {
      struct stat st {};
      if (entry.is_regular_file() && ::stat(entry.path().c_str(), &st) == 0) found[entry.path().string()] = st.st_ino;
    }
    return found;
  };
  // The first window is destroyed before the snapshot, so anything written while it closes is
  // already counted and the comparison covers the second construction alone. The stores stay open
  // in between.
  window_.reset();
  const std::map<std::string, ino_t> before = inodes();
  // Two empty maps would compare equal and prove nothing.
  ASSERT_FALSE(before.empty());
  window_ = std::make_unique<TF_Main>(host_);
  EXPECT_EQ(inodes(), before);
  EXPECT_TRUE(ConfigReadBool("F_Main\\BarManager", "M_PrintEChar", 2, false));
}

TEST_F(MainWindowShellTest, TheCertificateItemsAreLinkedInTheirMenusAndRecorded) {
  const QStringList file = Names("&Plik");
  // Neighbours are compared by index. If both names were missing, the check would still fail,
  // because indexOf gives -1 for each and -1 + 1 is 0.
  EXPECT_EQ(file.indexOf("M_PrintEcer") + 1, file.indexOf("M_PrintEcerCalcRaport"));
  EXPECT_EQ(file.indexOf("M_PrintEcerCalcRaport") + 1, file.indexOf("M_PrintEChar"));
  EXPECT_EQ(file.indexOf("M_PrintEChar") + 1, file.indexOf("act_FileClose"));
  const QStringList results = Names("&Wyniki");
  EXPECT_EQ(results.indexOf("M_ResEcer_EC") + 1, results.indexOf("M_ResEcerCalcRaport"));
  EXPECT_EQ(results.indexOf("M_ResEChar") + 1, results.indexOf("act_ResBCSet"));
  for (const char* name :
       {"M_PrintEcer", "M_ResEcerCalcRaport", "M_ResEChar", "M_PrintEcerCalcRaport", "M_PrintEChar", "M_ResEcer_EC"})
    EXPECT_TRUE(ConfigReadBool("F_Main\\BarManager", name, 2, false)) << name;
}

// The status line takes the part after the first bar, or the whole hint if there is none, so
// "A|B|C" leaves "B|C". Markup codes are dropped, a doubled exclamation mark becomes one, and \n
// and \r each turn into a space.
TEST_F(MainWindowShellTest, HintsGoToTheStatusLineOnOneLineWithoutMarkup) {
  struct TCase {
    const char* Hint;
    const char* Status;
  };
  for (const TCase c :
       {TCase{"Zapisz", "Zapisz"}, TCase{"Krótka|Długa podpowiedź", "Długa podpowiedź"},
        TCase{"!BGruba!b\ndruga\rlinia", "Gruba druga linia"}, TCase{"A|B|C", "B|C"}, TCase{"100!!", "100!"}}) {
    SCOPED_TRACE(c.Hint);
    EXPECT_EQ(StatusLineHint(QString::fromUtf8(c.Hint)).toStdString(), c.Status);
  }
  // Entering a control with a hint shows it there.
  QLabel label("Etykieta", window_.get());
  label.setToolTip("Krótka|Długa podpowiedź");
  QEvent enter(QEvent::Enter);
  // sendEvent delivers the event before it returns, so the status line can be read at once without
  // running the event loop.
  QApplication::sendEvent(&label, &enter);
  EXPECT_EQ(window_->P_StatusBar()->text(), "Długa podpowiedź");
}

TEST_F(MainWindowShellTest, TheParametersCommandOpensTheOptions) {
  TActionBase* parameters = window_->Command("M_Parameters");
  ASSERT_NE(parameters, nullptr);
  EXPECT_EQ(parameters->text(), "P&arametry");
  // The enabled state is brought up to date by UpdateFor, so it is called before isEnabled is
  // read.
  parameters->UpdateFor(nullptr);
  EXPECT_TRUE(parameters->isEnabled());
  parameters->ExecuteFor(nullptr);
  EXPECT_EQ(host_.ConfigEdits, 1);
}

// The four catalogue commands open what the catalogue windows installed;
// a command without its browser stays disabled.
TEST_F(MainWindowShellTest, TheCatalogueCommandsOpenTheInstalledBrowsers) {
  // The command table is shared by the whole program, so it is emptied first; otherwise a browser
  // installed elsewhere would enable the commands that are expected to be disabled.
  MainCatalogueCommands() = {};
  std::vector<std::string> opened;
  const struct {
    const char* Name;
    const char* Caption;
    // A pointer to the slot that belongs to the command. Filling one slot at a time shows that
    // each name is tied to its own browser.
    std::function<void()> TMainCatalogueCommands::*Open;
  } commands[] = {{"Act_CatMat", "Materiały", &TMainCatalogueCommands::Materials},
                  {"act_DataRad", "Grzejniki", &TMainCatalogueCommands::Radiators},
                  {"M_CatThermalBridges", "Mostki cieplne", &TMainCatalogueCommands::ThermalBridges},
                  {"act_DataCatProd", "Producenci", &TMainCatalogueCommands::Producers}};
  for (const auto& c : commands) {
    SCOPED_TRACE(c.Name);
    TActionBase* action = window_->Command(c.Name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QString::fromUtf8(c.Caption));
    action->UpdateFor(nullptr);
    EXPECT_FALSE(action->isEnabled());
    // Executing a command without a browser has to be harmless: the empty slot must not be called,
    // and nothing may be recorded.
    action->ExecuteFor(nullptr);
    EXPECT_TRUE(opened.empty());
    const std::string name = c.Name;
    MainCatalogueCommands().*c.Open = [&opened, name] { opened.push_back(name); };
    // Filling the slot does not enable the action by itself in this test; the state is asked for
    // again through UpdateFor.
    action->UpdateFor(nullptr);
    EXPECT_TRUE(action->isEnabled());
    action->ExecuteFor(nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{name});
    opened.clear();
  }
  // The installed functions hold a reference to the local list opened, so they must not stay in
  // the shared table after this test ends.
  MainCatalogueCommands() = {};
}

// The menus are the main window's own windows: a command that only a menu,
// or a menu within a menu, shows still answers its shortcut there.
TEST_F(MainWindowShellTest, ACommandOnlyAMenuShowsAnswersItsShortcut) {
  struct TCase {
    const char* Name;
    QKeySequence Keys;
  };
  const TCase cases[] = {{"act_FileSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
                         {"act_DataVarGlobal", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)}};
  window_->show();
  window_->activateWindow();
  // Qt matches shortcuts against the active window, so keys sent before the activation has gone
  // through could be lost.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TActionBase* command = window_->Command(c.Name);
    ASSERT_NE(command, nullptr);
    int runs = 0;
    // Replaces the command's handler with a counter, so the keys reach the command without
    // starting its real work.
    command->OnExecute = [&runs](TActionBase&) { ++runs; };
    // A disabled action does not answer its shortcut, so the state is forced here, whatever the
    // last update set.
    command->setEnabled(true);
    command->setShortcut(c.Keys);
    QTest::keySequence(window_.get(), c.Keys);
    EXPECT_EQ(runs, 1);
    // The handler refers to runs, which ends with this turn of the loop.
    command->OnExecute = nullptr;
  }
}

// A menu makes its items when it first opens, once; a submenu when it opens.
TEST_F(MainWindowShellTest, AMenuMakesItsItemsWhenItFirstOpens) {
  // Sends by hand the signal that QMenu gives just before it is shown. The items are made in
  // answer to it, so they can be counted without a pop-up on the screen.
  auto opened = [](QMenu& menu) {
    emit menu.aboutToShow();
    return menu.actions().size();
  };
  struct TCase {
    const char* Title;
    qsizetype Items;  // separators among them
  };
  for (const TCase c : {TCase{"&Plik", 14}, TCase{"&Edycja", 14}, TCase{"&Widok", 5}, TCase{"&Dane", 8},
                        TCase{"&Wyniki", 26}, TCase{"&Okno", 15}, TCase{"Pomo&c", 8}}) {
    SCOPED_TRACE(c.Title);
    QMenu* menu = nullptr;
    // Searches the menu bar because Menu() would fill the menu, and the check that it is still
    // empty would fail.
    for (QAction* top : window_->menuBar()->actions())
      if (top->menu() && top->menu()->title() == QString::fromUtf8(c.Title)) menu = top->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().isEmpty());
    EXPECT_EQ(opened(*menu), c.Items);
    // The second opening must give the same count; items added again would double it.
    EXPECT_EQ(opened(*menu), c.Items);
  }
  // The data menu opened above; its submenus wait for their own opening.
  QMenu* data = nullptr;
  for (QAction* top : window_->menuBar()->actions())
    if (top->menu() && top->menu()->title() == QStringLiteral("&Dane")) data = top->menu();
  ASSERT_NE(data, nullptr);
  auto* vars = data->findChild<QMenu*>("M_DataVar");
  auto* cats = data->findChild<QMenu*>("M_DataCat");
  ASSERT_TRUE(vars && cats);
  // The submenu's action also stands on the data toolbar, so the submenu can be opened from there
  // as well and has to fill itself on its own signal.
  EXPECT_TRUE(window_->TB_Data()->actions().contains(vars->menuAction()));
  EXPECT_TRUE(vars->actions().isEmpty());
  EXPECT_EQ(opened(*vars), 4);
  EXPECT_EQ(opened(*cats), 5);
}

// Asking for a menu makes its items, the certificate items in their places.
TEST_F(MainWindowShellTest, AMenuAskedForHasItsItems) {
  EXPECT_EQ(Names("&Edycja"),
            (QStringList{"act_EditExUndo", "act_EditExRedo", "act_EditExCut", "act_EditExCopy", "act_EditExPaste",
                         "act_EditExDelete", "act_EditExInsRow", "act_EditExDelRow", "act_EditExSearch",
                         "act_EditExReplace", "act_EditExSearchNext"}));
  // Takes four names from index 7. The three certificate items stand together just ahead of the
  // command that closes the file.
  EXPECT_EQ(Names("&Plik").mid(7, 4),
            (QStringList{"M_PrintEcer", "M_PrintEcerCalcRaport", "M_PrintEChar", "act_FileClose"}));
  // Its submenus come with it.
  QMenu* materials = nullptr;
  // No opening signal is sent here, so the five entries of the submenu show that Menu() fills the
  // nested menus too, unlike opening the parent.
  for (QAction* item : window_->Menu("&Wyniki")->actions())
    if (item->menu() && item->menu()->title() == QString::fromUtf8("Zestawienia materiałów")) materials = item->menu();
  ASSERT_NE(materials, nullptr);
  EXPECT_EQ(materials->actions().size(), 5);
}

// A menu opened as the user opens it (a pop-up) shows its items.
TEST_F(MainWindowShellTest, AMenuPoppedUpShowsItsItems) {
  window_->show();
  QMenu* help = nullptr;
  for (QAction* top : window_->menuBar()->actions())
    if (top->menu() && top->menu()->title() == QStringLiteral("Pomo&c")) help = top->menu();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->actions().isEmpty());
  // popup returns at once, where exec would wait for the user to choose.
  help->popup(window_->mapToGlobal(QPoint(0, 0)));
  EXPECT_EQ(help->actions().size(), 8);
  // More than 32 pixels for 8 actions shows that the size was worked out with the items in place,
  // not from the empty menu.
  EXPECT_GT(help->sizeHint().height(), 8 * 4);
  help->hide();
}

// The click is tried in the states where one of the two keys is up, and must then neither show a
// box nor change the mode. After that both keys are held and the effects of switching on are
// checked one by one.
TEST_F(MainWindowShellTest, TheTestModeActsOnlyWhileF11AndF12AreHeld) {
  window_->show();
  QAction* testMode = window_->Command("M_TestMode");
  ASSERT_NE(testMode, nullptr);
  EXPECT_EQ(testMode->shortcut(), QKeySequence("Ctrl+F10"));
  EXPECT_TRUE(window_->actions().contains(testMode));  // in no menu, shortcut alive
  struct TStep {
    const char* Name;
    std::vector<std::pair<Qt::Key, bool>> Keys;  // pressed (true) or released
    bool Held;
  };
  // The key state carries over from step to step: F11 goes down in the first and stays down, so
  // the second presses just F12 and the third releases just F12.
  const TStep steps[] = {{"F11 only", {{Qt::Key_F11, true}}, false},
                         {"F11 and F12", {{Qt::Key_F12, true}}, true},
                         {"F12 released", {{Qt::Key_F12, false}}, false}};
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Name);
    for (const auto& [key, down] : step.Keys) {
      if (down)
        QTest::keyPress(window_.get(), key);
      else
        QTest::keyRelease(window_.get(), key);
    }
    EXPECT_EQ(window_->TestKeysHeld(), step.Held);
    // A click in this state would switch the mode on and spoil the step after it, so it is left
    // for the end of the test.
    if (step.Held) continue;
    window_->TestModeClick();
    EXPECT_TRUE(boxes.Calls.empty());
    EXPECT_FALSE(CoreGlobals().TestMode);
  }
  // F11 is still down from the first step, so F12 alone completes the pair.
  QTest::keyPress(window_.get(), Qt::Key_F12);
  window_->removeToolBar(window_->TB_Res());  // the layout changed by the user
  window_->TestModeClick();
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(ToUtf8(boxes.Calls[0].Text), "Włączam tryb testowania aplikacji.");
  EXPECT_TRUE(CoreGlobals().TestMode);
  // Equal minimum and maximum fix the window at 1200x850. The removed toolbar must be visible
  // again below, so switching on also restores the layout.
  EXPECT_EQ(window_->minimumSize(), QSize(1200, 850));
  EXPECT_EQ(window_->maximumSize(), QSize(1200, 850));
  EXPECT_TRUE(window_->TB_Res()->isVisible());
  const QStringList results = Names("&Wyniki");
  EXPECT_EQ(results.indexOf("M_TestResult") + 1, results.indexOf("act_ViewEditFormat"));
  // The whole list is compared: one data window is opened, and no other.
  EXPECT_EQ(host_.Opened, (std::vector<int32_t>{kDataGlobal}));
  QTest::keyRelease(window_.get(), Qt::Key_F11);
  QTest::keyRelease(window_.get(), Qt::Key_F12);
}

TEST_F(MainWindowShellTest, EveryHintShowsInTheProgramsHintWindowForItsReadingTime) {
  TProgramHints& hints = InstallProgramHints();
  // A second installation returns the same object, so hints can be asked for repeatedly without a
  // second set being made.
  EXPECT_EQ(&InstallProgramHints(), &hints);
  QLabel label("Etykieta");
  label.show();
  struct TCase {
    QString Tip;
    int Pause;  // at 40 characters a second, at least 5 s
  };
  // A character counts 25 ms: 400 give 10000 ms and 221 give 5525 ms. The first tip is short
  // enough to fall to the lower limit of 5000 ms, which 200 characters would just reach.
  const TCase cases[] = {{"!BGruba!b podpowiedź", 5000}, {QString(400, 'x'), 10000}, {QString(221, 'y'), 5525}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Pause);
    label.setToolTip(c.Tip);
    QHelpEvent help(QEvent::ToolTip, QPoint(3, 4), label.mapToGlobal(QPoint(3, 4)));
    QApplication::sendEvent(&label, &help);
    TQKHintWindow* shown = ShownQKHint();
    ASSERT_NE(shown, nullptr);
    // The caption keeps the markup codes; the window interprets them when it draws.
    EXPECT_EQ(ToUtf8(shown->Caption()), c.Tip.toStdString());
    EXPECT_EQ(hints.HidePause(), c.Pause);
    // The hint stands 20 pixels below the point of the event, but is moved up if it would pass the
    // bottom of the screen. QRect::bottom() is the last row inside, hence the + 1.
    EXPECT_EQ(shown->pos().y(), std::min(label.mapToGlobal(QPoint(3, 4)).y() + 20,
                                         shown->screen()->geometry().bottom() + 1 - shown->height()));
  }
  label.setToolTip("!BGruba!b podpowiedź");
  QHelpEvent help(QEvent::ToolTip, QPoint(3, 4), label.mapToGlobal(QPoint(3, 4)));
  QApplication::sendEvent(&label, &help);
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(ShownQKHint()->grab().toImage().save(QString(HQZ_SHOT_DIR) + "/program_hint.png"));
  // Leaving the control hides it.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&label, &leave);
  EXPECT_EQ(ShownQKHint(), nullptr);
  // With no hint on the screen the pause is back to 0.
  EXPECT_EQ(hints.HidePause(), 0);
  // A program window's own hint never shows, nor does it stand in for a
  // control without one.
  TdxBar_Form form;
  form.setToolTip("Okno");
  auto* plain = new QLabel("Bez podpowiedzi", &form);
  form.show();
  // Qt passes an unanswered tooltip request on to the parent widget, so the plain label is tested
  // as well: its request must not end up showing the hint of the form.
  for (QWidget* target : {static_cast<QWidget*>(&form), static_cast<QWidget*>(plain)}) {
    QHelpEvent request(QEvent::ToolTip, QPoint(1, 1), target->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(target, &request);
    EXPECT_EQ(ShownQKHint(), nullptr);
  }
  // Hints switched off show nothing.
  CoreGlobals().ShowHints = false;
  // The label still has its tip and the same event showed it before, so the switch is what keeps
  // the hint away.
  QApplication::sendEvent(&label, &help);
  EXPECT_EQ(ShownQKHint(), nullptr);
}

// After a run the results are loaded before the windows repaint; hiding the
// result contents reaches result windows in the MDI area and those embedded
// in one of its windows, and no other window.
TEST_F(MainWindowShellTest, ARunLoadsTheResultsAndResultWindowsHideTheirContent) {
  window_->Calculate();
  EXPECT_EQ(host_.Calls, (std::vector<std::string>{"run", "load results"}));

  ShellGlobals().ResultsExist = true;
  auto* direct = new TCustomResForm;
  // A plain widget with a result form inside it. The MDI window's own widget is then no result
  // form, so the search has to go down to its children.
  auto* holder = new QWidget;
  auto* embedded = new TCustomResForm(holder);
  auto* other = new TdxBar_Form;
  for (QWidget* child : {static_cast<QWidget*>(direct), holder, static_cast<QWidget*>(other)})
    window_->MdiArea()->addSubWindow(child);
  window_->HideResultContents();
  EXPECT_TRUE(direct->ContentHidden());
  EXPECT_TRUE(embedded->ContentHidden());
  EXPECT_FALSE(other->ContentHidden());
  // The flag is shared by the program and has to be put back for the tests that follow.
  ShellGlobals().ResultsExist = false;
}

}  // namespace
}  // namespace hqz::test
