// The program run as a process, as it runs without a display: "hqz
// <folder>/*.hxd /l /c" calculates each project, writes the log beside them
// and ends with an exit status that names the project that failed. Nobody
// can answer a box there, so every run has a time limit: a box that waits
// fails the test.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/sample_project.h"
#include "app/startup.h"
#include "core/gui/progress_window.h"
#include "project/document/project_document.h"
#include "shell/about_texts.h"
#include "shell/command_line.h"
#include "shell/err_file_data.h"
#include "shell/gui/main_window.h"
#include "shell/update_stand_in.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

namespace fs = std::filesystem;

constexpr int kTimeLimit = 60000;  // ms

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// One run of the program offscreen, its settings, cache and temporary
// folder inside the test's folder.
class BatchRunTest : public ::testing::Test {
 protected:
  struct TRun {
    bool Finished = false;
    int Code = -1;
    std::string Errors;
  };

  void SetUp() override {
    fs::create_directories(Folder());
    fs::create_directories(dir.File("tmp"));
  }

  std::string Folder() const { return dir.File("projekty"); }
  // A copy of a sample project of the build as Folder()/Name.
  void Sample(const std::string& name, const char* sample = "dom_1") const {
    fs::create_directories(fs::path(Folder() + "/" + name).parent_path());
    fs::copy_file(std::string(HQZ_SAMPLES_DIR) + "/" + sample + ".hxd", Folder() + "/" + name);
  }

  TRun Run(const QStringList& params) const {
    QProcess hqz;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_CONFIG_HOME", QString::fromStdString(dir.File("config")));
    env.insert("XDG_CACHE_HOME", QString::fromStdString(dir.File("cache")));
    env.insert("TMPDIR", QString::fromStdString(dir.File("tmp")));
    hqz.setProcessEnvironment(env);
    hqz.start(HQZ_PROGRAM, params);
    TRun run;
    run.Finished = hqz.waitForFinished(kTimeLimit);
    if (!run.Finished) {
      hqz.kill();
      hqz.waitForFinished();
    }
    run.Code = hqz.exitStatus() == QProcess::NormalExit ? hqz.exitCode() : -1;
    run.Errors = hqz.readAllStandardError().toStdString();
    return run;
  }
  // "Folder()/*.hxd", the options, "/c".
  TRun RunBatch(const QString& options) const {
    return Run({QString::fromStdString(Folder() + "/*.hxd"), options, "/c"});
  }

  test::TTempDir dir{"hqz_batch"};
};

TEST_F(BatchRunTest, CalculatesEveryProjectOfAFolderAndNamesTheOneThatFailed) {
  const std::string folder = Folder();
  qputenv("XDG_CONFIG_HOME", dir.File("config").c_str());
  StartProgram();
  ASSERT_TRUE(SaveSampleProject(folder + "/a.hxd"));
  ASSERT_TRUE(SaveSampleProject(folder + "/c.hxd"));
  StopProgram();
  std::ofstream(folder + "/b.hxd") << "to nie jest projekt";

  const TRun run = RunBatch("/l");
  ASSERT_TRUE(run.Finished);
  EXPECT_EQ(run.Code, 1);
  EXPECT_NE(run.Errors.find("Nie obliczono projektu: " + folder + "/b.hxd\n"), std::string::npos) << run.Errors;

  // The readable projects are calculated and get their results files; the
  // one that cannot be read has its two problem lines.
  const std::string read = "     ****** Problem z wcztaniem tego pliku. ******\n";
  const std::string calc = "     ****** Problem z obliczeniem tego pliku. ******\n";
  EXPECT_EQ(ReadFile(folder + "/HQZ.log"), "   0 Plik: \"" + folder + "/a.hxd\"\n\n" +
                                               "   1 Plik: \"" + folder + "/b.hxd\"\n" + read + calc + "\n" +
                                               "   2 Plik: \"" + folder + "/c.hxd\"\n\n");
  EXPECT_TRUE(fs::exists(folder + "/a.hxr"));
  EXPECT_FALSE(fs::exists(folder + "/b.hxr"));
  EXPECT_TRUE(fs::exists(folder + "/c.hxr"));
  EXPECT_EQ(run.Errors.find("a.hxd"), std::string::npos) << run.Errors;
}

