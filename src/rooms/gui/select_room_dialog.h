#pragma once
// The flat list of the other side's help ("Symbole pomieszczeń"): the rooms
// of the build-part tree followed by the unheated spaces, each by symbol and
// description; a double click or OK takes the row's symbol.
#include <QDialog>
#include <string>
#include <vector>

#include "rooms/modules/bc_item_cells.h"

class QPushButton;
class QTreeWidget;

namespace hqz {

class TF_SelectRoomOrSpace : public QDialog {
  Q_OBJECT
 public:
  // Starts at the choice Start (-1: the first).
  TF_SelectRoomOrSpace(QWidget* parent, const std::vector<TRoomOrSpaceChoice>& choices, int32_t start);

  QTreeWidget* LB_Items = nullptr;
  QPushButton *Btn_Ok = nullptr, *Btn_Cancel = nullptr;

  // The symbol of the current row; empty without one.
  std::string Chosen() const;
};

// The dialog over the module's choices, starting at Text (the edited room's
// symbol for an empty text); true and Chosen set on OK.
bool SelectRoomOrSpace(QWidget* parent, TDM_DatRoom& module, const std::string& text, std::string& chosen);

}  // namespace hqz
