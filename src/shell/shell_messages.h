#pragma once
// Message and text ids of the application shell.
#include <cstdint>

namespace hqz {}  // namespace hqz