// Counts the progress windows shown and the paints of the status line's
// progress panel (or of what it holds).
class TProgressWatch : public QObject {
 public:
  explicit TProgressWatch(QWidget* panel) : panel_(panel) {}
  int CalcWindowsShown = 0;
  int PanelPaints = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->objectName() == "F_Calc") ++CalcWindowsShown;
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        (watched == panel_ || panel_->isAncestorOf(static_cast<QWidget*>(watched))))
      ++PanelPaints;
    return false;
  }

 private:
  QWidget* panel_;
};

// Without a display nobody sees the batch: each calculation runs without
// its progress window, whose start would wait for it to be on screen, and
// no step of it is painted into the status line. The results file and the
// reloaded diagnostics list are those of a run in the window, and the
// status line shows progress again after the batch.
TEST_F(BatchRunTest, WithoutADisplayTheBatchShowsNoProgress) {
  const std::string file = Folder() + "/a.hxd";
  qputenv("XDG_CONFIG_HOME", dir.File("config").c_str());
  StartProgram();
  ASSERT_TRUE(SaveSampleProject(file));
  {
    std::unique_ptr<QWidget> shown = CreateMainWindow();
    auto* window = qobject_cast<TF_Main*>(shown.get());
    ASSERT_NE(window, nullptr);
    window->Params.clear();
    window->FirstPaint = false;
    // On screen, as the batch's window is after its first paint.
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* panel = window->findChild<TProgressPanel*>("P_Progress");
    ASSERT_NE(panel, nullptr);
    TProgressWatch watch(panel);
    qApp->installEventFilter(&watch);
    window->RunBatch({file}, kBatchLog | kBatchCalculate);
    qApp->removeEventFilter(&watch);
    EXPECT_TRUE(window->BatchFailures.empty());
    EXPECT_EQ(watch.CalcWindowsShown, 0);
    EXPECT_EQ(watch.PanelPaints, 0);
    EXPECT_TRUE(panel->Bound());
    EXPECT_EQ(DM_Dat()->ErrFileData().GetFilename(), Folder() + "/a.hxe");
  }
  StopProgram();
  EXPECT_TRUE(fs::exists(Folder() + "/a.hxr"));
  EXPECT_EQ(ReadFile(Folder() + "/HQZ.log"), "   0 Plik: \"" + file + "\"\n\n");
}

// The folder is searched before the batch switches the boxes off: its error
// goes to the error output, and the run ends as one that calculated nothing.
TEST_F(BatchRunTest, AMissingFolderIsNamedAndTheRunEndsWithStatus1) {
  const std::string missing = dir.File("brak");
  const TRun run = Run({QString::fromStdString(missing + "/*.hxd"), "/l", "/c"});
  ASSERT_TRUE(run.Finished) << run.Errors;
  EXPECT_EQ(run.Code, 1);
  EXPECT_NE(run.Errors.find("Nie znalzeziono katalogu: '" + missing + "/'.\n"), std::string::npos) << run.Errors;
  EXPECT_NE(run.Errors.find("Nie obliczono projektu: " + missing + "/*.hxd\n"), std::string::npos) << run.Errors;
}

// Without the log the batch asks after every project whether to go on;
// unanswered, it goes on as if told "Tak" and says so.
TEST_F(BatchRunTest, WithoutTheLogTheNextFileQuestionIsAnsweredYes) {
  Sample("a.hxd");
  Sample("b.hxd", "dom_2");
  const TRun run = RunBatch("/n");
  ASSERT_TRUE(run.Finished) << run.Errors;
  EXPECT_EQ(run.Code, 0) << run.Errors;
  EXPECT_EQ(Count(run.Errors, "Wczytać następny plik? [Tak]\n"), 2u) << run.Errors;
  EXPECT_TRUE(fs::exists(Folder() + "/a.hxr"));
  EXPECT_TRUE(fs::exists(Folder() + "/b.hxr"));
  EXPECT_FALSE(fs::exists(Folder() + "/HQZ.log"));
}

