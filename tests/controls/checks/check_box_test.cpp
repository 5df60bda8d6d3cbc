// The check boxes: the read-only Qt box, the painted box's strip, styles,
// states, groups, clicks, measuring and painting.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "checks_test_support.h"
#include "controls/gui/checks/check_box_strip.h"
#include "controls/gui/checks/qk_check_box.h"
#include "core/drawing/colours.h"
#include "core/testing/recording_canvas.h"

namespace hqz {
namespace {

// Cells lie side by side in one row, so cell n begins at column n * kCheckBoxCell: with 18-pixel
// cells, cell 8 covers columns 144 to 161. The cell number isn't checked here, so callers must
// keep it inside the strip.
TBitmap CellOf(const TBitmap& strip, int cell) {
  TBitmap bitmap(kCheckBoxCell, kCheckBoxCell);
  for (int y = 0; y < kCheckBoxCell; ++y)
    for (int x = 0; x < kCheckBoxCell; ++x) bitmap.SetPixel(x, y, strip.Pixel(cell * kCheckBoxCell + x, y));
  return bitmap;
}

// The result points into the canvas's own records, so fetch it again after Clear() or more
// drawing. It is null when no such operation was recorded, which is how a test shows that nothing
// was drawn.
const TCanvasRecord* FirstOp(const TRecordingCanvas& canvas, TCanvasOp op) {
  for (const TCanvasRecord& r : canvas.Records)
    if (r.Op == op) return &r;
  return nullptr;
}

// Restores the shipped strip after a test that replaced it.
class StripGuard {
 public:
  // The strip is shared by all painted boxes, so a replaced one would leak into later tests. A
  // destructor also runs when an ASSERT leaves the test early.
  ~StripGuard() { SetCheckBoxStrip(DrawCheckBoxStrip()); }
};

TEST(CheckBoxStripTest, ShippedStripHoldsFourteenStylesOfFourDistinctCells) {
  const TBitmap strip = DrawCheckBoxStrip();
  // 14 styles of 4 cells of 18 pixels make 14 * 4 * 18 = 1008 columns.
  ASSERT_EQ(strip.Width(), 1008);
  ASSERT_EQ(strip.Height(), 18);
  EXPECT_EQ(StripStyleCount(strip), 14);
  for (int cell = 0; cell < 56; ++cell) {
    const TBitmap c = CellOf(strip, cell);
    // Row 17 is the last of 18, so this is the bottom-left corner, which has to keep the
    // background colour in every cell.
    EXPECT_EQ(c.Pixel(0, 17), kCheckBoxStripBackground) << "cell " << cell;
    // The checked cell differs from the unchecked one, the disabled from the enabled.
    if (cell % 2 == 0) {
      EXPECT_NE(c, CellOf(strip, cell + 1)) << "cell " << cell;
    }
    // The first two cells of a style are the enabled ones and their disabled twins lie two further
    // on. The last cell taken here is 53, so its twin 55 is still on the strip.
    if (cell % 4 < 2) {
      EXPECT_NE(c, CellOf(strip, cell + 2)) << "cell " << cell;
    }
  }
}

// A style is kept between 1 and the number of styles on the current strip. Without a strip the
// upper limit is 14, so 20 becomes 14 and 7 stays 7.
TEST(CheckBoxStripTest, StyleIsClampedToTheStylesOfTheStrip) {
  StripGuard guard;
  struct Case {
    int StripStyles;  // 0: no strip
    int Style;
    int Expected;
  };
  const Case cases[] = {{14, 0, 1}, {14, -4, 1}, {14, 1, 1},  {14, 14, 14}, {14, 20, 14},
                        {2, 20, 2}, {0, 0, 1},   {0, 20, 14}, {0, 7, 7}};
  for (const Case& c : cases) {
    // The strip is replaced before the box is made, since the limit depends on it. A blank bitmap
    // is enough for other counts because the styles are counted from the size: 2 styles give 2 * 4
    // * 18 = 144 columns.
    SetCheckBoxStrip(c.StripStyles == 14  ? DrawCheckBoxStrip()
                     : c.StripStyles == 0 ? TBitmap()
                                          : TBitmap(c.StripStyles * 4 * 18, 18, kCheckBoxStripBackground));
    TQKExtCheckBox box;
    box.SetStyle(c.Style);
    EXPECT_EQ(box.GetStyle(), c.Expected) << c.StripStyles << " styles, style " << c.Style;
  }
}

TEST(ExtCheckBoxTest, WithoutAStripNoBoxIsDrawn) {
  // Declared before the box, so the box is gone by the time the shipped strip is put back.
  StripGuard guard;
  SetCheckBoxStrip(TBitmap());
  TQKExtCheckBox box;
  box.SetStyle(20);
  box.SetChecked(true);
  TRecordingCanvas canvas;
  box.DrawBox(canvas);
  EXPECT_EQ(FirstOp(canvas, TCanvasOp::Draw), nullptr);
  // The background is still filled, so a box without a strip erases its area and leaves only the
  // glyph out.
  ASSERT_NE(FirstOp(canvas, TCanvasOp::FillRect), nullptr);
}

TEST(ExtCheckBoxTest, TheStateChoosesTheCellOfTheStyle) {
  struct Case {
    bool Checked;
    bool Enabled;
    int State;
  };
  // The state works as two bits: 1 for checked and 2 for disabled, so a checked, disabled box has
  // state 3.
  const Case cases[] = {{false, true, 0}, {true, true, 1}, {false, false, 2}, {true, false, 3}};
  for (const int style : {1, 3, 14})
    for (const Case& c : cases) {
      TQKExtCheckBox box;
      box.SetStyle(style);
      box.SetChecked(c.Checked);
      box.setEnabled(c.Enabled);
      // Styles count from 1 and cells from 0. Style 3, checked and disabled, gives (3 - 1) * 4 + 3
      // = 11.
      const int cell = (style - 1) * 4 + c.State;
      EXPECT_EQ(box.StripCell(), cell);
      TRecordingCanvas canvas;
      box.DrawBox(canvas);
      const TCanvasRecord* draw = FirstOp(canvas, TCanvasOp::Draw);
      ASSERT_NE(draw, nullptr);
      EXPECT_EQ(draw->Bitmap, CellOf(CheckBoxStrip(), cell)) << "style " << style << " state " << c.State;
      EXPECT_EQ(draw->Transparent, kCheckBoxStripBackground);
      // 100 x 17: the 18-pixel glyph at the left edge, centred by (17 - 18) div 2.
      EXPECT_EQ(draw->Rect.Left, 0);
      // -1 div 2 is cut towards zero and gives 0. Rounding down would give -1 and lose the glyph's
      // top row.
      EXPECT_EQ(draw->Rect.Top, 0);
    }
}

TEST(ExtCheckBoxTest, OwnPicturesReplaceTheCellsAndTheirBottomLeftPixelIsTransparent) {
  TQKExtCheckBox box;
  // The positions expected below are worked out for 100 x 30, so the box must not size itself to
  // its contents.
  box.SetAutoSize(false);
  box.resize(100, 30);
  TBitmap checked(10, 10, clRed);
  // Only the bottom-left pixel is lime, so the transparent colour shows which pixel it was read
  // from.
  checked.SetPixel(0, 9, clLime);
  box.SetGlyphChecked(checked);
  box.SetChecked(true);
  box.SetAlignment(TQKCBAlignment::taLeftJustify);
  TRecordingCanvas canvas;
  box.DrawBox(canvas);
  const TCanvasRecord* draw = FirstOp(canvas, TCanvasOp::Draw);
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(draw->Bitmap, checked);
  EXPECT_EQ(draw->Transparent, clLime);
  // The glyph box is 18 wide (the empty unchecked glyph counts as the strip's
  // height) at the right edge; the picture centred in it.
  EXPECT_EQ(draw->Rect.Left, 100 - 18 + 4);
  // The 10-pixel picture sits (18 - 10) / 2 = 4 inside the 18-pixel glyph box, which starts at row
  // (30 - 18) / 2 = 6, so the top is 10.
  EXPECT_EQ(draw->Rect.Top, (30 - 18) / 2 + 4);
  box.SetChecked(false);
  canvas.Clear();
  box.DrawBox(canvas);
  // There is no picture of its own for the unchecked state, so the box falls back to the strip.
  // Cell 8 is (3 - 1) * 4 + 0, which means that a new box has style 3.
  EXPECT_EQ(FirstOp(canvas, TCanvasOp::Draw)->Bitmap, CellOf(CheckBoxStrip(), 8));
}

TEST(ExtCheckBoxTest, CaptionRectangleFollowsTheAlignment) {
  TQKExtCheckBox box;
  box.SetCaption("abc");
  box.SetAutoSize(false);
  box.resize(100, 30);
  TRecordingCanvas canvas;
  const TRect right = box.DrawBox(canvas);
  // Read after drawing, when the canvas holds the font the box has used. The recording canvas
  // counts a plain character as Size wide and a line as twice Size high.
  const int s = canvas.Font.Size;
  const int tw = 3 * s, th = 2 * s;
  // The text starts 2 pixels after the 18-pixel glyph. With a font size of 8, tw is 24 and th is
  // 16, so the rectangle is {20, 6, 48, 24}; the limits of 0 and 100 keep it inside the box.
  EXPECT_EQ(right, (TRect{20, std::max((30 - th) / 2 - 1, 0), std::min(18 + tw + 6, 100), (30 - th) / 2 + 1 + th}));
  const std::vector<TCanvasRecord> runs = canvas.TextRuns();
  ASSERT_FALSE(runs.empty());
  // The text itself begins one pixel inside the rectangle, whose left edge is 20.
  EXPECT_EQ(runs.front().X, 21);
  box.SetAlignment(TQKCBAlignment::taLeftJustify);
  canvas.Clear();
  const TRect left = box.DrawBox(canvas);
  // With the glyph on the right, the caption may reach no further than column 100 - 18 - 2 = 80. A
  // font size of 8 gives {0, 5, 26, 25}.
  EXPECT_EQ(left, (TRect{0, std::max((30 - th) / 2 - 2, 0), std::min(tw + 2, 100 - 18 - 2), (30 - th) / 2 + 2 + th}));
}

TEST(ExtCheckBoxTest, DisabledCaptionIsEngraved) {
  TQKExtCheckBox box;
  box.SetCaption("abc");
  box.setEnabled(false);
  TRecordingCanvas canvas;
  box.DrawBox(canvas);
  const std::vector<TCanvasRecord> runs = canvas.TextRuns();
  ASSERT_EQ(runs.size(), 2u);
  // The white copy, one pixel lower and further right, has to come first. In the other order it
  // would cover parts of the gray text.
  EXPECT_EQ(runs[0].Font.Color, clWhite);
  EXPECT_EQ(runs[1].Font.Color, clGrayText);
  EXPECT_EQ(runs[0].X, runs[1].X + 1);
  EXPECT_EQ(runs[0].Y, runs[1].Y + 1);
}

TEST(ExtCheckBoxTest, AutoSizeMeasuresTheMarkedUpCaption) {
  TQKExtCheckBox box;
  box.SetCaption("ab!Bcd!b");
  TRecordingCanvas canvas;
  const TSize size = box.MeasureSize(canvas);
  const int s = canvas.Font.Size;
  // Two plain and two bold characters of the recording canvas.
  EXPECT_EQ(size.cx, 18 + 2 + (2 * s + 2 * (s + 2)) + 2);
  EXPECT_EQ(size.cy, std::max(18, 2 * s + 2));
  box.SetGlyphUnChecked(TBitmap(30, 24, clRed));
  canvas.Clear();
  // The picture's 30 x 24 takes the place of the 18 x 18 cell, though only the unchecked state has
  // one. With a font size of 8 the result is 70 x 24.
  EXPECT_EQ(box.MeasureSize(canvas), (TSize{30 + 2 + 4 * s + 4 + 2, std::max(24, 2 * s + 2)}));
}

TEST(ExtCheckBoxTest, CaptionWithBoldCodesIsDrawnPartlyInBold) {
  TQKExtCheckBox box;
  box.SetCaption("ab!Bcd!b");
  TRecordingCanvas canvas;
  box.DrawBox(canvas);
  const std::vector<TCanvasRecord> runs = canvas.TextRuns();
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].Text, "ab");
  EXPECT_FALSE(runs[0].Font.Has(fsBold));
  EXPECT_EQ(runs[1].Text, "cd");
  EXPECT_TRUE(runs[1].Font.Has(fsBold));
  // The bold run starts where the two plain characters end, so each run must move the pen by its
  // own width.
  EXPECT_EQ(runs[1].X, runs[0].X + 2 * canvas.Font.Size);
}

