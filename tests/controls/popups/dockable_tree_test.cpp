// Dockable tree windows: choosing a node, a leaf closing the host, the
// guards of a release, incremental search on its own timer, locating a text
// written with markup, the position counter and the tree list's layout in
// the settings.
#include "controls/gui/popups/dockable_tree.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "controls/gui/popups/pull_down_form.h"
#include "controls/gui/trees/tree_list.h"
#include "controls/gui/trees/tree_list_fixed_view.h"
#include "controls/trees/tree_list_data.h"
#include "core/base/codepage.h"
#include "core/settings/config_store.h"
#include "core/text/string_table.h"
#include "records/binding/record.h"
#include "records/fields/field_string.h"
#include "records/gui/controls/popup_look_up.h"
#include "records/lookups/lookup_list.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// An item at a tree level of its own; the caption in UTF-8.
class TLevelItem : public TLookUpItem {
 public:
  // The caption is stored in CP1250, so a test compares Polish choices with ToCp1250("...") while
  // plain ASCII ones such as "Rury" match as they stand.
  TLevelItem(const std::string& caption, int level) : TLookUpItem(ToCp1250(caption), 0), level_(level) {}
  int32_t GetTreeLevel() const override { return level_; }

 private:
  int level_;
};

// Grzejniki > (Płytowe, Członowe), Rury: four nodes.
void FillTree(TLookUp& lookUp) {
  // The order is that of a depth-first walk: a level 1 item belongs under the nearest level 0 item
  // before it. The tests rely on the resulting positions: 0 Grzejniki, 1 Płytowe, 2 Członowe, 3
  // Rury. Rury has no children, so it counts as a leaf although it stands at level 0.
  lookUp.GetItemList().Add(std::make_unique<TLevelItem>("Grzejniki", 0));
  lookUp.GetItemList().Add(std::make_unique<TLevelItem>("Płytowe", 1));
  lookUp.GetItemList().Add(std::make_unique<TLevelItem>("Członowe", 1));
  lookUp.GetItemList().Add(std::make_unique<TLevelItem>("Rury", 0));
}

// Hosts the four-node tree in a real pull-down over a small owner window and records each chosen
// text in chosen_. Time comes from clock_, so a test moves past a delay with Advance instead of
// waiting.
class DockableTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadDefaultStringTable();
    // Both stores live in the temporary directory, so sizes and layouts written by a test do not
    // leak into real settings.
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
    FillTree(lookUp_);
    owner_.setGeometry(30, 30, 300, 100);
    owner_.show();
  }
  void TearDown() override {
    // A window left open has to go first: its tree was given the address of lookUp_, which dies
    // with the fixture, and the stores should still be open while a pull-down is destroyed.
    if (QWidget* open = CurrentPopUpWindow()) delete open;
    CloseConfigStores();
  }
  // The tree hosted in a dock-place pull-down, as the lookup pull-down hosts it.
  TPullDownDockPlaceForm* Host() {
    // The host can delete itself when a leaf is chosen, so the tests keep the returned pointer in
    // a QPointer and check that for null.
    auto* host = new TPullDownDockPlaceForm(
        &owner_, false, std::string(), std::string(),
        [this](TDockableForm&, const std::string& text) { chosen_.push_back(text); }, &owner_,
        [this](QWidget* parent, TDockableForm::TSetTextCallback setText, QWidget* linked) {
          // The host calls this factory and passes on its own text callback, which ends in
          // chosen_. The tree is expanded at once because Qt gives an empty visualRect for a row
          // under a collapsed parent, and At() could then not aim at nodes 1 and 2.
          auto* tree = new TF_DocableLookUpTree(parent, std::move(setText), linked);
          tree->SetLookUp(&lookUp_);
          tree->TL_LookUpItems()->ExpandAll();
          return tree;
        });
    host->resize(400, 300);
    host->ShowPullDown();
    return host;
  }
  static TF_DocableLookUpTree* TreeOf(TPullDownDockPlaceForm* host) {
    // The cast is unchecked and holds because the factory in Host() creates this one type.
    return static_cast<TF_DocableLookUpTree*>(host->HostedForm());
  }
  static TTreeListNode* Node(TF_DocableLookUpTree* tree, int n) { return tree->TL_LookUpItems()->Nodes().NodeAt(n); }
  // Centre of the node's row in viewport coordinates. The row has to be laid out, with its parent
  // expanded, or the point means nothing.
  static QPoint At(TF_DocableLookUpTree* tree, int n) {
    return tree->TL_LookUpItems()->visualRect(tree->TL_LookUpItems()->IndexOf(Node(tree, n))).center();
  }

  // Members are destroyed in reverse order, so the directory and the clock outlive the owner
  // window and the lookup.
  test::TTempDir dir_{"dockable_tree"};
  TTestControlClock clock_;
  QWidget owner_;
  TLookUp lookUp_;
  std::vector<std::string> chosen_;
};

