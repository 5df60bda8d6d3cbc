#pragma once
// The simple catalogue list window of the plain dialogs: the item symbols
// with the description, producer, producer and type filters, the block
// picture of the current item and the buttons; one tab per catalogue of
// the chain. Always modal: it ends with OK and the chosen symbol, Cancel,
// or Retry with the focused symbol (the dialog reopens it extended).
#include <functional>
#include <string>
#include <vector>

#include "catalog/dialogs/cat_dlg.h"
#include "catalog/dialogs/cat_windows.h"
#include "core/objects/lines_item.h"
#include "shell/gui/base_form.h"

class QLabel;
class QMenu;
class QPushButton;

namespace hqz {

class TCatBlockPreview;
class TCatItem;
class TCatListBox;
class TCustomCat;
class TProdComboBox;
class TQKEdit;
class TQKMemo;
class TQKSpeedButton;
class TQKTabSetExt;
class TTypesComboBox;

class TF_Cat : public TdxBar_Form, public IEditorHost {
  Q_OBJECT
 public:
  // Owner: the window's parent; Dialog: the dialog whose catalogue it shows (not owned).
  TF_Cat(QWidget* owner, TCatDlg* dialog);
  ~TF_Cat() override;

  TCatDlg* Dialog() const { return dialog_; }
  TCustomCat* CurrentCat() const { return currentCat_; }
  std::string DialogKey() const;
  // The display symbol to position on; after OK or Retry the one returned.
  const std::string& SelectedSymbol() const { return selectedSymbol_; }
  void SetSelectedSymbol(const std::string& symbol) { selectedSymbol_ = symbol; }
  // Preselected in the producer filter when no symbol is given.
  std::string ProducerPreset;
  // The item types the type filter offers (not owned; null: all).
  const TIntSet* ItemTypes = nullptr;
  // The help topic of the window (the dialog's).
  int32_t HelpContext = 0;
  // What Btn_DKman runs: the dialog's catalogue-data command (the button is hidden).
  std::function<void()> CatalogueDataCommand;
  // The dialog's settings: the symbol, caption, list caption, help, item
  // types, and which buttons and filters show.
  void ApplyRequest(const TCatWindowRequest& request);
  bool Activated() const { return activated_; }
  // Runs the activation now when the window has not been activated yet.
  void EnsureActivated();

  // ---- components ----
  QLabel* SymboleItems() const { return symboleItems_; }
  QLabel* Label5() const { return label5_; }
  QLabel* L_ElNo() const { return lElNo_; }
  QLabel* Label1() const { return label1_; }
  QLabel* L_SelProducer() const { return lSelProducer_; }
  QLabel* L_SelTyp() const { return lSelTyp_; }
  QLabel* L_Prod() const { return lProd_; }
  QLabel* Label2() const { return label2_; }
  TQKTabSetExt* QKTabControl() const { return tabs_; }
  TCatListBox* LB_Items() const { return items_; }
  TQKMemo* Mem_Opis() const { return memOpis_; }
  TQKEdit* ED_Producer() const { return edProducer_; }
  TProdComboBox* CB_SelProducer() const { return cbSelProducer_; }
  TTypesComboBox* CB_SelTyp() const { return cbSelTyp_; }
  TQKSpeedButton* Sbtn_AllProd() const { return sbtnAllProd_; }
  TQKSpeedButton* Sbtn_AllTypes() const { return sbtnAllTypes_; }
  TQKSpeedButton* SB_ProdInfo() const { return sbProdInfo_; }
  QPushButton* Btn_Select() const { return btnSelect_; }
  QPushButton* Btn_Cancel() const { return btnCancel_; }
  QPushButton* Btn_Help() const { return btnHelp_; }
  QPushButton* Btn_DKman() const { return btnDKman_; }
  QPushButton* Btn_Info() const { return btnInfo_; }
  QMenu* PopupMenu() const { return popupMenu_; }
  QAction* M_Characteristics() const { return mCharacteristics_; }
  QAction* M_Characteristics2() const { return mCharacteristics2_; }
  QAction* M_ProducerInfo() const { return mProducerInfo_; }
  QAction* M_Select() const { return mSelect_; }
  TCatBlockPreview* PictureControl() const { return picture_; }
  // The height the controls moved up by when the tabs are hidden (0 with tabs).
  int32_t TabsShift() const { return tabsShift_; }

  // ---- commands ----
  // Btn_Select: the focused display symbol (empty without one), then OK.
  void SelectClick();
  // Btn_Info: the focused display symbol, then Retry.
  void InfoClick();
  void ShowProducerClick();
  void CharacteristicsClick();
  // The counter, description, producer and button states of the focused entry.
  void UpdateInfo();
  void TabChange(int32_t index);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Activate();
  void FillList();
  void LayoutControls();
  TCatItem* FocusedItem() const;

  TCatDlg* dialog_;                   // not owned
  TCustomCat* currentCat_ = nullptr;  // not owned
  std::vector<TCustomCat*> tabCats_;
  std::string selectedSymbol_;
  bool activated_ = false;
  bool tabGuard_ = false;
  int32_t tabsShift_ = 0;

  QLabel* symboleItems_;
  QLabel* label5_;
  QLabel* lElNo_;
  QLabel* label1_;
  QLabel* lSelProducer_;
  QLabel* lSelTyp_;
  QLabel* lProd_;
  QLabel* label2_;
  TQKTabSetExt* tabs_;
  TCatListBox* items_;
  TQKMemo* memOpis_;
  TQKEdit* edProducer_;
  TProdComboBox* cbSelProducer_;
  TTypesComboBox* cbSelTyp_;
  TQKSpeedButton* sbtnAllProd_;
  TQKSpeedButton* sbtnAllTypes_;
  TQKSpeedButton* sbProdInfo_;
  QPushButton* btnSelect_;
  QPushButton* btnCancel_;
  QPushButton* btnHelp_;
  QPushButton* btnDKman_;
  QPushButton* btnInfo_;
  QMenu* popupMenu_;
  QAction* mCharacteristics_;
  QAction* mCharacteristics2_;
  QAction* mProducerInfo_;
  QAction* mSelect_;
  TCatBlockPreview* picture_;
};

}  // namespace hqz
