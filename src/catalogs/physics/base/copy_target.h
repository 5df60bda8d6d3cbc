#pragma once
// The GetCopy protocol for classes whose descendants add no fields of their
// own: Dest is created of the copied object's own class when it is empty.
#include <memory>

#include "core/objects/streamable.h"

namespace hqz {

template <class T>
T& CopyTarget(std::unique_ptr<TStreamableObject>& dest, const T& self) {
  if (!dest) dest = self.ClassType().CreateInstance();
  return static_cast<T&>(*dest);
}

}  // namespace hqz