// Chooses a parent and then a leaf in the same window. The order matters, since the leaf ends the
// window and nothing could be chosen afterwards.
TEST_F(DockableTreeTest, ALeafClosesTheHostAParentDoesNot) {
  QPointer<TPullDownDockPlaceForm> host = Host();
  TF_DocableLookUpTree* tree = TreeOf(host);
  EXPECT_TRUE(tree->GetCloseHostOnSelect());
  tree->TL_LookUpItems()->FocusNode(Node(tree, 0));
  tree->Choose();
  // Closing ends in a deferred delete, which Qt does not carry out until it is asked to. Flushing
  // here shows that no deletion was pending after the parent; without the flush the check would
  // pass even if one were.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(host.isNull()) << "a parent keeps the pull-down open";
  tree->TL_LookUpItems()->FocusNode(Node(tree, 2));
  tree->Choose();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(host.isNull());
  // Both texts arrive, the leaf's too, although its choice also closed the window.
  EXPECT_EQ(chosen_, (std::vector<std::string>{"Grzejniki", ToCp1250("Członowe")}));
}

// The limit is 500 ms on the test clock: after 499 the start timer still runs and a click is
// ignored, and one more millisecond ends it. The click goes to node 0, a parent, so the window
// would survive a choice.
TEST_F(DockableTreeTest, AReleaseWithinHalfASecondDoesNotChoose) {
  QPointer<TPullDownDockPlaceForm> host = Host();
  TF_DocableLookUpTree* tree = TreeOf(host);
  QWidget* rows = tree->TL_LookUpItems()->viewport();
  clock_.Advance(499);
  EXPECT_TRUE(tree->StartTimer().Active());
  QTest::mouseClick(rows, Qt::LeftButton, {}, At(tree, 0));
  EXPECT_TRUE(chosen_.empty());
  clock_.Advance(1);
  EXPECT_FALSE(tree->StartTimer().Active());
  QTest::mouseClick(rows, Qt::LeftButton, {}, At(tree, 0));
  EXPECT_EQ(chosen_, std::vector<std::string>{"Grzejniki"});
}

// A press on a header edge begins a column resize, and its release may land over a row. That
// release must not count as a choice, and the block must not last beyond it.
TEST_F(DockableTreeTest, AReleaseAfterAPressOnAHeaderEdgeDoesNotChooseTheNextClickDoes) {
  QPointer<TPullDownDockPlaceForm> host = Host();
  TF_DocableLookUpTree* tree = TreeOf(host);
  // Gets the start delay out of the way, so that the header press alone can be what blocks the
  // release.
  clock_.Advance(500);
  QHeaderView* header = tree->TL_LookUpItems()->header();
  // The last pixel of the first section, halfway down the header, which lies within the grip for
  // resizing.
  const QPoint edge(header->sectionViewportPosition(0) + header->sectionSize(0) - 1, header->height() / 2);
  QTest::mousePress(header->viewport(), Qt::LeftButton, {}, edge);
  EXPECT_TRUE(tree->PressOnHeaderEdge());
  // The release is sent to the header, as the widget that took the press, but at a position over
  // node 3. The point goes through global coordinates because header and rows have different
  // origins.
  const QPoint overNode = tree->TL_LookUpItems()->viewport()->mapToGlobal(At(tree, 3));
  QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, header->viewport()->mapFromGlobal(overNode));
  EXPECT_TRUE(chosen_.empty());
  EXPECT_FALSE(tree->PressOnHeaderEdge());
  // The release cleared the flag, so an ordinary click on the same node chooses again.
  QTest::mouseClick(tree->TL_LookUpItems()->viewport(), Qt::LeftButton, {}, At(tree, 3));
  EXPECT_EQ(chosen_, std::vector<std::string>{"Rury"});
}

