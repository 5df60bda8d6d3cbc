// The field-bound picture window: the picture and hint it takes from its
// field, hiding when empty, following the field's state, and its painting
// through the vector drawing engine.
#include "controls/gui/fields/db_picture_wnd.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "picture_test_support.h"

namespace hqz {
namespace {

// The tests make their windows on the stack as children of parent. Such a window is destroyed
// before the fixture's parent and takes itself off its child list, so it is not deleted twice.
class DBPictureWndTest : public test::TPictureTest {
 protected:
  // Sets the value and then tells the bound controls. The false first argument asks for a refresh
  // of the value; the tests pass true when the field's state has changed.
  void Show(const char* value) {
    field->SetAsString(value);
    field->RefreshControls(false, false);
  }
  QWidget parent;
};

TEST_F(DBPictureWndTest, TheHintsSymbolWithAFactorShowsTheBlockPictureOfThatSymbol) {
  TQKDBPictureWnd window(&parent);
  // Chosen before the field is bound, so the very first choice already goes by the hint.
  window.SetPictureSymbolSource(pss_Hint);
  // The literal is split because a hex escape takes every hex digit that follows: "\xA4B1" in one
  // piece would read B and 1 as part of the character.
  field->SetHint(
      "\xA4"
      "B1%S2\xA4Grzejnik");
  window.SetQKField(field);
  EXPECT_EQ(window.Picture(), &pictureB1);
  // The fake engine notes what it was asked for: the symbol between the mark and "%S", and the 2
  // behind it as the factor.
  EXPECT_EQ(hintSymbol, "B1");
  EXPECT_DOUBLE_EQ(hintFactor, 2.0);
  EXPECT_EQ(window.Hint(),
            "\xA4"
            "B1%S2\xA4Grzejnik")
      << "the field's hint, for the hint window to show";
  EXPECT_FALSE(window.ShowHint());
}

TEST_F(DBPictureWndTest, AnItemThatIsNoBlockGivesItsDescriptionAsHintAndThePictureOfItsPictureSymbol) {
  TQKDBPictureWnd window(&parent);
  // "R1" is not among the fake's blocks, so the choice goes on to its picture symbol "P1" in the
  // pictures catalogue, which the fake does know.
  field->SetAsString("R1");
  window.SetQKField(field);
  EXPECT_EQ(window.Picture(), &pictureP1);
  EXPECT_EQ(window.Hint(), "Grzejnik R1");
  EXPECT_EQ(window.toolTip(), "Grzejnik R1");
  EXPECT_TRUE(window.ShowHint()) << "switched on";
  Show("R2");
  EXPECT_EQ(window.Picture(), nullptr) << "no picture symbol";
  EXPECT_EQ(window.Hint(), "") << "no picture: no hint";
}

TEST_F(DBPictureWndTest, WithHideIfEmptyTheWindowVanishesAsSoonAsTheFieldNamesNoItemWithAPicture) {
  TQKDBPictureWnd window(&parent);
  window.HideIfEmpty = true;
  field->SetAsString("B1");
  window.SetQKField(field);
  EXPECT_FALSE(window.isHidden());
  struct TCase {
    const char* Value;
    bool Shown;
  } const cases[] = {{"X9", false}, {"B1", true}, {"R2", false}, {"R1", true}, {"", false}};
  // One window runs through all the values, so the order matters: "B1" after "X9" and "R1" after
  // "R2" show that a hidden window comes back.
  for (const TCase& c : cases) {
    Show(c.Value);
    EXPECT_EQ(!window.isHidden(), c.Shown) << c.Value;
  }
  field->SetVisible(false);
  Show("B1");
  EXPECT_TRUE(window.isHidden()) << "a picture, but the field is hidden";
  window.VisibleAsField = false;
  Show("B1");
  EXPECT_FALSE(window.isHidden()) << "not visible as the field: shown with a picture";
}

TEST_F(DBPictureWndTest, TheHintKeepsTheTextAfterTheMarkAndANewSourceChoosesAgain) {
  TQKDBPictureWnd window(&parent);
  // The text before the double mark is dropped and the rest is cut at the carriage return, which
  // leaves "pierwsza linia".
  field->SetHint("Opis\xA4\xA4pierwsza linia\r\ndruga");
  field->SetAsString("B1");
  window.SetQKField(field);
  EXPECT_EQ(window.Hint(), "pierwsza linia");
  Show("X9");
  EXPECT_EQ(window.Picture(), nullptr);
  // No refresh follows, so the setter itself has to choose again. The field is named "PF_Sym", and
  // the catalogue has an item of that name whose block picture is pictureB1.
  window.SetPictureSymbolSource(pss_Name);
  EXPECT_EQ(window.Picture(), &pictureB1) << "the item named as the field";
}

TEST_F(DBPictureWndTest, TheStateRefreshFollowsTheFieldsVisibilityAndEnabledState) {
  TQKDBPictureWnd window(&parent);
  field->SetAsString("B1");
  window.SetQKField(field);
  // The rows build on each other: the last one expects a shown window only because the row before
  // it left the window shown.
  struct TCase {
    bool VisibleAsField, FieldVisible, FieldEnabled;
    bool Shown, Enabled;
  } const cases[] = {
      {true, false, true, false, true},
      {true, true, false, true, false},
      {false, false, true, true, true},  // keeps the visibility it had
  };
  for (const TCase& c : cases) {
    window.VisibleAsField = c.VisibleAsField;
    field->SetVisible(c.FieldVisible);
    field->SetEnabled(c.FieldEnabled);
    field->RefreshControls(true, false);
    EXPECT_EQ(!window.isHidden(), c.Shown) << c.VisibleAsField << c.FieldVisible << c.FieldEnabled;
    EXPECT_EQ(window.isEnabled(), c.Enabled) << c.VisibleAsField << c.FieldVisible << c.FieldEnabled;
  }
}

TEST_F(DBPictureWndTest, WithoutAFieldTheWindowIsHiddenAndShowsNoPicture) {
  TQKDBPictureWnd window(&parent);
  field->SetAsString("B1");
  window.SetQKField(field);
  EXPECT_EQ(window.Picture(), &pictureB1);
  window.SetQKField(nullptr);
  EXPECT_TRUE(window.isHidden());
  EXPECT_EQ(window.Picture(), nullptr);
}

TEST_F(DBPictureWndTest, TheEnginePaintsThePictureIntoTheWindowGreyWhenDisabled) {
  struct TPainted {
    TRect Rect;
    const TStreamableObject* Picture;
    bool Grayed;
  };
  // Declared before the window and captured by reference, so it outlives the window whose painting
  // fills it. The fixture's TearDown takes the handler out of the engine.
  std::vector<TPainted> painted;
  PictureEngine().PaintPicture = [&painted](TCanvas& canvas, const TRect& rect, const TStreamableObject& picture,
                                            bool grayed) {
    painted.push_back({rect, &picture, grayed});
    canvas.Brush = {grayed ? clGray : clNavy, TBrushStyle::bsSolid};
    canvas.FillRect({rect.Left + 10, rect.Top + 10, rect.Right - 10, rect.Bottom - 10});
  };
  parent.resize(200, 120);
  TQKDBPictureWnd window(&parent);
  window.setGeometry(20, 10, 120, 90);
  field->SetAsString("B1");
  window.SetQKField(field);
  parent.show();
  const QImage shot = parent.grab().toImage();
  ASSERT_FALSE(painted.empty());
  // The rectangle is in the window's own coordinates, so it starts at 0, 0 although the window
  // lies at 20, 10 in its parent.
  EXPECT_EQ(painted.back().Rect, (TRect{0, 0, 120, 90}));
  EXPECT_EQ(painted.back().Picture, &pictureB1);
  EXPECT_FALSE(painted.back().Grayed);
  // The middle of the window in the parent's coordinates, (80, 55), well inside the 10 pixel
  // margin that the fake leaves; clNavy is (0, 0, 128).
  EXPECT_EQ(shot.pixelColor(20 + 60, 10 + 45), QColor(0, 0, 128)) << "the picture in the window";
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(shot.save(QString(HQZ_SHOT_DIR) + "/db_picture_wnd.png"));
  field->SetEnabled(false);
  field->RefreshControls(true, false);
  // The image is not needed: grabbing makes the window paint, and that adds the record checked
  // next.
  parent.grab();
  EXPECT_TRUE(painted.back().Grayed);
}

}  // namespace
}  // namespace hqz
