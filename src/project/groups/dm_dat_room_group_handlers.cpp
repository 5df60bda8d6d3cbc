// The room-group module's selection, data taking, balance and field rules.
#include "catalog/cats/custom_cat.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"
#include "records/binding/record.h"

namespace hqz {

void TDM_DatRoomGroup::RecalcCurrentLightRefresh() { RecalcCurrent(); }

bool TDM_DatRoomGroup::AllControlsAccept(bool showErrMsg) const {
  return data_->AllControlsAccept(showErrMsg) && dataVent_->AllControlsAccept(showErrMsg);
}

void TDM_DatRoomGroup::RefreshViews() {
  for (TQKDBRecord* record : {data_, dataVent_, dataEo2025_, dataEo13790_}) record->RefreshViews(-1, false);
}

void TDM_DatRoomGroup::RefreshBalance(bool /*refresh*/) {}

void TDM_DatRoomGroup::CatItemSelChange(TCustomCat& /*sender*/, TCatItem* newItem, bool takeData) {
  if (takeData) return;
  LinkGroup(dynamic_cast<TDatRoomGroup*>(newItem));
}

void TDM_DatRoomGroup::CatGetDataFromControls(TCatItem* item, bool& result, bool& /*modified*/, int32_t validateMode,
                                              bool showErrMsg) {
  if (item) LinkGroup(dynamic_cast<TDatRoomGroup*>(item));
  if (validateMode == 2) result = AllControlsAccept(showErrMsg);
}

}  // namespace hqz
