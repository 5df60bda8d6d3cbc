// The table's sort dialog over a text table.
#include "records/gui/tables/tab_sort_dialog.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <algorithm>
#include <vector>

#include "core/base/core_globals.h"
#include "core/settings/config_store.h"
#include "core/text/string_table.h"
#include "records/gui/controls/look_up_combo.h"
#include "records/lookups/lookup_list.h"
#include "records/tables/tab_data.h"
#include "records/tables/tab_view_format.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// Fixture with a three-column text table whose sort titles differ from its header texts, so a test
// can see which of the two the dialog lists. The kinds of the table's format notices are logged in
// changes_.
class TabSortDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadDefaultStringTable();
    TStringList header;
    header.Add("Symbol\xA6Opis\xA6Moc");
    table_.SetHeaderLines(header);
    table_.SetCaption("!BGrzejniki!b");
    table_.SortColTitlesSource = cts_UseSortTitles;
    for (const char* title : {"wg symbolu", "wg opisu", "wg mocy"}) table_.ColSortTitles.Add(title);
    table_.OnFormatChange = [this](TCompare&, bool, int32_t, int64_t, int32_t kind) { changes_.push_back(kind); };
  }
  TTabData table_;
  std::vector<int32_t> changes_;
};

TEST_F(TabSortDialogTest, AViewFormatIsPreparedForATableWithoutOne) {
  ASSERT_FALSE(table_.GetHasViewFormat());
  // Sorting is off before the format is made, as in a table that has no sort key to offer.
  table_.SortEnabled = false;
  TTabViewFormat* format = PrepareTabViewFormat(table_);
  ASSERT_NE(format, nullptr);
  EXPECT_TRUE(table_.GetHasViewFormat());
  EXPECT_TRUE(format->GetBodyVisibility()->HasFlag(iv_DontAddSelf));
  EXPECT_TRUE(format->GetLegendVisibility()->HasFlag(iv_No));
  // A second call returns the format that is already there, so settings made on it are not lost.
  EXPECT_EQ(PrepareTabViewFormat(table_), format);  // once
}

TEST_F(TabSortDialogTest, TheKeysAreTheSortTitlesAndOnlyANewKeySignals) {
  // The key is set before the dialog is built, which then starts on row 1.
  table_.SetCompareKey(1);
  TF_TabSort dialog(nullptr, nullptr, table_);
  EXPECT_EQ(dialog.windowTitle(), "Sortowanie tabeli:  Grzejniki");
  ASSERT_EQ(dialog.SortKeys().Count(), 3);
  EXPECT_EQ(dialog.SortKeys().Items(2)->GetCaption(), "wg mocy");
  EXPECT_EQ(dialog.SortKeys().Items(2)->GetId(), 2);
  EXPECT_EQ(dialog.LB_SortKey()->currentRow(), 1);  // preparing the view format kept the key
  changes_.clear();
  dialog.Btn_Applay()->click();
  EXPECT_TRUE(changes_.empty());  // the key already in force
  // The first click applied key 1 over key 1 and stayed silent. Moving to row 2 is a real change
  // and signals once; accept() finds key 2 already in force and adds no second notice.
  dialog.LB_SortKey()->setCurrentRow(2);
  dialog.Btn_Applay()->click();
  EXPECT_EQ(table_.GetCompareKey(), 2);
  EXPECT_EQ(std::count(changes_.begin(), changes_.end(), kFormatSortApplied), 1);
  dialog.accept();
  EXPECT_EQ(std::count(changes_.begin(), changes_.end(), kFormatSortApplied), 1);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(TabSortDialogTest, TheDialogComesBackWhereAndHowLargeItWas) {
  test::TTempDir dir("hqz_tab_sort_placement");
  // The placement goes through the settings stores, so they are opened in a temporary directory,
  // away from the user's own settings.
  OpenConfigStores("Family", "Program", dir.File("user"), dir.File("system"));
  {
    // The inner block ends this dialog's life before the next is built: its geometry has to be
    // stored by then for the second one to start with it.
    TF_TabSort dialog(nullptr, nullptr, table_);
    dialog.setGeometry(130, 90, 420, 310);
  }
  TF_TabSort again(nullptr, nullptr, table_);
  EXPECT_EQ(again.geometry(), QRect(130, 90, 420, 310));
  ResetCoreGlobals();
}

}  // namespace
}  // namespace hqz
