// The pull-down speed button on the test clock: clicks, the hold delay,
// QuickPullDown, a button already down, the double click, what OnPullDown
// receives, the focus control and the two triangle faces.
#include "controls/gui/edits/pull_down_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "controls/gui/base/control_timer.h"
#include "core/base/core_globals.h"
#include "core/drawing/colours.h"
#include "edits_test_support.h"

namespace hqz {
namespace {

// Drives a pull-down button with synthetic mouse events in a shown, active window and on a clock
// that the tests advance by hand, so the hold delay is checked without waiting. The fixture's
// handlers append one letter per event to a shared string, c for a click, p for a pull-down and d
// for a double click, so one comparison checks both which handlers ran and in what order. The
// pull-down handler also keeps the text and rectangle it was given. The two painting tests build
// forms of their own and compare single pixels of the grabbed image with the expected colours.
class PullDownButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.setGeometry(100, 120, 200, 120);
    button_ = new TPullDownSBtn(&window_);
    button_->setGeometry(30, 40, 40, 22);
    button_->setText(QStringLiteral("1:50"));
    focus_ = new QLineEdit(&window_);
    focus_->setGeometry(30, 80, 100, 22);
    QObject::connect(button_, &QToolButton::clicked, [this] { events_ += 'c'; });
    button_->OnPullDown = [this](QWidget*, const TSetTextEvent&, const std::string& text, int x, int y, int w, int h) {
      events_ += 'p';
      text_ = text;
      rect_ = QRect(x, y, w, h);
    };
    button_->OnDblClick = [this](QWidget*) { events_ += 'd'; };
    ShowActive(window_);
  }
  void Press() { QTest::mousePress(button_, Qt::LeftButton, {}, QPoint(10, 10)); }
  void Release() { QTest::mouseRelease(button_, Qt::LeftButton, {}, QPoint(10, 10)); }

  // Declared before the window, so it is destroyed after the window and the button that is its
  // child.
  TTestControlClock clock_;
  QWidget window_;
  TPullDownSBtn* button_ = nullptr;
  QLineEdit* focus_ = nullptr;
  std::string events_;
  std::string text_;
  QRect rect_;
};

TEST_F(PullDownButtonTest, PressesClickAtOnceAndPullDownAfterTheDelayOrAtOnce) {
  EXPECT_EQ(CoreGlobals().PullDownDelay, 200);
  struct TCase {
    const char* Name;
    bool Quick;
    bool AlreadyDown;
    int HoldMs;
    const char* AtPress;
    const char* AtRelease;
  };
  // With the delay at 200, releasing after 199 leaves just the click and 200 adds the pull-down,
  // so the limit itself already counts. A button that is already down reports no click, neither at
  // the press nor at the release.
  const TCase cases[] = {
      {"short press", false, false, 199, "c", "c"},     {"held", false, false, 200, "c", "cp"},
      {"held long", false, false, 1000, "c", "cp"},     {"quick", true, false, 0, "cp", "cp"},
      {"quick, already down", true, true, 0, "p", "p"}, {"held, already down", false, true, 200, "", "p"},
  };
  for (const TCase& c : cases) {
    events_.clear();
    button_->QuickPullDown = c.Quick;
    // Checkable has to come first: Qt ignores setChecked on a button that is not checkable.
    button_->setCheckable(c.AlreadyDown);
    button_->setChecked(c.AlreadyDown);
    Press();
    EXPECT_EQ(events_, c.AtPress) << c.Name;
    clock_.Advance(c.HoldMs);
    Release();
    // Runs far past the delay after the release, so a timer left over from a short press would
    // show up as a late p.
    clock_.Advance(1000);
    EXPECT_EQ(events_, c.AtRelease) << c.Name;
    EXPECT_FALSE(button_->PullDownPending()) << c.Name;
  }
}

TEST_F(PullDownButtonTest, ADoubleClickFiresOnDblClickThenThePullDown) {
  Press();
  Release();
  QTest::mouseDClick(button_, Qt::LeftButton, {}, QPoint(10, 10));
  clock_.Advance(1000);
  // Just the first letter, the last two and the single p are fixed; how many clicks the sequence
  // gives in between is left open.
  EXPECT_EQ(events_.substr(events_.size() - 2), "dp");
  EXPECT_EQ(events_.front(), 'c');
  EXPECT_EQ(std::count(events_.begin(), events_.end(), 'p'), 1);
}

TEST_F(PullDownButtonTest, OnPullDownGetsTheCaptionAndTheScreenRectangle) {
  button_->QuickPullDown = true;
  Press();
  Release();
  EXPECT_EQ(text_, "1:50");
  // The rectangle is the button's own, from its top left corner on the screen with its size of 40
  // by 22, and does not depend on the pressed point (10, 10).
  EXPECT_EQ(rect_, QRect(button_->mapToGlobal(QPoint(0, 0)), QSize(40, 22)));
}

