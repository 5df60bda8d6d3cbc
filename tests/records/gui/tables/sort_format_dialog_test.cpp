// The column and sort-key dialog.
#include "records/gui/tables/sort_format_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QRadioButton>

#include "core/base/codepage.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/string_table.h"

namespace hqz {
namespace {

// Items that start with %G or %F configure the first-line option and are taken out of the list: of
// the five items, numbers 0, 2 and 4 become choices 0, 1 and 2.
TEST(SortFormatDialogTest, ColumnsWithTheFirstLineOption) {
  const std::vector<std::string> items = {"Symbol", "%GTylko pierwszy wiersz|Pokazuje pierwszy wiersz", "Opis",
                                          "%FPierwszy|Hint", "Moc"};
  // The mask counts listed choices, not items: 0b101 ticks choice 0 (Symbol) and choice 2 (Moc)
  // and leaves choice 1 (Opis) off. Ticking Opis later adds 0b010 and gives 0b111.
  TF_SortFormat dialog(nullptr, 0, true, 0b101, 0, items);
  EXPECT_EQ(dialog.HelpContext(), 62110);
  ASSERT_EQ(dialog.Choices().size(), 3U);  // the option items are not listed
  EXPECT_EQ(dialog.OptionItems(), 2);
  EXPECT_TRUE(dialog.GB_FirstLineOnly()->isVisibleTo(&dialog));
  EXPECT_EQ(dialog.GB_FirstLineOnly()->title(), "Tylko pierwszy wiersz");
  EXPECT_EQ(dialog.GB_FirstLineOnly()->toolTip(), "Pokazuje pierwszy wiersz");
  EXPECT_EQ(dialog.CB_FirstLineOnly()->text(), "Pierwszy");
  EXPECT_TRUE(dialog.CB_FirstLineOnly()->isChecked());
  EXPECT_FALSE(dialog.CheckBoxGroup()->isEnabled());  // disabled while the option is on
  EXPECT_FALSE(dialog.RadioGroup()->isVisibleTo(&dialog));
  auto* opis = static_cast<QCheckBox*>(dialog.Choices()[1]);
  EXPECT_FALSE(opis->isChecked());
  EXPECT_TRUE(static_cast<QCheckBox*>(dialog.Choices()[2])->isChecked());
  dialog.CB_FirstLineOnly()->setChecked(false);
  EXPECT_TRUE(dialog.CheckBoxGroup()->isEnabled());
  opis->setChecked(true);
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.Mask(), 0b111U);
  EXPECT_FALSE(dialog.FirstLineOnly());
}

TEST(SortFormatDialogTest, AChoiceWithoutColumnsIsRefused) {
  // The refusal's text comes from the string table, so it is loaded first; the recorder takes the
  // message in place of a real box, which would wait for a click.
  LoadDefaultStringTable();
  TRecordingMessageBoxes boxes;
  TF_SortFormat dialog(nullptr, 0, false, 0b1, 0, {"Symbol", "Opis"});
  static_cast<QCheckBox*>(dialog.Choices()[0])->setChecked(false);
  dialog.accept();
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(boxes.Calls.size(), 1U);
  EXPECT_EQ(boxes.LastText(), ToCp1250("Tabela musi zawierać przynajmniej jedną kolumnę."));
  // A refused accept leaves the mask as it was passed in, although its one tick is gone.
  EXPECT_EQ(dialog.Mask(), 0b1U);
}

// With 1 as the second argument the same number is an index, not a set of bits: 2 checks "Moc",
// and choosing "Typ" gives 3.
TEST(SortFormatDialogTest, OneSortKey) {
  TF_SortFormat dialog(nullptr, 1, false, 2, 0, {"Symbol", "Opis", "Moc", "Typ"});
  EXPECT_EQ(dialog.HelpContext(), 62100);
  EXPECT_TRUE(dialog.RadioGroup()->isVisibleTo(&dialog));
  ASSERT_EQ(dialog.Choices().size(), 4U);
  EXPECT_TRUE(static_cast<QRadioButton*>(dialog.Choices()[2])->isChecked());
  static_cast<QRadioButton*>(dialog.Choices()[3])->setChecked(true);
  dialog.accept();
  EXPECT_EQ(dialog.Mask(), 3U);

  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  // Back in column mode 0b1011 ticks Symbol, Opis and Typ, so the picture holds both states.
  TF_SortFormat columns(
      nullptr, 0, false, 0b1011, 0,
      {"Symbol", "Opis", "Moc", "Typ", ToCp1250("Wysokość"), ToCp1250("Długość"), "Producent", "Cena"});
  columns.show();
  EXPECT_TRUE(columns.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/sort_format_dialog.png"));
}

}  // namespace
}  // namespace hqz