// The boxes are children of one parent, which makes them siblings for the grouping and deletes
// them at the end. The vector only refers to them.
struct TGroupFixture {
  QWidget parent;
  std::vector<TQKExtCheckBox*> boxes;
  TQKExtCheckBox* Add(int groupIndex, bool allowAllUp = true) {
    auto* box = new TQKExtCheckBox(&parent);
    box->GroupIndex = groupIndex;
    box->AllowAllUp = allowAllUp;
    boxes.push_back(box);
    return box;
  }
};

TEST(ExtCheckBoxTest, GroupedBoxUncheckedOnlyInAPositiveGroupThatAllowsAllUp) {
  struct Case {
    int GroupIndex;
    bool AllowAllUp;
    bool CheckedAfterSecondClick;
  };
  // The first click checks the box in each case and the second one decides. Group 0 is no group,
  // so the box is unchecked even without AllowAllUp, while in group -1 it stays checked even with
  // it.
  const Case cases[] = {{2, false, true}, {2, true, false}, {0, false, false}, {-1, true, true}};
  for (const Case& c : cases) {
    TGroupFixture f;
    TQKExtCheckBox* box = f.Add(c.GroupIndex, c.AllowAllUp);
    int clicks = 0;
    box->OnClick = [&clicks] { ++clicks; };
    box->Click();
    box->Click();
    EXPECT_EQ(box->GetChecked(), c.CheckedAfterSecondClick) << c.GroupIndex << " " << c.AllowAllUp;
    // The click event comes with both clicks, also when the second one leaves the box checked.
    EXPECT_EQ(clicks, 2);
  }
}

