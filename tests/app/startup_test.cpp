// What the program's start-up installs for the engine, and takes back.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/drawing/drawing_globals.h"
#include "core/gui/font_window.h"
#include "core/settings/config_store.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/build_part_globals.h"
#include "project/building/dm_dat_building.h"
#include "project/common/dat_common.h"
#include "project/document/project_document.h"
#include "project/global/dat_global.h"
#include "project/stages/project_modules.h"
#include "records/binding/record.h"
#include "records/fields/field_string.h"
#include "records/gui/tables/search_dialogs_qt.h"
#include "records/tables/search_replace.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

TEST(Startup, InstallsTheWaitCursorAndTheTableFontFollower) {
  const test::TTempDir config("hqz_startup");
  qputenv("XDG_CONFIG_HOME", config.Path().c_str());
  StartProgram();
  ASSERT_NE(CoreGlobals().SetWaitCursor, nullptr);
  CoreGlobals().SetWaitCursor(true);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  CoreGlobals().SetWaitCursor(false);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  TFontWindow window;
  TFont font = DrawingGlobals().TableFont;
  font.Size = 16;
  SetTableFont(font);
  EXPECT_EQ(window.Font(), font);

  StopProgram();
  EXPECT_EQ(CoreGlobals().SetWaitCursor, nullptr);
  EXPECT_FALSE(DrawingGlobals().TableFontChanged);
}

TEST(Startup, InstallsTheFindAndReplaceDialogs) {
  const test::TTempDir config("hqz_startup");
  qputenv("XDG_CONFIG_HOME", config.Path().c_str());
  StartProgram();
  ISearchDialogs* installed = InstallSearchDialogs(nullptr);
  InstallSearchDialogs(installed);
  EXPECT_NE(dynamic_cast<TSearchDialogsQt*>(installed), nullptr);
  StopProgram();
  EXPECT_EQ(InstallSearchDialogs(nullptr), nullptr);
}

TEST(Startup, ReadsTheTablesSearchOptions) {
  const test::TTempDir config("hqz_startup");
  qputenv("XDG_CONFIG_HOME", config.Path().c_str());
  StartProgram();
  ConfigWriteBool(true, "SearchReplace", "CaseSens", 1);
  ConfigWriteBool(false, "SearchReplace", "Question", 1);
  StopProgram();
  SearchReplace().CaseSens = false;
  SearchReplace().Question = true;
  StartProgram();
  EXPECT_TRUE(SearchReplace().CaseSens);
  EXPECT_FALSE(SearchReplace().Question);
  StopProgram();
}

TEST(Startup, StartsWithANewProjectOverTheCommonDataAndFreesItAgain) {
  const test::TTempDir config("hqz_startup");
  qputenv("XDG_CONFIG_HOME", config.Path().c_str());
  // No template of the user's own: the project is the empty one.
  qputenv("XDG_DATA_HOME", config.Path().c_str());
  struct TUnset {
    ~TUnset() { qunsetenv("XDG_DATA_HOME"); }
  } unset;
  StartProgram();
  ASSERT_NE(DM_Dat(), nullptr);
  ASSERT_NE(DM_DatCommon(), nullptr);
  EXPECT_EQ(ProjectModules().Common, DM_DatCommon());
  EXPECT_EQ(DM_Dat()->CheckSuspendCount, 0);
  EXPECT_TRUE(DM_Dat()->Loaded);
  EXPECT_TRUE(DM_Dat()->Untitled);
  EXPECT_EQ(DM_Dat()->GetFileName(), ToCp1250("bez nazwy1.hxd"));
  EXPECT_EQ(DM_DatCommon()->PF_DataFileName->GetAsString(), DM_Dat()->GetFileName());
  StopProgram();
  EXPECT_EQ(DM_Dat(), nullptr);
  EXPECT_EQ(DM_DatCommon(), nullptr);
  ASSERT_NE(ProjectModules().Common, nullptr);
  EXPECT_EQ(ProjectModules().Common->StageName(), "DM_DatCommon");
}

TEST(Startup, MakesTheGlobalDataAndTheBuildingAndFreesThem) {
  const test::TTempDir config("hqz_startup");
  qputenv("XDG_CONFIG_HOME", config.Path().c_str());
  qputenv("XDG_DATA_HOME", config.Path().c_str());
  struct TUnset {
    ~TUnset() { qunsetenv("XDG_DATA_HOME"); }
  } unset;
  StartProgram();
  ASSERT_NE(DM_DatGlobalHQZ(), nullptr);
  EXPECT_EQ(ProjectModules().Global, DM_DatGlobalHQZ());
  ASSERT_NE(dynamic_cast<TDM_DatBuilding*>(ProjectModules().Building), nullptr);
  const TStreamableObject* building = BuildPartGlobals().Building;
  ASSERT_NE(building, nullptr);
  EXPECT_EQ(DM_DatGlobalHQZ()->R_DatBuilding().LinkedObject(), building);
  EXPECT_EQ(DM_DatGlobalHQZ()->R_Data().LinkedObject(), building);
  StopProgram();
  EXPECT_EQ(DM_DatGlobalHQZ(), nullptr);
  EXPECT_EQ(BuildPartGlobals().Building, nullptr);
  EXPECT_EQ(ProjectModules().Building->StageName(), "DM_DatBuilding");
  EXPECT_EQ(dynamic_cast<TDM_DatBuilding*>(ProjectModules().Building), nullptr);
}

}  // namespace
}  // namespace hqz