// "/lr": the folder's projects, then each subfolder's, in name order.
TEST_F(BatchRunTest, TheRecursiveBatchCalculatesTheNestedFolders) {
  Sample("b.hxd");
  Sample("a/c.hxd", "dom_2");
  Sample("a/b/d.hxd");
  Sample("c/e.hxd", "dom_2");
  const TRun run = RunBatch("/lr");
  ASSERT_TRUE(run.Finished) << run.Errors;
  EXPECT_EQ(run.Code, 0) << run.Errors;
  std::string log;
  int i = 0;
  for (const char* name : {"b.hxd", "a/c.hxd", "a/b/d.hxd", "c/e.hxd"}) {
    log += "   " + std::to_string(i++) + " Plik: \"" + Folder() + "/" + name + "\"\n\n";
    EXPECT_TRUE(fs::exists(Folder() + "/" + fs::path(name).replace_extension(".hxr").string())) << name;
  }
  EXPECT_EQ(ReadFile(Folder() + "/HQZ.log"), log);
}

// The first line of the version-stamp file beside the program.
std::string ShippedStampLine() {
  std::ifstream in(fs::path(HQZ_PROGRAM).parent_path() / "0011_0001_0000.txt");
  std::string line;
  std::getline(in, line);
  return line;
}

// A yyyymmdd text of a day from 2000 on.
bool IsDateOfThisCentury(const std::string& text) {
  if (text.size() != 8 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  const int month = std::stoi(text.substr(4, 2)), day = std::stoi(text.substr(6, 2));
  return text.starts_with("20") && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Its sixth field is the build's date as the installed version's stamp: the
// update check compares it, the about box shows it.
TEST_F(BatchRunTest, TheProgramShipsItsVersionStamp) {
  const std::string line = ShippedStampLine(), date = InstalledStampOf(line);
  ASSERT_TRUE(IsDateOfThisCentury(date)) << line;
  EXPECT_EQ(line, "0011;0001;0000;HQZ;4.7;" + date + ";");
  EXPECT_EQ(VersionDateOfLine(line), date.substr(6, 2) + "." + date.substr(4, 2) + "." + date.substr(0, 4));
}

// The start-up check reads the answer of an earlier check from the user's
// own cache folder and tells an update on the error output; the run then
// goes on.
TEST_F(BatchRunTest, TheStartupUpdateCheckReadsTheUsersOwnAnswer) {
  Sample("a.hxd");
  const std::string stamp = InstalledStampOf(ShippedStampLine());
  ASSERT_FALSE(stamp.empty());
  const std::string newer = std::to_string(std::stoll(stamp) + 1);
  const std::string cache = dir.File("cache/hqz"), tmp = dir.File("tmp");
  fs::create_directories(cache);
  fs::create_directories(tmp);
  const std::string told = "Jest dostępna nowa aktualizacja.\n";
  auto answer = [](const char* exists, const std::string& date) {
    return std::string("<Root><FileExists>") + exists + "</FileExists><URL>u</URL><NewDate>" + date +
           "</NewDate></Root>";
  };
  struct TCase {
    const char* Name;
    std::string CacheAnswer;  // empty: none
    std::string TempAnswer;   // another user's, in the shared temporary folder
    bool Told;
    bool Kept;  // the answer in the cache is still there afterwards
  } cases[] = {
      {"no update", answer("0", newer), "", false, true},
      {"the installed version", answer("1", stamp), "", false, true},
      {"update", answer("1", newer), "", true, true},
      {"damaged", "<Root><FileExists>1", "", false, false},
      {"another user's answer", "", answer("1", newer), false, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    fs::remove(cache + "/0011_0001_0000.xml");
    fs::remove(tmp + "/0011_0001_0000.xml");
    if (!c.CacheAnswer.empty()) test::WriteFileBytes(cache + "/0011_0001_0000.xml", c.CacheAnswer);
    if (!c.TempAnswer.empty()) test::WriteFileBytes(tmp + "/0011_0001_0000.xml", c.TempAnswer);
    const TRun run = Run({QString::fromStdString(Folder() + "/*.hxd"), "/l"});
    ASSERT_TRUE(run.Finished) << run.Errors;
    EXPECT_EQ(run.Code, 0) << run.Errors;
    EXPECT_EQ(Count(run.Errors, told), c.Told ? 1u : 0u) << run.Errors;
    EXPECT_EQ(ReadFile(Folder() + "/HQZ.log"), "   0 Plik: \"" + Folder() + "/a.hxd\"\n\n");
    EXPECT_EQ(fs::exists(cache + "/0011_0001_0000.xml"), c.Kept);
  }
}

}  // namespace
}  // namespace hqz