TEST(ExtCheckBoxTest, CheckingOneBoxUnchecksTheWritableBoxesOfItsGroup) {
  TGroupFixture f;
  TQKExtCheckBox* a = f.Add(2);
  TQKExtCheckBox* b = f.Add(2);
  TQKExtCheckBox* readOnly = f.Add(2);
  TQKExtCheckBox* other = f.Add(3);
  for (TQKExtCheckBox* box : {b, readOnly, other}) box->SetChecked(true);
  readOnly->ReadOnly = true;
  int changes = 0;
  b->OnClick = [&changes] { ++changes; };
  a->SetChecked(true);
  EXPECT_TRUE(a->GetChecked());
  EXPECT_FALSE(b->GetChecked());
  // ReadOnly also protects a box from its neighbours, so a group can show two checked boxes at
  // once.
  EXPECT_TRUE(readOnly->GetChecked());
  EXPECT_TRUE(other->GetChecked());
  EXPECT_EQ(changes, 0);  // unchecked without events
}

TEST(ExtCheckBoxTest, ReadOnlyBoxKeepsItsStateButFiresItsEvents) {
  for (const bool readOnly : {false, true}) {
    TQKExtCheckBox box;
    box.ReadOnly = readOnly;
    std::vector<std::string> events;
    box.OnClick = [&] { events.push_back("click"); };
    box.OnChange = [&](TQKCustomExtCheckBox&, bool checked) { events.push_back(checked ? "on" : "off"); };
    box.Click();
    EXPECT_EQ(box.GetChecked(), !readOnly);
    // The click event comes before the change event. A read-only box sends both, and the change
    // event then carries the old state, so a handler can't take it as proof that the state has
    // changed.
    EXPECT_EQ(events, (std::vector<std::string>{"click", readOnly ? "off" : "on"}));
  }
}

