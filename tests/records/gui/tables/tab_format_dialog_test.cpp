// The table's format dialog and the Qt table dialogs over a text table.
#include "records/gui/tables/tab_format_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/text/string_table.h"
#include "records/gui/controls/visibility_format.h"
#include "records/gui/tables/tab_dialogs_qt.h"
#include "records/gui/tables/tab_sort_dialog.h"
#include "records/lookups/lookup_globals.h"
#include "records/tables/tab_data.h"
#include "records/tables/tab_view_format.h"

namespace hqz {
namespace {

// In column order and equal to the header texts in MakeTable, so a row's title also tells its
// column: "Uwagi" is column 3.
const char* const kTitles[] = {"Symbol", "Opis", "Moc", "Uwagi", "Cena"};

// Fixture with a five-column text table and the Qt table dialogs installed. The table reports
// format changes through a callback that logs their kind in changes_; tests clear the log just
// before the step they examine.
class TabFormatDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadDefaultStringTable();
    table_ = MakeTable("!BGrzejniki!b");
    InstallQtTabDataDialogs();
  }
  void TearDown() override {
    UninstallQtTabDataDialogs();
    // Closed dialogs are freed by a deferred delete, which needs an event loop that a test does
    // not run. Sending those events here keeps a dialog of one test from living on into the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Tables made here share the fixture's one log, so a count covers all of them. The !B and !b
  // marks of a caption do not appear in dialog titles.
  std::unique_ptr<TTabData> MakeTable(const std::string& caption) {
    auto table = std::make_unique<TTabData>();
    TStringList header;
    // The literal is split before "Cena" on purpose: a hex escape takes as many hex digits as
    // follow, so \xA6Cena in one piece would read C and e as part of the number.
    header.Add(
        "Symbol\xA6Opis\xA6Moc\xA6Uwagi\xA6"
        "Cena");
    table->SetHeaderLines(header);
    table->SetCaption(caption);
    table->FormatColTitlesSource = cts_UseFormatTitles;
    for (const char* title : kTitles) table->ColFormatTitles.Add(title);
    table->OnFormatChange = [this](TCompare&, bool, int32_t, int64_t, int32_t kind) { changes_.push_back(kind); };
    return table;
  }
  int Applied() const { return static_cast<int>(std::count(changes_.begin(), changes_.end(), kFormatDialogApplied)); }
  // Flattens the tree depth first and puts two blanks before a row that has a parent, so one list
  // comparison checks order and nesting.
  static std::vector<QString> Rows(TF_TabFormat& dialog) {
    std::vector<QString> rows;
    for (QTreeWidgetItemIterator it(dialog.Editor()->TreeList()); *it; ++it)
      rows.push_back(QString((*it)->parent() ? "  " : "") + (*it)->text(C_Description));
    return rows;
  }
  // Finds the row by its place under "Kolumny"; null when there is no such group or no such child.
  // Tests call it again after a change instead of keeping the item, as a refresh of the tree may
  // replace its rows.
  static QTreeWidgetItem* ColumnRow(TF_TabFormat& dialog, int column) {
    TFormatTreeList* tree = dialog.Editor()->TreeList();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
      if (tree->topLevelItem(i)->text(C_Description) == "Kolumny") return tree->topLevelItem(i)->child(column);
    return nullptr;
  }
  static void DeleteLater() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  std::unique_ptr<TTabData> table_;
  std::vector<int32_t> changes_;
};

TEST_F(TabFormatDialogTest, ATableWithoutAViewFormatGetsOneThatOffersNeitherLegendNorBody) {
  // Set before the dialog is built, because building it prepares the view format, and that step
  // decides whether there is a sort-key node.
  table_->SortEnabled = false;
  ASSERT_FALSE(table_->GetHasViewFormat());
  auto* dialog = new TF_TabFormat(nullptr, nullptr, *table_);
  QPointer<TF_TabFormat> guard(dialog);
  EXPECT_TRUE(table_->GetHasViewFormat());
  EXPECT_EQ(dialog->ViewFormat(), table_->GetViewFormat());
  EXPECT_EQ(dialog->windowTitle(), "Format tabeli:  Grzejniki");
  EXPECT_EQ(dialog->objectName(), "F_TabFormat");
  EXPECT_EQ(dialog->Btn_Close()->text(), "Zamknij");
  EXPECT_EQ(dialog->FocusTimer().interval(), 200);
  // Eight rows: the header with its units, then the column group with its five columns. Legend and
  // body have no row.
  EXPECT_EQ(Rows(*dialog), (std::vector<QString>{QString::fromUtf8("Nagłówek"), "  Jednostki", "Kolumny", "  Symbol",
                                                 "  Opis", "  Moc", "  Uwagi", "  Cena"}));
  // The walk left the root's and the body's flags as they were.
  TTabViewFormat* format = table_->GetViewFormat();
  EXPECT_FALSE(format->HasFlag(iv_DontAddSelf));
  EXPECT_TRUE(format->GetBodyVisibility()->HasFlag(iv_DontAddSelf));
  EXPECT_EQ(format->GetCompareVisibility(), nullptr) << "no sort-key node for a table that does not sort";
  // A screen table shows the screen column only.
  TFormatTreeList* tree = dialog->Editor()->TreeList();
  for (int column = C_IVAll; column <= C_IVAdd; ++column)
    EXPECT_EQ(tree->isColumnHidden(column), column != C_IVScreen) << column;
  delete dialog;
  EXPECT_EQ(TF_TabFormat::Current(), nullptr);
}

// The five rows are selected, so a click in one of them sets all five, yet the table must hear of
// it in a single notice.
TEST_F(TabFormatDialogTest, TickingThePrinterBoxOfFiveSelectedRowsAppliesTheFormatOnce) {
  TTabViewFormat* format = PrepareTabViewFormat(*table_);
  // The device is chosen before the dialog opens; with the printer as device its column is visible
  // and can be clicked.
  format->SetDevice(iv_Printer);
  // All five start switched off, so the click is a real change for each of them.
  for (int i = 0; i < 5; ++i)
    dynamic_cast<TCustomItemViewVisibilityFormat*>(format->GetColumnsViewFormat()->GetChild(i))->SetIVPrinter(false);
  TTabDataDialogsQt().ShowFormatDialog(*table_);
  TF_TabFormat* dialog = TF_TabFormat::Current();
  ASSERT_NE(dialog, nullptr);
  dialog->resize(460, 420);
  // Lets the tree lay itself out; the section position and item rectangle used below are not final
  // before that.
  QApplication::processEvents();
  TFormatTreeList* tree = dialog->Editor()->TreeList();
  EXPECT_FALSE(tree->isColumnHidden(C_IVPrinter));
  for (int i = 0; i < 5; ++i) ColumnRow(*dialog, i)->setSelected(true);
  changes_.clear();

  QTreeWidgetItem* third = ColumnRow(*dialog, 2);
  // Aims at the middle of the printer column in viewport coordinates: a section at 200 that is 60
  // wide gives 230. The height comes from the row of column 2.
  const int x = tree->header()->sectionViewportPosition(C_IVPrinter) + tree->columnWidth(C_IVPrinter) / 2;
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(x, tree->visualItemRect(third).center().y()));

