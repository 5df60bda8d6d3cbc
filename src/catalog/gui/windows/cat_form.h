#pragma once
// The base of the catalogue windows that show the item form of the current
// item beside their list (split, tree and editing windows): the catalogues
// of the chain as tabs, the bar commands grouped by display mode and
// dialog options, positioning on the symbol or error item the dialog gives,
// and the end with the modal result and the chosen symbol the dialog reads.
// The window runs modally, stays on top by itself or is embedded borderless
// in a panel; the dialog decides.
//
// Windows are made by MakeCatForm, which constructs the window and then
// runs CreateForDialog, so that the creation steps reach the overrides.
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_dlg.h"
#include "catalog/gui/windows/cat_bar_group.h"
#include "core/objects/lines_item.h"
#include "shell/gui/base_form.h"

class QAction;
class QMenu;

namespace hqz {

class TCatDlgTreeList;
class TErrorItem;
class TLinesItem;
class TQKTabSetExt;

// How the window is shown: modally, as a window that stays on top of the
// main window, or embedded in a panel (of the data container when the
// panel lies in an MDI child window).
enum class TCatFormShowing : uint8_t { Modal, StayOnTop, Embedded };

class TF_CustomCatForm : public TdxBar_Form, public IEditorHost {
  Q_OBJECT
 public:
  // Owner: the window's parent (none for a top-level window); Dialog: the
  // opening dialog (not owned), whose catalogue the window shows first.
  TF_CustomCatForm(QWidget* owner, TCatDlg* dialog);
  ~TF_CustomCatForm() override;

  // ---- what the dialog sets and reads ----
  TCatDlg* OpeningDialog() const { return dialog_; }
  // The opening dialog as a tree dialog; null for a plain dialog.
  TCatDlgTreeList* TreeDialog() const;
  // The dialog of the current catalogue (its own for its display mode, else
  // the opening dialog).
  TCatDlg* CurrentDialog() const { return currentDialog_; }
  TCustomCat* CurrentCat() const { return currentCat_; }
  // The opening dialog's owner name, "_" and its own name.
  std::string DialogKey() const;
  // The catalogues of the chain, in chain order, from the dialog's catalogue.
  std::vector<TCustomCat*> Chain() const;
  // The catalogue whose tab is at the index; null outside the tabs.
  TCustomCat* TabCat(int32_t index) const;

  // The display symbol to position on; after OK or Retry the symbol the window returns.
  const std::string& SelectedSymbol() const { return selectedSymbol_; }
  void SetSelectedSymbol(const std::string& symbol);
  // Preselected in the producer filter when no symbol is given.
  std::string ProducerPreset;
  // Not owned; the window shows its object when it activates.
  TErrorItem* ErrorItem() const { return errorItem_; }
  void SetErrorItem(TErrorItem* item);
  // Height kept free under the item area.
  int32_t BottomMargin = 0;
  // Another window of a dialog was open on the catalogue when this one was
  // asked for (the catalogue's shown-in-a-dialog mark): no characteristics button.
  bool CatShownInDialog = false;
  // The help topic of the window (the dialog's, else the catalogue's).
  int32_t HelpContext = 62120;
  // What act_DKMan runs: the opening dialog's catalogue-data command; none
  // leaves the command disabled.
  std::function<void()> CatalogueDataCommand;
  // Destroying the window leaves the catalogues' current items alone.
  bool KeepSelection = false;
  bool Activated() const { return activated_; }
  bool TreeOrderPending() const { return treeOrderPending_; }
  // Runs the first activation now when the window has not been activated yet.
  void EnsureActivated();

  // ---- how the window is shown ----
  TCatFormShowing Showing() const { return showing_; }
  bool ShownWithoutModality() const { return showing_ != TCatFormShowing::Modal; }
  // A window that stays on top of Main (its transient parent; none: no parent).
  void ShowStayOnTop(QWidget* main);
  // Borderless, filling Panel; a panel in an MDI child window makes the
  // window free itself when it closes. Shown at once.
  void ShowEmbedded(QWidget* panel);
  // Asked by an embedded window whether it may close; none: it may.
  std::function<bool()> OnCloseQuery;

