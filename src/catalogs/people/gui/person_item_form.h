#pragma once
// The information window of one person ("Informacja o osobie"): the basic
// data with the work ("Firma") and home ("Dom") groups, the documents and
// the invoice data, on three tabs whose choice is kept under "TabIndex".
// The buttons beside the web, mail and Skype fields open their links.
#include <QWidget>
#include <cstdint>

#include "catalog/gui/forms/cat_item_form.h"

class QPushButton;

namespace hqz {

class TDM_CatPeople;
class TQKNotebook;
class TQKTabSetExt;

class TF_CatPersonItem : public TCatItemForm {
  Q_OBJECT
 public:
  TF_CatPersonItem(QWidget* parent, TCustomCat* cat, TDM_CatPeople& module);
  ~TF_CatPersonItem() override;

  TQKTabSetExt* QKTabSet;
  TQKNotebook* Notebook;
  QPushButton *Btn_WWW, *Btn_Email, *Btn_Skype, *Btn_HomeWWW, *Btn_HomeEmail, *Btn_HomeSkype, *Btn_FirmInfo;

  // The buttons enabled for the person's fields.
  void RefreshButtons();
  void QKTabSetChange(int32_t page);

 private:
  TDM_CatPeople& module_;
};

// Registers the person window by its item class with the item-form factory.
void StartPeopleForms();
void StopPeopleForms();

}  // namespace hqz
