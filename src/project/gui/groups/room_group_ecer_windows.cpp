#include "project/gui/groups/room_group_ecer_windows.h"

#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"

namespace hqz {

TRoomGroupECerPageHooks& RoomGroupECerPageHooks() {
  static TRoomGroupECerPageHooks hooks;
  return hooks;
}

TF_DatRoomGroupECer::TF_DatRoomGroupECer(bool nonResidential, QWidget* parent)
    : TdxBar_Form(parent), nonResid_(nonResidential) {
  TabSetExt = new TQKTabSetExt(this);
  Notebook = new TQKNotebook(this);
  HeatGainsNotebook = new TQKNotebook(this);
  Sbtn_LoadObjPicture = Sbtn_ClearObjPicture = Btn_Calendar = nullptr;
}

TF_DatRoomGroupECer::~TF_DatRoomGroupECer() = default;
int32_t TF_DatRoomGroupECer::RemarksTab() const { return nonResid_ ? 7 : 6; }
void TF_DatRoomGroupECer::RefreshTabVisibility() {}
void TF_DatRoomGroupECer::RefreshHeatGainsPage() {}
void TF_DatRoomGroupECer::TabSetExtChange(int32_t /*tab*/) {}
void TF_DatRoomGroupECer::showEvent(QShowEvent* event) { TdxBar_Form::showEvent(event); }
void TF_DatRoomGroupECer::BuildPages() {}

TF_DatRoomGroupResidECer::TF_DatRoomGroupResidECer(QWidget* parent) : TF_DatRoomGroupECer(false, parent) {}
TF_DatRoomGroupNonResidECer::TF_DatRoomGroupNonResidECer(QWidget* parent) : TF_DatRoomGroupECer(true, parent) {}

}  // namespace hqz
