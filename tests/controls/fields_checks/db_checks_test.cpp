// The field-bound check boxes, radio buttons, groups and shape over a record
// with a Boolean, an integer and a lookup field.
#include "controls/gui/fields/db_checks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "controls/gui/fields/db_shape.h"
#include "core/gui/qt_canvas.h"
#include "core/text/text_utils.h"
#include "records/binding/record_fixture.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

// Drives the bound input controls from both ends, by setting fields and by clicking or moving the
// focus, then reads back the other end. Field to control, data travels when the binding is made
// and whenever a field setter notifies. Control to field, it travels only as the write options
// allow: after a click, or for groups also on leaving. The controls are children of Parent, which
// is shown only in tests that need exposure, focus or a picture.
class DBChecksTest : public test::TRecordFixture {
 protected:
  void SetUp() override {
    TRecordFixture::SetUp();
    Flag = Add<TDataBooleanField>("PF_Flag");
    Flag->SetCaption("Flaga");
    Other = Add<TDataBooleanField>("PF_Other");
    Other->SetCaption("Druga");
    Bits = Add<TDataIntegerField>("PF_Bits");
    Bits->SetCaption("Bity");
    Kind = Add<TDataLookUpField>("PF_Kind");
    Kind->SetCaption("Rodzaj");
    Area = Add<TDataFloatField>("PF_Area");
    // The second argument is the count before the item is added, so the items get 0, 1 and 2, the
    // values the radio group tests write to Kind.
    for (const char* caption : {"Pierwszy", "Drugi", "Trzeci"})
      LookUp.GetItemList().Add(
          std::make_unique<TLookUpItem>(caption, LookUp.Count(), "", "Opis " + std::string(caption)));
    Kind->SetLookUp(&LookUp);
    Parent.resize(400, 300);
  }

  TDataBooleanField* Flag = nullptr;
  TDataBooleanField* Other = nullptr;
  TDataIntegerField* Bits = nullptr;
  TDataLookUpField* Kind = nullptr;
  TDataFloatField* Area = nullptr;
  TLookUp LookUp;
  // Declared last, so it is destroyed first and deletes its child controls while LookUp still
  // exists.
  QWidget Parent;
};

TEST_F(DBChecksTest, AFieldOfTheWrongKindShowsTheControlsErrorBoxAndKeepsTheBinding) {
  auto* box = new TQKDBCheckBox(&Parent);
  auto* ext = new TQKDBExtCheckBox(&Parent);
  auto* radio = new TQKDBRadioButton(&Parent);
  auto* checks = new TQKDBCheckBoxGroup(&Parent);
  auto* radios = new TQKDBRadioGroup(&Parent);
  struct Case {
    // The shared base lets one loop drive five unrelated widget classes through the same calls.
    TFieldControlBase* Control;
    TQKField0* Good;
    TQKField0* Wrong;
    std::string Text;
  };
  const Case cases[] = {
      {box, Flag, Bits, "Wrong field type"},
      {ext, Flag, Area, "Wrong field type"},
      {radio, Flag, Kind, "Wrong field type"},
      {checks, Bits, Flag, "Not TQKIntegerField0 or TQKFieldContainer field type"},
      {radios, Kind, Bits, "Not TCustomLookUpField or TQKFieldContainer field type"},
  };
  for (const Case& c : cases) {
    c.Control->SetQKField(c.Good);
    // The accepted binding comes first and the boxes are emptied after it, so the text read below
    // belongs to the refused field, and the getter shows that the good one was kept.
    boxes.Clear();
    c.Control->SetQKField(c.Wrong);
    EXPECT_EQ(boxes.LastText(), c.Text);
    EXPECT_EQ(c.Control->GetQKField(), c.Good);
  }
}

