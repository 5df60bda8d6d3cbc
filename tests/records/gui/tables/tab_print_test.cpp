/*
 * Checks that a table window's print and export commands end up in the print engine's hooks with
 * the right table, title and header setting, and that a missing printer stops the preview but not
 * the export. The hooks are shared by the whole process: the fixture fills them with functions
 * that log a line in calls, and each test attaches its table to the window before it expects any
 * output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "records/gui/tables/tab_dialogs_qt.h"
#include "records/gui/tables/tab_window.h"
#include "records/lookups/lookup_globals.h"
#include "records/tables/tab_test_table.h"
#include "support/message_test.h"

namespace hqz::test {
namespace {

// The table window's print and export reach the print engine through its
// hooks, with the window's header setting.
class TabPrintTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    InstallQtTabDataDialogs();
    LookUpGlobals().NoPrinter = false;
    // The hooks capture the fixture, so TearDown empties them before it is destroyed. The
    // parameter named table hides the member, hence this->table.
    TablePrintHooks().PrintPreview = [this](TCustomTabData& table, const std::string& header, bool showHeader,
                                            const std::string&) {
      calls.push_back("preview " + header + (showHeader ? " with header" : ""));
      EXPECT_EQ(&table, &this->table.Data);
    };
    TablePrintHooks().ExportToSpreadsheet = [this](TCustomTabData& table, const std::string& header,
                                                   bool showHeader) {
      calls.push_back("export " + header + (showHeader ? " with header" : ""));
      EXPECT_EQ(&table, &this->table.Data);
    };
  }
  void TearDown() override {
    TablePrintHooks() = {};
    LookUpGlobals().NoPrinter = false;
    UninstallQtTabDataDialogs();
    TMessageTest::TearDown();
  }

  TTestTable table{{3}, {{"a"}, {"b"}}};
  TTab tab;
  std::vector<std::string> calls;
};

TEST_F(TabPrintTest, PrintAndExportGoThroughThePrintEnginesHooks) {
  EXPECT_FALSE(tab.CanPrint());
  EXPECT_FALSE(tab.CanExport());
  // Without a table the command does nothing: no hook is called.
  tab.PrintTable();
  EXPECT_TRUE(calls.empty());
  table.Data.SetTabTitle("!BGrzejniki!b");
  tab.SetTabDataOf(&table.Data);
  EXPECT_TRUE(tab.CanPrint());
  EXPECT_TRUE(tab.CanExport());
  tab.PrintTable();
  tab.ExportTable();
  // The setting is read at each command, so the same window now logs the same two lines without
  // the header.
  tab.ShowHeader = false;
  tab.PrintTable();
  tab.ExportTable();
  EXPECT_EQ(calls, (std::vector<std::string>{"preview Grzejniki with header", "export Grzejniki with header",
                                             "preview Grzejniki", "export Grzejniki"}));
  tab.SetTabDataOf(nullptr);
}

TEST_F(TabPrintTest, WithoutAWorkingPrinterThePreviewIsNotOpened) {
  table.Data.SetTabTitle("Grzejniki");
  tab.SetTabDataOf(&table.Data);
  LookUpGlobals().NoPrinter = true;
  tab.PrintTable();
  EXPECT_TRUE(calls.empty());
  // The user gets one message in place of the preview. Its first 14 characters are enough to
  // recognise it.
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText().substr(0, 14), ToCp1250("W systemie ope"));
  tab.ExportTable();  // the export needs no printer
  EXPECT_EQ(calls, (std::vector<std::string>{"export Grzejniki with header"}));
  tab.SetTabDataOf(nullptr);
}

}  // namespace
}  // namespace hqz::test
