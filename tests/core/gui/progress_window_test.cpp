/*
 * Drives the program-wide progress and position-line objects, reached through ApplProgress() and
 * ApplPosLine(), and reads the outcome off real status bar widgets. A bound TProgressPanel forms
 * the link: while a stage runs its bar and labels show and the position label is hidden, and
 * stopping the stage swaps them back. The binding is shared state, so the globals are reset before
 * and after each test.
 */
#include "core/gui/progress_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QStatusBar>
#include <memory>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"

namespace hqz::test {
namespace {

class ProgressWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCoreGlobals();
    status = std::make_unique<QStatusBar>();
    // The status bar owns both widgets as their parent; the raw pointers only borrow them.
    panel = new TProgressPanel(status.get());
    position = new QLabel(QStringLiteral("W1 K1"), status.get());
    status->addWidget(panel, 1);
    status->addWidget(position);
    status->show();
    panel->Bind(position);
  }
  void TearDown() override {
    status.reset();
    ResetCoreGlobals();
  }

  std::unique_ptr<QStatusBar> status;
  TProgressPanel* panel = nullptr;
  QLabel* position = nullptr;
};

TEST_F(ProgressWindowTest, AStageShowsItsShareOnTheBar) {
  EXPECT_TRUE(panel->isHidden());
  ApplProgress().Start(ToCp1250("Wczytywanie katalogu żółw"));
  EXPECT_FALSE(panel->isHidden());
  EXPECT_FALSE(panel->Bar()->isHidden());
  EXPECT_TRUE(position->isHidden());
  EXPECT_EQ(panel->CaptionLabel()->text(), QStringLiteral(" Wczytywanie katalogu żółw"));
  EXPECT_EQ(panel->Bar()->minimum(), 0);
  EXPECT_EQ(panel->Bar()->maximum(), 100);

  // The stage covers 35 to 40 of the bar, so half of it is 35 + 0.5 x 5 = 37.5. The bar holds
  // whole numbers and shows 38, which read back gives (38 - 35) / 5 = 60 percent.
  ApplProgress().SetOptions(35, 40);
  ApplProgress().SetPosition(50);
  EXPECT_EQ(panel->Bar()->value(), 38);
  EXPECT_EQ(panel->PercentLabel()->text(), QStringLiteral(" 37.5%"));
  EXPECT_EQ(ApplProgress().GetPosition(), 60);  // the bar's 38 read back in the stage

  ApplProgress().Stop();
  EXPECT_TRUE(panel->isHidden());
  EXPECT_TRUE(panel->Bar()->isHidden());
  EXPECT_FALSE(position->isHidden());
  EXPECT_EQ(panel->CaptionLabel()->text(), QString());
}

TEST_F(ProgressWindowTest, ThePositionLineWritesToThePositionPanel) {
  ApplPosLine().SetText(ToCp1250("Wiersz 3, kolumna 2 – ściana"));
  EXPECT_EQ(position->text(), QStringLiteral("Wiersz 3, kolumna 2 – ściana"));
  EXPECT_FALSE(position->isHidden());
  ApplPosLine().SetText("");
  EXPECT_TRUE(position->isHidden());
}

TEST_F(ProgressWindowTest, APanelThatGoesAwayHandsTheControlsBack) {
  EXPECT_TRUE(panel->Bound());
  TProgressPanel other;
  other.Bind(nullptr);
  EXPECT_TRUE(other.Bound());
  EXPECT_FALSE(panel->Bound());
  // The first panel's end leaves the second one's binding alone.
  delete panel;
  EXPECT_TRUE(other.Bound());
  other.Unbind();
  EXPECT_EQ(ApplProgress().GetPosition(), -1);
  ApplProgress().Start("x");  // nothing bound: nothing to touch
  EXPECT_TRUE(ApplProgress().Active());
}

TEST_F(ProgressWindowTest, ControlsThatAreGoneAreLeftAlone) {
  // The text object outlives the label it was given, so the calls below meet a widget that is
  // already destroyed.
  TQtProgressText text(position);
  delete position;
  EXPECT_FALSE(text.IsVisible());
  text.SetText("a");
  text.SetVisible(true);
  text.Repaint();
  ApplPosLine().SetText("b");  // the bound panel's label is gone too
  // The line keeps its own text even with no label to show it.
  EXPECT_EQ(ApplPosLine().Text(), "b");
}

}  // namespace
}  // namespace hqz::test