// Turning multi-select on clears hot tracking, and later attempts to set hot tracking or click
// selection have no effect while it is on.
TEST_F(DockableTreeTest, MultiSelectTurnsHoverAndClicksOffForGood) {
  QPointer<TPullDownDockPlaceForm> host = Host();
  TF_DocableLookUpTree* tree = TreeOf(host);
  clock_.Advance(500);
  host->SetHotTrackSelect(true);
  host->SetClickSelect(true);
  host->SetMultiSelect(true);
  EXPECT_TRUE(host->GetMultiSelect());
  EXPECT_FALSE(host->GetHotTrackSelect());
  host->SetHotTrackSelect(true);
  host->SetClickSelect(true);
  EXPECT_FALSE(host->GetHotTrackSelect());
  EXPECT_FALSE(host->GetClickSelect());
  // The start delay has passed and node 1 is a leaf, so without multi-select this click would be
  // reported and would close the window.
  QTest::mouseClick(tree->TL_LookUpItems()->viewport(), Qt::LeftButton, {}, At(tree, 1));
  EXPECT_TRUE(chosen_.empty());
}

// The cases run on one tree, and each starts from the focus left by the one before.
TEST_F(DockableTreeTest, LocatingAMarkedUpTextFindsItsPlainNode) {
  QPointer<TPullDownDockPlaceForm> host = Host();
  TF_DocableLookUpTree* tree = TreeOf(host);
  struct Case {
    std::string text;
    bool located;
    int focused;
  };
  // The markup around Członowe is dropped before the search, which gives node 2. After Rury the
  // focus is 3 and stays there: the empty text clears HasLocateText, while "Brak" matches no
  // caption yet still counts as a text to locate. The flag thus tells that a text was given, not
  // that it was found.
  const Case cases[] = {{ToCp1250("!BCzłonowe!b"), true, 2}, {"Rury", true, 3}, {"", false, 3}, {"Brak", true, 3}};
  for (const Case& c : cases) {
    host->LocateText(c.text);
    EXPECT_EQ(host->HasLocateText(), c.located) << c.text;
    EXPECT_EQ(tree->TL_LookUpItems()->TreeListFocusedAbsoluteIndex(), c.focused) << c.text;
  }
}

TEST_F(DockableTreeTest, TheCounterShowsThePositionAndTheCount) {
  QPointer<TPullDownDockPlaceForm> host = Host();
  TF_DocableLookUpTree* tree = TreeOf(host);
  // No node has the focus yet, so the counter is blank rather than showing a zero position.
  EXPECT_EQ(tree->L_ItemsNo()->text(), QString());
  tree->TL_LookUpItems()->FocusNode(Node(tree, 2));
  // The position counts from one: absolute index 2 of four nodes reads "3 : 4".
  EXPECT_EQ(tree->L_ItemsNo()->text(), QString("3 : 4"));
  TLookUp empty;
  tree->SetLookUp(&empty);
  // An empty lookup blanks the text left over from the previous one.
  EXPECT_EQ(tree->L_ItemsNo()->text(), QString());
}

