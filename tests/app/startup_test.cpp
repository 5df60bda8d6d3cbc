// What the program's start-up installs for the engine, and takes back.
#include "app/startup.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include "core/base/core_globals.h"
#include "core/drawing/drawing_globals.h"
#include "core/gui/font_window.h"
#include "records/gui/tables/search_dialogs_qt.h"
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

}  // namespace
}  // namespace hqz
