// The update check at start-up: told, never ending the program, silent
// without an answer.
#include "shell/update_stand_in.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "shell/about_texts.h"
#include "shell/program_constants.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// Sets an environment variable while it lives and then gives the old value,
// or its absence, back; also when the test fails.
class TEnvironmentVariable {
 public:
  TEnvironmentVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~TEnvironmentVariable() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }
  TEnvironmentVariable(const TEnvironmentVariable&) = delete;
  TEnvironmentVariable& operator=(const TEnvironmentVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The answers lie in the cache folder's "hqz" folder, the version stamp in
// the program folder: both are the test's folder.
class UpdateCheckTest : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    std::filesystem::create_directories(dir.File("hqz"));
    CoreGlobals().ProgramFolder = dir.Path();
    ProgramConstants().LanguageId = 0;
    ProgramConstants().FirmId = 1;
    ProgramConstants().ProgramId = 7;
    check.ProgramNumber = 11;
  }
  void TearDown() override {
    ResetProgramConstants();
    TMessageTest::TearDown();
  }
  void Answer(const std::string& xml) { test::WriteFileBytes(dir.File("hqz/0011_0001_0000.xml"), xml); }
  void Stamp(const std::string& line) { test::WriteFileBytes(dir.File("0011_0001_0000.txt"), line + "\n"); }

  test::TTempDir dir{"hqz_update"};
  TEnvironmentVariable cache{"XDG_CACHE_HOME", dir.Path()};
  TUpdateCheckStandIn check;
};

constexpr char kNewer[] = "<Root><FileExists>1</FileExists><URL>u</URL><NewDate>2014</NewDate></Root>";

TEST_F(UpdateCheckTest, WithoutAnAnswerItIsSilent) {
  EXPECT_EQ(check.AnswerFile(), dir.File("hqz/0011_0001_0000.xml"));
  EXPECT_FALSE(check.StartupCheck());
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_FALSE(check.MessageShown);
}

TEST_F(UpdateCheckTest, ANewerVersionIsToldAndStartUpGoesOn) {
  struct TCase {
    const char* Answer;
    const char* StampLine;  // null: no stamp file
    bool Told;
  } cases[] = {
      {kNewer, "a;b;c;d;e;2013;", true},
      {kNewer, "a;b;c;d;e;2014;", false},
      {kNewer, nullptr, true},
      // Fewer than six ";": the installed version is unknown, so older.
      {kNewer, "a;b;c;d;2013", true},
      {"<Root><FileExists>0</FileExists><NewDate>2014</NewDate></Root>", "a;b;c;d;e;2013;", false},
      {"<Root><FileExists>1</FileExists><NewDate> </NewDate></Root>", "a;b;c;d;e;2013;", false},
  };
  for (const TCase& c : cases) {
    boxes.Clear();
    std::filesystem::remove(dir.File("0011_0001_0000.txt"));
    Answer(c.Answer);
    if (c.StampLine) Stamp(c.StampLine);
    EXPECT_FALSE(check.StartupCheck());
    ASSERT_EQ(boxes.Calls.size(), c.Told ? 1u : 0u) << c.Answer << " " << (c.StampLine ? c.StampLine : "-");
    if (c.Told) {
      EXPECT_EQ(boxes.LastText(), ToCp1250("Jest dostępna nowa aktualizacja."));
    }
  }
}

TEST_F(UpdateCheckTest, ADamagedAnswerIsDeletedAndCountsAsNone) {
  Answer("<Root><FileExists>1");
  EXPECT_FALSE(check.StartupCheck());
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_FALSE(std::filesystem::exists(dir.File("hqz/0011_0001_0000.xml")));
}

// The fixture's folder is gone once it ends: the variables that named it
// are given back, or the next test of the process would look for it.
TEST(UpdateCheckFixture, GivesTheEnvironmentBack) {
  auto value = [](const char* name) {
    const char* text = std::getenv(name);
    return text ? std::string(text) : std::string("(none)");
  };
  const std::string tmp = value("TMPDIR"), cache = value("XDG_CACHE_HOME");
  {
    struct TRun : UpdateCheckTest {
      void TestBody() override {}
      void Run() {
        SetUp();
        TearDown();
      }
    } run;
    run.Run();
  }
  EXPECT_EQ(value("TMPDIR"), tmp);
  EXPECT_EQ(value("XDG_CACHE_HOME"), cache);
}

TEST(UpdateFiles, TheAnswerLiesInTheUsersOwnCacheFolder) {
  const TEnvironmentVariable home("HOME", "/home/anna");
  {
    const TEnvironmentVariable cache("XDG_CACHE_HOME", "/var/cache/anna/");
    EXPECT_EQ(UpdateCacheFolder(), "/var/cache/anna/hqz/");
  }
  {
    const TEnvironmentVariable cache("XDG_CACHE_HOME", "relative");
    EXPECT_EQ(UpdateCacheFolder(), "/home/anna/.cache/hqz/");
    const TEnvironmentVariable noHome("HOME", "");
    EXPECT_EQ(UpdateCacheFolder(), "");
  }
  // The shared temporary folder plays no part.
  const TEnvironmentVariable tmp("TMPDIR", "/tmp/other");
  const TEnvironmentVariable cache("XDG_CACHE_HOME", "/c");
  EXPECT_EQ(UpdateCacheFolder(), "/c/hqz/");
}

TEST(UpdateFiles, NamesAndStamps) {
  EXPECT_EQ(UpdateFileStem(11, 1, 0), "0011_0001_0000");
  EXPECT_EQ(InstalledStampOf("a;b;c;d;e;2013;"), "2013");
  EXPECT_EQ(InstalledStampOf("a;b;c;d;e;2013"), "");
  EXPECT_EQ(VersionStampName(11, 1, 0), "0011_0001_0000.txt");
  EXPECT_EQ(VersionStampName(12345, 1, 0), "");
  EXPECT_EQ(VersionDateOfLine("x;y;20130415;"), "15.04.2013");
  EXPECT_EQ(VersionDateOfLine("  20130415;  "), "15.04.2013");
  EXPECT_EQ(VersionDateOfLine(";"), "");
}

}  // namespace
}  // namespace hqz