TEST_F(DBChecksTest, ACheckBoxShowsItsFieldAndWritesAfterAClick) {
  auto* box = new TQKDBCheckBox(&Parent);
  EXPECT_TRUE(box->isHidden());  // created invisible
  Flag->SetAsBoolean(true);
  Flag->SetHint("Opis &flagi");
  box->SetQKField(Flag);
  EXPECT_TRUE(box->GetChecked());
  EXPECT_EQ(box->GetCaption(), "Flaga");
  // The field's hint without its "&" marks.
  EXPECT_TRUE(box->toolTip().startsWith("Opis flagi"));
  // The whole tip is compared as well, so nothing may follow the stripped hint.
  EXPECT_EQ(box->toolTip(), ToQString(RemoveAccelChars(Flag->GetHint())));
  EXPECT_FALSE(box->isHidden());
  box->SetFieldDataAfterClick = true;
  std::vector<bool> seen;
  box->OnChange = [&](TQKCustomExtCheckBox&, bool checked) {
    EXPECT_EQ(Flag->GetAsBoolean(), checked);  // the field has the new value already
    seen.push_back(checked);
  };
  // The field made the box checked, so this click turns it off: the field becomes false first,
  // then OnChange fires once with false.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_FALSE(Flag->GetAsBoolean());
  EXPECT_EQ(seen, std::vector<bool>{false});
  // The field's change reaches the box.
  Flag->SetAsBoolean(true);
  EXPECT_TRUE(box->GetChecked());
}

TEST_F(DBChecksTest, AReadOnlyFieldKeepsTheBoxButItsClickStillFires) {
  auto* box = new TQKDBCheckBox(&Parent);
  box->SetFieldDataAfterClick = true;
  box->SetQKField(Flag);
  Flag->SetReadOnly(true);
  int clicks = 0;
  box->OnClick = [&clicks] { ++clicks; };
  // Box and field both start false. A click that got through would make them true, so the two
  // false values show that it changed neither, while the handler still counts it.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_FALSE(box->GetChecked());
  EXPECT_FALSE(Flag->GetAsBoolean());
  EXPECT_EQ(clicks, 1);
}

TEST_F(DBChecksTest, WithoutAFieldThePlainBoxHidesAndThePaintedOneKeepsItsState) {
  auto* box = new TQKDBCheckBox(&Parent);
  auto* ext = new TQKDBExtCheckBox(&Parent);
  box->SetQKField(Flag);
  ext->SetQKField(Flag);
  box->ShowFieldState();
  ASSERT_FALSE(box->isHidden());
  box->SetQKField(nullptr);
  EXPECT_TRUE(box->isHidden());
  ext->SetQKField(nullptr);
  EXPECT_TRUE(ext->isHidden());  // the value refresh without a field hides both
  // Shown again by hand to tell the two refreshes apart: a state refresh without a field leaves
  // the painted box visible, while the plain one, treated the same way below, hides again.
  ext->show();
  ext->ShowFieldState();
  EXPECT_FALSE(ext->isHidden());
  box->show();
  box->ShowFieldState();
  EXPECT_TRUE(box->isHidden());
}

TEST_F(DBChecksTest, ThePaintedBoxTakesTheFieldsColoursOrFallsBack) {
  auto* ext = new TQKDBExtCheckBox(&Parent);
  ext->SetQKField(Flag);
  // The field has no font colour of its own yet, so this is the fallback.
  EXPECT_EQ(ext->FontColor, clWindowText);
  // The control is bound already, so the setters alone have to bring the new colours to it.
  Flag->SetBackGroundColor(0x00FFFF);
  Flag->SetFontColor(0x0000FF);
  EXPECT_EQ(ext->GetColor(), 0x00FFFF);
  EXPECT_EQ(ext->FontColor, 0x0000FF);
  auto* box = new TQKDBCheckBox(&Parent);
  box->SetColor(0x123456);
  Bits->SetBackGroundColor(clNone);
  // No background was set on this field, so binding must leave the box the colour it was given
  // beforehand.
  box->SetQKField(Other);
  EXPECT_EQ(box->GetColor(), 0x123456);
}

TEST_F(DBChecksTest, CheckingABoundRadioButtonUnchecksItsSiblingsWithoutWritingTheirFields) {
  auto* a = new TQKDBRadioButton(&Parent);
  auto* b = new TQKDBRadioButton(&Parent);
  auto* plain = new QRadioButton(&Parent);
  // By default Qt unchecks a radio button when a sibling under the same parent is checked. With
  // that off, only the bound buttons' own code could uncheck this one.
  plain->setAutoExclusive(false);
  plain->setChecked(true);
  a->SetFieldDataAfterClick = true;
  b->SetFieldDataAfterClick = true;
  // Makes the first button checked through its field, without a click that would count in its
  // handler.
  Flag->SetAsBoolean(true);
  a->SetQKField(Flag);
  b->SetQKField(Other);
  ASSERT_TRUE(a->GetChecked());
  int aClicks = 0, bClicks = 0;
  a->OnClick = [&aClicks] { ++aClicks; };
  b->OnClick = [&bClicks] { ++bClicks; };
  Parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Parent));
  // Half the height keeps the click inside the button whatever its height is.
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  EXPECT_TRUE(b->GetChecked());
  EXPECT_TRUE(Other->GetAsBoolean());
  // Unchecking a sibling bypasses its write option and its OnClick, so the button now shows false
  // while its field still holds true.
  EXPECT_FALSE(a->GetChecked());
  EXPECT_TRUE(Flag->GetAsBoolean());  // not written
  EXPECT_TRUE(plain->isChecked());    // other buttons are not touched
  EXPECT_EQ(bClicks, 1);
  EXPECT_EQ(aClicks, 0);
  // Clicking the checked button again changes nothing and clicks nothing.
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  EXPECT_EQ(bClicks, 1);
  // The checked button can be reached with the Tab key and the unchecked one only with the mouse,
  // so tabbing stops once in the set.
  EXPECT_EQ(b->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(a->focusPolicy(), Qt::ClickFocus);
}

