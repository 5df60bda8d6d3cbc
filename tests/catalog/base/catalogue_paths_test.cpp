// The catalogue folders: the user's folder under the XDG data home and the
// format folder below it.
#include "catalog/base/catalogue_paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "core/base/core_globals.h"
#include "core/text/string_table.h"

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

}  // namespace
}  // namespace hqz
