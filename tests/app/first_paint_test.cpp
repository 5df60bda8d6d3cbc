// The main window's first paint over the command line, its data container,
// its calculation command and its close query, driven headless over a host
// that records what the window asks of the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <QMenu>
#include <QMenuBar>
#include <fstream>
#include <sstream>

#include "app/startup.h"
#include "core/base/codepage.h"
#include "core/messages/message_box.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/string_table.h"
#include "project/document/project_document.h"
#include "records/binding/field.h"
#include "records/tables/tab_format_form.h"
#include "shell/gui/actions.h"
#include "shell/gui/diagnostics_window.h"
#include "shell/gui/main_window.h"
#include "shell/system_module.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// Only the calls that go through Log reach Calls. Settings, autosave, catalogues, ClearProject and
// PrepareBatchCalculation are answered silently, so the expected strings below say nothing about
// them. Logging one more method here changes the expected text of each test in which the window
// calls it.
class TRecordingHost : public IMainWindowHost {
 public:
  // The comma operator logs first and then yields the value returned, so a call is recorded
  // whatever it answers.
  bool NewProject() override { return Log("NewProject"), true; }
  bool OpenWithDialog() override { return Log("OpenWithDialog"), true; }
  // The answer is read from SaveSucceeds at the time of the call, so a test can turn saving into a
  // failure halfway through.
  bool Save() override { return Log("Save"), SaveSucceeds; }
  void SaveAs() override { Log("SaveAs"); }
  bool QuerySave(const std::string& f) override { return Log("QuerySave " + f), true; }
  void NewFromTemplate() override { Log("NewFromTemplate"); }
  void OpenFile(const std::string& f, bool) override { Log("OpenFile " + f); }
  bool ProjectHasParts() override { return true; }
  void PrepareBatchCalculation() override {}
  // This name comes back inside the save questions that the closing test compares word for word.
  std::string ProjectFileName() override { return "dom.hxd"; }
  bool ProjectUntitled() override { return true; }
  bool ProjectBusy() override { return false; }
  void LinkRecords() override { Log("LinkRecords"); }
  void LoadConfig() override {}
  void SaveConfig() override {}
  void SaveErrListLayout() override {}
  void ClearProject() override {}
  void StopAutoSave() override {}
  void StartAutoSave() override {}
  // The end state is what the test has put into EndState: 0 brings no question, 2 the one about
  // errors that stopped the run, 3 the one about errors or warnings.
  uint8_t RunCalculation(QWidget*) override { return Log("Calculate"), EndState; }
  // The list belongs to the real document module, so the program must have been started before the
  // window asks for it.
  TErrListData& DiagnosticsList() override { return DM_Dat()->ErrListData(); }
  bool HasDataWindow(int32_t) override { return true; }
  // A data window is a label with its id.
  void OpenDataWindow(int32_t id, QWidget* panel) override {
    // The id is logged before the panel is looked at, so a window opened without a panel is
    // recorded too but builds no label. With a panel, the label becomes the panel's child and is
    // freed with it; the panel must already have a layout.
    Log("OpenData " + std::to_string(id));
    if (panel) panel->layout()->addWidget(new QLabel(QString::number(id), panel));
  }
  void LoadCatalogues() override {}
  void StoreCatalogues() override {}
  bool EndAfterBatch() override { return false; }
  bool EditConfig() override { return false; }

  void Log(const std::string& call) { Calls.push_back(call); }
  std::vector<std::string> Calls;
  uint8_t EndState = 0;
  bool SaveSucceeds = true;
};

// Each call ends in a semicolon, the last one too: NewFromTemplate and OpenData 110 give
// "NewFromTemplate;OpenData 110;", and no calls give an empty text.
std::string Joined(const std::vector<std::string>& calls) {
  std::string text;
  for (const std::string& c : calls) text += c + ";";
  return text;
}

// Binary mode keeps the line ends as they were written. A file that cannot be opened reads as an
// empty text, the same as an empty file, so a caller that must tell them apart checks for
// existence first.
std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A table-format window that counts how often it was freed.
class TCountedForm : public ITabFormatForm {
 public:
  // Counts instead of deleting, because the test keeps the form on its stack.
  void FreeForm() override { ++Freed; }
  int Freed = 0;
};

