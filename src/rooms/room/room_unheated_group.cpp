// Unheated rooms that border each other take their temperatures from one
// another: a room beside one collects the whole group and lets the rooms
// module compute its rooms together, so that each balance sees the others'
// settled temperatures rather than whatever they last had.
#include <algorithm>
#include <vector>

#include "core/collections/object_collection.h"
#include "records/base/scope_guards.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/dat_room.h"

namespace hqz {

namespace {

struct TGroupWalk {
  std::vector<TDatRoom*>& Group;
  std::vector<const TDatRoom*> Path;  // the rooms marked for the walk
  bool Outdated = false;

  bool Met(const TDatRoom* room) const {
    return std::find(Path.begin(), Path.end(), room) != Path.end() ||
           std::find(Group.begin(), Group.end(), room) != Group.end();
  }

  // The room, when unheated, into the list, and its unheated neighbours
  // visited; the mark goes when its branch is done.
  void Visit(TDatRoom& room) {
    if (Met(&room)) return;
    Path.push_back(&room);
    if (!room.IsHeatedPart()) {
      Group.push_back(&room);
      Outdated |= room.NeedsCalc();
    }
    TObjectCollection& entries = room.Components();
    for (int32_t i = 0; i < entries.Count(); ++i) {
      auto* entry = ClassCast<TDatBCItem_InRoom>(entries.At(i));
      IComponentRoom* side = entry ? entry->GetNeighbourRoom() : nullptr;
      if (!side || side->RoomIsHeated()) continue;
      if (auto* other = ClassCast<TDatRoom>(side->RoomObject())) Visit(*other);
    }
    Path.pop_back();
  }
};

}  // namespace

bool TDatRoom::RecalcUnheatedGroup() {
  const TRoomModuleHooks& hooks = RoomModuleHooks();
  if (!BordersUnheated || !hooks.UnheatedGroup || !hooks.ComputeUnheatedGroup ||
      (hooks.ComputingUnheatedGroup && hooks.ComputingUnheatedGroup()))
    return false;
  std::vector<TDatRoom*>& group = *hooks.UnheatedGroup;
  TFinally emptied([&group] { group.clear(); });
  group.clear();
  TGroupWalk walk{group, {}, false};
  walk.Visit(*this);
  if (!walk.Outdated) return false;
  {
    // The computation recalculates this room too when it is one of the group.
    EndUpdate();
    TFinally locked([this] { BeginUpdate(); });
    hooks.ComputeUnheatedGroup();
  }
  return !IsHeatedPart();
}

}  // namespace hqz
