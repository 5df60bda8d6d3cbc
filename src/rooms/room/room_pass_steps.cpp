// The room's share of the rooms module's calculation pass: the preparation
// of its sums and rows before the pass recalculates it, the hand-over of
// its load, the border sums of its components and the year sums of its rows.
#include "core/objects/streamable.h"
#include "project/buildparts/energy_objects.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"

namespace hqz {

namespace {

void MarkOutdated(TObjectCollection& list) {
  for (int32_t i = 0; i < list.Count(); ++i)
    if (TDatObject* item = ClassCast<TDatObject>(list.At(i))) item->SetCalcState(true);
}

void AddTo(TCustomDatBuildPart* part, double TCustomDatBuildPart::*sum, double value) {
  if (part) AddToFloatValue(part->*sum, value);
}

}  // namespace

void TDatRoom::ResetHeatTransferSums() {
  HTSum = HTEoSumNoGround = HTEcerSumNoGround = HTEcerSum = 0;
  MarkOutdated(components_);
  MarkOutdated(bridges_);
}

void TDatRoom::ClearEnergyRows() {
  for (TCustomDatE* e : {eo_.get(), ecerH_.get(), ecerC_.get()}) e->ResetRows();
}

void TDatRoom::SumEnergyYear() {
  for (TCustomDatE* e : {eo_.get(), ecerH_.get(), ecerC_.get()})
    for (int32_t m = 1; m < TCustomDatE::kRowCount; ++m) e->YearRow().AddRowValues(e->Row(m));
}

void TDatRoom::CompleteEnergySums() {
  for (TCustomDatE* e : {eo_.get(), ecerH_.get(), ecerC_.get()})
    for (int32_t m = 0; m < TCustomDatE::kRowCount; ++m) e->Row(m).CompleteSums();
}

void TDatRoom::DistributeLoadShares() {
  if (GetHasLoadShares()) DistributeShares();
  CalcQHLc();
}

void TDatRoom::DistributeComponentLoads(TCustomDatBuildPart* floor, TCustomDatBuildPart* zone,
                                        TCustomDatBuildPart* group) {
  for (int32_t i = 0; i < components_.Count(); ++i) {
    auto* entry = ClassCast<TDatBCItem_InRoom>(components_.At(i));
    if (!entry || !entry->Component()) continue;
    const double qt = entry->GetQt();
    if (IsNoValueFloat(qt)) continue;
    const double qtho = entry->GetQtho();
    // The loss towards the building's own neighbours, without what goes to
    // neighbouring groups.
    const double qn = IsNoValueFloat(qtho) ? qt : qt - qtho;
    if (entry->GetHeatOffType() == 2) {
      AddToFloatValue(QTob, qn);
      continue;
    }
    IComponentRoom* side = entry->GetNeighbourRoom();
    auto* other = side ? ClassCast<TDatRoom>(side->RoomObject()) : nullptr;
    if (!other) continue;
    if (!other->IsHeatedPart()) {
      AddToFloatValue(QTu, qn);
      continue;
    }
    if (other->GetFloor() != floor) {
      AddToFloatValue(QTof, qt);
      AddTo(floor, &TCustomDatBuildPart::QTof, qn);
    }
    if (other->FindBuildingZone() != zone) {
      AddToFloatValue(QTobz, qt);
      AddTo(zone, &TCustomDatBuildPart::QTobz, qn);
    }
    if (other->GetParentRoomGroup() != group) {
      AddToFloatValue(QTorg, qt);
      AddTo(group, &TCustomDatBuildPart::QTorg, qt);
    }
  }
}

}  // namespace hqz
