// A data window as the program builds them: a numeric edit, a spin edit, a
// memo, a pull-down button and a default button. The user types, moves on
// with Tab and commits with Enter; the window shows the values, the error
// look and its hint, and the clicks arrive.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "controls/gui/base/control_timer.h"
#include "controls/gui/edits/pull_down_button.h"
#include "controls/gui/edits/qk_edit.h"
#include "controls/gui/edits/qk_memo.h"
#include "controls/gui/numbers/num_edit.h"
#include "controls/numbers/num_test_fixture.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"

namespace hqz {
namespace {

class NumFormTest : public test::TNumTest {
 protected:
  void SetUp() override {
    TNumTest::SetUp();
    form_.resize(260, 260);
    auto* layout = new QVBoxLayout(&form_);
    number_ = new TNumEdit(&form_);
    number_->ValMin = 0;
    number_->ValMax = 100;
    number_->SetNormalHint("Moc|Moc grzejnika w W.");
    spin_ = new TQKEdit(&form_);
    spin_->SetBtnStyle(btnsSpin);
    spin_->SetText("1");
    spin_->OnUpClick = [this](QWidget*) { spin_->SetText(std::to_string(std::stoi(spin_->Text()) + 1)); };
    memo_ = new TQKMemo(&form_);
    pullDown_ = new TPullDownSBtn(&form_);
    pullDown_->setText("Typ");
    pullDown_->OnPullDown = [this](QWidget*, const TSetTextEvent&, const std::string& text, int32_t, int32_t, int32_t,
                                   int32_t) { pullDowns_.push_back(text); };
    QObject::connect(pullDown_, &QToolButton::clicked, [this] { ++pullDownClicks_; });
    ok_ = new QPushButton("OK", &form_);
    ok_->setDefault(true);
    QObject::connect(ok_, &QPushButton::clicked, [this] { ++okClicks_; });
    for (QWidget* w : std::vector<QWidget*>{number_, spin_, memo_, pullDown_, ok_}) layout->addWidget(w);
    number_->Loaded();
    spin_->Loaded();
    memo_->Loaded();
    form_.show();
    form_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  }
  void TypeInto(QWidget* w, const char* text) {
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, text);
  }
  void Shot(const std::string& name) {
    const QImage image = form_.grab().toImage();
    EXPECT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
    EXPECT_TRUE(image.save(QString(HQZ_SHOT_DIR) + "/" + QString::fromStdString(name) + ".png"));
    const QPoint face = number_->geometry().topLeft() + QPoint(4, number_->height() / 2);
    lastFace_ = image.pixelColor(face);
  }

  QWidget form_;
  TNumEdit* number_ = nullptr;
  TQKEdit* spin_ = nullptr;
  TQKMemo* memo_ = nullptr;
  TPullDownSBtn* pullDown_ = nullptr;
  QPushButton* ok_ = nullptr;
  std::vector<std::string> pullDowns_;
  int pullDownClicks_ = 0;
  int okClicks_ = 0;
  QColor lastFace_;
};

TEST_F(NumFormTest, TypingTabAndEnterWorkTheWholeForm) {
  const TColor normal = number_->NormalColor();
  // A formula, then Tab: the value shows, the spin edit has the focus.
  TypeInto(number_, "2*3,5");
  QTest::keyClick(number_, Qt::Key_Tab);
  EXPECT_TRUE(spin_->hasFocus());
  EXPECT_EQ(number_->Text(), "7,00");
  EXPECT_TRUE(number_->GetValid());
  EXPECT_EQ(number_->GetColor(), normal);
  EXPECT_EQ(number_->GetHint(), "Moc|Moc grzejnika w W.");

  // The spin edit steps through its handler.
  QTest::keyClick(spin_, Qt::Key_Up);
  QTest::keyClick(spin_, Qt::Key_Up);
  EXPECT_EQ(spin_->Text(), "3");

  TypeInto(memo_, "Uwagi");
  EXPECT_EQ(memo_->Text(), "Uwagi");

  // Out of range: red, with the range as hint.
  TypeInto(number_, "250");
  QTest::keyClick(number_, Qt::Key_Tab);
  EXPECT_EQ(number_->Text(), "250,00");
  EXPECT_FALSE(number_->GetValid());
  EXPECT_EQ(number_->GetColor(), TColor(255));
  EXPECT_TRUE(number_->GetShowHint());
  EXPECT_EQ(number_->GetHint(), ToCp1250("Wprowadzona wartość !B250!b nie mieści się w przedziale 0 .. 100."));
  Shot("num_form_out_of_range");
  EXPECT_EQ(lastFace_, QColor(255, 0, 0));

  // Back in, a good entry and Enter: the default button is clicked, the
  // user stays in the edit with the formula.
  number_->setFocus();
  EXPECT_EQ(number_->Text(), "250");
  EXPECT_EQ(number_->GetColor(), normal);
  TypeInto(number_, "100/4");
  QTest::keyClick(number_, Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(okClicks_, 1);
  EXPECT_TRUE(number_->hasFocus());
  EXPECT_EQ(number_->Text(), "100/4");
  EXPECT_DOUBLE_EQ(number_->GetValue(), 25);
  EXPECT_TRUE(number_->CheckValue(true));

  // The pull-down button: a click at once, the pull-down after the delay.
  {
    TTestControlClock clock;
    QTest::mousePress(pullDown_, Qt::LeftButton);
    EXPECT_EQ(pullDownClicks_, 1);
    EXPECT_TRUE(pullDowns_.empty());
    clock.Advance(CoreGlobals().PullDownDelay);
    QTest::mouseRelease(pullDown_, Qt::LeftButton);
  }
  EXPECT_EQ(pullDowns_, std::vector<std::string>{"Typ"});
  EXPECT_EQ(okClicks_, 1);

  // Leaving with Tab shows the value; the whole form as it stands.
  number_->setFocus();
  QTest::keyClick(number_, Qt::Key_Tab);
  EXPECT_EQ(number_->Text(), "25,00");
  Shot("num_form");
  EXPECT_NE(lastFace_, QColor(255, 0, 0));
  EXPECT_TRUE(boxes.Calls.empty());
}

}  // namespace
}  // namespace hqz
