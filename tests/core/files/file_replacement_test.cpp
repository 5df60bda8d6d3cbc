#include "core/files/file_replacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>
#include <string>

#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "support/test_child.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

namespace fs = std::filesystem;

class FileReplacementTest : public ::testing::Test {
 protected:
  void Put(const std::string& name, const std::string& bytes) const { test::WriteFileBytes(dir.File(name), bytes); }
  std::string Get(const std::string& name) const { return test::ReadFileBytes(dir.File(name)); }
  std::set<std::string> Entries() const { return test::FolderEntries(dir.Path()); }
  fs::perms Mode(const std::string& name) const { return fs::status(dir.File(name)).permissions(); }

  // Replaces the target by Bytes through every step.
  void Replace(const std::string& name, const std::string& bytes) const {
    TFileReplacement file(dir.File(name));
    file.Create();
    file.Write(bytes);
    file.Sync();
    ASSERT_EQ(file.Replace(), 0);
    file.SyncFolder();
  }

  test::TTempDir dir{"hqz_file_replacement"};
};

TEST_F(FileReplacementTest, ReplacesKeepingThePermissions) {
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0666), fs::perms(0700)}) {
    Put("ustawienia.conf", "old");
    fs::permissions(dir.File("ustawienia.conf"), mode);
    Replace("ustawienia.conf", "new");
    EXPECT_EQ(Get("ustawienia.conf"), "new");
    EXPECT_EQ(Mode("ustawienia.conf"), mode) << static_cast<int>(mode);
    EXPECT_EQ(Entries(), std::set<std::string>{"ustawienia.conf"});
  }
}

TEST_F(FileReplacementTest, TheNewContentIsPrivateUntilItReplacesAPrivateFile) {
  Put("klucz.conf", "old");
  fs::permissions(dir.File("klucz.conf"), fs::perms(0600));
  TFileReplacement file(dir.File("klucz.conf"));
  file.Create();
  EXPECT_EQ(file.TempPath(), fs::path(dir.File("klucz.TMP")));
  EXPECT_EQ(Mode("klucz.TMP"), fs::perms(0600));
}

TEST_F(FileReplacementTest, ALinkKeepsPointingAtTheReplacedFile) {
  fs::create_directory(dir.File("real"));
  Put("real/dane.conf", "old");
  fs::create_symlink("real/dane.conf", dir.File("link.conf"));
  Replace("link.conf", "new");
  EXPECT_TRUE(fs::is_symlink(dir.File("link.conf")));
  EXPECT_EQ(Get("real/dane.conf"), "new");
  EXPECT_EQ(test::FolderEntries(dir.File("real")), std::set<std::string>{"dane.conf"});
}

TEST_F(FileReplacementTest, AnEndWithoutReplaceLeavesTheTargetAndNoTemporaryFile) {
  Put("dane.hxd", "old");
  {
    TFileReplacement file(dir.File("dane.hxd"));
    file.Create();
    file.Write("half");
  }
  EXPECT_EQ(Get("dane.hxd"), "old");
  EXPECT_EQ(Entries(), std::set<std::string>{"dane.hxd"});
}

TEST_F(FileReplacementTest, FailuresRaiseNamingTheTarget) {
  const std::string target = dir.File("dane.hxd");
  try {
    TFileReplacement(dir.File("brak/dane.hxd")).Create();
    ADD_FAILURE() << "created in a missing folder";
  } catch (const EStreamError& e) {
    EXPECT_EQ(ToUtf8(e.Message()),
              "Nie można utworzyć pliku '" + dir.File("brak/dane.hxd") + "'. No such file or directory");
  }
  TFileReplacement file(target);
  file.Create();
  fs::remove(file.TempPath());
  try {
    file.Sync();
    ADD_FAILURE() << "synced a file that is gone";
  } catch (const EWriteError& e) {
    EXPECT_EQ(ToUtf8(e.Message()), "Błąd zapisu pliku '" + target + "'. No such file or directory");
  }
  EXPECT_FALSE(fs::exists(target));
}

// A writer killed before its replacement leaves its temporary file unlocked;
// the next replacement of the same target removes it, and only it.
TEST_F(FileReplacementTest, StaleTemporaryFilesGoAndHeldOnesStay) {
  Put("dane.hxd", "old");
  // A writer of another process at work holds its file.
  TFileReplacement held(dir.File("dane.hxd"));
  held.Create();
  ASSERT_EQ(held.TempPath(), fs::path(dir.File("dane.TMP")));
  held.Write("held");
  for (const char* stale : {"dane.TM1", "dane.TM2", "dane.T12"}) Put(stale, "left by a killed writer");
  for (const char* other : {"dane.TMX", "inne.TMP", "dane.tmp"}) Put(other, "not a temporary file of dane.hxd");
  fs::create_symlink("dane.hxd", dir.File("dane.TM3"));

  TFileReplacement next(dir.File("dane.hxd"));
  next.Create();
  EXPECT_EQ(next.TempPath(), fs::path(dir.File("dane.TM1")));
  EXPECT_EQ(Entries(), (std::set<std::string>{"dane.hxd", "dane.TMP", "dane.TM1", "dane.TM3", "dane.TMX", "inne.TMP",
                                              "dane.tmp"}));
  EXPECT_EQ(Get("dane.TMP"), "held");
  EXPECT_EQ(Get("dane.TM1"), "");
}

TEST_F(FileReplacementTest, KilledWritersLeaveAtMostOneTemporaryFile) {
  Put("dane.hxd", "old");
  for (int kill = 0; kill < 5; ++kill) {
    const int code = test::InChild([&] {
      TFileReplacement file(dir.File("dane.hxd"));
      file.Create();
      file.Write("half of the new");
      ::_exit(7);
      return 0;
    });
    ASSERT_EQ(code, 7);
    EXPECT_EQ(Entries(), (std::set<std::string>{"dane.hxd", "dane.TMP"})) << kill;
  }
  EXPECT_EQ(Get("dane.hxd"), "old");
  Replace("dane.hxd", "new");
  EXPECT_EQ(Entries(), std::set<std::string>{"dane.hxd"});
  EXPECT_EQ(Get("dane.hxd"), "new");
}

}  // namespace
}  // namespace hqz
