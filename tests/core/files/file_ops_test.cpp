/*
 * Runs the file helpers against real files in a temporary folder made for each test. Names are
 * written in UTF-8: Put, Get and Has use them directly, while Path converts them to the CP1250
 * form that most of the helpers take. Refusals are checked through both the return value and the
 * message boxes recorded in boxes, whose text is converted back to UTF-8 for comparison. The
 * search tests build on the same fixture and add a fixed tree of files, folders and a link.
 */
#include "core/files/file_ops.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/messages/message_box.h"
#include "core/messages/program_ids.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/string_list.h"
#include "core/text/string_table.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

namespace fs = std::filesystem;

// Compared in full with the recorded text, so the !B and !b codes and the closing blank belong to
// the expected value.
const char* const kNotWritable =
    "Informacje nie mogą być zapisane do pliku '!B%s!b'. Sprawdź czy plik nie jest przeznaczony tylko do odczytu. "
    "Spróbuj zapisać informacje do pliku o innej nazwie. Sprawdź czy przypadkiem nie próbujesz zapisać pliku na "
    "płycie CD lub DVD. ";
const char* const kNotDeletable =
    "Plik '!B%s!b' nie może być skasowany. Sprawdź czy plik nie jest przeznaczony tylko do odczytu. Sprawdź czy "
    "przypadkiem nie próbujesz skasować pliku z płyty CD lub DVD. ";

// The UTF-8 text of a box naming one file.
std::string BoxText(const char* text, const std::string& name) {
  std::string s = text;
  // Fills in the first %s only. A text without one would make replace throw, since find then
  // returns npos.
  return s.replace(s.find("%s"), 2, name);
}

// A fresh folder of its own for every test (tests run in parallel).
class FileOpsTest : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    const std::string pattern = test::MakeTempDir("hqz_file_ops");
    // The closing slash matters: names are joined to dir by plain concatenation and would
    // otherwise land beside the folder.
    dir = pattern + "/";
  }
  void TearDown() override {
    // Read-only files go too, since on POSIX removing a file needs write permission on its folder,
    // not on the file.
    fs::remove_all(dir);
    TMessageTest::TearDown();
  }

  // Engine paths below the test folder; names given in UTF-8.
  std::string Path(const std::string& name) const { return ToCp1250(dir + name); }
  // Makes missing parent folders, so a name may hold a path. The mode is set after the bytes are
  // written, because a file that is already 0444 could not normally be opened for writing.
  void Put(const std::string& name, const std::string& bytes, fs::perms mode = fs::perms(0644)) const {
    fs::create_directories(fs::path(dir + name).parent_path());
    test::WriteFileBytes(dir + name, bytes);
    fs::permissions(dir + name, mode);
  }
  std::string Get(const std::string& name) const { return test::ReadFileBytes(dir + name); }
  // Looks at the entry itself without following links, so a dangling link counts as present.
  bool Has(const std::string& name) const { return fs::exists(fs::symlink_status(dir + name)); }

  std::string dir;
};

TEST_F(FileOpsTest, TemporaryNamesCountUpInTheLastCharacters) {
  struct Case {
    std::string target;
    std::vector<std::string> existing;
    std::string expected;
  };
  // Takes .TMP and .TM1 to .TM9, which forces the two-digit number: 10 replaces the last two
  // characters and gives dane.T10.
  std::vector<std::string> tmpToTm9 = {"dane.TMP"};
  for (int i = 1; i <= 9; ++i) tmpToTm9.push_back("dane.TM" + std::to_string(i));
  const Case cases[] = {
      {"dane.hxd", {}, "dane.TMP"},
      {"dane.hxd", {"dane.TMP"}, "dane.TM1"},
      {"dane.hxd", {"dane.TMP", "dane.TM1"}, "dane.TM2"},
      {"dane.hxd", {"dane.TMP", "dane.TM2"}, "dane.TM1"},
      {"dane.hxd", tmpToTm9, "dane.T10"},
      {"dane", {}, "dane.TMP"},
      {"dane.tar.gz", {}, "dane.tar.TMP"},
      {"a.b/dane", {}, "a.b/dane.TMP"},
      {"dane.TMP", {"dane.TMP"}, "dane.TM1"},
  };
  // The first free name wins, so a gap is filled: with .TMP and .TM2 taken the answer is .TM1. In
  // a.b/dane the dot belongs to the folder and must not be taken for the start of an extension.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target + " -> " + c.expected);
    // Files left by the case before would occupy names and shift the result, so each case starts
    // from an empty folder.
    fs::remove_all(dir);
    fs::create_directories(dir + "a.b");
    for (const std::string& e : c.existing) Put(e, "x");
    EXPECT_EQ(TempFileName(Path(c.target)), Path(c.expected));
  }
}

