#include "core/files/file_replacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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

  // A child that claims a temporary file of the target, writes into it and
  // is killed there; gives its exit code (7).
  int KillAWriter(const std::string& name) const {
    return test::InChild([&] {
      TFileReplacement file(dir.File(name));
      file.Create();
      file.Write("half of the new");
      ::_exit(7);
      return 0;
    });
  }
  // Gives the copy the extended attributes of the original.
  void CopyMark(const std::string& from, const std::string& to) const {
    std::string names(4096, '\0');
    const ssize_t size = ::listxattr(dir.File(from).c_str(), names.data(), names.size());
    ASSERT_GT(size, 0) << "the temporary file carries no mark";
    for (size_t at = 0; at < static_cast<size_t>(size); at += std::strlen(names.data() + at) + 1) {
      const char* attr = names.data() + at;
      std::string value(4096, '\0');
      const ssize_t n = ::getxattr(dir.File(from).c_str(), attr, value.data(), value.size());
      ASSERT_GE(n, 0);
      ASSERT_EQ(::setxattr(dir.File(to).c_str(), attr, value.data(), static_cast<size_t>(n), 0), 0);
    }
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

// A folder, another special file or a read-only file in the target's place
// is refused before anything is made (the superuser included, who the system
// would let write).
TEST_F(FileReplacementTest, ATargetThatIsNoWritableRegularFileIsRefused) {
  fs::create_directory(dir.File("folder.cat"));
  Put("folder.cat/inside", "kept");
  Put("tylko.cat", "old");
  fs::permissions(dir.File("tylko.cat"), fs::perms(0444));
  ASSERT_EQ(::mkfifo(dir.File("fifo.cat").c_str(), 0644), 0);
  Put("plik.cat", "old");
  const struct {
    std::string target;
    std::string reason;
  } cases[] = {
      {"folder.cat", "Is a directory"}, {"folder.cat/", "Is a directory"}, {"tylko.cat", "Permission denied"},
      {"fifo.cat", "Invalid argument"}, {"plik.cat/", "Not a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    TFileReplacement file(dir.File(c.target));
    try {
      file.Create();
      ADD_FAILURE() << "refused nothing";
    } catch (const EStreamError& e) {
      EXPECT_EQ(ToUtf8(e.Message()), "Nie można utworzyć pliku '" + dir.File(c.target) + "'. " + c.reason);
    }
    EXPECT_NE(file.TargetRefusal(), 0);
  }
  EXPECT_EQ(Entries(), (std::set<std::string>{"fifo.cat", "folder.cat", "plik.cat", "tylko.cat"}));
  EXPECT_EQ(test::FolderEntries(dir.File("folder.cat")), std::set<std::string>{"inside"});
  EXPECT_EQ(Get("tylko.cat"), "old");
  EXPECT_EQ(Get("plik.cat"), "old");
}

// A target that turns read-only after Create is not replaced.
TEST_F(FileReplacementTest, ATargetThatTurnedReadOnlyIsNotReplaced) {
  Put("dane.conf", "old");
  TFileReplacement file(dir.File("dane.conf"));
  file.Create();
  file.Write("new");
  file.Sync();
  fs::permissions(dir.File("dane.conf"), fs::perms(0444));
  EXPECT_EQ(file.Replace(), EACCES);
  file.Discard();
  EXPECT_EQ(Get("dane.conf"), "old");
  EXPECT_EQ(Entries(), std::set<std::string>{"dane.conf"});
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
  ASSERT_EQ(KillAWriter("dane.hxd"), 7);
  ASSERT_TRUE(fs::exists(dir.File("dane.TM1")));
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

// Only a file this program made as a temporary file of this very target is
// taken for a stale one, never a file for its name: the user's files of
// look-alike names, a copy of a stale temporary file (mark and all), a
// stale temporary file of another target, the replaced file under a
// temporary name, and a temporary file that was kept all stay.
TEST_F(FileReplacementTest, OnlyTemporaryFilesMadeForTheTargetAreRemoved) {
  const std::set<std::string> lookAlikes = {"1234567", "2024011", "d999999", "dom.999",
                                            "dom1000", "dom.T10", "dom.TM1", "dom.TMP"};
  for (const std::string& name : lookAlikes) Put(name, "the user's " + name);
  Put("dom.cat", "old");
  Replace("dom.cat", "new");
  std::set<std::string> expected = lookAlikes;
  expected.insert("dom.cat");
  EXPECT_EQ(Entries(), expected);
  for (const std::string& name : lookAlikes) EXPECT_EQ(Get(name), "the user's " + name) << name;
  EXPECT_EQ(Get("dom.cat"), "new");

  // A killed writer's file beside the look-alikes: it alone goes.
  ASSERT_EQ(KillAWriter("dom.cat"), 7);
  const std::string stale = "dom.TM2";
  ASSERT_TRUE(fs::exists(dir.File(stale)));
  fs::copy_file(dir.File(stale), dir.File("dom.TM3"));
  CopyMark(stale, "dom.TM3");
  ASSERT_EQ(KillAWriter("inne.cat"), 7);
  fs::rename(dir.File("inne.TMP"), dir.File("dom.TM4"));
  fs::rename(dir.File("dom.cat"), dir.File("dom.TM5"));
  Put("dom.cat", "old");
  {
    TFileReplacement kept(dir.File("dom.cat"));
    kept.Create();
    ASSERT_EQ(kept.TempPath(), fs::path(dir.File("dom.TM2")));  // the stale one is gone
    kept.Write("the only copy");
    kept.Keep();
  }
  Replace("dom.cat", "newer");
  expected.insert({"dom.TM2", "dom.TM3", "dom.TM4", "dom.TM5"});
  EXPECT_EQ(Entries(), expected);
  EXPECT_EQ(Get("dom.TM2"), "the only copy");
  EXPECT_EQ(Get("dom.TM5"), "new");
  EXPECT_EQ(Get("dom.cat"), "newer");
}

// A writer killed the moment its temporary file has its name leaves a file
// that the next replacement of the target removes; the user's file of the
// first temporary name stays.
TEST_F(FileReplacementTest, AWriterKilledAsItClaimsItsNameLeavesNothingBehind) {
  Put("dom.cat", "old");
  Put("dom.TMP", "the user's dom.TMP");
  const int code = test::InChild([&] {
    TFileReplacement file(dir.File("dom.cat"));
    file.OnClaimed = [] { ::_exit(7); };
    file.Create();
    return 0;
  });
  ASSERT_EQ(code, 7);
  ASSERT_EQ(Entries(), (std::set<std::string>{"dom.cat", "dom.TMP", "dom.TM1"}));
  Replace("dom.cat", "new");
  EXPECT_EQ(Entries(), (std::set<std::string>{"dom.cat", "dom.TMP"}));
  EXPECT_EQ(Get("dom.cat"), "new");
  EXPECT_EQ(Get("dom.TMP"), "the user's dom.TMP");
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
