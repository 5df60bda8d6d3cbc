// The view-format editor over a small tree of visibility nodes.
#include "records/gui/controls/visibility_format.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/settings/config_store.h"
#include "records/views/view_format.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// A node whose caption the test picks. The group, the five elements and the read-only node are all
// of this type and differ only in caption and flags.
class TNamedNode : public TCustomItemViewVisibilityFormat {
 public:
  explicit TNamedNode(std::string caption) : caption_(std::move(caption)) {}
  std::string GetCaption() const override { return caption_; }

 private:
  std::string caption_;
};

class TNamedLabel : public TLabelViewFormat {
 public:
  std::string GetCaption() const override { return "Etykieta"; }
};

// A root that counts the notices its tree sends it.
class TCountingRoot : public TCustomItemViewVisibilityFormat {
 public:
  // Goes up by one for each TreeVisibilityChanged call. SetUp puts it back to 0 once the tree is
  // built, so a test counts only what its own steps caused.
  int Notices = 0;

 protected:
  void TreeVisibilityChanged(TDisplayDevice) override { ++Notices; }
};

// Takes the place of the style catalogue and records the node each call was given. While Answer is
// false a choice counts as cancelled: Apply does not run and the editor gets false back.
class TFakeStyles : public IViewFormatStyles {
 public:
  bool Answer = false;
  std::function<void(TCustomItemViewFormat&)> Apply;
  TCustomItemViewFormat* Chosen = nullptr;
  TCustomItemViewFormat* Saved = nullptr;
  bool ChooseAndApplyStyle(TCustomItemViewFormat& node, const std::string&) override {
    Chosen = &node;
    if (Answer && Apply) Apply(node);
    return Answer;
  }
  void SaveAsStyle(TCustomItemViewFormat& node) override { Saved = &node; }
};

// root (not listed)
//   Grupa
//     Element 1 .. Element 5
//   Etykieta (a label)
//   Stały (read-only)
class VisibilityFormatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The flag is added to the bits already set. It keeps the root out of the listing, so the
    // group, the label and the fixed node become the three top rows.
    root_.SetVisibilityInFormatControl(root_.GetVisibilityInFormatControl() | VisBit(iv_DontAddSelf));
    group_ = Own(std::make_unique<TNamedNode>("!BGrupa!b"));
    root_.AddChild(group_);
    for (int i = 1; i <= 5; ++i) {
      elements_.push_back(Own(std::make_unique<TNamedNode>("Element " + std::to_string(i))));
      group_->AddChild(elements_.back());
    }
    // Own takes only a TNamedNode, so the label goes into nodes_ by hand while label_ keeps the
    // plain pointer.
    auto label = std::make_unique<TNamedLabel>();
    label_ = label.get();
    root_.AddChild(label_);
    nodes_.push_back(std::move(label));
    fixed_ = Own(std::make_unique<TNamedNode>(ToCp1250("Stały")));
    // The printer flag starts cleared, as on the elements, so a tick that wrongly reached this
    // read-only node would show up as a change.
    fixed_->SetIVPrinter(false);
    fixed_->SetVisibilityInFormatControl(fixed_->GetVisibilityInFormatControl() | VisBit(iv_ReadOnly));
    root_.AddChild(fixed_);
    for (TNamedNode* element : elements_) element->SetIVPrinter(false);
    // Building the tree and setting flags may already have sent notices, so the count starts again
    // here.
    root_.Notices = 0;

    editor_ = std::make_unique<TF_VisibilityFormat>(nullptr, root_);
    editor_->SetApplyCallback([this] { ++applied_; });
    editor_->SetNodes(Listed());
    editor_->resize(520, 360);
    editor_->show();
    QApplication::processEvents();
    // The hook keeps a pointer to a member of this fixture. The one installed before is remembered
    // so that TearDown can put it back before styles_ is gone.
    previousStyles_ = InstallViewFormatStyles(&styles_);
  }
  void TearDown() override {
    InstallViewFormatStyles(previousStyles_);
    // The editor refers to root_ and to the listed nodes, so it is destroyed while they still
    // exist.
    editor_.reset();
  }

  // Moves the node into nodes_, which owns it until the fixture ends, and returns a plain pointer
  // for the tree and the tests. AddChild is given only such plain pointers.
  TNamedNode* Own(std::unique_ptr<TNamedNode> node) {
    TNamedNode* plain = node.get();
    nodes_.push_back(std::move(node));
    return plain;
  }
  // Collects the nodes in the order the root lists them, each with its level. The visitor captures
  // nothing, so the vector travels through the void pointer and is cast back inside.
  std::vector<TListedNode> Listed() {
    std::vector<TListedNode> listed;
    root_.ForEachListed(
        -1, true,
        [](void* data, int32_t level, TCustomItemViewFormat* node) {
          static_cast<std::vector<TListedNode>*>(data)->push_back({level, node});
        },
        &listed);
    return listed;
  }
  // Searches every row, at any depth, for the one that stands for this node. The result is null
  // for a node that is not listed, and the callers use it unchecked, so pass listed nodes only.
  QTreeWidgetItem* Row(const TCustomItemViewFormat* node) {
    for (QTreeWidgetItemIterator it(editor_->TreeList()); *it; ++it)
      if (TF_VisibilityFormat::NodeOf(*it) == node) return *it;
    return nullptr;
  }
  // Clicks the middle of a cell. The x comes from the header section, the y from the row's
  // rectangle in the viewport, so the row has to be on view and not inside a collapsed parent.
  void ClickCell(const TCustomItemViewFormat* node, int column) {
    TFormatTreeList* tree = editor_->TreeList();
    const QRect row = tree->visualItemRect(Row(node));
    const int x = tree->header()->sectionViewportPosition(column) + tree->columnWidth(column) / 2;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, row.center().y()));
  }
  // Selects six rows: the five elements and the read-only node. The last one is there to show that
  // a tick skips it although it is selected.
  void SelectElements() {
    editor_->TreeList()->clearSelection();
    for (TNamedNode* element : elements_) Row(element)->setSelected(true);
    Row(fixed_)->setSelected(true);
  }

  TCountingRoot root_;
  std::vector<std::unique_ptr<TCustomItemViewFormat>> nodes_;
  TNamedNode* group_ = nullptr;
  std::vector<TNamedNode*> elements_;
  TCustomItemViewFormat* label_ = nullptr;
  TNamedNode* fixed_ = nullptr;
  std::unique_ptr<TF_VisibilityFormat> editor_;
  int applied_ = 0;
  TFakeStyles styles_;
  IViewFormatStyles* previousStyles_ = nullptr;
};

