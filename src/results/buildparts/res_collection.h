#pragma once
// A collection of result objects read in the collection form of the results
// file: each item with its class id, owned by the collection, its owner the
// object that reads the collection. An item of another class than T is a
// damaged stream; the count is checked against the bytes left by the
// collection's own read before anything is reserved.
#include "core/collections/object_collection.h"
#include "core/stream/object_stream.h"

namespace hqz {

template <class T>
class TResCollection : public TObjectCollection {
 public:
  explicit TResCollection(TStreamableObject* owner) : owner_(owner) {}
  T* Item(int32_t index) const { return static_cast<T*>(At(index)); }

 protected:
  std::unique_ptr<TStreamableObject> GetItemExt(TObjectStream& stream) override {
    return stream.Checked<T>(stream.GetOwned(owner_));
  }

 private:
  TStreamableObject* owner_;  // not owned
};

}  // namespace hqz
