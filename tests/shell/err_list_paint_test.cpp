// One row of an error list measured and painted on the recording canvas:
// where the check box, the help button, the number and the text go, the
// colours of the level, of a checked item and of the row under the mouse,
// and the frames of the current row; and the routing of an item to the
// window of its kind.
#include "shell/err_list_paint.h"

#include <gtest/gtest.h>

#include "core/testing/recording_canvas.h"
#include "shell/err_data.h"
#include "shell/err_test.h"
#include "shell/error_places.h"

namespace hqz::test {
namespace {

// The recording canvas' default font (10 points): characters 10 pixels
// wide, 20 high.
class ErrListPaintTest : public TErrTest {
 protected:
  void SetUp() override {
    TErrTest::SetUp();
    view.SetErrData(&data);
    look = ErrRowLookOf(&data, clWindow, clBtnFace, 10, 20);
  }
  TErrorItem& Add(std::unique_ptr<TErrorItem> item) {
    TErrorItem& added = *item;
    data.AddItem(std::move(item));
    data.NotifyChanged();
    return added;
  }
  std::vector<TCanvasRecord> Ops(TCanvasOp op) const {
    std::vector<TCanvasRecord> found;
    for (const TCanvasRecord& r : canvas.Records)
      if (r.Op == op) found.push_back(r);
    return found;
  }
  void Paint(int32_t row, const TErrRowState& state, const TRect& rect) {
    canvas.Clear();
    PaintErrRow(canvas, look, state, *view.RowItem(row), row, *view.Row(row), rect);
  }

  TErrData data;
  TErrListData view;
  TErrRowLook look;
  TRecordingCanvas canvas;
};

TEST_F(ErrListPaintTest, TheRowsPartsLieWhereTheirColumnsAre) {
  Add(TextItem("Brak danych"));
  Add(TextItem("Pod", 2));
  // Margin 5, "1)" 20 wide, check box 15, help button 15, 3 more, 12 per indent level.
  EXPECT_EQ(ErrRowLayoutOf(canvas, look, *view.RowItem(0), 0).TextLeft, 58);
  EXPECT_EQ(ErrRowLayoutOf(canvas, look, *view.RowItem(1), 1).TextLeft, 82);
  // The layout measures "n)" of the row's index: row 9 is "10)".
  EXPECT_EQ(ErrRowLayoutOf(canvas, look, *view.RowItem(0), 9).TextLeft, 68);
  look.ShowErrNumber = false;
  look.ShowHelpBtn = false;
  EXPECT_EQ(ErrRowLayoutOf(canvas, look, *view.RowItem(0), 0).TextLeft, 5 + 15 + 3);
  look.ShowCheckBox = false;
  EXPECT_EQ(ErrRowLayoutOf(canvas, look, *view.RowItem(0), 0).TextLeft, 5);
}

TEST_F(ErrListPaintTest, ARowIsAsHighAsItsWrappedTextAndHalfACharacter) {
  Add(TextItem("aaaa bbbb cccc"));
  // 14 characters from 58: one line in 400 pixels, three lines where a word fits.
  struct TCase {
    int32_t Width;
    int32_t Height;
  };
  for (const TCase c : {TCase{400, 20 + 10}, TCase{58 + 40 + 6, 3 * 20 + 10}}) {
    SCOPED_TRACE(c.Width);
    TErrorItemLink& link = *view.Row(0);
    EXPECT_EQ(MeasureErrRow(canvas, look, *view.RowItem(0), 0, link, c.Width), c.Height);
    EXPECT_EQ(link.RowHeight, c.Height);
    EXPECT_EQ(link.TextLeft, 58);
  }
}

TEST_F(ErrListPaintTest, TheCurrentRowWithItsGlyphsNumberAndText) {
  TErrorItem& item = Add(TextItem("Brak"));
  item.OwnLevel = 4;
  item.HelpContext = 7;
  const TRect rect{0, 40, 300, 70};
  TErrRowState state;
  state.Current = true;
  state.Focused = true;
  Paint(0, state, rect);
  const auto fills = Ops(TCanvasOp::FillRect);
  ASSERT_GE(fills.size(), 2u);
  EXPECT_EQ(fills[0].Rect, rect);
  EXPECT_EQ(fills[0].Brush.Color, clBtnFace);
  // The check box, 12 x 12 at 25, 9 below the row's top, in the red of level 4.
  EXPECT_EQ(fills[1].Rect, (TRect{25, 49, 37, 61}));
  EXPECT_EQ(fills[1].Brush.Color, 0x0000FF);
  const auto glyphs = Ops(TCanvasOp::Draw);
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].Bitmap, ErrUncheckedGlyph());
  EXPECT_EQ((TPoint{glyphs[0].X, glyphs[0].Y}), (TPoint{25, 49}));
  EXPECT_EQ(glyphs[1].Bitmap, ErrHelpGlyph());
  EXPECT_EQ((TPoint{glyphs[1].X, glyphs[1].Y}), (TPoint{40, 49}));
  const auto texts = canvas.TextRuns();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Text, "1)");
  EXPECT_EQ((TPoint{texts[0].X, texts[0].Y}), (TPoint{5, 45}));
  EXPECT_EQ(texts[1].Text, "Brak");
  EXPECT_EQ((TPoint{texts[1].X, texts[1].Y}), (TPoint{58, 45}));
  EXPECT_EQ(texts[1].Font.Color, clBlack);
  EXPECT_EQ(texts[1].Brush.Color, clBtnFace);
  // The grey frame of the box, then the black rectangle of the focused current row.
  const auto frames = Ops(TCanvasOp::Rectangle);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].Rect, (TRect{25, 49, 37, 61}));
  EXPECT_EQ(frames[0].Pen.Color, clGray);
  EXPECT_EQ(frames[1].Rect, rect);
  EXPECT_EQ(frames[1].Pen.Color, clBlack);
  // Inside it the raised frame: white top and left, shadow bottom and right.
  const auto lines = Ops(TCanvasOp::Line);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].Pen.Color, clWhite);
  EXPECT_EQ(lines[1].Pen.Color, clWhite);
  EXPECT_EQ(lines[2].Pen.Color, clBtnShadow);
  EXPECT_EQ(lines[3].Pen.Color, clBtnShadow);
}

