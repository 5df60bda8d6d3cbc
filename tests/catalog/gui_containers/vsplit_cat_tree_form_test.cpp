// The split catalogue tree window: TL_Items with the catalogue tree list's
// settings, hidden until the window is activated, and its footer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>

#include "catalog/gui/containers/vsplit_tree_form.h"
#include "catalog/gui/trees/cat_tree_list.h"
#include "catalog/gui_trees/cat_tree_test.h"
#include "core/settings/config_store.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Fills a catalogue with two level 0 items, each followed by one level 1 item, and checks the
// window over it from construction to footer. The tree is read first while the shown window has
// not been activated, then again after an activation event. SetUp runs the base fixture before
// opening the settings in a temporary directory, and TearDown undoes these in the opposite order.
class VSplitCatTreeFormTest : public TCatTreeTest {
 protected:
  void SetUp() override {
    TCatTreeTest::SetUp();
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
    for (const char* g : {"G1", "G2"}) {
      Add(g, 0);
      Add(std::string(g) + "A", 1);
    }
  }
  void TearDown() override {
    CloseConfigStores();
    TCatTreeTest::TearDown();
  }
  TTempDir dir_{"vsplit_cat_tree_form"};
};

TEST_F(VSplitCatTreeFormTest, TheTreeShowsWhenTheWindowIsActivated) {
  TF_CustomVSplitCatTreeForm form;
  TCatTreeList* tree = form.TL_Items();
  EXPECT_EQ(tree->objectName(), "TL_Items");
  EXPECT_EQ(tree->parentWidget(), form.P_Left());
  EXPECT_EQ(tree->MaxDisplayLevel(), 32768);
  EXPECT_TRUE(tree->AutoCreateColumns());
  EXPECT_EQ(tree->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(form.TreeList(), tree);
  tree->SetCat(&cat_);
  form.resize(600, 400);
  form.show();
  EXPECT_FALSE(tree->isVisible()) << "hidden until activated";
  // sendEvent delivers the event before it returns, so the next check needs no event loop and no
  // real focus from the platform.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(&form, &activate);
  EXPECT_TRUE(tree->isVisible());
  ASSERT_EQ(tree->Nodes().Count(), 4);
  // NodeAt counts from 0 and the footer from 1, so the last of four nodes reads "4 : 4".
  tree->FocusNode(tree->Nodes().NodeAt(3));
  EXPECT_EQ(form.L_ItemsNo()->text(), QString("4 : 4"));
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(form.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/vsplit_cat_tree_form.png"));
}

}  // namespace
}  // namespace hqz::test
