/*
 * Shows a catalogue tree and a result table side by side in a splitter and keeps the two in step.
 * A choice in the tree scrolls and selects the table row; entering a table row focuses the tree
 * node whose rows hold it. The syncing_ flag marks the second direction, so that focusing the node
 * does not scroll the table in turn. The splitter position is read on the first show, followed
 * while the user drags, and written back by the destructor.
 */
#include "results/gui/res_tree_table_window.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/gui/containers/vsplit_tree_form.h"
#include "catalog/gui/trees/cat_tree_list.h"
#include "controls/gui/popups/tree_view_texts.h"
#include "controls/trees/tree_list_node.h"
#include "core/base/codepage.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "core/text/markup_text.h"
#include "core/text/string_table.h"
#include "core/values/no_value.h"
#include "records/gui/tables/tab_window.h"

namespace hqz {
namespace {

constexpr int kSettingsStore = 1;
constexpr const char* kSection = "F_ResCatTreeAndTable";
// The spelling is part of the key under which the position is stored, so changing it would leave
// saved positions unread.
constexpr const char* kIdent = "SpliterPositionBeforeClose";
// What the table keeps at least beside the tree.
constexpr int32_t kMinTableWidth = 40;

}  // namespace

// With a designed width of 220, a stored 300 gives 300 in a window of 900, but 210 in a window of
// 250, which leaves the table its 40. A stored 100 is raised to 220. In a window of 30 the limit
// is negative and the result is 0.
int32_t ClampedSplitterPosition(int32_t stored, int32_t designed, int32_t windowWidth) {
  const int32_t wanted = std::max(stored, designed);
  return std::max(0, std::min(wanted, windowWidth - kMinTableWidth));
}

// Frames and the label made here without a parent get one later, when the splitter and the toolbar
// take them in.
TF_ResCatTreeAndTable::TF_ResCatTreeAndTable(QWidget* parent)
    : TF_ResTable(parent),
      left_(new QFrame),
      bar_(new QToolBar(left_)),
      itemsNo_(new QLabel),
      tree_(new TCatTreeList(left_)),
      splitter_(new QSplitter(Qt::Horizontal, Panel1())),
      right_(new QFrame) {
  setObjectName(QStringLiteral("F_ResCatTreeAndTable"));
  left_->setObjectName(QStringLiteral("P_Left"));
  bar_->setObjectName(QStringLiteral("dxBarDockControl1"));
  tree_->setObjectName(QStringLiteral("TL_Items"));
  splitter_->setObjectName(QStringLiteral("cxS_Left"));
  splitter_->setChildrenCollapsible(false);
  right_->setObjectName(QStringLiteral("P_Right"));
  tree_->SetMinRowHeight(20);
  tree_->SetCellAutoHeight(true);
  tree_->SetColumnAutoWidth(true);

  // The pointer to member lets one loop fill the public action fields; each needs a row here,
  // because the connections below use them all.
  struct TActionDef {
    QAction* TF_ResCatTreeAndTable::*Action;
    const char* Name;
    QString Text;
    QKeySequence Key;
    bool Checkable;
  };
  const TActionDef actions[] = {
      {&TF_ResCatTreeAndTable::act_FullExpand, "act_FullExpand", ToQString(LoadStr(kTextFullExpand)),
       QKeySequence(Qt::CTRL | Qt::Key_R), false},
      {&TF_ResCatTreeAndTable::act_FullCollapse, "act_FullCollapse", ToQString(LoadStr(kTextFullCollapse)),
       QKeySequence(Qt::CTRL | Qt::Key_Z), false},
      {&TF_ResCatTreeAndTable::act_FullExpandNode, "act_FullExpandNode", ToQString(LoadStr(kTextFullExpandNode)),
       QKeySequence(Qt::ALT | Qt::Key_R), false},
      {&TF_ResCatTreeAndTable::act_FullCollapseNode, "act_FullCollapseNode", ToQString(LoadStr(kTextFullCollapseNode)),
       QKeySequence(Qt::ALT | Qt::Key_Z), false},
      {&TF_ResCatTreeAndTable::act_ColumnAutoWidth,
       "act_ColumnAutoWidth",
       ToQString(LoadStr(kTextColumnAutoWidth)),
       {},
       true},
      {&TF_ResCatTreeAndTable::act_Multiline,
       "act_Multiline",
       ToQString(std::string("Automatyczna wysokość wiersza"_cp)),
       {},
       true},
      {&TF_ResCatTreeAndTable::M_MultiLine, "M_MultiLine", ToQString(LoadStr(kTextMultiLine)), {}, true}};
  for (const TActionDef& def : actions) {
    QAction* action = this->*def.Action = NewAction(def.Text, def.Key);
    action->setObjectName(QString::fromLatin1(def.Name));
    action->setCheckable(def.Checkable);
    // The checkable actions start checked to match the tree, whose automatic row height and column
    // width were switched on above.
    action->setChecked(def.Checkable);
  }
  M_MultiLine->setToolTip(ToQString(MarkupToPlainText(LoadStr(kHintMultiLine))));
  itemsNo_->setObjectName(QStringLiteral("L_ItemsNo"));
  itemsNo_->setFrameShape(QFrame::Panel);
  itemsNo_->setFrameShadow(QFrame::Sunken);
  itemsNo_->setToolTip(ToQString(LoadStr(kHintItemsNo)));
  // The toolbar order is set here, not by the table above. act_Multiline stays off the bar;
  // M_MultiLine stands there for the same setting.
  for (QAction* action :
       {M_MultiLine, act_ColumnAutoWidth, act_FullExpand, act_FullCollapse, act_FullExpandNode, act_FullCollapseNode})
    bar_->addAction(action);
  bar_->addWidget(itemsNo_);

  auto* leftLayout = new QVBoxLayout(left_);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  leftLayout->setSpacing(0);
  leftLayout->addWidget(bar_);
  leftLayout->addWidget(tree_);
  auto* rightLayout = new QVBoxLayout(right_);
  rightLayout->setContentsMargins(1, 1, 1, 1);
  // The table moves from Panel1 into the right frame, so from here on this layout sizes it and
  // LayOutPanel only has to place the splitter.
  rightLayout->addWidget(Tab());
  splitter_->addWidget(left_);
  splitter_->addWidget(right_);
  // Only the right side has a stretch factor, so extra window width goes to the table and the tree
  // keeps its width.
  splitter_->setStretchFactor(1, 1);
  splitter_->setSizes({kLeftWidth, std::max(1, width() - kLeftWidth)});

  connect(act_FullExpand, &QAction::triggered, this, [this] { tree_->ExpandAll(); });
  connect(act_FullCollapse, &QAction::triggered, this, [this] { tree_->CollapseAll(); });
  connect(act_FullExpandNode, &QAction::triggered, this, [this] { tree_->ExpandNode(tree_->FocusedNode()); });
  connect(act_FullCollapseNode, &QAction::triggered, this, [this] { tree_->CollapseNode(tree_->FocusedNode()); });
  connect(act_ColumnAutoWidth, &QAction::triggered, this, [this](bool on) { tree_->SetColumnAutoWidth(on); });
  // Either action sets the row height and then checks both, so they cannot drift apart.
  // QAction::triggered is not emitted by setChecked, so the handler does not call itself.
  for (QAction* wrap : {act_Multiline, M_MultiLine})
    connect(wrap, &QAction::triggered, this, [this](bool on) {
      tree_->SetCellAutoHeight(on);
      act_Multiline->setChecked(on);
      M_MultiLine->setChecked(on);
    });
  connect(splitter_, &QSplitter::splitterMoved, this, [this](int pos, int) { splitterPosition_ = pos; });
  tree_->OnChangeItem = [this](TCustomCatTreeList&, TCatItem* item) { TL_ItemsChangeItem(item); };
  tree_->OnChange = [this](TCustomCatTreeList&) { itemsNo_->setText(TreeListItemsNoText(*tree_)); };
  Tab()->OnCellEnter = [this](TCustomTab&, int32_t row, int32_t) { TabCellEnter(row); };
}

// The child widgets outlive this destructor, as the base classes destroy them afterwards, so the
// callbacks that capture this window are cut first. A window that was never shown has not read the
// stored position and must not overwrite it with the default.
TF_ResCatTreeAndTable::~TF_ResCatTreeAndTable() {
  tree_->OnChangeItem = nullptr;
  tree_->OnChange = nullptr;
  Tab()->OnCellEnter = nullptr;
  if (shown_) ConfigWriteInteger(splitterPosition_, kSection, kIdent, kSettingsStore);
}

// The shortcut works while the focus is in this window or one of its children, so several open
// windows with the same keys do not clash. Adding the action to the window itself is what gives
// the shortcut that scope.
QAction* TF_ResCatTreeAndTable::NewAction(const QString& text, const QKeySequence& shortcut) {
  auto* action = new QAction(text, this);
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  addAction(action);
  return action;
}

void TF_ResCatTreeAndTable::SetCat(TCustomCat* cat) {
  cat_ = cat;
  tree_->SetCat(cat);
}

// Only the first show restores the position; later ones keep what the user has set. The current
// splitterPosition_ serves as the default when nothing is stored.
void TF_ResCatTreeAndTable::showEvent(QShowEvent* event) {
  if (!shown_) {
    shown_ = true;
    const int32_t stored = ConfigReadInteger(kSection, kIdent, kSettingsStore, splitterPosition_);
    splitterPosition_ = ClampedSplitterPosition(stored, std::max(left_->width(), kLeftWidth), width());
    splitter_->setSizes({splitterPosition_, std::max(1, width() - splitterPosition_)});
  }
  TF_ResTable::showEvent(event);
}

void TF_ResCatTreeAndTable::LayOutPanel() {
  Panel1()->setGeometry(rect());
  splitter_->setGeometry(Panel1()->rect());
  PlaceHelpPanel();
}

// Does nothing while the focus change comes from TabCellEnter, or when the item has no first row.
// The horizontal scroll position is kept.
void TF_ResCatTreeAndTable::TL_ItemsChangeItem(TCatItem* item) {
  if (syncing_ || !item || !TabData()) return;
  const int32_t row = item->GetNumber();
  if (IsNoValueInt(row) || row < 0) return;
  if (TTabScroller* scroller = Tab()->TabScroller()) scroller->ScrollTo(scroller->XPos(), row);
  Tab()->SelectRow(row, true);
}

// Finds the first item that starts after the row and takes the one before it. With first rows 0, 5
// and 12, row 7 stops at the third item with k = 3, so the index is 1, the item starting at 5. Row
// 20 finds no later item and takes the last node. This relies on ascending first rows and on tree
// nodes standing in the same order as the catalogue's items.
void TF_ResCatTreeAndTable::TabCellEnter(int32_t row) {
  if (syncing_) return;
  syncing_ = true;
  // The flag is cleared on each way out, the early return below included.
  struct TReset {
    bool& Flag;
    ~TReset() { Flag = false; }
  } reset{syncing_};
  TCustomCat* cat = tree_->GetCat();
  const int32_t nodes = tree_->Nodes().Count();
  if (!cat || nodes == 0) return;
  int32_t k = 0;
  bool found = false;
  for (int32_t i = 0; i < cat->GetCount(); ++i) {
    // Counted before the test, so items without a first row still take up an index and k stays in
    // step with the nodes.
    ++k;
    const int32_t first = cat->GetItemAt(i)->GetNumber();
    if (!IsNoValueInt(first) && first > row) {
      found = true;
      break;
    }
  }
  const int32_t index = found && k - 2 >= 0 && k - 2 < nodes ? k - 2 : nodes - 1;
  TTreeListNode* node = tree_->Nodes().NodeAt(index);
  // Climbs to the tree's root, which is not a visible node itself. The expanded state is set both
  // in the node and in the view.
  for (TTreeListNode* p = node ? node->Parent() : nullptr; p && p != &tree_->Nodes(); p = p->Parent()) {
    p->Expanded = true;
    tree_->setExpanded(tree_->IndexOf(p), true);
  }
  tree_->FocusNode(node);
}

// Hiding remembers the tree's catalogue before detaching it. A second hide finds the tree empty
// and leaves cat_ alone, so the next show can still bring the catalogue back.
void TF_ResCatTreeAndTable::SetContentVisible(bool visible) {
  TF_ResTable::SetContentVisible(visible);
  if (visible) {
    if (cat_ && tree_->GetCat() != cat_) tree_->SetCat(cat_);
  } else if (tree_->GetCat()) {
    cat_ = tree_->GetCat();
    tree_->SetCat(nullptr);
  }
}

}  // namespace hqz
