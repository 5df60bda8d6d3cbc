// What a build part tells its certificate object.
#include "energy/certificate/custom0_ecer.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/build_part_globals.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/energy_parts.h"

namespace hqz {

// Base answer of a part: the certificate object of the building above it. The building is kept
// from asking itself, which would recurse without end, so it gets null here, as does any part
// while no building is set.
TCustom0DatECer* TCustomDatBuildPart::GetECer() {
  TCustomDatBuildPart* building = BuildPartGlobals().Building;
  return building && building != this ? building->GetECer() : nullptr;
}

// The first test that holds decides. A part that is none of the three kinds is reported as
// Building.
TECerOwnerKind TCustomDatBuildPart::ECerOwnerKind() const {
  if (IsRoomGroup()) return TECerOwnerKind::RoomGroup;
  if (IsZone()) return TECerOwnerKind::Zone;
  if (IsRoom()) return TECerOwnerKind::Room;
  return TECerOwnerKind::Building;
}

bool TCustomDatBuildPart::ECerIsEnergyBearing() const {
  const auto* part = ClassCast<TDatBuildPartWithE>(this);
  return part && part->HasEnergy();
}

namespace {

// One body serves both seasons: the member pointer picks the heating or the cooling object. A part
// of another class, or one whose object is null, yields no value, which stays distinct from 0
// hours.
double SeasonToolHours(const TCustomDatBuildPart& part, TCustomDatE* (TDatBuildPartWithE::*object)() const) {
  const auto* withE = ClassCast<TDatBuildPartWithE>(&part);
  const TCustomDatE* e = withE ? (withE->*object)() : nullptr;
  return e ? e->GetL_STools() : kNoValueFloat;
}

}  // namespace

double TCustomDatBuildPart::ECerL_SToolsH() const { return SeasonToolHours(*this, &TDatBuildPartWithE::EcerH); }
double TCustomDatBuildPart::ECerL_SToolsC() const { return SeasonToolHours(*this, &TDatBuildPartWithE::EcerC); }

int32_t TCustomDatBuildPart::ECerRoomGroupNo() const {
  const auto* part = ClassCast<TDatBuildPartWithE>(this);
  return part ? part->RoomGroupNo : kNoValueInt;
}

// A part with children that is not a room group gets no value, although its class has FlatsNo() as
// well.
int32_t TCustomDatBuildPart::ECerFlatsNo() const {
  const auto* part = ClassCast<TDatBuildPartWithEAndChildren>(this);
  return part && ECerOwnerKind() == TECerOwnerKind::RoomGroup ? part->FlatsNo() : kNoValueInt;
}

int32_t TCustomDatBuildPart::ECerNFloor() const {
  auto* part = ClassCast<TDatBuildPartWithEAndChildren>(const_cast<TCustomDatBuildPart*>(this));
  return part ? part->GetC_NFloor() : kNoValueInt;
}

int32_t TCustomDatBuildPart::ECerNRoomGroup() const {
  auto* part = ClassCast<TDatBuildPartWithEAndChildren>(const_cast<TCustomDatBuildPart*>(this));
  return part ? part->GetC_NRoomGroup() : kNoValueInt;
}

// Lists the children's own certificate objects in child order; the caller does not own them.
// RefreshChildren() has to run before Children() is read. Without the OwnerPart test, three
// children with no object of their own would enter the building's object three times.
std::vector<TCustom0DatECer*> TCustomDatBuildPart::ECerChildren() const {
  std::vector<TCustom0DatECer*> out;
  auto* part = ClassCast<TDatBuildPartWithEAndChildren>(const_cast<TCustomDatBuildPart*>(this));
  if (!part) return out;
  part->RefreshChildren(false);
  out.reserve(part->Children().size());
  // A child without a certificate object of its own answers its building's.
  for (TCustomDatBuildPart* child : part->Children())
    if (TCustom0DatECer* ecer = child->GetECer(); ecer && ecer->OwnerPart == child) out.push_back(ecer);
  return out;
}

// An energy object that is not a TDatEo0 counts as none, so the result is no value rather than 0
// residents.
double TCustomDatBuildPart::ECerResidents() const {
  const auto* part = ClassCast<TDatBuildPartWithE>(this);
  const auto* eo = part ? ClassCast<TDatEo0>(part->Eo()) : nullptr;
  return eo ? IntValueToFloat(eo->Nres()) : kNoValueFloat;
}

}  // namespace hqz
