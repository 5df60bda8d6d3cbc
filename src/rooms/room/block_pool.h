#pragma once
// Blocks of one size and alignment for the objects a project holds by the
// ten thousand and makes and frees together: the components and the room
// entries. Both keep their hot values on a cache line of their own, and the
// general allocator serves such over-aligned sizes slowly (no per-thread
// cache, a split on every allocation). A freed block is kept for the next
// object of its class; the blocks stay with the program. The engine is
// single-threaded. Under the address sanitizer each block is an allocation
// of its own, so that misuse is still caught.
#include <cstddef>
#include <new>

namespace hqz {

class TBlockPool {
 public:
  TBlockPool(std::size_t size, std::size_t align);
  TBlockPool(const TBlockPool&) = delete;
  TBlockPool& operator=(const TBlockPool&) = delete;

  void* Take();
  void Give(void* block) noexcept;

  // The one pool of T's blocks, made on first use and never freed, so that
  // objects freed at the program's end still find it.
  template <class T>
  static TBlockPool& Of() {
    static TBlockPool* const pool = new TBlockPool(sizeof(T), alignof(T));
    return *pool;
  }

  // For the class operators new and delete of a class T that others derive
  // from: a block of T's own size comes from T's pool, one of a derived
  // class of another size from the general allocator.
  template <class T>
  static void* TakeFor(std::size_t size) {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    return size == sizeof(T) ? Of<T>().Take() : ::operator new(size);
  }
  template <class T>
  static void GiveFor(void* block, std::size_t size) noexcept {
    if (size == sizeof(T)) Of<T>().Give(block);
    else ::operator delete(block);  // unsized: not every compiler enables sized deallocation
  }

 private:
  struct TFree {
    TFree* Next;
  };
  void Grow();

  std::size_t size_;
  std::size_t align_;
  std::size_t chunkBlocks_ = 64;  // the blocks of the next chunk; doubles up to a limit
  TFree* free_ = nullptr;
};

}  // namespace hqz
