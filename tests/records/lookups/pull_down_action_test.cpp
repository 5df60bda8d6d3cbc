// Pull-down actions: item types, choices by each return kind, the composed
// hints, the action's image, the catalogue lookup seam and the pop-up seam.
#include "records/lookups/pull_down_action.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/drawing/canvas.h"
#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

// Gives the action two items to choose from: Punkt with id 7 and a hint of its own, Linia with id
// 8 and none. The item ids serve as the action's item types.
class LookUpActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lookUp_.GetItemList().Add(std::make_unique<TLookUpItem>("Punkt", 7, "P", "Wstaw punkt|Wstawia punkt"));
    lookUp_.GetItemList().Add(std::make_unique<TLookUpItem>("Linia", 8, "L"));
    action_.Caption = "&Wstaw";
    action_.Hint = "Wstaw|Wstawia element";
    // Caption and Hint must be set before this call, which keeps them as the loaded texts that a
    // reset brings back.
    action_.Loaded();
    action_.OnExecute = [this](TAction&) { ++executed_; };
    action_.SetLookUp(&lookUp_);
  }
  // Declared before action_, so it is destroyed after the action that points to it.
  TLookUp lookUp_;
  TLookUpAction action_;
  int executed_ = 0;
};

// Without a lookup or a default the type is -1. With a lookup, the first item's id 7 stands in as
// long as DefaultItemType is -1; a default of 3 goes before it after Reset.
TEST_F(LookUpActionTest, ItemTypeFallsBackToDefaultThenFirstItem) {
  TCustomPullDownAction plain;
  EXPECT_EQ(plain.GetItemType(), -1);
  plain.DefaultItemType = 5;
  EXPECT_EQ(plain.GetItemType(), 5);

  EXPECT_EQ(action_.GetItemType(), 7);
  action_.DefaultItemType = 3;
  action_.Reset();
  EXPECT_EQ(action_.GetItemType(), 3);
  TLookUpAction empty;
  EXPECT_EQ(empty.GetItemType(), -1);
}

// LookUpReturnStr tells which field of the items the given text is compared with. The symbol is
// the text as it came in, so the same item Linia gives "8" by id and "L" by id string, while the
// item type is its id 8 each time. By hint it is found under its caption, as its hint is empty.
TEST_F(LookUpActionTest, ChoosingByEachReturnKindSetsSymbolTypeAndExecutesOnce) {
  struct TCase {
    TReturnStr Kind;
    std::string Text, Symbol;
  };
  for (const TCase& c : {TCase{rsCaption, "Linia", "Linia"}, TCase{rsHint, "Linia", "Linia"}, TCase{rsId, "8", "8"},
                         TCase{rsIdStr, "L", "L"}}) {
    SCOPED_TRACE(c.Text);
    action_.LookUpReturnStr = c.Kind;
    // Counts afresh for each kind, since an earlier choice has already executed the action.
    executed_ = 0;
    action_.SetText(nullptr, c.Text, "");
    EXPECT_EQ(action_.SelectedSymbol(), c.Symbol);
    EXPECT_EQ(action_.SelectedItemType(), 8);
    EXPECT_EQ(action_.Caption, "Linia");
    EXPECT_EQ(action_.Hint, "Linia|Linia");  // no hint of its own: caption|caption
    EXPECT_EQ(executed_, 1);
  }
}

TEST_F(LookUpActionTest, TextMatchingNoItemResetsAndStillExecutes) {
  // Makes a choice first, so that there are a caption and a hint for the reset to undo.
  action_.SetText(nullptr, "Punkt", "");
  ASSERT_EQ(action_.Caption, "Punkt");
  for (TReturnStr kind : {rsCaption, rsId, rsNo}) {
    action_.LookUpReturnStr = kind;
    executed_ = 0;
    action_.SetText(nullptr, "Okrag", "");
    EXPECT_EQ(action_.SelectedSymbol(), "");
    EXPECT_EQ(action_.SelectedItemType(), 7);  // the first item's, DefaultItemType being -1
    EXPECT_EQ(action_.Caption, "&Wstaw");
    EXPECT_EQ(action_.Hint, "Wstaw|Wstawia element");
    EXPECT_EQ(executed_, 1);
  }
}

