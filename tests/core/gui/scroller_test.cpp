/*
 * Checks the scrolling arithmetic by itself, then a TScroller attached to a shown window, and last
 * the window's scroll bars on a range of a million rows. The fixtures give the window its scroller
 * through SetScroller and keep the raw pointer that Scroller() returns. Requests enter through
 * ScrollTo, VScroll, HScroll, AutoScroll or the QScrollBar itself. Results are read back from the
 * positions, the bar's value and the events that OnXPos and OnYPos record. Page sizes follow from
 * the client area, so the window's size is part of the expected numbers.
 */
#include "core/gui/scroller.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "core/gui/window.h"
#include "core/views/scroller_math.h"

namespace hqz::test {
namespace {

TEST(ScrollerMathTest, LargeRangesAreScaledOntoTheBar) {
  // A range above 512000 is squeezed onto a bar of 512000 steps: 500000 * 512000 / 1000000 =
  // 256000. The way back uses the inverse factor.
  EXPECT_EQ(ScrollPosToThumb(500000, 1000000), 256000);
  EXPECT_EQ(ScrollThumbToPos(512000, 1000000), 1000000);
  EXPECT_EQ(ScrollThumbToPos(256000, 1000000), 500000);
  EXPECT_EQ(ScrollBarRange(1000000), 512000);
  // Halves go to the even neighbour: 1 * 512000 / 1024000 = 0.5, 3 * ... = 1.5.
  EXPECT_EQ(ScrollPosToThumb(1, 1024000), 0);
  EXPECT_EQ(ScrollPosToThumb(3, 1024000), 2);
  // Up to 512000 positions the bar shows them as they are.
  for (int32_t range : {0, 1, 100, 512000}) {
    EXPECT_EQ(ScrollBarRange(range), range);
    EXPECT_EQ(ScrollPosToThumb(range, range), range);
    EXPECT_EQ(ScrollThumbToPos(range, range), range);
  }
  // The largest range round-trips every thumb it shows.
  const int32_t big = 2147483647;
  // 2147483647 * 512000 is far beyond 32 bits, so these two lines also fail if the scaling ever
  // loses its wider intermediate value.
  EXPECT_EQ(ScrollPosToThumb(big, big), 512000);
  EXPECT_EQ(ScrollThumbToPos(512000, big), big);
}

TEST(ScrollerMathTest, PagesStepsAndCells) {
  // No call can give -7 as a page, so the 10 below proves that the result was written: 405 / 35 is
  // 11 whole units, less one.
  int32_t page = -7;
  EXPECT_TRUE(PageInUnits(405, 35, page));
  EXPECT_EQ(page, 10);
  EXPECT_TRUE(PageInUnits(420, 35, page));
  EXPECT_EQ(page, 11);
  // A zero client size or a zero unit is refused, and page keeps the 11 of the last call that
  // succeeded.
  EXPECT_FALSE(PageInUnits(0, 35, page));
  EXPECT_FALSE(PageInUnits(405, 0, page));
  EXPECT_EQ(page, 11);

  struct StepCase {
    int32_t Distance, Step;
  };
  // The step is Round(0.08 * d * d) + 1 with the sign of the distance, and 0 at distance 0. So 25
  // gives 50 + 1 = 51, and -2 gives -(0 + 1) = -1.
  for (const StepCase& c : std::vector<StepCase>{{0, 0}, {1, 1}, {5, 3}, {10, 9}, {-10, -9}, {25, 51}, {-2, -1}})
    EXPECT_EQ(AutoScrollStep(c.Distance), c.Step) << c.Distance;
  EXPECT_EQ(DistanceOutside(-3, 0, 100), -3);
  EXPECT_EQ(DistanceOutside(0, 0, 100), 0);
  // The far edge itself still counts as inside; only what lies beyond it has a distance.
  EXPECT_EQ(DistanceOutside(100, 0, 100), 0);
  EXPECT_EQ(DistanceOutside(110, 0, 100), 10);

  struct RowCase {
    int32_t Height, Leading;
    double YMul;
    int32_t Row;
  };
  // Height and leading are added before the multiplier is applied, and the product is rounded: (15
  // + 3) * 1.4 = 25.2 gives 25.
  for (const RowCase& c : std::vector<RowCase>{
           {20, 5, 1.4, 35}, {13, 0, 1.4, 18}, {16, 2, 1.0, 18}, {10, 0, 0.9, 9}, {17, 3, 2.5, 50}, {15, 3, 1.4, 25}})
    EXPECT_EQ(RowHeightOf(c.Height, c.Leading, c.YMul), c.Row) << c.Height << "+" << c.Leading << "*" << c.YMul;
  // Width of "88888W" over 6, halves to even.
  EXPECT_EQ(CharWidthOfSample(60), 10);
  EXPECT_EQ(CharWidthOfSample(45), 8);   // 7.5
  EXPECT_EQ(CharWidthOfSample(57), 10);  // 9.5
  EXPECT_EQ(CharWidthOfSample(50), 8);
}

// A window that records the mouse moves the scroller sends it.
class TMoveWindow : public TWindow {
 public:
  // Holds copies, because the event itself is gone once the handler returns.
  struct Move {
    QPoint Pos;
    Qt::MouseButtons Buttons;
  };
  std::vector<Move> Moves;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override { Moves.push_back({event->position().toPoint(), event->buttons()}); }
};

class ScrollerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without bars the viewport takes the whole 300 x 405, which the page numbers in these tests
    // are worked out from.
    window.SetScrollBars(ssNone);
    window.resize(300, 405);
    window.show();
    // Units are 10 x 35 pixels and ranges 50 x 100. The window takes the scroller over through the
    // unique_ptr, so the fixture's pointer is valid only while that scroller stays installed.
    window.SetScroller(std::make_unique<TScroller>(window, window.WindowStyle(), 10, 35, 50, 100));
    scroller = window.Scroller();
    // Called before the new position is stored: pos is the target, while XPos() still gives the
    // position being left.
    scroller->OnXPos = [this](TWindow& sender, int32_t pos) {
      EXPECT_EQ(&sender, &window);
      events.push_back({'X', pos, scroller->XPos()});
    };
    scroller->OnYPos = [this](TWindow&, int32_t pos) { events.push_back({'Y', pos, scroller->YPos()}); };
  }

