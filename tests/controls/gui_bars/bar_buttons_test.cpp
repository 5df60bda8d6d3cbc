/*
 * Checks how Qt keys map to 16-bit shortcut words and back, and how two kinds of tool bar button
 * choose between a click and a pull-down. Most pull-down tests send mouse events to a shown button
 * while a TTestControlClock replaces real time, so a pending pull-down comes due only through
 * Advance(). A release before 200 ends the wait and leaves a plain click; reaching 200 calls
 * OnPullDown or, without that handler, opens the drop-down menu. The drawing tests paint the
 * corner triangle and read single pixels back.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <vector>

#include "controls/bars/bar_model.h"
#include "controls/bars/bar_routines.h"
#include "controls/bars/shortcut_word.h"
#include "controls/gui/bars/pull_down_bar_buttons.h"
#include "controls/gui/bars/shortcut_keys.h"
#include "controls/gui/base/control_timer.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"

namespace hqz {
namespace {

TEST(ShortCutKeys, KeySequencesAndKeyPressesRoundTrip) {
  struct TCase {
    QKeySequence Sequence;
    uint16_t Word;
  };
  // The low byte is the key and the high bits are the modifiers: 0x2000 Shift, 0x4000 Ctrl, 0x8000
  // Alt. Shift+Ctrl+F5 is 0x2000 + 0x4000 + 0x74 = 0x6074. The keypad has no bit of its own; its
  // keys differ in the low byte, as 0x6B for keypad plus shows.
  const TCase cases[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_S), 0x4053},
      {QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F5), 0x6074},
      {QKeySequence(Qt::Key_F5), 0x0074},
      {QKeySequence(Qt::ALT | Qt::Key_Delete), 0x802E},
      {QKeySequence(Qt::CTRL | Qt::Key_Return), 0x400D},
      {QKeySequence(QKeyCombination(Qt::KeypadModifier, Qt::Key_2)), 0x0062},
      {QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)), 0x406B},
      {QKeySequence(Qt::CTRL | Qt::Key_Minus), 0x40BD},
  };
  // Each row is checked both ways, so a word must give back the exact sequence, including the
  // keypad modifier.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Sequence.toString().toStdString());
    EXPECT_EQ(KeySequenceToShortCut(c.Sequence), c.Word);
    EXPECT_EQ(ShortCutToKeySequence(c.Word), c.Sequence);
  }
  EXPECT_TRUE(ShortCutToKeySequence(0).isEmpty());
  EXPECT_EQ(KeySequenceToShortCut(QKeySequence()), 0);
  // Keypad 1 and the digit 1 are different keys.
  const QKeyEvent keypad1(QEvent::KeyPress, Qt::Key_1, Qt::KeypadModifier);
  const QKeyEvent digit1(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier);
  EXPECT_EQ(VirtualKeyOf(keypad1), vkNumpad1);
  EXPECT_EQ(VirtualKeyOf(digit1), '1');
  // An event carries its modifiers apart from the key, yet must give the same word as the key
  // sequence in the table.
  const QKeyEvent shiftCtrlF5(QEvent::KeyPress, Qt::Key_F5, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(ShortCutOfKeyEvent(shiftCtrlF5), 0x6074);
}

// A pull-down button on a tool bar with its click and pull-down recorded.
class PullDownBarButton : public ::testing::Test {
 protected:
  // A constructor cannot use ASSERT macros, so a window that never gets exposed is only reported
  // here and the test body still runs.
  PullDownBarButton() {
    item_.Caption = "Cofnij";
    item_.OnPullDown = [this](TBarItem& sender, const TSetTextEvent& onSetText, const std::string& text, int32_t x,
                              int32_t y, int32_t w, int32_t h) {
      EXPECT_EQ(&sender, &item_);
      EXPECT_FALSE(onSetText);
      pulls_.push_back({text, QRect(x, y, w, h)});
    };
    action_.setText("Cofnij");
    // Clicks are counted at the action and not at the button, so a count of one means the command
    // itself was run.
    QObject::connect(&action_, &QAction::triggered, [this] { ++clicks_; });
    button_ = new TdxPullDownBarButtonControl(item_, &action_, [this] { return &dropDown_; });
    // The tool bar takes ownership of the button; button_ only points at it and is valid as long
    // as bar_ lives.
    bar_.addWidget(button_);
    bar_.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&bar_));
  }
  QPoint Inside() const { return button_->rect().center(); }
  QRect ScreenRect() const { return QRect(button_->mapToGlobal(QPoint(0, 0)), button_->size()); }

  struct TPull {
    std::string Text;
    QRect Rect;
  };
  // The order of these members matters: item_ is a reference obtained from manager_, so manager_
  // must be built first. bar_ comes after the item, action and menu, so its button is destroyed
  // while they still exist.
  TBarManager manager_{"TF_Test"};
  TBarItem& item_ = manager_.AddItem(TBarItemKind::PullDownButton, "act_EditExUndo");
  QAction action_;
  QMenu dropDown_;
  QToolBar bar_;
  TdxPullDownBarButtonControl* button_ = nullptr;
  int clicks_ = 0;
  std::vector<TPull> pulls_;
};

TEST_F(PullDownBarButton, ShortClickRunsOnlyTheClick) {
  // The test clock has to exist before the press, since the press starts the wait that it
  // controls.
  TTestControlClock clock;
  QTest::mousePress(button_, Qt::LeftButton, {}, Inside());
  EXPECT_TRUE(button_->PullDownPending());
  clock.Advance(199);
  QTest::mouseRelease(button_, Qt::LeftButton, {}, Inside());
  EXPECT_FALSE(button_->PullDownPending());
  // Goes well past the limit after the release, to show that the ended wait does not fire late.
  clock.Advance(500);
  EXPECT_EQ(clicks_, 1);
  EXPECT_TRUE(pulls_.empty());
}

TEST_F(PullDownBarButton, HoldingPullsDownOnceWithTheButtonsScreenRectangle) {
  TTestControlClock clock;
  QTest::mousePress(button_, Qt::LeftButton, {}, Inside());
  clock.Advance(199);
  EXPECT_TRUE(pulls_.empty());
  // 199 + 1 = 200 is the first moment at which the pull-down is due.
  clock.Advance(1);
  ASSERT_EQ(pulls_.size(), 1u);
  EXPECT_EQ(pulls_[0].Text, "Cofnij");
  EXPECT_EQ(pulls_[0].Rect, ScreenRect());
  EXPECT_FALSE(button_->PullDownPending());
  clock.Advance(1000);
  QTest::mouseRelease(button_, Qt::LeftButton, {}, Inside());
  EXPECT_EQ(pulls_.size(), 1u);
  EXPECT_EQ(clicks_, 0);  // the pull-down took the press
}

// Even a quick pull-down goes through the timer, so the press event has been handled before
// OnPullDown runs.
TEST_F(PullDownBarButton, QuickPullDownComesOnTheNextTickNotWithinThePress) {
  item_.QuickPullDown = true;
  TTestControlClock clock;
  QTest::mousePress(button_, Qt::LeftButton, {}, Inside());
  EXPECT_TRUE(pulls_.empty());
  clock.Advance(1);
  EXPECT_EQ(pulls_.size(), 1u);
  QTest::mouseRelease(button_, Qt::LeftButton, {}, Inside());
  EXPECT_EQ(clicks_, 0);
}

// No test clock is made here, so the wait depends on the event loop, which qWaitFor keeps running
// for up to two seconds.
TEST_F(PullDownBarButton, QuickPullDownOnTheRealTimer) {
  item_.QuickPullDown = true;
  QTest::mousePress(button_, Qt::LeftButton, {}, Inside());
  EXPECT_TRUE(pulls_.empty());
  EXPECT_TRUE(QTest::qWaitFor([this] { return !pulls_.empty(); }, 2000));
  QTest::mouseRelease(button_, Qt::LeftButton, {}, Inside());
}

TEST_F(PullDownBarButton, DoubleClickPullsDownAtOnce) {
  TTestControlClock clock;
  // The clock is never advanced, so the pull-down must come from the double click itself. Exactly
  // one is expected, although a double click also contains ordinary presses.
  QTest::mouseDClick(button_, Qt::LeftButton, {}, Inside());
  EXPECT_EQ(pulls_.size(), 1u);
  EXPECT_FALSE(button_->PullDownPending());
}

TEST_F(PullDownBarButton, WithoutOnPullDownItsDropDownMenuOpens) {
  item_.OnPullDown = nullptr;
  dropDown_.addAction("Jeden");
  TTestControlClock clock;
  QTest::mousePress(button_, Qt::LeftButton, {}, Inside());
  clock.Advance(200);
  EXPECT_TRUE(dropDown_.isVisible());
  // The menu's top left corner meets the button's bottom left corner.
  EXPECT_EQ(dropDown_.pos(), button_->mapToGlobal(QPoint(0, button_->height())));
  // Hidden first, so that the next isVisible() proves the double click opened the menu again.
  dropDown_.hide();
  QTest::mouseDClick(button_, Qt::LeftButton, {}, Inside());
  EXPECT_TRUE(dropDown_.isVisible());
  dropDown_.hide();
}

TEST_F(PullDownBarButton, RendersWithItsCornerTriangle) {
  button_->resize(40, 45);
  const QImage shot = button_->grab().toImage();
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(shot.save(QString(HQZ_SHOT_DIR) + "/controls_bars_pull_down_button.png"));
  // c = 10 at 45 pixels: the triangle's corner pixel is drawn in the
  // button-text colour.
  EXPECT_EQ(shot.pixelColor(39, 44), ToQColor(clBtnText));
}

// The triangle through (Right - c, Bottom - 1), (Right - 1, Bottom - 1) and
// (Right - 1, Bottom - c), c = round(h / 4.5).
TEST(PullDownTriangleDrawing, CornerFollowsTheHeight) {
  for (const auto& [height, c] : {std::pair{45, 10}, std::pair{20, 4}, std::pair{54, 12}}) {
    SCOPED_TRACE(height);
    QImage image(40, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      // The canvas lives in a block of its own so that painting on the image has ended before its
      // pixels are read.
      TQtCanvas canvas(&image);
      DrawPullDownTriangle(canvas, {0, 0, 40, height}, clRed);
    }
    auto red = [&](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::red); };
    // For height 45, c is 10: (30, 44) and (39, 35) are the outermost red pixels, while (29, 44)
    // and (39, 34) stay white. Height 20 gives 4.44, rounded to 4.
    EXPECT_TRUE(red(40 - c, height - 1));
    EXPECT_FALSE(red(40 - c - 1, height - 1));
    EXPECT_TRUE(red(39, height - c));
    EXPECT_FALSE(red(39, height - c - 1));
  }
}

TEST(PullDown2BarButton, ArrowCallsOnPullDownInsteadOfTheMenu) {
  TBarManager manager("TF_Test");
  TBarItem& item = manager.AddItem(TBarItemKind::PullDown2Button, "act_EditExRedo");
  int pulls = 0;
  item.OnPullDown = [&](TBarItem&, const TSetTextEvent&, const std::string&, int32_t, int32_t, int32_t, int32_t) {
    ++pulls;
  };
  QAction action("Ponów");
  int clicks = 0;
  QObject::connect(&action, &QAction::triggered, [&] { ++clicks; });
  QMenu menu;
  menu.addAction("Jeden");
  QToolBar bar;
  auto* button = new TdxPullDown2BarButtonControl(item, &action, &menu);
  bar.addWidget(button);
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  QPoint arrow;
  // Searches from the right edge at half height for the first point that counts as the arrow, then
  // steps one pixel further in. isNull() is true only for (0, 0), so it serves as "not found yet".
  for (int x = button->width() - 1; x >= 0 && arrow.isNull(); --x)
    if (button->HitsArrow(QPoint(x, button->height() / 2))) arrow = QPoint(x - 1, button->height() / 2);
  ASSERT_FALSE(arrow.isNull());
  QTest::mouseClick(button, Qt::LeftButton, {}, arrow);
  EXPECT_EQ(pulls, 1);
  EXPECT_FALSE(menu.isVisible());
  QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(3, button->height() / 2));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(pulls, 1);
  // Switched off, the arrow opens the menu as any split button does.
  item.DropDownEnabled = false;
  // An opened split-button menu runs its own event loop until it closes. The hide is queued before
  // the press so that it runs inside that loop; otherwise the press would not return.
  QTimer::singleShot(0, &menu, [&menu] { menu.hide(); });
  QTest::mousePress(button, Qt::LeftButton, {}, arrow);
  EXPECT_EQ(pulls, 1);
}

}  // namespace
}  // namespace hqz
