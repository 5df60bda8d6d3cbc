#pragma once
// Dockable tree windows: a borderless form, docked into its host, that shows
// a tree list with a small tool bar (choose, text wrapping, column width,
// expand and collapse) and hands the chosen node's text to the control that
// opened it. Its docking hooks let the host switch selection modes, locate a
// text and decide whether choosing a leaf closes the host.
#include <QAction>
#include <QPointer>
#include <memory>
#include <string>

#include "controls/gui/base/control_timer.h"
#include "shell/gui/base_form.h"

class QLabel;
class QMenu;
class QToolBar;
class QTreeView;

namespace hqz {

class TCustomLookUp;
class TQKCustomcxTreeList;
class TQKcxTreeList;
class TQKLookUpTreeListData;

class TF_DockableCustomTree : public TDockableForm {
  Q_OBJECT
 public:
  TF_DockableCustomTree(QWidget* owner, TSetTextCallback setText, QWidget* linkedControl);

  TQKCustomcxTreeList* TreeList() const { return tree_; }
  QToolBar* TB_Options() const { return toolBar_; }
  QMenu* PopupMenu() const { return popupMenu_; }
  QAction* act_Select() const { return select_; }
  QAction* act_FullExpand() const { return fullExpand_; }
  QAction* act_FullCollapse() const { return fullCollapse_; }
  QAction* act_FullExpandNode() const { return fullExpandNode_; }
  QAction* act_FullCollapseNode() const { return fullCollapseNode_; }
  QAction* act_ColumnAutoWidth() const { return columnAutoWidth_; }
  QAction* M_MultiLine() const { return multiLine_; }
  const TControlTimer& StartTimer() const { return startTimer_; }
  const TControlTimer& IncSerchResetTimer() const { return searchResetTimer_; }
  bool PressOnHeaderEdge() const { return pressOnEdge_; }

  // ---- docking hooks ----
  void DockNotify(int32_t code) override;
  void SetMultiSelect(bool value) override;
  bool GetMultiSelect() override;
  void LocateText(const std::string& text) override;
  bool HasLocateText() override { return located_; }
  void SetHotTrackSelect(bool value) override;
  bool GetHotTrackSelect() override { return hotTrack_; }
  void SetClickSelect(bool value) override;
  bool GetClickSelect() override { return clickSelect_; }
  void SetCloseHostOnSelect(bool value) override { closeHost_ = value; }
  bool GetCloseHostOnSelect() override { return closeHost_; }

  // The tree list's layout under Key + "\TreeListState" of the store.
  void LoadTreeState(const std::string& key, int store);
  void SaveTreeState(const std::string& key, int store) const;

  // The focused node's text to the callback; a leaf closes the host when asked.
  void Choose();

 protected:
  // The derived form's tree list (made with this form as its parent).
  void SetTreeList(TQKCustomcxTreeList* tree);
  // Frees the tree list ahead of the form's other parts.
  void DeleteTreeList();
  bool eventFilter(QObject* watched, QEvent* event) override;
  virtual void TreeChanged() {}

 private:
  QAction* NewAction(int textId, const QKeySequence& shortcut);
  // Clicks, keys, header presses and the context menu of a view of the
  // tree list (the tree list itself or its fixed band's view).
  void WatchView(QTreeView& view);
  bool IsHeader(QObject* watched) const;
  bool IsRows(QObject* watched) const;
  void UpdateLayout();
  void UpdateActions();
  // A release at the global point: chooses unless one of the guards holds.
  void Released(const QPoint& global);

  TQKCustomcxTreeList* tree_ = nullptr;
  QToolBar* toolBar_;
  QMenu* popupMenu_;
  QAction* select_;
  QAction* fullExpand_;
  QAction* fullCollapse_;
  QAction* fullExpandNode_;
  QAction* fullCollapseNode_;
  QAction* columnAutoWidth_;
  QAction* multiLine_;
  TControlTimer startTimer_;
  TControlTimer searchResetTimer_;
  bool located_ = false;
  bool hotTrack_ = false;
  bool clickSelect_ = false;
  bool closeHost_ = false;
  bool multiSelect_ = false;
  bool inLayout_ = false;
  bool pressOnEdge_ = false;
};

class TF_DocableLookUpTree : public TF_DockableCustomTree {
  Q_OBJECT
 public:
  TF_DocableLookUpTree(QWidget* owner, TSetTextCallback setText, QWidget* linkedControl);
  ~TF_DocableLookUpTree() override;

  TQKcxTreeList* TL_LookUpItems() const;
  TQKLookUpTreeListData& TLD_LookUp() const { return *data_; }
  QLabel* L_ItemsNo() const { return itemsNo_; }
  void SetLookUp(TCustomLookUp* lookUp);

 protected:
  void TreeChanged() override;

 private:
  QLabel* itemsNo_;
  std::unique_ptr<TQKLookUpTreeListData> data_;
};

}  // namespace hqz
