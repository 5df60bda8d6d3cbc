/*
 * Checks how a font window turns its character cell into a row height and scroller units, and how
 * fonts, painting, the wheel and hints behave on top of that. Windows with a fixed cell give
 * numbers that do not depend on the installed fonts, while other cases measure the real table
 * font. A scroller is handed over through SetScroller and from then on follows the window's size
 * and cell. The core globals are shared by the whole process, so the fixture resets them around
 * each test.
 */
#include "core/gui/font_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>
#include <optional>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/drawing/drawing_globals.h"
#include "core/gui/qt_canvas.h"
#include "core/gui/scroller.h"
#include "core/testing/recording_message_boxes.h"
#include "core/text/string_table.h"
#include "core/values/no_value.h"

namespace hqz::test {
namespace {

// A window whose font cell is the one given, whatever the font.
class TFixedCellWindow : public TFontWindow {
 public:
  // The base constructor cannot reach the MeasureCharCell below, as virtual calls made during it
  // stop at the base class. Calling FontChanged here, with cell_ already set, makes the window
  // take the given cell.
  explicit TFixedCellWindow(TCharCell cell = {}) : cell_(cell) { FontChanged(); }
  void SetCell(TCharCell cell) {
    cell_ = cell;
    FontChanged();
  }

 protected:
  TCharCell MeasureCharCell(const TFont&) const override { return cell_; }

 private:
  TCharCell cell_;
};

class FontWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetCoreGlobals();
    LoadDefaultStringTable();
  }
  void TearDown() override { ResetCoreGlobals(); }
};

TEST_F(FontWindowTest, TheDefaultCellGivesRowsOf35Pixels) {
  TFixedCellWindow window;
  EXPECT_EQ(window.CharWidth(), 10);
  EXPECT_EQ(window.CharHeight(), 20);
  EXPECT_EQ(window.ExternalLeading(), 5);
  EXPECT_EQ(window.ccYMul(), 1.4);
  // The factor covers the height and the leading together: (20 + 5) * 1.4 = 35.
  EXPECT_EQ(window.RowHeight(), 35);

  window.SetScroller(
      std::make_unique<TScroller>(window, window.WindowStyle(), window.CharWidth(), window.RowHeight(), 0, 0));
  window.resize(200, 405);
  window.show();
  EXPECT_EQ(window.Scroller()->YPage, 10);  // Trunc(405 / 35) - 1
  // The same rule across: 200 / 10 - 1 = 19.
  EXPECT_EQ(window.Scroller()->XPage, 19);

  window.SetccYMul(2.0);
  EXPECT_EQ(window.RowHeight(), 50);
  EXPECT_EQ(window.Scroller()->YUnit(), 50);
  // 405 / 50 is cut to 8, less 1 gives 7.
  EXPECT_EQ(window.Scroller()->YPage, 7);

  // A new cell lays the window out again.
  window.SetCell({8, 13, 0});
  // The factor of 2.0 still holds: (13 + 0) * 2.0 = 26. Across, the page becomes 200 / 8 - 1 = 24.
  EXPECT_EQ(window.RowHeight(), 26);
  EXPECT_EQ(window.Scroller()->XUnit(), 8);
  EXPECT_EQ(window.Scroller()->YUnit(), 26);
  EXPECT_EQ(window.Scroller()->XPage, 24);
}

TEST_F(FontWindowTest, RowFactorOutsideItsRangeIsRefused) {
  // Collects the message boxes in Calls, so it has to exist before the first value is refused.
  TRecordingMessageBoxes boxes;
  TFixedCellWindow window;
  window.SetccYMul(1.4);  // the same value: nothing at all
  EXPECT_TRUE(boxes.Calls.empty());

  // Too small, too large and negative: each adds one box and leaves both the factor and the row
  // height alone.
  for (double refused : {0.5, 20.5, -1.0}) {
    window.SetccYMul(refused);
    EXPECT_EQ(window.ccYMul(), 1.4) << refused;
    EXPECT_EQ(window.RowHeight(), 35);
  }
  ASSERT_EQ(boxes.Calls.size(), 3u);
  EXPECT_EQ(boxes.Calls[0].Text, ToCp1250("Wprowadzona wartość !B0.5!b nie mieści się w przedziale 0.9 .. 20."));
  EXPECT_EQ(boxes.Calls[0].Flags & 0xF0, 16u);

  // A missing value is refused as well, but with a message of its own instead of the one about the
  // range.
  window.SetccYMul(kNoValueFloat);
  EXPECT_EQ(window.ccYMul(), 1.4);
  ASSERT_EQ(boxes.Calls.size(), 4u);
  EXPECT_EQ(boxes.Calls[3].Text, ToCp1250("W polu nie została podana prawidłowa wartość liczbowa."));

  // The bounds themselves are accepted.
  window.SetccYMul(0.9);
  EXPECT_EQ(window.RowHeight(), 22);  // Trunc(25 * 0.9) = 22.5 cut
  window.SetccYMul(20);
  EXPECT_EQ(window.RowHeight(), 500);
  EXPECT_EQ(boxes.Calls.size(), 4u);
}

