// What a part's ventilation system asks of the part.
#include "project/buildparts/build_part.h"
#include "project/buildparts/energy_parts.h"
#include "project/ventilation/vent_system.h"

namespace hqz {

// Floors are passed over on the way up, so a part on a floor gets the system of the nearest part
// above that is no floor, or null when there is none.
TDatVentSystem* TCustomDatBuildPart::VentParentSystem() const {
  TCustomDatBuildPart* part = Parent();
  while (part && part->IsFloor()) part = part->GetParentBuildPart();
  return part ? part->GetVentSystem() : nullptr;
}

double TCustomDatBuildPart::VentF() const { return GetF(); }
double TCustomDatBuildPart::VentV() const { return GetV(); }
double TCustomDatBuildPart::VentVh() const { return GetVh(); }
bool TCustomDatBuildPart::VentIsRoom() const { return Traits().IsRoom; }
bool TCustomDatBuildPart::VentIsRoomGroup() const { return IsRoomGroup(); }

// A part without a room contribution counts as heated but, in VentIsCooled(), not as cooled.
bool TCustomDatBuildPart::VentIsHeated() const {
  const IRoomContribution* room = RoomContribution();
  return !room || room->IsHeatedRoom();
}

bool TCustomDatBuildPart::VentIsCooled() const {
  const IRoomContribution* room = RoomContribution();
  return room && room->IsCooledRoom();
}

bool TCustomDatBuildPart::VentSumsRoomValuesForBuilding() const { return SumsRoomValuesForBuilding(); }

// Looks at direct children only, so rooms deeper in the tree are not collected. The list is
// emptied first, so a part without children leaves no old entries in it.
void TCustomDatBuildPart::VentChildRoomSystems(std::vector<TDatVentSystem*>& systems) {
  systems.clear();
  TDatBuildPartWithEAndChildren* self = AsPartWithChildren();
  if (!self) return;
  self->RefreshChildren(false);
  for (TCustomDatBuildPart* child : self->Children())
    if (child->Traits().IsRoom && child->GetVentSystem()) systems.push_back(child->GetVentSystem());
}

void TCustomDatBuildPart::VentRecalcRoom() { RecalcVentSystem(); }

void TCustomDatBuildPart::VentResetChildSums() {
  // These sums start as no value, not 0, which is why the adding methods below use
  // AddToFloatValue() rather than a plain addition.
  ChildF = ChildV = ChildVh = ChildVc = kNoValueFloat;
  FhVmech = FVmech = VhVmech = VVmech = 0;
}

// An unheated room enters only the totals. Starting from 0, a heated room with VentF 20 and an
// unheated one with 10 give FVmech 30 but FhVmech 20.
void TCustomDatBuildPart::VentAddMechanical(const IVentOwner& room) {
  AddToFloatValue(FVmech, room.VentF());
  AddToFloatValue(VVmech, room.VentV());
  if (!room.VentIsHeated()) return;
  AddToFloatValue(FhVmech, room.VentF());
  AddToFloatValue(VhVmech, room.VentV());
}

void TCustomDatBuildPart::VentAddChildV(double v) { AddToFloatValue(ChildV, v); }

// A room that is both heated and cooled enters both sums with its full volume, so the two overlap
// and do not add up to ChildV.
void TCustomDatBuildPart::VentAddChildVhVc(const IVentOwner& room) {
  if (room.VentIsHeated()) AddToFloatValue(ChildVh, room.VentV());
  if (room.VentIsCooled()) AddToFloatValue(ChildVc, room.VentV());
}

void TCustomDatBuildPart::VentReplaceSystem(std::unique_ptr<TDatVentSystem> system) {
  SetVentSystem(std::move(system));
}

// Takes ownership and frees the system held before; null just removes it. The new system gets both
// of its links to this part, so a system must be installed through here and not by assigning
// ventSystem_.
void TCustomDatBuildPart::SetVentSystem(std::unique_ptr<TDatVentSystem> system) {
  ventSystem_ = std::move(system);
  if (!ventSystem_) return;
  ventSystem_->Owner = this;
  ventSystem_->SetOwnerPart(this);
}

void TCustomDatBuildPart::RecalcVentSystem() {
  if (ventSystem_) ventSystem_->Recalc();
}

}  // namespace hqz
