#include "project/gui/groups/room_group_item_form.h"

#include "controls/gui/pages/notebook.h"
#include "controls/gui/tabs/tab_set_ext.h"
#include "project/groups/dm_dat_room_group.h"

namespace hqz {

TRoomGroupEoHooks& RoomGroupEoHooks() {
  static TRoomGroupEoHooks hooks;
  return hooks;
}

TF_DatRoomGroupItem::TF_DatRoomGroupItem(QWidget* parent, TCustomCat* cat, TDM_DatRoomGroup& module)
    : TCatItemForm(parent, cat), module_(module) {
  ED_Symbol = ED_Description = nullptr;
  QKTabSet = new TQKTabSetExt(this);
  Notebook = new TQKNotebook(this);
  QKTabSetV = new TQKTabSetExt(this);
  NotebookV = new TQKNotebook(this);
  Tab_VBalance = Tab_VBalanceECer = nullptr;
  P_Eo = new QWidget(this);
  P_EcerDockPlace = new QWidget(this);
  Sbtn_ErrList = SB_Help = nullptr;
}

TF_DatRoomGroupItem::~TF_DatRoomGroupItem() = default;
void TF_DatRoomGroupItem::QKTabSetChange(int32_t /*tab*/, bool& /*allow*/) {}
void TF_DatRoomGroupItem::QKTabSetMouseDown(int32_t /*tab*/) {}
void TF_DatRoomGroupItem::QKTabSetVChange(int32_t /*tab*/, bool& /*allow*/) {}
void TF_DatRoomGroupItem::QKTabSetVMouseDown(int32_t /*tab*/) {}
void TF_DatRoomGroupItem::UpdateECerPage() {}
void TF_DatRoomGroupItem::ShowECerTab() {}
void TF_DatRoomGroupItem::BuildBasicPage(QWidget* /*page*/) {}
void TF_DatRoomGroupItem::BuildVentilationPage(QWidget* /*page*/) {}
void TF_DatRoomGroupItem::ApplyStoredTabs() {}

void StartRoomGroupForms() {}
void StopRoomGroupForms() {}

}  // namespace hqz
