#pragma once
// Per display device (2 screen to 5 spreadsheet) a list of visible items
// (not owned); a device's list exists from its first item on.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace hqz {

// Display devices.
enum : uint8_t { kDeviceScreen = 2, kDevicePrinter = 3, kDeviceFile = 4, kDeviceExcel = 5 };

inline bool IsDisplayDevice(uint8_t device) { return device >= kDeviceScreen && device <= kDeviceExcel; }

template <class T>
class TDeviceLists {
 public:
  // Null for a device without list (or no device).
  const std::vector<T*>* Of(uint8_t device) const {
    if (!IsDisplayDevice(device)) return nullptr;
    const auto& list = lists_[device - kDeviceScreen];
    return list ? &*list : nullptr;
  }
  void Append(uint8_t device, T* item) {
    auto& list = lists_[device - kDeviceScreen];
    if (!list) list.emplace();
    list->push_back(item);
  }
  // Every device without list.
  void Clear() { lists_ = {}; }
  int32_t CountOn(uint8_t device) const {
    const auto* list = Of(device);
    return list ? static_cast<int32_t>(list->size()) : 0;
  }
  T* ItemOn(uint8_t device, int32_t i) const {
    const auto* list = Of(device);
    return list && i >= 0 && i < static_cast<int32_t>(list->size()) ? (*list)[static_cast<size_t>(i)] : nullptr;
  }

 private:
  std::array<std::optional<std::vector<T*>>, 4> lists_;
};

}  // namespace hqz
