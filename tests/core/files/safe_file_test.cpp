#include "core/files/safe_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/files/file_ops.h"
#include "core/messages/message_box.h"
#include "core/messages/program_ids.h"
#include "core/objects/streamable.h"
#include "core/stream/byte_stream.h"
#include "core/stream/object_stream.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/string_table.h"
#include "support/message_test.h"
#include "support/test_child.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

namespace fs = std::filesystem;

// Old and new contents of different sizes, so a torn file shows.
const std::string kOld(100000, 'o');
const std::string kNew = std::string(150000, 'n') + "end";

class SafeFileTest : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    const std::string pattern = test::MakeTempDir("hqz_safe_file");
    dir = pattern + "/";
    target = dir + "projekt.hxd";
  }
  void TearDown() override {
    fs::remove_all(dir);
    TMessageTest::TearDown();
  }

  void Put(const std::string& name, const std::string& bytes) const { test::WriteFileBytes(dir + name, bytes); }
  std::string Get(const std::string& name) const { return test::ReadFileBytes(dir + name); }
  std::set<std::string> Entries() const { return test::FolderEntries(dir); }
  static void WriteNew(TObjectStream& s) { s.Write(kNew.data(), kNew.size()); }
  // A child that writes half the new content to the target's temporary file
  // and is killed there; gives its exit code (7).
  int KillInTheMiddleOfTheContent() const {
    return test::InChild([&] {
      TSafeFileWriter writer(target, true);
      if (!writer.Open()) return 1;
      auto stream = TObjectStream::CreateFile(writer.TempName(), fmCreate);
      stream->Write(kNew.data(), kNew.size() / 2);
      stream->Close();
      ::_exit(7);
    });
  }

  std::string dir;
  std::string target;
};

TEST_F(SafeFileTest, ReplacesTheFileAndLeavesNothingElse) {
  Put("projekt.hxd", kOld);
  EXPECT_TRUE(SafeWriteFile(target, false, WriteNew));
  EXPECT_EQ(Get("projekt.hxd"), kNew);
  EXPECT_EQ(Entries(), std::set<std::string>{"projekt.hxd"});
  // A new file too.
  EXPECT_TRUE(SafeWriteFile(dir + "nowy", false, WriteNew));
  EXPECT_EQ(Get("nowy"), kNew);
  EXPECT_EQ(Entries(), (std::set<std::string>{"nowy", "projekt.hxd"}));
  // Engine names are code page 1250; the file system gets their UTF-8 form.
  EXPECT_TRUE(SafeWriteFile(ToCp1250(dir + "żółw.hxd"), true, WriteNew));
  EXPECT_TRUE(SafeWriteFile(ToCp1250(dir + "żółw.hxd"), true, WriteNew));
  EXPECT_EQ(Entries(), (std::set<std::string>{"nowy", "projekt.hxd", "żółw.hxd", "żółw.~hxd"}));
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(SafeFileTest, KeepsTheOldFileAsItsBackup) {
  Put("projekt.hxd", kOld);
  Put("projekt.~hxd", "older backup");
  EXPECT_TRUE(SafeWriteFile(target, true, WriteNew));
  EXPECT_EQ(Get("projekt.hxd"), kNew);
  EXPECT_EQ(Get("projekt.~hxd"), kOld);
  EXPECT_EQ(Entries(), (std::set<std::string>{"projekt.hxd", "projekt.~hxd"}));
  // No old file, no backup.
  EXPECT_TRUE(SafeWriteFile(dir + "inny.hxd", true, WriteNew));
  EXPECT_FALSE(fs::exists(dir + "inny.~hxd"));
}

TEST_F(SafeFileTest, AReadOnlyBackupIsReportedAndTheWriteGoesOn) {
  Put("projekt.hxd", kOld);
  Put("projekt.~hxd", "older backup");
  fs::permissions(dir + "projekt.~hxd", fs::perms(0444));
  EXPECT_TRUE(SafeWriteFile(target, true, WriteNew));
  EXPECT_EQ(Get("projekt.hxd"), kNew);
  EXPECT_EQ(Get("projekt.~hxd"), "older backup");
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find("'!B" + dir + "projekt.~hxd!b'"), std::string::npos);
}

