/*
 * Checks the tab strip's base class through a minimal concrete row: selection and its events,
 * layout and scrolling, dragging, inserting and deleting, glyphs, hints, accelerators and
 * background painting. A fixture redirects the program log into a vector and resets the control
 * globals around a test, while its helpers build a row of fixed geometry and play mouse gestures
 * at computed points. Most tests build a fresh row, run one action or a table of cases, then read
 * positions, captions, log entries or pixels. A position is a tab's place in the list; TabIndex
 * speaks of its identifier, and the two can differ.
 */
#include "controls/gui/tabs/tab_set0.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "controls/controls_globals.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/base/program_log.h"
#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "core/gui/qt_canvas.h"
#include "core/testing/recording_canvas.h"
#include "core/text/string_table.h"
#include "records/gui/controls/hint_window.h"
#include "support/message_test.h"
#include "tab_row.h"

namespace hqz {
namespace {

using test::TTabRow;

// What the program logs, kept while a test runs.
std::vector<std::string>& Logged() {
  // A static inside the function exists from the first call on and keeps its address, so the log
  // recorder can hold a pointer to it while tests come and go. Entries stay until somebody clears
  // them.
  static std::vector<std::string> logged;
  return logged;
}

// Tabs of 40 pixels: tab p lies over x 10 + 50 p .. 50 + 50 p (its edges
// reach 5 pixels further), its centre at 30 + 50 p.
constexpr int kTabPitch = 50;
// Position 3 gives 30 + 150 = 180. This holds only while the first tab shown is tab 0; on a
// scrolled strip the argument counts from the first shown tab instead, as the test that deletes
// the shown tabs uses it.
int CentreOf(int32_t position) { return 30 + kTabPitch * position; }

// Message boxes are recorded in the base fixture's boxes member and answered from boxes.Answer, so
// a test can choose the reply and compare the text.
class TabSet0Test : public test::TMessageTest {
 protected:
  // The base fixture is set up first and torn down last. The log is emptied before recording
  // starts, so a count of entries covers the running test alone.
  void SetUp() override {
    TMessageTest::SetUp();
    ControlsGlobals() = {};
    Logged().clear();
    ProgramLogRecording() = &Logged();
  }
  // Recording is detached so that later code does not write into this vector, and the globals are
  // reset again because a test may leave CustomizingWindowOpen set.
  void TearDown() override {
    ProgramLogRecording() = nullptr;
    ControlsGlobals() = {};
    TMessageTest::TearDown();
  }

  // A shown row of tabs of fixed width, with the given lines as designed.
  void Make(TTabRow& row, const std::vector<std::string>& lines) {
    // Owner drawing makes the width come from OnMeasureTab instead of from the caption's font, so
    // the x positions in these tests do not depend on the fonts installed.
    row.SetPaintStyle(TPaintStyle::psOwnerDraw);
    // With the default Margin of 5 on both sides, 40 pixels of content become the pitch of 50 that
    // CentreOf relies on. Changing this width means changing kTabPitch and the expected starts
    // too.
    row.OnMeasureTab = [](TCustomQKTabSet0&, int32_t, int32_t& width) { width = 40; };
    row.Tabs().LoadDesign(lines);
    row.SetTabIndex(0);
    // Assigned after the first tab is selected, so that this initial selection does not count as a
    // click. The handler captures the fixture, which outlives the rows made in a test body.
    row.OnClick = [this](TCustomQKTabSet0&) { ++clicks; };
    row.show();
  }

  // The points are in the row's own coordinates and may lie outside it. Two moves are needed for a
  // drag: the first, a few pixels from the press, begins it and a later one sets the target. A
  // single move leaves the order as it was, which one of the drop cases checks.
  void Drag(TTabRow& row, QPoint from, const std::vector<QPoint>& moves, QPoint to) {
    QTest::mousePress(&row, Qt::LeftButton, {}, from);
    for (const QPoint& p : moves) QTest::mouseMove(&row, p);
    QTest::mouseRelease(&row, Qt::LeftButton, {}, to);
  }

  // Reads the captions in list order, hidden tabs included, so that comparing the vectors checks
  // both the order and the count.
  std::vector<std::string> Captions(TTabRow& row) {
    std::vector<std::string> captions;
    for (int32_t i = 0; i < row.Tabs().Count(); ++i) captions.push_back(row.Tabs().CaptionAt(i));
    return captions;
  }