  struct Event {
    char Axis;
    int32_t NewPos;
    int32_t OldPos;  // the position while the event runs
    // Lets EXPECT_EQ compare whole vectors, so the number and order of events are checked along
    // with their values.
    friend bool operator==(const Event&, const Event&) = default;
  };

  TMoveWindow window;
  TScroller* scroller = nullptr;
  std::vector<Event> events;
};

TEST_F(ScrollerTest, ScrollToStaysInsideTheRangesAndTellsEachChange) {
  EXPECT_EQ(scroller->XPos(), 0);
  EXPECT_EQ(scroller->YPos(), 0);
  // 150 lies beyond the vertical range and is cut to 100; the -5 further down is raised to 0.
  scroller->ScrollTo(20, 150);
  EXPECT_EQ(scroller->XPos(), 20);
  EXPECT_EQ(scroller->YPos(), 100);
  scroller->ScrollTo(-5, 100);
  EXPECT_EQ(scroller->XPos(), 0);
  scroller->ScrollTo(0, 100);  // the same place again
  scroller->ScrollBy(3, -40);
  // Four calls leave five records: ScrollTo(-5, 100) reports X only, as Y is already 100, and the
  // repeated place reports nothing. Where both axes change, X comes first.
  EXPECT_EQ(events, (std::vector<Event>{{'X', 20, 0}, {'Y', 100, 0}, {'X', 0, 20}, {'X', 3, 0}, {'Y', 60, 100}}));
}

TEST_F(ScrollerTest, PageFollowsTheClientArea) {
  ASSERT_EQ(window.viewport()->height(), 405);
  EXPECT_EQ(scroller->YPage, 10);  // Trunc(405 / 35) - 1
  // 300 / 10 - 1 = 29.
  EXPECT_EQ(scroller->XPage, 29);
  window.resize(300, 420);
  EXPECT_EQ(scroller->YPage, 11);
  // A client area lower than one row gives no page, never a step backwards.
  window.resize(300, 20);
  EXPECT_EQ(scroller->YPage, 0);
  // New units refresh the page at once for the present height: 20 / 5 - 1 = 3.
  scroller->SetUnits(10, 5);
  EXPECT_EQ(scroller->YPage, 3);
}

TEST_F(ScrollerTest, LineAndPageRequests) {
  scroller->VScroll(sbLineDown, 0);
  EXPECT_EQ(scroller->YPos(), 1);
  // A page request moves by YPage, so 1 + 10 = 11; the page up and line up that follow undo both
  // steps.
  scroller->VScroll(sbPageDown, 0);
  EXPECT_EQ(scroller->YPos(), 11);
  scroller->VScroll(sbPageUp, 0);
  scroller->VScroll(sbLineUp, 0);
  EXPECT_EQ(scroller->YPos(), 0);
  scroller->YLine = 4;
  scroller->VScroll(sbLineDown, 0);
  EXPECT_EQ(scroller->YPos(), 4);
  scroller->VScroll(sbBottom, 0);  // not a request the scroller serves
  scroller->VScroll(sbTop, 0);
  EXPECT_EQ(scroller->YPos(), 4);
  scroller->HScroll(sbPageDown, 0);
  EXPECT_EQ(scroller->XPos(), 29);
  // A range of 50 is not scaled, so thumb 12 is position 12.
  scroller->HScroll(sbThumbPosition, 12);
  EXPECT_EQ(scroller->XPos(), 12);
}

