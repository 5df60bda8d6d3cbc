#pragma once
// Rooms of the rooms module's tree, every input with its text (the module
// evaluates the texts) for the tests of a recalculation that
// reaches beyond the room: walls of catalogue U 1.3 W/(m2 K), the design
// outdoor temperature -20 °C, EN 12831, no thermal bridges.
#include <memory>
#include <string>

#include "core/text/value_text.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/bc_item_test_room.h"
#include "rooms/room/dat_room.h"
#include "rooms/rooms_startup.h"

namespace hqz::test {

class TRoomModuleTest : public TComponentTest {
 protected:
  void SetUp() override {
    TComponentTest::SetUp();
    SetBridgeOptions(false);
    SetNorm(1);
    StartRooms();
    module = std::make_unique<TDM_DatRoom>();
  }
  void TearDown() override {
    module.reset();
    ResetRoomModuleHooks();
    TComponentTest::TearDown();
  }
  // A part appended to the module's tree at Level.
  template <class T>
  T& AddPart(std::unique_ptr<T> part, const std::string& symbol, int32_t level) {
    part->SetSymbol(symbol);
    part->SetTreeLevel(level);
    T& added = *part;
    module->CatAll().InsertItem(std::move(part));
    module->SyncTree();
    Edited();
    return added;
  }
  // A room of F m2 and 3 m high at Ti °C; unheated (heating type 8)
  // without Ti.
  TDatRoom& AddRoom(const std::string& symbol, double f, double ti = kNoValueFloat, int32_t level = 0) {
    auto room = std::make_unique<TDatRoom>();
    const bool heated = !IsNoValueFloat(ti);
    room->SetD_HeatingType(heated ? 1 : 8);
    room->D_ForTiH = heated ? FloatToTextTrim(ti) : "";
    room->D_TiH = ti;
    room->D_ForHs = "3";
    room->D_Hs = 3;
    room->D_F = f;
    room->SetD_ForF(FloatToTextTrim(f));
    room->SetD_HeatImpairment(0);
    return AddPart(std::move(room), symbol, level);
  }
  // A wall of L m x 3 m of the room (orientation N), outside or towards
  // the room Other, which gets the same wall.
  static TDatBCItem_InRoom& AddWall(TDatRoom& room, double l, TDatRoom* other = nullptr) {
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(&room);
    TDatBCItem& c = *entry->Component();
    c.SetD_DisplaySymbol(other ? "SW1" : "SZ1");
    c.D_L_F = l, c.SetD_ForL_F(FloatToTextTrim(l));
    c.D_H = 3, c.SetD_ForH("3");
    c.D_No = 1, c.SetD_ForNo("1");
    c.SetD_Orient(other ? 9 : 0);
    TDatBCItem_InRoom& ref = *entry;
    room.Components().Add(std::move(entry));
    if (other) {
      ref.SetD_ForTeH(other->GetSymbol());
      hqz::AddComponent(*other, c);
    }
    Edited();
    return ref;
  }

  std::unique_ptr<TDM_DatRoom> module;
};

}  // namespace hqz::test