  // Counted by the handler that Make installs. It is shared by the rows of one test, so a loop
  // over cases has to set it back to 0 itself.
  int clicks = 0;
};

// The identifiers of the first and last tab are swapped, so a lookup by position would give the
// wrong tab: asking for 3 must find position 0, and asking for 0 must find position 3.
TEST_F(TabSet0Test, TabIndexIsTheIdentifierOfTheSelectedTab) {
  TTabRow row;
  Make(row, {"A", "B", "C", "D"});
  row.Tabs().TabObjectAt(0).Identifier = 3;
  row.Tabs().TabObjectAt(3).Identifier = 0;
  row.SetTabIndex(3);
  EXPECT_EQ(row.SelectedPosition(), 0);
  EXPECT_EQ(row.TabIndex(), 3);
  row.SetTabIndex(0);
  EXPECT_EQ(row.SelectedPosition(), 3);
  EXPECT_EQ(row.GetSelectedTabObject(), &row.Tabs().TabObjectAt(3));
}

// Qt normally hands a parent's font down to its children. The parent gets 30 points here, and the
// row must still have the application's font size.
TEST_F(TabSet0Test, KeepsTheDefaultFontAndSize) {
  QWidget parent;
  QFont big = parent.font();
  big.setPointSize(30);
  parent.setFont(big);
  TTabRow* row = new TTabRow(&parent);
  EXPECT_EQ(row->font().pointSize(), QApplication::font().pointSize());
  // The row class used elsewhere resizes itself to 400 x 24 and would hide the default size. This
  // one only fills in the methods needed to create an object and leaves the base constructor's
  // values untouched.
  struct TBare : TCustomQKTabSet0 {
    int32_t TabAtPos(QPoint) override { return -1; }
    TRect TabRect(int32_t) override { return {}; }
    void ScrollLeft() override {}
    void ScrollRight() override {}
    void PaintTabs(TCanvas&) override {}
  } bare;
  EXPECT_EQ(bare.size(), QSize(185, 21));
  EXPECT_EQ(bare.TabHeight(), 20);
  EXPECT_EQ(bare.StartMargin(), 5);
  EXPECT_EQ(bare.Margin(), 5);
  EXPECT_EQ(bare.Style(), TTabStyle::tsEnhanced);
  EXPECT_EQ(bare.PaintStyle(), TPaintStyle::psCaption);
  EXPECT_EQ(bare.SelectedColor(), clBtnFace);
  EXPECT_EQ(bare.UnselectedColor(), cl3DLight);
  EXPECT_EQ(bare.BackgroundColor(), clBtnFace);
  EXPECT_TRUE(bare.DitherBackground());
  EXPECT_TRUE(bare.AutoScroll());
  EXPECT_EQ(bare.TabIndex(), -1);
}

// Position 2 is selected before the list is replaced by two lines, so keeping the old position
// would point past the end. Tabs written this way have no identifier of their own (-1), unlike
// designed ones. An empty list has no selection: the position is -1 and the object null.
TEST_F(TabSet0Test, WritingTheLinesSelectsTheFirstTab) {
  TTabRow row;
  Make(row, {"A", "B", "C"});
  row.SetTabIndex(2);
  row.SetTabs({"X", "Y"});
  EXPECT_EQ(row.SelectedPosition(), 0);
  EXPECT_EQ(row.Tabs().IdentifierAt(1), -1);
  EXPECT_EQ(row.VisibleTabCount(), 2);
  row.SetTabs({});
  EXPECT_EQ(row.SelectedPosition(), -1);
  EXPECT_EQ(row.GetSelectedTabObject(), nullptr);
}

// With two tabs, 1001 is far past any valid position. The object must therefore be found by its
// identifier, not by indexing the list with TabIndex.
TEST_F(TabSet0Test, SelectedTabObjectOfAnIdentifierBeyondTheCount) {
  TTabRow row;
  Make(row, {"A", "B"});
  row.Tabs().TabObjectAt(1).Identifier = 1001;
  row.SetTabIndex(1001);
  EXPECT_EQ(row.TabIndex(), 1001);
  EXPECT_EQ(row.GetSelectedTabObject(), &row.Tabs().TabObjectAt(1));
}

// The strip starts at tab 4 of five. Once tabs 4 and 3 are deleted the last position is 2, so the
// first index has to fall back to 2. The hit test then confirms it: the first place on the strip,
// x 30, belongs to position 2.
TEST_F(TabSet0Test, DeletingTheShownTabsKeepsTheStripInsideTheList) {
  TTabRow row;
  row.SetPaintStyle(TPaintStyle::psOwnerDraw);
  row.OnMeasureTab = [](TCustomQKTabSet0&, int32_t, int32_t& width) { width = 40; };
  row.Tabs().LoadDesign(std::vector<std::string>{"A", "B", "C", "D", "E"});
  row.SetFirstIndex(4);
  row.Tabs().Delete(4);
  row.Tabs().Delete(3);
  EXPECT_EQ(row.FirstIndex(), 2);
  row.Layout();
  EXPECT_EQ(row.TabAtPos(QPoint(CentreOf(0), 10)), 2);
}

// The search goes forward from the wanted position and then backward. With tab 2 hidden the result
// is 3; with 2, 3 and 4 hidden it is 1. A position outside the list is brought to the nearest end
// first, so 9 becomes 4 and -1 becomes 0.
TEST_F(TabSet0Test, UnusableTabsGiveWayToTheNearestUsableOne) {
  struct TCase {
    const char* Name;
    std::vector<int32_t> Hidden;
    std::vector<int32_t> Disabled;
    int32_t From;
    int32_t Select;
    int32_t Selected;
  };
  const std::vector<TCase> cases = {
      {"hidden, a usable one follows", {2}, {}, 0, 2, 3},     {"hidden, none usable follows", {2, 3, 4}, {}, 0, 2, 1},
      {"hidden last looks backward first", {4}, {}, 0, 4, 3}, {"disabled", {}, {1}, 0, 1, 2},
      {"none usable elsewhere", {1, 2, 3, 4}, {}, 0, 2, 0},   {"clamped past the end", {}, {}, 0, 9, 4},
      {"clamped below the start", {}, {}, 3, -1, 0},
  };
  for (const TCase& c : cases) {
    TTabRow row;
    Make(row, {"A", "B", "C", "D", "E"});
    // The starting tab is selected while all tabs are still usable; hiding them first could
    // already divert this selection.
    row.SetTabIndex(c.From);
    for (const int32_t p : c.Hidden) row.Tabs().TabObjectAt(p).SetVisible(false);
    for (const int32_t p : c.Disabled) row.Tabs().TabObjectAt(p).SetEnabled(false);
    row.SelectPosition(c.Select);
    EXPECT_EQ(row.SelectedPosition(), c.Selected) << c.Name;
  }
}

// Covers the ways a change can end. Refusing keeps tab 0 silently, ESetTabError(1) leads to tab 1
// without a click or a log entry, and another exception keeps tab 0 and is logged. An exception
// from OnClick comes after the click was counted, yet the selection still returns to 0.
TEST_F(TabSet0Test, OnChangeRefusesRedirectsOrFails) {
  enum TMode { Refuse, Redirect, Fail, FailInClick };
  struct TCase {
    TMode Mode;
    int32_t Selected;
    int Clicks;
    size_t Logged;
  };
  const std::vector<TCase> cases = {
      {Refuse, 0, 0, 0},
      {Redirect, 1, 0, 0},
      {Fail, 0, 0, 1},
      {FailInClick, 0, 1, 1},
  };
  for (const TCase& c : cases) {
    TTabRow row;
    Make(row, {"A", "B", "C", "D"});
    // The rows of the cases share this counter and the log, so both start from nothing here;
    // otherwise the expected numbers would add up from case to case.
    clicks = 0;
    Logged().clear();
    row.OnChange = [&c](TCustomQKTabSet0&, int32_t, bool& allow) {
      if (c.Mode == Refuse) allow = false;
      if (c.Mode == Redirect) throw ESetTabError(1);
      if (c.Mode == Fail) throw std::runtime_error("no page");
    };
    // Replaces the counting handler from Make. It counts before it throws, which proves that
    // OnClick was reached.
    if (c.Mode == FailInClick)
      row.OnClick = [this](TCustomQKTabSet0&) {
        ++clicks;
        throw std::runtime_error("no page");
      };
    row.SetTabIndex(3);
    EXPECT_EQ(row.SelectedPosition(), c.Selected) << c.Mode;
    EXPECT_EQ(clicks, c.Clicks) << c.Mode;
    // An assertion that stops the test, because the line below reads the first log entry and needs
    // it to exist.
    ASSERT_EQ(Logged().size(), c.Logged) << c.Mode;
    if (c.Logged) {
      EXPECT_NE(Logged()[0].find("no page"), std::string::npos);
    }
    // Nothing is shown to the user.
    EXPECT_TRUE(boxes.Calls.empty());
  }
}

// The handler runs while the change can still be refused, yet the sender already reports the new
// tab. Both values are the identifier 7, not the position 2.
TEST_F(TabSet0Test, InsideOnChangeTabIndexReadsTheNewTab) {
  TTabRow row;
  Make(row, {"A", "B", "C"});
  row.Tabs().TabObjectAt(2).Identifier = 7;
  std::vector<int32_t> seen;
  row.OnChange = [&seen](TCustomQKTabSet0& sender, int32_t newTab, bool&) { seen = {newTab, sender.TabIndex()}; };
  row.SetTabIndex(7);
  EXPECT_EQ(seen, (std::vector<int32_t>{7, 7}));
}

// Only the act of selecting looks for a usable tab. A tab that becomes hidden or disabled while
// selected stays selected, and moving on from it works as usual. Hiding lowers the visible count
// from 3 to 2; disabling leaves it at 3.
TEST_F(TabSet0Test, HidingOrDisablingTheSelectedTabKeepsTheSelection) {
  for (const bool hide : {true, false}) {
    TTabRow row;
    Make(row, {"A", "B", "C"});
    row.SetTabIndex(1);
    if (hide)
      row.GetTabObject(1)->SetVisible(false);
    else
      row.GetTabObject(1)->SetEnabled(false);
    EXPECT_EQ(row.TabIndex(), 1) << hide;
    EXPECT_EQ(row.VisibleTabCount(), hide ? 2 : 3);
    row.SetTabIndex(2);
    EXPECT_EQ(row.TabIndex(), 2);
  }
}

// The identifier, not the position, chooses the page: position 3 carries identifier 2 and brings
// up page 2. Identifier 9 has no page among the three, so the tab is selected while the notebook
// stays on page 2.
TEST_F(TabSet0Test, LinkedNotebookShowsThePageOfTheIdentifier) {
  QStackedWidget notebook;
  for (int i = 0; i < 3; ++i) notebook.addWidget(new QLabel(QString::number(i)));
  TTabRow row;
  Make(row, {"A", "B", "C", "D"});
  row.SetLinkedControl(&notebook);
  row.Tabs().TabObjectAt(3).Identifier = 2;
  row.Tabs().TabObjectAt(2).Identifier = 9;
  row.SetTabIndex(2);
  EXPECT_EQ(notebook.currentIndex(), 2);
  EXPECT_EQ(row.SelectedPosition(), 3);
  // A page index outside the notebook changes nothing.
  row.SetTabIndex(9);
  EXPECT_EQ(notebook.currentIndex(), 2);
  EXPECT_EQ(row.SelectedPosition(), 2);
  // A notebook that is gone is no longer followed.
  auto* gone = new QStackedWidget;
  gone->addWidget(new QLabel("0"));
  row.SetLinkedControl(gone);
  // Deleted while still linked. The row must then report no linked control, and the next selection
  // must not reach for the destroyed widget.
  delete gone;
  EXPECT_EQ(row.LinkedControl(), nullptr);
  row.SetTabIndex(0);
  EXPECT_EQ(row.SelectedPosition(), 0);
}

// The enhanced style raises a margin below 4 to 4, the flat one raises 0 to 1, and the standard
// style has 9 whatever is set. Larger values pass unchanged in the first two, as 7 and 3 show.
TEST_F(TabSet0Test, MarginFollowsTheStyle) {
  struct TCase {
    TTabStyle Style;
    int32_t Set;
    int32_t Margin;
  };
  const std::vector<TCase> cases = {
      {TTabStyle::tsEnhanced, 2, 4},  {TTabStyle::tsEnhanced, 7, 7}, {TTabStyle::tsStandard, 2, 9},
      {TTabStyle::tsStandard, 20, 9}, {TTabStyle::tsFlat, 0, 1},     {TTabStyle::tsFlat, 3, 3},
  };
  for (const TCase& c : cases) {
    TTabRow row;
    row.SetStyle(c.Style);
    row.SetMargin(c.Set);
    EXPECT_EQ(row.Margin(), c.Margin) << static_cast<int>(c.Style) << " " << c.Set;
  }
  // The style corrects the margin it finds.
  TTabRow row;
  row.SetStyle(TTabStyle::tsFlat);
  row.SetMargin(2);
  // The margin of 2 was allowed in the flat style but is below the enhanced minimum, so changing
  // the style alone has to raise it to 4.
  row.SetStyle(TTabStyle::tsEnhanced);
  EXPECT_EQ(row.Margin(), 4);
  row.SetStyle(TTabStyle::tsStandard);
  EXPECT_EQ(row.Margin(), 9);
}

TEST_F(TabSet0Test, StyleSetsTheEdgeColours) {
  struct TCase {
    TTabStyle Style;
    TColor First;
    TColor Second;
  };
  for (const TCase& c :
       {TCase{TTabStyle::tsStandard, SysColor(6), SysColor(6)}, TCase{TTabStyle::tsFlat, clBtnShadow, clBtnShadow},
        TCase{TTabStyle::tsEnhanced, SysColor(6), clBtnShadow}}) {
    // The using declarations make the edge colours readable from the test without widening access
    // in the shared row class.
    struct TEdges : TTabRow {
      using TTabRow::EdgeColor1;
      using TTabRow::EdgeColor2;
    } row;
    row.SetStyle(c.Style);
    EXPECT_EQ(row.EdgeColor1(), c.First);
    EXPECT_EQ(row.EdgeColor2(), c.Second);
  }
}

// Enhanced tabs advance by 40 + 2 * 5 = 50 pixels, standard ones by 40 + 9 = 49. With the end at
// 400, tab 7 covers 360 to 400 and just fits; with the end at 380 it is still in the list but the
// last index is 6. All-fit speaks of the tabs from the first index on, so starting at tab 4 it is
// true although earlier tabs are not shown.
TEST_F(TabSet0Test, LayoutCountsTheVisibleTabsThatFit) {
  struct TCase {
    TTabStyle Style;
    std::vector<int32_t> Hidden;
    int32_t First;
    int32_t EndX;
    int32_t LaidOut;
    int32_t Last;
    bool AllFit;
    std::vector<uint16_t> Starts;
  };
  const std::vector<TCase> cases = {
      {TTabStyle::tsEnhanced, {}, 0, 400, 8, 7, false, {10, 60, 110, 160, 210, 260, 310, 360}},
      // The last tab laid out does not fit: it is not counted.
      {TTabStyle::tsEnhanced, {}, 0, 380, 7, 6, false, {10, 60, 110, 160, 210, 260, 310, 360}},
      {TTabStyle::tsEnhanced, {}, 4, 400, 6, 9, true, {10, 60, 110, 160, 210, 260}},
      {TTabStyle::tsEnhanced, {3}, 2, 400, 7, 9, true, {10, 60, 110, 160, 210, 260, 310}},
      {TTabStyle::tsStandard, {}, 0, 400, 8, 7, false, {10, 59, 108, 157, 206, 255, 304, 353}},
  };
  for (const TCase& c : cases) {
    TTabRow row;
    Make(row, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
    row.SetStyle(c.Style);
    for (const int32_t p : c.Hidden) row.Tabs().TabObjectAt(p).SetVisible(false);
    // Starts as the opposite of the expected value, so a call that never writes the flag fails the
    // check.
    bool allFit = !c.AllFit;
    // The standard style has a margin of 9, but its expected starts also begin at 10, so 5 is
    // added there instead of the margin.
    const int32_t start = row.StartMargin() + (c.Style == TTabStyle::tsStandard ? 5 : row.Margin());
    EXPECT_EQ(row.LayoutTabs(start, c.EndX, c.First, &allFit), c.LaidOut);
    EXPECT_EQ(row.LastIndex(), c.Last);
    EXPECT_EQ(allFit, c.AllFit);
    std::vector<uint16_t> starts;
    for (const TTabLayoutEntry& e : row.LayoutList())
      if (e.Width > 0) starts.push_back(e.X);
    EXPECT_EQ(starts, c.Starts) << static_cast<int>(c.Style) << " " << c.First;
  }
}

// Tab 9 is outside the strip at first, as the last one shown is 7. Starting from 2 shows positions
// 2 to 9, the smallest shift that brings it in. Selecting tab 0 shifts back to the start, and
// after the two calls with indices outside the list the strip still begins at 0.
TEST_F(TabSet0Test, SelectingAShiftedTabBringsItIntoView) {
  TTabRow row;
  Make(row, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
  row.Layout();
  EXPECT_EQ(row.LastIndex(), 7);
  row.SetTabIndex(9);
  // 400 pixels hold eight tabs of 40 plus 5 above the margins of 10.
  EXPECT_EQ(row.FirstIndex(), 2);
  row.Layout();
  row.SetTabIndex(0);
  EXPECT_EQ(row.FirstIndex(), 0);
  row.SetFirstIndex(10);
  row.SetFirstIndex(-1);
  EXPECT_EQ(row.FirstIndex(), 0);
}

TEST_F(TabSet0Test, WideningShowsTheTabsFromTheStartAgain) {
  TTabRow row;
  Make(row, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
  row.Layout();
  row.SetTabIndex(9);
  row.Layout();
  EXPECT_EQ(row.FirstIndex(), 2);
  // 600 pixels hold all ten: the strip starts with the first tab again.
  row.resize(600, 24);
  EXPECT_EQ(row.FirstIndex(), 0);
  row.Layout();
  EXPECT_EQ(row.LastIndex(), 9);
  EXPECT_EQ(row.VisibleOnScreenTabs(), 10);
}

// A drop goes in front of the tab it lands on. Taking the source out of position 1 moves the
// target from 3 to 2, so the dragged tab ends at 2, directly before D.
TEST_F(TabSet0Test, DraggingTabOneOntoThreeMovesItToTwo) {
  TTabRow row;
  Make(row, {"A", "B", "C", "D", "E"});
  row.AllowCustomizing = true;
  TTabObject* moved = &row.Tabs().TabObjectAt(1);
  const QPoint start(CentreOf(1), 10);
  Drag(row, start, {start + QPoint(3, 0), QPoint(CentreOf(3), 10)}, QPoint(CentreOf(3), 10));
  EXPECT_EQ(Captions(row), (std::vector<std::string>{"A", "C", "B", "D", "E"}));
  EXPECT_EQ(row.SelectedPosition(), 2);
  // The same object must be moved, not a copy, since callers may hold its address. Its identifier
  // travels with it, which is why TabIndex is still 1 at position 2.
  EXPECT_EQ(&row.Tabs().TabObjectAt(2), moved);
  EXPECT_EQ(row.TabIndex(), 1);
  // After the release the drag leaves nothing behind: no target, so no marker is painted, and the
  // normal cursor.
  EXPECT_EQ(row.dragTarget_, -1);
  EXPECT_EQ(row.cursor().shape(), Qt::ArrowCursor);
}

// Dropping on tab 2 means going in front of it, which is where tab 1 already stands. The other
// cases keep a drop on tab 3, which would move the tab, and take away one condition each.
TEST_F(TabSet0Test, DropsThatMoveNothing) {
  struct TCase {
    const char* Name;
    bool Allow;
    bool OnCustomizing;
    bool WindowOpen;
    int32_t Over;  // released over this tab's centre
    int Moves;
    bool DisabledSource;
  };
  const std::vector<TCase> cases = {
      {"right after the source", true, false, false, 2, 2, false},
      {"over the source", true, false, false, 1, 2, false},
      {"customising not allowed", false, false, false, 3, 2, false},
      {"only while the customising window is open", false, true, false, 3, 2, false},
      {"a single move is no drag", true, false, false, 3, 1, false},
      {"a disabled source", true, false, false, 3, 2, true},
  };
  for (const TCase& c : cases) {
    TTabRow row;
    Make(row, {"A", "B", "C", "D", "E"});
    row.AllowCustomizing = c.Allow;
    row.AllowCustomizingOnCustomizing = c.OnCustomizing;
    ControlsGlobals().CustomizingWindowOpen = c.WindowOpen;
    row.Tabs().TabObjectAt(1).SetEnabled(!c.DisabledSource);
    const QPoint start(CentreOf(1), 10);
    std::vector<QPoint> moves = {QPoint(CentreOf(c.Over), 10)};
    // The short first move that begins the drag. The single-move case leaves it out and goes
    // straight to the target.
    if (c.Moves == 2) moves.insert(moves.begin(), start + QPoint(3, 0));
    Drag(row, start, moves, QPoint(CentreOf(c.Over), 10));
    EXPECT_EQ(Captions(row), (std::vector<std::string>{"A", "B", "C", "D", "E"})) << c.Name;
  }
  // With the customising window open the other switch counts.
  TTabRow row;
  Make(row, {"A", "B", "C", "D", "E"});
  row.AllowCustomizing = true;
  ControlsGlobals().CustomizingWindowOpen = true;
  EXPECT_FALSE(row.IsCustomizingAllowed());
  row.AllowCustomizingOnCustomizing = true;
  EXPECT_TRUE(row.IsCustomizingAllowed());
}

// Three tabs end at x 150, their edge at 155, so x 300 lies on the strip but past them. The target
// is then the tab count, 3, and taking tab 0 out first turns it into the final position 2.
TEST_F(TabSet0Test, DroppingAtTheEndAppendsAndMarksTheTarget) {
  TTabRow row;
  Make(row, {"A", "B", "C"});
  row.AllowCustomizing = true;
  const QPoint start(CentreOf(0), 10);
  QTest::mousePress(&row, Qt::LeftButton, {}, start);
  QTest::mouseMove(&row, start + QPoint(3, 0));
  QTest::mouseMove(&row, QPoint(300, 10));
  EXPECT_EQ(row.dragTarget_, 3);
  EXPECT_EQ(row.cursor().shape(), Qt::DragMoveCursor);
  // The marker stands after the last tab.
  QImage shot = row.grab().toImage();
  // The marker's stem lies two pixels from its left side, so one drawn from x 150 is black at 152.
  EXPECT_EQ(shot.pixelColor(150 + 2, 10), QColor(0, 0, 0));
  QTest::mouseRelease(&row, Qt::LeftButton, {}, QPoint(300, 10));
  EXPECT_EQ(Captions(row), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(row.SelectedPosition(), 2);
}

// The row is 400 wide, so a release at x 600 is outside it and asks for deletion. A predefined tab
// only brings a message; another one is deleted after a Yes. Exactly one box appears in each case.
TEST_F(TabSet0Test, DraggingOffTheStripDeletesOnlyWhatMayGo) {
  struct TCase {
    const char* Name;
    bool Predefinied;
    int Answer;
    std::vector<std::string> Captions;
    std::string Message;
  };
  const std::vector<TCase> cases = {
      {"predefined", true, idOK, {"A", "B", "C"}, "Predefiniowana zakładka '!BB!b' nie może być usunięta."},
      {"answered No",
       false,
       idNo,
       {"A", "B", "C"},
       "Czy chcesz usunąć zakładkę '!BB!b' wraz z przypisanymi do niej elementami?"},
      {"answered Yes",
       false,
       idYes,
       {"A", "C"},
       "Czy chcesz usunąć zakładkę '!BB!b' wraz z przypisanymi do niej elementami?"},
  };
  for (const TCase& c : cases) {
    TTabRow row;
    Make(row, {"A", "B", "C"});
    row.AllowCustomizing = true;
    // Designed tabs start out predefined, so the flag must be cleared for the question to be asked
    // at all.
    row.Tabs().TabObjectAt(1).Predefinied = c.Predefinied;
    boxes.Clear();
    boxes.Answer = c.Answer;
    const QPoint start(CentreOf(1), 10);
    Drag(row, start, {start + QPoint(3, 0), QPoint(600, 10)}, QPoint(600, 10));
    EXPECT_EQ(Captions(row), c.Captions) << c.Name;
    ASSERT_EQ(boxes.Calls.size(), 1u) << c.Name;
    EXPECT_EQ(boxes.LastText(), ToCp1250(c.Message)) << c.Name;
  }
}

TEST_F(TabSet0Test, DraggingOutsideScrollsAtMostOncePerStep) {
  // Replaces the control's clock for this test, so the scroll delay depends on Advance and not on
  // how fast the machine runs.
  TTestControlClock clock;
  TTabRow row;
  Make(row, {"A", "B", "C", "D"});
  row.AllowCustomizing = true;
  const QPoint start(CentreOf(1), 10);
  QTest::mousePress(&row, Qt::LeftButton, {}, start);
  QTest::mouseMove(&row, start + QPoint(3, 0));
  QTest::mouseMove(&row, QPoint(500, 10));
  // No time has passed since the move to 500, so this second move outside must not scroll again.
  // The check below expects one scroll for the two moves.
  QTest::mouseMove(&row, QPoint(510, 10));
  EXPECT_EQ(row.scrolledRight, 1);
  EXPECT_EQ(row.cursor().shape(), Qt::ForbiddenCursor);
  // Enough time for another step, which the next move takes on the left side.
  clock.Advance(400);
  QTest::mouseMove(&row, QPoint(-20, 10));
  EXPECT_EQ(row.scrolledLeft, 1);
  EXPECT_EQ(row.dragTarget_, -1);
  boxes.Answer = idNo;
  // With the flag cleared the release outside asks about deletion, and the prepared No keeps all
  // four tabs.
  row.Tabs().TabObjectAt(1).Predefinied = false;
  QTest::mouseRelease(&row, Qt::LeftButton, {}, QPoint(-20, 10));
  EXPECT_EQ(row.Tabs().Count(), 4);
}

// The position -1 and one past the end both mean appending: with two tabs, 7 becomes 2.
// OnInsertTab gets the resolved index, and the new tab is selected, not predefined and without an
// identifier.
TEST_F(TabSet0Test, InsertTabNamesAndSelectsTheNewTab) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Lines;
    int32_t Position;
    int32_t Inserted;
  };
  const std::vector<TCase> cases = {
      {"empty list", {}, -1, 0},
      {"appended to a list", {"A", "B"}, -1, 2},
      {"at a position", {"A", "B"}, 1, 1},
      {"past the end", {"A", "B"}, 7, 2},
  };
  for (const TCase& c : cases) {
    TTabRow row;
    Make(row, c.Lines);
    std::vector<int32_t> asked;
    row.OnInsertTab = [&asked](TCustomQKTabSet0&, int32_t index, bool&, std::string&) { asked.push_back(index); };
    EXPECT_TRUE(row.InsertTab(c.Position));
    EXPECT_EQ(asked, (std::vector<int32_t>{c.Inserted})) << c.Name;
    // The stored line ends with the separator before an empty hint, while the handler further down
    // is offered the caption alone.
    EXPECT_EQ(row.Tabs().Strings(c.Inserted), ToCp1250("Nowa zakładka|")) << c.Name;
    EXPECT_EQ(row.SelectedPosition(), c.Inserted) << c.Name;
    EXPECT_FALSE(row.Tabs().TabObjectAt(c.Inserted).Predefinied) << c.Name;
    EXPECT_EQ(row.Tabs().IdentifierAt(c.Inserted), -1) << c.Name;
    for (int32_t i = 0; i < row.Tabs().Count(); ++i)
      EXPECT_EQ(row.Tabs().TabObjectAt(i).Predefinied, i != c.Inserted) << c.Name;
  }
  // The window names the tab or refuses it.
  TTabRow row;
  Make(row, {"A"});
  std::string offered;
  row.OnInsertTab = [&offered](TCustomQKTabSet0&, int32_t, bool&, std::string& caption) {
    offered = caption;
    caption = "Kotły";
  };
  EXPECT_TRUE(row.InsertTab(-1));
  EXPECT_EQ(offered, ToCp1250("Nowa zakładka"));
  EXPECT_EQ(row.Tabs().CaptionAt(1), "Kotły");
  row.OnInsertTab = [](TCustomQKTabSet0&, int32_t, bool& allow, std::string&) { allow = false; };
  EXPECT_FALSE(row.InsertTab(0));
  EXPECT_EQ(row.Tabs().Count(), 2);
}

// OnDeleteTab has two switches: showDefaultMsg set to false deletes without a question, allow set
// to false refuses. A position outside the list gives false as well.
TEST_F(TabSet0Test, DeleteAndMoveAskTheWindow) {
  TTabRow row;
  Make(row, {"A", "B", "C"});
  row.Tabs().TabObjectAt(2).Predefinied = false;
  row.OnDeleteTab = [](TCustomQKTabSet0&, int32_t, bool&, bool& showDefaultMsg) { showDefaultMsg = false; };
  EXPECT_TRUE(row.DeleteTab(2));
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_EQ(row.Tabs().Count(), 2);
  row.OnDeleteTab = [](TCustomQKTabSet0&, int32_t, bool& allow, bool&) { allow = false; };
  EXPECT_FALSE(row.DeleteTab(0));
  EXPECT_FALSE(row.DeleteTab(5));

  row.Tabs().Add("C");
  std::vector<bool> movingSeen;
  row.OnMoveTab = [&movingSeen](TCustomQKTabSet0& sender, int32_t, int32_t, bool& allow) {
    movingSeen.push_back(sender.MovingTab());
    // The entry has just been added, so the size is 1 on the first call, which is refused, and 2
    // on the second, which is allowed. One handler thus covers both outcomes.
    allow = movingSeen.size() > 1;
  };
  EXPECT_FALSE(row.MoveTab(0, 2));
  EXPECT_EQ(Captions(row), (std::vector<std::string>{"A", "B", "C"}));
  // A position past the end is the last one.
  EXPECT_TRUE(row.MoveTab(0, 9));
  EXPECT_EQ(Captions(row), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(row.SelectedPosition(), 2);
  EXPECT_EQ(movingSeen, (std::vector<bool>{true, true}));
  EXPECT_FALSE(row.MovingTab());
  // Moving a tab onto its own position reports false.
  EXPECT_FALSE(row.MoveTab(1, 1));
}

// Valid image indices are 0 and 1, so 2 equals the count and gives no glyph. In psGlyph a 16-pixel
// image takes 18, and so does a 32-pixel bitmap holding two glyphs, as only one of them is shown.
// A fixed picture width of 30 is taken as it is, and a glyph margin of 3 turns 18 into 21.
TEST_F(TabSet0Test, GlyphsAndTheirWidths) {
  TImageList images(16, 16);
  images.Add(TBitmap(16, 16, clRed));
  images.Add(TBitmap(16, 16, clBlue));
  const TBitmap pair(32, 12, clLime);
  struct TCase {
    const char* Name;
    TPaintStyle Style;
    int32_t ImageIndex;
    const TBitmap* Glyph;
    int32_t NumGlyphs;
    int32_t PictureWidth;
    int32_t GlyphHMargin;
    bool HasGlyph;
    int32_t Width;
  };
  const std::vector<TCase> cases = {
      {"image index equal to the image count", TPaintStyle::psGlyph, 2, nullptr, 1, 0, 0, false, 10},
      {"no image", TPaintStyle::psGlyph, -1, nullptr, 1, 0, 0, false, 10},
      {"an image", TPaintStyle::psGlyph, 1, nullptr, 1, 0, 0, true, 18},
      {"a glyph of two", TPaintStyle::psGlyph, -1, &pair, 2, 0, 0, true, 18},
      {"a fixed picture width", TPaintStyle::psGlyph, 0, nullptr, 1, 30, 0, true, 30},
      {"glyph and empty caption", TPaintStyle::psCaptionGlyph, 0, nullptr, 1, 0, 3, true, 21},
      {"picture without one", TPaintStyle::psPicture, -1, nullptr, 1, 0, 0, false, 10},
      {"picture from the image", TPaintStyle::psPicture, 0, nullptr, 1, 0, 0, true, 14},
  };
  for (const TCase& c : cases) {
    TTabRow row;
    // The text before the first separator is the caption, here empty, so the widths come from the
    // glyph settings and not from a font.
    row.Tabs().LoadDesign(std::vector<std::string>{"|podpowiedź"});
    row.SetImages(&images);
    row.SetPaintStyle(c.Style);
    row.SetNumGlyphs(c.NumGlyphs);
    row.SetPictureWidth(c.PictureWidth);
    row.SetGlyphHMargin(c.GlyphHMargin);
    TTabObject& tab = row.Tabs().TabObjectAt(0);
    if (c.Glyph)
      tab.SetGlyph(c.Glyph);
    else
      tab.SetImageIndex(c.ImageIndex);
    EXPECT_EQ(row.GetTabGlyph(0) != nullptr, c.HasGlyph) << c.Name;
    EXPECT_EQ(row.TabWidth(0), c.Width) << c.Name;
  }
  // A user's image wins over the design image.
  TTabRow row;
  row.Tabs().LoadDesign(std::vector<std::string>{"A"});
  row.SetImages(&images);
  row.Tabs().TabObjectAt(0).SetCustomImageIndex(1);
  ASSERT_NE(row.GetTabGlyph(0), nullptr);
  EXPECT_EQ(row.GetTabGlyph(0)->Pixel(3, 3), clBlue);
  row.Tabs().TabObjectAt(0).SetVisible(false);
  EXPECT_EQ(row.TabWidth(0), 0);
}

TEST_F(TabSet0Test, GlyphsAreDrawnCentredAndPushTheContentOn) {
  // Two glyphs of 10 x 10 side by side; the second is the disabled look.
  TBitmap pair(20, 10, clFuchsia);
  // The fill stops above row 9, so the bottom row keeps clFuchsia, the colour the cases expect to
  // be treated as transparent.
  pair.Fill({0, 0, 10, 9}, clRed);
  pair.Fill({10, 0, 20, 9}, clBlue);
  TBitmap single(10, 10, clFuchsia);
  single.Fill({0, 0, 10, 9}, clRed);
  struct TCase {
    const char* Name;
    const TBitmap* Glyph;
    int32_t NumGlyphs;
    int32_t PictureWidth;
    bool Enabled;
    int X;
    int Left;       // of the rest of the rectangle
    TColor Colour;  // of the glyph's pixel (1, 1) as drawn
    size_t Draws;
  };
  const std::vector<TCase> cases = {
      {"first of two", &pair, 2, 0, true, 4, 16, clRed, 1},
      {"disabled: the second", &pair, 2, 0, false, 4, 16, clBlue, 1},
      {"centred in a picture width", &pair, 2, 16, true, 7, 22, clRed, 1},
      {"disabled single glyph greyed", &single, 1, 0, false, 4, 16, clBtnShadow, 2},
  };
  for (const TCase& c : cases) {
    TTabRow row;
    row.Tabs().LoadDesign(std::vector<std::string>{"A"});
    row.Tabs().TabObjectAt(0).SetGlyph(c.Glyph);
    row.SetNumGlyphs(c.NumGlyphs);
    row.SetPictureWidth(c.PictureWidth);
    row.SetGlyphHMargin(2);
    TRecordingCanvas canvas;
    TRect rect{4, 3, 60, 23};
    // The call also moves rect.Left past the glyph: 4 + 10 + 2 = 16. With a picture width of 16
    // the glyph starts at 4 + (16 - 10) / 2 = 7 and the rest at 4 + 16 + 2 = 22.
    row.DrawTabGlyph(canvas, rect, 0, c.Enabled);
    EXPECT_EQ(rect.Left, c.Left) << c.Name;
    ASSERT_EQ(canvas.Records.size(), c.Draws) << c.Name;
    // A greyed single glyph is drawn in two passes, and the last one carries the shadow colour
    // that is checked.
    const TCanvasRecord& drawn = canvas.Records.back();
    EXPECT_EQ(drawn.X, c.X) << c.Name;
    EXPECT_EQ(drawn.Y, 8) << c.Name;  // 3 + round((20 - 10) / 2)
    EXPECT_EQ(drawn.Bitmap.Width(), 10) << c.Name;
    EXPECT_EQ(drawn.Bitmap.Pixel(1, 1), ColorToRGB(c.Colour)) << c.Name;
    EXPECT_EQ(drawn.Transparent, c.Draws == 1 ? clFuchsia : clNone) << c.Name;
  }
}

// The arguments are left, top and height. The marker runs from y 2 to 2 + 16 = 18 and is 5 wide,
// with a stem between x 22 and 23 that widens at both ends.
TEST_F(TabSet0Test, DropMarkerIsTheTenPointPolygon) {
  TRecordingCanvas canvas;
  TTabRow::DrawDropMarker(canvas, 20, 2, 16);
  ASSERT_EQ(canvas.Records.size(), 1u);
  EXPECT_EQ(canvas.Records[0].Op, TCanvasOp::Polygon);
  EXPECT_EQ(canvas.Records[0].Points,
            (std::vector<TPoint>{{20, 2}, {22, 4}, {22, 16}, {20, 18}, {25, 18}, {23, 16}, {23, 4}, {25, 2}, {20, 2}}));
  EXPECT_EQ(canvas.Records[0].Brush.Color, clBlack);
}

// A line reads caption, short hint, long hint. Hint returns both hint parts and the window shows
// the short one; a line without separators uses its caption. Beyond the tabs the row's own hint
// applies, but moving there opens no window. With hints switched off, Hint still follows the
// mouse.
TEST_F(TabSet0Test, HintsFollowTheMouse) {
  struct TCase {
    bool ShowHints;
    int X;
    std::string Hint;
    std::string Shown;  // empty: no hint window
  };
  const std::vector<TCase> cases = {
      {true, CentreOf(0), "Dane ogólne|Pomoc do danych", "Dane ogólne"},
      {true, CentreOf(1), "Wymiary", "Wymiary"},
      {true, 390, "Karta", ""},
      {false, CentreOf(0), "Dane ogólne|Pomoc do danych", ""},
  };
  for (const TCase& c : cases) {
    // The hint window is shared by the rows, so one left from the previous case would be taken for
    // this one's.
    HideQKHint();
    CoreGlobals().ShowHints = c.ShowHints;
    TTabRow row;
    Make(row, {"Dane|Dane ogólne|Pomoc do danych", "Wymiary"});
    row.SetOwnHint("Karta");
    QTest::mouseMove(&row, QPoint(c.X, 10));
    EXPECT_EQ(row.Hint(), c.Hint) << c.X;
    TQKHintWindow* shown = ShownQKHint();
    EXPECT_EQ(shown ? shown->Caption() : std::string(), c.Shown) << c.X;
  }
  HideQKHint();
}

TEST_F(TabSet0Test, OwnHintShowsWhenTheMouseRestsOverNoTab) {
  for (const bool showHints : {true, false}) {
    HideQKHint();
    CoreGlobals().ShowHints = showHints;
    TTabRow row;
    Make(row, {"Dane", "Wymiary"});
    row.SetOwnHint("Karta|Pomoc karty");
    const QPoint over(390, 10);
    // The tooltip event is sent directly, since Qt itself would only send it after the mouse had
    // rested. Two tabs end at x 105, so 390 is over none of them. The event counts as handled even
    // with hints switched off.
    QHelpEvent help(QEvent::ToolTip, over, row.mapToGlobal(over));
    EXPECT_TRUE(QApplication::sendEvent(&row, &help));
    TQKHintWindow* shown = ShownQKHint();
    EXPECT_EQ(shown ? shown->Caption() : std::string(), showHints ? "Karta" : "") << showHints;
  }
  HideQKHint();
}

// The letter after the ampersand is the accelerator, not the first letter: P for the third tab.
TEST_F(TabSet0Test, AltLetterSelectsTheTabOfItsAccelerator) {
  QWidget window;
  TTabRow* row = new TTabRow(&window);
  row->SetPaintStyle(TPaintStyle::psOwnerDraw);
  row->OnMeasureTab = [](TCustomQKTabSet0&, int32_t, int32_t& width) { width = 40; };
  row->Tabs().LoadDesign(std::vector<std::string>{"&Dane", "&Wymiary", "O&pis|Opis"});
  row->SetTabIndex(0);
  window.show();
  window.activateWindow();
  // Qt matches shortcuts only in the active window, so the key presses below would do nothing
  // before activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_P, Qt::AltModifier);
  EXPECT_EQ(row->SelectedPosition(), 2);
  QTest::keyClick(&window, Qt::Key_W, Qt::AltModifier);
  EXPECT_EQ(row->SelectedPosition(), 1);
  // A changed line brings its letter.
  row->Tabs().Put(0, "&Katalog");
  QTest::keyClick(&window, Qt::Key_K, Qt::AltModifier);
  EXPECT_EQ(row->SelectedPosition(), 0);
}

// The replacement adds 10 to each channel of the button face and stops at 255: 240 becomes 250,
// while 250, 100, 0 becomes 255, 110, 10. In the dithered pattern a pixel is white where x + y is
// even, as at (3, 5), and has the shade elsewhere.
TEST_F(TabSet0Test, NoneColoursTakeTheShiftedButtonFace) {
  InstallSystemColorResolver();
  const QPalette saved = QGuiApplication::palette();
  struct TCase {
    QColor Face;
    TColor Shade;
  };
  for (const TCase& c :
       {TCase{QColor(240, 240, 240), RGB(250, 250, 250)}, TCase{QColor(250, 100, 0), RGB(255, 110, 10)}}) {
    QPalette palette = saved;
    palette.setColor(QPalette::Button, c.Face);
    QGuiApplication::setPalette(palette);
    TTabRow row;
    row.SetUnselectedColor(clNone);
    row.SetBackgroundColor(clNone);
    row.SetDitherBackground(false);
    EXPECT_EQ(ColorToRGB(row.EffectiveUnselectedColor()), c.Shade);
    EXPECT_EQ(ColorToRGB(row.EffectiveBackgroundColor()), c.Shade);
    EXPECT_EQ(row.BackgroundPattern().Pixel(0, 0), c.Shade);
    row.SetDitherBackground(true);
    EXPECT_EQ(row.BackgroundPattern().Pixel(0, 0), clWhite);
    EXPECT_EQ(row.BackgroundPattern().Pixel(1, 0), c.Shade);
    EXPECT_EQ(row.BackgroundPattern().Pixel(3, 5), clWhite);
  }
  // The palette belongs to the whole application, so the old one is put back for the tests that
  // follow.
  QGuiApplication::setPalette(saved);
}

// The background is painted from the pattern as it is at that paint: after a
// new colour, dithering switched, the pattern freed and made again. Whole
// tiles are laid from the 8-pixel grid line at or before the rectangle.
TEST_F(TabSet0Test, TheBackgroundShowsThePatternOfEachPaint) {
  TTabRow row;
  row.SetDitherBackground(false);
  auto paint = [&row] {
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::black);
    TQtCanvas canvas(&image);
    // The rectangle starts at 9, so tiles begin at 8. Three across reach x 31 and two down reach
    // past the image, which is why pixels at 7 and 32 stay black and (31, 19) is painted.
    row.PaintBackground(canvas, {9, 9, 30, 17});
    return image;
  };
  const QColor black(Qt::black);
  const QColor white = ToQColor(clWhite);
  const QColor red = ToQColor(clRed);
  const QColor blue = ToQColor(clBlue);
  struct TCase {
    const char* Name;
    std::function<void()> Change;
    QColor Even;  // at (8, 8), where row and column parity agree
    QColor Odd;   // at (9, 8)
  };
  // The cases run in order on one row, each building on the one before: the dithered case still
  // has the blue set earlier, and the pattern made again keeps both settings. Reordering them
  // changes the expected colours.
  const std::vector<TCase> cases = {
      {"red", [&] { row.SetBackgroundColor(clRed); }, red, red},
      {"blue", [&] { row.SetBackgroundColor(clBlue); }, blue, blue},
      {"dithered", [&] { row.SetDitherBackground(true); }, white, blue},
      {"freed", [&] { row.FreeBitmaps(); }, black, black},
      {"made again", [&] { row.CreateBitmaps(); }, white, blue},
      {"plain again", [&] { row.SetDitherBackground(false); }, blue, blue},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Change();
    const QImage image = paint();
    EXPECT_EQ(image.pixelColor(8, 8), c.Even);
    EXPECT_EQ(image.pixelColor(9, 8), c.Odd);
    EXPECT_EQ(image.pixelColor(31, 19), c.Even);
    EXPECT_EQ(image.pixelColor(30, 19), c.Odd);
    EXPECT_EQ(image.pixelColor(7, 8), black);
    EXPECT_EQ(image.pixelColor(8, 7), black);
    EXPECT_EQ(image.pixelColor(32, 10), black);
  }
}

// A canvas of another kind gets the pattern tile by tile.
TEST_F(TabSet0Test, TheBackgroundTilesAnyCanvas) {
  TTabRow row;
  TRecordingCanvas canvas;
  row.PaintBackground(canvas, {9, 9, 30, 17});
  std::vector<std::pair<int, int>> places;
  for (const TCanvasRecord& r : canvas.Records)
    if (r.Op == TCanvasOp::Draw) places.emplace_back(r.Rect.Left, r.Rect.Top);
  // Columns start at 8, 16 and 24, rows at 8 and 16, laid row by row.
  EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{8, 8}, {16, 8}, {24, 8}, {8, 16}, {16, 16}, {24, 16}}));
}

// The strip repainted after its colour changed shows the new colour.
TEST_F(TabSet0Test, AStripRepaintedShowsItsNewBackground) {
  TTabRow row;
  Make(row, {"A", "B"});
  row.SetDitherBackground(false);
  row.SetBackgroundColor(clRed);
  row.show();
  const QPoint free(row.width() - 2, 2);
  // The first grab paints the red pattern, so the second one would reveal it if it were reused
  // after the colour change. The point near the right edge is clear of the two tabs, which end at
  // x 105.
  EXPECT_EQ(row.grab().toImage().pixelColor(free), ToQColor(clRed));
  row.SetBackgroundColor(clLime);
  const QImage shot = row.grab().toImage();
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(shot.save(QString(HQZ_SHOT_DIR) + "/tab_set0_background.png"));
  EXPECT_EQ(shot.pixelColor(free), ToQColor(clLime));
}

// Qt does not support exceptions leaving an event handler, so those from the program's handlers
// must be caught and logged within the control. The selection is still on the first tab
// afterwards.
TEST_F(TabSet0Test, EventHandlersLetNoExceptionOut) {
  TTabRow row;
  Make(row, {"A", "B"});
  row.OnClick = [](TCustomQKTabSet0&) { throw std::runtime_error("click"); };
  row.OnMeasureTab = [](TCustomQKTabSet0&, int32_t, int32_t&) { throw std::runtime_error("measure"); };
  QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(CentreOf(1), 10));
  QTest::mouseRelease(&row, Qt::LeftButton, {}, QPoint(CentreOf(1), 10));
  // Paints at once instead of waiting for the event loop, so the throwing OnMeasureTab is met
  // inside this test.
  row.repaint();
  EXPECT_EQ(row.SelectedPosition(), 0);
  EXPECT_FALSE(Logged().empty());
}

TEST_F(TabSet0Test, WindowShowsTheStrip) {
  TTabRow row;
  row.SetStyle(TTabStyle::tsEnhanced);
  row.Tabs().LoadDesign(std::vector<std::string>{"Dane|Dane ogólne", "Wymiary", "Opis", "Uwagi"});
  row.Tabs().TabObjectAt(3).SetEnabled(false);
  row.SetTabIndex(1);
  row.SetSelectedColor(clWhite);
  row.show();
  const QImage shot = row.grab().toImage();
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(shot.save(QString(HQZ_SHOT_DIR) + "/tab_set0.png"));
  // Brings the positions up to date before TabRect reads them.
  row.Layout();
  const TRect selected = row.TabRect(1);
  // TabRect covers the content without the margin. Two pixels left of it is inside the 5-pixel
  // margin, past the edge line and before the caption, so the pure fill colour is read.
  EXPECT_EQ(shot.pixelColor(selected.Left - 2, selected.Top + 2), QColor(255, 255, 255));
  const TRect other = row.TabRect(0);
  EXPECT_EQ(shot.pixelColor(other.Left - 2, other.Top + 2), ToQColor(cl3DLight));
}

}  // namespace
}  // namespace hqz