TEST_F(SafeFileTest, AReadOnlyTargetIsRefusedBeforeAnythingIsWritten) {
  Put("projekt.hxd", kOld);
  fs::permissions(target, fs::perms(0444));
  bool called = false;
  EXPECT_FALSE(SafeWriteFile(target, true, [&](TObjectStream&) { called = true; }));
  EXPECT_FALSE(called);
  EXPECT_EQ(Get("projekt.hxd"), kOld);
  EXPECT_EQ(Entries(), std::set<std::string>{"projekt.hxd"});
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(ToUtf8(boxes.LastText()),
            "Informacje nie mogą być zapisane do pliku '!B" + target +
                "!b'. Sprawdź czy plik nie jest przeznaczony tylko do odczytu. Spróbuj zapisać informacje do pliku o "
                "innej nazwie. Sprawdź czy przypadkiem nie próbujesz zapisać pliku na płycie CD lub DVD. ");
  EXPECT_EQ(boxes.Calls[0].Flags, mbIconError | mbTaskModal);
}

TEST_F(SafeFileTest, AnErrorWhileWritingLeavesTheOldFile) {
  Put("projekt.hxd", kOld);
  EXPECT_THROW(SafeWriteFile(target, true,
                             [](TObjectStream& s) {
                               WriteNew(s);
                               throw EWriteError("przerwane");
                             }),
               EWriteError);
  EXPECT_EQ(Get("projekt.hxd"), kOld);
  EXPECT_EQ(Entries(), std::set<std::string>{"projekt.hxd"});
}

TEST_F(SafeFileTest, AFullDiskLeavesTheOldFile) {
  Put("projekt.hxd", kOld);
  // The child may write no file beyond 64 KB: writing fails as on a full disk.
  const int code = test::InChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{64 * 1024, 64 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    try {
      SafeWriteFile(target, true, WriteNew);
    } catch (const EWriteError&) {
      return 10;
    }
    return 11;
  });
  EXPECT_EQ(code, 10);
  EXPECT_EQ(Get("projekt.hxd"), kOld);
  EXPECT_EQ(Entries(), std::set<std::string>{"projekt.hxd"});
}

// Writes killed in the middle of the content leave one temporary file
// between them, not one each, and the next whole write removes it.
TEST_F(SafeFileTest, KilledWritesDoNotPileUpTemporaryFiles) {
  Put("projekt.hxd", kOld);
  for (int kill = 0; kill < 5; ++kill) {
    ASSERT_EQ(KillInTheMiddleOfTheContent(), 7);
    EXPECT_EQ(Entries(), (std::set<std::string>{"projekt.hxd", "projekt.TMP"})) << kill;
  }
  // A writer at work keeps its file.
  TSafeFileWriter held(target, false);
  ASSERT_TRUE(held.Open());
  EXPECT_EQ(held.TempName(), dir + "projekt.TMP");
  EXPECT_TRUE(SafeWriteFile(target, false, WriteNew));
  EXPECT_EQ(Get("projekt.hxd"), kNew);
  EXPECT_EQ(Entries(), (std::set<std::string>{"projekt.hxd", "projekt.TMP"}));
  held.Discard();
  EXPECT_EQ(Entries(), std::set<std::string>{"projekt.hxd"});
}

// A link to the project keeps pointing at it; its backup lies beside the file.
TEST_F(SafeFileTest, ALinkIsFollowed) {
  fs::create_directory(dir + "real");
  Put("real/projekt.hxd", kOld);
  fs::create_symlink("real/projekt.hxd", target);
  EXPECT_TRUE(SafeWriteFile(target, true, WriteNew));
  EXPECT_TRUE(fs::is_symlink(target));
  EXPECT_EQ(Get("real/projekt.hxd"), kNew);
  EXPECT_EQ(Get("real/projekt.~hxd"), kOld);
  EXPECT_EQ(Entries(), (std::set<std::string>{"projekt.hxd", "real"}));
}

TEST_F(SafeFileTest, TheNewFileKeepsTheOldPermissions) {
  Put("projekt.hxd", kOld);
  fs::permissions(target, fs::perms(0600));
  EXPECT_TRUE(SafeWriteFile(target, true, WriteNew));
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0600));
}

// A file made anew takes the writer's mode less the umask; one replaced
// keeps its own, also when the writer asks for a narrower one.
TEST_F(SafeFileTest, ANewFileTakesTheWritersModeAndAReplacedOneKeepsItsOwn) {
  const mode_t umask = ::umask(022);
  auto write = [&](mode_t mode) {
    TSafeFileWriter writer(target, false, mode);
    if (!writer.Open()) return false;
    auto stream = TObjectStream::CreateFile(writer.TempName(), fmCreate);
    WriteNew(*stream);
    stream->Close();
    return writer.Commit();
  };
  EXPECT_TRUE(write(0600));
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0600));
  fs::remove(target);
  EXPECT_TRUE(write(0666));
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
  EXPECT_TRUE(write(0600));
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0644));
  EXPECT_EQ(Get("projekt.hxd"), kNew);
  ::umask(umask);
}

