#pragma once
// The split catalogue windows whose list is a catalogue tree list: the tree
// takes the current catalogue with the dialog's type filter and tree
// settings, keeps its layout per catalogue and arrangement, counts its
// nodes in the bar, and restarts its incremental search after a pause.
// TF_CatTreeForm supplies the plain tree list; the editing windows supply
// the editable one.
#include <QPointer>

#include "catalog/gui/windows/cat_split_form.h"
#include "controls/gui/base/control_timer.h"

class QLabel;

namespace hqz {

class TCatTreeList;
class TCustomCatTreeList;

class TF_CustomCatTreeForm : public TF_CustomCatSplitForm {
  Q_OBJECT
 public:
  // The pause after which incremental search starts anew.
  static constexpr int32_t kSearchResetMs = 1000;

  TF_CustomCatTreeForm(QWidget* owner, TCatDlg* dialog);
  ~TF_CustomCatTreeForm() override;

  // The window's tree list (not owned by the window's code: a child widget).
  TCustomCatTreeList* TreeList() const { return tree_; }
  QLabel* L_LoadingCat() const { return loadingCat_; }
  QLabel* L_ItemsNo() const { return itemsNo_; }
  const TControlTimer& IncSerchResetTimer() const { return searchReset_; }
  QAction* M_Format() const { return mFormat_; }
  QAction* M_Sort() const { return mSort_; }
  QAction* M_MultiLine() const { return mMultiLine_; }
  QAction* M_AutoColWidth() const { return mAutoColWidth_; }
  // The first item form embedded in the item area; null when none.
  TdxBar_Form* FirstItemForm() const;
  // The list key: the catalogue's owner name (its file name with every
  // character but letters, digits and "_" made "_" when it has no owner),
  // "_", its name, and "_Left" in list-left, "_Top" otherwise.
  std::string ListKey(const TCustomCat& cat) const;

  // Asks the focused item to show the error item it was positioned on; the
  // items have no such answer yet, so none is set by default.
  std::function<void(TCatItem& item, TErrorItem& error)> OnShowItemError;

  // ---- virtual operations added ----
  virtual void TL_ItemsChange();
  virtual void TL_ItemsDblClick();
  // Before the tree takes another catalogue; nothing in the base.
  virtual void PrepareList() {}

  void TL_ItemsClick();
  // A typed key while incremental search is on restarts the pause.
  void TL_ItemsKeyPress();
  void TL_ItemsLayoutChanged();

  // TF_CustomCatSplitForm
  void SetDisplayMode(TCatFormDisplayMode mode) override;
  void PlaceList(QWidget* panel) override;
  // TF_CustomCatForm
  void SelectCurrent() override;
  TLinesItem* GetFocusedObject() override;
  TCatItem* GetFocusedItem() override;
  void DefaultAction() override;
  void CatChanged() override;
  void ShowSelSymbolItem() override;
  void UpdateBands() override;
  void UpdateActionStates() override;
  void ShowFocusedItemProducer() override;
  void ShowFocusedObjectProducer() override;
  void SwitchToExtendedMode() override;
  void SwitchToSimpleMode() override;
  void ShowFocusedObjectInfo() override;
  void LoadListLayout() override;
  void SaveListLayout() override;
  // The closing hook: the tree writes its node order and levels back.
  void CommitEdits(bool closing) override;

 protected:
  // The tree list becomes the window's and its events are bound.
  void SetTreeList(TCustomCatTreeList* tree);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TCustomCatTreeList* tree_ = nullptr;
  QLabel* loadingCat_;
  QLabel* itemsNo_;
  QAction* mFormat_;
  QAction* mSort_;
  QAction* mMultiLine_;
  QAction* mAutoColWidth_;
  TControlTimer searchReset_;
  bool inLayoutChange_ = false;
};

// The tree window with the plain catalogue tree list TL_Items.
class TF_CatTreeForm : public TF_CustomCatTreeForm {
  Q_OBJECT
 public:
  TF_CatTreeForm(QWidget* owner, TCatDlg* dialog);
  // The tree writes its order back.
  ~TF_CatTreeForm() override;

  TCatTreeList* TL_Items() const { return items_; }

 private:
  TCatTreeList* items_;
};

}  // namespace hqz