TEST(ExtCheckBoxWindowTest, MouseSpaceAndDoubleClickClickTheBox) {
  QWidget window;
  window.resize(200, 60);
  auto* box = new TQKExtCheckBox(&window);
  box->SetCaption("Opcja");
  int clicks = 0;
  box->OnClick = [&clicks] { ++clicks; };
  // The box can only take the keyboard focus, checked below, in an active window.
  ShowActive(window);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(box->GetChecked());
  EXPECT_TRUE(box->hasFocus());
  QTest::keyClick(box, Qt::Key_Space);
  EXPECT_FALSE(box->GetChecked());
  // A double click: a click, then the second press and the double-click
  // event, which clicks once more, and a release that does not.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(5, 5));
  // One mouse click, one space, one more click and one from the double click make four. An even
  // number of toggles from unchecked ends unchecked.
  EXPECT_EQ(clicks, 4);
  EXPECT_FALSE(box->GetChecked());
}

TEST(ExtCheckBoxWindowTest, PaintsTheStripCellsOnTheControlsColour) {
  QWidget window;
  window.resize(14 * 40, 4 * 24);
  std::vector<TQKExtCheckBox*> boxes;
  for (int style = 1; style <= 14; ++style)
    for (int state = 0; state < 4; ++state) {
      auto* box = new TQKExtCheckBox(&window);
      box->SetAutoSize(false);
      // Each box is 36 x 20 in a raster of 40 x 24, so no box covers another's pixels.
      box->setGeometry((style - 1) * 40, state * 24, 36, 20);
      box->SetColor(clWhite);
      box->SetStyle(style);
      // Bit 0 of the state is checked and bit 1 is disabled, the same order as the cells of a
      // style.
      box->SetChecked((state & 1) != 0);
      box->setEnabled((state & 2) == 0);
      boxes.push_back(box);
    }
  ShowActive(window);
  const QImage shot = Shot(window, "checks_ext_check_box_styles");
  const TBitmap& strip = CheckBoxStrip();
  for (const TQKExtCheckBox* box : boxes) {
    const TBitmap cell = CellOf(strip, box->StripCell());
    const int top = (20 - 18) / 2;
    for (int y = 0; y < 18; ++y)
      for (int x = 0; x < 18; ++x) {
        // Background pixels of the strip are transparent, so the control's own white must show
        // there; all others must match exactly.
        const TColor want = cell.Pixel(x, y) == kCheckBoxStripBackground ? clWhite : cell.Pixel(x, y);
        // ASSERT stops at the first wrong pixel, which keeps one bad cell from reporting hundreds
        // of failures.
        ASSERT_EQ(PixelAt(shot, box->x() + x, box->y() + top + y), want) << "cell " << box->StripCell();
      }
  }
}

