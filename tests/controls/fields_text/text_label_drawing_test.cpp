// What the field-bound text label measures for each display style, and where
// its auto-sized bounds lie.
#include "controls/gui/fields/text_label_drawing.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/testing/recording_canvas.h"
#include "records/binding/record_fixture.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

// Measures and draws on a recording canvas, so sizes are exact numbers that do not depend on
// installed fonts. The field hands out a glyph and a picture through its handlers.
class TextLabelSizeTest : public test::TRecordFixture {
 protected:
  void SetUp() override {
    TRecordFixture::SetUp();
    field = Add<TDataStringField>("PF_Text");
    field->OnGetGlyph = [this](TCustomQKField&, bool, const TBitmap*& bitmap, int64_t&, bool&) {
      // The flag is read at each call, so a test can take the picture away between two
      // measurements. When it is false the handler leaves the bitmap as it got it.
      if (withPicture) bitmap = &glyph;
    };
    field->OnGetPicture = [this](TCustomQKField&, bool, TItemPicture& picture, int64_t&, bool&) {
      if (withPicture) picture.Glyph = &glyph;
    };
  }
  TRecordingCanvas canvas;  // Size 10: 10 pixels a character, 20 high
  // Higher than the text at size 10 (20) and lower than at size 15 (30), so the rows show that the
  // larger height wins.
  TBitmap glyph{16, 24};
  bool withPicture = true;
  TDataStringField* field = nullptr;
};

// The text "abc" is three times the font size wide and twice the font size high. With a picture
// the width is text + picture + gap, the gap being size / 5 + 1 in whole numbers: 45 + 16 + 4 = 65
// at size 15. At size 4 the division gives 0, so the gap is 1 and the width 12 + 8 + 1 = 21.
// Without a picture the gap goes too.
TEST_F(TextLabelSizeTest, EachDisplayStyleMeasuresTextGlyphOrPictureWithTheGap) {
  struct TCase {
    TDisplayStyle Style;
    int32_t PictureWidth;
    bool WithPicture;
    int FontSize;
    TSize Size;
  } const cases[] = {
      {dsCaption, 0, true, 10, {30, 20}},
      {dsIdStr, 25, true, 10, {30, 20}},
      {dsId, 0, true, 10, {30, 20}},
      {dsGlyph, 0, true, 10, {16, 24}},    // the glyph's own width and height
      {dsGlyph, 25, true, 10, {25, 24}},   // PictureWidth
      {dsGlyph, 25, false, 10, {0, 0}},    // no glyph: nothing
      {dsPicture, 0, true, 10, {20, 20}},  // as wide as "Śy" is high
      {dsPicture, 25, true, 10, {25, 20}},
      {dsPicture, 0, false, 10, {0, 0}},
      {dsCaptionGlyph, 0, true, 10, {30 + 16 + 3, 24}},  // gap 10 / 5 + 1; the glyph's height
      {dsIdStrGlyph, 25, true, 10, {30 + 25 + 3, 24}},
      {dsIdGlyph, 0, false, 10, {30, 20}},                 // no glyph: the text alone
      {dsCaptionGlyph, 0, true, 15, {45 + 16 + 4, 30}},    // gap 15 / 5 + 1; the text is higher
      {dsCaptionPicture, 0, true, 10, {30 + 20 + 3, 20}},  // the picture as wide as the height
      {dsIdStrPicture, 25, true, 10, {30 + 25 + 3, 20}},
      {dsIdPicture, 0, false, 10, {30, 20}},
      {dsCaptionPicture, 0, true, 4, {12 + 8 + 1, 8}},  // gap 4 / 5 + 1
  };
  for (const TCase& c : cases) {
    // The style is set on the field because MeasureTextLabel has no style argument and takes it
    // from there.
    field->SetDisplayStyle(c.Style);
    withPicture = c.WithPicture;
    canvas.Font.Size = c.FontSize;
    EXPECT_EQ(MeasureTextLabel(canvas, *field, c.PictureWidth, "abc"), c.Size)
        << "style " << int(c.Style) << ", picture width " << c.PictureWidth << ", size " << c.FontSize;
  }
}

