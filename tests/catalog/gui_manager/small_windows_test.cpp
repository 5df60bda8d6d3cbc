// The small catalogue windows: the item edit container deciding by the
// catalogue's paste check, and the rename window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "catalog/catalog_test.h"
#include "catalog/gui/forms/cat_item_form.h"
#include "catalog/gui/manager/cat_item_edit_container.h"
#include "catalog/gui/manager/rename_cat_item.h"
#include "controls/gui/edits/qk_edit.h"
#include "core/settings/config_store.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Drives the two small catalogue windows through their real buttons and checks the modal result,
// the question boxes asked and the effect on the catalogue. Each test starts from a catalogue
// holding A and B, with configuration stores opened inside a temporary directory. The edit
// container gets an edited item, an optional source item and an item form, and its OK button runs
// the paste check. The rename window is tested directly and through the hook that
// InstallRenameCatItemWindow puts in the catalogue globals. Calls that block until the window
// closes are answered by a zero timer queued beforehand.
bool SaveShot(QWidget& window, const char* name) {
  QDir().mkpath(QString(HQZ_SHOT_DIR));
  return window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/" + name);
}

class SmallWindowsTest : public TCatalogTest {
 protected:
  void SetUp() override {
    TCatalogTest::SetUp();
    // Both store paths lie in the test's temporary directory, so the windows read and write their
    // settings there.
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
    cat.SetName("Cat");
    for (const char* symbol : {"A", "B"}) cat.InsertItem(MakeItem(symbol));
  }
  void TearDown() override {
    // The stores are closed in the reverse order of SetUp, while the base fixture is still up;
    // dir_ goes later still, with the fixture object itself.
    CloseConfigStores();
    TCatalogTest::TearDown();
  }
  TTempDir dir_{"small_cat_windows"};
  TCat cat;
};

// The number of questions depends on whether the symbol belongs to an item other than the source:
// A edited to B clashes and asks once, while A kept as A, or changed to the unused C, asks
// nothing. After the question the window stays open with either answer.
TEST_F(SmallWindowsTest, TheEditContainerClosesWithOkOnlyWhenThePasteCheckAllowsIt) {
  struct Case {
    const char* name;
    const char* source;  // null: a new item
    const char* symbol;  // the edited item's symbol
    int answer;          // to the replacement question
    bool closes;
    size_t questions;
  };
  const Case cases[] = {
      {"the symbol kept", "A", "A", idYes, true, 0},
      {"a new symbol", "A", "C", idYes, true, 0},
      {"a new item", nullptr, "D", idYes, true, 0},
      {"another item's symbol, replacement confirmed", "A", "B", idYes, false, 1},
      {"another item's symbol, replacement refused", "A", "B", idNo, false, 1},
  };
  for (const Case& c : cases) {
    boxes.Clear();
    boxes.Answer = c.answer;
    // The flag is reset for each case, because an earlier case that closed with OK leaves it set
    // and the refused cases expect it to be false.
    cat.SetModified(false);
    std::unique_ptr<TTestCatItem> edited = MakeItem(c.symbol);
    // A null source stands for a new item, so the lookup is skipped and the container receives
    // null.
    TCatItem* source = c.source ? cat.FindByDisplaySymbol(c.source, true) : nullptr;
    TF_CatItemEditContainer container(nullptr, cat, *edited, source);
    container.SetItemForm(new TCatItemForm(nullptr, &cat));
    // Set by hand as if the user had edited something; closing with OK must then carry it to the
    // catalogue, and a refused OK must not.
    container.Modified = true;
    container.show();
    container.Btn_OK()->click();
    EXPECT_EQ(!container.isVisible(), c.closes) << c.name;
    EXPECT_EQ(boxes.Calls.size(), c.questions) << c.name;
    EXPECT_EQ(cat.GetModified(), c.closes) << c.name << ": the container's modified flag reaches the catalogue";
    EXPECT_EQ(cat.FindByDisplaySymbol("B", true)->GetSymbol(), "B") << c.name << ": the clashing item stays";
  }
}

