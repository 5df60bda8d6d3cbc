/*
 * Checks the list of tabs on its own, without a window: identifiers, captions, images, selection
 * and catalogue pictures. A counting owner stands in for the tab row, recording the list's calls
 * and supplying the selection and the catalogue. Tests set the owner's fields directly, change the
 * list and then compare the counters and the tabs. Most of the rules concern the difference
 * between a position, an identifier and a tab index: the tab index is the identifier where a tab
 * has one and the position otherwise.
 */
#include "controls/tabs/tabs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/objects/component.h"
#include "core/values/no_value.h"
#include "records/lookups/lookup.h"

namespace hqz {
namespace {

// An owner that counts what the list tells it.
class TCountingOwner : public ITabsOwner {
 public:
  void InvalidateTabs() override { ++invalidated; }
  void RepaintTabs() override { ++repainted; }
  bool MovingTab() const override { return moving; }
  int32_t SelectedPosition() const override { return selected; }
  // Changes the position without a record, while SelectPosition also logs it. That lets a test
  // tell a plain shift of the selection from a tab being selected again.
  void SetSelectedPosition(int32_t position) override { selected = position; }
  void SelectPosition(int32_t position) override {
    selected = position;
    selections.push_back(position);
  }
  void FireClick() override { ++clicks; }
  // Notes the position and supplies no object; the inserted line then reads as having identifier
  // -1.
  std::unique_ptr<TTabObject> NewTabObject(int32_t position) override {
    asked.push_back(position);
    return nullptr;
  }
  // Counts the depth, so 0 after a call means that each begin had its end.
  void BeginTabsUpdate() override { ++updates; }
  void EndTabsUpdate() override { --updates; }
  TComponent* PicturesCat() const override { return pictures; }