TEST_F(ScrollerTest, SetRangeLowersThePositionsQuietly) {
  scroller->ScrollTo(40, 80);
  // Drops the two events of the ScrollTo above, so that anything found later would come from
  // SetRange.
  events.clear();
  scroller->SetRange(30, 60);
  EXPECT_EQ(scroller->XPos(), 30);
  EXPECT_EQ(scroller->YPos(), 60);
  EXPECT_TRUE(events.empty());
  // Negative ranges count as 0, which pulls the positions down to 0 as well.
  scroller->SetRange(-4, -1);
  EXPECT_EQ(scroller->XRange(), 0);
  EXPECT_EQ(scroller->YRange(), 0);
  EXPECT_EQ(scroller->YPos(), 0);
}

TEST_F(ScrollerTest, AutoScrollStepsGrowWithTheDistance) {
  QWidget* client = window.viewport();
  // AutoScroll takes no argument and reads the cursor, so the cursor has to be placed first, in
  // global coordinates. Ten pixels below the client height is a distance of 10.
  QCursor::setPos(client->mapToGlobal(QPoint(50, client->height() + 10)));
  scroller->AutoScroll();
  EXPECT_EQ(scroller->YPos(), 9);  // Round(0.08 * 10 * 10) + 1
  EXPECT_EQ(scroller->XPos(), 0);
  ASSERT_EQ(window.Moves.size(), 1u);
  EXPECT_EQ(window.Moves[0].Pos, QPoint(50, client->height() + 10));
  // The move is sent as if the left button were held, although this test presses none.
  EXPECT_EQ(window.Moves[0].Buttons, Qt::LeftButton);

  // Above and left of the area: both axes step back; no mouse move at
  // negative coordinates.
  QCursor::setPos(client->mapToGlobal(QPoint(-5, -3)));
  // Gives X room to step back: from 0 a step of -3 would be cut off and show nothing.
  scroller->ScrollTo(10, 9);
  scroller->AutoScroll();
  EXPECT_EQ(scroller->XPos(), 7);  // Round(0.08 * 25) + 1 = 3
  EXPECT_EQ(scroller->YPos(), 7);  // Round(0.72) + 1 = 2
  EXPECT_EQ(window.Moves.size(), 1u);

  // Inside: nothing.
  QCursor::setPos(client->mapToGlobal(QPoint(100, 100)));
  scroller->AutoScroll();
  EXPECT_EQ(scroller->XPos(), 7);
  EXPECT_EQ(scroller->YPos(), 7);
  EXPECT_EQ(window.Moves.size(), 1u);
}

