/*
 * Lets certificate objects be tested without a real project: an owner hooks itself into the object
 * it is given, and the object can then ask it for its kind, its parent and its measures. Answers
 * come from public fields that a test may change at any time, or are fixed at "no value".
 * TTestTree joins five objects and five owners into one building by plain pointers and references,
 * so nothing in it owns anything else and the whole tree has to stay in place while it is used.
 */
#pragma once
// A build part as the certificate objects see it: a small tree of owners
// whose answers the tests set.
#include <memory>
#include <string>

#include "core/values/no_value.h"
#include "energy/certificate/building_ecer.h"
#include "energy/certificate/ecer_owner_part.h"
#include "energy/certificate/part_ecers.h"

namespace hqz::test {

class TTestOwner : public IECerOwnerPart {
 public:
  TTestOwner(TECerOwnerKind kind, TCustom0DatECer& ecer, TTestOwner* parent = nullptr)
      : Kind(kind), ECer(ecer), Parent(parent) {
    // The object keeps a pointer to this very owner, so the owner has to stay at its address for
    // as long as the object may ask it something.
    ecer.OwnerPart = this;
  }
  TECerOwnerKind Kind;
  TCustom0DatECer& ECer;
  // Can be changed after construction: ECerParent reads it at each call, so a test can hang a part
  // elsewhere in a finished tree.
  TTestOwner* Parent;
  std::string Symbol, Description;
  int32_t RoomGroupNo = kNoValueInt;
  double Residents = kNoValueFloat, Fh = kNoValueFloat;

  TECerOwnerKind ECerOwnerKind() const override { return Kind; }
  // Answers with the parent's certificate object, not its owner; the root of the tree answers
  // null.
  TCustom0DatECer* ECerParent() const override { return Parent ? &Parent->ECer : nullptr; }
  double ECerFh() const override { return Fh; }
  double ECerF_use() const override { return kNoValueFloat; }
  double ECerFh_use() const override { return kNoValueFloat; }
  double ECerFc_use() const override { return kNoValueFloat; }
  // Repeats Fh, so setting that one field sets two answers.
  double ECerAfforEP() const override { return Fh; }
  double ECerFhVmech() const override { return kNoValueFloat; }
  double ECerVhVmech() const override { return kNoValueFloat; }
  double ECerQHN() const override { return kNoValueFloat; }
  double ECerQCN() const override { return kNoValueFloat; }
  double ECerQVHN() const override { return kNoValueFloat; }
  double ECerL_SToolsH() const override { return kNoValueFloat; }
  double ECerL_SToolsC() const override { return kNoValueFloat; }
  std::string ECerSymbol() const override { return Symbol; }
  std::string ECerDescription() const override { return Description; }
  bool ECerIsEnergyBearing() const override { return Kind != TECerOwnerKind::Room; }
  int32_t ECerRoomGroupNo() const override { return RoomGroupNo; }
  int32_t ECerNFloor() const override { return kNoValueInt; }
  int32_t ECerNRoomGroup() const override { return kNoValueInt; }
  double ECerResidents() const override { return Residents; }
  double ECerBuildingA() const override { return kNoValueFloat; }
  double ECerBuildingVe() const override { return kNoValueFloat; }
  double ECerBuildingAVe() const override { return kNoValueFloat; }
  double ECerBuildingAwe() const override { return kNoValueFloat; }
};

// A building with one zone; a room group in the zone and one directly in
// the building; a room in the zone's group.
struct TTestTree {
  // The objects are declared before the owners because members are built in order of declaration,
  // and an owner's constructor already writes into its object.
  TDatBuildingECer Building;
  TDatBuildingZoneECer Zone;
  TDatRoomGroupECer ZoneGroup, BuildingGroup;
  TDatRoomECer Room;
  TTestOwner BuildingPart{TECerOwnerKind::Building, Building};
  TTestOwner ZonePart{TECerOwnerKind::Zone, Zone, &BuildingPart};
  TTestOwner ZoneGroupPart{TECerOwnerKind::RoomGroup, ZoneGroup, &ZonePart};
  TTestOwner BuildingGroupPart{TECerOwnerKind::RoomGroup, BuildingGroup, &BuildingPart};
  TTestOwner RoomPart{TECerOwnerKind::Room, Room, &ZoneGroupPart};
};

}  // namespace hqz::test
