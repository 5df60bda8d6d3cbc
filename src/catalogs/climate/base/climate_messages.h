#pragma once
// The text ids of the climate, usage and energy-parameter catalogues.
#include <cstdint>

namespace hqz {}  // namespace hqz
