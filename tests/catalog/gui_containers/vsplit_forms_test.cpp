// The split windows: the settings key made of the owners' names, the left
// width kept under it, the tree window's actions, footer, layout keys and
// the incremental search restarted after a pause.
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QSplitter>
#include <QTest>
#include <QToolBar>
#include <memory>

#include "catalog/gui/containers/vsplit_form.h"
#include "catalog/gui/containers/vsplit_tree_form.h"
#include "controls/gui/trees/tree_list.h"
#include "controls/trees/tree_list_data.h"
#include "core/base/codepage.h"
#include "core/settings/config_store.h"
#include "core/text/string_table.h"
#include "records/lookups/lookup_list.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// Checks the split windows against settings kept in a temporary directory. A setting written
// before a window is shown is what the window takes up, and what it writes itself is read back
// after it is destroyed, hence the inner blocks in several tests. The tree tests share one lookup
// of ten items on two levels, shown through a small form that ties the lookup, its tree data and
// the tree list together. Time for the incremental search comes from a test clock moved by hand.
class TLevelItem : public TLookUpItem {
 public:
  TLevelItem(const std::string& caption, int level) : TLookUpItem(caption, 0), level_(level) {}
  int32_t GetTreeLevel() const override { return level_; }

 private:
  int level_;
};

// A split tree window over a lookup's tree list.
class TTestTreeForm : public TF_CustomVSplitTreeForm {
 public:
  // The data gets its lookup before the tree gets the data, and SetTreeList comes last, when the
  // tree is complete. The object name matters too: without a settings name or an owner it is the
  // whole settings key.
  explicit TTestTreeForm(TCustomLookUp* lookUp) : tree_(new TQKcxTreeList(P_Left())) {
    setObjectName("F_TestTree");
    data_.SetLookUp(lookUp);
    tree_->SetTreeListData(&data_);
    P_Left()->layout()->addWidget(tree_);
    SetTreeList(tree_);
  }
  // The layout is saved while the tree still has its data. The tree is a child widget, so it is
  // deleted only by the base class destructor, after the member data_ is gone; it must therefore
  // let go of data_ here.
  ~TTestTreeForm() override {
    SaveTreeLayout();
    tree_->SetTreeListData(nullptr);
  }
  TQKcxTreeList* Tree() const { return tree_; }

 private:
  TQKLookUpTreeListData data_;
  TQKcxTreeList* tree_;
};

class VSplitFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadDefaultStringTable();
    OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
  }
  void TearDown() override { CloseConfigStores(); }
  test::TTempDir dir_{"vsplit_forms"};
};

TEST_F(VSplitFormsTest, TheSettingsKeyIsMadeOfTheOwnersNames) {
  TdxBar_Form a, b, unnamed;
  a.setObjectName("A");
  b.setObjectName("B");
  // The chain runs from f to b to a, and the key lists it from the outermost owner: "A.B.F".
  b.SetOwnerForm(&a);
  TF_CustomVSplitForm f;
  f.setObjectName("F");
  struct Case {
    const char* name;
    TdxBar_Form* owner;
    std::string settingsName;
    std::string key;
  };
  // An unnamed owner still adds its dot, giving ".F". A settings name replaces the whole key,
  // owners included.
  const Case cases[] = {
      {"no owner", nullptr, "", "F"},
      {"owned by B, owned by A", &b, "", "A.B.F"},
      {"an unnamed owner", &unnamed, "", ".F"},
      {"a settings name", &b, "Wyniki\\Lewy", "Wyniki\\Lewy"},
  };
  // One form serves every row, so both the owner and the settings name are set each time;
  // otherwise a row would inherit them from the one before.
  for (const Case& c : cases) {
    f.SetOwnerForm(c.owner);
    f.SettingsName = c.settingsName;
    EXPECT_EQ(f.SettingsKey(), c.key) << c.name;
  }
}

