// The block pool of the rooms, components and room entries: every block
// held at once is its own, on its alignment, whole, across the growth of the
// pool, and blocks given back serve again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/block_pool.h"
#include "rooms/room/dat_room.h"

namespace hqz::test {
namespace {

struct TCase {
  size_t Size, Align, Count;
};

TEST(BlockPoolTest, BlocksHeldAtOnceAreApartAlignedAndWhole) {
  for (const TCase& c : {TCase{1, 8, 10}, TCase{100, 64, 300}, TCase{832, 64, 2000}, TCase{24, 16, 5000}}) {
    SCOPED_TRACE(c.Size);
    TBlockPool pool(c.Size, c.Align);
    for (int round = 0; round < 2; ++round) {  // the second round takes given blocks again
      std::vector<unsigned char*> blocks;
      for (size_t i = 0; i < c.Count; ++i) {
        auto* b = static_cast<unsigned char*>(pool.Take());
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % c.Align, 0u);
        std::memset(b, static_cast<int>(i & 0xFF), c.Size);
        blocks.push_back(b);
      }
      for (size_t i = 0; i < blocks.size(); ++i) ASSERT_EQ(blocks[i][c.Size - 1], static_cast<unsigned char>(i & 0xFF));
      std::vector<unsigned char*> sorted = blocks;
      std::sort(sorted.begin(), sorted.end());
      for (size_t i = 1; i < sorted.size(); ++i) ASSERT_GE(sorted[i] - sorted[i - 1], static_cast<std::ptrdiff_t>(c.Size));
      for (unsigned char* b : blocks) pool.Give(b);
    }
    pool.Give(nullptr);
  }
}

TEST(BlockPoolTest, ComponentsAndEntriesKeepTheirHotLineAlignment) {
  std::vector<std::unique_ptr<TDatBCItem_InRoom>> entries;
  for (int i = 0; i < 100; ++i) {
    entries.push_back(std::make_unique<TDatBCItem_InRoom>());
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(entries.back().get()) % alignof(TDatBCItem_InRoom), 0u);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(entries.back()->Component()) % alignof(TDatBCItem), 0u);
  }
  EXPECT_EQ(alignof(TDatBCItem), 64u);
  EXPECT_EQ(alignof(TDatBCItem_InRoom), 64u);
}

// A room class of another size takes the general allocator, beside the
// rooms of the pool.
struct TLargerRoom : TDatRoom {
  unsigned char Extra[512];
};

TEST(BlockPoolTest, RoomsAndRoomsOfALargerClassStayWhole) {
  for (int round = 0; round < 2; ++round) {  // the second round takes given blocks again
    std::vector<std::unique_ptr<TDatRoom>> rooms;
    for (int i = 0; i < 300; ++i) {
      if (i % 3 == 0) {
        auto larger = std::make_unique<TLargerRoom>();
        std::memset(larger->Extra, i & 0xFF, sizeof(larger->Extra));
        rooms.push_back(std::move(larger));
      } else {
        rooms.push_back(std::make_unique<TDatRoom>());
      }
      rooms.back()->SetSymbol("P" + std::to_string(i));
    }
    for (int i = 0; i < 300; ++i) {
      ASSERT_EQ(rooms[static_cast<size_t>(i)]->GetSymbol(), "P" + std::to_string(i));
      if (const auto* larger = dynamic_cast<const TLargerRoom*>(rooms[static_cast<size_t>(i)].get())) {
        for (unsigned char b : larger->Extra) ASSERT_EQ(b, static_cast<unsigned char>(i & 0xFF));
      }
    }
  }
}

}  // namespace
}  // namespace hqz::test
