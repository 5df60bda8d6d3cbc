#pragma once
// The lists of visible items (fields, columns, member records) of a view,
// one per output device Screen .. Excel, built once and thrown away when the
// items or the formats change. The items belong elsewhere: the lists only
// refer to them, and clearing a list never frees an item.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/base/exception.h"
#include "records/views/visibility.h"

namespace hqz {

inline bool IsOutputDevice(TDisplayDevice device) { return device >= iv_Screen && device <= iv_Excel; }

template <class T>
class TVisibleItemsCollections {
 public:
  using TList = std::vector<T*>;  // not owning

  // The list of a device, or none (never made, or not a device Screen .. Excel).
  const TList* Get(TDisplayDevice device) const {
    if (!IsOutputDevice(device)) return nullptr;
    const auto& list = lists_[device - iv_Screen];
    return list ? &*list : nullptr;
  }
  // Replaces the list of a device; ERangeError for devices other than Screen .. Excel.
  void Set(TDisplayDevice device, TList list) { Slot(device) = std::move(list); }
  // Appends an item to the list of a device, making the list on first use.
  void Append(TDisplayDevice device, T* item) {
    auto& list = Slot(device);
    if (!list) list.emplace();
    list->push_back(item);
  }
  // Every device without list.
  void Clear() { lists_ = {}; }
  // 0 for a device without list.
  int32_t CountOn(TDisplayDevice device) const {
    const TList* list = Get(device);
    return list ? static_cast<int32_t>(list->size()) : 0;
  }
  // Null outside the list.
  T* ItemOn(TDisplayDevice device, int32_t i) const {
    const TList* list = Get(device);
    return list && i >= 0 && i < static_cast<int32_t>(list->size()) ? (*list)[static_cast<size_t>(i)] : nullptr;
  }

 private:
  std::optional<TList>& Slot(TDisplayDevice device) {
    if (!IsOutputDevice(device)) RaiseRangeError();
    return lists_[device - iv_Screen];
  }

  std::array<std::optional<TList>, 4> lists_;
};

}  // namespace hqz
