#pragma once
// What a floor answers a room that stands on it (the floor's effective
// values); a room without a floor above it falls back to the global
// building data.
#include <cstdint>

namespace hqz {

class IRoomFloor {
 public:
  virtual ~IRoomFloor() = default;
  virtual double FloorHs() const = 0;
  virtual double FloorHk() const = 0;
  virtual double FloorLevel() const = 0;
  virtual int32_t FloorStorey() const = 0;
};

}  // namespace hqz
