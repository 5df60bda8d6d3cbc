// Thermal bridges of rooms: the four slots of a component entry, the owner
// index of the stream forms, relinking after loading, the automatic bridge
// of a junction whose other component is replaced.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_parts.h"
#include "rooms/room/bc_item_test_room.h"
#include "rooms/room/corner_bridge.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_module_fixture.h"

namespace hqz::test {
namespace {

// Enters the parts of a written project nowhere; finds none.
class TNoParts final : public IProjectParts {
 public:
  void WritePartPosition(TObjectStream& /*stream*/, int32_t /*part*/) override {}
  bool SeekPart(TObjectStream& /*stream*/, int32_t /*part*/) override { return false; }
};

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
  test::TCornerBridge corner;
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
}

// ---- automatic bridges at a junction with another component ----

class JunctionBridges : public TRoomModuleTest {
 protected:
  void SetUp() override {
    TRoomModuleTest::SetUp();
    AddComponent("STRZ1", 9);
    Global().PF_CalcThermalBridges->SetAsBoolean(true);
    Global().PF_SimpleCalcThermalBridges->SetAsBoolean(false);
    Global().PF_CalcAutoThermalBridges->SetAsBoolean(true);
    Edited();
    find_ = PhysicsGlobals().FindThermalBridge;
    PhysicsGlobals().FindThermalBridge = [this](const std::string& symbol) {
      return symbol == junction.GetSymbol() ? &junction : nullptr;
    };
  }
  void TearDown() override {
    PhysicsGlobals().FindThermalBridge = find_;
    TRoomModuleTest::TearDown();
  }
  // A horizontal row of A m2 of the catalogue component.
  static TDatBCItem_InRoom& AddCeiling(TDatRoom& room, const std::string& symbol, double a) {
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(&room);
    TDatBCItem& c = *entry->Component();
    c.SetD_DisplaySymbol(symbol);
    c.D_L_F = a, c.SetD_ForL_F(FloatToTextTrim(a));
    c.D_No = 1, c.SetD_ForNo("1");
    c.SetD_Orient(8);
    TDatBCItem_InRoom& ref = *entry;
    room.Components().Add(std::move(entry));
    Edited();
    return ref;
  }
  std::string WriteRooms() {
    TNoParts parts;
    auto s = TObjectStream::CreateMemory();
    module->WriteRooms(*s, parts);
    return s->MemoryData();
  }
  TDatRoom& ReadRooms(const std::string& bytes) {
    module->ClearAll();
    auto s = TObjectStream::CreateMemory(bytes);
    module->ReadRooms(*s);
    Edited();
    auto* room = dynamic_cast<TDatRoom*>(module->CatAll().GetItemAt(0));
    room->NotifyChanged();
    return *room;
  }
  static double Transmission(TDatRoom& room) {
    Edited();
    (void)room.GetQHL();
    return room.QT;
  }

  TCatThermalBridgeItem junction;

 private:
  std::function<TCatThermalBridgeItem*(const std::string&)> find_;
};

// The internal wall's bridge at the roof or the external ceiling belongs to
// that component. A row put in place of a removed one gets a bridge of its
// own in the wall's slot, so the loss is that of the first pass, and again
// after the rooms are written and read.
TEST_F(JunctionBridges, AReplacedRowGetsTheInternalWallsBridgeAgain) {
  const struct {
    const char* Ceiling;
    int32_t BridgeTyp, Slot;
  } cases[] = {{"DACH1", 7, 2}, {"STRZ1", 9, 3}};  // IWR at the top, IWFE at the bottom
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Ceiling);
    module.reset();
    module = std::make_unique<TDM_DatRoom>();
    junction.SetSymbol("IW-J");
    junction.SetTyp(c.BridgeTyp);
    junction.PsiE = 0.2;
    // The default bridge of its type of the wall's catalogue component, else
    // of the roof's or ceiling's.
    TDatDefBCThermalBridge* byDefault = nullptr;
    for (const char* symbol : {"SW1", c.Ceiling})
      if (auto* item = dynamic_cast<TCatBCItem*>(cat.FindByDisplaySymbol(symbol)); item && !byDefault)
        byDefault = item->DefaultBridgeByTyp(c.BridgeTyp);
    ASSERT_NE(byDefault, nullptr);
    byDefault->SetD_DisplaySymbol("IW-J");
    TDatRoom& room = AddRoom("P1", 20, 20);
    TDatRoom& next = AddRoom("P2", 20, 20);
    AddWall(room, 4, &next);
    TDatBCItem_InRoom* ceiling = &AddCeiling(room, c.Ceiling, 20);
    // The roof or ceiling to the outside and the bridge along the wall, 40 K
    // across, half of whose psi counts in each room beside the wall; the
    // wall to a room as warm gives nothing.
    const double bridge = 0.2 / 2 * 4 * 40, expected = 20 * 1.3 * 40 + bridge;
    EXPECT_NEAR(Transmission(room), expected, 1e-9);
    EXPECT_NEAR(room.QTl, bridge, 1e-9);

    // Replaced before the room is calculated again.
    RemoveComponentEntry(room, ceiling);
    ceiling = &AddCeiling(room, c.Ceiling, 20);
    EXPECT_NEAR(Transmission(room), expected, 1e-9);
    EXPECT_NEAR(room.QTl, bridge, 1e-9);
    auto* wall = static_cast<TDatBCItem_InRoom*>(room.Components().At(0));
    ASSERT_NE(wall->GetBridgeAt(c.Slot), nullptr);
    EXPECT_EQ(wall->GetBridgeAt(c.Slot)->OwnerEntry(), ceiling);

    TDatRoom& read = ReadRooms(WriteRooms());
    EXPECT_NEAR(Transmission(read), expected, 1e-9);
    byDefault->SetD_DisplaySymbol("");
  }
}

}  // namespace
}  // namespace hqz::test
