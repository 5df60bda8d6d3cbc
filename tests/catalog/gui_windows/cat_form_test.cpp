/*
 * Checks the catalogue window through a probe subclass: which catalogue of the linked chain it
 * opens, how it arranges list and item area, which commands it shows, and what it stores. Most
 * tests prepare the catalogues, the dialog and stored settings first, then create the form, since
 * the form takes its state from them. Activation, by show or EnsureActivated, comes after the
 * symbol is set, and the expected tab is checked after that. Forms are deleted by hand, because
 * destruction is itself a tested step that writes the layout and releases the dialog.
 */
#include "catalog/gui/windows/cat_form.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSplitter>
#include <QTimer>
#include <fstream>
#include <sstream>

#include "cat_windows_fixture.h"
#include "catalog/gui/windows/cat_chain.h"
#include "catalog/gui/windows/cat_split_form.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "core/base/exception.h"

namespace hqz {
namespace {

using CatFormTest = test::TCatWindowsTest;

// A split window whose focused item the test gives.
class TProbeForm : public TF_CustomCatSplitForm {
 public:
  using TF_CustomCatSplitForm::TF_CustomCatSplitForm;
  // The probe does not own this item; in the tests that set it, the catalogue does. Null stands
  // for a window with nothing focused.
  TCatItem* Focused = nullptr;
  TCatItem* GetFocusedItem() override { return Focused; }
  TLinesItem* GetFocusedObject() override { return Focused; }
  int ItemFormsCleared = 0;
  // Counts just the calls without an object, which are requests to clear the item area; calls with
  // an item leave the counter alone.
  void ShowItemForm(TLinesItem* object) override {
    if (!object) ++ItemFormsCleared;
  }
};

// A catalogue whose look-ups fail as a damaged indexed file makes them fail.
class TRaisingCat : public TCat {
 public:
  // Throws for every symbol, so a search in this catalogue never ends with a plain "not found".
  // The rest of TCat, including its link, works as usual.
  TCatItem* FindByDisplaySymbol(const std::string&, bool) override { throw Exception("Uszkodzony plik Test.tmd"); }
};

// Reads in binary mode so that two snapshots compare byte for byte. A file that cannot be opened
// gives an empty string.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(CatFormTest, SelectIsEnabledByDisplayModeAndSelectableLevels) {
  struct TCase {
    TCatDisplayMode Mode;
    uint32_t Levels;  // the dialog's selectable levels, 0: all
    int32_t ItemLevel;
    bool Enabled;
  };
  // Two conditions must hold: the mode allows selecting, and the item's level has its bit in the
  // mask. Mask 1u << 1 accepts level 1 and refuses level 0. A full mask still refuses level 32,
  // which has no bit in 32, whereas mask 0 sets no limit and accepts level 40.
  const TCase cases[] = {
      {cdmSelectItem, 0, 0, true},
      {cdmViewItems, 0, 0, false},
      {cdmEditItems, 0, 0, false},
      {cdmEditandSelectItems, 0, 0, true},
      {cdmSelectItem, 1u << 1, 1, true},
      {cdmSelectItem, 1u << 1, 0, false},
      {cdmSelectItem, 0xFFFFFFFFu, 31, true},
      {cdmSelectItem, 0xFFFFFFFFu, 32, false},
      {cdmSelectItem, 0, 40, true},
  };
  auto own = std::make_unique<TCatDocItem>();
  own->SetSymbol("A");
  TCatItem* item = own.get();
  cat->InsertItem(std::move(own));
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.Mode << " levels " << c.Levels << " level " << c.ItemLevel);
    SetMode(c.Mode);
    dialog->SelectableMaxLevelItems = c.Levels;
    item->SetTreeLevel(c.ItemLevel);
    auto* form = MakeCatForm<TProbeForm>(nullptr, dialog);
    form->Focused = item;
    // Focused is assigned after construction, so the action states have to be computed again
    // before they are read.
    form->UpdateActionStates();
    EXPECT_EQ(form->act_Select()->isEnabled(), c.Enabled);
    delete form;
  }
}