// A static hint keeps the loaded text in front of the new one, separately for the short part
// before the bar and the long part after it, and without ampersands. A text without a bar serves
// as both parts: "W&staw" with "Punkt|Wstawia punkt" gives "Wstaw Punkt|Wstaw Wstawia punkt". If
// neither text has a bar, the result has none.
TEST(PullDownActionHint, ComposedFromLoadedAndChosenHints) {
  struct TCase {
    bool Static;
    std::string Loaded, Caption, NewHint, Expected;
  };
  // In the rows that are not static the loaded hint plays no part. An empty new hint becomes
  // caption|caption, one without a bar gets the caption as its short part, and one with a bar is
  // taken as it is, ampersand included.
  const TCase cases[] = {
      {true, "W&staw", "Punkt", "Punkt|Wstawia punkt", "Wstaw Punkt|Wstaw Wstawia punkt"},
      {true, "Wstaw|Wstawia", "Punkt", "Punkt|punkt", "Wstaw Punkt|Wstawia punkt"},
      {true, "Wstaw|Wstawia", "Punkt", "Punkt", "Wstaw Punkt|Wstawia Punkt"},
      {true, "Wstaw", "Punkt", "P&unkt", "Wstaw Punkt"},
      {false, "Wstaw", "&Punkt", "", "Punkt|Punkt"},
      {false, "Wstaw", "Punkt", "wstawia", "Punkt|wstawia"},
      {false, "Wstaw", "Punkt", "P|d&lugi", "P|d&lugi"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Expected);
    TCustomPullDownAction action;
    action.StaticHint = c.Static;
    action.Hint = c.Loaded;
    // Has to follow the assignment of Hint, because the composed hint starts from the text present
    // at this moment.
    action.Loaded();
    action.ChangeSelItem("S", c.Caption, nullptr, 4, c.NewHint);
    EXPECT_EQ(action.Hint, c.Expected);
    EXPECT_EQ(action.SelectedSymbol(), "S");
    EXPECT_EQ(action.GetItemType(), 4);
  }
}

// The action draws into the shared image list at its own ImageIndex, so image 0 must come through
// unchanged.
TEST(PullDownActionGlyph, ReplacesItsImageUnlessStatic) {
  TImageList images(2, 2);
  images.Add(TBitmap(2, 2, clRed));
  images.Add(TBitmap(2, 2, clRed));
  TCustomPullDownAction action;
  action.Images = &images;
  action.ImageIndex = 1;
  action.Caption = "Stary";
  const TBitmap blue(2, 2, clBlue);
  action.ChangeSelItem("", "Nowy", &blue, 1, "");
  EXPECT_EQ(images.Image(1), blue);
  EXPECT_EQ(images.Image(0), TBitmap(2, 2, clRed));
  action.ChangeSelItem("", "Nowy", nullptr, 1, "");
  EXPECT_EQ(images.Image(1), TBitmap(2, 2, clFuchsia));  // empty: all transparent

  action.StaticGlyph = true;
  action.StaticCaption = true;
  // The earlier calls replaced the caption; it is set again so that another replacement would
  // show.
  action.Caption = "Stary";
  // Passes blue once more while the image is fuchsia, so a glyph drawn in spite of StaticGlyph
  // would be seen.
  action.ChangeSelItem("", "Nowy", &blue, 1, "");
  EXPECT_EQ(images.Image(1), TBitmap(2, 2, clFuchsia));
  EXPECT_EQ(action.Caption, "Stary");
}