TEST_F(VisibilityFormatTest, RowsFollowTheListedNodesAndTheirCells) {
  TFormatTreeList* tree = editor_->TreeList();
  ASSERT_EQ(tree->topLevelItemCount(), 3);
  QTreeWidgetItem* group = tree->topLevelItem(0);
  EXPECT_EQ(group->text(C_Description), "Grupa");  // markup removed
  ASSERT_EQ(group->childCount(), 5);
  EXPECT_EQ(group->child(4)->text(C_Description), "Element 5");
  // The node holds its caption in code page 1250, and the row has to show it as the same Unicode
  // text.
  EXPECT_EQ(tree->topLevelItem(2)->text(C_Description), QString::fromUtf8("Stały"));
  EXPECT_EQ(group->checkState(C_IVScreen), Qt::Checked);
  EXPECT_EQ(group->child(0)->checkState(C_IVPrinter), Qt::Unchecked);
  // The fixture cleared just the printer flag of the elements, and C_IVAll is unticked along with
  // it.
  EXPECT_EQ(group->child(0)->checkState(C_IVAll), Qt::Unchecked);
  // A label has no check boxes.
  EXPECT_FALSE(tree->topLevelItem(1)->data(C_IVPrinter, Qt::CheckStateRole).isValid());
  EXPECT_EQ(tree->headerItem()->text(C_Description), "Opis");
  EXPECT_EQ(tree->selectionMode(), QAbstractItemView::ExtendedSelection);

  // The same nodes again only refresh the cells: the focus stays.
  tree->setCurrentItem(group->child(2));
  elements_[2]->SetIVNo(true);
  // The row pointers taken above are used again after this call, which works only because the same
  // list of nodes keeps its items.
  editor_->SetNodes(Listed());
  EXPECT_EQ(tree->currentItem(), group->child(2));
  EXPECT_EQ(group->child(2)->checkState(C_IVNo), Qt::Checked);
  // Setting C_IVNo takes the tick away from the screen cell, which was not touched directly.
  EXPECT_EQ(group->child(2)->checkState(C_IVScreen), Qt::Unchecked);
}