TEST_F(VSplitFormsTest, TheLeftWidthIsKeptUnderTheKey) {
  ConfigWriteInteger(260, "F_Split", "LeftListWidth", 1);
  {
    TF_CustomVSplitForm form;
    form.setObjectName("F_Split");
    form.resize(700, 400);
    form.show();
    EXPECT_EQ(form.cxS_Left()->sizes().value(0), 260);
    EXPECT_EQ(form.P_Left()->minimumWidth(), 200);
    // The two sizes add up to the form's width of 700, and 310 is above the panel's minimum of
    // 200, so the splitter has no cause to adjust them.
    form.cxS_Left()->setSizes({310, 390});
  }
  // Read only after the block has destroyed the form; the 0 given as default would show that
  // nothing was stored.
  EXPECT_EQ(ConfigReadInteger("F_Split", "LeftListWidth", 1, 0), 310);
  {
    TF_CustomVSplitForm never;
    never.setObjectName("F_Never");
  }
  // The default of -5 cannot be a splitter's width, so getting it back means the key is absent.
  EXPECT_EQ(ConfigReadInteger("F_Never", "LeftListWidth", 1, -5), -5) << "never shown: nothing written";
}

TEST_F(VSplitFormsTest, AStoredWidthBelowTheSplittersMinimumGivesTheMinimum) {
  // A negative, a zero and a positive width below the minimum all end at 200. The value is stored
  // anew on each pass, because the form of the previous pass writes its own width when it goes.
  for (int stored : {-5, 0, 150}) {
    ConfigWriteInteger(stored, "F_Narrow", "LeftListWidth", 1);
    TF_CustomVSplitForm form;
    form.setObjectName("F_Narrow");
    form.resize(700, 400);
    form.show();
    EXPECT_EQ(form.cxS_Left()->sizes().value(0), 200) << stored;
  }
}

TEST_F(VSplitFormsTest, HidingTheContentHidesPanel1) {
  TF_CustomVSplitForm form;
  // Qt reports a child as visible only while its parents are shown, so without this the check
  // after ShowContent would fail.
  form.show();
  form.HideContent();
  EXPECT_FALSE(form.Panel1()->isVisible());
  form.ShowContent();
  EXPECT_TRUE(form.Panel1()->isVisible());
}

class VSplitTreeFormTest : public VSplitFormsTest {
 protected:
  void SetUp() override {
    VSplitFormsTest::SetUp();
    // Ten nodes: three groups of three with a last top node.
    for (int g = 0; g < 3; ++g) {
      // Each level 0 item comes before its level 1 items, as the tree is built from the list
      // order: index 0 is "Grupa 0", 1 and 2 are its elements, 3 is "Grupa 1" and 9 is "Koniec".
      lookUp_.GetItemList().Add(std::make_unique<TLevelItem>("Grupa " + std::to_string(g), 0));
      for (int i = 0; i < 2; ++i)
        lookUp_.GetItemList().Add(std::make_unique<TLevelItem>("Element " + std::to_string(g * 2 + i), 1));
    }
    lookUp_.GetItemList().Add(std::make_unique<TLevelItem>("Koniec", 0));
  }
  // Belongs to the fixture, so it outlives the forms, which are locals of the test bodies and
  // point to it.
  TLookUp lookUp_;
  TTestControlClock clock_;
};