// The edited symbol B clashes with an existing item while the source is A, so OK would ask here.
// Cancel has to leave without reaching that check.
TEST_F(SmallWindowsTest, CancelClosesWithoutAsking) {
  std::unique_ptr<TTestCatItem> edited = MakeItem("B");
  TF_CatItemEditContainer container(nullptr, cat, *edited, cat.FindByDisplaySymbol("A", true));
  container.SetItemForm(new TCatItemForm(nullptr, &cat));
  container.show();
  EXPECT_EQ(container.Btn_Cancel()->text(), "Anuluj");
  EXPECT_TRUE(container.Btn_OK()->isVisible());
  EXPECT_TRUE(SaveShot(container, "cat_item_edit_container.png"));
  container.Btn_Cancel()->click();
  EXPECT_FALSE(container.isVisible());
  EXPECT_EQ(container.ModalResult(), kModalCancel);
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(SmallWindowsTest, RunningTheEditContainerKeepsTheItemForm) {
  std::unique_ptr<TTestCatItem> edited = MakeItem("E");
  auto form = std::make_unique<TCatItemForm>(nullptr, &cat);
  // The timer is queued before the blocking call below and fires inside that window's own event
  // loop. Without it nobody would press OK and the test would hang.
  QTimer::singleShot(0, [] {
    // topLevelWidgets also lists hidden widgets and windows of other classes, hence both the cast
    // and the visibility test.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* container = qobject_cast<TF_CatItemEditContainer*>(top); container && container->isVisible())
        container->Btn_OK()->click();
  });
  EXPECT_EQ(RunCatItemEditContainer(nullptr, cat, *form, *edited, nullptr), kModalOk);
  // The form belongs to the unique_ptr. If the container kept it as a Qt child, the container's
  // destructor would delete it and the unique_ptr would delete it a second time.
  EXPECT_EQ(form->parentWidget(), nullptr) << "the form outlives the container";
}

TEST_F(SmallWindowsTest, TheRenameWindowAcceptsOnlyANonBlankSymbol) {
  TF_RenameCatItem window(nullptr, "STARY", "  ");
  window.show();
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Zmiana symbolu elementu katalogu"));
  EXPECT_TRUE(window.ED_OldSymbol()->isReadOnly());
  EXPECT_EQ(window.ED_OldSymbol()->Text(), "STARY");
  EXPECT_FALSE(window.Btn_Ok()->isEnabled()) << "a blank proposal";
  struct Case {
    const char* typed;
    bool enabled;
    const char* symbol;
  };
  // Typed text comes back in upper case, so "nowy" gives "NOWY". Three blanks are kept as typed
  // but still leave OK disabled.
  const Case cases[] = {{"nowy", true, "NOWY"}, {"   ", false, "   "}, {"", false, ""}, {"a1", true, "A1"}};
  for (const Case& c : cases) {
    // keyClicks adds to what the edit already holds; without clearing, the blanks of the second
    // case would follow "NOWY" and OK would stay enabled.
    window.ED_NewSymbol()->clear();
    QTest::keyClicks(window.ED_NewSymbol(), c.typed);
    EXPECT_EQ(window.Btn_Ok()->isEnabled(), c.enabled) << c.typed;
    EXPECT_EQ(window.NewSymbol(), c.symbol) << c.typed;
  }
  EXPECT_TRUE(SaveShot(window, "rename_cat_item.png"));
}

TEST_F(SmallWindowsTest, TheInstalledRenameWindowAnswersTheCatalogue) {
  InstallRenameCatItemWindow();
  ASSERT_TRUE(static_cast<bool>(CatalogGlobals().AskNewSymbol));
  std::string symbol = "unchanged";
  QTimer::singleShot(0, [] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* window = qobject_cast<TF_RenameCatItem*>(top); window && window->isVisible()) window->Btn_Ok()->click();
  });
  // Accepting the untouched proposal returns true and writes "A_1" over "unchanged".
  EXPECT_TRUE(CatalogGlobals().AskNewSymbol("A", "A_1", symbol));
  EXPECT_EQ(symbol, "A_1");
  // The first timer fired once only, so the second window needs its own, this time pressing
  // Cancel.
  QTimer::singleShot(0, [] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* window = qobject_cast<TF_RenameCatItem*>(top); window && window->isVisible())
        window->Btn_Cancel()->click();
  });
  EXPECT_FALSE(CatalogGlobals().AskNewSymbol("A", "A_2", symbol));
  // After Cancel the output string keeps its earlier value; the proposal "A_2" is not written to
  // it.
  EXPECT_EQ(symbol, "A_1");
}

}  // namespace
}  // namespace hqz::test