TEST_F(CatFormTest, TabsShowTheChainOnlyWhenTheLinkedCatalogueShows) {
  struct TCase {
    bool Linked;
    int LinkedItems;
    bool VisibleIfEmpty;
    bool Tabs;
  };
  // An empty linked catalogue gets a tab when VisibleIfEmpty is set; one with items gets it
  // regardless. Without a second catalogue to show, the whole tab control is hidden.
  const TCase cases[] = {
      {false, 0, false, false}, {true, 0, false, false}, {true, 0, true, true}, {true, 2, false, true}};
  Fill(*cat, {"A"});
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "linked " << c.Linked << " items " << c.LinkedItems);
    // The same linked catalogue serves every case, so the items of the previous case must go
    // before it is filled again.
    linked->Clear();
    Fill(*linked, c.LinkedItems ? std::vector<std::string>{"X", "Y"} : std::vector<std::string>{});
    linked->VisibleIfEmpty = c.VisibleIfEmpty;
    cat->SetLinkedCat(c.Linked ? linked : nullptr);
    auto* form = MakeCatForm<TProbeForm>(nullptr, dialog);
    EXPECT_EQ(!form->QKTabControl()->isHidden(), c.Tabs);
    if (c.Tabs) {
      EXPECT_EQ(form->QKTabControl()->Tabs().Count(), 2);
      EXPECT_EQ(form->QKTabControl()->Tabs().CaptionAt(1), "Powiązany");
    }
    delete form;
  }
}

// The first catalogue is left empty, so the linked one moves to tab 0. A tab index is therefore
// not the same as a position in the chain, and TabCat has to do the mapping.
TEST_F(CatFormTest, AnEmptyFirstCatalogueLosesItsTab) {
  Fill(*linked, {"X"});
  Link();
  auto* form = MakeCatForm<TProbeForm>(nullptr, dialog);
  EXPECT_EQ(form->QKTabControl()->Tabs().Count(), 1);
  EXPECT_EQ(form->CurrentCat(), linked);
  EXPECT_EQ(form->TabCat(0), linked);
  delete form;
}

TEST_F(CatFormTest, ASymbolOnlyTheSecondCatalogueHoldsOpensItsTab) {
  Fill(*cat, {"A"});
  Fill(*linked, {"B"});
  Link();
  // The stored tab is 0, so ending on tab 1 can come from the symbol and not from the setting.
  ConfigWriteInteger(0, DialogKey(), "CatTabIndex", 1);
  auto* form = MakeCatForm<TProbeForm>(nullptr, dialog);
  form->SetSelectedSymbol("B");
  form->show();
  EXPECT_EQ(form->CurrentCat(), linked);
  EXPECT_EQ(form->QKTabControl()->TabIndex(), 1);
  EXPECT_EQ(cat->GetLinkedCat(), linked);
  test::TCatWindowsTest::Shot(*form, "cat_form_second_tab");
  delete form;
}

TEST_F(CatFormTest, ASymbolNoCatalogueHoldsLeavesTheStoredTab) {
  Fill(*cat, {"A"});
  Fill(*linked, {"B"});
  Link();
  // Tab 1 is stored because it differs from the first tab: the window must neither fall back to 0
  // nor report the unknown symbol in a message box.
  ConfigWriteInteger(1, DialogKey(), "CatTabIndex", 1);
  auto* form = MakeCatForm<TProbeForm>(nullptr, dialog);
  form->SetSelectedSymbol("Z");
  form->EnsureActivated();
  EXPECT_EQ(form->CurrentCat(), linked);
  EXPECT_EQ(form->QKTabControl()->TabIndex(), 1);
  EXPECT_TRUE(boxes.Calls.empty());
  delete form;
}

TEST_F(CatFormTest, TheStoredTabIsLimitedToTheVisibleTabs) {
  struct TCase {
    int32_t Stored;
    bool SecondHidden;
    int32_t Tab;
  };
  // An index outside the tabs goes to 0, not to the nearest tab: 5 gives 0 although tab 1 exists.
  // A stored 1 also gives 0 once the second tab is hidden.
  const TCase cases[] = {{-3, false, 0}, {0, false, 0}, {1, false, 1}, {5, false, 0}, {1, true, 0}};
  Fill(*cat, {"A"});
  Fill(*linked, {"B"});
  Link();
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.Stored << " hidden " << c.SecondHidden);
    ConfigWriteInteger(c.Stored, DialogKey(), "CatTabIndex", 1);
    auto* form = MakeCatForm<TProbeForm>(nullptr, dialog);
    // Hiding has to come before activation, so that the stored 1 no longer has a visible tab to
    // open when the form settles on its tab.
    if (c.SecondHidden) form->QKTabControl()->Tabs().TabObjectAt(1).SetVisible(false);
    form->EnsureActivated();
    EXPECT_EQ(form->QKTabControl()->TabIndex(), c.Tab);
    EXPECT_EQ(form->CurrentCat(), c.Tab == 0 ? cat : linked);
    delete form;
  }
}

