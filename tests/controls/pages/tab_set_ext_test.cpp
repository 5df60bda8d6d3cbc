/*
 * Drives a tab set with synthetic mouse events and checks hit testing, scrolling, dragging, hot
 * tracking and colours, partly by reading pixels of the painted image. Tabs get their rectangles
 * when they are painted, so a control is shown and painted before a test asks where a tab is, and
 * painted again after scrolling. Events are delivered directly, while repaints wait in the event
 * queue until it is run.
 */
#include "controls/gui/tabs/tab_set_ext.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "controls/tabs/tab_object.h"
#include "core/base/core_globals.h"
#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "core/gui/qt_canvas.h"
#include "pages_test_support.h"
#include "records/lookups/lookup_drawing.h"

namespace hqz {
namespace {

// Each tab takes 50 pixels along the strip, 40 for itself and 10 for the edges between neighbours.
// The first starts at 10, or at 16 when the scroll buttons are shown.
constexpr int kTabWidth = 40;

// A tab set whose tabs are all kTabWidth wide (owner-drawn), counting its paints.
class TFixedTabSet : public TQKTabSetExt {
 public:
  // At the default width of 200 three tabs fit, the last ending at 150, while ten bring up the
  // scroll buttons.
  explicit TFixedTabSet(int tabs, int width = 200, int height = 30) {
    std::vector<std::string> lines;
    for (int i = 0; i < tabs; ++i) lines.push_back("Karta " + std::to_string(i));
    SetPaintStyle(TPaintStyle::psOwnerDraw);
    OnMeasureTab = [](TCustomQKTabSet0&, int32_t, int32_t& tabWidth) { tabWidth = kTabWidth; };
    SetTabs(lines);
    resize(width, height);
  }
  // Shown and painted once, so that the tabs are laid out.
  void ShowLaidOut() {
    show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(this));
    Relayout();
  }
  // The grab paints at once and so renews the rectangles; queued events are then run off, so that
  // a late paint is not counted in a later step.
  void Relayout() {
    grab();
    QApplication::processEvents();
  }
  int Paints = 0;

 protected:
  void PaintTabs(TCanvas& canvas) override {
    ++Paints;
    TQKTabSetExt::PaintTabs(canvas);
  }
};

void Press(QWidget* widget, QPoint at) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
}

void Release(QWidget* widget, QPoint at) {
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &release);
}

// The x of the middle of a laid-out tab.
int MidX(TCustomQKTabSetExt& tabSet, int position) {
  const TRect rect = tabSet.TabRect(position);
  return (rect.Left + rect.Right) / 2;
}

TEST(TabSetExtTest, SelectedTabHeightStoresZeroForTabHeight) {
  TQKTabSetExt tabSet;
  EXPECT_EQ(tabSet.TabPosition(), TQKTabPosition::tpBottom);
  EXPECT_EQ(tabSet.TabHeight(), 20);
  EXPECT_EQ(tabSet.SelTabHeight(), 20);
  tabSet.SetSelTabHeight(24);
  tabSet.SetTabHeight(22);
  EXPECT_EQ(tabSet.SelTabHeight(), 24);
  // 22 equals the current TabHeight, so 0 is stored and the height follows when TabHeight drops to
  // 18. The 24 above differed and stayed when TabHeight changed.
  tabSet.SetSelTabHeight(22);
  tabSet.SetTabHeight(18);
  EXPECT_EQ(tabSet.SelTabHeight(), 18);  // 0 was stored: it follows TabHeight
}

// With a selected height of 24 and a normal one of 20, tabs at the bottom cover y 0 to 23 when
// selected and 0 to 19 otherwise, so y 22 hits tab 0 and misses tab 1. At the top this is
// mirrored: 30 - 22 = 8 lies within 6 to 29 but above 10.
TEST(TabSetExtTest, TallerSelectedTabIsHitWhereTheOthersAreNot) {
  struct Case {
    TQKTabPosition Position;
    int Tab;
    int Y;
    int Hit;
  };
  // 30 high: under tpTop the band is y 6..29, the unselected tabs 10..29.
  const Case cases[] = {
      {TQKTabPosition::tpBottom, 0, 22, 0},    {TQKTabPosition::tpBottom, 1, 22, -1},
      {TQKTabPosition::tpBottom, 1, 19, 1},    {TQKTabPosition::tpBottom, 0, 24, -1},
      {TQKTabPosition::tpBottom, 0, 0, 0},     {TQKTabPosition::tpTop, 0, 30 - 22, 0},
      {TQKTabPosition::tpTop, 1, 30 - 22, -1}, {TQKTabPosition::tpTop, 1, 10, 1},
      {TQKTabPosition::tpTop, 0, 5, -1},       {TQKTabPosition::tpTop, 0, 29, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "tab " << c.Tab << " y " << c.Y);
    TFixedTabSet tabSet(3);
    tabSet.SetTabPosition(c.Position);
    tabSet.SetSelTabHeight(24);
    tabSet.ShowLaidOut();
    ASSERT_EQ(tabSet.SelectedPosition(), 0);
    EXPECT_EQ(tabSet.TabAtPos(QPoint(MidX(tabSet, c.Tab), c.Y)), c.Hit);
    if (&c == &cases[0]) SaveShot(tabSet, "tab_set_ext_tall_selected");
  }
}

