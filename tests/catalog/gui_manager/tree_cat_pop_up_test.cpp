// The catalogue tree pull-down: the items of the catalogue (filtered by
// type) in the docked tree, the footer counting nodes of all levels, the
// choice handed on as the item's display symbol, the tree dialog's display
// options and the layout kept under the window name.
#include "catalog/gui/manager/tree_cat_pop_up.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>

#include "catalog/gui/trees/cat_tree_list.h"
#include "catalog/gui/trees/cat_tree_list_data.h"
#include "catalog/gui_trees/cat_tree_test.h"
#include "core/collections/int_set.h"
#include "core/settings/config_store.h"
#include "records/gui/controls/popup_look_up.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Opens the catalogue tree pull-down over a small owner window and checks what it shows, what it
// hands back and what it stores. SetUp fills the catalogue and opens the configuration stores, and
// Open starts the pull-down located on G2, with a callback that collects the chosen symbols in
// chosen_. Display options come from the shared dialog object, while a layout stored under the
// window name takes precedence over them. The layout is written when the window is destroyed, so
// windows must go before the stores close.
class TreeCatPopUpTest : public TCatTreeTest {
 protected:
  void SetUp() override {
    TCatTreeTest::SetUp();
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
    cat_.DisplayMode = cdmSelectItem;
    // Ten nodes: three groups of two with a last item each, the last of type 1.
    for (const char* g : {"G1", "G2", "G3"}) {
      Add(g, 0);
      Add(std::string(g) + "A", 1);
      Add(std::string(g) + "B", 1);
    }
    Add("K", 0, 1);
    owner_.setObjectName("F_Data");
    owner_.setGeometry(30, 30, 300, 100);
    owner_.show();
  }
  void TearDown() override {
    // A test may leave its pull-down open. It is deleted here, while the stores still accept its
    // layout and while owner_ and cat_ still exist.
    if (QWidget* open = CurrentPopUpWindow()) delete open;
    // No event loop runs between tests, so windows scheduled with deleteLater are destroyed only
    // when their deferred deletes are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CloseConfigStores();
    TCatTreeTest::TearDown();
  }
  TF_TreeCatPopUp* Open(const TIntSet* types = nullptr, const std::string& name = "F_Data_Cat_Test") {
    // The lambda captures the fixture, so a window must not outlive the test; TearDown sees to
    // that. The sender handed on must be the catalogue itself, not the window or the tree.
    return OpenTreeCatPopUp(&owner_, name, cat_, "G2", types, [this](TComponent& sender, const std::string& symbol) {
      EXPECT_EQ(&sender, &cat_);
      chosen_.push_back(symbol);
    });
  }
  TTempDir dir_{"tree_cat_pop_up"};
  QWidget owner_;
  std::vector<std::string> chosen_;
};

TEST_F(TreeCatPopUpTest, TheFooterCountsTheNodesOfAllLevels) {
  QPointer<TF_TreeCatPopUp> popUp = Open();
  TF_DocableCatTree* tree = popUp->Tree();
  TCatTreeList* list = tree->TL_CatItems();
  EXPECT_EQ(list->objectName(), "TL_CatItems");
  EXPECT_EQ(tree->L_ItemsNo()->objectName(), "L_ItemsNo");
  ASSERT_EQ(list->Nodes().Count(), 10);
  EXPECT_EQ(list->FocusedCatItem(), Item("G2")) << "located on the symbol";
  // NodeAt counts from zero through all levels: G1, G1A, G1B. Index 2 is therefore G1B, and the
  // footer shows it as 3 of 10.
  list->FocusNode(list->Nodes().NodeAt(2));
  EXPECT_EQ(tree->L_ItemsNo()->text(), QString("3 : 10"));
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(popUp->grab().toImage().save(QString(HQZ_SHOT_DIR) + "/tree_cat_pop_up.png"));
}

