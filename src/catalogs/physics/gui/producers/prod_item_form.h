#pragma once
// The producer's information window ("Informacja o producencie lub
// dystrybutorze"): the firm's symbol and description, its address and
// contact data with the buttons that open its page, write to it and show
// its address on a map, its kind, country and activities, and the
// documentation page. The window is also what the producers module shows
// for a producer (TProducerWindow).
#include <cstdint>
#include <string>

#include "catalog/gui/forms/cat_item_bases.h"
#include "catalogs/physics/modules/prod_module.h"

class QPushButton;

namespace hqz {

class TQKDBCheckBox;
class TQKDBCheckBoxGroup;
class TQKDBEdit;
class TQKDBLookUpComboBox;
class TQKDBPictureWnd;
class TQKNotebook;
class TTab;

// The name the window keeps its page and tab layout under.
inline constexpr char kProdItemFormName[] = "TF_CatProdItem";
// The seven tabs: data and documentation, then the five hidden ones.
inline constexpr int32_t kProdDataPage = 0, kProdDocPage = 1, kProdTabCount = 7;

class TF_CatProdItem : public TF_CustomCatItem {
  Q_OBJECT
 public:
  TF_CatProdItem(QWidget* parent, TCustomCat* cat, TDM_CatProd& module);
  // The page (at most the documentation page) and the tab layout stored.
  ~TF_CatProdItem() override;

  TQKNotebook* PageBook;
  TQKDBCheckBox* CB_Visible;
  TQKDBCheckBox* CB_DocVisible;
  TQKDBEdit* ED_LastUpdateDate;
  TQKDBEdit* ED_Address;
  TQKDBEdit* ED_PostCode;
  TQKDBEdit* ED_Locality;
  TQKDBLookUpComboBox* CB_Country;
  TQKDBEdit* ED_Phone;
  TQKDBEdit* ED_Fax;
  TQKDBEdit* ED_Skype;
  QPushButton* Btn_Skype;
  TQKDBEdit* ED_WWW;
  QPushButton* Btn_WWW;
  TQKDBEdit* ED_Email;
  QPushButton* Btn_Email;
  TQKDBLookUpComboBox* CB_Typ;
  TQKDBPictureWnd* PW_Picture;
  TQKDBCheckBoxGroup* CBG_Activities;
  QPushButton* Btn_MapSearch;
  QPushButton* Btn_MapQuery;
  TQKDBEdit* ED_D_InvPerson;
  QPushButton* Btn_PersonInfo;

  TDM_CatProd& Module() const { return module_; }
  // The stored page (a page beyond the documentation page gives it), the
  // hidden tabs, the documents following the item.
  void FormCreate();
  void QKTabSetChange(int32_t tab);
  // Each button beside its edit is enabled exactly when the text is not blank.
  void EditsChange();
  void Btn_WWWClick();
  void Btn_EmailClick();
  void Btn_MapSearchClick();
  void Btn_MapQueryClick();
  void ArrangeItemForm() override;

 private:
  TDM_CatProd& module_;
  bool loading_ = true;
};

// What the producers module shows for a producer: its window in the item
// information container, made through the module's catalogue.
class TProducerWindow final : public IProducerWindow {
 public:
  void ShowProducerWindow(TDM_CatProd& module, TCatProdItem& producer, IEditorHost* form) override;
};

}  // namespace hqz
