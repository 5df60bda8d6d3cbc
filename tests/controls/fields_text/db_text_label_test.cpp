// The field-bound text label: the look it takes from its field, its text,
// its auto size on the screen's font, and a lookup drawing its item.
#include "controls/gui/fields/db_text_label.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <memory>

#include "core/drawing/markup.h"
#include "core/gui/qt_canvas.h"
#include "records/binding/record_fixture.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

// Gives the tests a plain text field and a parent widget; labels are made in the tests, and those
// about lookups add their own lookup field.
class DBTextLabelTest : public test::TRecordFixture {
 protected:
  void SetUp() override {
    TRecordFixture::SetUp();
    text = Add<TDataStringField>("PF_Text");
  }
  // Measures with the label's own font, so the expected width follows the fonts of the machine and
  // not a fixed number. The one-pixel image is only there to give the canvas a device; nothing is
  // drawn on it.
  int TextWidth(const TQKDBTextLabel& label, const std::string& s) {
    QImage scratch(1, 1, QImage::Format_ARGB32);
    TQtCanvas canvas(&scratch);
    canvas.Font = ToEngineFont(label.font());
    return MarkupTextExtent(canvas, s, 0, false).cx;
  }
  TDataStringField* text = nullptr;
  QWidget parent;
};

TEST_F(DBTextLabelTest, WithRightAlignmentTheLabelGrowsAndShrinksToTheLeftAroundItsVerticalCentre) {
  TQKDBTextLabel label(&parent);
  // The right edge lies at 100 + 120 = 220, the number checked after each change of text.
  label.setGeometry(100, 40, 120, 31);
  text->SetAlignment(taRightJustify);
  text->SetAsString("abc");
  label.SetQKField(text);
  EXPECT_EQ(label.Alignment, laRightJustify) << "the field's alignment";
  // Each value starts from the bounds the one before it left: a long text first, then one letter
  // to shrink to, then a middle one to grow to.
  for (const char* value : {"abcdefghijklmnopqrstuvwxyz", "a", "abc def"}) {
    SCOPED_TRACE(value);
    const QRect before = label.geometry();
    text->SetAsString(value);
    text->RefreshControls(false, false);
    const QRect after = label.geometry();
    EXPECT_EQ(after.x() + after.width(), 220) << "the right edge is kept";
    EXPECT_EQ(after.width(), TextWidth(label, value));
    // Compares twice the centre to stay in whole numbers. At the start that is 2 * 40 + 31 = 111;
    // a label 20 high could lie at 45 or 46, giving 110 or 112, and both are within 1.
    EXPECT_LE(std::abs(2 * after.y() + after.height() - (2 * before.y() + before.height())), 1)
        << "the vertical centre stays within the rounding";
  }
  EXPECT_EQ(label.Caption, "abc def");
}

TEST_F(DBTextLabelTest, TheFieldGivesDisplayStyleColoursAndAlignmentWhileTheLabelTakesThem) {
  TQKDBTextLabel label(&parent);
  text->SetDisplayStyle(dsIdStr);
  text->SetBackGroundColor(clYellow);
  text->SetFontColor(clRed);
  text->SetAlignment(taCenter);
  label.SetQKField(text);
  EXPECT_EQ(label.GetDisplayStyle(), dsIdStr);
  // The label holds the colour as mapped to the screen, so the field's colour goes through the
  // same mapping before the comparison.
  EXPECT_EQ(label.GetColor(), NearestScreenColor(clYellow));
  EXPECT_EQ(label.GetFontColor(), NearestScreenColor(clRed));
  EXPECT_EQ(label.Alignment, laCenter);

  // The two enumerations are separate types, so each value is checked by itself; taNoJustify has
  // no counterpart among these and becomes left.
  struct TCase {
    TAlignmentEx Field;
    TLookUpAlignment Label;
  } const cases[] = {{taLeftJustify, laLeftJustify},
                     {taRightJustify, laRightJustify},
                     {taCenter, laCenter},
                     {taNoJustify, laLeftJustify}};
  for (const TCase& c : cases) {
    text->SetAlignment(c.Field);
    text->RefreshControls(true, false);
    EXPECT_EQ(label.Alignment, c.Label) << int(c.Field);
  }
  text->SetFontColor(clNone);
  text->RefreshControls(true, false);
  EXPECT_EQ(label.GetFontColor(), clWindowText) << "no font colour: the window text";

  label.SetFieldDisplayStyle(false);
  label.SetFieldAlignment(false);
  // The label's own style and alignment differ from those the field gets next, so a refresh that
  // ignored the two switches would be seen.
  label.SetDisplayStyle(dsCaption);
  label.Alignment = laRightJustify;
  text->SetDisplayStyle(dsId);
  text->SetAlignment(taCenter);
  text->RefreshControls(true, false);
  EXPECT_EQ(label.GetDisplayStyle(), dsCaption) << "kept";
  EXPECT_EQ(label.Alignment, laRightJustify) << "kept";
  // No refresh comes between, so the setter has to fetch the field's style itself when it is
  // switched on.
  label.SetFieldDisplayStyle(true);
  EXPECT_EQ(label.GetDisplayStyle(), dsId) << "taken at once";
  label.SetFieldAlignment(true);
  EXPECT_EQ(label.Alignment, laCenter) << "taken at once";
}