TEST(ExtCheckBoxWindowTest, CaptionWithMarkupAndFocusRectangle) {
  QWidget window;
  window.resize(220, 40);
  auto* box = new TQKExtCheckBox(&window);
  box->move(4, 4);
  box->SetColor(clWhite);
  box->SetCaption("Zwyk\xB3y !Bpogrubiony!b");
  ShowActive(window);
  box->setFocus();
  const QImage shot = Shot(window, "checks_ext_check_box_caption");
  EXPECT_GT(box->width(), 18 + 4);
  // The caption is drawn somewhere right of the glyph in a dark colour.
  bool ink = false;
  // The box starts at column 4, and its glyph and gap take the next 20, so dark pixels of the
  // glyph can't count as caption.
  for (int x = 4 + 20; x < 4 + box->width(); ++x)
    for (int y = 4; y < 4 + box->height(); ++y) ink = ink || qGray(shot.pixel(x, y)) < 96;
  EXPECT_TRUE(ink);
  EXPECT_GE(CheckBoxPaintBuffer().width(), box->width());
}

TEST(QKCheckBoxTest, ReadOnlyBoxIgnoresClicksAndSpace) {
  for (const bool readOnly : {false, true}) {
    QWidget window;
    window.resize(160, 40);
    auto* box = new TQKCheckBox(&window);
    box->setText("Opcja");
    box->ReadOnly = readOnly;
    // The click below lands at x 8, half way down, which needs the box at the height of its own
    // contents.
    box->adjustSize();
    int clicked = 0;
    QObject::connect(box, &QAbstractButton::clicked, [&clicked] { ++clicked; });
    ShowActive(window);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    EXPECT_EQ(box->isChecked(), !readOnly);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    // Both cases end unchecked, but by different ways: the writable box was checked by the click
    // and unchecked by the space, while the read-only one never changed.
    EXPECT_FALSE(box->isChecked());
    // Read-only blocks the change of state, not the signal: clicked() still comes for the mouse
    // and for the key.
    EXPECT_EQ(clicked, 2);
    Shot(window, readOnly ? "checks_qk_check_box_read_only" : "checks_qk_check_box");
  }
}

}  // namespace
}  // namespace hqz
