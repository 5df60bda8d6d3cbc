#pragma once
// A building, a zone, room groups and a room whose parts answer the areas,
// counts and building values that the requirement and the indicators read.
#include <cstdint>

#include "core/values/no_value.h"
#include "energy/certificate/ecer_test_owner.h"

namespace hqz::test {

class TCalcOwner : public TTestOwner {
 public:
  using TTestOwner::TTestOwner;
  double Fh_use = kNoValueFloat, AfforEP = kNoValueFloat, Fc_use = kNoValueFloat;
  double AVe = kNoValueFloat, Awe = kNoValueFloat;
  int32_t Flats = kNoValueInt;
  double ECerFh_use() const override { return Fh_use; }
  double ECerAfforEP() const override { return AfforEP; }
  double ECerFc_use() const override { return Fc_use; }
  double ECerBuildingAVe() const override { return AVe; }
  double ECerBuildingAwe() const override { return Awe; }
  int32_t ECerFlatsNo() const override { return Flats; }
};

// The building holds a zone with two groups, and a group of its own; a room
// lies in the zone's first group.
struct TCalcTree {
  // The building makes its certificate.
  TCalcTree() { Building.D_ObjMakeECer = 1; }
  TDatBuildingECer Building;
  TDatBuildingZoneECer Zone;
  TDatRoomGroupECer Flat, Office, BuildingGroup;
  TDatRoomECer Room;
  TCalcOwner BuildingPart{TECerOwnerKind::Building, Building};
  TCalcOwner ZonePart{TECerOwnerKind::Zone, Zone, &BuildingPart};
  TCalcOwner FlatPart{TECerOwnerKind::RoomGroup, Flat, &ZonePart};
  TCalcOwner OfficePart{TECerOwnerKind::RoomGroup, Office, &ZonePart};
  TCalcOwner BuildingGroupPart{TECerOwnerKind::RoomGroup, BuildingGroup, &BuildingPart};
  TCalcOwner RoomPart{TECerOwnerKind::Room, Room, &FlatPart};
  // Sets a group's area for its requirement and its per-area values.
  static void SetArea(TCalcOwner& part, double af) { part.Fh_use = part.AfforEP = af; }
};

}  // namespace hqz::test