// The end of the write at each step (a crash, or a failure raised there)
// leaves the target holding the old or the new file whole, never neither.
struct TStopCase {
  TSafeWriteStep step;
  bool backup;
  bool expectNew;
};
const TStopCase kStopCases[] = {
    {TSafeWriteStep::Write, false, false},    {TSafeWriteStep::Sync, false, false},
    {TSafeWriteStep::Replace, false, false},  {TSafeWriteStep::SyncFolder, false, true},
    {TSafeWriteStep::Write, true, false},     {TSafeWriteStep::Sync, true, false},
    {TSafeWriteStep::Backup, true, false},    {TSafeWriteStep::Replace, true, false},
    {TSafeWriteStep::SyncFolder, true, true},
};

std::string CaseName(const TStopCase& c) {
  return "step " + std::to_string(static_cast<int>(c.step)) + (c.backup ? " with backup" : " without backup");
}

// Writes the new content with a writer whose BeforeStep is Stop.
bool WriteWithStop(const std::string& target, bool backup, const std::function<void(TSafeWriteStep)>& stop) {
  TSafeFileWriter writer(target, backup);
  writer.BeforeStep = stop;
  if (!writer.Open()) return false;
  auto stream = TObjectStream::CreateFile(writer.TempName(), fmCreate);
  stream->Write(kNew.data(), kNew.size());
  stream->Close();
  return writer.Commit();
}

TEST_F(SafeFileTest, AKilledWriteLeavesTheOldOrTheNewFileAtEveryStep) {
  for (const TStopCase& c : kStopCases) {
    SCOPED_TRACE(CaseName(c));
    fs::remove_all(dir);
    fs::create_directory(dir);
    Put("projekt.hxd", kOld);
    Put("projekt.~hxd", "older backup");
    const int code = test::InChild([&] {
      WriteWithStop(target, c.backup, [&](TSafeWriteStep s) {
        if (s == c.step) ::_exit(7);
      });
      return 0;
    });
    ASSERT_EQ(code, 7);
    EXPECT_EQ(Get("projekt.hxd"), c.expectNew ? kNew : kOld);
    // Once the backup step has run the backup holds the old file; before, the older backup is untouched.
    const bool backupMade = c.backup && c.step > TSafeWriteStep::Backup;
    EXPECT_EQ(Get("projekt.~hxd"), backupMade ? kOld : "older backup");
  }
}

// A save killed at any step, the making of the backup included, leaves
// nothing that the next save of the file does not remove; the user's file of
// the first temporary name stays.
TEST_F(SafeFileTest, TheNextSaveRemovesWhatAKilledSaveLeft) {
  for (const TSafeWriteStep step : {TSafeWriteStep::Write, TSafeWriteStep::Sync, TSafeWriteStep::Backup,
                                    TSafeWriteStep::BackupLink, TSafeWriteStep::Replace, TSafeWriteStep::SyncFolder}) {
    SCOPED_TRACE("step " + std::to_string(static_cast<int>(step)));
    fs::remove_all(dir);
    fs::create_directory(dir);
    Put("projekt.hxd", kOld);
    Put("projekt.~hxd", "older backup");
    Put("projekt.TMP", "the user's projekt.TMP");
    const int code = test::InChild([&] {
      WriteWithStop(target, true, [&](TSafeWriteStep s) {
        if (s == step) ::_exit(7);
      });
      return 0;
    });
    ASSERT_EQ(code, 7);
    // The killed save had replaced the file only at its last step.
    const std::string& killedLeft = step == TSafeWriteStep::SyncFolder ? kNew : kOld;
    EXPECT_EQ(Get("projekt.hxd"), killedLeft);
    EXPECT_TRUE(SafeWriteFile(target, true, WriteNew));
    EXPECT_EQ(Entries(), (std::set<std::string>{"projekt.hxd", "projekt.~hxd", "projekt.TMP"}));
    EXPECT_EQ(Get("projekt.hxd"), kNew);
    EXPECT_EQ(Get("projekt.~hxd"), killedLeft);
    EXPECT_EQ(Get("projekt.TMP"), "the user's projekt.TMP");
  }
}

TEST_F(SafeFileTest, AKillInTheMiddleOfTheContentLeavesTheOldFile) {
  Put("projekt.hxd", kOld);
  ASSERT_EQ(KillInTheMiddleOfTheContent(), 7);
  EXPECT_EQ(Get("projekt.hxd"), kOld);
  EXPECT_EQ(Get("projekt.TMP").size(), kNew.size() / 2);
}