// The window holds on to the host and asks its questions through the recorder, so it is declared
// after both and is also reset by hand in TearDown while the program still runs.
class FirstPaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before StartProgram, so that the settings are looked for in the test's own folder from
    // the start.
    qputenv("XDG_CONFIG_HOME", dir.File("config").c_str());
    StartProgram();
    // The recorder is installed before the window exists, so no question can reach a real dialog
    // and block the run. The boxes that were there before are kept for TearDown.
    previous = InstallMessageBoxes(&boxes);
    window = std::make_unique<TF_Main>(host);
  }
  void TearDown() override {
    window->FirstPaint = true;  // closes without questions
    // The window goes first, while its host, the recorder and the program's modules are still
    // there; only then are the earlier message boxes put back and the program stopped.
    window.reset();
    InstallMessageBoxes(previous);
    StopProgram();
  }
  // The stream is a temporary that closes at the end of the statement, so the file is on the disk
  // before the next line runs. The folder must exist already, since a stream does not create it.
  void Touch(const std::string& name) { std::ofstream(dir.File(name)) << "x"; }

  // Declared first and so destroyed last, after everything that may still have files in it.
  test::TTempDir dir{"hqz_first_paint"};
  TRecordingHost host;
  TRecordingMessageBoxes boxes{idYes};
  IMessageBoxes* previous = nullptr;
  std::unique_ptr<TF_Main> window;
};

// Each case gives the window a list of parameters and compares the calls and the log with what the
// first paint should make of them.
TEST_F(FirstPaintTest, TheCommandLineOpensAProjectOrRunsABatch) {
  QDir().mkpath(QString::fromStdString(dir.File("proj/sub")));
  QDir().mkpath(QString::fromStdString(dir.File("a b")));
  // The files probe the mask: a.HXD has to match in spite of its capitals, the hidden file and the
  // text file must never be opened, and sub/c.hxd may turn up only when the folders below are
  // searched too.
  Touch("proj/b.hxd");
  Touch("proj/a.HXD");
  Touch("proj/.ukryty.hxd");
  Touch("proj/inny.txt");
  Touch("proj/sub/c.hxd");
  const std::string mask = dir.File("proj/*.hxd"), p = dir.File("proj/");
  struct TCase {
    std::vector<std::string> Params;
    std::string Calls;
    std::string Log;  // the log's text, "-" none
  };
  // Parameters without a mask are joined by blanks into one name, so "a", "b/dom" and "1.hxd" open
  // "a b/dom 1.hxd". With "/n" the global data window, 110, stays closed. With "/lr" the folder
  // below is searched as well, and "/c" adds a calculation after each file. The log numbers the
  // files from 0 in the order they were opened.
  const TCase cases[] = {
      {{}, "NewFromTemplate;OpenData 110;", "-"},
      {{dir.File("a"), "b/dom", "1.hxd"}, "OpenFile " + dir.File("a b/dom 1.hxd") + ";OpenData 110;", "-"},
      {{"dom.hxd", "/n"}, "OpenFile dom.hxd;", "-"},
      {{mask, "/lr", "/c"},
       "OpenFile " + p + "a.HXD;Calculate;OpenFile " + p + "b.hxd;Calculate;OpenFile " + p + "sub/c.hxd;Calculate;",
       "   0 Plik: \"" + p + "a.HXD\"\n\n   1 Plik: \"" + p + "b.hxd\"\n\n   2 Plik: \"" + p + "sub/c.hxd\"\n\n"},
      {{mask, "/l"}, "OpenFile " + p + "a.HXD;OpenFile " + p + "b.hxd;",
       "   0 Plik: \"" + p + "a.HXD\"\n\n   1 Plik: \"" + p + "b.hxd\"\n\n"},
      // "/r" counts only in the second parameter.
      {{mask, "/l", "/r"}, "OpenFile " + p + "a.HXD;OpenFile " + p + "b.hxd;",
       "   0 Plik: \"" + p + "a.HXD\"\n\n   1 Plik: \"" + p + "b.hxd\"\n\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(Joined(c.Params));
    // A log left by the case before would make the existence check below pass for the wrong
    // reason.
    std::remove(dir.File("proj/HQZ.log").c_str());
    // Each case needs a window that has not painted yet. The new one is built before the
    // assignment destroys the old one, so the calls are cleared only after the swap.
    window = std::make_unique<TF_Main>(host);
    host.Calls.clear();
    // The parameters must be in place before FormPaint, which acts on them.
    window->Params = c.Params;
    window->FormPaint();
    EXPECT_EQ(Joined(host.Calls), c.Calls);
    EXPECT_EQ(QFile::exists(QString::fromStdString(dir.File("proj/HQZ.log"))) ? ReadFile(dir.File("proj/HQZ.log"))
                                                                              : "-",
              c.Log);
    EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
    // Lets the next assignment, or TearDown, destroy this window without a save question.
    window->FirstPaint = true;
  }
  std::remove(dir.File("proj/HQZ.log").c_str());
}

// The batch without "/l" works in front of the user: it shows the data window, links the records
// after each calculation and asks before it goes on.
TEST_F(FirstPaintTest, WithoutALogEachProjectOpensItsWindowAndAsksForTheNext) {
  QDir().mkpath(QString::fromStdString(dir.File("proj")));
  Touch("proj/a.hxd");
  Touch("proj/b.hxd");
  const std::string p = dir.File("proj/");
  window->Params = {p + "*.hxd", "", "/c"};
  // One answer is used up by each box in turn: the first leads on to b.hxd, the second ends the
  // run.
  boxes.QueuedAnswers = {idYes, idNo};
  // State 3 brings up the diagnostics question after a single calculation. Here two boxes come up
  // for two files, the first of them about the next file.
  host.EndState = 3;
  window->FormPaint();
  // The second window is the one already shown; each calculation opens it again.
  EXPECT_EQ(Joined(host.Calls), "OpenFile " + p + "a.hxd;OpenData 110;Calculate;LinkRecords;OpenData 110;OpenFile " + p +
                                    "b.hxd;Calculate;LinkRecords;OpenData 110;");
  ASSERT_EQ(boxes.Calls.size(), 2u);
  EXPECT_EQ(ToUtf8(boxes.Calls[0].Text), "Wczytać następny plik?");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(p + "HQZ.log")));
  // A run that ends in state 3 is not counted among the failures.
  EXPECT_TRUE(window->BatchFailures.empty());
}

