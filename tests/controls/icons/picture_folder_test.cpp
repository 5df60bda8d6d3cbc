// The picture files of a folder as the viewer lists them, the folder watch,
// and the viewer's options with their limits and stored settings.
#include "controls/icons/picture_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "controls/icons/bmp_view_options.h"
#include "core/base/codepage.h"
#include "core/settings/config_store.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Fills temporary folders with files and checks which names the listing returns and in what order.
// The watch works on the same entries: their Remembered() strings go into a set, and
// HasNewPictureFile tells whether the folder now holds an entry that the set lacks. The option
// tests open the config stores in a folder of their own, then check the fields' defaults and
// limits, the change callback, and a save followed by a load into a fresh object.
std::vector<std::string> Names(const std::vector<TPictureFileEntry>& entries) {
  std::vector<std::string> names;
  for (const TPictureFileEntry& e : entries) names.push_back(e.Name);
  return names;
}

// The size limit is 4000 bytes inclusive: edge.bmp is listed and over.bmp, one byte longer, is
// not. Order ignores case, since C.BMP would come first by byte value. The names x.bmpx and bmp
// stay out even with icons on, although PictureKindOfName calls such names icons.
TEST(PictureFolder, ListsSmallPictureFilesOfEitherCaseInNameOrder) {
  TTempDir dir("picture_folder");
  const std::pair<const char*, size_t> files[] = {
      {"a.bmp", 3000}, {"big.bmp", 5000}, {"edge.bmp", 4000}, {"over.bmp", 4001}, {"C.BMP", 10},
      {"b.Bmp", 10},   {"i.ico", 10},     {"J.ICO", 10},      {"x.bmpx", 10},     {"bmp", 10},
  };
  // The content is no picture at all; listing goes by name and size and does not decode.
  for (const auto& [name, size] : files) WriteFileBytes(dir.File(name), std::string(size, 'x'));
  // A directory with a matching name must not be listed as a file.
  std::filesystem::create_directory(dir.File("folder.bmp"));
  struct TCase {
    bool Bitmaps, Icons;
    std::vector<std::string> Expected;
  };
  const TCase cases[] = {
      {true, false, {"a.bmp", "b.Bmp", "C.BMP", "edge.bmp"}},
      {false, true, {"i.ico", "J.ICO"}},
      {true, true, {"a.bmp", "b.Bmp", "C.BMP", "edge.bmp", "i.ico", "J.ICO"}},
      {false, false, {}},
  };
  for (const TCase& c : cases) EXPECT_EQ(Names(ListPictureFiles(dir.Path(), c.Bitmaps, c.Icons)), c.Expected);
  EXPECT_TRUE(ListPictureFiles(dir.File("none"), true, true).empty());
  EXPECT_TRUE(ListPictureFiles("", true, true).empty());
}

TEST(PictureFolder, TheWatchSeesNewAndChangedFilesButNotDeletedOnes) {
  TTempDir dir("picture_watch");
  WriteFileBytes(dir.File("a.bmp"), "a");
  WriteFileBytes(dir.File("b.bmp"), "b");
  // Compared again at the end: neither listing nor watching may change the working directory of
  // the process.
  const std::filesystem::path before = std::filesystem::current_path();
  std::set<std::string> remembered;
  for (const TPictureFileEntry& e : ListPictureFiles(dir.Path(), true, false)) remembered.insert(e.Remembered());
  EXPECT_EQ(remembered.size(), 2u);
  EXPECT_FALSE(HasNewPictureFile(dir.Path(), true, false, remembered));
  std::filesystem::remove(dir.File("b.bmp"));
  EXPECT_FALSE(HasNewPictureFile(dir.Path(), true, false, remembered));
  WriteFileBytes(dir.File("c.ico"), "c");
  // The set is never updated in this test, so the new icon stays unknown to it. It counts only
  // once icons are asked for, as the next call does.
  EXPECT_FALSE(HasNewPictureFile(dir.Path(), true, false, remembered));
  EXPECT_TRUE(HasNewPictureFile(dir.Path(), true, true, remembered));
  // A file written again has a new time stamp.
  const auto stamp = std::filesystem::last_write_time(dir.File("a.bmp"));
  // Setting the stamp 5 seconds ahead keeps the test independent of the file system's time
  // resolution. Icons are off in the next call, so only a.bmp can make it true: the remembered
  // string covers the time as well as the name.
  std::filesystem::last_write_time(dir.File("a.bmp"), stamp + std::chrono::seconds(5));
  EXPECT_TRUE(HasNewPictureFile(dir.Path(), true, false, remembered));
  EXPECT_EQ(std::filesystem::current_path(), before);
}

class BmpViewOptionsTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    OpenConfigStores("Family", "Program", dir.File("user"), dir.File("system"));
  }
  // Undoes SetUp in reverse order. The folder is a member and outlives this call, so the stores
  // are closed while their files still exist.
  void TearDown() override {
    CloseConfigStores();
    TMessageTest::TearDown();
  }
  TTempDir dir{"bmp_view_options"};
};

