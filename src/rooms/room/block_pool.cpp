#include "rooms/room/block_pool.h"

#include <algorithm>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define HQZ_BLOCKS_APART 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HQZ_BLOCKS_APART 1
#endif
#endif

namespace hqz {
namespace {

constexpr std::size_t kMaxChunkBlocks = 1024;

}  // namespace

TBlockPool::TBlockPool(std::size_t size, std::size_t align)
    : size_(std::max((size + align - 1) / align * align, sizeof(TFree))), align_(align) {}

void* TBlockPool::Take() {
#ifdef HQZ_BLOCKS_APART
  return ::operator new(size_, std::align_val_t(align_));
#else
  if (!free_) Grow();
  TFree* block = free_;
  free_ = block->Next;
  // The next Take reads the link in the next block: a block given back long
  // ago is out of the cache, so it is fetched while the caller fills this one.
  if (free_) __builtin_prefetch(free_, 1);
  return block;
#endif
}

void TBlockPool::Give(void* block) noexcept {
  if (!block) return;
#ifdef HQZ_BLOCKS_APART
  ::operator delete(block, std::align_val_t(align_));
#else
  TFree* free = static_cast<TFree*>(block);
  free->Next = free_;
  free_ = free;
#endif
}

void TBlockPool::Grow() {
  char* chunk = static_cast<char*>(::operator new(size_ * chunkBlocks_, std::align_val_t(align_)));
  // Given back to front, so that the blocks go out in the order of their addresses.
  for (std::size_t i = chunkBlocks_; i-- > 0;) Give(chunk + i * size_);
  chunkBlocks_ = std::min(chunkBlocks_ * 2, kMaxChunkBlocks);
}

}  // namespace hqz