  EXPECT_EQ(changes_, std::vector<int32_t>{kFormatDialogApplied});
  for (int i = 0; i < 5; ++i) {
    auto* column = dynamic_cast<TCustomItemViewVisibilityFormat*>(format->GetColumnsViewFormat()->GetChild(i));
    EXPECT_TRUE(column->GetIVPrinter()) << i;
    EXPECT_EQ(ColumnRow(*dialog, i)->checkState(C_IVPrinter), Qt::Checked);
  }
  // The table's refresh of its dialog kept the rows, their selection and the focus.
  EXPECT_EQ(tree->selectedItems().size(), 5);
  EXPECT_EQ(tree->currentItem(), ColumnRow(*dialog, 2));
}

TEST_F(TabFormatDialogTest, ClosingAppliesFreesTheDialogAndANewOneCanOpen) {
  TTabDataDialogsQt dialogs;
  dialogs.ShowFormatDialog(*table_);
  // A QPointer turns null when its object is deleted, which lets the test tell a dialog that is
  // merely closed from one that has been freed.
  QPointer<TF_TabFormat> first = TF_TabFormat::Current();
  ASSERT_FALSE(first.isNull());
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(first->isModal());
  EXPECT_TRUE(first->windowFlags() & Qt::WindowStaysOnTopHint);
  dialogs.ShowFormatDialog(*table_);
  EXPECT_EQ(TF_TabFormat::Current(), first.data()) << "one dialog per table";
  // Once active, the dialog hands the focus to its tree list a moment later.
  ASSERT_TRUE(QTest::qWaitForWindowActive(first));
  // The focus is moved off the tree first, so finding it there afterwards must be the timer's
  // work. The timer takes 200 ms; the wait of 1000 ms leaves room for a slow machine.
  first->Btn_Close()->setFocus();
  EXPECT_TRUE(first->FocusTimer().isActive());
  EXPECT_TRUE(QTest::qWaitFor([&first] { return first->Editor()->TreeList()->hasFocus(); }, 1000));
  EXPECT_FALSE(first->FocusTimer().isActive());
  changes_.clear();

  // Closing applies once and clears Current() at once, but the object itself lives until the
  // deferred delete is sent.
  first->Btn_Close()->click();
  EXPECT_EQ(changes_, std::vector<int32_t>{kFormatDialogApplied});
  EXPECT_EQ(TF_TabFormat::Current(), nullptr);
  DeleteLater();
  EXPECT_TRUE(first.isNull());

  dialogs.ShowFormatDialog(*table_);
  QPointer<TF_TabFormat> second = TF_TabFormat::Current();
  ASSERT_FALSE(second.isNull());
  EXPECT_EQ(Rows(*second).size(), 8u);
  // Another table's dialog takes its place: one is open at a time, and the
  // one it replaces goes without applying.
  auto other = MakeTable("Inne");
  changes_.clear();
  dialogs.ShowFormatDialog(*other);
  EXPECT_NE(TF_TabFormat::Current(), second.data());
  EXPECT_EQ(&TF_TabFormat::Current()->Table(), other.get());
  DeleteLater();
  EXPECT_TRUE(second.isNull());
  // Counts just the applied kind, since opening a dialog for the other table may log notices of
  // other kinds in the same list.
  EXPECT_EQ(Applied(), 0);
}

