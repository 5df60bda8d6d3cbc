/*
 * Runs the progress display and the position line against in-memory controls, so that their
 * effects can be read back without a window. A percentage is mapped into the stage range for the
 * bar and its label, and from there into the overall range if overall controls are bound. Start
 * resets the stage and swaps the position panel for the progress panel; Stop swaps them back. Once
 * the global Terminating flag is set the controls are left alone, although some numbers are still
 * kept. That flag is shared by the whole program, so the tests reset the globals around
 * themselves.
 */
#include "core/views/progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/collections/object_collection.h"
#include "core/text/string_table.h"

namespace hqz::test {
namespace {

// Controls that keep their state and log what was done to them.
struct TFakeText : IProgressText {
  bool Visible = true;
  std::string Text;
  int Repaints = 0;
  bool IsVisible() const override { return Visible; }
  void SetVisible(bool visible) override { Visible = visible; }
  void Repaint() override { ++Repaints; }
  void SetText(const std::string& text) override { Text = text; }
};

struct TFakeBar : IProgressBar {
  bool Visible = false;
  // -1 lies outside 0..100, so an untouched bar can be told from one set to 0.
  int32_t Min = -1, Max = -1, Pos = -1;
  int Repaints = 0;
  bool IsVisible() const override { return Visible; }
  void SetVisible(bool visible) override { Visible = visible; }
  void Repaint() override { ++Repaints; }
  void SetRange(int32_t min, int32_t max) override {
    Min = min;
    Max = max;
  }
  int32_t Position() const override { return Pos; }
  // Stores what it is given without looking at Min and Max, so the limiting seen in the tests is
  // done by TApplProgress itself.
  void SetPosition(int32_t position) override { Pos = position; }
};

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCoreGlobals();
    progress.SetControls(&status, &caption, &percent, &bar, &progressPanel, &positionPanel);
    // Fake texts start visible; the panel is hidden here so that Start has something to show.
    progressPanel.Visible = false;
  }
  void TearDown() override { ResetCoreGlobals(); }

  TApplProgress progress;
  TFakeText status, caption, percent, progressPanel, positionPanel;
  TFakeBar bar;
};

TEST_F(ProgressTest, StartShowsTheProgressInPlaceOfThePositionPanel) {
  // Leftovers of an earlier run, which Start has to replace with Total 0 and the stage 0..100.
  progress.Total = 50;
  progress.SetOptions(35, 40);
  progress.Start("Zapis %s pliku");
  EXPECT_TRUE(progress.Active());
  EXPECT_EQ(progress.Total, 0);
  EXPECT_EQ(progress.StageFrom(), 0);
  EXPECT_EQ(progress.StageTo(), 100);
  EXPECT_TRUE(progressPanel.Visible);
  EXPECT_FALSE(positionPanel.Visible);
  // The placeholder is filled with nothing, which leaves two spaces in the middle, and Start puts
  // one space in front.
  EXPECT_EQ(caption.Text, " Zapis  pliku");
  EXPECT_TRUE(bar.Visible);
  EXPECT_EQ(bar.Min, 0);
  EXPECT_EQ(bar.Max, 100);
  EXPECT_EQ(bar.Pos, 0);
  EXPECT_EQ(percent.Text, "  0.0%");
  EXPECT_GT(caption.Repaints, 0);
  EXPECT_GT(bar.Repaints, 0);

  progress.Stop();
  EXPECT_FALSE(progress.Active());
  EXPECT_FALSE(progressPanel.Visible);
  EXPECT_FALSE(bar.Visible);
  EXPECT_EQ(caption.Text, "");
  EXPECT_TRUE(positionPanel.Visible);
}

TEST_F(ProgressTest, StopLeavesAPositionPanelHiddenThatWasHiddenAtStart) {
  // Start has to remember this state, because Stop restores what it found instead of simply
  // showing the panel.
  positionPanel.Visible = false;
  progress.Start("x");
  progress.Stop();
  EXPECT_FALSE(positionPanel.Visible);
}

TEST_F(ProgressTest, ACaptionThatIsNoValidFormatIsShownAsItIs) {
  // The percent sign begins no valid placeholder here, so the raw text is used, still with its
  // leading space, and the progress starts all the same.
  progress.Start("100% gotowe");
  EXPECT_EQ(caption.Text, " 100% gotowe");
  EXPECT_TRUE(progress.Active());
}

