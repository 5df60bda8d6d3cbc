// The block pool of the rooms, their ventilation systems and emitters,
// components and room entries: every block held at once is its own, on its
// alignment, whole, across the growth of the pool, and blocks given back
// serve again.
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
#include "rooms/room/rad_in_room.h"
#include "rooms/room/room_vent_system.h"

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
  // Four cache lines: the room stream makes and frees them by the ten thousand.
  EXPECT_LE(sizeof(TDatBCItem_InRoom), 256u);
  // Eight cache lines for a component: its hot line and seven more.
  EXPECT_LE(sizeof(TDatBCItem), 512u);
}

// Classes of another size take the general allocator, beside the objects
// of the pool: a room, a room ventilation system, a room's emitter and its
// entry with more data.
template <class T>
struct TLarger : T {
  unsigned char Extra[512];
};

template <class T>
void CheckPoolBesideLargerClass() {
  for (int round = 0; round < 2; ++round) {  // the second round takes given blocks again
    std::vector<std::unique_ptr<T>> objects;
    std::vector<const T*> addresses;
    for (int i = 0; i < 300; ++i) {
      if (i % 3 == 0) {
        auto larger = std::make_unique<TLarger<T>>();
        std::memset(larger->Extra, i & 0xFF, sizeof(larger->Extra));
        objects.push_back(std::move(larger));
      } else {
        objects.push_back(std::make_unique<T>());
      }
      objects.back()->Owner = objects.back().get();
      addresses.push_back(objects.back().get());
    }
    for (size_t i = 0; i < objects.size(); ++i) {
      ASSERT_EQ(objects[i]->Owner, addresses[i]);
      if (const auto* larger = dynamic_cast<const TLarger<T>*>(objects[i].get())) {
        for (unsigned char b : larger->Extra) ASSERT_EQ(b, static_cast<unsigned char>(i & 0xFF));
      }
    }
    std::sort(addresses.begin(), addresses.end());
    EXPECT_EQ(std::adjacent_find(addresses.begin(), addresses.end()), addresses.end());
  }
}

TEST(BlockPoolTest, RoomsVentSystemsAndEmittersBesideLargerClassesStayWhole) {
  CheckPoolBesideLargerClass<TDatRoom>();
  CheckPoolBesideLargerClass<TDatRoomVentSystem>();
  CheckPoolBesideLargerClass<TDatRadItem>();
  CheckPoolBesideLargerClass<TDatRad_InRoom>();
}

}  // namespace
}  // namespace hqz::test
