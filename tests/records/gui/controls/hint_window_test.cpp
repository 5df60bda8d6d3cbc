// Hint windows: marked-up hints and hints with a catalogue item's picture.
#include "records/gui/controls/hint_window.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "core/base/codepage.h"
#include "core/drawing/colours.h"
#include "core/testing/recording_canvas.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

// A block picture of 4 : 3 drawn as a framed sketch.
class TBlockPicture : public IHintBlockItem {
 public:
  // The width is the smaller of the rect's width and 4/3 of its height, and the height follows
  // from it, so the picture stays inside and keeps the top left corner. A rect of 100 x 60 gives
  // min(100, 80) = 80 by 60; one of 60 x 60 gives 60 by 45.
  TRect FitPictureRect(const TRect& rect) const override {
    const int w = std::min(rect.Width(), rect.Height() * 4 / 3);
    return {rect.Left, rect.Top, rect.Left + w, rect.Top + w * 3 / 4};
  }
  void DrawPicture(TCanvas& canvas, const TRect& rect) const override {
    ++Drawn;
    canvas.Brush = {clSilver, TBrushStyle::bsSolid};
    canvas.Pen = {clNavy, 2, TPenStyle::psSolid};
    canvas.Rectangle(rect);
    // At least 1, because a rect under 8 pixels wide would otherwise give a step of 0 and the loop
    // below would never advance.
    const int step = std::max(1, rect.Width() / 8);
    for (int x = rect.Left + step; x < rect.Right - step; x += step)
      canvas.Line({x, rect.Top + rect.Height() / 4}, {x, rect.Bottom - rect.Height() / 8});
    canvas.Pen.Color = clRed;
    canvas.Line({rect.Left, rect.Top + rect.Height() / 4}, {rect.Right, rect.Top + rect.Height() / 4});
  }
  mutable int Drawn = 0;
};

class HintWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The resolver is global state and the lambda holds this fixture, so it may stay installed
    // only while the fixture lives. Only "B2" resolves; any other symbol gives null, and the
    // factor argument is ignored.
    HintItemResolver() = [this](const std::string& symbol, double) -> const IHintBlockItem* {
      return symbol == "B2" ? &picture_ : nullptr;
    };
  }
  void TearDown() override { HintItemResolver() = nullptr; }
  TBlockPicture picture_;
};

// The symbol stands between two marks, with an optional factor after %s or %S. A factor that is no
// number counts as none, a missing closing mark still names the item, and two marks with nothing
// between them name nothing.
TEST_F(HintWindowTest, ItemHintsAreParsed) {
  struct TCase {
    std::string Text;
    bool Names;
    std::string Symbol;
    double Factor;
  };
  const std::string mark = "\xA4";
  for (const TCase& c :
       {TCase{mark + "B2" + mark + "Grzejnik", true, "B2", kNoValueFloat},
        TCase{mark + "B2%s2.5" + mark + "x", true, "B2", 2.5},
        TCase{mark + "B2%Sabc" + mark + "x", true, "B2", kNoValueFloat}, TCase{mark + "B7", true, "B7", kNoValueFloat},
        TCase{mark + mark + "B2", false, "", kNoValueFloat}, TCase{"plain", false, "", kNoValueFloat}}) {
    // No case expects "?", so the parser has to write the symbol even when it returns false.
    std::string symbol = "?";
    double factor = 0;
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(ParseItemHint(c.Text, symbol, factor), c.Names);
    EXPECT_EQ(symbol, c.Symbol);
    EXPECT_EQ(factor, c.Factor);
  }
  EXPECT_EQ(CatItemHintFor(mark + mark + "B2"), nullptr);
  EXPECT_EQ(CatItemHintFor(mark + "B9" + mark + "x"), nullptr);  // no such item
}

TEST_F(HintWindowTest, TheFactorScalesThePicture) {
  const std::string mark = "\xA4";
  TCatItemQKHint* hint = CatItemHintFor(mark + "B2%S5" + mark + "x");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->PictureSize(), 390);  // limited to 3
  hint = CatItemHintFor(mark + "B2%S0.0001" + mark + "x");
  EXPECT_EQ(hint->PictureSize(), 0);  // scale 0.001
  hint = CatItemHintFor(mark + "B2" + mark + "x");
  EXPECT_EQ(hint->PictureSize(), 130);
  TCustomQKHint scale;
  // The plain hint has its own range: a negative scale falls back to 1 and the upper limit is
  // 1000, not the 3 that applies to an item's factor.
  scale.SetScale(-4);
  EXPECT_EQ(scale.GetScale(), 1);
  scale.SetScale(5000);
  EXPECT_EQ(scale.GetScale(), 1000);
}