TEST_F(ScrollerTest, HoldingTheLeftButtonRunsAutoScrolling) {
  QTest::mousePress(window.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  EXPECT_TRUE(window.AutoScrolling());
  QTest::mouseRelease(window.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  EXPECT_FALSE(window.AutoScrolling());
  QTest::mousePress(window.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(20, 20));
  EXPECT_FALSE(window.AutoScrolling());
  QTest::mouseRelease(window.viewport(), Qt::RightButton, Qt::NoModifier, QPoint(20, 20));

  TWindow plain;
  plain.show();
  QTest::mousePress(plain.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
  EXPECT_FALSE(plain.AutoScrolling());  // nothing to scroll without a scroller
  QTest::mouseRelease(plain.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
}

TEST_F(ScrollerTest, BeginViewMovesThePainterOriginToThePosition) {
  QImage image(10, 10, QImage::Format_ARGB32);
  scroller->ScrollTo(3, 4);
  {
    // Each painter has its own block because a QImage can be painted on by only one painter at a
    // time.
    QPainter painter(&image);
    scroller->BeginView(painter);
    // The origin moves by position times unit, negated: 3 * 10 and 4 * 35.
    EXPECT_EQ(painter.transform().dx(), -30);
    EXPECT_EQ(painter.transform().dy(), -140);
  }
  scroller->AutoOrg = false;
  {
    QPainter painter(&image);
    scroller->BeginView(painter);
    EXPECT_TRUE(painter.transform().isIdentity());
  }
  // Beyond 512000 pixels the origin stays where it is.
  scroller->AutoOrg = true;
  scroller->SetUnits(10, 6000);
  // 86 * 6000 = 516000 is the first row past the limit; row 85 would give 510000 and still move
  // the origin.
  scroller->ScrollTo(3, 86);
  {
    QPainter painter(&image);
    scroller->BeginView(painter);
    EXPECT_TRUE(painter.transform().isIdentity());
  }
}

// A window whose vertical bar shows a range of a million rows.
class ScrollBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(300, 400);
    window.show();
    window.SetScroller(std::make_unique<TScroller>(window, window.WindowStyle(), 10, 20, 0, 1000000));
    scroller = window.Scroller();
  }
  TWindow window;
  TScroller* scroller = nullptr;
};

TEST_F(ScrollBarTest, ThumbsOfALargeRangeAreScaled) {
  QScrollBar* bar = window.verticalScrollBar();
  EXPECT_TRUE(scroller->HasVScrollBar);
  // True although the horizontal range is 0: the flag follows the window's scroll bar setting, not
  // the range.
  EXPECT_TRUE(scroller->HasHScrollBar);
  EXPECT_EQ(bar->maximum(), 512000);
  scroller->ScrollTo(0, 500000);
  scroller->EndView();
  EXPECT_EQ(bar->value(), 256000);

  // Thumb requests carry bar steps, not rows, so they are scaled up: 128000 * 1000000 / 512000 =
  // 250000.
  scroller->VScroll(sbThumbTrack, 512000);
  EXPECT_EQ(scroller->YPos(), 1000000);
  EXPECT_EQ(bar->value(), 512000);
  scroller->VScroll(sbThumbPosition, 128000);
  EXPECT_EQ(scroller->YPos(), 250000);
}

TEST_F(ScrollBarTest, ThumbDragScrollsOnlyWithTracking) {
  std::vector<bool> tracking;
  scroller->OnYPos = [&](TWindow& sender, int32_t) { tracking.push_back(sender.ThumbTracking); };
  window.SetTracking(false);
  // SetTracking reaches the scroller through AutoMode. While it is off, a drag leaves the position
  // alone and raises no event.
  EXPECT_FALSE(scroller->AutoMode);
  scroller->VScroll(sbThumbTrack, 1000);
  EXPECT_EQ(scroller->YPos(), 0);
  EXPECT_EQ(window.verticalScrollBar()->value(), 1000);  // the thumb moves anyway

  window.SetTracking(true);
  scroller->VScroll(sbThumbTrack, 1000);
  EXPECT_EQ(scroller->YPos(), 1953);  // Round(1000 * 1000000 / 512000) = 1953.125
  scroller->VScroll(sbLineDown, 0);
  // The drag without tracking left no entry. ThumbTracking is true only during the event of the
  // tracked drag and is back to false for the line step.
  EXPECT_EQ(tracking, (std::vector<bool>{true, false}));
  EXPECT_FALSE(window.ThumbTracking);
}

TEST_F(ScrollBarTest, TheBarsRequestsGoThroughTheScroller) {
  QScrollBar* bar = window.verticalScrollBar();
  bar->setSingleStep(7);  // the bar's own steps are not the window's
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(scroller->YPos(), 1);
  scroller->YLine = 3;
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(scroller->YPos(), 4);
  // The bar is set to the scaled position: 4 * 512000 / 1000000 = 2.048, so it stands at 2.
  EXPECT_EQ(bar->value(), ScrollPosToThumb(4, 1000000));
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(scroller->YPos(), 4 + scroller->YPage);
  bar->triggerAction(QAbstractSlider::SliderToMaximum);  // not served: the bar stays
  EXPECT_EQ(scroller->YPos(), 4 + scroller->YPage);
  EXPECT_EQ(bar->value(), ScrollPosToThumb(scroller->YPos(), 1000000));

  // A bar set from outside ("scroll here") asks for its position.
  bar->setValue(256000);
  EXPECT_EQ(scroller->YPos(), 500000);
}

TEST_F(ScrollBarTest, ScrollBarStyleBitsFollowScrollBars) {
  EXPECT_EQ(window.ScrollBars(), ssBoth);
  EXPECT_EQ(window.WindowStyle(), WS_HSCROLL | WS_VSCROLL);
  // One call has to keep three things in step: the style bits, the scroller's flags and Qt's
  // scroll bar policies.
  window.SetScrollBars(ssVertical);
  EXPECT_EQ(window.WindowStyle(), WS_VSCROLL);
  EXPECT_FALSE(scroller->HasHScrollBar);
  EXPECT_EQ(window.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  window.SetScrollBars(ssHorizontal);
  EXPECT_EQ(window.WindowStyle(), WS_HSCROLL);
  EXPECT_EQ(window.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  window.SetScrollBars(ssNone);
  EXPECT_EQ(window.WindowStyle(), 0u);
}

TEST(WindowTest, CreatedAsTheSystemCreatesIt) {
  TWindow window;
  EXPECT_EQ(window.size(), QSize(200, 100));
  EXPECT_EQ(window.Scroller(), nullptr);
  EXPECT_TRUE(window.Tracking());
  // ScrollBarTest depends on this default, as its SetUp never calls SetScrollBars.
  EXPECT_EQ(window.ScrollBars(), ssBoth);
}

}  // namespace
}  // namespace hqz::test