TEST_F(ProgressTest, StagePositionsMapIntoTheStageRange) {
  struct Case {
    uint8_t From, To;
    int32_t Percent;
    int32_t Bar;
    const char* Label;
  };
  // The bar is From + Percent / 100 * (To - From), rounded with halves to even: 35 + 0.5 * 5 =
  // 37.5 gives 38, while the label keeps the 37.5. The limit to 0..100 comes after the mapping, so
  // -300 in 10..20 gives 10 - 30 = -20 and ends at 0, not at the stage's start.
  const std::vector<Case> cases = {
      {35, 40, 50, 38, " 37.5%"},                                  // 37.5 rounds to the even 38
      {35, 40, 10, 36, " 35.5%"},                                  // 35.5 rounds to the even 36
      {0, 35, 50, 18, " 17.5%"},                                   // 17.5 rounds to the even 18
      {0, 100, 100, 100, "100.0%"}, {0, 100, 250, 100, "100.0%"},  // limited to 100
      {10, 20, -300, 0, "  0.0%"},                                 // limited to 0
      {40, 35, 0, 40, " 40.0%"},                                   // a reversed stage starts at From
  };
  progress.Start("x");
  for (const Case& c : cases) {
    progress.SetOptions(c.From, c.To);
    progress.SetPosition(c.Percent);
    // Percent returns the number as it was given, here also -300 and 250; the limit applies to
    // what is displayed.
    EXPECT_EQ(progress.Percent(), c.Percent);
    EXPECT_EQ(bar.Pos, c.Bar) << int(c.From) << ".." << int(c.To) << " at " << c.Percent;
    EXPECT_EQ(percent.Text, c.Label) << int(c.From) << ".." << int(c.To) << " at " << c.Percent;
  }
}

TEST_F(ProgressTest, OverallBarFollowsTheOverallRange) {
  TFakeBar overall;
  TFakeText overallLabel;
  progress.SetOverallControls(&overall, &overallLabel);
  progress.Start("x");
  // This is the overall range, separate from the stage range of SetOptions: 10 + 0.5 * 80 = 50.
  progress.SetOptions2(10, 90);
  progress.SetPosition(50);
  EXPECT_EQ(progress.OverallPercent(), 50);
  EXPECT_EQ(overall.Pos, 50);
  EXPECT_EQ(overallLabel.Text, " 50.0%");

  // Stage 35..40 at 50: 37.5 % of the stage bar, 10 + 0.375 * 80 = 40 overall.
  progress.SetOptions(35, 40);
  progress.SetPosition(50);
  EXPECT_EQ(bar.Pos, 38);
  // Worked out from the unrounded 37.5; the bar's rounded 38 would give 40.4.
  EXPECT_DOUBLE_EQ(progress.OverallPercent(), 40);
  EXPECT_EQ(overall.Pos, 40);

  // The overall range outlives Start; the stage range does not.
  progress.Start("y");
  EXPECT_EQ(progress.OverallFrom(), 10);
  EXPECT_EQ(progress.OverallTo(), 90);
  EXPECT_EQ(overall.Pos, 10);
}

TEST_F(ProgressTest, DoneAndStepsNeedAKnownTotal) {
  progress.Start("x");
  // A marker that no call below would produce, so finding it again proves that the bar was not
  // touched.
  bar.Pos = 77;
  progress.SetDone(30);
  EXPECT_EQ(progress.Done(), 30);
  EXPECT_EQ(bar.Pos, 77);  // Total 0: nothing on the screen
  // With Total 0 a step is dropped altogether, whereas SetDone above at least stored its number.
  progress.StepBy(10);
  EXPECT_EQ(progress.Done(), 30);

  progress.Total = 8;
  progress.SetDone(1);  // 12.5 rounds to the even 12
  EXPECT_EQ(bar.Pos, 12);
  progress.StepBy(2);  // 37.5 rounds to the even 38
  EXPECT_EQ(progress.Done(), 3);
  EXPECT_EQ(bar.Pos, 38);
  progress.StepBy(100);  // never beyond 100 %
  EXPECT_EQ(progress.Percent(), 100);
  EXPECT_EQ(bar.Pos, 100);

  progress.Stop();
  EXPECT_EQ(progress.Done(), 0);
  EXPECT_EQ(progress.Total, 0);
}

TEST_F(ProgressTest, GetPositionReadsTheBarBackInStagePercent) {
  progress.Start("x");
  progress.SetOptions(20, 60);
  progress.SetPosition(25);
  EXPECT_EQ(bar.Pos, 30);
  // The way back is (30 - 20) / (60 - 20) = 25 %. An empty or reversed stage has no such inverse,
  // and 60..60 would divide by zero, hence the -1 below.
  EXPECT_EQ(progress.GetPosition(), 25);
  progress.SetOptions(60, 60);
  EXPECT_EQ(progress.GetPosition(), -1);
  progress.SetOptions(70, 60);
  EXPECT_EQ(progress.GetPosition(), -1);

  TApplProgress unbound;
  EXPECT_EQ(unbound.GetPosition(), -1);
  unbound.SetPosition(40);  // stored without a bar
  EXPECT_EQ(unbound.Percent(), 40);
  unbound.Start("x");
  EXPECT_TRUE(unbound.Active());
}