TEST_F(HintWindowTest, ALongLineBesideAPictureIsNarrowed) {
  TCatItemQKHint hint;
  hint.Item = &picture_;
  hint.SetScale(0.5);  // a picture of 65 pixels
  TRecordingCanvas canvas;
  canvas.Font.Size = 4;
  std::string text;
  for (int i = 0; i < 60; ++i) text += "slowo ";
  TRect rect;
  hint.CalcRect(canvas, 2000, rect, text);
  // Narrowed from 1000 in steps of 20 % while the result stays four times
  // as wide as high and the limit is not below the picture.
  const double ratio = static_cast<double>(rect.Width() - 10) / (rect.Height() - 6);
  // Narrowing can end for either reason, so the check accepts both: the shape is no longer four
  // times as wide as high, or the limit has dropped below the picture.
  EXPECT_TRUE(ratio < 4 || hint.TextLimit() < hint.PictureSize()) << ratio;
  // A limit below 1000 shows that at least one step was taken, the first being from 1000 to 800.
  EXPECT_LT(hint.TextLimit(), 1000);
  EXPECT_GE(rect.Height() - 6, 5);

  TQKHintWindow window;
  const TRect wrapped = window.CalcHintRect(300, "!B" + text + "!b", nullptr);
  // Marked-up text wraps at half the width passed in, 300 / 2 = 150, whereas the plain hint
  // further down may use all 300.
  EXPECT_LE(wrapped.Width(), 150 + 6);
  EXPECT_GT(wrapped.Height(), window.CalcHintRect(300, "!Bslowo!b", nullptr).Height());
}

TEST_F(HintWindowTest, ATinyPictureBesideAWordThatCannotWrapEndsTheSizing) {
  // Pictures of 0 to 2 pixels: the limit stops shrinking at a few pixels
  // while the unbreakable word keeps the hint four times as wide as high.
  const std::string word(120, 'x');
  // Times 130 these give 0.13 (after the raise to 0.001), 0.65, 1.43 and 2.405 pixels, which
  // covers the sizes from 0 to 2.
  for (const char* factor : {"0.0001", "0.005", "0.011", "0.0185"}) {
    SCOPED_TRACE(factor);
    // The literal is split after \xA4 because a hex escape takes in every hex digit that follows,
    // and "B2" would become part of it.
    const std::string hint =
        "\xA4"
        "B2%S" +
        std::string(factor) + "\xA4" + word;
    TCatItemQKHint* item = CatItemHintFor(hint);
    ASSERT_NE(item, nullptr);
    ASSERT_LE(item->PictureSize(), 2);
    TRecordingCanvas canvas;
    TRect rect;
    // Sizing that failed to end would hang in this call rather than fail a check below.
    item->CalcRect(canvas, 1000, rect, TCatItemQKHint::HintText(hint));
    EXPECT_GE(item->TextLimit(), item->PictureSize());
    EXPECT_LE(item->TextLimit(), 2);
    EXPECT_GE(rect.Width() - 10, canvas.TextWidth(word));  // the word stays whole
    TQKHintWindow window;
    EXPECT_GE(window.CalcHintRect(1000, hint, nullptr).Width(), 10);
  }
}

TEST_F(HintWindowTest, ALongPlainHintIsWrappedAndKeptOnTheScreen) {
  std::string text;
  for (int i = 0; i < 80; ++i) text += "slowo ";
  TQKHintWindow window;
  const TRect oneLine = window.CalcHintRect(300, "slowo", nullptr);
  const TRect wrapped = window.CalcHintRect(300, text, nullptr);
  EXPECT_LE(wrapped.Width(), 300 + 6);
  // The 2 pixels come off both heights first, so that only the part that grows with the lines is
  // multiplied by five.
  EXPECT_GE(wrapped.Height() - 2, 5 * (oneLine.Height() - 2));
  // Shown near the screen's bottom-right corner it stays inside the screen.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // Only ten pixels remain to the right and below this point, so the window has to be moved to
  // fit.
  window.ActivateHint(screen.bottomRight() - QPoint(10, 10), text);
  EXPECT_TRUE(screen.contains(window.geometry())) << window.x() << "," << window.y();
  EXPECT_LE(window.width(), screen.width());
  // Wrapped at the screen's width.
  window.ActivateHint(QPoint(20, 20), ToCp1250("Długi opis bez znaczników, ") + text);
  EXPECT_LE(window.width(), screen.width());
  EXPECT_GT(window.height(), 2 * (oneLine.Height() - 2));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Saving an image does not create its directory, and mkpath also succeeds when the directory is
  // already there.
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/hint_window_plain.png"));
}

TEST_F(HintWindowTest, ScreenshotOfAHintWithAPicture) {
  const std::string hint =
      "\xA4"
      "B2"
      "\xA4" +
      ToCp1250("!BGrzejnik płytowy!b C22, typ 22, wysokość 600 mm, długość 1000 mm");
  TQKHintWindow window;
  window.ActivateHint(QPoint(20, 20), hint);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_GT(window.width(), 130);
  // In whole numbers 130 * 3 / 4 is 97.
  EXPECT_GE(window.height(), 130 * 3 / 4);  // the 4 : 3 picture, framed
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  const QImage shot = window.grab().toImage();
  // Checked after the grab, which renders the window, so the picture must have been painted by
  // now.
  EXPECT_GT(picture_.Drawn, 0);
  EXPECT_TRUE(shot.save(QString(HQZ_SHOT_DIR) + "/hint_window.png"));
}

}  // namespace
}  // namespace hqz