  // ---- components ----
  static constexpr int32_t kTabsHeight = 26;
  TQKTabSetExt* QKTabControl() const { return tabs_; }
  // The tab control's height when it is shown, else 0.
  int32_t VisibleTabsHeight() const;
  QWidget* P_All() const { return all_; }
  QMenu* dxBarPopupMenu() const { return popupMenu_; }
  // The bar groups, by the names of the window description.
  TCatBarGroup& G_OnlySelectMode() { return gOnlySelectMode_; }
  TCatBarGroup& G_OnlyEditMode() { return gOnlyEditMode_; }
  TCatBarGroup& G_OnlyViewMode() { return gOnlyViewMode_; }
  TCatBarGroup& G_OnlyListAll() { return gOnlyListAll_; }
  TCatBarGroup& G_OnlyListLeft() { return gOnlyListLeft_; }
  TCatBarGroup& G_OnlyListTop() { return gOnlyListTop_; }
  TCatBarGroup& G_HideCaptionOnListLeft() { return gHideCaptionOnListLeft_; }
  TCatBarGroup& G_HideOnListAll() { return gHideOnListAll_; }
  TCatBarGroup& G_OnlyFormatVisible() { return gOnlyFormatVisible_; }
  TCatBarGroup& G_OnlySortVisible() { return gOnlySortVisible_; }
  TCatBarGroup& G_OnlyOpenVisible() { return gOnlyOpenVisible_; }
  TCatBarGroup& G_OnlySaveVisible() { return gOnlySaveVisible_; }
  TCatBarGroup& G_OnlyProdVisible() { return gOnlyProdVisible_; }
  QAction* M_CatItemProducerInfo() const { return mCatItemProducerInfo_; }
  QAction* M_Select() const { return mSelect_; }
  QAction* act_CatItemProducerInfo() const { return actCatItemProducerInfo_; }
  QAction* act_ItemProducerInfo() const { return actItemProducerInfo_; }
  QAction* act_CatItemInfo() const { return actCatItemInfo_; }
  QAction* act_ItemInfo() const { return actItemInfo_; }
  QAction* act_CloseInfo() const { return actCloseInfo_; }
  QAction* act_Select() const { return actSelect_; }
  QAction* act_DKMan() const { return actDKMan_; }

  // ---- the virtual operations, in their order ----
  // Accepts the focused item.
  virtual void SelectCurrent();
  // The object under the focus of the list (any node); none in the base.
  virtual TLinesItem* GetFocusedObject();
  // The nearest catalogue item at or above the focused node; none in the base.
  virtual TCatItem* GetFocusedItem();
  // Shows the item form of an object; nothing in the base.
  virtual void ShowItemForm(TLinesItem* object);
  // Positions on the target once the window has been activated.
  virtual void RepositionIfActive();
  // Shows and hides the bar groups.
  virtual void UpdateCommandGroups();
  // The creation steps after the constructor (MakeCatForm runs them):
  // FormCreate, ApplyDialogSettings, the tabs, then the owner is told.
  virtual void CreateForDialog();
  // Nothing in the base; the tree windows run their double-click action.
  virtual void DefaultAction();

  // ---- further hooks, in their order ----
  virtual void CatChanged();
  virtual void ShowSelSymbolItem();
  virtual void UpdateBands() {}
  virtual void UpdateActionStates();
  virtual void ShowFocusedItemProducer() {}
  virtual void ShowFocusedObjectProducer() {}
  virtual void SwitchToExtendedMode() {}
  virtual void SwitchToSimpleMode() {}
  virtual void ShowFocusedObjectInfo() {}
  virtual void ApplyDialogSettings();
  virtual void LoadListLayout() {}
  virtual void SaveListLayout() {}

  // The tab at the index becomes current (a refused change keeps the tab).
  void SelectTab(int32_t index);
  // Whether the tab may change to the index; the editing windows commit first.
  virtual bool CanChangeTab(int32_t index);