TEST_F(DBChecksTest, TheRadioButtonsAcceleratorFocusesItWithoutChecking) {
  auto* radio = new TQKDBRadioButton(&Parent);
  auto* other = new QRadioButton("inny", &Parent);
  other->move(0, 40);
  // The caption reaches the button when it is bound, and its "&X" is what makes Alt+X address it.
  Other->SetCaption("&Xyz");
  radio->SetQKField(Other);
  Parent.show();
  // Keyboard focus and shortcuts work only in the active window, hence the wait as well.
  Parent.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Parent));
  // Puts the focus elsewhere first, so that the button can have it afterwards only through the
  // shortcut.
  other->setFocus();
  QTest::keyClick(&Parent, Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(radio->hasFocus());
  EXPECT_FALSE(radio->GetChecked());
  EXPECT_FALSE(Other->GetAsBoolean());
  radio->SetAlignment(TLeftRight::taLeftJustify);
  EXPECT_EQ(radio->layoutDirection(), Qt::RightToLeft);  // the caption left of the circle
}

TEST(GroupSetTest, TheFieldsIntegerIsWidenedWithItsSignAndTheLow32BitsGoBack) {
  struct Case {
    int32_t Field;
    uint64_t Set;
  };
  // Bit 31 decides the upper half: -1 becomes 64 ones and INT32_MIN gets its upper 32 bits set,
  // while 0x7FFFFFFF has the bit clear and stays as it is.
  const Case cases[] = {
      {5, 5}, {0, 0}, {-1, ~uint64_t{0}}, {INT32_MIN, 0xFFFFFFFF80000000u}, {0x7FFFFFFF, 0x7FFFFFFFu}};
  for (const Case& c : cases) {
    EXPECT_EQ(GroupSetOfFieldValue(c.Field), c.Set) << c.Field;
    EXPECT_EQ(FieldValueOfGroupSet(c.Set), c.Field) << c.Field;
  }
  // The upper half here is no extension of bit 31 and is simply dropped, so such a set does not
  // survive the way there and back.
  EXPECT_EQ(FieldValueOfGroupSet(0xABCD000000000007u), 7);
}

TEST_F(DBChecksTest, ACheckBoxGroupShowsBitsAndWritesTheClickedOne) {
  auto* group = new TQKDBCheckBoxGroup(&Parent);
  group->resize(200, 120);
  group->SetItems({"a", "b", "c", "d"});
  group->SetFieldDataOnClick = true;
  // 5 is 101 in binary: items 0 and 2 are checked, 1 and 3 are not.
  Bits->SetAsInteger(5);
  group->SetQKField(Bits);
  const bool shown[] = {true, false, true, false};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(group->CheckBox(k)->GetChecked(), shown[k]) << k;
  EXPECT_EQ(group->Caption, "Bity");
  // Item 1 stands for the value 2, so checking it takes the field from 5 to 7.
  group->CheckBox(1)->Click();
  EXPECT_EQ(Bits->GetAsInteger(), 7);
  EXPECT_EQ(group->GetItemIndex(), 1);
}