TEST_F(VisibilityFormatTest, ATickInOneOfFiveSelectedRowsTicksAllFiveAndAppliesOnce) {
  SelectElements();
  // The clicked row is one of the selected ones, so its new state goes to the whole selection. A
  // plain click in an extended selection would normally leave one row selected, which is why the
  // count of six is checked below.
  ClickCell(elements_[2], C_IVPrinter);
  for (TNamedNode* element : elements_) {
    EXPECT_TRUE(element->GetIVPrinter()) << element->GetCaption();
    EXPECT_EQ(Row(element)->checkState(C_IVPrinter), Qt::Checked);
  }
  EXPECT_FALSE(fixed_->GetIVPrinter()) << "a read-only node keeps its visibility";
  // The group's printer flag was never cleared by the fixture, so it is still set here.
  EXPECT_TRUE(group_->GetIVPrinter()) << "the row outside the selection is left alone";
  EXPECT_EQ(applied_, 1);
  EXPECT_EQ(root_.Notices, 0) << "the apply callback stands for the nodes' notices";
  EXPECT_EQ(editor_->TreeList()->selectedItems().size(), 6) << "the click kept the selection";
  EXPECT_EQ(editor_->TreeList()->currentItem(), Row(elements_[2]));

  // The space key on the focused cell unticks them again, and a row outside
  // the selection ticks only itself.
  QTest::keyClick(editor_->TreeList(), Qt::Key_Space);
  // Space acts on the cell the click left current, the printer cell of the third element, and
  // again on the whole selection. The callback runs once more, giving 2.
  for (TNamedNode* element : elements_) EXPECT_FALSE(element->GetIVPrinter());
  EXPECT_EQ(applied_, 2);
  ClickCell(group_, C_IVScreen);
  EXPECT_FALSE(group_->GetIVScreen());
  EXPECT_TRUE(elements_[0]->GetIVScreen()) << "a child node keeps its own visibility";
  // The click landed outside the selection, so the six rows give way to the group alone.
  EXPECT_EQ(editor_->TreeList()->selectedItems().size(), 1);
  EXPECT_EQ(applied_, 3);
}

TEST_F(VisibilityFormatTest, EnterAndTabGoToTheNextShownCellThenTheRowBelow) {
  TFormatTreeList* tree = editor_->TreeList();
  // With just the screen and printer columns on view, the walk is description, screen, printer,
  // and then the description of the next row.
  editor_->ShowVisibilityColumns(static_cast<uint8_t>(VisBit(iv_Screen) | VisBit(iv_Printer)), false);
  tree->setFocus();
  tree->setCurrentItem(Row(elements_[0]), C_Description);
  QTest::keyClick(tree, Qt::Key_Tab);
  EXPECT_EQ(tree->currentIndex().column(), C_IVScreen);
  QTest::keyClick(tree, Qt::Key_Return);
  EXPECT_EQ(tree->currentIndex().column(), C_IVPrinter);
  QTest::keyClick(tree, Qt::Key_Tab);  // past the last shown column
  EXPECT_EQ(tree->currentItem(), Row(elements_[1]));
  EXPECT_EQ(tree->currentIndex().column(), C_Description);
  // Tab normally hands the focus to another widget, so this shows that the tree used the key
  // itself.
  EXPECT_TRUE(tree->hasFocus());
  // The description cell shows the node's image.
  EXPECT_FALSE(Row(elements_[1])->icon(C_Description).isNull());
}

TEST_F(VisibilityFormatTest, WithoutAnApplyCallbackEveryNodeTellsItsRoot) {
  // With no callback to stand for them, the nodes report the change themselves.
  editor_->SetApplyCallback(nullptr);
  SelectElements();
  ClickCell(elements_[0], C_IVPrinter);
  // Six rows are selected but five change, and each changed node sends one notice. The read-only
  // node sends none.
  EXPECT_EQ(root_.Notices, 5);
  // A click on a label's cell changes nothing.
  ClickCell(label_, C_IVPrinter);
  EXPECT_EQ(root_.Notices, 5);
}

