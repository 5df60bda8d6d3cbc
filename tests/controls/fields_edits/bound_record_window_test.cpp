// A window of a room's record: each field shown by its bound control.
// Typing, clicking, leaving and relinking the record to another room: every
// control shows the values of the room linked, and nothing is copied by the
// window.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>

#include "controls/fields_edits/fields_fixture.h"
#include "controls/gui/fields/db_checks.h"
#include "controls/gui/fields/db_combos.h"
#include "controls/gui/fields/db_edits.h"
#include "controls/gui/fields/db_labels.h"
#include "controls/gui/fields/db_panels.h"

namespace hqz::test {
namespace {

class BoundRecordWindowTest : public TBoundFieldsFixture {
 protected:
  void SetUp() override {
    TBoundFieldsFixture::SetUp();
    first.Symbol = "P1";
    first.Area = 12.5;
    first.AreaFormula = "12.5";
    first.Kind = 0;
    first.Heated = true;
    first.Count = 3;
    second.Symbol = "K2";
    second.Area = 8;
    second.AreaFormula = "2*4";
    second.Kind = 2;
    second.Heated = false;
    first.Walls = 5;   // north and south
    second.Walls = 8;  // west
    walls = Add<TPropertyIntegerField>("PF_Walls");
    walls->SetValueProperty("Walls");
    walls->SetCaption("Sciany zewnetrzne");
    area->SetMaxValue(100);
    count->SetOption(TQKField0::kOptHideContrtolsIfDefaultValue, true);
    record->LinkObject(&first);

    auto* layout = new QVBoxLayout(&window);
    symbolEdit = new TQKDBEdit(&window);
    areaEdit = new TQKDBEdit(&window);
    heatedEdit = new TQKDBEdit(&window);
    areaCaption = new TQKDBCaptionLabel(&window);
    areaUnits = new TQKDBUnitsLabel(&window);
    heatedBox = new TQKDBCheckBox(&window);
    // The count's group hides while the count shows its default.
    countGroup = new TQKDBGroupBox(&window);
    countGroup->SetFieldCaption(true);
    countGroup->setMinimumHeight(44);
    countEdit = new TQKDBEdit(countGroup);
    countEdit->setGeometry(8, 16, 200, 22);
    kindCombo = new TQKDBLookUpComboBox(&window);
    wallsGroup = new TQKDBCheckBoxGroup(&window);
    wallsGroup->SetItems({"Polnoc", "Wschod", "Poludnie", "Zachod"});
    wallsGroup->SetColumns(2);
    wallsGroup->setMinimumHeight(64);
    wallsGroup->SetFieldDataOnClick = true;
    other = new QLineEdit(&window);
    for (QWidget* w : std::initializer_list<QWidget*>{symbolEdit, areaCaption, areaEdit, areaUnits, heatedEdit,
                                                      heatedBox, countGroup, kindCombo, wallsGroup, other})
      layout->addWidget(w);
    areaCaption->SetQKField(area);
    areaUnits->SetQKField(area);
    heatedBox->SetQKField(heated);
    countGroup->SetQKField(count);
    symbolEdit->SetQKField(symbol);
    areaEdit->SetQKField(area);
    heatedEdit->SetQKField(heated);
    countEdit->SetQKField(count);
    kindCombo->SetQKField(kind);
    kindCombo->SetFieldDataOnSelChange = true;
    wallsGroup->SetQKField(walls);
    window.resize(260, 440);
  }
  void TypeAndLeave(TQKDBEdit& edit, const std::string& text) {
    Enter(edit);
    edit.selectAll();
    edit.insert(QString::fromStdString(text));
    Enter(*other);
  }
  // What each control shows, in window order; the walls' boxes as "x" for
  // a checked one and "." for an unchecked one.
  std::vector<std::string> Shown() const {
    std::string boxes;
    for (int k = 0; k < wallsGroup->ButtonCount(); ++k) boxes += wallsGroup->CheckBox(k)->GetChecked() ? "x" : ".";
    return {symbolEdit->Text(), areaCaption->Caption, areaEdit->Text(),
            areaUnits->Caption, heatedEdit->Text(),   heatedBox->GetChecked() ? "checked" : "unchecked",
            countEdit->Text(),  kindCombo->Text(),    boxes};
  }

