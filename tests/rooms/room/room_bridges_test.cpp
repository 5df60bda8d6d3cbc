// Thermal bridges of rooms: the four slots of a component entry, the owner
// index of the stream forms, relinking after loading.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "core/stream/object_stream.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/bc_item_test_room.h"

namespace hqz::test {
namespace {

TDatThermalBridge* AddBridge(TTestRoom& room) {
  auto bridge = std::make_unique<TDatThermalBridge>();
  TDatThermalBridge* raw = bridge.get();
  room.Bridges.Add(std::move(bridge));
  return raw;
}

TEST_F(TComponentTest, SlotTwoCreatesTheBlockAndClearingItFreesIt) {
  TTestRoom room;
  TDatBCItem_InRoom& wall = room.Add("SZ1");
  TDatThermalBridge* bridge = AddBridge(room);
  bridge->SetOwner(&wall);
  EXPECT_EQ(wall.Bridges(), nullptr);
  wall.SetBridgeAt(2, bridge);
  ASSERT_NE(wall.Bridges(), nullptr);
  EXPECT_EQ(wall.GetBridgeAt(2), bridge);
  EXPECT_EQ(wall.GetBridgeAt(4), nullptr);  // position 4 is slot 0
  EXPECT_EQ(bridge->Block(), wall.Bridges());
  // Clearing the slot frees the bridge out of the room and the empty block.
  wall.SetBridgeAt(2, nullptr);
  EXPECT_EQ(wall.Bridges(), nullptr);
  EXPECT_EQ(room.Bridges.Count(), 0);
  EXPECT_TRUE(wall.AttachedBridges().empty());
}

// A block freed with a bridge in a slot cuts the bridge's link to it; the
// bridge (held elsewhere) stays.
TEST_F(TComponentTest, AFreedBlockCutsTheSlotsOfBridgesThatStay) {
  TDatThermalBridge bridge;
  {
    TDatBCThermalBridges block;
    block.SetSlot(1, &bridge);
    EXPECT_EQ(bridge.Block(), &block);
    EXPECT_FALSE(block.IsEmpty());
  }
  EXPECT_EQ(bridge.Block(), nullptr);
}

// Bridges start on their own cache lines, copies too, and a copy is a whole
// bridge of the same class.
TEST(RoomBridgePool, BridgesAndTheirCopiesStartOnACacheLine) {
  EXPECT_EQ(alignof(TDatThermalBridge), 64u);
  EXPECT_LE(sizeof(TDatThermalBridge), 448u);
  std::vector<std::unique_ptr<TStreamableObject>> held;
  for (int i = 0; i < 100; ++i) {
    auto bridge = std::make_unique<TDatThermalBridge>();
    bridge->SetPresetSymbol("IW" + std::to_string(i));
    std::unique_ptr<TStreamableObject> copy;
    bridge->GetCopy(copy);
    ASSERT_NE(dynamic_cast<TDatThermalBridge*>(copy.get()), nullptr);
    EXPECT_EQ(static_cast<TDatThermalBridge&>(*copy).GetPresetSymbol(), "IW" + std::to_string(i));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bridge.get()) % 64, 0u) << i;
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(copy.get()) % 64, 0u) << i;
    held.push_back(std::move(bridge));
    held.push_back(std::move(copy));
  }
  held.clear();
  auto again = std::make_unique<TDatThermalBridge>();
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(again.get()) % 64, 0u);
}

TEST_F(TComponentTest, ABridgeThatGoesLeavesItsSlotAndItsOwner) {
  TTestRoom room;
  TDatBCItem_InRoom& wall = room.Add("SZ1");
  TDatThermalBridge* bridge = AddBridge(room);
  bridge->SetOwner(&wall);
  wall.SetBridgeAt(0, bridge);
  room.Bridges.FreeAll();
  EXPECT_EQ(wall.GetBridgeAt(0), nullptr);
  EXPECT_TRUE(wall.AttachedBridges().empty());
}

