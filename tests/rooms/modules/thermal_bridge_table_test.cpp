// The bridge symbol of a room's thermal-bridge row against the program's
// bridge catalogue: an automatic row takes only its preset type or type 254.
#include "rooms/modules/thermal_bridge_table.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "core/checks/check_result.h"
#include "core/messages/message_box.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "rooms/calc/calc_project.h"
#include "rooms/modules/bc_item_table.h"
#include "rooms/room/room_bridges.h"

namespace hqz::test {
namespace {

class ThermalBridgeTableTest : public TCalcProjectTest {
 protected:
  void SetUp() override {
    TCalcProjectTest::SetUp();
    TDM_CatThermalBridge* catalogue = DM_CatThermalBridge();
    ASSERT_NE(catalogue, nullptr);
    for (const auto& [symbol, typ] : {std::pair{"C1", 2}, {"IW1", 4}, {"NC1", kBridgeTypNotCalculated}}) {
      auto item = std::make_unique<TCatThermalBridgeItem>();
      item->SetSymbol(symbol);
      item->SetTyp(typ);
      catalogue->Cat().InsertItem(std::move(item));
    }
    room = &AddRoom("1.01", 20, 12, 3);
    for (const int32_t preset : {2, -1}) {
      auto bridge = std::make_unique<TDatThermalBridge>();
      if (preset >= 0) bridge->SetPresetTyp(preset);
      room->Bridges().Add(std::move(bridge));
      static_cast<TDatThermalBridge*>(room->Bridges().At(room->Bridges().Count() - 1))->SetOwner(room);
    }
    rooms->Records().R_Data().LinkObject(room);
  }
  void TearDown() override {
    rooms->Records().R_Data().LinkObject(nullptr);
    TCalcProjectTest::TearDown();
  }
  TDatThermalBridge& Row(int32_t i) const { return *static_cast<TDatThermalBridge*>(room->Bridges().At(i)); }
  TDatRoom* room = nullptr;
};

TEST_F(ThermalBridgeTableTest, AnAutomaticRowTakesOnlyItsTypeOrTheNotCalculatedOne) {
  ThermalBridgeTable(*rooms);
  TCustomQKField& field = *rooms->Records().R_ThermalBridge().FindField("PF_TBDisplaySymbol");
  TDM_CatThermalBridge& catalogue = *DM_CatThermalBridge();
  const struct {
    int32_t Row;
    const char* Text;
    bool Accepted;
  } cases[] = {{0, "C1", true}, {0, "nc1", true}, {0, "IW1", false}, {1, "IW1", true}, {1, "C1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Text) + " row " + std::to_string(c.Row));
    CheckResult().Clear();
    const uint8_t result = CheckBridgeSymbol(*rooms, field, Row(c.Row), c.Text, false, false);
    EXPECT_EQ(result == 0, c.Accepted);
    if (!c.Accepted) {
      EXPECT_EQ(CheckResult().GetText(),
                FormatMessageId(MakeMessageId(kLevelCodeError, 1191),
                                {"1.01", "IW1", catalogue.BridgeTypeCaption(4), catalogue.BridgeTypeCaption(2)}));
    }
  }
  // The record's field asks the same of the linked row.
  rooms->Records().R_ThermalBridge().LinkObject(&Row(0));
  EXPECT_NE(field.CheckText("IW1", false, false), 0);
  EXPECT_EQ(field.CheckText("C1", false, false), 0);
  rooms->Records().R_ThermalBridge().LinkObject(nullptr);
}

TEST_F(ThermalBridgeTableTest, TheIncrementsListFollowsTheComponentsType) {
  TDM_CatThermalBridge& b = *DM_CatThermalBridge();
  const struct {
    int32_t Typ;
    TLookUp *En, *Pn;
  } cases[] = {
      {15, &b.LUp_TBEN_12831_SZAndSZG(), &b.LUp_TBPN_B_03406()},
      {13, &b.LUp_TBEN_12831_SZAndSZG(), nullptr},
      {1, &b.LUp_TBEN_12831_TeGlass(), nullptr},
      {3, &b.LUp_TBEN_12831_TeGlass(), nullptr},
      {4, &b.LUp_TBEN_12831_DachSTD(), nullptr},
      {11, &b.LUp_TBEN_12831_DachSTD(), nullptr},
      {12, &b.LUp_TBEN_12831_DachSTD(), nullptr},
      {9, &b.LUp_TBEN_12831_StrNP(), nullptr},
      {14, nullptr, nullptr},
      {0, nullptr, nullptr},
      {5, nullptr, nullptr},
      {kNoValueInt, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DUtbLookUpFor(c.Typ, false), c.En) << c.Typ;
    EXPECT_EQ(DUtbLookUpFor(c.Typ, true), c.Pn) << c.Typ;
  }
}

}  // namespace
}  // namespace hqz::test
