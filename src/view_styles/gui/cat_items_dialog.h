#pragma once
// A plain catalogue dialog until the catalogue windows come: the display
// symbols of the catalogue's own items in a list, the preset one chosen,
// OK and Cancel. OK answers the chosen item's symbol.
#include <QDialog>
#include <string>

class QListWidget;
class QPushButton;

namespace hqz {

class TCustomCat;

class TF_CatItemsList : public QDialog {
  Q_OBJECT
 public:
  TF_CatItemsList(QWidget* owner, TCustomCat& cat, const std::string& listCaption, const std::string& symbol);

  QListWidget* LB_Items() const { return list_; }
  QPushButton* Btn_OK() const { return okButton_; }
  // The symbol of the chosen item; empty when none is chosen.
  std::string ChosenSymbol() const;

 private:
  TCustomCat& cat_;
  QListWidget* list_;
  QPushButton* okButton_;
};

}  // namespace hqz