// The first catalogue throws during the look-up. The window reports the exception's text once,
// goes on to find "B" in the linked catalogue, and leaves the link between the two as it was.
TEST_F(CatFormTest, ASearchThatRaisesLeavesTheChainLinked) {
  auto* broken = owner_->CreateComponent<TRaisingCat>("Broken");
  Fill(*broken, {"A"});
  Fill(*linked, {"B"});
  broken->SetLinkedCat(linked);
  dialog->SetCat(broken);
  auto* form = MakeCatForm<TProbeForm>(nullptr, dialog);
  form->SetSelectedSymbol("B");
  form->EnsureActivated();
  EXPECT_EQ(broken->GetLinkedCat(), linked);
  EXPECT_EQ(form->CurrentCat(), linked);
  // This must be an ASSERT, as LastText below relies on a box having been shown.
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), "Uszkodzony plik Test.tmd");
  delete form;
}

TEST_F(CatFormTest, EachCatalogueIsSearchedAloneAndRelinkedWhenTheSearchRaises) {
  auto* third = owner_->CreateComponent<TCat>("Third");
  Link();
  linked->SetLinkedCat(third);
  const std::vector<TCustomCat*> chain = CatChain(cat);
  ASSERT_EQ(chain.size(), 3u);
  std::vector<TCustomCat*> nextSeen;
  EXPECT_THROW(FindInChainAlone(chain,
                                [&](TCustomCat& searched) {
                                  // Records the link as it stands during the search. Both entries
                                  // are expected to be null, which shows that each catalogue is
                                  // cut off from its successor while it is searched.
                                  nextSeen.push_back(searched.GetLinkedCat());
                                  if (&searched == linked) throw Exception("damaged");
                                  return false;
                                }),
               Exception);
  // The search of the first catalogue returns false and that of the second throws, so the third is
  // never reached and two entries remain. Both links must be back in place although the exception
  // left the function.
  EXPECT_EQ(nextSeen, (std::vector<TCustomCat*>{nullptr, nullptr}));
  EXPECT_EQ(cat->GetLinkedCat(), linked);
  EXPECT_EQ(linked->GetLinkedCat(), third);
  EXPECT_EQ(FindInChainAlone(chain, [&](TCustomCat& searched) { return &searched == third; }), third);
}

TEST_F(CatFormTest, TheStoredArrangementIsTypedInput) {
  struct TCase {
    int32_t Stored;
    TCatFormDisplayMode Mode;
  };
  // Stored 0, 1 and 2 map to left, top and all. Anything else takes the dialog's default, which is
  // set to list-top here so that a fallback for -1, 3 or 99 cannot be mistaken for list-left.
  const TCase cases[] = {{-1, cfdm_ListTop}, {0, cfdm_ListLeft}, {1, cfdm_ListTop},
                         {2, cfdm_ListAll},  {3, cfdm_ListTop},  {99, cfdm_ListTop}};
  dialog->DefaultCatFormDisplayMode = cfdm_ListTop;
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.Stored);
    ConfigWriteInteger(c.Stored, DialogKey(), "CatFormDisplayMode", 1);
    auto* form = MakeCatForm<TProbeForm>(nullptr, dialog);
    EXPECT_EQ(form->DisplayMode(), c.Mode);
    delete form;
  }
}

TEST_F(CatFormTest, AStoredListWidthOutOfRangeGivesTheDesignWidth) {
  struct TCase {
    int32_t Stored;
    int Width;
  };
  // An unusable width is replaced, not clamped: 100 and 50000 both give 300 instead of the nearest
  // permitted value, while 350 is taken as it is.
  const TCase cases[] = {{-5, 300}, {100, 300}, {50000, 300}, {350, 350}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.Stored);
    ConfigWriteInteger(c.Stored, DialogKey(), "LeftListWidth", 1);
    auto* form = MakeCatForm<TProbeForm>(nullptr, dialog);
    form->show();
    // Pending layout events must run first, otherwise the panel's width may not be its final one.
    QApplication::processEvents();
    EXPECT_EQ(form->P_Left()->width(), c.Width);
    delete form;
  }
}