TEST_F(ProgressTest, SetPositionFloatRoundsAndLeavesCancelAlone) {
  progress.Start("x");
  TObjectCollection collection;
  for (bool cancel : {false, true}) {
    bool flag = cancel;
    progress.SetPositionFloat(collection, flag, 62.5);
    EXPECT_EQ(flag, cancel);
    EXPECT_EQ(progress.Percent(), 62);
  }
  bool flag = false;
  // Far beyond int32_t, where a plain conversion is undefined in C++, so the value has to be
  // limited before it becomes an integer.
  progress.SetPositionFloat(collection, flag, 1e300);
  EXPECT_EQ(bar.Pos, 100);

  // Bound as the collection's progress event.
  collection.OnProgress = [this](const TObjectCollection& sender, bool& cancel, double pct) {
    progress.SetPositionFloat(sender, cancel, pct);
  };
  collection.OnProgress(collection, flag, 3.5);
  EXPECT_EQ(progress.Percent(), 4);
}

TEST_F(ProgressTest, CaptionsFormattedAndById) {
  StringTable().Set(1700, ToCp1250("Wczytywanie katalogu %s"));
  progress.SetCaptionFmt("%d z %d", {3, 7});
  EXPECT_EQ(caption.Text, "3 z 7");
  // The bits above the low 16 take no part in the lookup, so this finds text 1700. Unlike Start,
  // the SetCaption calls add no leading space.
  progress.SetCaptionFmtId(0x30000 | 1700, {"rur"});
  EXPECT_EQ(caption.Text, ToCp1250("Wczytywanie katalogu rur"));
  progress.StartId(1700);
  EXPECT_EQ(caption.Text, ToCp1250(" Wczytywanie katalogu "));
}

TEST_F(ProgressTest, NothingIsTouchedWhileTerminating) {
  progress.Start("x");
  progress.SetPosition(40);
  CoreGlobals().Terminating = true;
  const int repaints = bar.Repaints;
  progress.SetPosition(60);
  // The number is still stored, but the bar stays at 40 and cannot be read back either.
  EXPECT_EQ(progress.Percent(), 60);
  EXPECT_EQ(bar.Pos, 40);
  EXPECT_EQ(progress.GetPosition(), -1);
  progress.SetCaption("y");
  EXPECT_EQ(caption.Text, " x");
  progress.Stop();
  // Stop does nothing at all while terminating, so the progress even stays active; Start below
  // still resets its numbers.
  EXPECT_TRUE(progress.Active());
  EXPECT_TRUE(bar.Visible);
  progress.Start("z");
  EXPECT_EQ(progress.Percent(), 0);
  EXPECT_EQ(caption.Text, " x");
  EXPECT_EQ(bar.Repaints, repaints);
}

TEST(PosLineTest, PanelShowsTheTextAndHidesWhenEmpty) {
  ResetCoreGlobals();
  TApplPosLine line;
  line.SetText("bez panelu");
  EXPECT_EQ(line.Text(), "bez panelu");
  TFakeText panel;
  line.SetPanel(&panel);
  line.SetTextFmt("Wiersz %d", {12});
  EXPECT_EQ(panel.Text, "Wiersz 12");
  EXPECT_TRUE(panel.Visible);
  // One repaint in total, so binding the panel did not cause one of its own.
  EXPECT_EQ(panel.Repaints, 1);
  line.SetText("");
  EXPECT_FALSE(panel.Visible);
  EXPECT_EQ(panel.Text, "");
  line.SetText("a");
  EXPECT_TRUE(panel.Visible);

  CoreGlobals().Terminating = true;
  line.SetText("");
  EXPECT_EQ(line.Text(), "");
  EXPECT_TRUE(panel.Visible);
  // There is no fixture here to clean up, and a Terminating flag left set would silence the
  // controls in later tests.
  ResetCoreGlobals();
}

TEST(PosLineTest, ProgramWideObjectsLiveUntilReset) {
  ResetCoreGlobals();
  // Not used after the second reset, since the program-wide object ends there.
  TApplProgress* first = &ApplProgress();
  EXPECT_EQ(&ApplProgress(), first);
  ApplPosLine().SetText("a");
  EXPECT_EQ(ApplPosLine().Text(), "a");
  ResetCoreGlobals();
  EXPECT_EQ(ApplPosLine().Text(), "");
}

}  // namespace
}  // namespace hqz::test