TEST_F(DBChecksTest, ItemsFrom32OnShowTheSignBitAndAreNeverStored) {
  auto* group = new TQKDBCheckBoxGroup(&Parent);
  group->resize(300, 400);
  std::vector<std::string> lines;
  for (int i = 0; i < 40; ++i) lines.push_back("L" + std::to_string(i));
  group->SetItems(lines);
  group->SetFieldDataOnClick = true;
  // Bits 1, 2 and 31 are set. Widening copies bit 31 upwards, so items 32 to 39 appear checked
  // although the field has no bits for them.
  Bits->SetAsInteger(static_cast<int32_t>(0x80000006u));
  group->SetQKField(Bits);
  EXPECT_TRUE(group->CheckBox(2)->GetChecked());
  EXPECT_TRUE(group->CheckBox(31)->GetChecked());
  for (int k = 32; k < 40; ++k) EXPECT_TRUE(group->CheckBox(k)->GetChecked()) << k;
  group->CheckBox(35)->Click();  // unchecks item 35: not stored
  EXPECT_EQ(Bits->GetAsInteger(), static_cast<int32_t>(0x80000006u));
  // Item 2 stands for 4, so unchecking it turns the final 6 into 2. Bit 31 stays, and the item
  // unchecked just before leaves no trace.
  group->CheckBox(2)->Click();
  EXPECT_EQ(Bits->GetAsInteger(), static_cast<int32_t>(0x80000002u));
}

TEST_F(DBChecksTest, ACheckBoxGroupTakesItsLinesFromTheLookUp) {
  auto* group = new TQKDBCheckBoxGroup(&Parent);
  group->SetQKField(Bits);
  // An integer field can carry a lookup too; the group takes its lines from the bound field's
  // lookup when the option is set.
  Bits->SetLookUp(&LookUp);
  group->SetItemsFormLookUp(true);
  EXPECT_EQ(group->GetItems(),
            (std::vector<std::string>{"Pierwszy|Opis Pierwszy", "Drugi|Opis Drugi", "Trzeci|Opis Trzeci"}));
  // The part of a line after "|" becomes the tip of its box.
  EXPECT_EQ(group->CheckBox(1)->toolTip(), "Opis Drugi");
}

TEST_F(DBChecksTest, ARadioGroupShowsTheItemAndWritesTheClickedPosition) {
  auto* group = new TQKDBRadioGroup(&Parent);
  group->resize(200, 120);
  group->SetItemsFormLookUp(true);  // no field yet: nothing taken
  EXPECT_TRUE(group->GetItems().empty());
  // The lines are taken at the moment the option is set, so after the attempt without a field it
  // is turned off and then on again once the field is bound.
  group->SetItemsFormLookUp(false);
  group->SetQKField(Kind);
  group->SetItemsFormLookUp(true);
  ASSERT_EQ(group->ButtonCount(), 3);
  group->SetFieldDataOnClick = true;
  Kind->SetAsInteger(1);
  EXPECT_EQ(group->GetItemIndex(), 1);
  EXPECT_TRUE(group->RadioButton(1)->isChecked());
  // Setting the index from code writes the field just as a click would, since the write option is
  // on.
  group->SetItemIndex(2);
  EXPECT_EQ(Kind->GetAsInteger(), 2);
  // The lines stay those taken when the option was set.
  LookUp.GetItemList().Add(std::make_unique<TLookUpItem>("Czwarty", 3));
  // A value refresh after the lookup has grown: the index follows the field, yet the group still
  // has three buttons.
  Kind->SetAsInteger(0);
  EXPECT_EQ(group->ButtonCount(), 3);
  EXPECT_EQ(group->GetItemIndex(), 0);
}