TEST_F(CatFormTest, AFixedArrangementIgnoresTheStoredOneAndHidesItsButtons) {
  dialog->Options |= CatDisplayOptions({voDontChangeFormDisplayMode});
  dialog->DefaultCatFormDisplayMode = cfdm_ListTop;
  // The stored 2 means list-all, unlike the dialog's list-top, so the result tells which of the
  // two was used.
  ConfigWriteInteger(2, DialogKey(), "CatFormDisplayMode", 1);
  auto* form = MakeCatForm<TProbeForm>(nullptr, dialog);
  form->show();
  EXPECT_EQ(form->DisplayMode(), cfdm_ListTop);
  EXPECT_TRUE(form->FixedDisplayMode());
  for (QAction* button : {form->M_ListLeft(), form->M_ListTop(), form->M_ListAll(), form->M_ListPos()})
    EXPECT_FALSE(button->isVisible()) << button->objectName().toStdString();
  // Neither the direct call nor the hidden button may change a fixed arrangement; triggering the
  // action works without it being visible.
  form->SetDisplayMode(cfdm_ListAll);
  form->M_ListPos()->trigger();
  EXPECT_EQ(form->DisplayMode(), cfdm_ListTop);
  delete form;
}

TEST_F(CatFormTest, ThePositionButtonWalksTheArrangementsAndShowsTheNextOne) {
  auto* form = MakeCatForm<TProbeForm>(nullptr, dialog);
  form->show();
  struct TStep {
    TCatFormDisplayMode Mode;
    const char* NextCaption;
    bool Left, Top, Bottom;
  };
  // The cycle runs left, top, all and back to left. The caption names the arrangement the next
  // press gives, so after list-top it reads "Tylko lista".
  const TStep steps[] = {{cfdm_ListTop, "Tylko lista", false, true, true},
                         {cfdm_ListAll, "Lista z lewej", false, true, false},
                         {cfdm_ListLeft, "Lista na górze", true, false, true}};
  EXPECT_EQ(form->M_ListPos()->text(), QStringLiteral("Lista na górze"));
  for (const TStep& step : steps) {
    form->M_ListPos()->trigger();
    SCOPED_TRACE(testing::Message() << "mode " << step.Mode);
    EXPECT_EQ(form->DisplayMode(), step.Mode);
    EXPECT_EQ(form->M_ListPos()->text(), QString::fromUtf8(step.NextCaption));
    const QAction* pressed = step.Mode == cfdm_ListLeft  ? form->M_ListLeft()
                             : step.Mode == cfdm_ListTop ? form->M_ListTop()
                                                         : form->M_ListAll();
    EXPECT_TRUE(pressed->isChecked());
    EXPECT_EQ(form->P_Left()->isVisibleTo(form), step.Left);
    EXPECT_EQ(form->P_Top()->isVisibleTo(form), step.Top);
    EXPECT_EQ(form->P_Bottom()->isVisibleTo(form), step.Bottom);
    EXPECT_EQ(form->G_OnlyListLeft().Visible(), step.Mode == cfdm_ListLeft);
    EXPECT_EQ(form->G_OnlyListTop().Visible(), step.Mode == cfdm_ListTop);
    EXPECT_EQ(form->G_OnlyListAll().Visible(), step.Mode == cfdm_ListAll);
    EXPECT_EQ(form->G_HideOnListAll().Visible(), step.Mode != cfdm_ListAll);
    test::TCatWindowsTest::Shot(*form, QString("cat_split_form_%1").arg(step.Mode));
  }
  // Of the three steps, list-all alone hides the bottom panel, and the item area is cleared once
  // to match.
  EXPECT_EQ(form->ItemFormsCleared, 1);
  delete form;
}

