#include "rooms/gui/room_tree_window.h"

namespace hqz {

TF_CatTreeExDatRoom::TF_CatTreeExDatRoom(QWidget* owner, TCatDlg* dialog) : TF_CatTreeEx(owner, dialog) {}
TF_CatTreeExDatRoom::~TF_CatTreeExDatRoom() = default;
void TF_CatTreeExDatRoom::ExpandToLevel(int32_t) {}
void TF_CatTreeExDatRoom::M_LifeCalcClick() {}
void TF_CatTreeExDatRoom::ShowLifeCalc() {}
void TF_CatTreeExDatRoom::CreateForDialog() { TF_CatTreeEx::CreateForDialog(); }
void TF_CatTreeExDatRoom::UpdateActionStates() { TF_CatTreeEx::UpdateActionStates(); }
void TF_CatTreeExDatRoom::BuildActions() {}

}  // namespace hqz