TEST_F(ErrListPaintTest, CheckedHotAndBoxlessRowsAsTheyAreDrawn) {
  TErrorItem& checked = Add(TextItem("a"));
  checked.SetChecked(true);
  Add(TextItem("b"));
  TErrorItem& boxless = Add(TextItem("c", 0, TErrorItem::efDefault));
  boxless.OwnLevel = 6;
  const TRect rect{0, 0, 300, 30};
  struct TCase {
    int32_t Row;
    bool Hot;
    int32_t HotPart;
    TColor TextColor;
    bool Underline;
    TColor TextBrush;
    size_t Glyphs;
  };
  const TCase cases[] = {
      // A checked item: the checked glyph and grey text.
      {0, false, kErrPartText, clGrayText, false, clWindow, 1},
      // Under the mouse: the highlight colour, underlined.
      {1, true, kErrPartText, clHighlight, true, clWindow, 1},
      // No check box: the yellow of level 6 behind the text; no number.
      {2, false, kErrPartText, clBlack, false, 0x00FFFF, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Row);
    TErrRowState state;
    state.Hot = c.Hot;
    state.HotPart = c.HotPart;
    Paint(c.Row, state, rect);
    const auto texts = canvas.TextRuns();
    ASSERT_FALSE(texts.empty());
    const TCanvasRecord& text = texts.back();
    EXPECT_EQ(text.Font.Color, c.TextColor);
    EXPECT_EQ(text.Font.Has(fsUnderline), c.Underline);
    EXPECT_EQ(text.Brush.Color, c.TextBrush);
    EXPECT_EQ(Ops(TCanvasOp::Draw).size(), c.Glyphs);
    if (c.Row == 0) {
      EXPECT_EQ(Ops(TCanvasOp::Draw)[0].Bitmap, ErrCheckedGlyph());
    }
    EXPECT_EQ(texts.size(), c.Row == 2 ? 1u : 2u);
  }
}

TEST_F(ErrListPaintTest, TheHotBoxAndButtonGetAHighlightFrame) {
  TErrorItem& item = Add(TextItem("a"));
  item.HelpContext = 3;
  TErrRowState state;
  state.Hot = true;
  for (const int32_t part : {kErrPartCheckBox, kErrPartHelpBtn}) {
    SCOPED_TRACE(part);
    state.HotPart = part;
    Paint(0, state, {0, 0, 300, 30});
    const auto frames = Ops(TCanvasOp::Rectangle);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].Pen.Color, clHighlight);
    // 3 pixels larger around the box, 2 around the button.
    const TRect expected = part == kErrPartCheckBox ? TRect{24, 8, 39, 23} : TRect{39, 8, 53, 22};
    EXPECT_EQ(frames[1].Rect, expected);
  }
}

TEST_F(ErrListPaintTest, TheCurrentRowOfAListWithoutFocusIsDotted) {
  Add(TextItem("a", 0, TErrorItem::efDefault));
  TErrRowState state;
  state.Current = true;
  Paint(0, state, {0, 0, 8, 6});
  EXPECT_TRUE(Ops(TCanvasOp::Rectangle).empty());
  // Every other pixel of the edge: 4 on each long side, 2 between the corners of each short one.
  const auto dots = Ops(TCanvasOp::Line);
  EXPECT_EQ(dots.size(), 4u + 4u + 2u + 2u);
  for (const auto& dot : dots) EXPECT_EQ(std::abs(dot.To.X - dot.X) + std::abs(dot.To.Y - dot.Y), 1);
}

class TRecordingPlace : public IErrorPlaceWindow {
 public:
  void ShowErrorPlace(const TErrorItem& item) override { Shown.push_back(item.GetText()); }
  std::vector<std::string> Shown;
};

TEST_F(ErrListPaintTest, AnItemOpensTheWindowOfItsKind) {
  TRecordingPlace rooms, floors;
  EXPECT_EQ(InstallErrorPlaceWindow(3, &rooms), nullptr);
  EXPECT_EQ(InstallErrorPlaceWindow(4, &floors), nullptr);
  auto item = TextItem("x");
  struct TCase {
    uint16_t Kind;
    bool Shown;
  };
  for (const TCase c : {TCase{3, true}, TCase{4, true}, TCase{5, false}, TCase{TErrorItem::kNoErrorType, false}}) {
    item->ErrorType = c.Kind;
    EXPECT_EQ(ShowErrorPlace(*item), c.Shown) << c.Kind;
  }
  EXPECT_EQ(rooms.Shown.size(), 1u);
  EXPECT_EQ(floors.Shown.size(), 1u);
  EXPECT_EQ(InstallErrorPlaceWindow(3, nullptr), &rooms);
  item->ErrorType = 3;
  EXPECT_FALSE(ShowErrorPlace(*item));
}

}  // namespace
}  // namespace hqz::test