TEST_F(CatFormTest, CommandGroupsFollowModeAndOptions) {
  struct TCase {
    TCatDisplayMode Mode;
    bool Select, View, Edit;
  };
  // The view group shows in each mode but pure selection, and the edit group in both editing
  // modes. Select and edit overlap in cdmEditandSelectItems.
  const TCase cases[] = {{cdmSelectItem, true, false, false},
                         {cdmViewItems, false, true, false},
                         {cdmEditItems, false, true, true},
                         {cdmEditandSelectItems, true, true, true}};
  // Assigned, not or-ed, so the format and save options are certainly off and their groups must
  // stay hidden in every mode.
  dialog->Options = CatDisplayOptions({voSortBtn, voInfoProdBtn, voOpenBtn});
  cat->OnLoadItems = [](TCustomCat&, std::string&, TFileVerInfo*&, bool&) {};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.Mode);
    SetMode(c.Mode);
    auto* form = MakeCatForm<TProbeForm>(nullptr, dialog);
    EXPECT_EQ(form->G_OnlySelectMode().Visible(), c.Select);
    EXPECT_EQ(form->G_OnlyViewMode().Visible(), c.View);
    EXPECT_EQ(form->G_OnlyEditMode().Visible(), c.Edit);
    EXPECT_TRUE(form->G_OnlySortVisible().Visible());
    EXPECT_FALSE(form->G_OnlyFormatVisible().Visible());
    EXPECT_TRUE(form->G_OnlyProdVisible().Visible());
    EXPECT_TRUE(form->M_CatItemProducerInfo()->isVisible());
    EXPECT_TRUE(form->G_OnlyOpenVisible().Visible());
    EXPECT_FALSE(form->G_OnlySaveVisible().Visible());
    EXPECT_EQ(form->act_Select()->isVisible(), c.Select);
    delete form;
  }
}

TEST_F(CatFormTest, TheItemAreaKeepsTheLargestMinimumOfItsForms) {
  auto* form = MakeCatForm<TProbeForm>(nullptr, dialog);
  auto* itemForm = new TdxBar_Form(form->P_Bottom());
  itemForm->setMinimumSize(300, 200);
  form->NotifyOwnerForm();
  EXPECT_EQ(form->MinItemWidth(), 300);
  EXPECT_EQ(form->MinItemHeight(), 200);
  // The minimum moves from the item form to the window: the form's own is reset to zero and the
  // window keeps 300 by 200 for it.
  EXPECT_EQ(itemForm->minimumSize(), QSize(0, 0));
  const int handle = form->cxS_Left()->handleWidth();
  // With the list on the left the widths add up, 200 for the list, the splitter handle and 300 for
  // the item. With the list on top the heights do, 120 plus handle plus 200; list-all drops the
  // 200 but keeps the width of 300.
  EXPECT_EQ(form->minimumSize(), QSize(200 + handle + 300, 200));
  form->SetDisplayMode(cfdm_ListTop);
  EXPECT_EQ(form->minimumSize(), QSize(300, 120 + form->cxS_Top()->handleWidth() + 200));
  form->SetDisplayMode(cfdm_ListAll);
  EXPECT_EQ(form->minimumSize(), QSize(300, 120 + form->cxS_Top()->handleWidth()));
  delete form;
}

TEST_F(CatFormTest, DestroyingTheWindowStoresItsLayoutUnderTheDialogKey) {
  Fill(*cat, {"A"});
  Fill(*linked, {"B"});
  Link();
  auto* form = MakeCatForm<TProbeForm>(nullptr, dialog);
  form->show();
  form->SetDisplayMode(cfdm_ListTop);
  form->SelectTab(1);
  EXPECT_EQ(form->CurrentCat(), linked);
  // The layout is written during destruction, so the settings are read after this line. The
  // default of -1 in the reads tells a missing value from a stored one.
  delete form;
  EXPECT_EQ(ConfigReadInteger(DialogKey(), "CatFormDisplayMode", 1, -1), 1);
  EXPECT_EQ(ConfigReadInteger(DialogKey(), "CatTabIndex", 1, -1), 1);
  EXPECT_EQ(ConfigReadInteger(DialogKey(), "LeftListWidth", 1, -1), 300);
  EXPECT_GE(ConfigReadInteger(DialogKey(), "LeftListHeight", 1, -1), 120);
  // The left splitter is hidden with the left panel in list-top.
  EXPECT_FALSE(ConfigReadBool(DialogKey(), "LeftListVisible", 1, true));
}

