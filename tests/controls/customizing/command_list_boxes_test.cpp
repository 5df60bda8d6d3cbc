/*
 * Checks the command lists of the customizing window through their pixels, row heights, row data
 * and reactions to the mouse and keyboard. The fixture supplies the bar manager, a popup menu and
 * a copy command, and the tests change these directly and then look at what the lists make of
 * them. Lists are shown before their row rectangles are used, because clicks and image crops are
 * placed by those rectangles.
 */
#include "controls/gui/customizing/command_list_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <QTest>

#include "core/gui/qt_canvas.h"
#include "customizing_fixture.h"

namespace hqz {
namespace {

using CommandListBoxesTest = test::TCustomizingTest;

TEST_F(CommandListBoxesTest, AnEmptyCommandListPaintsOnlyItsBackground) {
  for (const auto& [style, look] : {std::pair{bmsFlat, TRowLook::Flat}, std::pair{bmsStandard, TRowLook::Standard}}) {
    manager_.Style = style;
    TCommands2ListBox list;
    list.SetLook(RowLookOf(manager_));
    EXPECT_EQ(list.Look(), look);
    list.resize(120, 80);
    list.show();
    // With the focus, an empty list could still show a focus frame, and the pixel scan below rules
    // this out.
    list.setFocus();
    const QImage shot = list.viewport()->grab().toImage();
    const QRgb background = ToQColor(ListBackground(look)).rgb();
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) ASSERT_EQ(shot.pixel(x, y), background) << x << "," << y;
  }
}

TEST_F(CommandListBoxesTest, MenuRowsAre22PixelsHighAnd29WithAGroupStart) {
  TBarItemLinks& links = popup_->ItemLinks();
  // The group start adds 7 pixels to the row's own height, 22 + 7 = 29. Row 2 therefore still
  // begins at 2 * 22 = 44.
  links[2].BeginGroup = true;
  TMenuListBox list;
  list.resize(200, 120);
  for (int i = 0; i < links.Count(); ++i) list.AddLink(links[i]);
  list.show();
  QApplication::processEvents();
  EXPECT_EQ(list.visualItemRect(list.item(0)).height(), 22);
  EXPECT_EQ(list.visualItemRect(list.item(1)).height(), 22);
  EXPECT_EQ(list.visualItemRect(list.item(2)).height(), 29);
  EXPECT_EQ(list.visualItemRect(list.item(2)).top(), 44);
  // A link shows its own caption when it has one.
  links[0].UserCaption = "Kopiuj tekst"_cp;
  // The item's text is brought up to date here after the link has changed.
  list.Remeasure();
  EXPECT_EQ(list.item(0)->text(), QStringLiteral("Kopiuj tekst"));
  EXPECT_EQ(list.Row(0).Caption, std::string("Kopiuj tekst"_cp));
  // Text only in menus: no glyph in the menu list.
  copy_->ImageIndex = 0;
  // The row follows the command at once, without another Remeasure(). Index 0 is a real image.
  EXPECT_TRUE(list.Row(0).HasGlyph());
  links[0].UserPaintStyle = psCaptionInMenu;
  EXPECT_FALSE(list.Row(0).HasGlyph());
}

TEST_F(CommandListBoxesTest, APullDownButtonShowsItsTriangleOnlyWithTheDropDownStyle) {
  TBarItem& undo = manager_.AddItem(TBarItemKind::PullDownButton, "act_Undo");
  const std::pair<TBarButtonStyle, bool> cases[] = {{bsDropDown, true}, {bsChecked, false}, {bsDefault, false}};
  for (const auto& [style, triangle] : cases) {
    undo.ButtonStyle = style;
    const TCommandRow row = CommandRowOf(undo);
    // The button style alone decides on the triangle, and a pull-down button never gets the
    // separate arrow part, even with bsDropDown.
    EXPECT_EQ(row.PullDownTriangle, triangle) << style;
    EXPECT_FALSE(row.DropDownPart);
  }
  // A plain button with the drop-down style has the arrow part instead.
  copy_->ButtonStyle = bsDropDown;
  EXPECT_TRUE(CommandRowOf(*copy_).DropDownPart);
  EXPECT_EQ(CommandRowOf(*copy_).ShortCut, "Ctrl+C");
}

// What a user's double click sends: press, release, double click, release.
void DoubleClick(QWidget* widget, QPoint at) {
  QTest::mouseClick(widget, Qt::LeftButton, {}, at);
  // The double-click event stands in for the second press, so a widget that toggles on presses
  // alone would miss it.
  QMouseEvent twice(QEvent::MouseButtonDblClick, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(widget, &twice);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// The list of rows 18 high over the closable program bar and the main menu, shown.
void ShowBars(TCheckListBox& list, TBarManager& manager) {
  list.SetRowHeight(18);
  list.resize(200, 100);
  list.AddBar(manager.Bar(0));
  list.AddBar(manager.Bar(1));
  list.show();
  // Lets the pending layout and show events run, so that the callers can rely on the row
  // rectangles.
  QApplication::processEvents();
}

TEST_F(CommandListBoxesTest, TheCheckListTogglesBarsAndBeepsForOneThatMayNotClose) {
  TCheckListBox list;
  int beeps = 0;
  list.Beep = [&] { ++beeps; };
  ShowBars(list, manager_);
  TBar& program = manager_.Bar(0);
  const int y = list.visualItemRect(list.item(0)).center().y();
  struct TCase {
    const char* Name;
    int X;
    bool Twice;
    bool Visible;  // afterwards, from visible
  };
  // Column 9 lies in the check box, which takes columns 1 to 16 of the row, and column 80 in the
  // caption. On the box both halves of a double click toggle, so the bar ends visible again; on
  // the caption only the double click itself does.
  const TCase cases[] = {{"a click on the box", 9, false, false},
                         {"a click on the caption", 80, false, true},
                         {"a double click on the box toggles twice", 9, true, true},
                         {"a double click on the caption toggles once", 80, true, false}};
  for (const TCase& c : cases) {
    // Each case starts from a visible bar, whatever the one before has left.
    program.Visible = true;
    if (c.Twice)
      DoubleClick(list.viewport(), {c.X, y});
    else
      QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, {c.X, y});
    EXPECT_EQ(program.Visible, c.Visible) << c.Name;
  }
  program.Visible = true;
  // Space acts on the current row, so one has to be chosen first.
  list.setCurrentRow(0);
  QTest::keyClick(&list, Qt::Key_Space);
  EXPECT_FALSE(program.Visible);
  EXPECT_EQ(beeps, 0);

  const int menuY = list.visualItemRect(list.item(1)).center().y();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, {9, menuY});
  // A bar that may not close stays visible and answers the click with one beep.
  EXPECT_TRUE(manager_.Bar(1).Visible);
  EXPECT_EQ(beeps, 1);
}

// The check box of a bar row as the list's style draws it on the row's background.
QImage StyleCheckBox(const QWidget& list, int side, QStyle::State state, const QColor& background) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(background);
  QPainter painter(&image);
  QStyleOptionButton box;
  box.rect = QRect(0, 0, side, side);
  box.state = state;
  list.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, &list);
  return image;
}

