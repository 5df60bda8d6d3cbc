// The picture a field-bound picture window chooses, and its hint, with the
// vector drawing engine standing in as a recording fake.
#include "controls/gui/fields/picture_choice.h"

#include <gtest/gtest.h>

#include <memory>

#include "picture_test_support.h"
#include "records/fields/field_picture.h"

namespace hqz {
namespace {

using PictureChoiceTest = test::TPictureTest;

// Goes through the three sources with the same field, named "PF_Sym". In the row by name the value
// "R2" would give no picture, so pictureB1 proves that the name was used.
TEST_F(PictureChoiceTest, TheValueTheHintOrTheNameNamesTheItemWhosePictureIsShown) {
  struct TCase {
    const char* Name;
    TPictureSymbolSource Source;
    const char* Text;
    const char* FieldHint;
    const TStreamableObject* Picture;
    // Starting from "okno" tells three results apart: the hint kept for a block item, replaced by
    // the item's description, or emptied when there is no picture.
    const char* Hint;  // after the choice; the window's hint was "okno"
    bool ShowHint;
  } const cases[] = {
      {"a block item by the value", pss_Text, "B1", "", &pictureB1, "okno", false},
      {"the value's case is ignored", pss_Text, "b1", "", &pictureB1, "okno", false},
      {"not a block: the item's picture item", pss_Text, "R1", "", &pictureP1, "Grzejnik R1", true},
      {"not a block, no picture symbol", pss_Text, "R2", "", nullptr, "", true},  // switched on, emptied
      {"no item", pss_Text, "X9", "", nullptr, "", false},
      {"a blank value", pss_Text, "  ", "", nullptr, "", false},
      {"by the field's name", pss_Name, "R2", "", &pictureB1, "okno", false},
      {"by the hint's symbol", pss_Hint, "R2",
       "\xA4"
       "B1%S2\xA4tekst",
       &pictureB1, "okno", false},
      {"a hint's item not a block", pss_Hint, "", "\xA4R1\xA4", &pictureP1, "Grzejnik R1", true},
      {"a hint naming no item", pss_Hint, "B1", "zwykla podpowiedz", nullptr, "", false},
  };
  for (const TCase& c : cases) {
    field->SetAsString(c.Text);
    field->SetHint(c.FieldHint);
    // ShowHint alone does not mean there is a text: "R2" is an item without a picture, so its hint
    // is empty while ShowHint is true.
    const TPictureChoice choice = ChoosePicture(field, c.Source, "okno");
    EXPECT_EQ(choice.Picture, c.Picture) << c.Name;
    EXPECT_EQ(choice.Hint, c.Hint) << c.Name;
    EXPECT_EQ(choice.ShowHint, c.ShowHint) << c.Name;
  }
}

TEST_F(PictureChoiceTest, AHintSymbolReachesTheEngineWithItsFactorOrOne) {
  // "%S3" behind the symbol carries the factor 3; the text after the closing mark takes no part in
  // the search.
  field->SetHint(
      "\xA4"
      "B1%S3\xA4Grzejnik");
  ChoosePicture(field, pss_Hint, "");
  EXPECT_EQ(hintSymbol, "B1");
  EXPECT_DOUBLE_EQ(hintFactor, 3.0);
  field->SetHint("\xA4R1\xA4");
  ChoosePicture(field, pss_Hint, "");
  EXPECT_EQ(hintSymbol, "R1");
  EXPECT_DOUBLE_EQ(hintFactor, 1.0) << "no factor";
  // A marker value: it survives only if the engine is not asked at all. With two marks in a row
  // the symbol between them is empty, so the "R1" further on is not looked for.
  hintSymbol = "untouched";
  field->SetHint("\xA4\xA4R1\xA4");
  ChoosePicture(field, pss_Hint, "");
  EXPECT_EQ(hintSymbol, "untouched") << "\"¤¤\" names no item";
}

TEST_F(PictureChoiceTest, WithoutACatalogueAFieldOrTheEngineThereIsNoPicture) {
  field->SetAsString("B1");
  // A null field is a valid argument and gives no picture, whatever the source.
  EXPECT_EQ(ChoosePicture(nullptr, pss_Text, "okno").Picture, nullptr);
  EXPECT_EQ(ChoosePicture(nullptr, pss_Text, "okno").Hint, "") << "the hint is emptied";
  field->SetCat(nullptr);
  EXPECT_EQ(ChoosePicture(field, pss_Text, "okno").Picture, nullptr) << "no catalogue";
  // The catalogue is put back so that the missing engine alone explains the results below.
  field->SetCat(&cat);
  // Clears both callbacks: without BlockPicture the value "B1" is no block item, and without
  // FindHintItem the hint's symbol finds nothing.
  PictureEngine() = {};
  const TPictureChoice choice = ChoosePicture(field, pss_Text, "okno");
  EXPECT_EQ(choice.Picture, nullptr) << "no engine: no block items";
  field->SetHint(
      "\xA4"
      "B1\xA4");
  EXPECT_EQ(ChoosePicture(field, pss_Hint, "okno").Picture, nullptr) << "no engine: no indexed catalogue";
}

TEST_F(PictureChoiceTest, APictureFieldShowsItsOwnPicture) {
  auto* pictureField = Add<TCustomPictureField>("PF_Picture");
  TComponent own;
  TStreamableObject* value = nullptr;
  // Reads value through a reference at each call, so the test changes the picture by assigning
  // value, with no new handler.
  pictureField->OnGetPictureValue = [&value](TCustomQKField&, TStreamableObject*& picture) { picture = value; };
  EXPECT_EQ(ChoosePicture(pictureField, pss_Text, "okno").Picture, nullptr);
  value = &own;
  // Another source than in the first call, and still the field's own picture: such a field does
  // not go through the catalogue, and the window's hint stays.
  const TPictureChoice choice = ChoosePicture(pictureField, pss_Name, "okno");
  EXPECT_EQ(choice.Picture, &own);
  EXPECT_EQ(choice.Hint, "okno");
}

// Needs no fixture, as the function works on the string alone. Only the first double mark cuts, so
// "a¤¤b¤¤c" gives "b¤¤c"; a single mark stays in the text. A carriage return ends the hint, with
// or without a line feed after it.
TEST(PictureWndHint, TheHintKeepsTheTextAfterTheMarkAndBeforeACarriageReturn) {
  struct TCase {
    const char* Hint;
    const char* Shown;
  } const cases[] = {
      {"Grzejnik", "Grzejnik"},
      {"Opis\xA4\xA4reszta", "reszta"},  // begins after the mark
      {"a\xA4\xA4"
       "b\xA4\xA4"
       "c",
       "b\xA4\xA4"
       "c"},
      {"pierwsza\r\ndruga", "pierwsza"},
      {"x\xA4\xA4y\rz", "y"},
      {"\xA4\xA4", ""},
      {"\xA4jeden", "\xA4jeden"},
      {"", ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(PictureWndHint(c.Hint), c.Shown) << c.Hint;
}

}  // namespace
}  // namespace hqz
