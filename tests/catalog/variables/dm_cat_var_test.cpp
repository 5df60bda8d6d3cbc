/*
 * Exercises the module behind the variables table on a catalogue of two rows: the predefined TE at
 * row 0 and the ordinary TI at row 1. SetCatalogue copies the catalogue's layout into the fields,
 * after which edits go through TD_Var straight into the catalogue's items. The record's fields are
 * shared by the rows, so their read-only and calculated state follows the row last asked for.
 * CloseWindow ends the session: it answers the symbol of a row, packs empty variables away and
 * passes the changed state on to the catalogue.
 */
#include "catalog/variables/dm_cat_var.h"

#include <gtest/gtest.h>

#include "catalog/base/catalog_messages.h"
#include "catalog/variables/var_test.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"
#include "records/tables/tab_commands.h"

namespace hqz {
namespace {

class DMCatVarTest : public test::TVarCatTest {
 protected:
  void SetUp() override {
    TVarCatTest::SetUp();
    Add("TE", "-20", -20).SetPredefinied(true);
    Add("TI", "20", 20);
    dm.SetCatalogue(cat);
  }
  uint16_t EditStyle(int32_t row, int32_t col) { return dm.TD_Var().GetCellEditStyle(row, col); }

  TDM_CatVar dm;
};

TEST_F(DMCatVarTest, TheModuleTakesTheCataloguesLayout) {
  EXPECT_EQ(dm.PF_DisplaySymbol().GetTabCaption(), "Symbol ");
  EXPECT_EQ(dm.PF_DisplaySymbol().GetTabWidth(), 8);
  EXPECT_EQ(dm.PF_Value().GetNumFp(), 2);
  // No range of the catalogue, none for the field.
  EXPECT_DOUBLE_EQ(dm.PF_Value().GetMinValue(), 0);
  // A maximum below the minimum is an empty interval and stands for no limits; the values set
  // below replace it.
  EXPECT_DOUBLE_EQ(dm.PF_Value().GetMaxValue(), -1);
  cat->MaxSymbolSize = 5;
  cat->NumFp = 1;
  cat->MinValue = -40;
  cat->MaxValue = 40;
  // Raised on purpose, so the check after the second SetCatalogue shows that taking a catalogue
  // clears the changed state.
  dm.TD_Var().Modified = true;
  dm.SetCatalogue(cat);
  EXPECT_FALSE(dm.TableChanged());
  EXPECT_EQ(dm.PF_DisplaySymbol().GetTabCaption(), "Sym.");
  EXPECT_EQ(dm.PF_DisplaySymbol().GetTabWidth(), 5);
  EXPECT_EQ(dm.PF_Value().GetNumFp(), 1);
  EXPECT_DOUBLE_EQ(dm.PF_Value().GetMinValue(), -40);
  EXPECT_DOUBLE_EQ(dm.PF_Value().GetMaxValue(), 40);
  EXPECT_EQ(dm.TD_Var().GetCount(), 2);
  EXPECT_EQ(dm.TD_Var().GetRowObject(1), cat->GetItemAt(1));
  // Row 2 is one past the last of two rows and answers null.
  EXPECT_EQ(dm.TD_Var().GetRowObject(2), nullptr);
}

TEST_F(DMCatVarTest, InsertingPutsANewEmptyVariableAtTheRowOrAtTheEnd) {
  cat->SetSorted(true);
  ASSERT_TRUE(dm.TD_Var().InsertRow(1));
  // Inserting at a chosen row switches sorting off, and the empty variable stays where it was put.
  EXPECT_FALSE(cat->GetSorted());
  ASSERT_EQ(cat->GetCount(), 3);
  EXPECT_TRUE(cat->VariableAt(1)->IsEmpty());
  EXPECT_EQ(cat->GetItemAt(2)->GetSymbol(), "TI");
  // Row 7 lies beyond the three rows, so the new variable is appended at index 3.
  ASSERT_TRUE(dm.TD_Var().InsertRow(7));
  ASSERT_EQ(cat->GetCount(), 4);
  EXPECT_TRUE(cat->VariableAt(3)->IsEmpty());
  // Closing packs the empty ones away.
  EXPECT_EQ(dm.CloseWindow(true, 2), "TI");
  // The rows were TE, empty, TI, empty. Row 2 answered TI, so the symbol is taken by its position
  // before packing moves TI to index 1.
  EXPECT_EQ(cat->GetCount(), 2);
}

TEST_F(DMCatVarTest, DeletingRefusesAPredefinedVariable) {
  EXPECT_FALSE(dm.TD_Var().DeleteRow(0));
  // The refusal shows one message naming the variable, and the row stays.
  EXPECT_EQ(boxes.LastText(), FormatMessageId(kMsgVarPredefinedNotDeleted, {"TE"}));
  EXPECT_EQ(cat->GetCount(), 2);
  boxes.Clear();
  EXPECT_TRUE(dm.TD_Var().DeleteRow(1));
  EXPECT_TRUE(boxes.Calls.empty());
  ASSERT_EQ(cat->GetCount(), 1);
  EXPECT_EQ(cat->GetItemAt(0)->GetSymbol(), "TE");
}

TEST_F(DMCatVarTest, ThePredefinedRowIsReadOnlyInTheCalculatedColours) {
  TDBTabData& table = dm.TD_Var();
  for (int32_t col = 0; col < 3; ++col) {
    SCOPED_TRACE(col);
    EXPECT_NE(EditStyle(0, col) & kEditReadOnly, 0);
    // The state belongs to the shared field, not to the cell, so it has to be read right after
    // EditStyle was asked for the same row.
    EXPECT_TRUE(dm.R_CatItem().GetField(col)->GetCalculated());
    EXPECT_EQ(EditStyle(1, col) & kEditReadOnly, 0);
    EXPECT_FALSE(dm.R_CatItem().GetField(col)->GetCalculated());
  }
  // A line read for the predefined row leaves its fields in the row's state.
  table.GetLine(1);
  // Row 0 is read last on purpose: after row 1 alone the field would be left writable.
  table.GetLine(0);
  EXPECT_TRUE(dm.PF_Value().GetReadOnly());
  // A text typed into the predefined row is not written; the other row takes it.
  EXPECT_TRUE(table.CheckCell(0, 1, "5", "5"));
  // The refused text is not an error: CheckCell answered true, yet the value is still -20.
  EXPECT_DOUBLE_EQ(cat->VariableAt(0)->GetValue(), -20);
  // The typed formula is evaluated, 2*3 giving 6, and its text is kept beside the value.
  EXPECT_TRUE(table.CheckCell(1, 1, "2*3", "2*3"));
  EXPECT_DOUBLE_EQ(cat->VariableAt(1)->GetValue(), 6);
  EXPECT_EQ(cat->VariableAt(1)->GetFormula(), "2*3");
}

TEST_F(DMCatVarTest, TheSymbolColumnChecksTheVariableSymbol) {
  TDBTabData& table = dm.TD_Var();
  EXPECT_FALSE(table.CheckCell(1, 0, "1A", "1A"));
  EXPECT_EQ(boxes.LastText(), LoadStr(MessageStrId(kMsgVarSymbolFirstChar)));
  EXPECT_FALSE(table.CheckCell(1, 0, "TE", "TE"));
  EXPECT_EQ(boxes.LastText(), FormatMessageId(kMsgVarDuplicateSymbol, {"TE"}));
  // A variable's own symbol does not count as a duplicate of itself.
  EXPECT_TRUE(table.CheckCell(1, 0, "TI", "TI"));
  // Lower case is accepted and stored in capitals, tw becoming TW.
  EXPECT_TRUE(table.CheckCell(1, 0, "tw", "tw"));
  EXPECT_EQ(cat->GetItemAt(1)->GetSymbol(), "TW");
}

TEST_F(DMCatVarTest, ClosingMarksTheCatalogueModifiedWhenTheTableChanged) {
  cat->SetModified(false);
  // Row 1 holds TI, but a window closed with false answers no symbol.
  EXPECT_EQ(dm.CloseWindow(false, 1), "");
  EXPECT_FALSE(cat->GetModified());
  dm.TD_Var().Modified = true;
  // The blanks at the end must not appear in the symbol answered on closing.
  cat->GetItemAt(1)->SetSymbol("TI  ");
  EXPECT_EQ(dm.CloseWindow(true, 1), "TI");
  EXPECT_TRUE(cat->GetModified());
  // Row 5 does not exist, so even an accepted close answers an empty symbol.
  EXPECT_EQ(dm.CloseWindow(true, 5), "");
}

}  // namespace
}  // namespace hqz