  int invalidated = 0;
  int repainted = 0;
  int clicks = 0;
  int updates = 0;
  bool moving = false;
  int32_t selected = -1;
  TComponent* pictures = nullptr;
  std::vector<int32_t> selections;
  std::vector<int32_t> asked;
};

std::vector<int32_t> Identifiers(const TTabs& tabs) {
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < tabs.Count(); ++i) ids.push_back(tabs.IdentifierAt(i));
  return ids;
}

TEST(TabsTest, DesignLinesGetTheirPositionsAsIdentifiersAndImageIndexes) {
  TTabs tabs;
  tabs.LoadDesign(std::vector<std::string>{"Dane|Dane ogólne", "Wymiary", "Opis|"});
  EXPECT_EQ(Identifiers(tabs), (std::vector<int32_t>{0, 1, 2}));
  for (int32_t i = 0; i < 3; ++i) {
    // A design line without an image index of its own gets its position, so the third line has
    // image 2.
    EXPECT_EQ(tabs.TabObjectAt(i).ImageIndex(), i);
    EXPECT_TRUE(tabs.TabObjectAt(i).Predefinied);
    EXPECT_EQ(tabs.PositionToTabIndex(i), i);
  }
}

TEST(TabsTest, AddTakesTheSmallestFreeIdentifier) {
  TTabs tabs;
  tabs.Add("A");
  tabs.Add("B");
  tabs.Add("C");
  tabs.Delete(1);
  EXPECT_EQ(Identifiers(tabs), (std::vector<int32_t>{0, 2}));
  // Add returns the position, 2, while the identifier it gives is 1, the one freed by the delete.
  EXPECT_EQ(tabs.Add("D"), 2);
  EXPECT_EQ(Identifiers(tabs), (std::vector<int32_t>{0, 2, 1}));
  // Asking for an identifier does not reserve it: 0, 1 and 2 are in use, so 3 is reported here and
  // AddTab below still gets 3.
  EXPECT_EQ(tabs.NewIdentifier(), 3);
  EXPECT_EQ(tabs.AddTab("E").Identifier, 3);
}

TEST(TabsTest, InsertedLineHasNoIdentifierAndItsPositionAsTabIndex) {
  TCountingOwner owner;
  TTabs tabs(&owner);
  tabs.LoadDesign(std::vector<std::string>{"A", "B", "C"});
  // Set directly, so that only the insert itself can move it. "B" goes from position 1 to 2, and
  // the selection has to follow.
  owner.selected = 1;
  tabs.Insert(1, "New");
  EXPECT_EQ(Identifiers(tabs), (std::vector<int32_t>{0, -1, 1, 2}));
  EXPECT_EQ(tabs.PositionToTabIndex(1), 1);
  // The same tab stays selected; the owner was asked for the new object.
  EXPECT_EQ(owner.selected, 2);
  EXPECT_EQ(owner.asked, (std::vector<int32_t>{1}));
  // The tab index 1 is the identifier 1 (position 2), not the new tab.
  EXPECT_EQ(tabs.TabIndexToPosition(1), 2);
}

TEST(TabsTest, TabIndexAndPositionMapping) {
  TTabs tabs;
  tabs.LoadDesign(std::vector<std::string>{"A", "B", "C"});
  tabs.TabObjectAt(0).Identifier = 7;
  // The identifiers are now 7, 1 and -1. Tab index 2 matches none and is read as position 2; 5
  // comes back as 5 although there are only three tabs, so a caller must check the range. Negative
  // values below -1 become -1.
  tabs.TabObjectAt(2).Identifier = -1;
  struct TCase {
    int32_t TabIndex;
    int32_t Position;
  };
  // An identifier no tab carries is taken as a position.
  for (const TCase& c : {TCase{7, 0}, {1, 1}, {2, 2}, {0, 0}, {5, 5}, {-1, -1}, {-3, -1}})
    EXPECT_EQ(tabs.TabIndexToPosition(c.TabIndex), c.Position) << c.TabIndex;
  // Position 2 has no identifier and gives itself as tab index, whereas position 3 is past the end
  // and gives -1.
  for (const TCase& c : {TCase{7, 0}, {1, 1}, {2, 2}, {-1, -1}, {-1, 3}})
    EXPECT_EQ(tabs.PositionToTabIndex(c.Position), c.TabIndex) << c.Position;
}

TEST(TabsTest, EffectiveCaptionsAndHints) {
  struct TCase {
    std::string Line;
    std::string CustomCaption;
    std::string CustomHint;
    std::string Caption;
    std::string Hint;
  };
  // Only the first bar divides caption from hint, so "Dane|Krótka|Długa" keeps a bar in its hint.
  // Blanks around the hint are dropped, and an empty hint falls back to the caption. A custom text
  // replaces its own part only: with the caption "Moje" the hint is still "Opis".
  const std::vector<TCase> cases = {
      {"Dane", "", "", "Dane", "Dane"},
      {"Dane|", "", "", "Dane", "Dane"},
      {"Dane|  Dane ogólne ", "", "", "Dane", "Dane ogólne"},
      {"Dane|Krótka|Długa", "", "", "Dane", "Krótka|Długa"},
      {"|Tylko podpowiedź", "", "", "", "Tylko podpowiedź"},
      {"Dane|Opis", "Moje", "", "Moje", "Opis"},
      {"Dane", "", "Mój opis", "Dane", "Mój opis"},
      {"Dane|Opis", "", "Mój opis", "Dane", "Mój opis"},
  };
  for (const TCase& c : cases) {
    TTabs tabs;
    tabs.Add(c.Line);
    tabs.TabObjectAt(0).SetCustomCaption(c.CustomCaption);
    tabs.TabObjectAt(0).SetCustomHint(c.CustomHint);
    EXPECT_EQ(tabs.CaptionAt(0), c.Caption) << c.Line;
    EXPECT_EQ(tabs.HintAt(0), c.Hint) << c.Line;
    EXPECT_EQ(tabs.GetCaption(0), c.Caption) << c.Line;
    EXPECT_EQ(tabs.GetHint(0), c.Hint) << c.Line;
    // Positions outside the list, past the end or negative, give an empty text instead of an
    // error.
    EXPECT_EQ(tabs.CaptionAt(1), "");
    EXPECT_EQ(tabs.HintAt(-1), "");
  }
}

TEST(TabsTest, CaptionAndHintTextsRewriteTheLine) {
  TTabs tabs;
  tabs.Add("Dane|Opis");
  tabs.Add("Wymiary");
  tabs.TabObjectAt(0).SetCaptionText("Nowe");
  // The line had no bar and gets one, with an empty hint behind it; the line above keeps its
  // "Opis".
  tabs.TabObjectAt(1).SetCaptionText("Rozmiary");
  EXPECT_EQ(tabs.Strings(0), "Nowe|Opis");
  EXPECT_EQ(tabs.Strings(1), "Rozmiary|");
  tabs.TabObjectAt(0).SetHintText("Inny opis");
  EXPECT_EQ(tabs.Strings(0), "Nowe|Inny opis");
}

TEST(TabsTest, StoredTexts) {
  struct TCase {
    std::string Text;
    bool Enabled;
    std::string ToolBarName;
    std::string Symbol;
    std::string Stored;  // written back
  };
  // The form is toolbar name, bar, symbol, then the mark \xA4N for a disabled tab; N is no hex
  // digit, so the escape ends before it. Whatever follows the mark is lost, hence
  // "Pasek\xA4Nreszta|X" has no symbol and is written back as "Pasek\xA4N". A blank symbol is kept
  // in memory but left out when written.
  const std::vector<TCase> cases = {
      {"", true, "", "", ""},
      {"\xA4N", false, "", "", "\xA4N"},
      {"Pasek", true, "Pasek", "", "Pasek"},
      {"|KOTLY", true, "", "KOTLY", "|KOTLY"},
      {"Pasek|KOTLY\xA4N", false, "Pasek", "KOTLY", "Pasek|KOTLY\xA4N"},
      {"Pasek\xA4Nreszta|X", false, "Pasek", "", "Pasek\xA4N"},
      {"Pasek| ", true, "Pasek", " ", "Pasek"},
  };
  for (const TCase& c : cases) {
    TTabObject tab;
    tab.SetStoredText(c.Text);
    EXPECT_EQ(tab.Enabled(), c.Enabled) << c.Text;
    EXPECT_EQ(tab.ToolBarName, c.ToolBarName) << c.Text;
    EXPECT_EQ(tab.PictureSymbol(), c.Symbol) << c.Text;
    EXPECT_EQ(tab.GetStoredText(), c.Stored) << c.Text;
  }
}

TEST(TabsTest, ImageIndexesAndGlyphs) {
  TCountingOwner owner;
  TTabs tabs(&owner);
  tabs.Add("A");
  TTabObject& tab = tabs.TabObjectAt(0);
  struct TCase {
    int32_t Set;
    int32_t Stored;
  };
  // Negative numbers and the no-value constant are all stored as -1, no image; 0 is a valid image.
  for (const TCase& c : {TCase{-5, -1}, {3, 3}, {-1, -1}, {kNoValueInt, -1}, {0, 0}}) {
    tab.SetCustomImageIndex(c.Set);
    EXPECT_EQ(tab.GetCustomImageIndex(), c.Stored) << c.Set;
  }
  // Cleared because the loop above has already changed the index. The second call with 4 changes
  // nothing and must not repaint.
  owner.repainted = 0;
  tab.SetCustomImageIndex(4);
  tab.SetCustomImageIndex(4);
  EXPECT_EQ(owner.repainted, 1);

  // With the custom index at -1 the plain index 2 shows through; once the custom one is 5, it
  // wins.
  tab.SetCustomImageIndex(-1);
  tab.SetImageIndex(-7);
  EXPECT_EQ(tab.ImageIndex(), -1);
  tab.SetImageIndex(2);
  EXPECT_EQ(tab.GetImageIndex(), 2);
  tab.SetCustomImageIndex(5);
  EXPECT_EQ(tab.GetImageIndex(), 5);

  const TBitmap glyph(4, 2, clBlack);
  const TBitmap custom(3, 3, clWhite);
  // A glyph and an image index of the same kind exclude each other, so setting the glyph puts the
  // index back to -1. The custom glyph below does the same to the custom index and then hides this
  // one.
  tab.SetGlyph(&glyph);
  EXPECT_EQ(tab.ImageIndex(), -1);
  EXPECT_EQ(*tab.GetGlyph(), glyph);
  tab.SetCustomGlyph(&custom);
  EXPECT_EQ(tab.GetCustomImageIndex(), -1);
  EXPECT_EQ(*tab.GetGlyph(), custom);
  // An image index removes the glyph of its kind.
  tab.SetCustomImageIndex(1);
  EXPECT_EQ(*tab.GetGlyph(), glyph);
  // The custom glyph went with the custom index, which uncovered the plain one; this call removes
  // that too, so nothing is left to return.
  tab.SetImageIndex(0);
  EXPECT_EQ(tab.GetGlyph(), nullptr);

  tab.SetCustomCaption("X");
  tab.SetCustomHint("Y");
  tab.SetCustomGlyph(&custom);
  tab.ResetCustomization();
  EXPECT_EQ(tab.CustomCaption(), "");
  EXPECT_EQ(tab.CustomHint(), "");
  EXPECT_EQ(tab.CustomGlyph(), nullptr);
  EXPECT_EQ(tab.GetCustomImageIndex(), -1);
}

TEST(TabsTest, VisibilityAndEnabledTellTheOwnerOnlyOnAChange) {
  TCountingOwner owner;
  TTabs tabs(&owner);
  tabs.Add("A");
  // Adding the tab may have counted already, so both counters start again here.
  owner.invalidated = 0;
  owner.repainted = 0;
  TTabObject& tab = tabs.TabObjectAt(0);
  tab.SetVisible(true);
  tab.SetEnabled(true);
  EXPECT_EQ(owner.invalidated + owner.repainted, 0);
  // Hiding a tab invalidates the tabs, while disabling one below only repaints them.
  tab.SetVisible(false);
  EXPECT_EQ(owner.invalidated, 1);
  tab.SetEnabled(false);
  EXPECT_EQ(owner.repainted, 1);
  EXPECT_FALSE(tabs.Usable(0));
}

TEST(TabsTest, DeleteSelectsTheFormerPositionAgain) {
  struct TCase {
    int32_t Selected;
    int32_t Deleted;
    std::vector<int32_t> Selections;
    int Clicks;
  };
  const std::vector<TCase> cases = {
      {1, 1, {1}, 1},  // the selected one: the next takes its place, OnClick once more
      {2, 2, {1}, 1},  // the last one: the new last
      {0, 2, {0}, 0},  // another one: the former position
      {2, 0, {1}, 0},  // the former position is past the end now: the last one
      {-1, 0, {}, 0},  // nothing selected stays so
  };
  for (const TCase& c : cases) {
    TCountingOwner owner;
    TTabs tabs(&owner);
    tabs.LoadDesign(std::vector<std::string>{"A", "B", "C"});
    owner.selected = c.Selected;
    // What is kept is the position, limited to the new end: with 2 selected and 0 deleted, two
    // tabs remain and position 1 is selected. A click is fired only when the selected tab itself
    // was deleted.
    tabs.Delete(c.Deleted);
    EXPECT_EQ(tabs.Count(), 2);
    EXPECT_EQ(owner.selections, c.Selections) << c.Selected << " " << c.Deleted;
    EXPECT_EQ(owner.clicks, c.Clicks) << c.Selected << " " << c.Deleted;
  }
}

TEST(TabsTest, MovingKeepsTheObjects) {
  TCountingOwner owner;
  TTabs tabs(&owner);
  tabs.LoadDesign(std::vector<std::string>{"A", "B", "C", "D"});
  TTabObject* moved = &tabs.TabObjectAt(1);
  owner.moving = true;
  tabs.Move(1, 3);
  // The address has to be the same, since a pointer taken before the move must still lead to this
  // tab afterwards.
  EXPECT_EQ(&tabs.TabObjectAt(3), moved);
  EXPECT_EQ(moved->GetPosition(), 3);
  EXPECT_EQ(tabs.Strings(3), "B");
  // The identifier travels with its object: "B" takes its 1 to position 3, and the tabs it passed
  // move up by one.
  EXPECT_EQ(Identifiers(tabs), (std::vector<int32_t>{0, 2, 3, 1}));
  // While moving, an inserted line gets no object of the owner.
  tabs.Insert(0, "X");
  EXPECT_TRUE(owner.asked.empty());
}

TEST(TabsTest, FindBySymbolComparesWithTheUpperCaseSymbol) {
  TTabs tabs;
  tabs.LoadDesign({TTabDesign{"A", "", true, std::nullopt, nullptr}, TTabDesign{"B", "|KOTLY", true, 5, nullptr},
                   TTabDesign{"C", "|kotly", true, std::nullopt, nullptr}});
  // An index given in the design takes the place of the position, which would be 1 here.
  EXPECT_EQ(tabs.TabObjectAt(1).ImageIndex(), 5);
  // The text is raised to upper case before the search, so "kotly" finds "B" and not "C", whose
  // symbol is spelled exactly that way.
  EXPECT_EQ(tabs.FindBySymbol("kotly"), &tabs.TabObjectAt(1));
  EXPECT_EQ(tabs.FindBySymbol("KOTLY"), &tabs.TabObjectAt(1));
  EXPECT_EQ(tabs.FindBySymbol("pompy"), nullptr);
}

// A pictures catalogue with one predefined item and one of the user's.
class TPictures : public TComponent, public ILookUpPicturesCat {
 public:
  // Counts failed searches as well. The flag in the result tells a predefined picture, which a tab
  // may keep, from one of the user's.
  std::optional<TFound> FindItemPicture(const std::string& symbol) override {
    ++asked;
    if (symbol == "KOCIOL") return TFound{&boiler, true};
    if (symbol == "MOJ") return TFound{&mine, false};
    return std::nullopt;
  }
  TStreamableObject boiler;
  TStreamableObject mine;
  int asked = 0;
};

TEST(TabsTest, PicturesComeFromTheCatalogueAndPredefinedOnesAreKept) {
  TPictures pictures;
  TCountingOwner owner;
  // The catalogue is declared before the owner and the tabs, so it outlives the pointers they hold
  // to it.
  owner.pictures = &pictures;
  TTabs tabs(&owner);
  const TBitmap glyph(2, 2, clBlack);
  tabs.LoadDesign(
      {TTabDesign{"A", "|KOCIOL", true, std::nullopt, nullptr}, TTabDesign{"B", "|MOJ", true, std::nullopt, nullptr},
       TTabDesign{"C", "|BRAK", true, std::nullopt, &glyph}, TTabDesign{"D", "", true, std::nullopt, nullptr}});
  struct TCase {
    int32_t Position;
    const TStreamableObject* Object;
    const TBitmap* Glyph;
    int Asked;  // catalogue look-ups of two calls
  };
  // A predefined picture is kept after the first call, so two calls search once. The user's
  // picture is searched for each time, and so is "BRAK", which is not found and falls back to the
  // tab's glyph. Without a symbol there is no search.
  const std::vector<TCase> cases = {
      {0, &pictures.boiler, nullptr, 1},
      {1, &pictures.mine, nullptr, 2},
      {2, nullptr, tabs.TabObjectAt(2).Glyph(), 2},
      {3, nullptr, nullptr, 0},
  };
  for (const TCase& c : cases) {
    pictures.asked = 0;
    // Two calls are needed, because a kept picture differs from a fresh one only in the number of
    // searches.
    for (int call = 0; call < 2; ++call) {
      const TItemPicture picture = tabs.TabObjectAt(c.Position).GetPicture();
      EXPECT_EQ(picture.Object, c.Object) << c.Position;
      EXPECT_EQ(picture.Glyph, c.Glyph) << c.Position;
    }
    EXPECT_EQ(pictures.asked, c.Asked) << c.Position;
  }
  // A new symbol forgets the kept picture.
  tabs.TabObjectAt(0).SetPictureSymbol("MOJ");
  // This tab had kept the boiler picture, which would still be returned if the new symbol did not
  // drop it.
  EXPECT_EQ(tabs.TabObjectAt(0).GetPicture().Object, &pictures.mine);
}

TEST(TabsTest, ClearAndAddStrings) {
  TCountingOwner owner;
  TTabs tabs(&owner);
  tabs.LoadDesign(std::vector<std::string>{"A", "B"});
  owner.selected = 1;
  tabs.Clear();
  EXPECT_EQ(tabs.Count(), 0);
  // No tab is left, so the selection must not go on pointing at position 1.
  EXPECT_EQ(owner.selected, -1);
  tabs.AddStrings({"X", "Y", "Z"});
  EXPECT_EQ(owner.updates, 0);
  // Unlike Add, AddStrings gives no identifiers, so the tab index of the last line is its
  // position, 2.
  EXPECT_EQ(Identifiers(tabs), (std::vector<int32_t>{-1, -1, -1}));
  EXPECT_EQ(tabs.PositionToTabIndex(2), 2);
}

}  // namespace
}  // namespace hqz
