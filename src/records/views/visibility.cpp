/*
 * Tests device sets and tidies changed ones, on bits alone and without shared state. After a
 * change iv_No no longer stands beside iv_All or a device.
 */
#include "records/views/visibility.h"

namespace hqz {

namespace {
constexpr uint16_t kLowBits = 0x3F;
constexpr uint16_t kHighBits = static_cast<uint16_t>(~kLowBits);
}  // namespace

bool DeviceVisible(uint16_t set, TDisplayDevice device) {
  if ((set & VisBit(iv_No)) || device == iv_No) return false;
  if (set & VisBit(iv_All)) return true;
  if (device == iv_All) return (set & kAllDevices) != 0;
  return device <= iv_Excel && (set & VisBit(device)) != 0;
}

// With old 4 (Screen) and value 6, iv_No is the only new bit, so 2 is stored.
uint16_t NewVisibility(uint16_t old, uint16_t value) {
  if (value == old) return old;
  const uint16_t all = VisBit(iv_All), no = VisBit(iv_No);
  if ((value & all) && (value & no)) value &= static_cast<uint16_t>(~no);
  const uint16_t added = value & static_cast<uint16_t>(~old) & kLowBits;
  if (added == all)
    value &= static_cast<uint16_t>(~no);
  else if (added == no)
    value &= static_cast<uint16_t>(no | kHighBits);
  // The tests below read value, the edits go to stored: old 2 with value 3 clears iv_All here, yet
  // ends as 61.
  uint16_t stored = value;
  if ((value & kAllDevices) != kAllDevices) stored &= static_cast<uint16_t>(~all);
  if (value & (all | kAllDevices)) stored &= static_cast<uint16_t>(~no);
  if (value & all)
    stored |= all | kAllDevices;
  else if ((value & no) && !(value & kAllDevices))
    // Only without a device: iv_No beside a newly given device leaves the device.
    stored &= static_cast<uint16_t>(no | kHighBits);
  return stored;
}

}  // namespace hqz
