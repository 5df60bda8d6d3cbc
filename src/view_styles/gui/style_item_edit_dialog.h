#pragma once
// The edit dialog of a new view format ("Edycja formatu"): the symbol and
// the description of the item the style module's record is linked to. OK
// writes both into the record's fields and closes only when the module
// accepts the item; Cancel always closes.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace hqz {

class TCatItem;
class TDM_CatStyles;

class TF_CatViewFormatStyleItemEdit : public QDialog {
  Q_OBJECT
 public:
  TF_CatViewFormatStyleItemEdit(QWidget* owner, TDM_CatStyles& module, TCatItem& item);

  QLineEdit* E_Symbol() const { return symbolEdit_; }
  QLineEdit* E_Description() const { return descriptionEdit_; }
  QPushButton* Btn_OK() const { return okButton_; }

  // FormCloseQuery of OK: a refused symbol keeps the dialog open.
  void accept() override;

 private:
  TDM_CatStyles& module_;
  TCatItem& item_;
  QLineEdit* symbolEdit_;
  QLineEdit* descriptionEdit_;
  QPushButton* okButton_;
};

}  // namespace hqz