TEST_F(DBChecksTest, TheGroupsWriteOnLeavingAndFireTheFieldsEnterAndExit) {
  auto* group = new TQKDBCheckBoxGroup(&Parent);
  group->setGeometry(0, 0, 200, 100);
  group->SetItems({"a", "b"});
  group->SetFieldDataOnExit = true;
  auto* other = new QRadioButton("inny", &Parent);
  other->setGeometry(0, 200, 100, 20);
  group->SetQKField(Bits);
  std::vector<std::string> events;
  Bits->OnControlEnter = [&events](TQKField0&, IFieldControl*) { events.push_back("enter"); };
  Bits->OnControlExit = [&events](TQKField0&, IFieldControl*) { events.push_back("exit"); };
  Parent.show();
  Parent.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Parent));
  Bits->SetAsInteger(0);
  // Focus entering one of the boxes counts as entering the group and fires the field's enter
  // event.
  group->CheckBox(1)->setFocus();
  group->CheckBox(1)->Click();
  ASSERT_EQ(Bits->GetAsInteger(), 0);  // not written on click
  // Moving the focus out of the group triggers the write: item 1 is checked, so the field goes
  // from 0 to 2. The log holds one enter and one exit for the whole stay.
  other->setFocus();
  EXPECT_EQ(Bits->GetAsInteger(), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(DBChecksTest, TheInputControlsFollowTheFieldsVisibilityEnabledStateAndHelp) {
  struct Case {
    // Both pointers lead to the same object, once as the widget and once as the binding, because
    // the two bases share no common type.
    QWidget* Control;
    TFieldControlBase* Binding;
    TCustomQKField* Field;
  };
  auto* box = new TQKDBCheckBox(&Parent);
  auto* ext = new TQKDBExtCheckBox(&Parent);
  auto* radio = new TQKDBRadioButton(&Parent);
  auto* checks = new TQKDBCheckBoxGroup(&Parent);
  auto* radios = new TQKDBRadioGroup(&Parent);
  const Case cases[] = {
      {box, box, Flag}, {ext, ext, Flag}, {radio, radio, Other}, {checks, checks, Bits}, {radios, radios, Kind}};
  for (const Case& c : cases) {
    // Set before binding, so the refresh that binding causes carries it to the control.
    c.Field->HelpContext = 321;
    c.Binding->SetQKField(c.Field);
    EXPECT_FALSE(c.Control->isHidden());
    EXPECT_EQ(c.Control->property("HelpContext").toInt(), 321);
    c.Field->SetEnabled(false);
    EXPECT_FALSE(c.Control->isEnabled());
    c.Field->SetVisible(false);
    EXPECT_TRUE(c.Control->isHidden());
    // The first two cases share a field. Without restoring it, the second control would be bound
    // to a hidden, disabled field and fail its first check.
    c.Field->SetVisible(true);
    c.Field->SetEnabled(true);
    EXPECT_FALSE(c.Control->isHidden());
    EXPECT_TRUE(c.Control->isEnabled());
  }
}

TEST_F(DBChecksTest, TheBoundShapeFollowsItsFieldsVisibility) {
  auto* shape = new TQKDBShape(&Parent);
  shape->SetQKField(Area);
  EXPECT_FALSE(shape->isHidden());
  Area->SetVisible(false);
  EXPECT_TRUE(shape->isHidden());
  Area->SetVisible(true);
  EXPECT_FALSE(shape->isHidden());
  // The field was made visible just before, so the shape can be hidden here only because it has
  // lost its field.
  shape->SetQKField(nullptr);
  EXPECT_TRUE(shape->isHidden());
}

TEST_F(DBChecksTest, TheBoundControlsInAWindow) {
  Parent.resize(420, 200);
  auto* box = new TQKDBCheckBox(&Parent);
  box->move(8, 8);
  auto* ext = new TQKDBExtCheckBox(&Parent);
  ext->move(8, 32);
  ext->SetStyle(4);
  auto* radio = new TQKDBRadioButton(&Parent);
  radio->move(8, 56);
  auto* checks = new TQKDBCheckBoxGroup(&Parent);
  checks->setGeometry(8, 80, 190, 110);
  checks->SetItems({"a", "b", "c", "d"});
  checks->SetColumns(2);
  auto* radios = new TQKDBRadioGroup(&Parent);
  radios->setGeometry(210, 80, 190, 110);
  auto* shape = new TQKDBShape(&Parent);
  shape->setGeometry(210, 8, 60, 60);
  shape->SetShape(stCircle);
  Flag->SetAsBoolean(true);
  // 9 is 1001 in binary, which checks the first and the last of the four items.
  Bits->SetAsInteger(9);
  Kind->SetAsInteger(2);
  box->SetQKField(Flag);
  ext->SetQKField(Flag);
  radio->SetQKField(Other);
  checks->SetQKField(Bits);
  radios->SetQKField(Kind);
  radios->SetItemsFormLookUp(true);
  // The group was bound while it had no lines, so the value 2 had no button to check. Showing the
  // value again after the lines arrive checks the third one.
  radios->ShowFieldValue();
  shape->SetQKField(Area);
  Parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Parent));
  // Unlike isHidden, isVisible is true only when the parent is shown too, so these checks need the
  // window opened above.
  for (QWidget* w : std::initializer_list<QWidget*>{box, ext, radio, checks, radios, shape})
    EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(radios->RadioButton(2)->isChecked());
  // Saving an image does not create missing folders, so the path is made first.
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(Parent.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/fields_checks_bound_controls.png"));
}

}  // namespace
}  // namespace hqz
