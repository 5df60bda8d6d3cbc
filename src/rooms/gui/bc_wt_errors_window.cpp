#include "rooms/gui/bc_wt_errors_window.h"

namespace hqz {

TF_DatRoomBCWTErrors::TF_DatRoomBCWTErrors(QWidget* parent, TDatRoom&, const std::vector<TDatBCWTError*>&)
    : TdxBar_Form(parent) {
  setObjectName("TF_DatRoomBCWTErrors");
}
void TF_DatRoomBCWTErrors::BT_WTClick() {}
void ShowRoomBCWTErrors(TDatRoom&, const std::vector<TDatBCWTError*>&) {}

}  // namespace hqz