// The selected tab 0 is scrolled out of view, so the tabs on screen are 20 high in a band of 24.
// Tab 5 would run from 166 to 206, but the button starts at 188: x 186 still hits the tab, 195 the
// button.
TEST(TabSetExtTest, NoTabUnderAPointOfTheBandWhileScrolled) {
  TFixedTabSet tabSet(10);
  tabSet.SetSelTabHeight(24);
  tabSet.ShowLaidOut();
  ASSERT_TRUE(tabSet.ButtonsShown());
  for (int i = 0; i < 2; ++i) tabSet.ScrollRight();
  // Scrolling changes the first tab, but the rectangles follow with the next paint.
  tabSet.Relayout();
  ASSERT_EQ(tabSet.FirstIndex(), 2);
  // Laid out from 16: tabs 2, 3, 4 at 16, 66, 116; tab 5 from 166 is cut by the button.
  struct Case {
    QPoint At;
    int Hit;
  };
  const Case cases[] = {
      {{36, 10}, 2},   {{86, 10}, 3},  {{136, 19}, 4},
      {{186, 10}, 5},  {{36, 22}, -1},  // below an unselected tab, within the selected tab's height
      {{6, 10}, -1},                    // the left button
      {{195, 10}, -1},                  // the right button
      {{86, 25}, -1},                   // below the band
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.At.x() << "," << c.At.y());
    EXPECT_EQ(tabSet.TabAtPos(c.At), c.Hit);
  }
  EXPECT_EQ(tabSet.TabIndexAtPos(QPoint(86, 10)), 3);
  SaveShot(tabSet, "tab_set_ext_scrolled");
}

TEST(TabSetExtTest, HoldingTheRightButtonScrollsAtOnceAfter200MsThenEvery100Ms) {
  // Time moves by Advance alone, so the steps come at exact milliseconds however slow the machine
  // is.
  TTestControlClock clock;
  TFixedTabSet tabSet(10);
  tabSet.ShowLaidOut();
  ASSERT_TRUE(tabSet.ButtonsShown());
  ASSERT_EQ(tabSet.FirstIndex(), 0);
  ASSERT_EQ(tabSet.LastIndex(), 2);
  const QPoint button(200 - 6, 10);
  std::vector<std::pair<int64_t, int>> steps;
  Press(&tabSet, button);
  steps.emplace_back(clock.Now(), tabSet.FirstIndex());
  int last = tabSet.FirstIndex();
  // Goes 1 ms at a time, so that the list holds the exact moment of each step, and runs well past
  // the last expected one at 700 to show that scrolling stops at the end.
  for (int ms = 0; ms < 1000; ++ms) {
    clock.Advance(1);
    if (tabSet.FirstIndex() != last) steps.emplace_back(clock.Now(), last = tabSet.FirstIndex());
  }
  // Three tabs fit between the buttons: tab 9 is on screen from position 7 on.
  const std::vector<std::pair<int64_t, int>> expected = {{0, 1},   {200, 2}, {300, 3}, {400, 4},
                                                         {500, 5}, {600, 6}, {700, 7}};
  EXPECT_EQ(steps, expected);
  EXPECT_EQ(tabSet.LastIndex(), 9);
  EXPECT_FALSE(tabSet.CanScrollRight());
  EXPECT_EQ(tabSet.SelectedPosition(), 0);
  SaveShot(tabSet, "tab_set_ext_scrolled_to_end");
  Release(&tabSet, button);
  // Stepping back to 6 leaves room on the right: a repeat still running would scroll to 7 again
  // within the next second.
  tabSet.ScrollLeft();
  clock.Advance(1000);
  EXPECT_EQ(tabSet.FirstIndex(), 6);
  // Hidden while the left button is held: no release comes, the repeat ends.
  Press(&tabSet, QPoint(6, 10));
  EXPECT_EQ(tabSet.FirstIndex(), 5);
  tabSet.hide();
  clock.Advance(1000);
  EXPECT_EQ(tabSet.FirstIndex(), 5);
}

