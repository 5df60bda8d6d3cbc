#include "records/tables/search_replace.h"

#include <gtest/gtest.h>

#include <string>

#include "records/tables/tab_fakes.h"

namespace hqz {
namespace {

using test::Cells;

struct TFindCase {
  const char* Line;
  const char* Text;
  int32_t Pos;
  bool CaseSens;
  bool WordsOnly;
  bool Up;
  int32_t Expected;
};

TEST(SearchReplaceTest, FindInLine) {
  const TFindCase cases[] = {
      {"xABCx", "abc", 0, false, false, false, 1},  // case ignored
      {"xABCx", "abc", 0, true, false, false, -1},  // case kept
      {"abc", "ab", 0, false, true, false, -1},     // not a whole word
      {"ab-c", "ab", 0, false, true, false, -1},    // the hyphen is a word character
      {"ab c", "ab", 0, false, true, false, 0},
      {"ab ab ab", "ab", 5, false, false, true, 3},  // up: the last one starting before 5
      {"ab ab ab", "ab", 4, false, false, true, 3},  // also the one starting just before Pos
      {"a ab", "a", 4, false, true, true, 0},        // up past a rejected word
      {"ab ab", "ab", 1, false, false, false, 3},    // down from Pos
      {"ab", "ab", 2, false, false, false, -1},      // down from the end
      {"ab¦cd", "b¦c", 0, false, false, false, 1},   // across a cell boundary
      {"ab¦cd", "ab", 0, false, true, false, 0},     // the separator ends a word
      {"ab¦cd", "cd", 0, false, true, false, 3},     // and starts one
      {"xy¦%Gcd", "cd", 0, false, true, false, 5},   // a cell's style prefix starts a word
      {"%Rcd", "cd", 0, false, true, false, 2},      // also at the start of the line
      {"%Rxcd", "cd", 0, false, true, false, -1},    // "xcd" is one word
      {"%Rab", "%R", 0, false, false, false, -1},    // the prefix at Pos is skipped
      {"", "ab", 0, false, false, false, -1},
      {"ab", "", 0, false, false, false, -1},
  };
  for (const TFindCase& c : cases) {
    TSearchReplace s;
    s.SearchText = Cells(c.Text);
    s.CaseSens = c.CaseSens;
    s.WordsOnly = c.WordsOnly;
    s.SearchDown = !c.Up;
    s.SearchUp = c.Up;
    EXPECT_EQ(s.FindInLine(Cells(c.Line), c.Pos), c.Expected) << c.Line << " / " << c.Text << " from " << c.Pos;
  }
}

TEST(SearchReplaceTest, PolishLettersAreWordCharacters) {
  for (const char* letter : {"ą", "Ł", "ż", "ß", "Ś"}) EXPECT_TRUE(IsSearchWordChar(Cells(letter)[0])) << letter;
  for (char c : {' ', '.', ',', kTabSeparator}) EXPECT_FALSE(IsSearchWordChar(c));
  TSearchReplace s;
  s.SearchText = Cells("ściana");
  s.WordsOnly = true;
  EXPECT_EQ(s.FindInLine(Cells("żściana ŚCIANA"), 0), 8);
}

// Dialogs that change what they show and close with a preset result.
class TScriptedDialogs : public ISearchDialogs {
 public:
  TScriptedDialogs() : previous_(InstallSearchDialogs(this)) {}
  ~TScriptedDialogs() override { InstallSearchDialogs(previous_); }
  int Result = 1;
  std::string Shown;
  int ShowFind(TSearchReplace& state) override { return Edit(state); }
  int ShowReplace(TSearchReplace& state, TComponent*) override {
    state.ReplaceText = "new";
    state.Question = false;
    return Edit(state);
  }

 private:
  int Edit(TSearchReplace& state) {
    Shown = state.SearchText;
    state.SearchText = "typed";
    state.CaseSens = true;
    state.SearchHistory.Add("typed");
    return Result;
  }
  ISearchDialogs* previous_;
};

TEST(SearchReplaceTest, DialogsTakeOverTheirOptionsUnlessCancelled) {
  TScriptedDialogs dialogs;
  TSearchReplace s;
  s.SearchText = "earlier";
  dialogs.Result = kSearchCancelled;
  EXPECT_EQ(s.ExecuteFind("  "), kSearchCancelled);
  EXPECT_EQ(dialogs.Shown, "earlier");  // a blank default shows the last text
  EXPECT_EQ(s.SearchText, "earlier");
  EXPECT_FALSE(s.CaseSens);

  dialogs.Result = kReplaceAllResult;
  s.ExecuteReplace("cell", nullptr);
  EXPECT_EQ(dialogs.Shown, "cell");
  EXPECT_EQ(s.SearchText, "typed");
  EXPECT_EQ(s.ReplaceText, "new");
  EXPECT_TRUE(s.CaseSens);
  EXPECT_FALSE(s.Question);
  EXPECT_TRUE(s.ReplaceAll);
  EXPECT_TRUE(s.Replace);

  dialogs.Result = 1;
  s.ExecuteFind("");
  EXPECT_FALSE(s.Replace);
  EXPECT_EQ(s.SearchHistory[0], "typed");
}

}  // namespace
}  // namespace hqz