TEST_F(TextLabelSizeTest, ALookupFieldLetsItsLookupMeasureTheValuesItem) {
  auto* lookUp = module.CreateComponent<TLookUp>("LUp_Kind");
  lookUp->GetItemList().Add(std::make_unique<TLookUpItem>("Okno", 1));
  lookUp->GetItemList().Add(std::make_unique<TLookUpItem>("Drzwi zewn", 2));
  auto* kind = Add<TDataLookUpField>("PF_Kind");
  kind->SetLookUp(lookUp);
  kind->SetAsInteger(2);
  // "Drzwi zewn" has 10 characters of 10 pixels each; the passed text "x" would give a width of
  // 10.
  EXPECT_EQ(MeasureTextLabel(canvas, *kind, 0, "x"), (TSize{100, 20})) << "the item's caption, not the label text";
  kind->SetAsInteger(1);
  EXPECT_EQ(MeasureTextLabel(canvas, *kind, 0, "x"), (TSize{40, 20}));

  int measuredIndex = -1;
  // Starts with another style than the one expected below, so the check passes only if the handler
  // was really given the field's style.
  TDisplayStyle measuredStyle = dsCaption;
  // The handler sets the three sizes through its reference parameters, and the label adds the gap
  // for size 10 to them: 70 + 3 + 12 = 85 wide.
  lookUp->OnMeasureItem = [&](ILookUpItemControl*, TCanvas&, TDisplayStyle style, int32_t index, int32_t& textWidth,
                              int32_t& itemHeight, int32_t& pictureWidth) {
    measuredIndex = index;
    measuredStyle = style;
    textWidth = 70;
    itemHeight = 33;
    pictureWidth = 12;
  };
  kind->SetDisplayStyle(dsCaptionPicture);
  EXPECT_EQ(MeasureTextLabel(canvas, *kind, 0, "x"), (TSize{70 + 3 + 12, 33})) << "text, gap and picture";
  // The field still holds the id 1, which is the first item.
  EXPECT_EQ(measuredIndex, 0);
  EXPECT_EQ(measuredStyle, dsCaptionPicture) << "in the field's display style";
}

TEST_F(TextLabelSizeTest, ALookupThatDrawsItsItemsDrawsTheValuesItemInsteadOfTheText) {
  auto* lookUp = module.CreateComponent<TLookUp>("LUp_Kind");
  lookUp->GetItemList().Add(std::make_unique<TLookUpItem>("Okno", 1));
  lookUp->GetItemList().Add(std::make_unique<TLookUpItem>("Drzwi", 2));
  lookUp->SetDrawStyle(ldsLookUpDraw);
  // Keeps what the handler was given for each call, so the checks can follow after the drawing.
  struct TDrawn {
    int32_t Index, Margin, PictureWidth;
    TDisplayStyle Style;
    TRect Rect;
    TLookUpAlignment Alignment;
    TOwnerDrawState State;
  };
  std::vector<TDrawn> drawn;
  lookUp->OnDrawItem = [&drawn](ILookUpItemControl*, TCanvas&, TDisplayStyle style, int32_t index, int32_t margin,
                                const TRect& rect, TLookUpAlignment alignment, TOwnerDrawState state,
                                int32_t pictureWidth) {
    drawn.push_back({index, margin, pictureWidth, style, rect, alignment, state});
  };
  auto* kind = Add<TDataLookUpField>("PF_Kind");
  kind->SetLookUp(lookUp);
  kind->SetAsInteger(2);
  // The disabled state has to arrive as odDisabled, and as the only flag in the set.
  kind->SetEnabled(false);
  // Style, picture width and alignment come from this look and not from the field, on which none
  // of them is set.
  const TTextLabelLook look{dsCaptionGlyph, 18, laRightJustify, false, true, clBtnFace};
  DrawTextLabel(canvas, *kind, look, {0, 0, 80, 20}, "Drzwi");
  ASSERT_EQ(drawn.size(), 1u);
  // The id 2 is at position 1 in the list.
  EXPECT_EQ(drawn[0].Index, 1);
  EXPECT_EQ(drawn[0].Style, dsCaptionGlyph) << "the label's display style";
  EXPECT_EQ(drawn[0].Rect, (TRect{0, 0, 80, 20}));
  EXPECT_EQ(drawn[0].Margin, 3) << "the gap";
  EXPECT_EQ(drawn[0].PictureWidth, 18);
  EXPECT_EQ(drawn[0].Alignment, laRightJustify);
  EXPECT_EQ(drawn[0].State, TOwnerDrawState{odDisabled});
  EXPECT_TRUE(canvas.TextRuns().empty()) << "the label draws no text of its own";

  // Set before the value, because 7 is the id of neither item. The lookup then has nothing to
  // draw, so the count of drawn items stays at 1 and the passed text is written instead.
  kind->AcceptNotLookUpValues = true;
  kind->SetAsInteger(7);
  DrawTextLabel(canvas, *kind, look, {0, 0, 80, 20}, "7");
  EXPECT_EQ(drawn.size(), 1u) << "a value naming no item is drawn as text";
  ASSERT_EQ(canvas.TextRuns().size(), 1u);
  EXPECT_EQ(canvas.TextRuns()[0].Text, "7");
}

