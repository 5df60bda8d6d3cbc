#pragma once
// The extended window of the tree dialog: the editing window with the
// producer and type filters and the buttons to hide the characteristics,
// choose, cancel and get help; shown modally, on top of the main window or
// embedded in a panel (where its buttons go).
#include "catalog/gui/editing/cat_edit_tree_form.h"

class QPushButton;

namespace hqz {

class TProdComboBox;
class TTypesComboBox;

class TF_CatTreeEx : public TF_CatEditTreeForm {
  Q_OBJECT
 public:
  TF_CatTreeEx(QWidget* owner, TCatDlg* dialog);
  ~TF_CatTreeEx() override;

  TQKSpeedButton* Sbtn_AllProd() const { return sbtnAllProd_; }
  TProdComboBox* CB_SelProducer() const { return cbSelProducer_; }
  TTypesComboBox* CB_SelTyp() const { return cbSelTyp_; }
  TQKPanel* P_Sbtn_AllTypes() const { return pSbtnAllTypes_; }
  TQKSpeedButton* Sbtn_AllTypes() const { return sbtnAllTypes_; }
  QPushButton* Btn_CloseInfo() const { return btnCloseInfo_; }
  QPushButton* Btn_Select() const { return btnSelect_; }
  QPushButton* Btn_Cancel() const { return btnCancel_; }
  QPushButton* Btn_Help() const { return btnHelp_; }
  // Btn_Cancel closes (view and edit modes) rather than cancels.
  bool CancelIsClose() const { return cancelIsClose_; }
  // Another dialog is open on the catalogue: act_CloseInfo stays hidden.
  // Set before CreateForDialog.
  bool CatShownInDialog = false;
  // In a panel or an MDI child window.
  bool Embedded() const;

  // TF_CatEditTreeForm
  void CreateForDialog() override;
  void PrepareList() override;
  void ApplyDialogSettings() override;
  void PlaceList(QWidget* panel) override;
  void UpdateCommandGroups() override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void FirstActivation() override;
  QSize MinimumClientSize() override;
  // In a panel or an MDI child window the four buttons go.
  void ParentChanged();

 private:
  void PlaceButtons();
  // An embedded window without a type filter keeps no margins.
  void DropMarginsWithoutTypeFilter();
  // The filters and their buttons shown as the options say.
  void ShowFilters();

  TQKSpeedButton* sbtnAllProd_;
  TProdComboBox* cbSelProducer_;
  TTypesComboBox* cbSelTyp_;
  TQKPanel* pSbtnAllTypes_;
  TQKSpeedButton* sbtnAllTypes_;
  QPushButton* btnCloseInfo_;
  QPushButton* btnSelect_;
  QPushButton* btnCancel_;
  QPushButton* btnHelp_;
  bool cancelIsClose_ = false;
  bool producerFilter_ = true, typeFilter_ = true;
  bool wasEmbedded_ = false;
};

}  // namespace hqz