TEST_F(VisibilityFormatTest, TheActionsCarryTheirCaptionsAndHints) {
  struct Case {
    QAction* action;
    const char* caption;
    const char* hint;
  };
  const Case cases[] = {
      {editor_->act_FullExpand, "Rozwiń wszystkie", ""},
      {editor_->act_FullCollapse, "Zwiń wszystkie", ""},
      {editor_->act_FullExpandNode, "Rozwiń węzeł", ""},
      {editor_->act_FullCollapseNode, "Zwiń węzeł", ""},
      {editor_->act_MultiLine, "Zawija tekst", "Włącza zawijanie tekstu w liście w kolumnie Opis."},
      {editor_->act_EditSelectFormat, "Wybierz format",
       "Umożliwia wybranie z katalogu formatów wcześniej zapisanego formatu."},
      {editor_->act_AddStyle, "Zapamiętaj format", "Zapisuje bieżący format do katalogu formatów."},
      {editor_->act_ApplayFormat, "Zastosuj",
       "Naciśnięcie tego przycisku spowoduje aktualizację wyglądu aktualnie formatowanego elementu."},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.action->text(), QString::fromUtf8(c.caption));
    // An empty hint means the tooltip is not compared: QAction gives its own text as the tooltip
    // when none was set.
    if (*c.hint) {
      EXPECT_EQ(c.action->toolTip(), QString::fromUtf8(c.hint)) << c.caption;
    }
  }
  EXPECT_EQ(editor_->TreeList()->toolTip(), "Element zapisywany do pliku.");
  // The pop-up menu: save, choose, then expanding and collapsing.
  const QList<QAction*> menu = editor_->TreeList()->actions();
  // The size is asserted first because the lines below index into the list.
  ASSERT_EQ(menu.size(), 7);
  EXPECT_EQ(menu[0], editor_->act_AddStyle);
  EXPECT_EQ(menu[1], editor_->act_EditSelectFormat);
  EXPECT_EQ(menu[3], editor_->act_FullExpand);

  editor_->act_ApplayFormat->trigger();
  EXPECT_EQ(applied_, 1);
  editor_->act_AddStyle->trigger();
  // What is saved is the whole tree, given by its root, and not the node of a single row.
  EXPECT_EQ(styles_.Saved, &root_);
}

TEST_F(VisibilityFormatTest, ExpandingAndCollapsingANode) {
  TFormatTreeList* tree = editor_->TreeList();
  tree->setCurrentItem(Row(group_));
  EXPECT_TRUE(editor_->act_FullExpandNode->isEnabled());
  EXPECT_TRUE(editor_->act_FullCollapseNode->isEnabled());
  editor_->act_FullCollapseNode->trigger();
  EXPECT_FALSE(Row(group_)->isExpanded());
  // The two node actions follow the state of the current row, so a collapsed group leaves nothing
  // to collapse.
  EXPECT_FALSE(editor_->act_FullCollapseNode->isEnabled());
  editor_->act_FullExpandNode->trigger();
  EXPECT_TRUE(Row(group_)->isExpanded());
  tree->setCurrentItem(Row(elements_[0]));
  EXPECT_FALSE(editor_->act_FullExpandNode->isEnabled()) << "a row without children";
  editor_->act_FullCollapse->trigger();
  EXPECT_FALSE(Row(group_)->isExpanded());
  editor_->act_FullExpand->trigger();
  EXPECT_TRUE(Row(group_)->isExpanded());
}

TEST_F(VisibilityFormatTest, ChoosingAFormat) {
  TFormatTreeList* tree = editor_->TreeList();
  tree->setCurrentItem(Row(elements_[1]));
  // None chosen: nothing applied, the focus where it was.
  editor_->act_EditSelectFormat->trigger();
  EXPECT_EQ(styles_.Chosen, &root_);
  EXPECT_EQ(applied_, 0);
  EXPECT_EQ(tree->currentItem(), Row(elements_[1]));

  // One chosen: the rows show it and the tree is applied once.
  styles_.Answer = true;
  // The style writes to the nodes behind the editor's back, so the ticks checked below appear only
  // if the editor reads the nodes again after the choice.
  styles_.Apply = [this](TCustomItemViewFormat&) {
    for (TNamedNode* element : elements_) element->SetIVPrinter(true);
  };
  editor_->act_EditSelectFormat->trigger();
  EXPECT_EQ(Row(elements_[4])->checkState(C_IVPrinter), Qt::Checked);
  EXPECT_EQ(applied_, 1);
  // Five nodes changed while the style was applied, yet the root heard nothing: the single run of
  // the callback stands for them.
  EXPECT_EQ(root_.Notices, 0);
  EXPECT_EQ(tree->currentItem(), Row(elements_[1]));
  // A print format window applies its own way.
  int printApplied = 0;
  // Once set, this callback is used in place of the general one. The second choice raises
  // printApplied to 1 and applied_ stays at 1.
  editor_->SetPrintApplyCallback([&printApplied] { ++printApplied; });
  editor_->act_EditSelectFormat->trigger();
  EXPECT_EQ(printApplied, 1);
  EXPECT_EQ(applied_, 1);
}