  TBoundRoom first, second;
  QWidget window;
  TQKDBEdit* symbolEdit = nullptr;
  TQKDBEdit* areaEdit = nullptr;
  TQKDBEdit* heatedEdit = nullptr;
  TQKDBEdit* countEdit = nullptr;
  TQKDBCaptionLabel* areaCaption = nullptr;
  TQKDBUnitsLabel* areaUnits = nullptr;
  TQKDBCheckBox* heatedBox = nullptr;
  TQKDBGroupBox* countGroup = nullptr;
  TQKDBLookUpComboBox* kindCombo = nullptr;
  TQKDBCheckBoxGroup* wallsGroup = nullptr;
  TPropertyIntegerField* walls = nullptr;
  QLineEdit* other = nullptr;
};

TEST_F(BoundRecordWindowTest, TypedValuesReachTheRoomAndARelinkShowsTheOtherRoomEverywhere) {
  ShowActive(window);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"P1", "Powierzchnia", "12.5", "m2", heated->TrueText(), "checked", "3",
                                               "Pokoj", "x.x."}));
  EXPECT_TRUE(countGroup->isVisible());
  EXPECT_EQ(wallsGroup->Caption, "Sciany zewnetrzne");
  EXPECT_TRUE(wallsGroup->isVisible());
  Shot(window, "bound_record_first_room");

  TypeAndLeave(*symbolEdit, "P7");
  TypeAndLeave(*areaEdit, "3*5");
  kindCombo->setCurrentIndex(1);
  emit kindCombo->activated(1);
  QTest::mouseClick(wallsGroup->CheckBox(1), Qt::LeftButton);
  EXPECT_EQ(first.Symbol, "P7");
  EXPECT_EQ(first.AreaFormula, "3*5");
  EXPECT_EQ(area->GetAsFloat(), 15.0);
  EXPECT_EQ(first.Kind, 1);
  EXPECT_EQ(first.Walls, 7);  // bit 1 joins bits 0 and 2

  // The second room has no count of its own: the count shows its default,
  // and its group hides with the edit in it.
  record->LinkObject(&second);
  // A false boolean shows the field's text for false (none).
  EXPECT_EQ(heated->GetDisplayText(), "");
  EXPECT_EQ(Shown(),
            (std::vector<std::string>{"K2", "Powierzchnia", "8.0", "m2", "", "unchecked", "5", "Lazienka", "...x"}));
  EXPECT_EQ(second.Walls, 8);
  EXPECT_FALSE(countGroup->isVisible());
  EXPECT_FALSE(countEdit->isVisible());
  Shot(window, "bound_record_second_room");

  record->LinkObject(&first);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"P7", "Powierzchnia", "15.0", "m2", heated->TrueText(), "checked", "3",
                                               "Kuchnia", "xxx."}));
  EXPECT_TRUE(countGroup->isVisible());
  EXPECT_TRUE(countEdit->isVisible());
}

TEST_F(BoundRecordWindowTest, AllControlsAcceptRefusesAnOutOfRangeEntry) {
  ShowActive(window);
  EXPECT_TRUE(record->AllControlsAccept(false));
  Enter(*areaEdit);
  areaEdit->selectAll();
  areaEdit->insert("500");
  EXPECT_FALSE(record->AllControlsAccept(false));
  // The room keeps its area.
  EXPECT_EQ(first.Area, 12.5);
  areaEdit->selectAll();
  areaEdit->insert("50");
  EXPECT_TRUE(record->AllControlsAccept(false));
}

}  // namespace
}  // namespace hqz::test