TEST_F(FirstPaintTest, AMissingFolderIsToldAndRunsNothing) {
  window->Params = {dir.File("brak/*.hxd"), "/l"};
  window->FormPaint();
  // Not even a new project is started in place of the missing files.
  EXPECT_TRUE(host.Calls.empty());
  ASSERT_EQ(boxes.Calls.size(), 1u);
  // The message names the folder with its closing slash and leaves the mask out. ToUtf8 brings the
  // program's text into the encoding of the literals here.
  EXPECT_EQ(ToUtf8(boxes.LastText()), "Nie znalzeziono katalogu: '!B" + dir.File("brak") + "/!b'.");
}

TEST_F(FirstPaintTest, ClosingAsksTheSaveQuestionEvenWhenNothingChanged) {
  // Without autosave the close query asks and saves nothing by itself, which is why the first
  // attempt leaves no Save among the calls.
  DM_System()->PF_DataAutoSave().SetAsBoolean(false);
  // While FirstPaint is true the window closes without questions, so it has to be cleared for the
  // query to ask at all.
  window->FirstPaint = false;
  boxes.Answer = idCancel;
  EXPECT_FALSE(window->FormCloseQuery());
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(ToUtf8(boxes.LastText()),
            "Bieżące dane '!Bdom.hxd!b' zostały zmienione. Czy chcesz je zachować na dysku?");
  EXPECT_FALSE(window->P_Main()->isVisible());
  // With autosave on a failed save asks whether to close all the same.
  DM_System()->PF_DataAutoSave().SetAsBoolean(true);
  // From here each close query tries to save, fails and asks; No keeps the program open and Yes
  // lets it close.
  host.SaveSucceeds = false;
  boxes.Answer = idNo;
  EXPECT_FALSE(window->FormCloseQuery());
  EXPECT_EQ(ToUtf8(boxes.LastText()),
            "Zachowanie danych '!Bdom.hxd!b' nie powiodło się. Czy mimo tego chcesz zamknąć program?");
  boxes.Answer = idYes;
  // A child widget counts as visible only when its window is shown, so the check on P_Main below
  // needs this.
  window->show();
  EXPECT_TRUE(window->FormCloseQuery());
  EXPECT_EQ(ToUtf8(LoadStr(1818)), window->P_Main()->text().toStdString());
  EXPECT_TRUE(window->P_Main()->isVisible());
  // One Save for each of the two queries with autosave on.
  EXPECT_EQ(Joined(host.Calls), "Save;Save;");
}

