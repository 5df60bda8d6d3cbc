#pragma once
// Starts loading memory a calculation is about to read. A building's many
// systems, their items and rows lie apart on the heap; read one after
// another, each waits for the last, while announced together they load at
// once. Only a hint: nothing is read, and an address past an object is harmless.
#include <cstddef>

namespace hqz {

inline constexpr size_t kCacheLine = 64;

inline void PrefetchBytes(const void* p, size_t bytes) {
  const char* c = static_cast<const char*>(p);
#pragma GCC unroll 32
  for (size_t offset = 0; offset < bytes; offset += kCacheLine) __builtin_prefetch(c + offset);
}

}  // namespace hqz
