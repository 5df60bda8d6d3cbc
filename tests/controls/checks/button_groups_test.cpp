// The check-box group and the radio group: lines, layout, columns, values
// and clicks.
#include "controls/gui/checks/button_groups.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "checks_test_support.h"
#include "core/gui/qt_canvas.h"

namespace hqz {
namespace {

TEST(GroupLineTest, CaptionHintAndDisabledMark) {
  struct Case {
    std::string Line;
    std::string Caption;
    std::string Hint;
    bool Enabled;
  };
  // The mark %- disables a line only at its very start, so "x%-y" is plain text. The first bar
  // splits caption from hint and later bars belong to the hint, which is trimmed. An empty line is
  // an enabled button without a caption.
  const Case cases[] = {
      {"%-Option", "Option", "", false},
      {"Option|  Opis opcji. ", "Option", "Opis opcji.", true},
      {"A|b|c", "A", "b|c", true},
      {"%-A|b", "A", "b", false},
      {"", "", "", true},
      {"x%-y", "x%-y", "", true},
  };
  for (const Case& c : cases) {
    const TGroupLine line = ParseGroupLine(c.Line);
    EXPECT_EQ(line.Caption, c.Caption) << c.Line;
    EXPECT_EQ(line.Hint, c.Hint) << c.Line;
    EXPECT_EQ(line.Enabled, c.Enabled) << c.Line;
  }
}

TEST(GroupLayoutTest, FiveLinesInTwoColumnsGiveThreeRows) {
  // 200 x 100, font height 16: free height 79, rows of 26, top margin 17 + 1 div 2.
  const TRect expected[] = {
      {8, 17, 103, 43}, {8, 43, 103, 69}, {8, 69, 103, 95}, {103, 17, 198, 43}, {103, 43, 198, 69}};
  // The free height is 100 - 16 - 5 = 79, and 79 div 3 gives rows of 26. Each column is (200 - 10)
  // / 2 = 95 wide, so the edges are 8, 103 and 198. Buttons fill a column downwards before the
  // next one starts: 0 to 2 on the left, 3 and 4 on the right.
  for (int k = 0; k < 5; ++k) EXPECT_EQ(GroupButtonRect(k, 5, 2, 200, 100, 16), expected[k]) << k;
  // One column of four in 150 x 90 with a 13-pixel font: free 72, rows of 18.
  EXPECT_EQ(GroupButtonRect(3, 4, 1, 150, 90, 13), (TRect{8, 3 * 18 + 14, 148, 4 * 18 + 14}));
}

std::vector<std::string> Lines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back("Linia " + std::to_string(i));
  return lines;
}

TEST(ButtonGroupTest, ButtonsArePlacedByRowsAndColumns) {
  QWidget window;
  window.resize(420, 130);
  // The window is the parent and deletes both groups, so they are created with new and never freed
  // here.
  auto* checks = new TQKCheckBoxGroup(&window);
  auto* radios = new TQKRadioGroup(&window);
  checks->setGeometry(0, 0, 200, 100);
  radios->setGeometry(210, 0, 200, 100);
  for (TQKButtonGroupBase* group :
       {static_cast<TQKButtonGroupBase*>(checks), static_cast<TQKButtonGroupBase*>(radios)}) {
    group->Caption = "Grupa";
    group->SetColumns(2);
    group->SetItems(Lines(5));
    ASSERT_EQ(group->ButtonCount(), 5);
    // The caption height depends on the font in use, so it is measured from the group and fed to
    // the layout function instead of being written as a number.
    const int tm = QFontMetrics(group->font()).height();
    for (int k = 0; k < 5; ++k) {
      const TRect r = GroupButtonRect(k, 5, 2, 200, 100, tm);
      // TRect holds edges while QRect takes a width and a height, hence the conversion.
      EXPECT_EQ(group->Button(k)->geometry(), QRect(r.Left, r.Top, r.Width(), r.Height())) << k;
      EXPECT_EQ(group->Button(k)->x(), k < 3 ? 8 : 103);
    }
  }
  // Bit k belongs to box k, so this checks boxes 0, 2 and 4.
  checks->SetValue(0b10101);
  radios->SetItemIndex(3);
  ShowActive(window);
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(checks->Button(k)->isVisible());
  Shot(window, "checks_button_groups");
}

TEST(ButtonGroupTest, ColumnsAreClampedToOneToSixteen) {
  // Zero and negative counts become 1 and anything above 16 becomes 16; values in between pass
  // unchanged.
  const std::pair<int, int> cases[] = {{0, 1}, {-3, 1}, {1, 1}, {3, 3}, {16, 16}, {40, 16}};
  for (const auto& [in, out] : cases) {
    TQKRadioGroup group;
    group.SetColumns(in);
    EXPECT_EQ(group.GetColumns(), out) << in;
  }
}

TEST(ButtonGroupTest, LinesSetCaptionsHintsAndDisabledButtons) {
  TQKCheckBoxGroup group;
  group.resize(200, 100);
  group.SetItems({"%-Option", "Option|Opis opcji"});
  EXPECT_EQ(group.CheckBox(0)->GetCaption(), "Option");
  EXPECT_FALSE(group.CheckBox(0)->isEnabled());
  EXPECT_TRUE(group.CheckBox(1)->isEnabled());
  EXPECT_EQ(group.CheckBox(1)->toolTip(), "Opis opcji");
  // The group's enabled state reaches every button, the disabled line too.
  group.setEnabled(false);
  group.setEnabled(true);
  // The line behind this button began with %-, yet after the group has been switched off and on
  // the button is enabled.
  EXPECT_TRUE(group.CheckBox(0)->isEnabled());
  // Fewer lines free the buttons.
  group.SetItems({"Jedna"});
  EXPECT_EQ(group.ButtonCount(), 1);
}

TEST(ButtonGroupTest, ReadingDefersTheButtonsToItsEnd) {
  TQKRadioGroup group;
  group.BeginReading();
  group.SetItems(Lines(3));
  // During reading the index is kept as given, although only three lines are set. Outside reading
  // it would be clamped to the last line.
  group.SetItemIndex(7);
  EXPECT_EQ(group.ButtonCount(), 0);
  EXPECT_EQ(group.GetItemIndex(), 7);
  group.EndReading();
  EXPECT_EQ(group.ButtonCount(), 3);
}

TEST(CheckBoxGroupTest, DisabledLineIsNeverShownChecked) {
  TQKCheckBoxGroup group;
  group.SetItems({"a", "b", "%-c", "d"});
  group.SetValue(0b1110);
  const bool expected[] = {false, true, false, true};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(group.CheckBox(k)->GetChecked(), expected[k]) << k;
  EXPECT_EQ(group.GetValue(), 0b1110u);
}

TEST(CheckBoxGroupTest, ClickingABoxSetsOrClearsItsBit) {
  TQKCheckBoxGroup group;
  group.SetItems(Lines(3));
  group.SetValue(0b001);
  int clicks = 0;
  group.OnClick = [&clicks] { ++clicks; };
  // The value goes from 001 to 011, and the click on box 0 then clears its bit and leaves 010.
  // ItemIndex names the box clicked last, whether that click set or cleared it.
  group.CheckBox(1)->Click();
  EXPECT_EQ(group.GetValue(), 0b011u);
  EXPECT_EQ(group.GetItemIndex(), 1);
  group.CheckBox(0)->Click();
  EXPECT_EQ(group.GetValue(), 0b010u);
  EXPECT_EQ(group.GetItemIndex(), 0);
  EXPECT_EQ(clicks, 2);
}

TEST(RadioGroupTest, ItemIndexIsClampedAndChecksOneButton) {
  struct Case {
    int Set;
    int Index;
  };
  // With three lines, 10 is cut to the last index 2 and -5 rises to -1, which means no button
  // checked. OnClick fires once when a button becomes checked through the index, and not at all
  // for -1.
  const Case cases[] = {{1, 1}, {10, 2}, {-5, -1}, {0, 0}};
  for (const Case& c : cases) {
    TQKRadioGroup group;
    group.SetItems(Lines(3));
    int clicks = 0;
    group.OnClick = [&clicks] { ++clicks; };
    group.SetItemIndex(c.Set);
    EXPECT_EQ(group.GetItemIndex(), c.Index) << c.Set;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(group.RadioButton(k)->isChecked(), k == c.Index) << c.Set << " " << k;
    EXPECT_EQ(clicks, c.Index >= 0 ? 1 : 0) << c.Set;
  }
}

TEST(RadioGroupTest, ClickingAButtonMovesTheCheck) {
  QWidget window;
  window.resize(220, 120);
  auto* group = new TQKRadioGroup(&window);
  group->setGeometry(0, 0, 200, 100);
  group->SetItems({"Pierwsza", "Druga", "%-Trzecia"});
  group->SetItemIndex(0);
  int changes = 0;
  // Attached after the index is set, so only the mouse clicks below are counted.
  group->OnChange = [&changes] { ++changes; };
  ShowActive(window);
  TGroupButton* second = group->RadioButton(1);
  QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(6, second->height() / 2));
  EXPECT_EQ(group->GetItemIndex(), 1);
  EXPECT_FALSE(group->RadioButton(0)->isChecked());
  EXPECT_TRUE(second->isChecked());
  // Clicking the checked button keeps it checked.
  QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(6, second->height() / 2));
  EXPECT_TRUE(second->isChecked());
  // The second click changed nothing, yet it is reported through OnChange like the first.
  EXPECT_EQ(changes, 2);
  Shot(window, "checks_radio_group");
}

TEST(RadioGroupTest, UpdatingTheLinesChecksTheIndexWithoutAClick) {
  TQKRadioGroup group;
  group.SetItems(Lines(2));
  group.SetItemIndex(1);
  int clicks = 0;
  group.OnClick = [&clicks] { ++clicks; };
  // Index 1 now names a disabled line, so no check is shown there. The group still remembers the
  // index, and the check returns once the line is enabled again.
  group.SetItems({"a", "%-b", "c"});
  EXPECT_FALSE(group.RadioButton(1)->isChecked());
  group.SetItems({"a", "b", "c"});
  EXPECT_TRUE(group.RadioButton(1)->isChecked());
  // Setting the index by code reports a click, but restoring the check while the lines are updated
  // does not.
  EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace hqz