// Here the style comes from the look handed to DrawTextLabel, while the field's own style is left
// alone. The rows cover text, glyph and picture alone and together, and a transparent label, which
// must not fill its background.
TEST_F(TextLabelSizeTest, TheLabelsStyleChoosesGlyphPictureOrTextOverItsOwnBackground) {
  struct TCase {
    TDisplayStyle Style;
    bool Transparent;
    bool Fill, Picture;
    const char* Text;  // empty: none drawn
  } const cases[] = {
      {dsCaption, false, true, false, "abc"}, {dsCaption, true, false, false, "abc"},
      {dsGlyph, false, true, true, ""},       {dsCaptionGlyph, false, true, true, "abc"},
      {dsPicture, true, false, true, ""},     {dsIdStrPicture, false, true, true, "abc"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.Style));
    // Without this the records of the row before would be counted again, and its first record
    // would be taken for this row's background.
    canvas.Clear();
    DrawTextLabel(canvas, *field, {c.Style, 0, laLeftJustify, false, c.Transparent, clYellow}, {0, 0, 90, 24}, "abc");
    // Only the first record counts as the background: a fill that came later would cover the
    // picture or the text.
    const bool filled = !canvas.Records.empty() && canvas.Records[0].Op == TCanvasOp::FillRect;
    EXPECT_EQ(filled, c.Fill);
    if (filled) {
      EXPECT_EQ(canvas.Records[0].Rect, (TRect{0, 0, 90, 24}));
      EXPECT_EQ(canvas.Records[0].Brush.Color, clYellow);
    }
    int pictures = 0;
    // The picture may be drawn at its own size or stretched, so both operations count.
    for (const TCanvasRecord& r : canvas.Records)
      if (r.Op == TCanvasOp::Draw || r.Op == TCanvasOp::StretchDraw) {
        ++pictures;
        // Only the picture styles are held to the shrunk area: the client of 90 x 24 less one
        // pixel at each side runs from 1 to 23 in height. The glyph styles are not checked for
        // this.
        if (IsPictureStyle(c.Style)) {
          EXPECT_GE(r.Rect.Left, 1) << "inside the client shrunk by one pixel";
          EXPECT_GE(r.Rect.Top, 1);
          EXPECT_LE(r.Rect.Bottom, 23);
        }
      }
    EXPECT_EQ(pictures > 0, c.Picture);
    std::string texts;
    // The text may be written in several runs, so they are joined before the comparison; an empty
    // result means that no text was drawn.
    for (const TCanvasRecord& r : canvas.TextRuns()) texts += r.Text;
    EXPECT_EQ(texts, c.Text);
  }
}

// The height changes evenly about the centre: 20 to 30 moves the top from 10 to 5 and the bottom
// from 30 to 35. Sideways, left alignment keeps 10, right keeps 110 (110 - 60 = 50) and centre
// keeps 60 (60 - 30 = 30). Halves go to the even number, so widths 97 and 95 both start at 12; the
// new width and height themselves are exact, and only the position is rounded.
TEST(TextLabelAutoSize, TheLabelKeepsItsVerticalCentreAndTheEdgeItsAlignmentNames) {
  const TRect old{10, 10, 110, 30};  // 100 x 20
  struct TCase {
    TLookUpAlignment Alignment;
    TSize Size;
    TRect Bounds;
  } const cases[] = {
      {laLeftJustify, {60, 30}, {10, 5, 70, 35}},
      {laRightJustify, {60, 30}, {50, 5, 110, 35}},     // shrinks towards the right edge
      {laRightJustify, {140, 10}, {-30, 15, 110, 25}},  // grows to the left
      {laCenter, {60, 30}, {30, 5, 90, 35}},
      {laCenter, {97, 17}, {12, 12, 109, 29}},        // 1.5 rounds to 2
      {laCenter, {95, 15}, {12, 12, 107, 27}},        // 2.5 rounds to 2
      {laLeftJustify, {100, 21}, {10, 10, 110, 31}},  // -0.5 rounds to 0
      {laLeftJustify, {100, 23}, {10, 8, 110, 31}},   // -1.5 rounds to -2
  };
  for (const TCase& c : cases)
    EXPECT_EQ(AutoSizedBounds(old, c.Size, c.Alignment), c.Bounds)
        << "alignment " << int(c.Alignment) << ", " << c.Size.cx << " x " << c.Size.cy;
}

}  // namespace
}  // namespace hqz
