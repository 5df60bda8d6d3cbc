// What the program's start-up installs for the engine, and takes back.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include "core/base/core_globals.h"
#include "core/drawing/drawing_globals.h"
#include "core/gui/font_window.h"
#include "core/settings/config_store.h"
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

}  // namespace
}  // namespace hqz
