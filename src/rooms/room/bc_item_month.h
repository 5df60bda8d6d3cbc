#pragma once
// The month the calculation run is in, as the room components, their
// bridges, air items and the room read it for their monthly terms. The
// monthly energy pass sets it before each month (the month's outdoor
// temperatures are BuildPartGlobals().MonthTeH/MonthTeC); outside that pass
// it has no value and every monthly term has none.
#include "core/values/no_value.h"

namespace hqz {

struct TComponentMonth {
  // The month's length in seconds and in hours.
  double Seconds = kNoValueFloat, Hours = kNoValueFloat;
  // The cooling balance: the external air minus the sky temperature, and the
  // radiative heat-transfer coefficient 4σT³ at their mean, W/(m2 K).
  double DTsky = kNoValueFloat, Hr = kNoValueFloat;
};

TComponentMonth& ComponentMonth();

}  // namespace hqz
