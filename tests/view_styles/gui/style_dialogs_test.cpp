// The edit dialog of a new format and the plain catalogue dialog.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "core/base/codepage.h"
#include "core/messages/message_box.h"
#include "core/messages/program_ids.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/string_table.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "support/test_dir.h"
#include "view_styles/cat_styles.h"
#include "view_styles/gui/cat_items_dialog.h"
#include "view_styles/gui/style_item_edit_dialog.h"
#include "view_styles/style_items.h"

namespace hqz {
namespace {

// Runs the format edit dialog and the catalogue list dialog against a live module. Every test
// starts from a catalogue holding "Format" and "Druk" and from a separate item, "Format 1", linked
// to the module's record as the one being edited. Messages raised by a dialog land in the
// recording boxes, where a test reads the last text or checks that none came. The XDG data home
// points at a temporary folder before the catalogue start-up runs.
class StyleDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    LoadDefaultStringTable();
    InitMessageCaptions();
    StartCatalog();
    module = std::make_unique<TDM_CatStyles>();
    auto existing = std::make_unique<TCatViewFormatStyleItem>();
    existing->SetSymbol("Format");
    module->CatViewFormatStyle().InsertItem(std::move(existing));
    auto other = std::make_unique<TCatViewFormatStyleItem>();
    other->SetSymbol("Druk");
    module->CatViewFormatStyle().InsertItem(std::move(other));
    item.SetSymbol("Format 1");
    item.SetDescription("Format 1");
    module->R_CatViewFormatStyleItem().LinkObject(&item);
  }
  // The item is declared after the module and so is destroyed before it; unlinking here leaves the
  // record no pointer to a dead item.
  void TearDown() override { module->R_CatViewFormatStyleItem().LinkObject(nullptr); }

  test::TTempDir dir{"style_dialogs"};
  TRecordingMessageBoxes boxes;
  std::unique_ptr<TDM_CatStyles> module;
  TCatViewFormatStyleItem item;
};

// Three attempts on one open dialog: a blank symbol, one already taken and a free one. The window
// must be active first, because Qt reports hasFocus() only inside the active window.
TEST_F(StyleDialogsTest, TheEditDialogClosesOnlyOnAnAcceptedSymbol) {
  TF_CatViewFormatStyleItemEdit dialog(nullptr, *module, item);
  EXPECT_EQ(dialog.windowTitle(), "Edycja formatu");
  EXPECT_EQ(dialog.E_Symbol()->text(), "Format 1");
  EXPECT_EQ(dialog.E_Symbol()->maxLength(), 255);
  EXPECT_EQ(dialog.E_Description()->text(), "Format 1");
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

  // Focus goes to the other field first, so the later check on E_Symbol proves that accept() moved
  // it back.
  dialog.E_Description()->setFocus();
  dialog.E_Symbol()->setText("   ");
  dialog.accept();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(boxes.LastText(), "Nie podany symbol formatu.");
  EXPECT_TRUE(dialog.E_Symbol()->hasFocus());

  // The catalogue holds "Druk", so the lower-case entry shows that the duplicate test ignores
  // case. The message quotes the symbol as typed.
  dialog.E_Symbol()->setText("druk");
  dialog.accept();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_NE(boxes.LastText().find("'!Bdruk!b'"), std::string::npos);

  dialog.E_Symbol()->setText("Widok");
  dialog.E_Description()->setText(QString::fromUtf8("Widok ekranu"));
  // Emptied so that the check below covers the successful attempt alone and not the two refusals
  // before it.
  boxes.Clear();
  dialog.accept();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_EQ(item.GetSymbol(), "Widok");
  EXPECT_EQ(item.GetDescription(), "Widok ekranu");
}

// An empty symbol would be refused by accept(); reject() closes without a message and leaves the
// item's symbol as it was.
TEST_F(StyleDialogsTest, CancelClosesWhateverTheSymbol) {
  TF_CatViewFormatStyleItemEdit dialog(nullptr, *module, item);
  dialog.show();
  dialog.E_Symbol()->setText("");
  dialog.reject();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_EQ(item.GetSymbol(), "Format 1");
}

TEST_F(StyleDialogsTest, TheCatalogueDialogListsTheSymbolsAndStartsOnThePreset) {
  TCat& cat = module->CatViewFormatStyle();
  TF_CatItemsList dialog(nullptr, cat, module->CatDlgViewFormatStyle().ListCaption, "format");
  ASSERT_EQ(dialog.LB_Items()->count(), 2);
  EXPECT_EQ(dialog.LB_Items()->item(0)->text(), "Druk");  // sorted
  // The preset "format" selects "Format" despite the different case; sorting put that item in row
  // 1, behind "Druk".
  EXPECT_EQ(dialog.LB_Items()->currentRow(), 1);
  EXPECT_EQ(dialog.ChosenSymbol(), "Format");
  dialog.LB_Items()->setCurrentRow(0);
  EXPECT_EQ(dialog.ChosenSymbol(), "Druk");

  // With an empty preset no row is chosen, so there is no symbol to return and OK stays disabled.
  TF_CatItemsList none(nullptr, cat, module->CatDlgViewFormatStyle().ListCaption, "");
  EXPECT_EQ(none.ChosenSymbol(), "");
  EXPECT_FALSE(none.Btn_OK()->isEnabled());
}

}  // namespace
}  // namespace hqz
