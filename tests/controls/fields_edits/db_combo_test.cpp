// The field-bound combo and list boxes: which item they show for the
// field's value by its value mode, what they hand back, and the lookup
// combo's drop-down through the field's pull-down.
#include <gtest/gtest.h>

#include <QVBoxLayout>
#include <string>
#include <vector>

#include "controls/fields_edits/fields_fixture.h"
#include "controls/gui/fields/db_combos.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/testing/recording_canvas.h"
#include "records/fields/field_pull_down.h"

namespace hqz::test {
namespace {

// Records what the field's pull-down was asked to open.
class TRecordingPopUps : public IFieldPopUps {
 public:
  bool Open(TFieldPullDownKind kind, TCustomQKField&, const TFieldPullDownRequest&) override {
    Opened.push_back(kind);
    return true;
  }
  std::vector<TFieldPullDownKind> Opened;
};

class TStubCatalogue : public TComponent {
  HQZ_CLASS(TStubCatalogue)
};
HQZ_DEFINE_CLASS(TStubCatalogue, TComponent)

class DBComboTest : public TBoundFieldsFixture {
 protected:
  void SetUp() override {
    TBoundFieldsFixture::SetUp();
    room.Kind = 30;
    record->LinkObject(&room);
  }
  TBoundRoom room;
  QWidget window;
};

TEST_F(DBComboTest, ValueModesChooseTheItemByPositionOrById) {
  EXPECT_EQ(ChoiceModeOf(*count, true), vmDefault);
  count->SetValueMode(TValueMode(7));
  EXPECT_EQ(ChoiceModeOf(*count, true), vmDefault);
  count->SetValueMode(vmItemId);
  EXPECT_EQ(ChoiceModeOf(*count, true), vmItemId);
  EXPECT_EQ(ChoiceModeOf(*count, false), vmItemIndex);
}

TEST_F(DBComboTest, ALookUpComboInItemIdShowsAndWritesBackTheItemsId) {
  kind->SetValueMode(vmItemId);
  TQKDBLookUpComboBox combo(&window);
  combo.SetQKField(kind);
  // Id 30 is the item at position 2.
  EXPECT_EQ(combo.currentIndex(), 2);
  EXPECT_EQ(combo.Text(), "Lazienka");
  struct TCase {
    int Chosen;
    int64_t Stored;
  };
  for (const TCase c : {TCase{0, 10}, TCase{1, 20}, TCase{2, 30}}) {
    SCOPED_TRACE(c.Chosen);
    combo.setCurrentIndex(c.Chosen);
    combo.UpdateField();
    EXPECT_EQ(room.Kind, c.Stored);
  }
  // An id no item has: no item is selected.
  room.Kind = 25;
  kind->RefreshControls(false, false);
  EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(DBComboTest, APlainComboInItemIdWritesThePosition) {
  count->SetValueMode(vmItemId);
  room.Count = 1;
  TQKDBComboBox combo(&window);
  combo.addItems({"zero", "jeden", "dwa"});
  combo.SetQKField(count);
  EXPECT_EQ(combo.currentIndex(), 1);
  struct TCase {
    int Chosen;
    int64_t Stored;
  };
  for (const TCase c : {TCase{2, 2}, TCase{0, 0}}) {
    combo.setCurrentIndex(c.Chosen);
    combo.UpdateField();
    EXPECT_EQ(room.Count, c.Stored);
  }
  // A position beyond the items: nothing selected and no text.
  room.Count = 3;
  count->RefreshControls(false, false);
  EXPECT_EQ(combo.currentIndex(), -1);
  EXPECT_EQ(combo.Text(), "");
  // Handing back with nothing selected empties the field.
  combo.UpdateField();
  EXPECT_EQ(room.Count, kNoValueInt);
}

// The state refresh shows the field's hint without its "&" marks; the
// user's change gives both combos the field's hint as it stands.
TEST_F(DBComboTest, AUsersChangeGivesTheCombosTheFieldsHintUnchanged) {
  TQKDBComboBox plain(&window);
  plain.addItems({"zero", "jeden", "dwa"});
  TQKDBLookUpComboBox lookUp(&window);
  struct TCase {
    const char* Name;
    QComboBox* Combo;
    TFieldControlBase* Control;
    TCustomQKField* Field;
  } const cases[] = {{"plain", &plain, &plain, count}, {"lookup", &lookUp, &lookUp, kind}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Field->SetHint("Wy&bierz z listy");
    c.Field->SetValueMode(vmItemIndex);
    c.Control->SetQKField(c.Field);
    // Read first: the field's texts may refresh its controls.
    const QString withMarks = ToQString(c.Field->GetHint());
    const QString withoutMarks = ToQString(c.Field->GetHintOrCaption());
    // The field's hint goes on with further lines of the field's own.
    EXPECT_TRUE(withMarks.startsWith("Wy&bierz z listy")) << withMarks.toStdString();
    EXPECT_TRUE(withoutMarks.startsWith("Wybierz z listy")) << withoutMarks.toStdString();
    EXPECT_EQ(c.Combo->toolTip(), withoutMarks);
    c.Combo->setCurrentIndex(1);
    emit c.Combo->activated(1);
    EXPECT_EQ(c.Combo->toolTip(), withMarks);
  }
}

TEST_F(DBComboTest, AReadOnlyFieldDisablesTheLookUpComboButNotThePlainCombo) {
  TQKDBLookUpComboBox lookUpCombo(&window);
  TQKDBComboBox plainCombo(&window);
  lookUpCombo.SetQKField(kind);
  plainCombo.SetQKField(kind);
  struct TCase {
    bool ReadOnly;
    bool LookUpEnabled;
  };
  for (const TCase c : {TCase{false, true}, TCase{true, false}}) {
    kind->SetReadOnly(c.ReadOnly);
    EXPECT_EQ(lookUpCombo.isEnabled(), c.LookUpEnabled);
    EXPECT_TRUE(plainCombo.isEnabled());
  }
}

TEST_F(DBComboTest, WithLookUpDropDownAFieldWithACatalogueOpensItsPullDownInsteadOfTheList) {
  TRecordingPopUps popUps;
  IFieldPopUps* before = InstallFieldPopUps(&popUps);
  TStubCatalogue* cat = module.CreateComponent<TStubCatalogue>("Cat_Kinds");
  symbol->SetCat(cat);
  symbol->SetReadOnly(true);
  TQKDBLookUpComboBox combo(&window);
  combo.SetQKField(symbol);
  struct TCase {
    bool LookUpDropDown;
    size_t PullDowns;
  };
  for (const TCase c : {TCase{true, 1}, TCase{false, 1}}) {
    SCOPED_TRACE(c.LookUpDropDown);
    combo.LookUpDropDown = c.LookUpDropDown;
    combo.showPopup();
    EXPECT_EQ(popUps.Opened.size(), c.PullDowns);
    combo.hidePopup();
  }
  ASSERT_EQ(popUps.Opened.size(), 1u);
  EXPECT_EQ(popUps.Opened[0], pdkCatalogueItem);
  InstallFieldPopUps(before);
}

TEST_F(DBComboTest, ALookUpComboWhoseFieldShowsItsDefaultWritesNothingBackWhenLeftUntouched) {
  kind->DefaultValue = 1;
  room.Kind = kNoValueInt;
  kind->SetValueMode(vmItemIndex);
  TQKDBLookUpComboBox combo(&window);
  combo.SetQKField(kind);
  ASSERT_TRUE(kind->IsDefaultValue());
  EXPECT_EQ(combo.Text(), "Kuchnia");
  combo.UpdateField();
  EXPECT_EQ(room.Kind, kNoValueInt);
  EXPECT_TRUE(kind->IsDefaultValue());
}

// The closed face shows the field's display text, and the field's glyph
// when the item has none or the field gives its own; the rows of the list
// keep the lookup's texts and glyphs.
TEST_F(DBComboTest, TheClosedFaceShowsTheFieldsDisplayTextAndGlyph) {
  // The bottom-left pixel is the transparent colour of a glyph.
  TBitmap itemGlyph(8, 8, clRed), fieldGlyph(12, 12, clBlue);
  itemGlyph.SetPixel(0, 7, clWhite);
  fieldGlyph.SetPixel(0, 11, clWhite);
  kind->SetValueMode(vmItemIndex);
  kind->SetDisplayStyle(dsCaptionGlyph);
  kind->OnGetText = [](TCustomQKField&, std::string& text, bool displayText, bool& useDefaultProc) {
    useDefaultProc = !displayText;
    if (displayText) text = "Kuchnia (20)";
  };
  room.Kind = 1;
  TQKDBLookUpComboBox combo(&window);
  combo.SetQKField(kind);
  ASSERT_EQ(combo.currentIndex(), 1);
  struct TCase {
    bool ItemGlyph;
    bool FieldHandler;
    int FaceGlyphWidth;  // 0: none drawn
    int RowGlyphWidth;
  };
  const TCase cases[] = {{true, false, 8, 8}, {true, true, 12, 8}, {false, true, 12, 0}, {false, false, 0, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.ItemGlyph) + std::to_string(c.FieldHandler));
    kinds->Items(1)->SetGlyph(c.ItemGlyph ? &itemGlyph : nullptr);
    kind->OnGetGlyph = nullptr;
    if (c.FieldHandler)
      kind->OnGetGlyph = [&fieldGlyph](TCustomQKField&, bool, const TBitmap*& glyph, int64_t&, bool& useDefaultProc) {
        glyph = &fieldGlyph;
        useDefaultProc = false;
      };
    struct TDrawn {
      std::string Text;
      int GlyphWidth = 0;
    };
    auto draw = [&combo](TOwnerDrawState state) {
      TRecordingCanvas canvas;
      combo.DrawQKItem(canvas, 1, {0, 0, 140, 20}, state);
      TDrawn drawn;
      for (const TCanvasRecord& r : canvas.Records) {
        if (r.Op == TCanvasOp::TextOut || r.Op == TCanvasOp::TextRect) drawn.Text += r.Text;
        if (r.Op == TCanvasOp::Draw) drawn.GlyphWidth = r.Bitmap.Width();
      }
      return drawn;
    };
    const TDrawn face = draw(odComboBoxEdit), row = draw(0);
    EXPECT_EQ(face.Text, "Kuchnia (20)");
    EXPECT_EQ(row.Text, "Kuchnia");
    EXPECT_EQ(face.GlyphWidth, c.FaceGlyphWidth);
    EXPECT_EQ(row.GlyphWidth, c.RowGlyphWidth);
  }
  // The combo's own painting draws its face so: the field's blue glyph shows.
  kind->OnGetGlyph = [&fieldGlyph](TCustomQKField&, bool, const TBitmap*& glyph, int64_t&, bool& useDefaultProc) {
    glyph = &fieldGlyph;
    useDefaultProc = false;
  };
  combo.resize(160, 24);
  EXPECT_TRUE(HasColour(Shot(combo, "bound_look_up_combo_face"), clBlue));
}

TEST_F(DBComboTest, ListBoxesSelectTheValuesItemAndHandBackBySelection) {
  kind->SetValueMode(vmItemIndex);
  room.Kind = 1;
  TQKDBLookUpListBox lookUpList(&window);
  lookUpList.SetQKField(kind);
  EXPECT_EQ(lookUpList.currentRow(), 1);
  lookUpList.SetFieldDataOnSelChange = true;
  lookUpList.setCurrentRow(2);
  EXPECT_EQ(room.Kind, 2);

  TQKDBListBox plainList(&window);
  plainList.addItems({"P1", "P2"});
  room.Symbol = "P2";
  plainList.SetQKField(symbol);
  EXPECT_EQ(plainList.Text(), "P2");
  EXPECT_EQ(plainList.currentRow(), 1);
  plainList.setCurrentRow(0);
  plainList.UpdateField();
  EXPECT_EQ(room.Symbol, "P1");
  // No selected item hands back the empty text.
  plainList.clearSelection();
  plainList.UpdateField();
  EXPECT_EQ(room.Symbol, "");
}

TEST_F(DBComboTest, ARequiredFieldsComboAcceptsOnlyAChoice) {
  TQKDBComboBox combo(&window);
  combo.addItems({"a", "b"});
  count->SetValueMode(vmItemIndex);
  combo.SetQKField(count);
  struct TCase {
    bool Required;
    int Index;
    bool Accepted;
  };
  for (const TCase c : {TCase{false, -1, true}, TCase{true, -1, false}, TCase{true, 0, true}}) {
    count->SetRequired(c.Required);
    combo.setCurrentIndex(c.Index);
    EXPECT_EQ(combo.AcceptsInput(false), c.Accepted);
  }
}

}  // namespace
}  // namespace hqz::test
