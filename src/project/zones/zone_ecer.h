#pragma once
// The zone's certificate object: a named stand-in with an empty record of
// its own until the certificate data of zones come, so that the zone's
// stream has its whole layout. It answers every question with none or false.
#include "project/buildparts/build_part_stand_ins.h"

namespace hqz {

// Stored without a class id after the zone's record.
class TDatBuildingZoneECer : public TCustomDatECer {
  HQZ_CLASS(TDatBuildingZoneECer)
 public:
  void GetCopy(std::unique_ptr<TStreamableObject>& dest) const override;
};

}  // namespace hqz
