/*
 * Adds a tool bar, a popup menu and a position label to the left pane and connects them to a tree
 * that a derived class supplies through SetTreeList. Actions change the tree, and the tree's
 * signals come back through UpdateButtonStates and TL_ItemsChange to refresh buttons and label.
 * The tree may be absent, so the methods check for it. Its layout is loaded once, when both the
 * tree and a visible form are there, and saved by the destructor only after such a load.
 */
#include "catalog/gui/containers/vsplit_tree_form.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

#include "controls/gui/popups/tree_view_texts.h"
#include "controls/gui/trees/tree_list.h"
#include "core/gui/qt_canvas.h"
#include "core/text/markup_text.h"
#include "core/text/string_table.h"

namespace hqz {
namespace {

constexpr int kSettingsStore = 1;
// Milliseconds without a typed character after which the tree's search text is dropped.
constexpr int kSearchResetMs = 1000;

constexpr const char* kBarGroups[] = {"G_OnlySelectMode", "G_OnlyEditMode",  "G_OnlyViewMode",
                                      "G_OnlyListAll",    "G_OnlyListLeft",  "G_OnlyListTop",
                                      "G_HideCaptionOnListLeft", "G_HideOnListAll"};

}  // namespace

// Position and total for the label, counted from one: focused index 4 among 20 nodes gives "5 :
// 20". No focus or no nodes gives an empty text.
QString TreeListItemsNoText(const TQKCustomcxTreeList& tree) {
  const int focused = tree.TreeListFocusedAbsoluteIndex();
  const int count = tree.Nodes().Count();
  if (focused < 0 || count == 0) return {};
  return QString("%1 : %2").arg(focused + 1).arg(count);
}

TF_CustomVSplitTreeForm::TF_CustomVSplitTreeForm(QWidget* parent)
    : TF_CustomVSplitForm(parent), bar_(new QToolBar(P_Left())), itemsNo_(new QLabel), popupMenu_(new QMenu(this)) {
  setObjectName(QStringLiteral("F_CustomVSplitTreeForm"));
  bar_->setObjectName(QStringLiteral("dxBarDockControl1"));
  fullExpand_ = NewAction(kTextFullExpand, QKeySequence(Qt::CTRL | Qt::Key_R));
  fullExpand_->setObjectName(QStringLiteral("act_FullExpand"));
  fullCollapse_ = NewAction(kTextFullCollapse, QKeySequence(Qt::CTRL | Qt::Key_Z));
  fullCollapse_->setObjectName(QStringLiteral("act_FullCollapse"));
  fullExpandNode_ = NewAction(kTextFullExpandNode, QKeySequence(Qt::ALT | Qt::Key_R));
  fullExpandNode_->setObjectName(QStringLiteral("act_FullExpandNode"));
  fullCollapseNode_ = NewAction(kTextFullCollapseNode, QKeySequence(Qt::ALT | Qt::Key_Z));
  fullCollapseNode_->setObjectName(QStringLiteral("act_FullCollapseNode"));
  columnAutoWidth_ = NewAction(kTextColumnAutoWidth, {});
  columnAutoWidth_->setObjectName(QStringLiteral("act_ColumnAutoWidth"));
  columnAutoWidth_->setToolTip(columnAutoWidth_->text());
  columnAutoWidth_->setCheckable(true);
  select_ = NewAction(kTextSelect, {});
  select_->setObjectName(QStringLiteral("act_Select"));
  multiLine_ = NewAction(kTextMultiLine, {});
  multiLine_->setObjectName(QStringLiteral("M_MultiLine"));
  multiLine_->setCheckable(true);
  multiLine_->setChecked(true);
  multiLine_->setToolTip(ToQString(MarkupToPlainText(LoadStr(kHintMultiLine))));
  itemsNo_->setObjectName(QStringLiteral("L_ItemsNo"));
  itemsNo_->setFrameShape(QFrame::Panel);
  itemsNo_->setFrameShadow(QFrame::Sunken);
  itemsNo_->setToolTip(ToQString(LoadStr(kHintItemsNo)));
  for (QAction* action : {multiLine_, columnAutoWidth_, fullExpand_, fullCollapse_, fullExpandNode_,
                          fullCollapseNode_})
    bar_->addAction(action);
  bar_->addWidget(itemsNo_);
  popupMenu_->setObjectName(QStringLiteral("PopupMenu"));
  popupMenu_->addAction(fullExpand_);
  popupMenu_->addAction(fullCollapse_);
  popupMenu_->addSeparator();
  popupMenu_->addAction(fullExpandNode_);
  popupMenu_->addAction(fullCollapseNode_);
  for (const char* name : kBarGroups) groups_.emplace_back(name);
  // Derived classes add their tree to this layout, which puts it below the bar.
  auto* layout = new QVBoxLayout(P_Left());
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(bar_);

  // The actions exist before a tree is set, hence the check in each handler.
  connect(fullExpand_, &QAction::triggered, this, [this] {
    if (tree_) tree_->ExpandAll();
  });
  connect(fullCollapse_, &QAction::triggered, this, [this] {
    if (tree_) tree_->CollapseAll();
  });
  connect(fullExpandNode_, &QAction::triggered, this, [this] {
    if (tree_) tree_->ExpandNode(tree_->FocusedNode());
    // Refreshed by hand as well, so the node buttons match the node's new state right after the
    // click.
    UpdateButtonStates();
  });
  connect(fullCollapseNode_, &QAction::triggered, this, [this] {
    if (tree_) tree_->CollapseNode(tree_->FocusedNode());
    UpdateButtonStates();
  });
  // Bound to triggered, which setChecked does not emit, so UpdateButtonStates can set the check
  // mark without changing the tree in turn.
  connect(columnAutoWidth_, &QAction::triggered, this, [this](bool on) {
    if (tree_) tree_->SetColumnAutoWidth(on);
  });
  connect(multiLine_, &QAction::triggered, this, [this](bool on) {
    if (tree_) tree_->SetCellAutoHeight(on);
  });
}

TF_CustomVSplitTreeForm::~TF_CustomVSplitTreeForm() {
  // Without a load there is nothing of the user's to keep, and saving would replace the stored
  // layout with the defaults. The tree is a child widget and still exists here, as Qt deletes
  // children later, in the base destructor.
  if (treeLayoutLoaded_) SaveTreeLayout();
}

QAction* TF_CustomVSplitTreeForm::NewAction(int textId, const QKeySequence& shortcut) {
  auto* action = new QAction(ToQString(LoadStr(textId)), this);
  action->setShortcut(shortcut);
  // The shortcut works only while the focus is in this form or its children. That needs the action
  // added to the form itself, which the next line does; the bar and the menu alone would not cover
  // the whole form.
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(action);
  return action;
}

// The pointer leads into groups_, so it holds only as long as that list is not changed. An unknown
// name gives null.
const TCatBarGroup* TF_CustomVSplitTreeForm::BarGroup(const std::string& name) const {
  for (const TCatBarGroup& group : groups_)
    if (group.Name() == name) return &group;
  return nullptr;
}

void TF_CustomVSplitTreeForm::SetTreeList(TQKCustomcxTreeList* tree) {
  tree_ = tree;
  if (!tree_) return;
  // Lets eventFilter see the tree's key presses.
  tree_->installEventFilter(this);
  connect(tree_, &TQKCustomcxTreeList::NodesChanged, this, [this] {
    TL_ItemsChange();
    UpdateButtonStates();
  });
  connect(tree_, &TQKCustomcxTreeList::LayoutChanged, this, [this] { UpdateButtonStates(); });
  connect(tree_, &QTreeView::expanded, this, [this] { UpdateButtonStates(); });
  connect(tree_, &QTreeView::collapsed, this, [this] { UpdateButtonStates(); });
  tree_->setContextMenuPolicy(Qt::CustomContextMenu);
  // The position comes in the viewport's coordinates, so the viewport, not the tree, maps it to
  // the screen.
  connect(tree_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popupMenu_->popup(tree_->viewport()->mapToGlobal(at)); });
  // Known before the first showing, the layout is read at creation.
  if (!treeLayoutLoaded_ && isVisible()) LoadTreeLayout();
}