// The owner index: its own integer from 4.01 on; below that in D_ForEl,
// which reads back blank. An index outside the room's entries, negative
// ones included, and a text that is no number remove the bridge.
TEST_F(TComponentTest, OwnerIndexOfTheStreamForms) {
  const struct {
    int Version;
    const char* ElText;  // written over the owner index in the old form
    int32_t Owner;       // the entry the bridge ends with, -1 none
  } cases[] = {{0, nullptr, 3}, {-2, nullptr, 3}, {-4, nullptr, 3}, {-4, "x", -1}, {-4, "-2", -1}, {-4, "7", -1},
               {-3, "1", 1}};
  for (const auto& c : cases) {
    TTestRoom room;
    for (int i = 0; i < 4; ++i) room.Add("SZ1");
    auto* owner = static_cast<TDatBCItem_InRoom*>(room.Entries.At(3));
    TDatThermalBridge* bridge = AddBridge(room);
    bridge->SetD_ForEl("1.2");
    bridge->SetOwner(owner);
    owner->SetBridgeAt(1, bridge);

    auto out = TObjectStream::CreateMemory();
    out->Version = c.Version;
    owner->Bridges()->Store(*out);
    std::string bytes = out->MemoryData();
    EXPECT_EQ(bridge->GetD_ForEl(), "1.2");  // restored after the write
    if (c.ElText) {
      // The old form carries "3" in D_ForEl; write the case's text instead.
      TDatThermalBridge other;
      other.SetD_ForEl(c.ElText);
      auto o = TObjectStream::CreateMemory();
      o->Version = c.Version;
      o->WriteBoolean(false);
      o->WriteBoolean(true);
      other.TDatThermalBridge0::Store(*o);  // the old form: the text as it stands
      o->WriteBoolean(false);
      o->WriteBoolean(false);
      bytes = o->MemoryData();
    }

    TTestRoom target;
    for (int i = 0; i < 4; ++i) target.Add("SZ1");
    auto* entry = static_cast<TDatBCItem_InRoom*>(target.Entries.At(0));
    auto in = TObjectStream::CreateMemory(bytes);
    in->Version = c.Version;
    TDatBCThermalBridges block(entry);
    block.LoadFor(entry, *in);
    TDatThermalBridge* read = block.At(1);
    ASSERT_NE(read, nullptr);
    if (c.Version < -2) {
      EXPECT_EQ(read->GetD_ForEl(), "") << c.Version;
    }
    block.RelinkAfterLoad(target.Entries);
    if (c.Owner < 0) {
      EXPECT_EQ(block.At(1), nullptr) << c.ElText;
    } else {
      ASSERT_EQ(block.At(1), read) << c.Version << (c.ElText ? c.ElText : "");
      EXPECT_EQ(read->OwnerEntry(), target.Entries.At(c.Owner)) << c.Version;
      block.SetSlot(1, nullptr);
    }
  }
}

TEST_F(TComponentTest, StoredEntryWithABridgeReadsBack) {
  TTestRoom room;
  TDatBCItem_InRoom& wall = room.Add("SZ1");
  wall.SetD_ForTeH("T=5");
  TDatThermalBridge* bridge = AddBridge(room);
  bridge->SetOwner(&wall);
  wall.SetBridgeAt(3, bridge);
  auto out = TObjectStream::CreateMemory();
  wall.Store(*out);
  TTestRoom target;
  auto entry = std::make_unique<TDatBCItem_InRoom>();
  auto in = TObjectStream::CreateMemory(out->MemoryData());
  entry->Load(*in);
  TDatBCItem_InRoom& read = *entry;
  read.SetRoom(&target);
  target.Entries.Add(std::move(entry));
  EXPECT_EQ(read.GetD_ForTeH(), "5");
  EXPECT_EQ(read.Component()->GetDisplaySymbol(), "SZ1");
  ASSERT_NE(read.GetBridgeAt(3), nullptr);
  read.Bridges()->RelinkAfterLoad(target.Entries);
  ASSERT_NE(read.GetBridgeAt(3), nullptr);  // owner index 0: the entry itself
  EXPECT_EQ(read.GetBridgeAt(3)->OwnerEntry(), &read);
}

// A bridge the room owns itself takes the room's indoor temperature and the
// design outdoor temperature for a junction above the ground.
TEST_F(TComponentTest, ABridgeOfTheRoomItselfTakesTheRoomsTemperatures) {
  TCatThermalBridgeItem corner;
  corner.SetSymbol("C1");
  corner.SetTyp(2);
  corner.PsiE = 0.1;
  const auto find = PhysicsGlobals().FindThermalBridge;
  PhysicsGlobals().FindThermalBridge = [&corner](const std::string& symbol) {
    return symbol == "C1" ? &corner : nullptr;
  };
  TDatRoom room;
  room.SetD_HeatingType(1);
  room.D_ForTiH = "20", room.D_TiH = 20;
  auto made = std::make_unique<TDatThermalBridge>();
  TDatThermalBridge& bridge = *made;
  room.Bridges().Add(std::move(made));
  bridge.SetOwner(&room);
  bridge.SetD_DisplaySymbol("C1");
  bridge.SetD_ForLl("2.5");
  bridge.SetD_Ll(2.5);
  EXPECT_EQ(bridge.GetTeH(), -20);
  EXPECT_EQ(bridge.GetdTH(), 40);
  EXPECT_DOUBLE_EQ(bridge.GetQt(), 2.5 * 0.1 * 40);
  PhysicsGlobals().FindThermalBridge = find;
}

}  // namespace
}  // namespace hqz::test
