// The room's share of the rooms module's calculation pass: the preparation
// of its sums and rows before the pass recalculates it, the hand-over of
// its load and the year sums of its rows.
#include "core/objects/streamable.h"
#include "project/buildparts/energy_objects.h"
#include "rooms/room/dat_room.h"

namespace hqz {

namespace {

void MarkOutdated(TObjectCollection& list) {
  for (int32_t i = 0; i < list.Count(); ++i)
    if (TDatObject* item = ClassCast<TDatObject>(list.At(i))) item->SetCalcState(true);
}

}  // namespace

void TDatRoom::ResetHeatTransferSums() {
  HTSum = HTEoSumNoGround = HTEcerSumNoGround = HTEcerSum = 0;
  MarkOutdated(components_);
  MarkOutdated(bridges_);
}

void TDatRoom::ClearEnergyRows() {
  for (TCustomDatE* e : {Eo(), EcerH(), EcerC()}) e->ResetRows();
}

void TDatRoom::SumEnergyYear() {
  for (TCustomDatE* e : {Eo(), EcerH(), EcerC()})
    for (int32_t m = 1; m < TCustomDatE::kRowCount; ++m) e->YearRow().AddRowValues(e->Row(m));
}

void TDatRoom::CompleteEnergySums() {
  for (TCustomDatE* e : {Eo(), EcerH(), EcerC()})
    for (int32_t m = 0; m < TCustomDatE::kRowCount; ++m) e->Row(m).CompleteSums();
}

void TDatRoom::DistributeLoadShares() {
  if (GetHasLoadShares()) DistributeShares();
  CalcQHLc();
}

}  // namespace hqz