// "Cz" gathers into one search text and reaches Członowe at index 2. The timer that forgets the
// text runs on the test clock.
TEST_F(DockableTreeTest, TypedLettersSearchUntilASecondPasses) {
  QPointer<TPullDownDockPlaceForm> host = Host();
  TF_DocableLookUpTree* tree = TreeOf(host);
  TQKcxTreeList* list = tree->TL_LookUpItems();
  QTest::keyClicks(list, "Cz");
  EXPECT_EQ(list->SearchText(), QString("Cz"));
  EXPECT_EQ(list->TreeListFocusedAbsoluteIndex(), 2);
  EXPECT_TRUE(tree->IncSerchResetTimer().Active());
  // Goes just past one second. Had the text not been dropped, the next key would make it "CzR",
  // which matches no node, instead of "R", which finds Rury.
  clock_.Advance(1001);
  EXPECT_FALSE(tree->IncSerchResetTimer().Active());
  QTest::keyClicks(list, "R");
  EXPECT_EQ(list->SearchText(), QString("R"));
  EXPECT_EQ(list->TreeListFocusedAbsoluteIndex(), 3);
}

// Checks captions, shortcuts and bar order first, then how the node actions follow the focused
// node and its expansion.
TEST_F(DockableTreeTest, ActionsShortcutsAndToolBar) {
  QPointer<TPullDownDockPlaceForm> host = Host();
  TF_DocableLookUpTree* tree = TreeOf(host);
  struct Case {
    QAction* action;
    const char* caption;
    QKeySequence shortcut;
  };
  // An empty QKeySequence stands for an action without a shortcut and is compared like the others.
  const Case cases[] = {
      {tree->act_FullExpand(), "Rozwiń wszystkie", QKeySequence(Qt::CTRL | Qt::Key_R)},
      {tree->act_FullCollapse(), "Zwiń wszystkie", QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {tree->act_FullExpandNode(), "Rozwiń węzeł", QKeySequence(Qt::ALT | Qt::Key_R)},
      {tree->act_FullCollapseNode(), "Zwiń węzeł", QKeySequence(Qt::ALT | Qt::Key_Z)},
      {tree->act_ColumnAutoWidth(), "Automatyczna szerokość kolumny", QKeySequence()},
      {tree->M_MultiLine(), "Zawija tekst", QKeySequence()},
      {tree->act_Select(), "Wybierz", QKeySequence()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.action->text(), QString::fromUtf8(c.caption));
    EXPECT_EQ(c.action->shortcut(), c.shortcut) << c.caption;
  }
  const QList<QAction*> bar = tree->TB_Options()->actions();
  // The bar may hold further actions after these seven; the order of the first seven is what is
  // fixed, and it differs from the order of the table above.
  ASSERT_GE(bar.size(), 7);
  EXPECT_EQ(bar.mid(0, 7), (QList<QAction*>{tree->act_Select(), tree->M_MultiLine(), tree->act_ColumnAutoWidth(),
                                            tree->act_FullCollapse(), tree->act_FullExpand(),
                                            tree->act_FullCollapseNode(), tree->act_FullExpandNode()}));
  EXPECT_TRUE(tree->act_ColumnAutoWidth()->isChecked());
  EXPECT_TRUE(tree->M_MultiLine()->isChecked());

  TQKcxTreeList* list = tree->TL_LookUpItems();
  list->FocusNode(Node(tree, 0));
  EXPECT_TRUE(tree->act_Select()->isEnabled());
  EXPECT_TRUE(tree->act_FullExpandNode()->isEnabled());
  EXPECT_TRUE(tree->act_FullCollapseNode()->isEnabled());
  tree->act_FullCollapseNode()->trigger();
  EXPECT_FALSE(list->isExpanded(list->IndexOf(Node(tree, 0))));
  // A node that is already collapsed has nothing left to collapse, so the enabled state must be
  // refreshed after the action and not just when the focus moves.
  EXPECT_FALSE(tree->act_FullCollapseNode()->isEnabled());
  tree->act_FullExpand()->trigger();
  EXPECT_TRUE(list->isExpanded(list->IndexOf(Node(tree, 0))));
  // The width is taken while the column is still stretched, to show that switching auto width off
  // freezes it instead of returning to some earlier width.
  const int stretched = list->header()->sectionSize(0);
  tree->act_ColumnAutoWidth()->trigger();
  EXPECT_FALSE(list->ColumnAutoWidth());
  EXPECT_EQ(list->header()->sectionSize(0), stretched) << "the column keeps its width";
  list->FocusNode(Node(tree, 2));
  QApplication::processEvents();
  // Saving an image does not create missing directories, so the path is made first.
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(host->grab().toImage().save(QString(HQZ_SHOT_DIR) + "/controls_popups_docable_look_up_tree.png"));
}

// Saving writes "0" or "1" under the given key plus "\TreeListState". Loading takes what it can
// read and leaves an option alone where the stored text is no boolean.
TEST_F(DockableTreeTest, TheLayoutIsKeptAsTwoBooleansAndBadValuesKeepTheDesign) {
  QPointer<TPullDownDockPlaceForm> host = Host();
  TF_DocableLookUpTree* tree = TreeOf(host);
  TQKcxTreeList* list = tree->TL_LookUpItems();
  list->SetColumnAutoWidth(false);
  tree->SaveTreeState("DM_Data_PF_Type", 1);
  // The fallback "?" cannot be mistaken for a stored value, so a key that was not written would
  // show up here.
  EXPECT_EQ(ConfigReadString("DM_Data_PF_Type\\TreeListState", "ColumnAutoWidth", 1, "?"), "0");
  EXPECT_EQ(ConfigReadString("DM_Data_PF_Type\\TreeListState", "CellAutoHeight", 1, "?"), "1");
  struct Case {
    const char* columnAutoWidth;
    const char* cellAutoHeight;
    bool autoWidth, autoHeight;
  };
  // "abc" and the empty text leave the option as it was before the load, which is true; the
  // neighbouring value is still read, as "0" beside "abc" shows. One bad value does not spoil the
  // other.
  const Case cases[] = {
      {"0", "0", false, false}, {"1", "1", true, true}, {"abc", "0", true, false}, {"", "7", true, true}};
  for (const Case& c : cases) {
    // Both options are put back to true before each load, or the first case would leave false
    // behind and the expected results for bad values would not hold.
    list->SetColumnAutoWidth(true);
    list->SetCellAutoHeight(true);
    ConfigWriteString(c.columnAutoWidth, "K\\TreeListState", "ColumnAutoWidth", 1);
    ConfigWriteString(c.cellAutoHeight, "K\\TreeListState", "CellAutoHeight", 1);
    EXPECT_NO_THROW(tree->LoadTreeState("K", 1));
    EXPECT_EQ(list->ColumnAutoWidth(), c.autoWidth) << c.columnAutoWidth;
    EXPECT_EQ(list->CellAutoHeight(), c.autoHeight) << c.cellAutoHeight;
    // The checkable actions must follow the loaded state, or the next trigger would toggle from
    // the wrong side.
    EXPECT_EQ(tree->act_ColumnAutoWidth()->isChecked(), c.autoWidth);
    EXPECT_EQ(tree->M_MultiLine()->isChecked(), c.autoHeight);
  }
}

// A section with just the two options must load without disturbing the sort key and masks, which
// are absent from it; a later save then adds them.
TEST_F(DockableTreeTest, TheFormerLayoutIsReadBackAndTheSortAndMaskKeysKeepTheirValues) {
  TComponent module;
  auto* columns = module.CreateComponent<TQKDBRecord>("R_Columns");
  auto* caption = module.CreateComponent<TPropertyStringField>("PF_Caption");
  caption->SetValueProperty("Caption");
  caption->SetTabCaption("Symbol");
  caption->SetRecord(columns);
  // Set before Host(), so that the tree already finds the record when it is given the lookup. The
  // single field PF_Caption becomes the single column Col_PF_Caption.
  lookUp_.SetQKDBColumnsRecord(columns);
  QPointer<TPullDownDockPlaceForm> host = Host();
  TF_DocableLookUpTree* tree = TreeOf(host);
  TQKcxTreeList* list = tree->TL_LookUpItems();
  TQKLookUpTreeListData& data = tree->TLD_LookUp();
  ASSERT_EQ(list->Columns().size(), 1u);
  EXPECT_EQ(list->Columns()[0].Name, "Col_PF_Caption");
  EXPECT_EQ(list->FixedView(), nullptr) << "one column, no fixed band";
  // Distinctive values, so that a load which reset missing keys to a default would be noticed
  // below.
  data.SetCompareKey(2);
  data.SetRowMask(0x15);
  data.SetColMask(0x3);
  // All the former tree list wrote: its two options.
  const std::string section = "DM_Data_PF_Type\\TreeListState";
  ConfigWriteString("0", section, "ColumnAutoWidth", 1);
  ConfigWriteString("1", section, "CellAutoHeight", 1);
  tree->LoadTreeState("DM_Data_PF_Type", 1);
  EXPECT_FALSE(list->ColumnAutoWidth());
  EXPECT_TRUE(list->CellAutoHeight());
  EXPECT_FALSE(tree->act_ColumnAutoWidth()->isChecked());
  EXPECT_TRUE(tree->M_MultiLine()->isChecked());
  EXPECT_EQ(data.GetCompareKey(), 2);
  EXPECT_EQ(data.GetRowMask(), 0x15);
  EXPECT_EQ(data.GetColMask(), 0x3);
  tree->SaveTreeState("DM_Data_PF_Type", 1);
  // The numbers are stored as decimal text: the key 2 as "2" and the mask 0x3 as "3".
  EXPECT_EQ(ConfigReadString(section, "CompareKey", 1, "?"), "2");
  EXPECT_EQ(ConfigReadString(section, "ColMask", 1, "?"), "3");
  EXPECT_EQ(ConfigReadString(section + "Col_PF_Caption", "CWidth", 1, "?"), "?") << "the lookup keeps no widths";
  EXPECT_EQ(ConfigReadString(section + "TL_LookUpItems", "BWidth", 1, "?"), "?");
  // The lookup belongs to the fixture and outlives the local module, so it has to let go of the
  // columns record before this function ends.
  lookUp_.SetQKDBColumnsRecord(nullptr);
}

// A lookup whose columns record has two fields: the symbol and the hint.
class FixedBandTest : public DockableTreeTest {
 protected:
  // The base comes first: it fills the lookup, and item 0 must exist before it can be given a
  // hint.
  void SetUp() override {
    DockableTreeTest::SetUp();
    columns_ = module_.CreateComponent<TQKDBRecord>("R_Columns");
    // The order of the fields sets the order of the columns: PF_Caption becomes column 0, the
    // fixed one, and PF_Hint column 1, which scrolls.
    for (const auto& [name, property, caption] :
         {std::tuple<const char*, const char*, const char*>{"PF_Caption", "Caption", "Symbol"},
          {"PF_Hint", "Hint", "Opis"}}) {
      auto* field = module_.CreateComponent<TPropertyStringField>(name);
      field->SetValueProperty(property);
      field->SetTabCaption(caption);
      field->SetRecord(columns_);
    }
    // Long enough to wrap in a window 400 pixels wide, which makes row 0 taller than the others
    // and puts the row alignment to a real test.
    lookUp_.Items(0)->SetHint(ToCp1250("Grzejniki płytowe i członowe wszystkich typów, z zaworami i bez nich"));
    // With these 30 rows the tree has 34 nodes, more than fit in 300 pixels, so there is something
    // to scroll. They follow the first four, whose positions stay valid; P0 is node 4.
    for (int i = 0; i < 30; ++i) {
      auto item = std::make_unique<TLevelItem>("P" + std::to_string(i), 0);
      item->SetHint("Pozycja " + std::to_string(i));
      lookUp_.GetItemList().Add(std::move(item));
    }
    lookUp_.SetQKDBColumnsRecord(columns_);
  }
  void TearDown() override {
    // The window is deleted while the columns record is still there. The lookup lets go of it
    // afterwards, because module_ belongs to the derived class and is destroyed before lookUp_ in
    // the base.
    DockableTreeTest::TearDown();
    lookUp_.SetQKDBColumnsRecord(nullptr);
  }
  TComponent module_;
  TQKDBRecord* columns_ = nullptr;
};

// Two views show one model, each hiding the column the other shows. Sharing the selection model
// keeps their focus together, and the focus proxy sends keyboard focus to the tree list.
TEST_F(FixedBandTest, TheFirstColumnIsFixedInASecondViewOverTheSameModelAndSelection) {
  QPointer<TPullDownDockPlaceForm> host = Host();
  TF_DocableLookUpTree* tree = TreeOf(host);
  TQKcxTreeList* list = tree->TL_LookUpItems();
  // Lets pending layout work finish, as the geometry compared below would otherwise be out of
  // date.
  QApplication::processEvents();
  ASSERT_EQ(list->Columns().size(), 2u);
  TTreeListFixedView* fixed = list->FixedView();
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->model(), list->model());
  EXPECT_EQ(fixed->selectionModel(), list->selectionModel());
  EXPECT_EQ(fixed->focusProxy(), list);
  EXPECT_FALSE(fixed->isColumnHidden(0));
  EXPECT_TRUE(fixed->isColumnHidden(1));
  EXPECT_TRUE(list->isColumnHidden(0));
  EXPECT_FALSE(list->isColumnHidden(1));
  // The fixed band sits right before the rows of the tree list, header included.
  EXPECT_EQ(fixed->width(), fixed->columnWidth(0));
  // QRect::right() is the last pixel inside, so one is added to reach the first pixel of the
  // neighbour.
  EXPECT_EQ(fixed->geometry().right() + 1, list->viewport()->geometry().left());
  EXPECT_EQ(fixed->header()->height(), list->header()->height());
  EXPECT_EQ(fixed->viewport()->height(), list->viewport()->height());
  // Rows stay level, the wrapped one too.
  for (int n : {0, 1, 3, 10}) {
    const QRect left = fixed->visualRect(list->IndexOf(Node(tree, n), 0));
    const QRect right = list->visualRect(list->IndexOf(Node(tree, n), 1));
    EXPECT_EQ(fixed->viewport()->mapToGlobal(left.topLeft()).y(), list->viewport()->mapToGlobal(right.topLeft()).y())
        << n;
    EXPECT_EQ(left.height(), right.height()) << n;
  }
  // Shows that row 0 really wrapped; with rows of equal height the alignment check above would
  // prove little.
  EXPECT_GT(list->visualRect(list->IndexOf(Node(tree, 0), 1)).height(),
            list->visualRect(list->IndexOf(Node(tree, 3), 1)).height())
      << "the long hint wraps";
  list->FocusNode(Node(tree, 2));
  QApplication::processEvents();
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(
      host->grab().toImage().save(QString(HQZ_SHOT_DIR) + "/controls_popups_docable_look_up_tree_fixed_band.png"));
}

