// What a room's recalculation tells the rooms around it, and what it
// remembers for next time: the rooms on the other side of its components
// are marked outdated when the room's temperature, its storey height or a
// component's area moved, and the rooms its shares go to when their share
// of the load moved. Only for the room shown in the editor and outside a
// calculation run, so that a recalculation never cascades through the
// building.
#include <cmath>

#include "core/base/core_globals.h"
#include "core/values/no_value.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/divide_to.h"

namespace hqz {

namespace {

// Moved by more than Tolerance; a value without a remembered one has not moved.
bool MovedBeyond(double last, double now, double tolerance) {
  if (IsNoValueFloat(last)) return false;
  if (IsNoValueFloat(now)) return true;
  return std::fabs(now - last) > tolerance;
}

double At(const std::vector<double>& list, int32_t i) {
  return i >= 0 && i < static_cast<int32_t>(list.size()) ? list[static_cast<size_t>(i)] : kNoValueFloat;
}

}  // namespace

void TDatRoom::NotifyNeighbourRooms() {
  const bool climateMoved = MovedBeyond(LastTiH, GetTiH(), kNeighbourTiMoved) ||
                            MovedBeyond(LastHs, GetHs(), kNeighbourHsMoved);
  for (int32_t i = 0; i < components_.Count(); ++i) {
    auto* entry = ClassCast<TDatBCItem_InRoom>(components_.At(i));
    IComponentRoom* side = entry ? entry->GetNeighbourRoom() : nullptr;
    if (!side || side == static_cast<IComponentRoom*>(this)) continue;
    if (auto* other = ClassCast<TDatObject>(side->RoomObject()); other && other->IsUpdating()) continue;
    if (climateMoved || MovedBeyond(At(LastFcAxis, i), entry->Component()->GetFcAxis(), kNeighbourAreaMoved))
      side->ComponentsChanged();
  }
  const bool sharesMoved = GetHasLoadShares() && SharesChanged;
  if (!sharesMoved && !MovedBeyond(LastQHLForShare, GetQHLForShare(), TDatDivideTo::kMinReceivingLoad)) return;
  for (int32_t i = 0; i < shares_.Count(); ++i) {
    auto* share = ClassCast<TDatDivideTo>(shares_.At(i));
    TDatRoom* target = share ? share->LinkedReceivingRoom() : nullptr;
    const double last = At(LastShareQHLc, i);
    if (!target || IsNoValueFloat(last) || !MovedBeyond(last, share->GetQHLc(), TDatDivideTo::kMinReceivingLoad))
      continue;
    share->SetCalcState(true);
    target->SetCalcState(true);
  }
}

void TDatRoom::CloseRecalcForNeighbours() {
  const TRoomModuleHooks& hooks = RoomModuleHooks();
  if (CoreGlobals().CalcPhase != 1 && hooks.EditedRoom && hooks.EditedRoom() == this) NotifyNeighbourRooms();
  // Inside a group computation the temperatures are not final yet: the
  // room that started it remembers them when it closes.
  if (hooks.ComputingUnheatedGroup && hooks.ComputingUnheatedGroup()) return;
  LastTiH = GetTiH();
  LastHs = GetHs();
  LastQHLForShare = GetQHLForShare();
  LastFcAxis.assign(static_cast<size_t>(components_.Count()), kNoValueFloat);
  for (size_t i = 0; i < LastFcAxis.size(); ++i)
    if (auto* entry = ClassCast<TDatBCItem_InRoom>(components_.At(static_cast<int32_t>(i)));
        entry && entry->Component())
      LastFcAxis[i] = entry->Component()->GetFcAxis();
}

void TDatRoom::RememberShareLoads() {
  LastShareQHLc.assign(static_cast<size_t>(shares_.Count()), kNoValueFloat);
  for (int32_t i = 0; i < shares_.Count(); ++i)
    if (auto* share = ClassCast<TDatDivideTo>(shares_.At(i))) LastShareQHLc[static_cast<size_t>(i)] = share->GetQHLc();
}

void TDatRoom::NoteShareMoves() {
  SharesChanged = false;
  LastSharePercent.resize(static_cast<size_t>(shares_.Count()), kNoValueFloat);
  for (int32_t i = 0; i < shares_.Count(); ++i) {
    auto* share = ClassCast<TDatDivideTo>(shares_.At(i));
    if (!share) continue;
    // Read without the share's update check, which would distribute again.
    const double now = share->HasOwnShare() ? share->GetD_Share() : share->GetComputedShare();
    double& last = LastSharePercent[static_cast<size_t>(i)];
    if (MovedBeyond(last, now, kSharePercentMoved)) {
      SharesChanged = true;
      if (TDatRoom* target = share->LinkedReceivingRoom()) target->SetCalcState(true);
    }
    last = now;
  }
}

}  // namespace hqz