TEST_F(FontWindowTest, TheCellIsMeasuredInTheTableFont) {
  TFontWindow window;
  EXPECT_TRUE(window.DefaultFont());
  EXPECT_EQ(window.Font(), DrawingGlobals().TableFont);
  EXPECT_EQ(window.Font().Name, "Courier New");

  const QFont qfont = ToQFont(window.Font(), window.viewport()->logicalDpiY());
  const QFontMetrics metrics(qfont, window.viewport());
  const int sampleWidth = metrics.horizontalAdvance(QStringLiteral("88888W"));
  const int height = metrics.ascent() + metrics.descent();
  // The width is the average over the six sample characters, with halves rounded to the even
  // number: a sample 51 pixels wide gives 8.5 and so 8.
  EXPECT_EQ(window.CharWidth(), static_cast<int32_t>(RoundHalfEven(sampleWidth / 6.0)));
  EXPECT_EQ(window.CharHeight(), height);
  // A font may report a negative leading; it counts as 0 so that it cannot shrink the row.
  EXPECT_EQ(window.ExternalLeading(), std::max(metrics.leading(), 0));
  EXPECT_EQ(window.RowHeight(),
            static_cast<int32_t>(std::trunc((window.CharHeight() + window.ExternalLeading()) * 1.4)));
  EXPECT_GT(window.CharWidth(), 0);
  EXPECT_GT(window.CharHeight(), 0);
}

TEST_F(FontWindowTest, FontChangesFollowTheDefaultFontSwitch) {
  TFontWindow window;
  const int32_t tableHeight = window.CharHeight();
  TFont large = window.Font();
  large.Size = 30;

  // With the default font on, the table font wins.
  window.SetFont(large);
  EXPECT_EQ(window.Font(), DrawingGlobals().TableFont);
  EXPECT_EQ(window.CharHeight(), tableHeight);

  // The switch has to go off first: as shown above, SetFont has no effect on the window's font
  // while it is on.
  window.SetDefaultFont(false);
  window.SetFont(large);
  EXPECT_EQ(window.Font().Size, 30);
  EXPECT_GT(window.CharHeight(), tableHeight);
  EXPECT_GT(window.RowHeight(), window.CharHeight());

  // Back to the table font, which the options changed meanwhile.
  DrawingGlobals().TableFont.Size = 12;
  // Takes the table font as it is now, size 12, and not as it was when the window was made.
  window.SetDefaultFont(true);
  EXPECT_EQ(window.Font().Size, 12);
}

TEST_F(FontWindowTest, OpenWindowsFollowAChangeOfTheTableFont) {
  // Installed before the font changes, so that SetTableFont reaches the windows that are already
  // open.
  InstallTableFontFollower();
  TFontWindow table, own;
  own.SetDefaultFont(false);
  TFont ownFont = own.Font();
  ownFont.Name = "DejaVu Sans Mono";
  own.SetFont(ownFont);
  // Row heights from before the change: the window on the table font must grow, the one with its
  // own font must not.
  const int32_t ownRow = own.RowHeight(), tableRow = table.RowHeight();

  TFont large = DrawingGlobals().TableFont;
  large.Size = 24;
  SetTableFont(large);
  EXPECT_EQ(table.Font(), large);
  EXPECT_GT(table.RowHeight(), tableRow);
  EXPECT_EQ(own.Font(), ownFont);
  EXPECT_EQ(own.RowHeight(), ownRow);
  // A window opened later takes the new font at once.
  TFontWindow later;
  EXPECT_EQ(later.RowHeight(), table.RowHeight());
  // The table font belongs to the whole process, so the large one must not stay for later tests.
  ResetDrawingGlobals();
}