TEST_F(BmpViewOptionsTest, FieldsHaveTheirCaptionsLimitsAndDefaults) {
  TBmpViewOptions options;
  struct TCase {
    TCustomQKField* Field;
    const char* Name;
    const char* Caption;
    std::string Value;
  };
  const TCase cases[] = {
      {&options.PF_Path(), "PF_Path", "Folder", ""},
      {&options.PF_Columns(), "PF_Columns", "Liczba kolumn", "2"},
      {&options.PF_ItemSize(), "PF_ItemSize", "Rozmiar elementu", "20"},
      {&options.PF_ShowFileName(), "PF_ShowFileName", "Pokazuj nazwę pliku", "1"},
      {&options.PF_ShowFileExt(), "PF_ShowFileExt", "Pokazuj rozszerzenie pliku", "1"},
      {&options.PF_LowerCase(), "PF_LowerCase", "Małe litery", "0"},
      {&options.PF_ShowIcons(), "PF_ShowIcons", "Pokazuj ikony", "0"},
      {&options.PF_ShowBitMaps(), "PF_ShowBitMaps", "Pokazuj mapy bitowe", "1"},
  };
  // Stops the test on a different count, because the loop uses the same index for the table and
  // for the record's fields; the table must follow the record's field order.
  ASSERT_EQ(options.R_Options().GetFieldCount(), static_cast<int32_t>(std::size(cases)));
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const TCase& c = cases[i];
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(options.R_Options().GetField(i), c.Field);
    EXPECT_EQ(c.Field->Name(), c.Name);
    EXPECT_EQ(ToUtf8(c.Field->GetCaption()), c.Caption);
    // A default of 0 or 1 marks a boolean field, read through GetAsBoolean. This works because the
    // numeric defaults are 2 and 20; a number defaulting to 1 would be read the wrong way.
    const bool boolean = c.Value == "0" || c.Value == "1";
    EXPECT_EQ(boolean ? std::string(c.Field->GetAsBoolean() ? "1" : "0") : c.Field->GetAsString(), c.Value);
  }
  EXPECT_EQ(options.PF_Columns().GetMinValue(), 1);
  EXPECT_EQ(options.PF_Columns().GetMaxValue(), 10);
  EXPECT_EQ(options.PF_ItemSize().GetMinValue(), 20);
  EXPECT_EQ(options.PF_ItemSize().GetMaxValue(), 40);
  EXPECT_EQ(options.PF_Columns().GetIncrement(), 1);
}

TEST_F(BmpViewOptionsTest, AClearedNumberIsItsDefaultAgainAndTheChangeIsTold) {
  TBmpViewOptions options;
  std::vector<std::string> told;
  options.OnOptionChange = [&](TCustomQKField& field) { told.push_back(field.Name()); };
  // Moves the value off its default first, so that the 2 expected below can only come from
  // clearing the field.
  options.PF_Columns().SetAsInteger(5);
  options.PF_Columns().SetAsString("");
  EXPECT_EQ(options.PF_Columns().GetAsInteger(), 2);
  EXPECT_EQ(options.Columns(), 2);
  options.PF_ItemSize().SetAsString("");
  EXPECT_EQ(options.ItemSize(), 20);
  options.PF_LowerCase().SetAsBoolean(true);
  EXPECT_EQ(told.back(), "PF_LowerCase");
  // Looks for the name anywhere in the list, leaving open how often a change is reported.
  EXPECT_NE(std::find(told.begin(), told.end(), "PF_Columns"), told.end());
}

TEST_F(BmpViewOptionsTest, SettingsGoToStoreOneUnderTheWindowNameAndDamagedOnesGiveDefaults) {
  {
    // The values differ from the defaults (4 columns against 2, icons on against off), so a load
    // that did nothing would be noticed. The block destroys this object before the file is read.
    TBmpViewOptions options;
    options.PF_Path().SetAsString("/dane/ikony");
    options.PF_Columns().SetAsInteger(4);
    options.PF_ShowIcons().SetAsBoolean(true);
    options.SaveSettings();
  }
  const std::string text = ReadFileBytes(dir.File("user/Zelmor/Family.conf"));
  EXPECT_NE(text.find("F_BMPViewAppl\\R_Options\\PF_Columns"), std::string::npos) << text;
  TBmpViewOptions read;
  read.LoadSettings();
  EXPECT_EQ(read.Folder(), "/dane/ikony");
  EXPECT_EQ(read.Columns(), 4);
  EXPECT_TRUE(read.ShowIcons());

  // Both numbers break their limits, 200 above 10 and 3 below 20. Columns must fall back to the
  // default 2 and not be clamped to 10, while the valid folder setting is still loaded.
  ConfigWriteInteger(200, "F_BMPViewAppl\\R_Options\\PF_Columns", "V", 1);
  ConfigWriteInteger(3, "F_BMPViewAppl\\R_Options\\PF_ItemSize", "V", 1);
  TBmpViewOptions damaged;
  damaged.LoadSettings();
  EXPECT_EQ(damaged.Columns(), 2);
  EXPECT_EQ(damaged.PF_Columns().GetAsInteger(), 2);
  EXPECT_EQ(damaged.ItemSize(), 20);
  EXPECT_EQ(damaged.Folder(), "/dane/ikony");
}

}  // namespace
}  // namespace hqz::test
