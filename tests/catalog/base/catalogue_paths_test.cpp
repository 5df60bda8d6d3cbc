// The catalogue folders: the user's folder under the XDG data home and the
// format folder below it.
#include "catalog/base/catalogue_paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "core/base/core_globals.h"
#include "core/text/string_table.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

TEST(CataloguePathsTest, TheFormatFolderLiesInTheUsersFolder) {
  ResetCoreGlobals();
  LoadDefaultStringTable();
  ::setenv("XDG_DATA_HOME", "/data/home", 1);
  EXPECT_EQ(CatalogueFolderOf(TCatalogueFolder::User), "/data/home/Zelmor/HQZ/");
  EXPECT_EQ(CatalogueFolderOf(TCatalogueFolder::Formats), "/data/home/Zelmor/HQZ/Formaty/");
  EXPECT_EQ(CatalogueFilePath(TCatalogueFolder::Formats, "F_Main_Tab.for"),
            "/data/home/Zelmor/HQZ/Formaty/F_Main_Tab.for");
  EXPECT_EQ(CatalogueFilePath(TCatalogueFolder::Formats, "../F_Main.for"), "");  // names only
  ::setenv("XDG_DATA_HOME", "relative", 1);
  ::setenv("HOME", "/home/user", 1);
  EXPECT_EQ(CatalogueFolderOf(TCatalogueFolder::Formats), "/home/user/.local/share/Zelmor/HQZ/Formaty/");
}

TEST(CataloguePathsTest, ALoadTakesTheUsersFileOverTheShippedOneAndASaveWritesTheUsersOnly) {
  ResetCoreGlobals();
  test::TTempDir dir("catpaths");
  ::setenv("XDG_DATA_HOME", dir.File("data").c_str(), 1);
  CoreGlobals().CatalogueFolder = dir.File("shipped");
  CoreGlobals().CatalogueDocFolder = dir.File("docs");
  const std::string user = dir.File("data") + "/Zelmor/HQZ/";
  EXPECT_EQ(CatalogueFileToLoad(TCatalogueFolder::Program, "A.cat"), dir.File("shipped") + "/A.cat");
  EXPECT_EQ(CatalogueFileToLoad(TCatalogueFolder::Documents, "A.cdoc"), dir.File("docs") + "/A.cdoc");

  // The save makes the user's folder; a file there is what loads read from then on.
  EXPECT_EQ(CatalogueFileToSave("A.cat"), user + "A.cat");
  EXPECT_TRUE(std::filesystem::is_directory(user));
  EXPECT_EQ(CatalogueFileToLoad(TCatalogueFolder::Program, "A.cat"), dir.File("shipped") + "/A.cat");
  test::WriteFileBytes(user + "A.cat", "x");
  EXPECT_EQ(CatalogueFileToLoad(TCatalogueFolder::Program, "A.cat"), user + "A.cat");
  EXPECT_EQ(CatalogueFileToLoad(TCatalogueFolder::Program, "B.cat"), dir.File("shipped") + "/B.cat");
  // A folder of the name is no file.
  std::filesystem::create_directories(user + "C.cat");
  EXPECT_EQ(CatalogueFileToLoad(TCatalogueFolder::Program, "C.cat"), dir.File("shipped") + "/C.cat");
  EXPECT_EQ(CatalogueFileToSave("../A.cat"), "");
  ResetCoreGlobals();
}

}  // namespace
}  // namespace hqz
