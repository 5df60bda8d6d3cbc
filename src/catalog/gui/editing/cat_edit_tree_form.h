#pragma once
// The tree window in which a catalogue is edited: the editable tree list,
// the item form of the current item beside it, the edit commands (insert
// with a choice of item class, the insert position, edit, cancel, delete,
// select all, copy, cut, paste, open from and store to a file) and the
// diagnostics panel of the current item. The extended window of the tree
// dialog derives from it.
#include <QPointer>
#include <QTimer>

#include "catalog/gui/windows/cat_tree_form.h"

class QMenu;

namespace hqz {

class TCatEditTreeList;
class TCatItemForm;
class TQKAction;
class TQKDBPanel;
class TQKPanel;
class TQKSpeedButton;

// The insert position of new and pasted items (before the focused item when
// on), read when an editing window is made and written when it goes.
void ReadInsertNewItemBefore();
void WriteInsertNewItemBefore();

class TF_CatEditTreeForm : public TF_CustomCatTreeForm {
  Q_OBJECT
 public:
  TF_CatEditTreeForm(QWidget* owner, TCatDlg* dialog) : TF_CatEditTreeForm(owner, dialog, true) {}
  ~TF_CatEditTreeForm() override;

  // ---- components ----
  TCatEditTreeList* TL_Items() const { return items_; }
  TQKDBPanel* P_Error() const { return pError_; }
  TQKSpeedButton* Sbtn_ErrList() const { return sbtnErrList_; }
  TQKSpeedButton* QKSpeedButton1() const { return speedButton1_; }
  TQKPanel* P_Help() const { return pHelp_; }
  TQKSpeedButton* SB_Help() const { return sbHelp_; }
  QTimer& RepaintTimer() { return repaintTimer_; }
  QMenu* dxBarPM_Insert() const { return pmInsert_; }
  QAction* M_Delete() const { return mDelete_; }
  QAction* M_Edit() const { return mEdit_; }
  QAction* M_Cancel() const { return mCancel_; }
  QAction* M_SelectAll() const { return mSelectAll_; }
  QAction* M_Save() const { return mSave_; }
  QAction* M_Open() const { return mOpen_; }
  QAction* M_Insert() const { return mInsert_; }
  QAction* M_InsertMode() const { return mInsertMode_; }
  QAction* M_InsertBefore() const { return mInsertBefore_; }
  QAction* M_InsertAfter() const { return mInsertAfter_; }
  QAction* M_Copy() const { return mCopy_; }
  QAction* M_Paste() const { return mPaste_; }
  QAction* M_Cut() const { return mCut_; }
  QAction* M_CopyOldShortCut() const { return mCopyOld_; }
  QAction* M_PasteOldShortCut() const { return mPasteOld_; }
  QAction* M_CutOldShortCut() const { return mCutOld_; }
  QAction* act_Edit() const { return actEdit_; }
  QAction* act_Ok() const;
  QAction* act_Cancel() const;
  QAction* act_Delete() const;
  QAction* act_Insert() const;
  QAction* act_SelectAll() const;
  QAction* act_Save() const;
  QAction* act_Open() const;
  QAction* act_Copy() const { return actCopy_; }
  QAction* act_Paste() const { return actPaste_; }
  QAction* act_Cut() const { return actCut_; }
  // The bar buttons made from the catalogue's item classes, in entry order.
  const std::vector<QAction*>& InsertClassButtons() const { return classButtons_; }

  // The item form embedded in the item area; null when none.
  TCatItemForm* EmbeddedItemForm() const;

  // ---- virtual operations added, in their order ----
  virtual void InsertNewItem();
  virtual void DeleteSelectedItems();

  // A class button: its class becomes the catalogue's class of new items,
  // M_Insert shows it, and M_Insert is clicked.
  void ChooseInsertClass(QAction* button);
  // The same without the click (the window applies the catalogue's class so
  // when it is made, inserting nothing).
  void ApplyInsertClass(QAction* button);
  void M_InsertClick();
  void M_InsertModeClick();
  void UpdateInsertModeButton();
  // The focused node one level towards the root, resp. one level deeper.
  void M_LevelLeftClick();
  void M_LevelRightClick();
  void Sbtn_ErrListClick();
  void P_ErrorClick();
  void SB_HelpClick();
  // A new current item: its form from the catalogue into the item area.
  void TL_ItemsChangeItem();

  // TF_CustomCatTreeForm
  void CreateForDialog() override;
  void ShowItemForm(TLinesItem* object) override;
  void UpdateCommandGroups() override;
  void SetDisplayMode(TCatFormDisplayMode mode) override;
  void ApplyDialogSettings() override;
  void ArrangePanels() override;
  void TL_ItemsDblClick() override;
  void UpdateActionStates() override;
  bool CanChangeTab(int32_t index) override;
  bool CloseQuery() override;

  // Puts Form (none allowed) into the item area; the former form goes.
  void ShowCatItemForm(TCatItemForm* form);

 protected:
  // EditInEditGroup: M_Edit belongs to G_OnlyEditMode.
  TF_CatEditTreeForm(QWidget* owner, TCatDlg* dialog, bool editInEditGroup);
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The double-click chain: select, else edit, else the item information.
  void RunDefaultChain();
  // Places P_Error and P_Help in the tab row.
  virtual void PlaceErrorPanel();

 private:
  void BuildEditCommands(bool editInEditGroup);
  void BuildInsertMenus();
  void UpdateEditActions();
  TQKAction* LinkedAction(const char* name, QAction* source);

  TCatEditTreeList* items_;
  TQKDBPanel* pError_;
  TQKSpeedButton* sbtnErrList_;
  TQKSpeedButton* speedButton1_;
  TQKPanel* pHelp_;
  TQKSpeedButton* sbHelp_;
  QTimer repaintTimer_;
  QMenu* pmInsert_;
  QAction *mDelete_ = nullptr, *mEdit_ = nullptr, *mCancel_ = nullptr, *mSelectAll_ = nullptr, *mSave_ = nullptr,
          *mOpen_ = nullptr, *mInsert_ = nullptr, *mInsertMode_ = nullptr, *mInsertBefore_ = nullptr,
          *mInsertAfter_ = nullptr, *mCopy_ = nullptr, *mPaste_ = nullptr, *mCut_ = nullptr, *mCopyOld_ = nullptr,
          *mPasteOld_ = nullptr, *mCutOld_ = nullptr, *mLabelSeparator_ = nullptr;
  QAction* actEdit_ = nullptr;
  TQKAction *actOk_ = nullptr, *actCancel_ = nullptr, *actDelete_ = nullptr, *actInsert_ = nullptr,
            *actSelectAll_ = nullptr, *actSave_ = nullptr, *actOpen_ = nullptr;
  QAction *actCopy_ = nullptr, *actPaste_ = nullptr, *actCut_ = nullptr;
  std::vector<QAction*> classButtons_;
  QPointer<TCatItemForm> form_;
};

}  // namespace hqz