  // TdxBar_Form
  bool CloseQuery() override;

 protected:
  // The window description's creation handler; descendants add theirs after the base.
  virtual void FormCreate();
  // The first activation: the window's own layout, then the positioning.
  virtual void FirstActivation();
  // The tab change after it was allowed: the list layout saved, the
  // catalogue at the index current, CatChanged.
  virtual void TabChanged(int32_t index);
  // Lays P_All out below the tabs and above the bottom margin.
  virtual void LayoutForm();
  // The catalogue items the focused object and item allow the commands for.
  bool SelectAllowed(const TCatItem* item) const;
  void SetCurrentCat(TCustomCat* cat);
  // The tab index stored under the dialog key, limited to the visible tabs.
  int32_t StoredTabIndex();

  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  // The result symbol, without positioning on it.
  void SetSelectedSymbolQuiet(const std::string& symbol) { selectedSymbol_ = symbol; }
  // The closing hook has committed the tree order (descendants that run it themselves).
  void TreeOrderCommitted() { treeOrderPending_ = false; }
  // A bar button of its own caption that runs Action and follows its enabled state.
  QAction* NewBarButton(const char* name, const QString& caption, QAction* action);

 private:
  void BuildTabs();
  void BuildActions();
  // Each catalogue of the chain searched alone for the key; the first that
  // holds it becomes current (its tab selected). The chain stays linked on
  // every path.
  // The catalogue that holds the error item's object or the selected symbol;
  // null when none does.
  TCustomCat* FindTargetCat();
  bool tabGuard_ = false;

  TCatDlg* dialog_;  // not owned
  TCatDlg* currentDialog_ = nullptr;
  TCustomCat* currentCat_ = nullptr;
  std::vector<TCustomCat*> tabCats_;
  std::string selectedSymbol_;
  TErrorItem* errorItem_ = nullptr;
  TCatFormShowing showing_ = TCatFormShowing::Modal;
  bool activated_ = false;
  bool treeOrderPending_ = true;

  TQKTabSetExt* tabs_;
  QWidget* all_;
  QMenu* popupMenu_;
  TCatBarGroup gOnlySelectMode_{"G_OnlySelectMode"}, gOnlyEditMode_{"G_OnlyEditMode"}, gOnlyViewMode_{"G_OnlyViewMode"},
      gOnlyListAll_{"G_OnlyListAll"}, gOnlyListLeft_{"G_OnlyListLeft"}, gOnlyListTop_{"G_OnlyListTop"},
      gHideCaptionOnListLeft_{"G_HideCaptionOnListLeft"}, gHideOnListAll_{"G_HideOnListAll"},
      gOnlyFormatVisible_{"G_OnlyFormatVisible"}, gOnlySortVisible_{"G_OnlySortVisible"},
      gOnlyOpenVisible_{"G_OnlyOpenVisible"}, gOnlySaveVisible_{"G_OnlySaveVisible"},
      gOnlyProdVisible_{"G_OnlyProdVisible"};
  QAction* mCatItemProducerInfo_ = nullptr;
  QAction* mSelect_ = nullptr;
  QAction* actCatItemProducerInfo_ = nullptr;
  QAction* actItemProducerInfo_ = nullptr;
  QAction* actCatItemInfo_ = nullptr;
  QAction* actItemInfo_ = nullptr;
  QAction* actCloseInfo_ = nullptr;
  QAction* actSelect_ = nullptr;
  QAction* actDKMan_ = nullptr;
};

// A catalogue window of class T, constructed, given what Prepare sets
// (the symbol, the shown-in-a-dialog mark...) and created for the dialog.
template <class T>
T* MakeCatForm(QWidget* owner, TCatDlg* dialog, const std::function<void(T&)>& prepare = {}) {
  auto* form = new T(owner, dialog);
  if (prepare) prepare(*form);
  form->CreateForDialog();
  return form;
}

}  // namespace hqz
