#pragma once
// The objects a room group owns besides its ventilation system: its
// seasonal-energy object and its two certificate balance objects, and its
// certificate object. They stand in here for the classes of the energy and
// certificate modules, which add their inputs and steps: each carries its
// class id and the row kinds of its base, the certificate object an empty
// record.
#include "project/buildparts/build_part_stand_ins.h"
#include "project/buildparts/energy_objects.h"

namespace hqz {

class TDatEoRoomGroup : public TDatEo {
  HQZ_CLASS(TDatEoRoomGroup)
 public:
  // Whether the flats have children: no value (the default), 0 or 1.
  int32_t FlatsWithChild = kNoValueInt;
};

class TDatEcerHRoomGroup : public TDatEcerH {
  HQZ_CLASS(TDatEcerHRoomGroup)
};

class TDatEcerCRoomGroup : public TDatEcerC {
  HQZ_CLASS(TDatEcerCRoomGroup)
};

class TDatRoomGroupECer : public TCustomDatECer {
  HQZ_CLASS(TDatRoomGroupECer)
};

}  // namespace hqz
