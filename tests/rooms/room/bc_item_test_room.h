#pragma once
// A room for the component tests: it owns its component entries and thermal
// bridges and answers the room values the components read with plain
// fields. Its destructor tells every entry to drop its links first, as a
// room does.
#include <memory>
#include <string>

#include "catalogs/physics/modules/bc_module.h"
#include "core/base/core_globals.h"
#include "core/collections/object_collection.h"
#include "project/buildparts/global_data_scope.h"
#include "project/common/dat_common.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"
#include "rooms/placed/placed_test.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"
#include "rooms/room/bc_item_room.h"
#include "rooms/room/room_bridges.h"

namespace hqz::test {

class TTestRoom : public TStreamableObject, public IComponentRoom {
 public:
  explicit TTestRoom(std::string symbol = "P1") : Symbol(std::move(symbol)) {}
  ~TTestRoom() override {
    for (int32_t i = 0; i < Entries.Count(); ++i) static_cast<TDatBCItem_InRoom*>(Entries.At(i))->DropLinks();
  }
  TStreamableObject* RoomObject() override { return this; }
  TObjectCollection& ComponentEntries() override { return Entries; }
  TObjectCollection& ThermalBridges() override { return Bridges; }
  std::string RoomSymbol() const override { return Symbol; }
  void ComponentsChanged() override { ++Changes; }
  double RoomTiH() const override { return TiH; }
  double RoomTiC() const override { return TiC; }
  double RoomHK() const override { return HK; }
  double RoomHs() const override { return Hs; }
  double RoomTGrad() const override { return TGrad; }
  double RoomZ() const override { return 1; }
  double RoomZG() const override { return kNoValueFloat; }
  double RoomZGW() const override { return kNoValueFloat; }
  double RoomCalculatedP() const override { return kNoValueFloat; }
  double RoomCalculatedA() const override { return kNoValueFloat; }
  double RoomV() const override { return 50; }
  int32_t RoomHeatingType() const override { return HeatingType; }
  bool RoomIsHeated() const override { return Heated; }
  bool RoomIsBasement() const override { return false; }
  bool RoomFloorBelowGround() const override { return false; }
  bool RoomOnUpperStorey() const override { return Upstairs; }
  bool RoomOnGroundFloor() const override { return GroundFloor; }
  const TStreamableObject* RoomGroup() const override { return nullptr; }
  int32_t RoomGroupQregType() const override { return kNoValueInt; }

  // A new entry of its own component, appended.
  TDatBCItem_InRoom& Add(const std::string& symbol) {
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(this);
    entry->Component()->SetD_DisplaySymbol(symbol);
    ++CoreGlobals().DataVersion;
    TDatBCItem_InRoom& ref = *entry;
    Entries.Add(std::move(entry));
    return ref;
  }

  std::string Symbol;
  double TiH = 20, TiC = 26, HK = kNoValueFloat, Hs = 3, TGrad = 0;
  int32_t HeatingType = 1;
  bool Heated = true, Upstairs = false, GroundFloor = true;
  int32_t Changes = 0;
  // Declared last: freed first, so the entries outlive no bridge list.
  TObjectCollection Bridges;
  TObjectCollection Entries;
};

// The placed-data catalogue with the global building data and the common
// data, design outdoor temperature -20 °C.
class TComponentTest : public TPlacedTest {
 protected:
  void SetUp() override {
    TPlacedTest::SetUp();
    scope = std::make_unique<TGlobalDataScope>();
    common = std::make_unique<TDM_DatCommon>();
    common->Clear();
    common->Te = -20;
    common->Tem = 7.6;
    BCItemModuleLinks() = TBCItemModuleLinks{};
    for (auto [symbol, typ] : {std::pair{"SZ1", 15}, {"OK1", 3}, {"SW1", 14}, {"DACH1", 4}, {"PG1", 5}})
      AddComponent(symbol, typ);
  }
  void TearDown() override {
    BCItemModuleLinks() = TBCItemModuleLinks{};
    common.reset();
    scope.reset();
    TPlacedTest::TearDown();
  }
  TDM_DatGlobalHQZ& Global() { return *scope->Global; }
  void SetBridgeOptions(bool on) {
    Global().PF_CalcThermalBridges->SetAsBoolean(on);
    Global().PF_SimpleCalcThermalBridges->SetAsBoolean(on);
    Global().PF_CalcAutoThermalBridges->SetAsBoolean(on);
    Edited();
  }
  static void SetNorm(int32_t norm) {
    DM_CatBC()->PF_QNorm->SetAsInteger(norm);
    Edited();
  }
  // Every edit of project data raises the data version, so the values the
  // components keep are computed again.
  static void Edited() { ++CoreGlobals().DataVersion; }

  std::unique_ptr<TGlobalDataScope> scope;
  std::unique_ptr<TDM_DatCommon> common;
};

}  // namespace hqz::test