// Tab 3 is cut by the button, so selecting it also scrolls by one, which brings it into full view
// as the third tab. Disabled, it takes the same press without effect: tab 0 stays selected and
// first.
TEST(TabSetExtTest, PressingADisabledTabNeitherSelectsNorScrolls) {
  struct Case {
    bool Enabled;
    int Selected;
    int First;
  };
  for (const Case c : {Case{true, 3, 1}, Case{false, 0, 0}}) {
    SCOPED_TRACE(c.Enabled);
    TFixedTabSet tabSet(10);
    tabSet.GetTabObject(3)->SetEnabled(c.Enabled);
    tabSet.ShowLaidOut();
    // Tab 3 starts at 166 and runs under the right button.
    Press(&tabSet, QPoint(172, 10));
    Release(&tabSet, QPoint(172, 10));
    EXPECT_EQ(tabSet.SelectedPosition(), c.Selected);
    EXPECT_EQ(tabSet.FirstIndex(), c.First);
    SaveShot(tabSet, c.Enabled ? "tab_set_ext_pressed_cut_tab" : "tab_set_ext_pressed_disabled_tab");
  }
}

// Leaves the button down, so the caller can look at the cursor before releasing. The short first
// move stays within the tab the drag starts on.
void Drag(QWidget* widget, QPoint from, QPoint to) {
  Press(widget, from);
  for (const QPoint at : {from + QPoint(3, 0), to}) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
  }
}

