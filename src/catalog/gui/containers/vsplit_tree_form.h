#pragma once
// Split windows with a tree list on the left: expand and collapse actions,
// text wrapping and column auto width, the footer "position : count", the
// incremental search restarted after a pause, and the tree layout kept
// under the settings key + "\TreeListState". The catalogue variant shows a
// catalogue's items in TL_Items.
#include <QAction>
#include <vector>

#include "catalog/gui/containers/vsplit_form.h"
#include "catalog/gui/windows/cat_bar_group.h"
#include "controls/gui/base/control_timer.h"

class QLabel;
class QMenu;
class QToolBar;

namespace hqz {

class TCatTreeList;
class TQKCustomcxTreeList;

// "p : n": the focused node's position over all nodes (depth first, from 1)
// and the number of nodes; empty without a focused node or nodes.
QString TreeListItemsNoText(const TQKCustomcxTreeList& tree);

class TF_CustomVSplitTreeForm : public TF_CustomVSplitForm {
  Q_OBJECT
 public:
  explicit TF_CustomVSplitTreeForm(QWidget* parent = nullptr);
  // Saves the tree layout (before the split layout is saved).
  ~TF_CustomVSplitTreeForm() override;

  QToolBar* dxBarDockControl1() const { return bar_; }
  QAction* act_FullExpand() const { return fullExpand_; }
  QAction* act_FullCollapse() const { return fullCollapse_; }
  QAction* act_FullExpandNode() const { return fullExpandNode_; }
  QAction* act_FullCollapseNode() const { return fullCollapseNode_; }
  QAction* act_ColumnAutoWidth() const { return columnAutoWidth_; }
  QAction* act_Select() const { return select_; }
  QAction* M_MultiLine() const { return multiLine_; }
  QLabel* L_ItemsNo() const { return itemsNo_; }
  QMenu* PopupMenu() const { return popupMenu_; }
  // The bar groups a catalogue window shows or hides by mode and list
  // arrangement, empty here; by name (G_OnlySelectMode .. G_HideOnListAll).
  const TCatBarGroup* BarGroup(const std::string& name) const;
  const TControlTimer& IncSerchResetTimer() const { return searchResetTimer_; }

  // The tree list the form works with (set by descendants; not owned).
  TQKCustomcxTreeList* TreeList() const { return tree_; }

 protected:
  // Presses M_MultiLine while cells grow in height and the auto-width
  // button while columns fit automatically; the node actions by the focus.
  virtual void UpdateButtonStates();
  // The tree layout under SettingsKey() + "\TreeListState" of store 1.
  virtual void LoadTreeLayout();
  virtual void SaveTreeLayout();

  void SetTreeList(TQKCustomcxTreeList* tree);
  // L_ItemsNo: the focused node's position among all nodes, " : ", their number.
  void TL_ItemsChange();
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAction* NewAction(int textId, const QKeySequence& shortcut);

  QToolBar* bar_;
  QAction* fullExpand_;
  QAction* fullCollapse_;
  QAction* fullExpandNode_;
  QAction* fullCollapseNode_;
  QAction* columnAutoWidth_;
  QAction* select_;
  QAction* multiLine_;
  QLabel* itemsNo_;
  QMenu* popupMenu_;
  std::vector<TCatBarGroup> groups_;
  TControlTimer searchResetTimer_;
  TQKCustomcxTreeList* tree_ = nullptr;
  bool treeLayoutLoaded_ = false;
};

class TF_CustomVSplitCatTreeForm : public TF_CustomVSplitTreeForm {
  Q_OBJECT
 public:
  explicit TF_CustomVSplitCatTreeForm(QWidget* parent = nullptr);

  TCatTreeList* TL_Items() const { return items_; }

 protected:
  // Activating the form shows TL_Items.
  bool event(QEvent* event) override;

 private:
  TCatTreeList* items_;
};

}  // namespace hqz