// Records what each paint hands to Paint.
class TPaintWindow : public TFixedCellWindow {
 public:
  int Paints = 0;
  // Empty until the first paint, so the test makes sure that Paints is above 0 before reading it.
  std::optional<TFont> PaintFont;
  TColor PaintBrush = clNone;
  QTransform PaintTransform;

 protected:
  void Paint(TCanvas& canvas, const QRect&) override {
    ++Paints;
    PaintFont = canvas.Font;
    PaintBrush = canvas.Brush.Color;
    // Copied during the paint, as the painter is not available afterwards. The cast to a reference
    // throws if the canvas is not a TQtCanvas.
    PaintTransform = dynamic_cast<TQtCanvas&>(canvas).Painter().transform();
  }
};

TEST_F(FontWindowTest, PaintGetsTheFontTheColourAndTheScrolledOrigin) {
  TPaintWindow window;
  window.SetScroller(std::make_unique<TScroller>(window, window.WindowStyle(), 10, 35, 100, 100));
  window.resize(300, 200);
  window.show();
  // A repaint does nothing on a widget that is not visible, so the window must be on screen first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.Scroller()->ScrollTo(2, 3);
  window.viewport()->repaint();
  ASSERT_GT(window.Paints, 0);
  EXPECT_EQ(*window.PaintFont, window.Font());
  EXPECT_EQ(window.PaintBrush, FromQColor(window.viewport()->palette().color(window.viewport()->backgroundRole())));
  // The origin moves against the scrolling: 2 units of 10 pixels and 3 units of 35 give -20 and
  // -105.
  EXPECT_EQ(window.PaintTransform.dx(), -20);
  EXPECT_EQ(window.PaintTransform.dy(), -105);
  // The bars' thumbs follow the position after painting.
  EXPECT_EQ(window.verticalScrollBar()->value(), 3);
  EXPECT_EQ(window.horizontalScrollBar()->value(), 2);
}

TEST_F(FontWindowTest, TheWheelScrollsOneLinePerTurn) {
  TFixedCellWindow window;
  window.SetScroller(std::make_unique<TScroller>(window, window.WindowStyle(), 10, 35, 10, 50));
  window.resize(200, 200);
  window.show();
  window.Scroller()->ScrollTo(0, 10);
  // Makes one line two units, so the position goes 10, 8, 6 and back to 8.
  window.Scroller()->YLine = 2;
  // Sent to the viewport, which is where a scroll area receives its wheel events.
  auto wheel = [&](int delta) {
    QWheelEvent event(QPointF(20, 20), window.viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window.viewport(), &event);
  };
  wheel(120);
  EXPECT_EQ(window.Scroller()->YPos(), 8);
  wheel(360);  // one line per message, whatever the delta
  EXPECT_EQ(window.Scroller()->YPos(), 6);
  wheel(-120);
  EXPECT_EQ(window.Scroller()->YPos(), 8);
  EXPECT_EQ(window.Scroller()->XPos(), 0);
}

TEST_F(FontWindowTest, HintsShowOnlyWhileTheOptionIsOn) {
  TFixedCellWindow window;
  window.setToolTip(QStringLiteral("Podpowiedź"));
  window.resize(200, 200);
  window.show();
  // Sends the event directly, without waiting for a mouse to rest over the window.
  auto askHint = [&] {
    QHelpEvent event(QEvent::ToolTip, QPoint(20, 20), window.mapToGlobal(QPoint(20, 20)));
    QCoreApplication::sendEvent(&window, &event);
  };
  // The off case comes first, as a hint already on show would spoil the check. The option is read
  // at each request, so the same window obeys the change.
  CoreGlobals().ShowHints = false;
  askHint();
  EXPECT_FALSE(QToolTip::isVisible());
  CoreGlobals().ShowHints = true;
  askHint();
  EXPECT_TRUE(QToolTip::isVisible());
  // The hint belongs to the application and not to the window, so it would outlast this test.
  QToolTip::hideText();
}

}  // namespace
}  // namespace hqz::test