// A tab dropped on another goes in front of it: 0 onto 2 gives 1, 0, 2. Off the tabs it goes to
// the end. Dropping 1 onto 2 would put it where it already is, so the cursor forbids it and the
// order stays.
TEST(TabSetExtTest, DraggedTabGoesBeforeTheTabUnderTheMouseOrToTheEnd) {
  struct Case {
    const char* Name;
    QPoint From;
    QPoint To;
    Qt::CursorShape Cursor;
    std::vector<int> Order;
  };
  // Tabs 0, 1, 2 at x 10, 60, 110, each 40 wide; the band is y 0..19.
  const Case cases[] = {
      {"onto tab 2", {30, 10}, {130, 10}, Qt::DragMoveCursor, {1, 0, 2}},
      {"past the last tab", {30, 10}, {185, 10}, Qt::DragMoveCursor, {1, 2, 0}},
      {"below the band", {30, 10}, {80, 25}, Qt::DragMoveCursor, {1, 2, 0}},
      {"onto the next tab", {80, 10}, {130, 10}, Qt::ForbiddenCursor, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFixedTabSet tabSet(3);
    tabSet.Tabs().LoadDesign(std::vector<std::string>{"Karta 0", "Karta 1", "Karta 2"});
    tabSet.SetTabIndex(0);
    tabSet.AllowCustomizing = true;
    tabSet.ShowLaidOut();
    Drag(&tabSet, c.From, c.To);
    EXPECT_EQ(tabSet.cursor().shape(), c.Cursor);
    Release(&tabSet, c.To);
    std::vector<int> order;
    for (int p = 0; p < 3; ++p) order.push_back(tabSet.Tabs().IdentifierAt(p));
    EXPECT_EQ(order, c.Order);
  }
}

// A move repaints when the hot look differs from the normal one. With cl3DLight, the normal colour
// of unselected tabs, black text and no underline nothing would change, so no paint is spent; one
// differing property is enough to need it.
TEST(TabSetExtTest, MouseMovesRepaintOnlyWhenHotTrackingShows) {
  struct Case {
    const char* Name;
    TColor HotUnselected;
    bool HotUnderline;
    TColor HotText;
    bool Repaints;
  };
  const Case cases[] = {
      {"defaults", clWindow, false, clBlack, true},
      {"hot as normal", cl3DLight, false, clBlack, false},
      {"underline", cl3DLight, true, clBlack, true},
      {"text colour", cl3DLight, false, clRed, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFixedTabSet tabSet(3);
    tabSet.SetHotUnselectedColor(c.HotUnselected);
    tabSet.SetHotUnderline(c.HotUnderline);
    tabSet.SetHotTextColor(c.HotText);
    tabSet.ShowLaidOut();
    const int before = tabSet.Paints;
    // The last x, 190, lies past the last tab, which ends at 150, so the hot position is -1 after
    // the loop.
    for (const int x : {MidX(tabSet, 0), MidX(tabSet, 1), MidX(tabSet, 2), 190}) {
      MoveMouse(&tabSet, QPoint(x, 10));
      // Runs the queued repaint; without this the count would not move even when one was due.
      QApplication::processEvents();
    }
    EXPECT_EQ(tabSet.HotPosition(), -1);
    EXPECT_EQ(tabSet.Paints > before, c.Repaints);
    if (&c == &cases[0]) SaveShot(tabSet, "tab_set_ext_hot");
  }
}

// With the hot colours at clNone the flat style computes them from the highlight, which a resolver
// set here supplies. For RGB(0, 120, 215) the selected one is 0 + 120, 120 + 107 and 215 + 73 =
// 288, cut to 255.
TEST(TabSetExtTest, FlatHotColoursShiftTheHighlightAndClampAt255) {
  struct Case {
    TColor Highlight;
    TColor HotSelected;
    TColor HotUnselected;
  };
  // Shifted by (120, 107, 73) resp. (172, 153, 104), each part at most 255.
  const Case cases[] = {
      {RGB(0, 120, 215), RGB(120, 227, 255), RGB(172, 255, 255)},
      {RGB(10, 20, 30), RGB(130, 127, 103), RGB(182, 173, 134)},
      {RGB(200, 150, 100), RGB(255, 255, 173), RGB(255, 255, 204)},
  };
  auto* const resolverBefore = CoreGlobals().SystemColorResolver;
  // Static, since a lambda turned into a plain function pointer cannot capture a local variable.
  static TColor highlight = 0;
  CoreGlobals().SystemColorResolver = [](int index) -> int32_t { return index == 13 ? highlight : 0x808080; };
  for (const Case& c : cases) {
    highlight = c.Highlight;
    TQKTabSetExt tabSet;
    tabSet.SetStyle(TTabStyle::tsFlat);
    tabSet.SetHotSelectedColor(clNone);
    tabSet.SetHotUnselectedColor(clNone);
    EXPECT_EQ(ColorToRGB(tabSet.EffectiveHotSelectedColor()), c.HotSelected);
    EXPECT_EQ(ColorToRGB(tabSet.EffectiveHotUnselectedColor()), c.HotUnselected);
    // Other styles fall back on the normal colours.
    tabSet.SetStyle(TTabStyle::tsEnhanced);
    EXPECT_EQ(tabSet.EffectiveHotSelectedColor(), tabSet.SelectedColor());
    EXPECT_EQ(tabSet.EffectiveHotUnselectedColor(), tabSet.UnselectedColor());
  }
  CoreGlobals().SystemColorResolver = resolverBefore;
}

// Tab 0 is selected, so its normal fill is clBtnFace and that of tab 1 cl3DLight. The flat style
// replaces the fill of the tab under the mouse; the enhanced style keeps it.
TEST(TabSetExtTest, HotTabIsFilledWithItsHotColour) {
  struct Case {
    const char* Name;
    TTabStyle Style;
    int Hover;  // -1: the mouse over no tab
    bool Disabled;
    TColor Tab0;
    TColor Tab1;
  };
  const TColor flatSelected = NearestScreenColor(ShiftColor(clHighlight, 120, 107, 73));
  const TColor flatUnselected = LookUpItemColor(true, true, false);
  const Case cases[] = {
      {"flat, none hot", TTabStyle::tsFlat, -1, false, clBtnFace, cl3DLight},
      {"flat, unselected hot", TTabStyle::tsFlat, 1, false, clBtnFace, flatUnselected},
      {"flat, selected hot", TTabStyle::tsFlat, 0, false, flatSelected, cl3DLight},
      {"flat, disabled hot", TTabStyle::tsFlat, 1, true, clBtnFace, cl3DLight},
      {"enhanced, unselected hot", TTabStyle::tsEnhanced, 1, false, clBtnFace, cl3DLight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFixedTabSet tabSet(3);
    tabSet.SetStyle(c.Style);
    tabSet.SetHotSelectedColor(clNone);
    tabSet.SetHotUnselectedColor(clNone);
    // A disabled tab still counts as hot; it merely keeps its normal fill.
    tabSet.GetTabObject(1)->SetEnabled(!c.Disabled);
    tabSet.ShowLaidOut();
    if (c.Hover >= 0) MoveMouse(&tabSet, QPoint(MidX(tabSet, c.Hover), 10));
    EXPECT_EQ(tabSet.HotPosition(), c.Hover);
    const QImage image = tabSet.grab().toImage();
    // Inside each tab, clear of its outline: tab 0 spans x 10..50, tab 1 60..100.
    EXPECT_EQ(FromQColor(image.pixelColor(12, 4)), ColorToRGB(c.Tab0));
    EXPECT_EQ(FromQColor(image.pixelColor(62, 4)), ColorToRGB(c.Tab1));
    if (&c == &cases[1]) SaveShot(tabSet, "tab_set_ext_flat_hot");
  }
}

// In the flat style the mouse changes both the frame and the face of the button; in the enhanced
// style a hot button still has a black frame and the normal face.
TEST(TabSetExtTest, ScrollButtonsShowWhetherTheyCanScrollAndTheHotOne) {
  struct Case {
    TTabStyle Style;
    bool Hot;
    TColor Frame;
    TColor Face;
    const char* Shot;
  };
  const TColor hotFace = LookUpItemColor(true, true, false);
  const Case cases[] = {
      {TTabStyle::tsFlat, true, clHighlight, hotFace, "tab_set_ext_flat_buttons"},
      {TTabStyle::tsFlat, false, clBtnShadow, clBtnFace, "tab_set_ext_flat"},
      {TTabStyle::tsEnhanced, true, clBlack, clBtnFace, "tab_set_ext_enhanced_buttons"},
  };
  const auto rgb = [](const QImage& image, int x, int y) { return FromQColor(image.pixelColor(x, y)); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Shot);
    TFixedTabSet tabSet(10);
    tabSet.SetStyle(c.Style);
    tabSet.ShowLaidOut();
    ASSERT_TRUE(tabSet.ButtonsShown());
    if (c.Hot) MoveMouse(&tabSet, QPoint(194, 10));
    EXPECT_EQ(tabSet.RightButtonHot(), c.Hot);
    const QImage image = tabSet.grab().toImage();
    // The right button spans x 188..199 and, under the raised frame, y 1..20.
    const int top = c.Style == TTabStyle::tsEnhanced ? 1 : 0;
    EXPECT_EQ(rgb(image, 188, top + 5), ColorToRGB(c.Frame));
    EXPECT_EQ(rgb(image, 199, top + 5), ColorToRGB(c.Frame));
    EXPECT_EQ(rgb(image, 196, 4), ColorToRGB(c.Face));
    // Arrows between x 2..7 (left) and 193..198 (right), rows 5..15: the
    // strip can scroll right only.
    EXPECT_EQ(rgb(image, 195, 10), clBlack);
    EXPECT_EQ(rgb(image, 5, 10), ColorToRGB(clGrayText));
    SaveShot(tabSet, c.Shot);
  }
}

// With tabs 20 high in a control of 30, the outer outline lies at row 30 - 20 = 10 for tabs at the
// top and at row 20 for tabs at the bottom. The sides are read 3 rows back from it, towards the
// content.
TEST(TabSetExtTest, TabsAtTheTopHangFromTheBottomEdgeWithTheirCornersCutOnTop) {
  struct Case {
    TQKTabPosition Position;
    int Edge;     // the outline away from the content
    int Outside;  // the row beyond it
    int Side;     // a row of the tab's side below the cut corner
    const char* Shot;
  };
  // Tab 1 (unselected) spans x 60..100 with edges of 5: outline from 55 to 105.
  const Case cases[] = {
      {TQKTabPosition::tpTop, 10, 9, 13, "tab_set_ext_top"},
      {TQKTabPosition::tpBottom, 20, 21, 17, "tab_set_ext_bottom"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Shot);
    TFixedTabSet tabSet(3);
    tabSet.SetTabPosition(c.Position);
    // Draws just the digit of the caption, which follows the 6 characters of Karta and a space.
    // The clear brush keeps the text background from painting over the tab.
    tabSet.OnDrawTab = [](TCustomQKTabSet0& sender, TCanvas& canvas, const TRect& r, int32_t index, bool) {
      canvas.Brush.Style = TBrushStyle::bsClear;
      canvas.TextOut(r.Left + 2, r.Top, sender.Tabs().CaptionAt(index).substr(6));
    };
    tabSet.ShowLaidOut();
    const QImage image = tabSet.grab().toImage();
    const auto black = [&](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::black); };
    ASSERT_EQ(tabSet.TabRect(1).Left, 60);
    EXPECT_TRUE(black(80, c.Edge));
    // At 59 the outline already runs along the edge beside the tab; at 55, the far end of that
    // edge, the corner is cut.
    EXPECT_TRUE(black(59, c.Edge));
    EXPECT_FALSE(black(80, c.Outside));
    EXPECT_FALSE(black(55, c.Edge));  // the cut corner
    EXPECT_FALSE(black(105, c.Edge));
    EXPECT_TRUE(black(55, c.Side));
    EXPECT_TRUE(black(105, c.Side));
    SaveShot(tabSet, c.Shot);
  }
}

}  // namespace
}  // namespace hqz
