#pragma once
// The month the calculation run is in, as the room components and their
// bridges read it for their monthly terms. The monthly energy pass sets it
// before each month (its length in seconds); outside that pass it has no
// value and every monthly term has none.
#include "core/values/no_value.h"

namespace hqz {

struct TComponentMonth {
  double Seconds = kNoValueFloat;
};

TComponentMonth& ComponentMonth();

}  // namespace hqz
