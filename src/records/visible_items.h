#pragma once
// The lists of visible items (fields, columns) of a view, one per output
// device Screen .. Excel, built once and freed when the items or the formats
// change.
#include <array>
#include <memory>

#include "core/collections/object_collection.h"
#include "records/visibility.h"

namespace hqz {

class TVisibleItemsCollections {
 public:
  TVisibleItemsCollections() = default;
  TVisibleItemsCollections(const TVisibleItemsCollections&) = delete;
  TVisibleItemsCollections& operator=(const TVisibleItemsCollections&) = delete;

  // The list of a device, or none; none for devices other than Screen .. Excel.
  TObjectCollection* Get(TDisplayDevice device) const;
  // Takes the list of a device over (freeing the one it replaces); ERangeError
  // for devices other than Screen .. Excel.
  void Set(TDisplayDevice device, std::unique_ptr<TObjectCollection> collection);
  // Frees the lists of all four devices with their items.
  void Clear();

 private:
  std::array<std::unique_ptr<TObjectCollection>, 4> lists_;
};

}  // namespace hqz