TEST_F(PullDownButtonTest, PressingFocusesTheFocusControlThatTakesIt) {
  QLineEdit other(&window_);
  other.setGeometry(30, 5, 100, 22);
  other.show();
  other.setFocus();
  // Click focus alone is not enough: the press leaves the focus where it was until the policy is
  // StrongFocus, which takes in the Tab key too.
  focus_->setFocusPolicy(Qt::ClickFocus);
  button_->SetFocusControl(focus_);
  Press();
  Release();
  EXPECT_TRUE(other.hasFocus());
  focus_->setFocusPolicy(Qt::StrongFocus);
  Press();
  Release();
  EXPECT_TRUE(focus_->hasFocus());
}

TEST_F(PullDownButtonTest, ADestroyedButtonLeavesNoTimerBehind) {
  auto* doomed = new TPullDownSBtn(&window_);
  doomed->setGeometry(100, 40, 30, 22);
  doomed->show();
  int pulls = 0;
  doomed->OnPullDown = [&](QWidget*, const TSetTextEvent&, const std::string&, int, int, int, int) { ++pulls; };
  QTest::mousePress(doomed, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(doomed->PullDownPending());
  // Deleted while the hold is still pending; a timer that outlived the button would count a pull
  // when the clock moves on.
  delete doomed;
  clock_.Advance(1000);
  EXPECT_EQ(pulls, 0);
}

// Round to the even neighbour, as the faces are specified.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }

TEST_F(PullDownButtonTest, TheTriangleInsideADisabledEditIsWhiteWithAGreyOutline) {
  QWidget form;
  form.resize(260, 80);
  struct TCase {
    bool Enabled;
    TColor Fill;
    TColor Outline;
  };
  const TCase cases[] = {{true, clBlack, clBlack}, {false, clWhite, RGB(128, 128, 128)}};
  int x = 10;
  std::vector<std::pair<TQKEdit*, TPullDownSBtn*>> pairs;
  for (const TCase& c : cases) {
    auto* edit = new TQKEdit(&form);
    edit->setGeometry(x, 20, 110, 30);
    auto* inner = new TPullDownSBtn(edit);
    // Sits at the right end inside a frame of 2: x is 88 in the edit of 110, and the height is 30
    // less 2 above and below.
    inner->setGeometry(110 - 2 - 20, 2, 20, 26);
    edit->setEnabled(c.Enabled);
    pairs.emplace_back(edit, inner);
    x += 120;
  }
  ShowActive(form);
  const QImage image = Shot(form, "pull_down_button_in_edit");
  for (size_t i = 0; i < pairs.size(); ++i) {
    TPullDownSBtn* inner = pairs[i].second;
    const QPoint o = inner->mapTo(&form, QPoint(0, 0));
    const int w = inner->width();
    const int h = inner->height();
    // For the button of 20 by 26 the top is 8.67, so 9, the apex 13.68, so 14, and the middle 9.5
    // goes to the even 10. The rows read are therefore 9 for the outline and 11 for the fill.
    const int top = RoundEven(h / 3.0);
    const int apex = RoundEven(h / 1.9);
    const int middle = RoundEven((w - 1) / 2.0);
    // The top edge is the outline; one row below, in the middle, the fill.
    EXPECT_EQ(PixelAt(image, o.x() + middle, o.y() + top), cases[i].Outline) << i;
    EXPECT_EQ(PixelAt(image, o.x() + middle, o.y() + (top + apex) / 2), cases[i].Fill) << i;
  }
}

TEST_F(PullDownButtonTest, AButtonElsewhereHasASmallCornerTriangle) {
  QWidget form;
  form.resize(120, 50);
  auto* enabled = new TPullDownSBtn(&form);
  enabled->setGeometry(10, 10, 30, 24);
  auto* disabled = new TPullDownSBtn(&form);
  disabled->setGeometry(60, 10, 30, 24);
  disabled->setEnabled(false);
  ShowActive(form);
  const QImage image = Shot(form, "pull_down_button");
  for (auto [button, ink] : {std::pair{enabled, clBlack}, std::pair{disabled, RGB(128, 128, 128)}}) {
    const QPoint o = button->mapTo(&form, QPoint(0, 0));
    // (W - 4, H - 4) lies inside the corner triangle (W - 7, H - 3), (W - 3, H - 7), (W - 3, H - 3).
    EXPECT_EQ(PixelAt(image, o.x() + button->width() - 4, o.y() + button->height() - 4), ink);
  }
}

}  // namespace
}  // namespace hqz
