// The find and replace dialogs: what they show of the search state, what
// they write back, their histories, and a table window searching through them.
#include "records/gui/tables/search_dialogs_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/base/codepage.h"
#include "core/gui/qt_canvas.h"
#include "records/fields/field_string.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/tab_test_table.h"
#include "support/message_test.h"

namespace hqz::test {
namespace {

// Fixture that starts from a fresh shared search state with the Qt dialogs installed. A test
// either makes a modal call (ExecuteFind, ExecuteReplace, FindCommand, ReplaceCommand), with
// OnDialog armed beforehand to drive the dialog from inside that call, or builds a dialog itself
// and needs no OnDialog.
class SearchDialogsTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    // The state is one shared object, so it is replaced whole: texts, flags and histories of an
    // earlier test in the same process would otherwise show up in the next dialog.
    SearchReplace() = TSearchReplace();
    InstallQtSearchDialogs();
  }
  void TearDown() override {
    UninstallQtSearchDialogs();
    TMessageTest::TearDown();
  }
  // Act runs on the dialog that the next call opens, once it is shown and active.
  static void OnDialog(std::function<void(TF_Search&)> act) {
    // The timer is armed before the blocking call and fires inside that call's own event loop. The
    // lambda holds a copy of act because OnDialog has returned by then; locals that act captures
    // by reference still live, as the test is waiting in the modal call.
    QTimer::singleShot(0, [act] {
      auto* dialog = qobject_cast<TF_Search*>(QApplication::activeModalWidget());
      if (!dialog) {
        OnDialog(act);  // not shown yet
        return;
      }
      dialog->activateWindow();  // no window manager does it offscreen
      // An EXPECT, not an ASSERT: leaving here early would skip act, the dialog would stay open
      // and the modal call in the test would not return. For the same reason act has to end by
      // clicking a button that closes the dialog.
      EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
      act(*dialog);
    });
  }
  void ShowTable(TTestTable& table) {
    tab.SetTabDataOf(&table.Data);
    form.resize(420, 200);
    tab.resize(420, 200);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Focus comes last, once the form is exposed: a widget in a window that is not active does not
    // become the application's focus widget, which the tests compare against.
    tab.setFocus();
    QApplication::processEvents();
  }

  // The table window or its in-place editor.
  bool InTable(QWidget* widget) { return widget && (widget == &tab || tab.isAncestorOf(widget)); }

  // Declared before tab, whose initializer takes the form as its parent.
  QWidget form;
  TTab& tab = *new TTab(&form);  // freed by the form
};