// Compares red, green and blue but not alpha. The loops follow the size of the first image, so the
// second must be at least as large.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      largest = std::max({largest, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                          std::abs(p.blue() - q.blue())});
    }
  return largest;
}

TEST_F(CommandListBoxesTest, TheCheckBoxesOfTheBarRowsAreTheStylesForEachStateAndStyle) {
  TCheckListBox list;
  ShowBars(list, manager_);
  // setStyle() doesn't take ownership, so the style is kept here. It is destroyed before the list,
  // which is why the last case puts the list's own style back.
  const std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
  ASSERT_NE(windows, nullptr);
  const QColor base = list.palette().color(QPalette::Base);
  struct TCase {
    const char* Name;
    int Row;
    bool Visible;
    QStyle::State State;
    QStyle* Style;
  };
  // The bar that may not close is drawn checked but without State_Enabled, so it looks disabled.
  const TCase cases[] = {
      {"a closable bar shown", 0, true, QStyle::State_On | QStyle::State_Enabled, nullptr},
      {"a closable bar hidden", 0, false, QStyle::State_Off | QStyle::State_Enabled, nullptr},
      {"a bar that may not close", 1, true, QStyle::State_On, nullptr},
      {"shown, in another style", 0, true, QStyle::State_On | QStyle::State_Enabled, windows.get()},
      {"hidden, in another style", 0, false, QStyle::State_Off | QStyle::State_Enabled, windows.get()},
      {"back in the first style", 0, true, QStyle::State_On | QStyle::State_Enabled, nullptr}};
  // Fetched before the loop, since afterwards list.style() may return the replacement.
  QStyle* const own = list.style();
  for (const TCase& c : cases) {
    list.setStyle(c.Style ? c.Style : own);
    // Without a current row, no selection colour can get behind the check box and spoil the
    // comparison.
    list.setCurrentRow(-1);
    list.BarAt(c.Row)->Visible = c.Visible;
    const QRect row = list.visualItemRect(list.item(c.Row));
    // In a row 18 high, the 16-pixel box leaves one pixel free above and below, hence the offset
    // of 1.
    const QImage shot = list.viewport()->grab().toImage().copy(row.left() + 1, row.top() + 1, 16, 16);
    const QImage expected = StyleCheckBox(list, 16, c.State, base);
    // A difference of 1 in a colour channel is let through as rounding from blending.
    EXPECT_LE(LargestDifference(shot, expected), 1) << c.Name;
  }
  // Shows that the comparison can tell the states apart: if checked and unchecked differed by no
  // more than the tolerance, the cases above would prove nothing.
  EXPECT_GT(LargestDifference(StyleCheckBox(list, 16, QStyle::State_On | QStyle::State_Enabled, base),
                              StyleCheckBox(list, 16, QStyle::State_Off | QStyle::State_Enabled, base)),
            1);
}

}  // namespace
}  // namespace hqz