// Brings the buttons in line with the tree, which holds the true state. Expanding needs a focused
// node with children, collapsing one that is expanded now; without a focused node both are
// disabled.
void TF_CustomVSplitTreeForm::UpdateButtonStates() {
  if (!tree_) return;
  multiLine_->setChecked(tree_->CellAutoHeight());
  columnAutoWidth_->setChecked(tree_->ColumnAutoWidth());
  const TTreeListNode* focused = tree_->FocusedNode();
  fullExpandNode_->setEnabled(focused && focused->HasChildren());
  fullCollapseNode_->setEnabled(focused && tree_->isExpanded(tree_->IndexOf(focused)));
}

void TF_CustomVSplitTreeForm::LoadTreeLayout() {
  // Returning before the flag is set lets a tree that arrives later still get its layout, from
  // SetTreeList or the next showing.
  if (!tree_) return;
  treeLayoutLoaded_ = true;
  // The layout has its own subkey beneath the form's key, beside the left width.
  tree_->LoadLayout(SettingsKey() + "\\TreeListState", kSettingsStore);
}

void TF_CustomVSplitTreeForm::SaveTreeLayout() {
  if (tree_) tree_->SaveLayout(SettingsKey() + "\\TreeListState", kSettingsStore);
}

void TF_CustomVSplitTreeForm::TL_ItemsChange() { itemsNo_->setText(tree_ ? TreeListItemsNoText(*tree_) : QString()); }

void TF_CustomVSplitTreeForm::showEvent(QShowEvent* event) {
  TF_CustomVSplitForm::showEvent(event);
  if (!treeLayoutLoaded_) LoadTreeLayout();
  // Follows the layout load, which may have changed what the check marks must show.
  UpdateButtonStates();
  TL_ItemsChange();
}

bool TF_CustomVSplitTreeForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tree_ && event->type() == QEvent::KeyPress) {
    // Arrow keys carry no text and Enter no printable one, so neither starts the pause.
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // The incremental search starts again after a pause.
    if (!text.isEmpty() && text.at(0).isPrint())
      searchResetTimer_.Start(kSearchResetMs, [this] {
        // Stopped from its own callback, so the search is reset once per pause.
        searchResetTimer_.Stop();
        if (tree_) tree_->ResetSearch();
      });
  }
  // The key press is only observed: the base decides whether it is consumed, so the tree's own
  // search can still receive it.
  return TF_CustomVSplitForm::eventFilter(watched, event);
}

}  // namespace hqz