// A bitmap from rows of letters: R red, B blue, F fuchsia, . no colour.
TBitmap Picture(const std::vector<std::string>& rows) {
  // The first row sets the width, so there must be at least one row and none may be longer than
  // the first.
  TBitmap b(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) {
      // B is found at 1 and gives clBlue. A letter not in the list gives npos, which the limit of
      // 3 below turns into clNone.
      const size_t kind = std::string_view("RBF").find(rows[y][x]);
      const TColor colours[] = {clRed, clBlue, clFuchsia, clNone};
      b.SetPixel(static_cast<int>(x), static_cast<int>(y), colours[std::min<size_t>(kind, 3)]);
    }
  return b;
}

// The glyph is scaled to fit 4 by 4 with its proportions kept, and centred. One by two pixels
// becomes two by four, leaving columns 0 and 3 transparent. Eight by one becomes four by one, a
// single row that stands at y = 1. There every second source column is taken, so image column 2
// shows column 4, which has no colour.
TEST(PullDownActionGlyph, AGlyphOfAnotherSizeIsFittedIntoTheImage) {
  struct TCase {
    std::vector<std::string> Glyph;
    std::vector<std::string> Image;
  };
  for (const TCase& c : {
           TCase{{"RRRRBBBB", "RRRRBBBB", "RRRRBBBB", "RRRRBBBB", "BBBBRRRR", "BBBBRRRR", "BBBBRRRR", "BBBBRRRR"},
                 {"RRBB", "RRBB", "BBRR", "BBRR"}},                // halved
           TCase{{"RB", "RB"}, {"RRBB", "RRBB", "RRBB", "RRBB"}},  // doubled
           TCase{{"R", "B"}, {"FRRF", "FRRF", "FBBF", "FBBF"}},    // tall: centred across
           TCase{{"RRBB.RBB"}, {"FFFF", "RB.B", "FFFF", "FFFF"}},  // wide; no colour stays transparent
       }) {
    SCOPED_TRACE(c.Glyph[0]);
    TImageList images(4, 4);
    // White appears in no expected picture, so a pixel that was not written would be noticed.
    images.Add(TBitmap(4, 4, clWhite));
    TCustomPullDownAction action;
    action.Images = &images;
    action.ImageIndex = 0;
    const TBitmap glyph = Picture(c.Glyph);
    action.ChangeSelItem("", "Nowy", &glyph, 1, "");
    const TBitmap expected = Picture(c.Image);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        // The image list has no pixel without colour: such a pixel of the glyph is stored as
        // fuchsia, the transparent colour.
        const TColor want = expected.Pixel(x, y) == clNone ? clFuchsia : expected.Pixel(x, y);
        EXPECT_EQ(images.Image(0).Pixel(x, y), want) << x << "," << y;
      }
  }
}

// With a handler set, the action passes on the choice and leaves its own caption alone, but it
// still executes once.
TEST_F(LookUpActionTest, ChangeHandlerReplacesDefaultHandling) {
  std::string got;
  int32_t gotType = 0;
  action_.OnOnChangeSelItem = [&](TStreamableObject* sender, const std::string& symbol, const std::string& caption,
                                  const std::string& hint, int32_t type, const TBitmap*) {
    EXPECT_EQ(sender, &action_);
    got = symbol + "/" + caption + "/" + hint;
    gotType = type;
  };
  action_.SetText(nullptr, "Punkt", "");
  EXPECT_EQ(got, "Punkt/Punkt/Wstaw punkt|Wstawia punkt");
  EXPECT_EQ(gotType, 7);
  EXPECT_EQ(action_.Caption, "&Wstaw");
  EXPECT_EQ(executed_, 1);
}

// The lookup dies at the end of the inner block while the action still refers to it. The action
// must drop the link; a later text then matches nothing and gives an empty symbol, yet the action
// executes.
TEST_F(LookUpActionTest, RemovedLookUpIsForgotten) {
  {
    TLookUp gone;
    action_.SetLookUp(&gone);
  }
  EXPECT_EQ(action_.GetLookUp(), nullptr);
  action_.SetText(nullptr, "Punkt", "");
  EXPECT_EQ(action_.SelectedSymbol(), "");
  EXPECT_EQ(executed_, 1);
}

