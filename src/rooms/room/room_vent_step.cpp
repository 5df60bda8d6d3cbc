// The ventilation step of the room's recalculation. A room ventilated by
// its flat's central mechanical system recomputes only its infiltration;
// when that moved, or the flat's system is outdated, the flat balances its
// air flows again over its current children.
#include <cmath>

#include "core/values/no_value.h"
#include "project/buildparts/energy_parts.h"
#include "project/ventilation/vent_system.h"
#include "records/base/scope_guards.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_vent_system.h"

namespace hqz {

void TDatRoom::RecalcVentilation(TDatRoomVentSystem& vent) {
  const double before = vent.Vinf;
  vent.Recalc();  // a centrally ventilated room: its infiltration alone
  TCustomDatBuildPart* flat = GetParentRoomGroup();
  if (!flat || vent.HasNoCentralMechVent()) return;
  TDatVentSystem* flatVent = flat->GetVentSystem();
  TDatBuildPartWithEAndChildren* parent = flat->AsPartWithChildren();
  if (!flatVent || !parent || flatVent->IsUpdating() || flat->IsUpdating()) return;
  const double after = vent.Vinf;
  const bool moved = IsNoValueFloat(before) != IsNoValueFloat(after) ||
                     (!IsNoValueFloat(after) && std::fabs(after - before) > kVinfMoved);
  if (!moved && !flatVent->NeedsCalc()) return;
  // The flat is busy while it balances, so that its rooms do not start it again.
  flat->BeginUpdate();
  TFinally done([flat] { flat->EndUpdate(); });
  parent->RefreshChildren(true);
  flatVent->Recalc();
  flatVent->SetCalcState(false);
}

}  // namespace hqz