TEST_F(SafeFileTest, AFailureAtEveryStepLeavesTheOldOrTheNewFile) {
  for (const TStopCase& c : kStopCases) {
    SCOPED_TRACE(CaseName(c));
    fs::remove_all(dir);
    fs::create_directory(dir);
    Put("projekt.hxd", kOld);
    EXPECT_THROW(WriteWithStop(target, c.backup,
                               [&](TSafeWriteStep s) {
                                 if (s == c.step) throw std::runtime_error("stop");
                               }),
                 std::runtime_error);
    EXPECT_EQ(Get("projekt.hxd"), c.expectNew ? kNew : kOld);
    // The temporary file goes away in every case.
    std::set<std::string> expected{"projekt.hxd"};
    if (c.backup && c.step > TSafeWriteStep::Backup) expected.insert("projekt.~hxd");
    EXPECT_EQ(Entries(), expected);
  }
}

TEST_F(SafeFileTest, ATargetThatCannotBeReplacedKeepsTheOldFile) {
  Put("projekt.hxd", kOld);
  // The target turns read-only after the check at the start.
  EXPECT_FALSE(WriteWithStop(target, true, [&](TSafeWriteStep s) {
    if (s == TSafeWriteStep::Replace) fs::permissions(target, fs::perms(0444));
  }));
  EXPECT_EQ(Get("projekt.hxd"), kOld);
  EXPECT_EQ(Get("projekt.~hxd"), kOld);
  EXPECT_EQ(Entries(), (std::set<std::string>{"projekt.hxd", "projekt.~hxd"}));
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find("'!B" + target + "!b'"), std::string::npos);
}

TEST_F(SafeFileTest, CommitWithoutTheTemporaryFileIsAWriteError) {
  Put("projekt.hxd", kOld);
  TSafeFileWriter writer(target, false);
  ASSERT_TRUE(writer.Open());
  fs::remove(writer.TempName());
  EXPECT_THROW(writer.Commit(), EWriteError);
  EXPECT_EQ(Get("projekt.hxd"), kOld);
}

// A folder in the target's place is refused with the file error box, and
// neither it nor anything in it is moved (no backup of it, no file in its place).
TEST_F(SafeFileTest, AFolderTargetIsRefused) {
  fs::create_directory(dir + "folder.cat");
  Put("folder.cat/inside", "kept");
  for (const std::string& name : {dir + "folder.cat", dir + "folder.cat/"}) {
    SCOPED_TRACE(name);
    boxes.Calls.clear();
    bool called = false;
    EXPECT_FALSE(SafeWriteFile(name, true, [&](TObjectStream&) { called = true; }));
    EXPECT_FALSE(called);
    ASSERT_EQ(boxes.Calls.size(), 1u);
    EXPECT_EQ(ToUtf8(boxes.LastText()).rfind("Informacje nie mogą być zapisane do pliku '!B" + name + "!b'.", 0), 0u);
  }
  EXPECT_EQ(Entries(), std::set<std::string>{"folder.cat"});
  EXPECT_EQ(Get("folder.cat/inside"), "kept");
  // A target that turns into a folder before the commit is refused there.
  Put("projekt.hxd", kOld);
  EXPECT_FALSE(WriteWithStop(target, true, [&](TSafeWriteStep s) {
    if (s != TSafeWriteStep::Sync) return;
    fs::remove(target);
    fs::create_directory(target);
  }));
  EXPECT_TRUE(fs::is_directory(target));
  EXPECT_EQ(Entries(), (std::set<std::string>{"folder.cat", "projekt.hxd"}));
}

// Files of the user whose names look like the target's temporary names stay
// through saves, with and without a backup.
TEST_F(SafeFileTest, FilesWithTemporaryLookingNamesStay) {
  const std::set<std::string> lookAlikes = {"1234567", "2024011", "d999999", "dom.999",
                                            "dom1000", "dom.T10", "dom.TM1", "dom.TMP"};
  for (const std::string& name : lookAlikes) Put(name, "the user's " + name);
  Put("dom.cat", kOld);
  EXPECT_TRUE(SafeWriteFile(dir + "dom.cat", true, WriteNew));
  EXPECT_TRUE(SafeWriteFile(dir + "dom.cat", false, WriteNew));
  std::set<std::string> expected = lookAlikes;
  expected.insert({"dom.cat", "dom.~cat"});
  EXPECT_EQ(Entries(), expected);
  for (const std::string& name : lookAlikes) EXPECT_EQ(Get(name), "the user's " + name) << name;
  EXPECT_EQ(Get("dom.cat"), kNew);
  EXPECT_TRUE(boxes.Calls.empty());
}

}  // namespace
}  // namespace hqz
