// The rows of an error list: display numbers, the current row, checking
// an item with the deeper items after it, the parts of a row and their
// hints, the events, and the printed lines.
#include "shell/err_list_data.h"

#include <gtest/gtest.h>

#include "core/base/codepage.h"
#include "shell/err_data.h"
#include "shell/err_test.h"

namespace hqz::test {
namespace {

class ErrListDataTest : public TErrTest {
 protected:
  void SetUp() override {
    TErrTest::SetUp();
    view.SetErrData(&data);
  }
  void Add(std::unique_ptr<TErrorItem> item) {
    data.AddItem(std::move(item));
    data.NotifyChanged();
  }

  TErrData data;
  TErrListData view;
};

TEST_F(ErrListDataTest, NumberedItemsAreCountedFromOne) {
  struct TCase {
    uint16_t Flags;
    int32_t Number;
    bool CheckBox;
  };
  // 13, the flags of a new item, is numbered with a check box; 1 has neither.
  const TCase cases[] = {{13, 1, true}, {1, kNoValueInt, false}, {13, 2, true}, {5, 3, false}, {9, kNoValueInt, true}};
  for (const TCase& c : cases) Add(TextItem("x", 0, c.Flags));
  ASSERT_EQ(view.RowCount(), 5);
  for (int32_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(view.Row(i)->Number, cases[i].Number);
    EXPECT_EQ(view.RowItem(i)->HasCheckBox(), cases[i].CheckBox);
    EXPECT_EQ(view.Row(i)->RowHeight, 0);
  }
  EXPECT_EQ(view.Row(5), nullptr);
  EXPECT_EQ(view.GetCount(), 5);
}

TEST_F(ErrListDataTest, ARebuildMakesTheFirstRowCurrent) {
  Add(TextItem("a"));
  Add(TextItem("b"));
  view.SetCurrentRow(1);
  view.SetCurrentRow(0);
  EXPECT_EQ(view.PrevCurrentRow(), 1);
  view.SetCurrentRow(1);
  data.NotifyChanged();
  EXPECT_EQ(view.CurrentRow(), 0);
  EXPECT_EQ(view.GetLine(1), "b");
  EXPECT_EQ(view.GetLine(2), "");
  EXPECT_EQ(view.GetLine(-1), "");
}

TEST_F(ErrListDataTest, CheckingAnItemChecksTheDeeperItemsAfterIt) {
  for (uint16_t indent : {0, 1, 1, 0, 1}) Add(TextItem("x", indent));
  auto checked = [&] {
    std::vector<bool> out;
    for (int32_t i = 0; i < view.RowCount(); ++i) out.push_back(view.RowItem(i)->Checked());
    return out;
  };
  view.ToggleChecked(0);
  EXPECT_EQ(checked(), (std::vector<bool>{true, true, true, false, false}));
  // A deeper item alone, then the first again: all take its new state.
  view.ToggleChecked(2);
  EXPECT_EQ(checked(), (std::vector<bool>{true, true, false, false, false}));
  view.ToggleChecked(0);
  EXPECT_EQ(checked(), (std::vector<bool>{false, false, false, false, false}));
  view.ToggleChecked(9);  // outside the rows: nothing
  EXPECT_EQ(checked(), (std::vector<bool>{false, false, false, false, false}));
}

TEST_F(ErrListDataTest, TheEventsGetTheCurrentItem) {
  Add(TextItem("a"));
  Add(TextItem("b"));
  std::vector<std::string> shown, entered;
  const TErrorItem* shownItem = nullptr;
  view.OnShowError = [&](TErrListData& sender, TErrorItem& item) {
    EXPECT_EQ(&sender, &view);
    shown.push_back(item.GetText());
    shownItem = &item;
  };
  view.OnRowEnter = [&](TErrListData&, TErrorItem& item) { entered.push_back(item.GetText()); };
  view.SetCurrentRow(1);
  view.ShowError();
  view.RowEnter();
  EXPECT_EQ(shown, std::vector<std::string>{"b"});
  EXPECT_EQ(entered, std::vector<std::string>{"b"});
  EXPECT_NE(shownItem, data.GetItem(1));  // a copy
  view.SetCurrentRow(7);
  view.ShowError();
  view.RowEnter();
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(entered.size(), 1u);
}

TEST(ErrRowLayout, MarginNumberColumnsAndIndent) {
  struct TCase {
    int32_t NumberWidth;
    bool CheckBox, HelpBtn;
    int32_t Indent;
    TErrRowLayout Expected;
  };
  // Average character width 7: a left margin of 3.
  const TCase cases[] = {
      {0, false, false, 0, {3, -1, -1, 3}},
      {14, false, false, 0, {3, -1, -1, 17}},
      {14, true, true, 0, {3, 17, 32, 17 + 15 + 15 + 3}},
      {14, true, false, 2, {3, 17, -1, 17 + 15 + 3 + 24}},
      {0, false, true, 1, {3, -1, 3, 3 + 15 + 3 + 12}},
  };
  for (const TCase& c : cases) {
    const TErrRowLayout layout = ErrRowLayout(7, c.NumberWidth, c.CheckBox, c.HelpBtn, c.Indent);
    EXPECT_EQ(layout.NumberLeft, c.Expected.NumberLeft);
    EXPECT_EQ(layout.CheckBoxLeft, c.Expected.CheckBoxLeft);
    EXPECT_EQ(layout.HelpBtnLeft, c.Expected.HelpBtnLeft);
    EXPECT_EQ(layout.TextLeft, c.Expected.TextLeft);
  }
  EXPECT_EQ(ErrGlyphTop(16), 4 + 2);
  EXPECT_EQ(ErrGlyphTop(10), 3);  // 2.5 rounds away from zero; no room to centre in
}

TEST_F(ErrListDataTest, ThePartsOfARowAndTheirHints) {
  const TErrRowLayout layout = ErrRowLayout(8, 0, true, true, 0);  // boxes at 4 and 19
  const int32_t top = ErrGlyphTop(16);
  auto item = TextItem("x");
  item->HelpContext = 5;
  EXPECT_EQ(ErrRowPartAt(layout, *item, 4, top, 16), kErrPartCheckBox);
  EXPECT_EQ(ErrRowPartAt(layout, *item, 15, top + 11, 16), kErrPartCheckBox);
  EXPECT_EQ(ErrRowPartAt(layout, *item, 16, top, 16), kErrPartText);  // between the columns
  EXPECT_EQ(ErrRowPartAt(layout, *item, 19, top, 16), kErrPartHelpBtn);
  EXPECT_EQ(ErrRowPartAt(layout, *item, 19, top + 12, 16), kErrPartText);  // below the glyph
  item->Flags = 1;
  item->HelpContext = 0;
  EXPECT_EQ(ErrRowPartAt(layout, *item, 4, top, 16), kErrPartText);
  EXPECT_EQ(ErrRowPartAt(layout, *item, 19, top, 16), kErrPartText);
  // Without the columns nothing is a box.
  item->Flags = 13;
  EXPECT_EQ(ErrRowPartAt(ErrRowLayout(8, 0, false, false, 0), *item, 4, top, 16), kErrPartText);

  EXPECT_EQ(ErrRowPartHint(kErrPartCheckBox, "lista"), ToCp1250("Informacja czy komunikat został sprawdzony."));
  EXPECT_EQ(ErrRowPartHint(kErrPartHelpBtn, "lista"),
            ToCp1250("Przywołuje informację pomocniczą związaną ze wskazanym komunikatem."));
  EXPECT_EQ(ErrRowPartHint(kErrPartText, "lista"), "lista");
}

TEST_F(ErrListDataTest, PrintedLinesAreCutAtBlanks) {
  // 100 characters in words of 9 and a blank.
  std::string text;
  for (int i = 0; i < 10; ++i) text += (i ? " " : "") + std::string(9, static_cast<char>('a' + i));
  Add(TextItem("!B" + text + "!b"));
  // Without a width: 80 characters.
  std::vector<std::string> lines = view.PrintedLines(0, 0, 0);
  EXPECT_EQ(view.PrintWidth(), 80);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), 80u);  // eight words with their blanks
  EXPECT_EQ(lines[1], "iiiiiiiii jjjjjjjjj");
  EXPECT_EQ(view.GetRowPrnLinesNo(0, 0, 10, 5, 0), 2);
  // 300 pixels of 10-pixel characters, less "1)" and 1: 27 characters.
  lines = view.PrintedLines(0, 10, 300);
  EXPECT_EQ(view.PrintWidth(), 27);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "aaaaaaaaa bbbbbbbbb ");
  EXPECT_EQ(lines[4], "iiiiiiiii jjjjjjjjj");
  EXPECT_EQ(view.GetRowPrnLinesNo(0, 10, 10, 5, 300), 5);
  // A width too small for a word still makes progress, a word a line.
  EXPECT_EQ(view.PrintedLines(0, 10, 20).size(), 10u);
  EXPECT_EQ(view.PrintWidth(), 1);
  EXPECT_TRUE(view.PrintedLines(3, 10, 300).empty());
}

}  // namespace
}  // namespace hqz::test
