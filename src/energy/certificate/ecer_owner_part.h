#pragma once
// What a certificate object needs of the build part that owns it. The
// certificate objects sit below the project, so the build parts answer
// through this interface; every answer may be "no value".
#include <cstdint>
#include <string>
#include <vector>

#include "core/values/no_value.h"

namespace hqz {

class TCustom0DatECer;

enum class TECerOwnerKind : uint8_t { Building, Zone, RoomGroup, Room };

class IECerOwnerPart {
 public:
  virtual ~IECerOwnerPart() = default;

  virtual TECerOwnerKind ECerOwnerKind() const = 0;
  // The certificate object of the part's certificate parent: a room's
  // group or zone when it lies in one, else the building's; a group's zone
  // when it lies in one, else the building's; a zone's the building's; none
  // for the building.
  virtual TCustom0DatECer* ECerParent() const = 0;

  virtual double ECerFh() const = 0;
  virtual double ECerF_use() const = 0;
  virtual double ECerFh_use() const = 0;
  virtual double ECerFc_use() const = 0;
  virtual double ECerAfforEP() const = 0;
  // The mechanically ventilated area and volume.
  virtual double ECerFhVmech() const = 0;
  virtual double ECerVhVmech() const = 0;
  virtual double ECerQHN() const = 0;
  virtual double ECerQCN() const = 0;
  virtual double ECerQVHN() const = 0;
  // The season length for auxiliaries [h] of the heating-need and the
  // cooling-need object (L_STools).
  virtual double ECerL_SToolsH() const = 0;
  virtual double ECerL_SToolsC() const = 0;

  virtual std::string ECerSymbol() const = 0;
  virtual std::string ECerDescription() const = 0;
  // Whether the part carries energy balances (zones, groups, the building).
  virtual bool ECerIsEnergyBearing() const = 0;
  // The number of room groups (flats) below the part.
  virtual int32_t ECerRoomGroupNo() const = 0;
  // The counts of floors and room groups while the part has children, else
  // no value.
  virtual int32_t ECerNFloor() const = 0;
  virtual int32_t ECerNRoomGroup() const = 0;
  // The flats of a room group; no value for other parts.
  virtual int32_t ECerFlatsNo() const { return kNoValueInt; }
  // The certificate objects of the part's direct children (a room group's
  // rooms); none for parts without children.
  virtual std::vector<TCustom0DatECer*> ECerChildren() const { return {}; }
  // The residents of the part's seasonal-energy object.
  virtual double ECerResidents() const = 0;

  // The building part's areas and volume: FhBC, Vhe, A/Ve, Fwe; no value
  // for other parts.
  virtual double ECerBuildingA() const = 0;
  virtual double ECerBuildingVe() const = 0;
  virtual double ECerBuildingAVe() const = 0;
  virtual double ECerBuildingAwe() const = 0;
};

}  // namespace hqz
