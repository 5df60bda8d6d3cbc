#pragma once
// The selection and view window of the tree dialogs: the catalogue tree
// above a bottom panel with the description, the producer, the producer and
// type filters, the block picture of the current item and the buttons. In
// list-only the filters and buttons move onto the window under the list.
#include <string>
#include <vector>

#include "catalog/gui/windows/cat_tree_form.h"

class QLabel;
class QPushButton;

namespace hqz {

class TCatBlockPreview;
class TProdComboBox;
class TQKEdit;
class TQKMemo;
class TQKSpeedButton;
class TTypesComboBox;

class TF_CatTree : public TF_CatTreeForm {
  Q_OBJECT
 public:
  TF_CatTree(QWidget* owner, TCatDlg* dialog);
  ~TF_CatTree() override;

  QLabel* Label1() const { return label1_; }
  QLabel* L_Prod() const { return lProd_; }
  QLabel* L_SelTyp() const { return lSelTyp_; }
  QLabel* L_SelProducer() const { return lSelProducer_; }
  TQKSpeedButton* SB_ProdInfo() const { return sbProdInfo_; }
  TQKSpeedButton* Sbtn_AllProd() const { return sbtnAllProd_; }
  TQKSpeedButton* Sbtn_AllTypes() const { return sbtnAllTypes_; }
  TQKMemo* Mem_Opis() const { return memOpis_; }
  TQKEdit* ED_Producer() const { return edProducer_; }
  TTypesComboBox* CB_SelTyp() const { return cbSelTyp_; }
  TProdComboBox* CB_SelProducer() const { return cbSelProducer_; }
  QPushButton* Btn_Select() const { return btnSelect_; }
  QPushButton* Btn_Cancel() const { return btnCancel_; }
  QPushButton* Btn_Help() const { return btnHelp_; }
  QPushButton* Btn_Info() const { return btnInfo_; }
  QPushButton* Btn_DKman() const { return btnDKman_; }
  TCatBlockPreview* PictureControl() const { return picture_; }

  // The current item changed: its block picture shows, or the control hides.
  void TL_ItemsChangeItem(TCatItem* item);

  // TF_CustomCatTreeForm
  void PrepareList() override;
  void CatChanged() override;
  void ApplyDialogSettings() override;
  void ArrangePanels() override;
  void UpdateMinimumSizes() override;

 protected:
  void FormCreate() override;
  void LayoutForm() override;
  QSize MinimumClientSize() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The bottom panel's controls laid out in it, resp. on the window in list-only.
  void LayoutBottomPanel();
  void LayoutOnWindow();
  // Whether the filters and buttons stand on the window (list-only).
  bool ControlsOnWindow() const;
  // The filters and buttons that move onto the window in list-only.
  std::vector<QWidget*> WindowControls() const;
  // The producer filter text the tree takes with its next catalogue.
  std::string pendingProducer_;

  QLabel* label1_;
  QLabel* lProd_;
  QLabel* lSelTyp_;
  QLabel* lSelProducer_;
  TQKSpeedButton* sbProdInfo_;
  TQKSpeedButton* sbtnAllProd_;
  TQKSpeedButton* sbtnAllTypes_;
  TQKMemo* memOpis_;
  TQKEdit* edProducer_;
  TTypesComboBox* cbSelTyp_;
  TProdComboBox* cbSelProducer_;
  QPushButton* btnSelect_;
  QPushButton* btnCancel_;
  QPushButton* btnHelp_;
  QPushButton* btnInfo_;
  QPushButton* btnDKman_;
  TCatBlockPreview* picture_;
};

}  // namespace hqz