// Loads Before, adds Text and compares the whole list, so order and length are checked together.
TEST(SearchHistoryTest, NewestFirstWithoutDuplicatesAtMostTen) {
  struct TCase {
    std::vector<std::string> Before;
    std::string Text;
    std::vector<std::string> After;
  };
  // An empty text changes nothing, and "b" does not match "B", so both stay. With ten entries a
  // new text pushes out the last one ("10"), while adding "10" itself moves it to the front and
  // loses none.
  for (const TCase& c : {TCase{{}, "a", {"a"}}, TCase{{"a", "b"}, "b", {"b", "a"}}, TCase{{"a", "b"}, "", {"a", "b"}},
                         TCase{{"a", "B"}, "b", {"b", "a", "B"}},
                         TCase{{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                               "new",
                               {"new", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
                         TCase{{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"},
                               "10",
                               {"10", "1", "2", "3", "4", "5", "6", "7", "8", "9"}}}) {
    SCOPED_TRACE(c.Text);
    TStringList history;
    for (const std::string& s : c.Before) history.Add(s);
    AddToSearchHistory(history, c.Text);
    EXPECT_EQ(history.Items(), c.After);
  }
}

// Two rounds over the same state: the first changes nearly every control and cancels, which must
// leave the state alone; the second makes the same changes and accepts them.
TEST_F(SearchDialogsTest, TheFindDialogShowsTheStateAndWritesItBackUnlessCancelled) {
  TSearchReplace& sr = SearchReplace();
  sr.SearchHistory.Add("dawny");
  sr.SearchText = "dawny";
  sr.CaseSens = true;
  sr.Global = false;
  sr.Column = true;
  sr.SearchDown = false;
  sr.SearchUp = true;
  // Preset to true so that the two outcomes differ: after Cancel it is still true, after an
  // accepted find it is false.
  sr.Replace = true;
  bool shown = false;
  OnDialog([&shown](TF_Search& d) {
    // The values are gathered while the dialog is open and checked after the call. The combo shows
    // "nowy", the argument of ExecuteFind, rather than the stored "dawny", and a count of 1 shows
    // that the argument has not entered the history.
    shown = d.windowTitle() == QString::fromUtf8("Znajdź") && d.CB_Strings()->currentText() == "nowy" &&
            d.CB_Strings()->count() == 1 && d.CaseSens()->isChecked() && !d.WordsOnly()->isChecked() &&
            d.Column()->isChecked() && !d.Global()->isChecked() && d.SearchUp()->isChecked() &&
            d.FromCaret()->isChecked();
    d.CB_Strings()->setEditText(QString::fromUtf8("ściana"));
    d.WordsOnly()->setChecked(true);
    d.Selection()->setChecked(true);
    d.SearchDown()->setChecked(true);
    d.FromStart()->setChecked(true);
    d.Btn_Cancel()->click();
  });
  EXPECT_EQ(sr.ExecuteFind("nowy"), kSearchCancelled);
  EXPECT_TRUE(shown);
  EXPECT_EQ(sr.SearchText, "dawny");
  EXPECT_FALSE(sr.WordsOnly);
  EXPECT_TRUE(sr.Replace);

  OnDialog([](TF_Search& d) {
    d.CB_Strings()->setEditText(QString::fromUtf8("ściana"));
    d.WordsOnly()->setChecked(true);
    d.Selection()->setChecked(true);
    d.SearchDown()->setChecked(true);
    d.FromStart()->setChecked(true);
    d.Btn_OK()->click();
  });
  EXPECT_EQ(sr.ExecuteFind(""), 1);
  // The dialog holds Unicode while the state holds code page 1250 bytes, so the expected text is
  // converted before comparing.
  EXPECT_EQ(sr.SearchText, ToCp1250("ściana"));
  // The newest text is in front. "nowy" is absent: it was offered in the cancelled round and then
  // overwritten by the edit text.
  EXPECT_EQ(sr.SearchHistory.Items(), (std::vector<std::string>{ToCp1250("ściana"), "dawny"}));
  EXPECT_TRUE(sr.CaseSens);
  EXPECT_TRUE(sr.WordsOnly);
  EXPECT_TRUE(sr.Selection);
  EXPECT_FALSE(sr.Global);
  // Column was on at the start; picking Selection turned it off, as the scope buttons exclude one
  // another. The direction and origin pairs swap in the same way.
  EXPECT_FALSE(sr.Column);
  EXPECT_TRUE(sr.SearchDown);
  EXPECT_FALSE(sr.SearchUp);
  EXPECT_TRUE(sr.FromStart);
  EXPECT_FALSE(sr.FromCaret);
  EXPECT_FALSE(sr.Replace);
}

// The first round ends with the All button, the second with OK, to show that ReplaceAll follows
// the button used last while Replace stays on for both.
TEST_F(SearchDialogsTest, TheReplaceDialogTakesTheReplacementAndItsAllButton) {
  TSearchReplace& sr = SearchReplace();
  sr.ReplaceText = "stary";
  bool shown = false;
  OnDialog([&shown](TF_Search& find) {
    // The cast holds because ExecuteReplace opens a TF_SearchReplace, which is also a TF_Search
    // and so gets through OnDialog's qobject_cast.
    auto& d = static_cast<TF_SearchReplace&>(find);
    shown = d.windowTitle() == QString::fromUtf8("Zastąp") && d.CB_NewStrings()->currentText() == "stary" &&
            d.Question()->isChecked() && d.Btn_All()->text() == "&Wszystkie" && !d.Btn_Symbol()->isVisibleTo(&d) &&
            !d.Btn_NewSymbol()->isVisibleTo(&d);
    d.CB_Strings()->setEditText("a");
    d.CB_NewStrings()->setEditText("b");
    d.Question()->setChecked(false);
    d.Btn_All()->click();
  });
  // The null field means there is no catalogue to pick from, hence the two hidden symbol buttons.
  // All has a result of its own, distinct from the 1 that OK gives.
  EXPECT_EQ(sr.ExecuteReplace("x", nullptr), kReplaceAllResult);
  EXPECT_TRUE(shown);
  EXPECT_EQ(sr.SearchText, "a");
  EXPECT_EQ(sr.ReplaceText, "b");
  EXPECT_EQ(sr.ReplaceHistory.Items(), std::vector<std::string>{"b"});
  EXPECT_FALSE(sr.Question);
  EXPECT_TRUE(sr.ReplaceAll);
  EXPECT_TRUE(sr.Replace);

  OnDialog([](TF_Search& d) { d.Btn_OK()->click(); });
  EXPECT_EQ(sr.ExecuteReplace("", nullptr), 1);
  EXPECT_FALSE(sr.ReplaceAll);
  EXPECT_TRUE(sr.Replace);
}

TEST_F(SearchDialogsTest, TheSymbolButtonsOfferTheFieldsCatalogue) {
  TComponent module;
  auto* cat = module.CreateComponent<TComponent>("Cat");
  auto* field = module.CreateComponent<TDataStringField>("PF_Symbol");
  std::vector<std::string> asked;
  // Stands in for the catalogue window: it notes the text it was opened with and answers "B2" at
  // once, inside the click.
  field->OnPullDown = [&asked](TCustomQKField&, const TQKFieldSetTextCallback& onSetText, const std::string& text,
                               int32_t, int32_t, int32_t, int32_t) {
    asked.push_back(text);
    onSetText(nullptr, "B2", "");
  };
  TSearchReplace& sr = SearchReplace();
  sr.SearchText = "B1";
  sr.ReplaceText = "C1";
  {
    TF_SearchReplace plain(nullptr, sr, field);
    EXPECT_FALSE(plain.Btn_Symbol()->isVisibleTo(&plain)) << "a field without a catalogue offers nothing";
  }
  field->SetCat(cat);
  TF_SearchReplace dialog(nullptr, sr, field);
  ASSERT_TRUE(dialog.Btn_Symbol()->isVisibleTo(&dialog));
  ASSERT_TRUE(dialog.Btn_NewSymbol()->isVisibleTo(&dialog));
  // Each button works on its own combo: this one passes "C1" and changes the replacement, leaving
  // "B1" in the search text for the second click to pass on. Hence the order C1, B1 in asked.
  dialog.Btn_NewSymbol()->click();
  EXPECT_EQ(dialog.CB_NewStrings()->currentText(), "B2");
  EXPECT_EQ(dialog.CB_Strings()->currentText(), "B1");
  dialog.Btn_Symbol()->click();
  EXPECT_EQ(dialog.CB_Strings()->currentText(), "B2");
  EXPECT_EQ(asked, (std::vector<std::string>{"C1", "B1"}));
}

TEST_F(SearchDialogsTest, ATableWindowFindsAndReplacesThroughTheDialogsAndKeepsTheFocus) {
  TTestTable table({4, 4}, {{"ab", "x"}, {"cd", "x"}, {"cd", "y"}});
  ShowTable(table);
  ASSERT_EQ(QApplication::focusWidget(), &tab);
  // Asked while the dialog is open: its widgets are gone afterwards.
  bool focusInTableWhileOpen = true;
  OnDialog([this, &focusInTableWhileOpen](TF_Search& d) {
    focusInTableWhileOpen = InTable(QApplication::focusWidget());
    d.CB_Strings()->setEditText("cd");
    d.Btn_OK()->click();
  });
  // Blocks until the act above has clicked OK. Points are column first: "cd" stands in column 0 of
  // rows 1 and 2, and the search stops at the nearer one, {0, 1}.
  tab.FindCommand();
  EXPECT_FALSE(focusInTableWhileOpen);
  EXPECT_EQ(tab.Cursor(), (TPoint{0, 1}));
  // The focus comes back to the table only when its form is active again, which happens some
  // events after the dialog has closed.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_TRUE(InTable(QApplication::focusWidget()));

  OnDialog([](TF_Search& find) {
    auto& d = static_cast<TF_SearchReplace&>(find);
    d.CB_Strings()->setEditText("x");
    d.CB_NewStrings()->setEditText("z");
    d.Question()->setChecked(false);
    // The find above left the cursor on row 1, so a search from the caret would start below the
    // "x" of row 0. From the start, rows 0 and 1 both change and the "y" of row 2 stays.
    d.FromStart()->setChecked(true);
    d.Btn_All()->click();
  });
  tab.ReplaceCommand();
  EXPECT_EQ(table.Rows[0][1], "z");
  EXPECT_EQ(table.Rows[1][1], "z");
  EXPECT_EQ(table.Rows[2][1], "y");
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_TRUE(InTable(QApplication::focusWidget()));
}

TEST_F(SearchDialogsTest, ScreenshotOfTheReplaceDialog) {
  TSearchReplace& sr = SearchReplace();
  sr.SearchHistory.Add(ToCp1250("ściana zewnętrzna"));
  sr.SearchText = ToCp1250("ściana zewnętrzna");
  sr.ReplaceText = ToCp1250("ściana wewnętrzna");
  TF_SearchReplace dialog(nullptr, sr, nullptr);
  dialog.show();
  // The picture is taken from a window that is really on screen, so layout and sizes are final.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(dialog.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/search_replace_dialog.png"));
  TF_Search find(nullptr, sr);
  find.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&find));
  EXPECT_TRUE(find.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/search_dialog.png"));
}

}  // namespace
}  // namespace hqz::test
