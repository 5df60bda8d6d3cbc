// Measuring and drawing lookup items on a recording canvas.
#include <gtest/gtest.h>

#include <memory>

#include "core/drawing/image_list.h"
#include "core/testing/recording_canvas.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {
namespace {

struct TControl : ILookUpItemControl {
  bool List = false;
  bool IsLookUpList() const override { return List; }
};

class LookUpDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto item = std::make_unique<TLookUpItem>("!BAb!b", 7, "S7");
    item->SetGlyph(&glyph_);
    lookUp_.GetItemList().Add(std::move(item));
  }
  TBitmap glyph_{12, 14, 0x00FF00};
  TLookUp lookUp_;
  TRecordingCanvas canvas_;
};

TEST_F(LookUpDrawingTest, HeightsAndWidthsByStyle) {
  lookUp_.SetDisplayStyle(dsGlyph);
  EXPECT_EQ(lookUp_.GetItemHeight(canvas_), 16);
  EXPECT_EQ(lookUp_.GetPictureWidth(), 16);
  lookUp_.SetDisplayStyle(dsCaptionPicture);
  EXPECT_EQ(lookUp_.GetPictureWidth(), 30);
  EXPECT_EQ(lookUp_.GetItemHeight(canvas_), 30);
  lookUp_.SetDisplayStyle(dsCaption);
  canvas_.Font.Size = 10;
  EXPECT_EQ(lookUp_.GetItemHeight(canvas_), 20);  // "Śy" at 2 s
  TImageList images(20, 24);
  lookUp_.SetImages(&images);
  lookUp_.SetDisplayStyle(dsCaptionGlyph);
  EXPECT_EQ(lookUp_.GetItemHeight(canvas_), 24);
  EXPECT_EQ(lookUp_.GetPictureWidth(), 20);
  lookUp_.ItemHeight = 5;
  EXPECT_EQ(lookUp_.GetItemHeight(canvas_), 5);
}

TEST_F(LookUpDrawingTest, MeasureEnlargesAndRestoresTheStyle) {
  int calls = 0;
  lookUp_.OnMeasureItem = [&](ILookUpItemControl*, TCanvas&, TDisplayStyle style, int32_t index, int32_t&, int32_t&,
                              int32_t&) {
    ++calls;
    EXPECT_EQ(style, dsCaptionGlyph);
    EXPECT_EQ(lookUp_.GetDisplayStyle(), dsCaptionGlyph);
    EXPECT_TRUE(index == 0 || index == 5);
  };
  lookUp_.SetDisplayStyle(dsCaption);
  TControl box;
  int32_t pw = 0, ih = 0, tw = 3;
  lookUp_.MeasureItem(&box, canvas_, pw, ih, tw, 0, dsCaptionGlyph);
  EXPECT_EQ(lookUp_.GetDisplayStyle(), dsCaption);
  EXPECT_EQ(pw, 12);
  EXPECT_EQ(ih, 20);      // the text is taller than the glyph
  EXPECT_EQ(tw, 2 * 12);  // two bold characters
  // Outside the items only the handler runs.
  int32_t pw2 = 4, ih2 = 0, tw2 = 0;
  lookUp_.MeasureItem(&box, canvas_, pw2, ih2, tw2, 5, dsCaptionGlyph);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(pw2, 4);
  EXPECT_EQ(ih2, 0);

  // Pictures measure 30 in a lookup list, else the text height.
  TControl list;
  list.List = true;
  lookUp_.OnMeasureItem = nullptr;
  int32_t pw3 = 0, ih3 = 0, tw3 = 0;
  lookUp_.MeasureItem(&list, canvas_, pw3, ih3, tw3, 0, dsPicture);
  EXPECT_EQ(pw3, 30);
  EXPECT_EQ(ih3, 30);
  pw3 = ih3 = 0;
  lookUp_.MeasureItem(&box, canvas_, pw3, ih3, tw3, 0, dsPicture);
  EXPECT_EQ(pw3, 0);

  // A sub-lookup takes the parent's stored sizes.
  TSubLookUp sub;
  lookUp_.PictureWidth = 40;
  sub.SetLookUp(&lookUp_);
  sub.Include(7);
  int32_t pw4 = 0, ih4 = 0, tw4 = 0;
  sub.MeasureItem(&box, canvas_, pw4, ih4, tw4, 0, dsCaptionGlyph);
  EXPECT_EQ(pw4, 40);
}

TEST_F(LookUpDrawingTest, DrawingByStyle) {
  TControl box;
  lookUp_.DrawItem(&box, canvas_, 0, 0, laLeftJustify, {0, 0, 100, 20}, 2, 0, dsIdGlyph);
  bool glyph = false, idText = false;
  for (const TCanvasRecord& r : canvas_.Records) {
    glyph |= r.Op == TCanvasOp::Draw;
    idText |= r.Op == TCanvasOp::TextOut && r.Text == "7";
  }
  EXPECT_TRUE(glyph);
  EXPECT_TRUE(idText);

  // A lookup list paints images itself: the lookup draws none for it.
  TControl list;
  list.List = true;
  canvas_.Clear();
  lookUp_.DrawItem(&list, canvas_, 0, 0, laLeftJustify, {0, 0, 100, 20}, 2, 0, dsCaptionPicture);
  for (const TCanvasRecord& r : canvas_.Records) {
    EXPECT_NE(r.Op, TCanvasOp::Draw);
    EXPECT_NE(r.Op, TCanvasOp::StretchDraw);
  }

  int handled = 0;
  lookUp_.OnDrawItem = [&](ILookUpItemControl*, TCanvas&, TDisplayStyle, int32_t index, int32_t margin, const TRect&,
                           TLookUpAlignment, TOwnerDrawState state, int32_t) {
    ++handled;
    EXPECT_EQ(index, 0);
    EXPECT_EQ(margin, 2);
    EXPECT_EQ(state, odSelected);
  };
  canvas_.Clear();
  lookUp_.DrawItem(&box, canvas_, 0, odSelected, laLeftJustify, {0, 0, 100, 20}, 2, 0, dsCaption);
  EXPECT_EQ(handled, 1);
  EXPECT_TRUE(canvas_.Records.empty());
}

}  // namespace
}  // namespace hqz