TEST_F(FirstPaintTest, TheShownContainerIdComesToTheFrontAndBuildsNothingAnew) {
  window->Command("act_DataGlobal")->ExecuteFor(nullptr);
  QWidget* panel = nullptr;
  QAction* button = window->Command("act_DataGlobal");
  // False means that there is nothing to build, because this id is already in the container.
  // GetDataContainerPanel then still hands out the panel that holds it.
  EXPECT_FALSE(window->OpenInDataContainer(kDataGlobal, button, panel));
  EXPECT_TRUE(window->GetDataContainerPanel(kDataGlobal, button, panel));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->findChild<QLabel*>()->text(), "110");
  window->Command("act_DataGlobal")->ExecuteFor(nullptr);
  // The second run of the same command has added no call, so the content was not built again.
  EXPECT_EQ(Joined(host.Calls), "OpenData 110;");
  window->Command("act_DataRoom")->ExecuteFor(nullptr);
  EXPECT_EQ(window->DataContainer()->ShownId, kDataRooms);
  EXPECT_EQ(window->DataContainer()->windowTitle(), "Pomieszczenia");
  // The button's image is the container's icon.
  const QIcon roomIcon = window->Command("act_DataRoom")->icon();
  ASSERT_FALSE(roomIcon.isNull());
  EXPECT_EQ(window->DataContainer()->windowIcon().pixmap(16, 16).toImage(), roomIcon.pixmap(16, 16).toImage());
  // The panel fetched for 110 is still the container's: its old label was removed before 150 came
  // in, and no second subwindow appeared.
  EXPECT_EQ(panel->findChildren<QLabel*>().size(), 1);
  EXPECT_EQ(panel->findChild<QLabel*>()->text(), "150");
  EXPECT_EQ(window->MdiArea()->subWindowList().size(), 1);
  // In the classic mode every window opens on its own.
  window->SetClassicMode(true);
  // The classic mode has closed the container, so panel must not be read again until the next call
  // has set it.
  EXPECT_EQ(window->DataContainer(), nullptr);
  TCountedForm form;
  TabFormatForms().Set(&form);
  // True tells the caller to build the window, and the null panel tells it to do so outside a
  // container.
  EXPECT_TRUE(window->OpenInDataContainer(kDataRooms, button, panel));
  EXPECT_EQ(panel, nullptr);
  EXPECT_EQ(form.Freed, 1) << "opening a data window frees the table-format window first";
  // The registry must let go of the form as well, since the form ends with this test.
  EXPECT_EQ(TabFormatForms().Current(), nullptr);
}