TEST_F(VSplitTreeFormTest, ActionsAndBarItems) {
  TTestTreeForm form(&lookUp_);
  struct Case {
    QAction* action;
    const char* name;
    const char* caption;
    QKeySequence shortcut;
  };
  // Ctrl works on the whole tree and Alt on the focused node, with the same letter for each pair.
  // An empty {} stands for a command without a shortcut.
  const Case cases[] = {
      {form.act_FullExpand(), "act_FullExpand", "Rozwiń wszystkie", QKeySequence(Qt::CTRL | Qt::Key_R)},
      {form.act_FullCollapse(), "act_FullCollapse", "Zwiń wszystkie", QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {form.act_FullExpandNode(), "act_FullExpandNode", "Rozwiń węzeł", QKeySequence(Qt::ALT | Qt::Key_R)},
      {form.act_FullCollapseNode(), "act_FullCollapseNode", "Zwiń węzeł", QKeySequence(Qt::ALT | Qt::Key_Z)},
      {form.act_ColumnAutoWidth(), "act_ColumnAutoWidth", "Automatyczna szerokość kolumny", {}},
      {form.act_Select(), "act_Select", "Wybierz", {}},
      {form.M_MultiLine(), "M_MultiLine", "Zawija tekst", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.action->objectName(), c.name);
    EXPECT_EQ(c.action->text(), QString::fromUtf8(c.caption)) << c.name;
    EXPECT_EQ(c.action->shortcut(), c.shortcut) << c.name;
  }
  EXPECT_EQ(form.act_ColumnAutoWidth()->toolTip(), form.act_ColumnAutoWidth()->text());
  EXPECT_EQ(form.dxBarDockControl1()->parentWidget(), form.P_Left());
  EXPECT_EQ(form.L_ItemsNo()->toolTip(), QString::fromUtf8("Pokazuje bieżącą pozycję i liczbę elementów w liście."));
  for (const char* group : {"G_OnlySelectMode", "G_OnlyEditMode", "G_OnlyViewMode", "G_OnlyListAll", "G_OnlyListLeft",
                            "G_OnlyListTop", "G_HideCaptionOnListLeft", "G_HideOnListAll"}) {
    // An unknown name gives a null pointer, so the assertion must stop the test before the group
    // is used.
    ASSERT_NE(form.BarGroup(group), nullptr) << group;
    EXPECT_TRUE(form.BarGroup(group)->Actions().empty()) << group;
  }
  EXPECT_EQ(form.BarGroup("G_Other"), nullptr);
}

TEST_F(VSplitTreeFormTest, TheFooterCountsNodesOfAllLevels) {
  TTestTreeForm form(&lookUp_);
  form.resize(600, 400);
  form.show();
  ASSERT_EQ(form.Tree()->Nodes().Count(), 10);
  form.Tree()->FocusNode(form.Tree()->Nodes().NodeAt(2));
  EXPECT_EQ(form.L_ItemsNo()->text(), QString("3 : 10"));
  form.act_FullCollapse()->trigger();
  // Nodes keep their absolute index when collapsed: 3 is still "Grupa 1", which has children and
  // so can be expanded but not collapsed further.
  form.Tree()->FocusNode(form.Tree()->Nodes().NodeAt(3));
  EXPECT_EQ(form.L_ItemsNo()->text(), QString("4 : 10")) << "collapsed nodes count too";
  EXPECT_TRUE(form.act_FullExpandNode()->isEnabled());
  EXPECT_FALSE(form.act_FullCollapseNode()->isEnabled());
  form.act_FullExpandNode()->trigger();
  EXPECT_TRUE(form.act_FullCollapseNode()->isEnabled());
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(form.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/vsplit_tree_form.png"));
  // Declared before the form that uses it, so it is destroyed after it. With no nodes the footer
  // stays blank rather than showing "0 : 0".
  TLookUp empty;
  TTestTreeForm none(&empty);
  none.show();
  EXPECT_EQ(none.L_ItemsNo()->text(), QString());
}

TEST_F(VSplitTreeFormTest, TheTreeLayoutIsKeptUnderTheKeyAndTheButtonsFollowIt) {
  ConfigWriteBool(false, "Wyniki\\TreeListState", "CellAutoHeight", 1);
  ConfigWriteBool(true, "Wyniki\\TreeListState", "ColumnAutoWidth", 1);
  {
    TTestTreeForm form(&lookUp_);
    // Set before show, which is when the stored layout is applied; the key then becomes
    // "Wyniki\TreeListState".
    form.SettingsName = "Wyniki";
    form.show();
    EXPECT_FALSE(form.Tree()->CellAutoHeight());
    EXPECT_FALSE(form.M_MultiLine()->isChecked());
    EXPECT_TRUE(form.act_ColumnAutoWidth()->isChecked());
    form.M_MultiLine()->trigger();
    EXPECT_TRUE(form.Tree()->CellAutoHeight());
  }
  // The stored value began as false and the default is false as well, so true can only come from
  // the layout saved by the form's destructor.
  EXPECT_TRUE(ConfigReadBool("Wyniki\\TreeListState", "CellAutoHeight", 1, false));
}

TEST_F(VSplitTreeFormTest, TypedLettersSearchUntilASecondPasses) {
  TTestTreeForm form(&lookUp_);
  form.show();
  // Each letter extends the search text, and "El" is the start of the "Element" captions.
  QTest::keyClicks(form.Tree(), "El");
  EXPECT_EQ(form.Tree()->SearchText(), QString("El"));
  EXPECT_TRUE(form.IncSerchResetTimer().Active());
  // One millisecond past the second. The test clock jumps there without waiting, and the timer's
  // expiry clears the text.
  clock_.Advance(1001);
  EXPECT_FALSE(form.IncSerchResetTimer().Active());
  EXPECT_EQ(form.Tree()->SearchText(), QString());
}

}  // namespace
}  // namespace hqz