TEST_F(TreeCatPopUpTest, TheTypeFilterOutlivesTheCallThatGaveIt) {
  QPointer<TF_TreeCatPopUp> popUp;
  {
    // The set dies at the end of this block, before the list filters again, so the pull-down must
    // hold a set of its own.
    TIntSet types;
    types.Include(1);
    popUp = Open(&types);
  }
  TCatTreeList* list = popUp->Tree()->TL_CatItems();
  ASSERT_NE(list->Filter().Types, nullptr);
  EXPECT_TRUE(list->Filter().Types->Contains(1));
  // Refilling runs the filter again after the caller's set is gone. K is the one item of type 1,
  // so it alone remains.
  list->Refill();
  EXPECT_EQ(Shape(*list), "K:0");
}

TEST_F(TreeCatPopUpTest, ChoosingALeafHandsItsSymbolOnAndCloses) {
  QPointer<TF_TreeCatPopUp> popUp = Open();
  TF_DocableCatTree* tree = popUp->Tree();
  tree->TL_CatItems()->FocusNode(Node(*tree->TL_CatItems(), "G3B"));
  tree->Choose();
  // Choosing closes the window through a deferred delete. Sending the pending deletes destroys it
  // now, which turns the QPointer null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(chosen_, (std::vector<std::string>{"G3B"}));
  EXPECT_TRUE(popUp.isNull());
}

TEST_F(TreeCatPopUpTest, TheTreeDialogsDisplayOptionsApply) {
  struct Case {
    TTreeListDisplayOptions options;
    bool autoHeight, autoWidth, visibility, widths;
  };
  const Case cases[] = {
      {static_cast<TTreeListDisplayOptions>(TreeListOptionBit(tlWordWrap)), true, false, false, false},
      {static_cast<TTreeListDisplayOptions>(TreeListOptionBit(tlAutosize) | TreeListOptionBit(tlStoreColumsWidth)),
       false, true, false, true},
      {static_cast<TTreeListDisplayOptions>(TreeListOptionBit(tlStoreColumnsVisibility)), false, false, true, false},
  };
  // Each under a name of its own: no stored layout overrides the options.
  for (const Case& c : cases) {
    // The options are set before opening because the new window takes them over as it is built.
    // Word wrap turns on the cell auto height, autosize the column auto width, and the two store
    // options go to the tree data.
    dialog_.TreeListDisplayOptions = c.options;
    QPointer<TF_TreeCatPopUp> popUp = Open(nullptr, "F_Options" + std::to_string(c.options));
    TCatTreeList* list = popUp->Tree()->TL_CatItems();
    EXPECT_EQ(list->CellAutoHeight(), c.autoHeight) << c.options;
    EXPECT_EQ(list->ColumnAutoWidth(), c.autoWidth) << c.options;
    EXPECT_EQ(list->CatData().StoreColumnsVisibility, c.visibility) << c.options;
    EXPECT_EQ(list->CatData().StoreColumnsWidth, c.widths) << c.options;
    // Deleted before the next round, so that each case opens a new window with its own options.
    delete popUp.data();
  }
}

TEST_F(TreeCatPopUpTest, TheLayoutIsKeptUnderTheWindowName) {
  dialog_.TreeListDisplayOptions = static_cast<TTreeListDisplayOptions>(TreeListOptionBit(tlWordWrap));
  // Opening and deleting at once is enough to write the layout; the next line reads it back from
  // the store.
  delete Open();
  EXPECT_TRUE(ConfigReadBool("F_Data_Cat_Test\\TreeListState", "CellAutoHeight", 1, false));
  // The stored value is turned to false while the dialog option still asks for word wrap, so the
  // two sources disagree and the second window shows which one counts.
  ConfigWriteBool(false, "F_Data_Cat_Test\\TreeListState", "CellAutoHeight", 1);
  QPointer<TF_TreeCatPopUp> popUp = Open();
  EXPECT_FALSE(popUp->Tree()->TL_CatItems()->CellAutoHeight()) << "the stored layout wins";
}

}  // namespace
}  // namespace hqz::test
