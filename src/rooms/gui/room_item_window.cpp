#include "rooms/gui/room_item_window.h"

#include "rooms/modules/dat_room_module.h"
#include "rooms/room/dat_room.h"

namespace hqz {

TF_DatRoomItemWithECerNew::TF_DatRoomItemWithECerNew(QWidget* parent, TCustomCat* cat, TDM_DatRoom& module)
    : TCatItemForm(parent, cat), module_(module) {
  setObjectName(kFormName);
}

TF_DatRoomItemWithECerNew::~TF_DatRoomItemWithECerNew() = default;

void TF_DatRoomItemWithECerNew::QKTabSetChange(int32_t, bool&) {}
void TF_DatRoomItemWithECerNew::QKTabSetMouseDown(int32_t) {}
void TF_DatRoomItemWithECerNew::Btn_CheckWTClick() {}
void TF_DatRoomItemWithECerNew::Sbtn_ErrListClick() {}
void TF_DatRoomItemWithECerNew::P_ErrorClick() {}
void TF_DatRoomItemWithECerNew::act_BCRowUpExecute() {}
void TF_DatRoomItemWithECerNew::act_BCRowDownExecute() {}
void TF_DatRoomItemWithECerNew::UpdateBCRowActions() {}
int TF_DatRoomItemWithECerNew::TBHeight() const { return 0; }
void TF_DatRoomItemWithECerNew::showEvent(QShowEvent* event) { TCatItemForm::showEvent(event); }
bool TF_DatRoomItemWithECerNew::eventFilter(QObject* watched, QEvent* event) {
  return TCatItemForm::eventFilter(watched, event);
}
void TF_DatRoomItemWithECerNew::FormCreate() {}
void TF_DatRoomItemWithECerNew::FormDestroy() {}
void TF_DatRoomItemWithECerNew::BuildPages() {}
TDatRoom* TF_DatRoomItemWithECerNew::Room() const { return module_.CurrentRoom(); }

}  // namespace hqz