TEST_F(TabFormatDialogTest, TheDialogFollowsItsTableAndItsFormat) {
  TTabDataDialogsQt dialogs;
  dialogs.ShowFormatDialog(*table_);
  QPointer<TF_TabFormat> dialog = TF_TabFormat::Current();
  ASSERT_FALSE(dialog.isNull());
  // The column nodes made again (a sixth column): the rows list the new nodes.
  TStringList header;
  // The title list has to grow along with the header, as the rows take their texts from the format
  // titles; Loaded() then makes the column nodes again.
  header.Add(
      "Symbol\xA6Opis\xA6Moc\xA6Uwagi\xA6"
      "Cena\xA6Masa");
  table_->SetHeaderLines(header);
  table_->ColFormatTitles.Add("Masa");
  table_->Loaded();
  EXPECT_EQ(Rows(*dialog).back(), "  Masa");

  // The table drops its format: the dialog goes without applying.
  changes_.clear();
  table_->SetHasViewFormat(false);
  EXPECT_EQ(TF_TabFormat::Current(), nullptr);
  DeleteLater();
  EXPECT_TRUE(dialog.isNull());
  EXPECT_EQ(Applied(), 0);

  // The table goes: so does its dialog.
  dialogs.ShowFormatDialog(*table_);
  dialog = TF_TabFormat::Current();
  table_.reset();
  EXPECT_EQ(TF_TabFormat::Current(), nullptr);
  DeleteLater();
  EXPECT_TRUE(dialog.isNull());
}

TEST_F(TabFormatDialogTest, TheTablesDialogsOverQt) {
  TTabDataDialogsQt dialogs;
  EXPECT_NE(dynamic_cast<TTabDataDialogsQt*>(InstalledTabDataDialogs()), nullptr);
  LookUpGlobals().NoPrinter = true;
  EXPECT_FALSE(dialogs.PrintersWork());
  LookUpGlobals().NoPrinter = false;
  EXPECT_TRUE(dialogs.PrintersWork());
  // Preview and export belong to the print engine: nothing without it.
  std::vector<std::string> calls;
  // No hook is set yet: the call must simply return. That it left no trace shows below, where
  // calls holds two entries and not three.
  dialogs.PrintPreview(*table_, "Grzejniki", true, "");
  TablePrintHooks().PrintPreview = [&calls](TCustomTabData&, const std::string& header, bool, const std::string&) {
    calls.push_back("preview " + header);
  };
  TablePrintHooks().ExportToSpreadsheet = [&calls](TCustomTabData&, const std::string& header, bool) {
    calls.push_back("export " + header);
  };
  dialogs.PrintPreview(*table_, "Grzejniki", true, "");
  dialogs.ExportToSpreadsheet(*table_, "Grzejniki", false);
  // The hooks hold a reference to the local calls, so they are cleared before it goes out of
  // scope.
  TablePrintHooks() = {};
  EXPECT_EQ(calls, (std::vector<std::string>{"preview Grzejniki", "export Grzejniki"}));
  // The sort dialog runs modally over the table.
  QString title;
  // Armed before EditSortKey, which blocks: the timer fires in the dialog's event loop, reads the
  // title while the dialog exists and closes it. If no dialog came up, title would stay empty and
  // the comparison would fail.
  QTimer::singleShot(0, [&title] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      title = modal->windowTitle();
      modal->close();
    }
  });
  table_->EditSortKey();
  EXPECT_EQ(title, "Sortowanie tabeli:  Grzejniki");
}

TEST_F(TabFormatDialogTest, AScreenshotOfTheFormatDialog) {
  TTabViewFormat* format = PrepareTabViewFormat(*table_);
  format->SetDevice(iv_Printer);
  // One column (Uwagi) is off for the printer, so the picture shows a cleared box among ticked
  // ones.
  dynamic_cast<TCustomItemViewVisibilityFormat*>(format->GetColumnsViewFormat()->GetChild(3))->SetIVPrinter(false);
  // Goes through the installed dialogs, the way the program opens the dialog, and not through a
  // dialogs object of the test's own.
  table_->EditFormat();
  TF_TabFormat* dialog = TF_TabFormat::Current();
  ASSERT_NE(dialog, nullptr);
  dialog->resize(420, 360);
  ColumnRow(*dialog, 1)->setSelected(true);
  QApplication::processEvents();
  const QImage image = dialog->grab().toImage();
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  ASSERT_TRUE(image.save(QString(HQZ_SHOT_DIR) + "/tab_format_dialog.png", "PNG"));
  // Image sizes are in device pixels, so this equality holds at a device pixel ratio of 1.
  EXPECT_EQ(image.width(), dialog->width());
}

}  // namespace
}  // namespace hqz