TEST_F(FixedBandTest, ScrollingExpandingAndChoosingWorkFromTheFixedView) {
  QPointer<TPullDownDockPlaceForm> host = Host();
  TF_DocableLookUpTree* tree = TreeOf(host);
  TQKcxTreeList* list = tree->TL_LookUpItems();
  TTreeListFixedView* fixed = list->FixedView();
  ASSERT_NE(fixed, nullptr);
  QApplication::processEvents();
  // Scrolling either view scrolls the other.
  ASSERT_GT(list->verticalScrollBar()->maximum(), 5);
  list->verticalScrollBar()->setValue(5);
  EXPECT_EQ(fixed->verticalScrollBar()->value(), 5);
  fixed->verticalScrollBar()->setValue(2);
  EXPECT_EQ(list->verticalScrollBar()->value(), 2);
  // Back to the top, so that the row of node 0 is in view for the click further down.
  fixed->verticalScrollBar()->setValue(0);
  // Expansion follows both ways, our full collapse and expand included.
  const QModelIndex parent = list->IndexOf(Node(tree, 0));
  ASSERT_TRUE(fixed->isExpanded(parent));
  fixed->collapse(parent);
  EXPECT_FALSE(list->isExpanded(parent));
  // The node's own flag has to follow as well, whichever of the two views was collapsed.
  EXPECT_FALSE(Node(tree, 0)->Expanded);
  list->expand(parent);
  EXPECT_TRUE(fixed->isExpanded(parent));
  EXPECT_TRUE(Node(tree, 0)->Expanded);
  tree->act_FullCollapse()->trigger();
  EXPECT_FALSE(fixed->isExpanded(parent));
  EXPECT_FALSE(Node(tree, 0)->Expanded);
  tree->act_FullExpand()->trigger();
  EXPECT_TRUE(fixed->isExpanded(parent));
  EXPECT_TRUE(list->isExpanded(parent));
  QApplication::processEvents();
  // A click in the fixed band chooses; keys then move in the tree list.
  clock_.Advance(500);
  const QPoint overParent = fixed->visualRect(parent).center();
  // Node 0 is a parent, so the choice is reported and the window stays open for the key presses
  // that follow.
  QTest::mouseClick(fixed->viewport(), Qt::LeftButton, {}, overParent);
  EXPECT_EQ(chosen_, std::vector<std::string>{"Grzejniki"});
  EXPECT_EQ(list->TreeListFocusedAbsoluteIndex(), 0);
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->TreeListFocusedAbsoluteIndex(), 1);
  // Down moved the focus from the parent to Płytowe, a leaf, so Return both reports it and closes
  // the window. The tree and list pointers are not used after the flush below.
  QTest::keyClick(list, Qt::Key_Return);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(chosen_, (std::vector<std::string>{"Grzejniki", ToCp1250("Płytowe")}));
  EXPECT_TRUE(host.isNull()) << "a leaf closes the pull-down";
}