TEST_F(VisibilityFormatTest, FocusReportsAndPagesOfPrintedNodes) {
  std::vector<TCustomItemViewFormat*> reported;
  editor_->SetSelectionCallback([&reported](TCustomItemViewFormat& format) { reported.push_back(&format); });
  TFormatTreeList* tree = editor_->TreeList();
  // No printed positions: nothing is reported.
  tree->setCurrentItem(Row(elements_[0]));
  tree->setCurrentItem(Row(fixed_));
  EXPECT_TRUE(reported.empty());

  // Grupa on page 1 with its elements on pages 1, 1, 2, 2, 3; Stały on page 4.
  group_->PageNumber = 1;
  const int pages[] = {1, 1, 2, 2, 3};
  for (size_t i = 0; i < elements_.size(); ++i) elements_[i]->PageNumber = pages[i];
  fixed_->PageNumber = 4;
  tree->setCurrentItem(Row(label_));
  EXPECT_TRUE(reported.empty()) << "a label without a page and without a parent";
  tree->setCurrentItem(Row(elements_[3]));
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], elements_[3]);
  elements_[3]->PageNumber = -1;
  // The row is already current, so setting it again would raise no change of focus. The report is
  // therefore asked for directly. With its page at -1 the element gives way to its parent, the
  // group on page 1.
  editor_->NotifyFocusedFormat(Row(elements_[3]));
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[1], group_) << "the nearest row towards the top that has a page";

  reported.clear();
  // The elements now carry pages 1, 1, 2, -1 and 3, so the third is the one found for page 2.
  editor_->SelectNodeOfPage(2);
  EXPECT_EQ(tree->currentItem(), Row(elements_[2]));
  editor_->SelectNodeOfPage(4);
  EXPECT_EQ(tree->currentItem(), Row(fixed_));
  // A collapsed group stands for its pages.
  Row(group_)->setExpanded(false);
  // Page 3 belongs to the fifth element, which is hidden in the collapsed group. The group's row
  // is chosen although its own page is 1.
  editor_->SelectNodeOfPage(3);
  EXPECT_EQ(tree->currentItem(), Row(group_));
  EXPECT_TRUE(reported.empty()) << "selecting a page reports nothing";
}

TEST_F(VisibilityFormatTest, TheDeviceColumnsShownAndTheExtraColumn) {
  TFormatTreeList* tree = editor_->TreeList();
  EXPECT_TRUE(tree->isColumnHidden(C_IVAdd));
  editor_->ShowVisibilityColumns(static_cast<uint8_t>(VisBit(iv_Printer)), true);
  // The loop relies on the device columns being numbered without gaps from C_IVAll to C_IVNo. Each
  // one except the printer column has to be hidden.
  for (int column = C_IVAll; column <= C_IVNo; ++column)
    EXPECT_EQ(tree->isColumnHidden(column), column != C_IVPrinter) << column;
  EXPECT_FALSE(tree->isColumnHidden(C_IVAdd));
  editor_->ShowVisibilityColumns(static_cast<uint8_t>(VisBit(iv_Printer) | VisBit(iv_File)), true);
  EXPECT_TRUE(tree->isColumnHidden(C_IVAdd)) << "two device columns leave no room for it";
  // One device column alone is not enough: the extra column also needs the second argument to be
  // true.
  editor_->ShowVisibilityColumns(static_cast<uint8_t>(VisBit(iv_Printer)), false);
  EXPECT_TRUE(tree->isColumnHidden(C_IVAdd));
}

TEST(VisibilityFormatSettingTest, TheMultiLineButtonIsKeptUnderTheWindowName) {
  test::TTempDir dir("visibility_format");
  // The stores are opened on files in the test's own directory, so no real settings are read or
  // changed.
  OpenConfigStores("Family", "Program", dir.File("user"), dir.File("system"));
  TCustomItemViewVisibilityFormat root;
  {
    TF_VisibilityFormat editor(nullptr, root);
    EXPECT_FALSE(editor.act_MultiLine->isChecked());
    editor.act_MultiLine->trigger();
    EXPECT_TRUE(editor.TreeList()->wordWrap());
  }
  // The first editor is already destroyed here, so the value comes from the store. The second
  // editor has to start from that same value.
  EXPECT_TRUE(ConfigReadBool("F_VisibilityFormat\\M_MultiLine_Down", "V", 2, false));
  {
    TF_VisibilityFormat editor(nullptr, root);
    EXPECT_TRUE(editor.act_MultiLine->isChecked());
    EXPECT_TRUE(editor.TreeList()->wordWrap());
  }
  // The stores are closed while dir still exists, since their files were opened inside it.
  CloseConfigStores();
}

}  // namespace
}  // namespace hqz