TEST_F(DBTextLabelTest, TheTextIsTheFieldsDisplayTextOrItsTextForTheLabelsStyle) {
  TQKDBTextLabel label(&parent);
  EXPECT_EQ(label.FieldText(), "") << "no field";
  auto* lookUp = module.CreateComponent<TLookUp>("LUp_Kind");
  lookUp->GetItemList().Add(std::make_unique<TLookUpItem>("Okno", 7));
  auto* kind = Add<TDataLookUpField>("PF_Kind");
  kind->SetLookUp(lookUp);
  kind->SetAsInteger(7);
  label.SetQKField(kind);
  EXPECT_EQ(label.FieldText(), kind->GetDisplayText());
  // From here the label's own style decides the text: with dsId the item "Okno" is shown by its
  // id, 7.
  label.SetFieldDisplayStyle(false);
  label.SetDisplayStyle(dsId);
  EXPECT_EQ(label.FieldText(), kind->GetDisplayTextByStyle(dsId));
  EXPECT_EQ(label.FieldText(), "7");
}

TEST_F(DBTextLabelTest, ALookupThatDrawsItsItemsPaintsTheLabel) {
  auto* lookUp = module.CreateComponent<TLookUp>("LUp_Kind");
  lookUp->GetItemList().Add(std::make_unique<TLookUpItem>("Okno", 1));
  // The lookup draws its items itself only in this style, which is what makes the label call
  // OnDrawItem.
  lookUp->SetDrawStyle(ldsLookUpDraw);
  int drawnIndex = -1;
  // The handler gets the position in the list, not the id: the item with id 1 is the first one, so
  // index 0 is expected.
  lookUp->OnDrawItem = [&drawnIndex](ILookUpItemControl*, TCanvas& canvas, TDisplayStyle, int32_t index, int32_t,
                                     const TRect& rect, TLookUpAlignment, TOwnerDrawState, int32_t) {
    drawnIndex = index;
    canvas.Brush = {clGreen, TBrushStyle::bsSolid};
    canvas.FillRect({rect.Left + 2, rect.Top + 2, rect.Right - 2, rect.Bottom - 2});
  };
  auto* kind = Add<TDataLookUpField>("PF_Kind");
  kind->SetLookUp(lookUp);
  kind->SetAsInteger(1);
  parent.resize(160, 60);
  TQKDBTextLabel label(&parent);
  // Switched off before binding, so the label keeps the 120 x 30 bounds that the pixel check
  // relies on.
  label.AutoSize = false;
  label.setGeometry(10, 10, 120, 30);
  label.SetQKField(kind);
  parent.show();
  const QImage shot = parent.grab().toImage();
  EXPECT_EQ(drawnIndex, 0);
  // The middle of the label in the parent's coordinates, (70, 25), inside the 2 pixel margin of
  // the filled area; clGreen is (0, 128, 0).
  EXPECT_EQ(shot.pixelColor(10 + 60, 10 + 15), QColor(0, 128, 0)) << "the item the lookup drew";
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(shot.save(QString(HQZ_SHOT_DIR) + "/db_text_label.png"));
}

}  // namespace
}  // namespace hqz