class TCatLookUp : public TLookUp, public IPullDownCatLookUp {
 public:
  std::string LastChosenText() const override { return "Linia"; }
  int32_t CurrentItemType() const override { return 42; }
  // No value means that the symbol is not in the catalogue, and the action then falls back to the
  // id of the list item.
  std::optional<int32_t> ItemTypeBySymbol(const std::string& symbol) const override {
    if (symbol == "Punkt") return 100;
    return std::nullopt;
  }
};

// Setting the lookup takes over its last choice at once: the symbol is Linia and the type is the
// catalogue's current 42, not the first item's 7. After choosing Punkt the catalogue's 100 wins
// over the item's id 7.
TEST_F(LookUpActionTest, CatalogueLookUpGivesChoiceAndItemTypes) {
  TCatLookUp cat;
  cat.GetItemList().Add(std::make_unique<TLookUpItem>("Punkt", 7));
  cat.GetItemList().Add(std::make_unique<TLookUpItem>("Linia", 8));
  action_.SetLookUp(&cat);
  EXPECT_EQ(action_.SelectedSymbol(), "Linia");
  EXPECT_EQ(action_.GetItemType(), 42);
  action_.SetText(nullptr, "Punkt", "");
  EXPECT_EQ(action_.GetItemType(), 100);
  action_.SetText(nullptr, "Linia", "");  // no catalogue item: the item's id
  EXPECT_EQ(action_.GetItemType(), 8);
}

// Serves both as the pop-up service and as the control to open under, and opens nothing: it keeps
// the arguments for the test to look at. Each method fills only the fields it has arguments for,
// so Control and Rect may still stem from an earlier call.
class TRecordingPopUps : public IActionPopUps, public IPopUpControl {
 public:
  void PopUpAt(TCustomLookUp& lookUp, int32_t x, int32_t y, int32_t width, int32_t height, TReturnStr returnStr,
               TSetTextEvent onSetText) override {
    LookUp = &lookUp;
    Rect = {x, y, width, height};
    ReturnStr = returnStr;
    OnSetText = std::move(onSetText);
  }
  void PopUpUnder(TCustomLookUp& lookUp, IPopUpControl& control, TReturnStr returnStr,
                  TSetTextEvent onSetText) override {
    LookUp = &lookUp;
    Control = &control;
    ReturnStr = returnStr;
    OnSetText = std::move(onSetText);
  }
  TCustomLookUp* LookUp = nullptr;
  IPopUpControl* Control = nullptr;
  std::vector<int32_t> Rect;
  TReturnStr ReturnStr = rsNo;
  TSetTextEvent OnSetText;
};

TEST_F(LookUpActionTest, PopUpsOpenTheLookUpWithTheActionsSetText) {
  TRecordingPopUps popUps;
  // The installed pop-ups are shared beyond this test, so the previous ones are kept and put back
  // at the end, before the local object goes away.
  IActionPopUps* before = InstallActionPopUps(&popUps);
  action_.LookUpReturnStr = rsIdStr;
  action_.PopUpUnder(popUps);
  EXPECT_EQ(popUps.LookUp, &lookUp_);
  EXPECT_EQ(popUps.Control, &popUps);
  EXPECT_EQ(popUps.ReturnStr, rsIdStr);
  ASSERT_TRUE(popUps.OnSetText);
  // Plays the user's choice: the stored event leads back into the action, which finds "L" as the
  // id string of Linia.
  popUps.OnSetText(nullptr, "L", "");
  EXPECT_EQ(action_.Caption, "Linia");
  EXPECT_EQ(executed_, 1);
  action_.PopUpAt(1, 2, 3, 4);
  EXPECT_EQ(popUps.Rect, (std::vector<int32_t>{1, 2, 3, 4}));

  // Cleared so that a further opening would be seen; an action without a lookup must not open
  // anything.
  popUps.LookUp = nullptr;
  action_.SetLookUp(nullptr);
  action_.PopUpUnder(popUps);
  EXPECT_EQ(popUps.LookUp, nullptr);
  InstallActionPopUps(before);
}

}  // namespace
}  // namespace hqz
