#pragma once
// Whether a number of the room's data has a value: each width keeps one
// value as its no-value marker. For .cpp files; a file with a helper of
// its own under the same name does not include this.
#include <cstdint>

#include "core/values/no_value.h"

namespace hqz {

inline bool Has(double v) { return !IsNoValueFloat(v); }
inline bool Has(int32_t v) { return !IsNoValueInt(v); }
// A missing value counts as 0.
inline double Or0(double v) { return Has(v) ? v : 0; }

}  // namespace hqz