// The same header edge rule as for the tree list, with the press on the fixed view's own header.
TEST_F(FixedBandTest, ALeafClickedInTheFixedViewClosesThePullDownAndAHeaderEdgeGuardsIt) {
  QPointer<TPullDownDockPlaceForm> host = Host();
  TF_DocableLookUpTree* tree = TreeOf(host);
  TQKcxTreeList* list = tree->TL_LookUpItems();
  TTreeListFixedView* fixed = list->FixedView();
  ASSERT_NE(fixed, nullptr);
  QApplication::processEvents();
  clock_.Advance(500);
  QHeaderView* header = fixed->header();
  const QPoint edge(header->sectionViewportPosition(0) + header->sectionSize(0) - 1, header->height() / 2);
  QTest::mousePress(header->viewport(), Qt::LeftButton, {}, edge);
  EXPECT_TRUE(tree->PressOnHeaderEdge());
  // Kept in global coordinates because it is used twice: mapped into the header for the release
  // and into the rows for the click.
  const QPoint overRury = fixed->viewport()->mapToGlobal(fixed->visualRect(list->IndexOf(Node(tree, 3))).center());
  QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, header->viewport()->mapFromGlobal(overRury));
  EXPECT_TRUE(chosen_.empty());
  QTest::mouseClick(fixed->viewport(), Qt::LeftButton, {}, fixed->viewport()->mapFromGlobal(overRury));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // One entry shows that the release was ignored and the click alone chose.
  EXPECT_EQ(chosen_, std::vector<std::string>{"Rury"});
  EXPECT_TRUE(host.isNull());
}

}  // namespace
}  // namespace hqz