// Digits replace whole characters, also where UTF-8 spells one with two bytes.
TEST_F(FileOpsTest, TemporaryPathsCountCharacters) {
  Put("żó.TMP", "x");
  EXPECT_EQ(UniqueFilePath(dir + "żó.hxd", ".TMP"), fs::path(dir + "żó.TM1"));
  // The same file through both interfaces: UniqueFilePath works on a UTF-8 path, TempFileName on a
  // CP1250 one, and they must agree on the name.
  EXPECT_EQ(TempFileName(ToCp1250(dir + "żó.hxd")), ToCp1250(dir + "żó.TM1"));
  // A name shorter than the number has no more free names.
  fs::remove_all(dir);
  fs::create_directories(dir);
  for (const char* e : {"ż.TMP", "ż.TM1", "ż.TM2", "ż.TM3", "ż.TM4", "ż.TM5", "ż.TM6", "ż.TM7", "ż.TM8", "ż.TM9"})
    Put(e, "x");
  EXPECT_EQ(UniqueFilePath(dir + "ż.hxd", ".TMP"), fs::path(dir + "ż.T10"));
}

TEST_F(FileOpsTest, TheTemporaryNamesOfATarget) {
  // A match has the length of dane.TMP and ends in .TMP or in a number written over its last
  // characters. Four digits replace the whole extension (dane1234) and five reach into the name
  // (dan12345). Numbers start at 1 without leading zeros, so .TM0 and .T01 fail, and case counts,
  // so .tmp fails too.
  const struct {
    const char* name;
    bool isTemp;
  } cases[] = {
      {"dane.TMP", true},  {"dane.TM1", true},   {"dane.TM9", true},   {"dane.T10", true},  {"dane.999", true},
      {"dane.T01", false}, {"dane.TM0", false},  {"dane.tmp", false},  {"dane.TMX", false}, {"dane.hxd", false},
      {"inne.TMP", false}, {"dane.TMP1", false}, {"dane.~hxd", false}, {"dane1234", true},  {"dan12345", true},
      {"dan1234", false},  {"żółw.TMP", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsTempFilePathOf(dir + c.name, dir + "dane.hxd"), c.isTemp) << c.name;
  EXPECT_TRUE(IsTempFilePathOf(dir + "żółw.TM2", dir + "żółw.hxd"));
  // Lengths are counted in characters: żółw has four but takes seven bytes in UTF-8.
  EXPECT_TRUE(IsTempFilePathOf(dir + "żółw1234", dir + "żółw.hxd"));
  EXPECT_FALSE(IsTempFilePathOf(dir + "żółw.hxd", dir + "żółw.hxd"));
}

TEST_F(FileOpsTest, UniqueNameTakesAnyExtensionAndCountsADanglingLinkAsTaken) {
  EXPECT_EQ(UniqueFileName(Path("plan.hxd"), ".BAK"), Path("plan.BAK"));
  // A test that follows the link would find no file behind it and report the name as free.
  fs::create_symlink(dir + "nowhere", dir + "plan.BAK");
  EXPECT_EQ(UniqueFileName(Path("plan.hxd"), ".BAK"), Path("plan.BA1"));
}

// The backup extension is a tilde and at most three characters of the old one, so plan.hxd and
// plan.hxdx share the backup plan.~hxd. Without an extension, or with a bare dot, the name ends in
// ".~". The names are only computed here; none of these files exist.
TEST_F(FileOpsTest, BackupNames) {
  // Only the extension of the last name counts, however often its text
  // occurs earlier in the path.
  const std::pair<std::string, std::string> cases[] = {
      {"projekt.hxd", "projekt.~hxd"},
      {"projekt", "projekt.~"},
      {"a.b", "a.~b"},
      {"plan.hxdx", "plan.~hxd"},
      {"dane.tar.gz", "dane.tar.~gz"},
      {"plan.", "plan.~"},
      {"a.hxd.hxd", "a.hxd.~hxd"},
      {"/home/plan.hxd-stare/plan.hxd", "/home/plan.hxd-stare/plan.~hxd"},
      {"/home/kopia.hxd/projekt", "/home/kopia.hxd/projekt.~"},
  };
  for (const auto& [name, backup] : cases) EXPECT_EQ(BackupFileName(name), backup) << name;
}

TEST_F(FileOpsTest, Attributes) {
  Put("plik.hxd", "abc");
  Put("tylko.hxd", "abc", fs::perms(0444));
  Put(".ukryty", "abc");
  fs::create_directory(dir + "folder");
  struct Case {
    std::string name;
    bool exists;
    uint32_t attr;
  };
  const Case cases[] = {
      {"plik.hxd", true, faArchive},
      {"tylko.hxd", true, faArchive | faReadOnly},
      {".ukryty", true, faArchive | faHidden},
      {"folder", true, faDirectory},
      {"brak.hxd", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with a value that no case expects, which shows that the attributes are written even
    // for a missing file, where they become 0.
    uint32_t attr = 0xFFFF;
    EXPECT_EQ(GetFileAttr(Path(c.name), attr), c.exists);
    EXPECT_EQ(attr, c.attr);
    EXPECT_EQ(IsReadOnlyFile(Path(c.name)), (c.attr & faReadOnly) != 0);
  }
}

TEST_F(FileOpsTest, CheckFileWritableAnswersTrueForAReadOnlyFileAfterItsBox) {
  Put("tylko.hxd", "abc", fs::perms(0444));
  Put("plik.hxd", "abc");
  // True means that the file cannot be written, so a caller has to stop on true. A missing file
  // gives false without a box, as a writable one does.
  EXPECT_TRUE(CheckFileWritable(Path("tylko.hxd")));
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(ToUtf8(boxes.Calls[0].Text), BoxText(kNotWritable, dir + "tylko.hxd"));
  EXPECT_EQ(boxes.Calls[0].Caption, CoreGlobals().ErrorCaption);
  EXPECT_EQ(boxes.Calls[0].Flags, mbIconError | mbTaskModal);

  EXPECT_FALSE(CheckFileWritable(Path("plik.hxd")));
  EXPECT_FALSE(CheckFileWritable(Path("brak.hxd")));
  EXPECT_EQ(boxes.Calls.size(), 1u);

  TMessageBoxesSwitch off(false);
  // With the boxes switched off the answer stays true; only the box is left out.
  EXPECT_TRUE(CheckFileWritable(Path("tylko.hxd")));
  EXPECT_EQ(boxes.Calls.size(), 1u);
}

TEST_F(FileOpsTest, DeleteFileChecked) {
  Put("tylko.hxd", "abc", fs::perms(0444));
  Put("plik.hxd", "abc");
  // The folder is writable, so POSIX itself would allow this deletion; the refusal comes from the
  // helper's look at the file's mode.
  EXPECT_FALSE(DeleteFileChecked(Path("tylko.hxd")));
  EXPECT_TRUE(Has("tylko.hxd"));
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(ToUtf8(boxes.LastText()), BoxText(kNotDeletable, dir + "tylko.hxd"));

  EXPECT_TRUE(DeleteFileChecked(Path("plik.hxd")));
  EXPECT_FALSE(Has("plik.hxd"));
  // Deleting a missing file also returns false, but without a box: the count stays at 1.
  EXPECT_FALSE(DeleteFileChecked(Path("plik.hxd")));
  EXPECT_EQ(boxes.Calls.size(), 1u);
}

TEST_F(FileOpsTest, RenameReplacesTheTargetAndAMissingSourceLeavesItAlone) {
  Put("nowy.TMP", "nowy");
  Put("plan.hxd", "stary");
  // A missing source counts as success, so true does not prove that the target was replaced.
  EXPECT_TRUE(RenameFileChecked(Path("brak.TMP"), Path("plan.hxd")));
  EXPECT_EQ(Get("plan.hxd"), "stary");
  EXPECT_TRUE(RenameFileChecked(Path("nowy.TMP"), Path("plan.hxd")));
  EXPECT_EQ(Get("plan.hxd"), "nowy");
  EXPECT_FALSE(Has("nowy.TMP"));
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(FileOpsTest, RenameOntoAReadOnlyTargetIsRefused) {
  Put("nowy.TMP", "nowy");
  Put("plan.hxd", "stary", fs::perms(0444));
  // A bare POSIX rename would replace the target whatever its mode. The check has to come first,
  // and both files must keep their contents.
  EXPECT_FALSE(RenameFileChecked(Path("nowy.TMP"), Path("plan.hxd")));
  EXPECT_EQ(Get("plan.hxd"), "stary");
  EXPECT_EQ(Get("nowy.TMP"), "nowy");
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(ToUtf8(boxes.LastText()), BoxText(kNotWritable, dir + "plan.hxd"));
}

TEST_F(FileOpsTest, AFailedRenameKeepsTheTarget) {
  // A folder cannot take a file's place: the rename fails after the checks,
  // and the target must still be there.
  fs::create_directory(dir + "zrodlo");
  Put("zrodlo/x", "x");
  Put("plan.hxd", "stary");
  // Had the target been deleted beforehand to make room, the rename would succeed and "stary"
  // would be lost. The box names the target, not the source.
  EXPECT_FALSE(RenameFileChecked(Path("zrodlo"), Path("plan.hxd")));
  EXPECT_EQ(Get("plan.hxd"), "stary");
  EXPECT_EQ(Get("zrodlo/x"), "x");
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(ToUtf8(boxes.LastText()), BoxText(kNotWritable, dir + "plan.hxd"));
}

TEST_F(FileOpsTest, BackupFileReplacesAnOlderBackup) {
  Put("projekt.hxd", "teraz");
  Put("projekt.~hxd", "dawniej");
  // The backup is a move, not a copy: the original name is free afterwards and the older backup is
  // gone.
  EXPECT_TRUE(BackupFile(Path("projekt.hxd")));
  EXPECT_FALSE(Has("projekt.hxd"));
  EXPECT_EQ(Get("projekt.~hxd"), "teraz");

  Put("projekt.hxd", "znowu");
  fs::permissions(dir + "projekt.~hxd", fs::perms(0444));
  // A read-only backup blocks the move, and the current file stays under its own name. The box
  // names the backup.
  EXPECT_FALSE(BackupFile(Path("projekt.hxd")));
  EXPECT_EQ(Get("projekt.hxd"), "znowu");
  EXPECT_EQ(ToUtf8(boxes.LastText()), BoxText(kNotWritable, dir + "projekt.~hxd"));
}

class FindFilesTest : public FileOpsTest {
 protected:
  void SetUp() override {
    // Comes first because Put needs the dir that it sets.
    FileOpsTest::SetUp();
    for (const char* name : {"a.hxd", "B.HXD", "c.txt", "bez", ".ukryty.hxd", "sub/d.hxd", "sub/deeper/e.hxd",
                             "sub/deeper/f.txt", "żółw.hxd", ".ukryty/g.hxd", "sub/.h.hxd"})
      Put(name, "x");
    Put("tylko.hxd", "x", fs::perms(0444));
    // A folder whose name matches *.hxd; it must not appear among the files found.
    fs::create_directory(dir + "pusty.hxd");
    // If links were followed, the files of sub would be listed a second time under link.
    fs::create_directory_symlink(dir + "sub", dir + "link");
  }
  // The names found after the first Skip entries, relative to the test folder.
  std::vector<std::string> Found(const TStringList& list, int skip = 0) const {
    std::vector<std::string> names;
    // dir is measured in UTF-8 bytes, so the entry is converted before the prefix is cut off.
    for (int i = skip; i < list.Count(); ++i) names.push_back(ToUtf8(list[i]).substr(dir.size()));
    return names;
  }
};

// Hidden (dot) files are left out; read-only ones are listed.
TEST_F(FindFilesTest, ListsMatchingFilesButNotHiddenOnesAndLeavesTheCurrentFolder) {
  const fs::path cwd = fs::current_path();
  TStringList list;
  EXPECT_TRUE(FindFiles(Path(""), "*.hxd", false, list));
  // The order ignores case: B.HXD stands between a.hxd and tylko.hxd, where plain byte order would
  // put it first.
  EXPECT_EQ(Found(list), (std::vector<std::string>{"a.hxd", "B.HXD", "tylko.hxd", "żółw.hxd"}));
  EXPECT_EQ(fs::current_path(), cwd);
  // Every listed name opens again.
  for (const std::string& s : list.Items()) EXPECT_EQ(FileSize64(s), 1) << ToUtf8(s);
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(FindFilesTest, RecursiveSearchAppendsSubfolderFilesWithoutFollowingLinks) {
  TStringList list;
  // Results are appended, so what the list already holds must stay in front.
  list.Add("earlier");
  // The folder without its closing separator gives the same names.
  std::string folder = Path("");
  folder.pop_back();
  EXPECT_TRUE(FindFiles(folder, "*.HXD", true, list));
  EXPECT_EQ(list[0], "earlier");
  // A hidden folder is searched like any other; its hidden files are left out.
  EXPECT_EQ(Found(list, 1), (std::vector<std::string>{"a.hxd", "B.HXD", "tylko.hxd", "żółw.hxd", ".ukryty/g.hxd",
                                                      "sub/d.hxd", "sub/deeper/e.hxd"}));
}

TEST_F(FindFilesTest, Masks) {
  struct Case {
    const char* mask;
    std::vector<std::string> found;
  };
  // "*.*" also finds bez, which has no dot, as Windows masks do. Case is ignored beyond ASCII too,
  // so ŻÓŁW.HXD finds żółw.hxd.
  const Case cases[] = {
      {"?.hxd", {"a.hxd", "B.HXD"}}, {"*.*", {"a.hxd", "B.HXD", "bez", "c.txt", "tylko.hxd", "żółw.hxd"}},
      {"b*", {"B.HXD", "bez"}},      {"ŻÓŁW.HXD", {"żółw.hxd"}},
      {"*.t?t", {"c.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    TStringList list;
    EXPECT_TRUE(FindFiles(Path(""), ToCp1250(c.mask), false, list));
    EXPECT_EQ(Found(list), c.found);
  }
}

TEST_F(FindFilesTest, NothingFoundAndAMissingFolder) {
  TStringList list;
  // An empty result and a missing folder both return false; only the missing folder brings up a
  // box.
  EXPECT_FALSE(FindFiles(Path(""), "*.xyz", true, list));
  EXPECT_FALSE(FindFiles(Path(""), ".*", true, list)) << "only hidden files match";
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_FALSE(FindFiles(Path("brak/"), "*", true, list));
  EXPECT_EQ(list.Count(), 0);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(ToUtf8(boxes.LastText()), "Nie znalzeziono katalogu: '!B" + dir + "brak/!b'.");
}

TEST_F(FileOpsTest, FileSize64) {
  Put("piec.bin", "12345");
  EXPECT_EQ(FileSize64(Path("piec.bin")), 5);
  EXPECT_EQ(FileSize64(Path("brak.bin")), -1);
  fs::create_directory(dir + "folder");
  // A folder gives -1 just as a missing file does, so the result alone does not tell them apart.
  EXPECT_EQ(FileSize64(Path("folder")), -1);
  // Beyond 32 bits (a sparse file takes no room).
  Put("duzy.bin", "");
  // The size is above 4294967296, so a result cut to 32 bits would come out as 705032827.
  ASSERT_EQ(::truncate((dir + "duzy.bin").c_str(), 5000000123LL), 0);
  EXPECT_EQ(FileSize64(Path("duzy.bin")), 5000000123LL);
}

}  // namespace
}  // namespace hqz