TEST_F(CatFormTest, InTestModeNothingIsReadOrWritten) {
  Fill(*cat, {"A"});
  Fill(*linked, {"B"});
  Link();
  // Both values are written before test mode is switched on, and both differ from what the window
  // must show, so reading either of them would be noticed.
  ConfigWriteInteger(2, DialogKey(), "CatFormDisplayMode", 1);
  ConfigWriteInteger(1, DialogKey(), "CatTabIndex", 1);
  const std::string file = ConfigStore(1)->FilePath().string();
  const std::string before = FileText(file);
  CoreGlobals().TestMode = true;
  dialog->StoreSize = true;
  auto* form = MakeCatForm<TProbeForm>(nullptr, dialog);
  EXPECT_FALSE(form->StorePlacement);
  form->show();
  EXPECT_EQ(form->DisplayMode(), cfdm_ListLeft);
  EXPECT_EQ(form->QKTabControl()->TabIndex(), 0);
  form->SetDisplayMode(cfdm_ListTop);
  form->close();
  delete form;
  // Compared after the delete, because destruction is when a window normally writes its layout.
  EXPECT_EQ(FileText(file), before);
}

TEST_F(CatFormTest, ClosingEndsWithTheModalResultAndCommitsTheTreeOrderOnce) {
  class TCountingForm : public TProbeForm {
   public:
    using TProbeForm::TProbeForm;
    int Commits = 0;
    // A closing commit counts 1 and any other 100, so a total of 1 proves a single commit made
    // with closing set.
    void CommitEdits(bool closing) override { Commits += closing ? 1 : 100; }
  };
  auto* form = MakeCatForm<TCountingForm>(nullptr, dialog);
  EXPECT_TRUE(form->TreeOrderPending());
  // Queued beforehand because ShowModal blocks; the timer fires inside its event loop.
  QTimer::singleShot(0, form, [form] { form->CloseModal(kModalRetry); });
  EXPECT_EQ(form->ShowModal(), kModalRetry);
  EXPECT_EQ(form->Commits, 1);
  EXPECT_FALSE(form->TreeOrderPending());
  delete form;
}

TEST_F(CatFormTest, AnEmbeddedWindowAsksItsOwnHandlerAndDoesNotCloseOnEsc) {
  QWidget panel;
  panel.resize(400, 300);
  auto* form = MakeCatForm<TProbeForm>(nullptr, dialog);
  int asked = 0;
  // Refuses the first request (1 > 1 is false) and accepts the second (2 > 1), so both answers of
  // close are covered.
  form->OnCloseQuery = [&asked] { return ++asked > 1; };
  form->ShowEmbedded(&panel);
  EXPECT_EQ(form->Showing(), TCatFormShowing::Embedded);
  EXPECT_TRUE(form->ShownWithoutModality());
  EXPECT_FALSE(form->CloseOnEsc);
  EXPECT_FALSE(form->isWindow());
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->close());
  EXPECT_EQ(asked, 2);
  delete form;
}

TEST_F(CatFormTest, AStayOnTopWindowHasTheMainWindowAsTransientParent) {
  QWidget main;
  auto* form = MakeCatForm<TProbeForm>(nullptr, dialog);
  // The window has a parent and must still be a top-level one. It is deleted before main leaves
  // the scope, so the parent never destroys it.
  form->ShowStayOnTop(&main);
  EXPECT_TRUE(form->isWindow());
  EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(form->parentWidget(), &main);
  EXPECT_TRUE(form->ShownWithoutModality());
  delete form;
}

TEST_F(CatFormTest, DestroyingTheWindowClearsTheCatalogueSelectionUnlessKept) {
  Fill(*cat, {"A"});
  for (bool keep : {false, true}) {
    // Selected anew in each pass, since the pass without KeepSelection leaves the catalogue with
    // no current item.
    cat->ItemSelChange(cat->GetItemAt(0), false);
    auto* form = MakeCatForm<TProbeForm>(nullptr, dialog);
    form->KeepSelection = keep;
    EXPECT_EQ(dialog->OwnWindow(), form);
    delete form;
    EXPECT_EQ(dialog->OwnWindow(), nullptr);
    EXPECT_EQ(cat->CurrentItem() != nullptr, keep);
  }
}

}  // namespace
}  // namespace hqz