TEST_F(FirstPaintTest, AnsweringYesAfterWarningsOpensTheDiagnostics) {
  struct TCase {
    uint8_t State;
    int Answer;
    // A null question is compared as an empty text, which is also what the check uses when no box
    // came up.
    const char* Question;  // none: no question
    bool Diagnostics;
  };
  const TCase cases[] = {
      {3, idYes, "Podczas obliczeń wygenerowano listę błędów lub ostrzeżeń.\r\nCzy chcesz obejrzeć diagnostykę?", true},
      {3, idNo, "Podczas obliczeń wygenerowano listę błędów lub ostrzeżeń.\r\nCzy chcesz obejrzeć diagnostykę?", false},
      {2, idYes,
       "Podczas obliczeń wykryto błędy uniemożliwiające dokończenie obliczeń.\r\nCzy chcesz obejrzeć diagnostykę?", true},
      {0, idYes, nullptr, false},
  };
  // The rooms are opened before the loop, so each calculation finds content to build anew and logs
  // OpenData 150.
  window->Command("act_DataRoom")->ExecuteFor(nullptr);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.State);
    // A diagnostics window left by an earlier case would make this one count as shown. The list is
    // a copy, so deleting a subwindow does not disturb the loop.
    for (QMdiSubWindow* child : window->MdiArea()->subWindowList())
      if (qobject_cast<TF_Diagnostics*>(child->widget())) delete child;
    host.Calls.clear();
    boxes.Calls.clear();
    host.EndState = c.State;
    boxes.Answer = c.Answer;
    window->Command("act_Calculations")->ExecuteFor(nullptr);
    // The container's content is built anew after the run.
    EXPECT_EQ(Joined(host.Calls), "Calculate;OpenData 150;");
    EXPECT_EQ(boxes.Calls.empty() ? std::string() : ToUtf8(boxes.LastText()), c.Question ? c.Question : "");
    bool shown = false;
    for (QMdiSubWindow* child : window->MdiArea()->subWindowList())
      shown = shown || qobject_cast<TF_Diagnostics*>(child->widget());
    EXPECT_EQ(shown, c.Diagnostics);
  }
}

TEST_F(FirstPaintTest, TheRecentFilesComeBackFromTheSettings) {
  window->AddRecentFile("/p/a.hxd");
  window->AddRecentFile("/p/b.hxd");
  // Adding a file that is already listed moves it to the front instead of listing it twice: a, b,
  // a ends as a, b.
  window->AddRecentFile("/p/a.hxd");
  window->close();
  // The new window reads the list before the assignment destroys the old one, so close must
  // already have stored it.
  window = std::make_unique<TF_Main>(host);
  EXPECT_EQ(window->RecentFiles(), (std::vector<std::string>{"/p/a.hxd", "/p/b.hxd"}));
}

TEST_F(FirstPaintTest, ShowsItsMenusAndToolBars) {
  window->resize(1024, 700);
  window->show();
  QDir().mkpath(HQZ_SHOT_DIR);
  struct TMenuCase {
    const char* Title;
    int Items;  // entries, separators among them
  };
  for (const TMenuCase& c : {TMenuCase{"&Plik", 14}, TMenuCase{"&Dane", 8}, TMenuCase{"&Wyniki", 26},
                             TMenuCase{"&Okno", 15}}) {
    QMenu* menu = window->Menu(QString::fromUtf8(c.Title));
    ASSERT_NE(menu, nullptr) << c.Title;
    // popup returns at once, unlike exec, so the events have to be processed by hand before the
    // menu can be pictured.
    menu->popup(window->mapToGlobal(QPoint(0, window->menuBar()->height())));
    QApplication::processEvents();
    EXPECT_EQ(menu->actions().size(), c.Items) << c.Title;
    const QString name = QString(c.Title).remove('&').toLower();
    EXPECT_TRUE(window->grab().save(QString(HQZ_SHOT_DIR) + "/main_window_" + name + ".png"));
    EXPECT_TRUE(menu->grab().save(QString(HQZ_SHOT_DIR) + "/main_window_menu_" + name + ".png"));
    menu->close();
  }
  EXPECT_EQ(window->Command("act_FileOpen")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  EXPECT_EQ(window->Command("act_Calculations")->shortcut(), QKeySequence(Qt::Key_F9));
  // Commands whose windows are not built yet are there, disabled.
  window->Command("act_ResRooms")->UpdateFor(nullptr);
  // The enabled state is worked out in UpdateFor, so it is read only after that call.
  EXPECT_FALSE(window->Command("act_ResRooms")->isEnabled());
  window->Command("act_Calculations")->UpdateFor(nullptr);
  EXPECT_TRUE(window->Command("act_Calculations")->isEnabled());
  EXPECT_EQ(window->TB_Program()->windowTitle(), "Program");
}

}  // namespace
}  // namespace hqz
