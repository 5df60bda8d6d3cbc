#pragma once
// The list of a room's components that fail the WT2008 requirements
// ("Przypadki niespełnienia wymagań WT2008 w pomieszczeniu"): the table
// Tab1 and the button of the requirements window. Its placement is kept.
#include <vector>

#include "shell/gui/base_form.h"

class QPushButton;

namespace hqz {

class TDatBCWTError;
class TDatRoom;

class TF_DatRoomBCWTErrors : public TdxBar_Form {
  Q_OBJECT
 public:
  TF_DatRoomBCWTErrors(QWidget* parent, TDatRoom& room, const std::vector<TDatBCWTError*>& failures);

  QWidget* Tab1 = nullptr;
  QPushButton* BT_WT = nullptr;
  QPushButton* Btn_Close = nullptr;

  // The requirements window of the component module ("Wymagania WT2008").
  void BT_WTClick();
};

// The window shown modally over the active window.
void ShowRoomBCWTErrors(TDatRoom& room, const std::vector<TDatBCWTError*>& failures);

}  // namespace hqz
