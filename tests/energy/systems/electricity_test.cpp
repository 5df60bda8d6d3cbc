// The electricity system: its share-weighted factor, the pricing of
// auxiliary electricity with its items, and the sum of the building's
// auxiliary and lighting electricity at the year step.
#include <gtest/gtest.h>

#include <vector>

#include "energy/systems/fake_ecer.h"
#include "energy/systems/systems_test.h"

namespace hqz::test {
namespace {

constexpr double none = kNoValueFloat;

// One item of the electricity system as the tables give it: Share in percent and W, the factor.
// Either may be none, which leaves it untyped.
struct TCarrier {
  double Share, W;
};

// Fills the system's items by position and adds new ones until there are enough. It never removes
// an item or clears a value, so it expects a fresh system. The caller must call DataChanged before
// reading results.
void SetCarriers(TDatESystem& e, uint8_t instExist, uint8_t multiSystem, const std::vector<TCarrier>& carriers) {
  e.D_InstExist = instExist;
  e.D_MultiSystem = multiSystem;
  while (e.ItemCount() < static_cast<int32_t>(carriers.size())) e.AddNewItem();
  for (size_t i = 0; i < carriers.size(); ++i) {
    TDatCommonSystemItem& item = *e.Item(static_cast<int32_t>(i));
    if (!IsNoValueFloat(carriers[i].Share)) Type(item.D_ForShare, item.D_Share, carriers[i].Share);
    if (!IsNoValueFloat(carriers[i].W)) Type(item.D_ForW, item.D_W, carriers[i].W);
  }
}

class TElectricity : public TSystemsTest {};

// The shares are taken as they stand and not scaled up to 100 %. With 70 % at 3.0 and an item
// without a factor the result is 2.1, where spreading the missing share would give 3.0. With a
// single system the share is ignored, so the first item's 3.0 counts in full.
TEST_F(TElectricity, WequWeighsTheFactorsOfTheCountedItemsByTheirShares) {
  struct TCase {
    const char* Name;
    uint8_t InstExist, MultiSystem;
    std::vector<TCarrier> Carriers;
    double Wequ;
  };
  const TCase cases[] = {
      {"several systems: 70 % at 3.0 and 30 % at 0.7", 1, 1, {{70, 3.0}, {30, 0.7}}, 0.7 * 3.0 + 0.3 * 0.7},
      {"one system: the first item's factor", 1, 0, {{70, 3.0}, {30, 0.7}}, 3.0},
      {"an item without w_i is left out, its share not spread", 1, 1, {{70, 3.0}, {30, none}}, 0.7 * 3.0},
      {"no item has a factor: no value, not 0", 1, 1, {{70, none}, {30, none}}, none},
      {"a new item has no factor", 1, 0, {{none, none}}, none},
      {"without an installation nothing is computed", 0, 1, {{70, 3.0}, {30, 0.7}}, none},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeECer building;
    SetCarriers(building.E, c.InstExist, c.MultiSystem, c.Carriers);
    building.E.DataChanged();
    // The missing value gets its own check, so that a result of 0 can't pass for "no value".
    if (IsNoValueFloat(c.Wequ))
      EXPECT_TRUE(IsNoValueFloat(building.E.GetWequ())) << building.E.GetWequ();
    else
      EXPECT_NEAR(building.E.GetWequ(), c.Wequ, 1e-12);
    EXPECT_EQ(building.E.GetWequ_System(), building.E.GetWequ());
  }
  EXPECT_NEAR(0.7 * 3.0 + 0.3 * 0.7, 2.31, 1e-12);
}

// Heating auxiliaries of 1000 kWh priced with the building's carriers.
TEST_F(TElectricity, AuxiliaryElectricityIsPricedWithEachCountedCarrier) {
  const double eel = 1000;
  struct TCase {
    const char* Name;
    uint8_t MultiSystem;
    std::vector<TCarrier> Carriers;
    // The rows expected in ElectricItems, one for each counted carrier. The final energy is split
    // by share and each part is multiplied by its own factor: 700 and 300 kWh become 2100 and 210,
    // together 2310.
    std::vector<std::array<double, 3>> Rows;  // Share, QK, QP
    double QP_stools;
  };
  const TCase cases[] = {
      {"two carriers",
       1,
       {{70, 3.0}, {30, 0.7}},
       {{70, eel * 0.7, eel * 0.7 * 3.0}, {30, eel * 0.3, eel * 0.3 * 0.7}},
       eel * (0.7 * 3.0 + 0.3 * 0.7)},
      {"one carrier counts alone", 0, {{70, 3.0}, {30, 0.7}}, {{100, eel, eel * 3.0}}, eel * 3.0},
      {"no factor: the final energy stands for the primary energy", 0, {{none, none}}, {{100, eel, eel}}, eel},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The zone has an electricity system too, but pricing goes through GetESystem, which leads to
    // the building's. The carriers are therefore set on the building, before the zone's heating is
    // recalculated with them.
    TFakeECer building, zone(&building, false);
    SetCarriers(building.E, 1, c.MultiSystem, c.Carriers);
    building.E.DataChanged();
    zone.AfforEP = 1000;
    // The pump alone makes up the auxiliary electricity: 0.2 W/m2 for 5000 h on 1000 m2 is 1000
    // kWh.
    TSystemDevice& pump = zone.H.Devices[TDatHSystem::hPompCir];
    Type(pump.ForQel, pump.Qel, 0.2);
    Type(pump.ForTel, pump.Tel, 5000);
    zone.QHN = 10000;
    zone.H.DataChanged();
    ASSERT_DOUBLE_EQ(zone.H.GetEel(), 0.2 * 5000 * 1000 / 1000);
    // With one system there is one row, although two carriers were typed, and its share is 100
    // instead of the typed 70. The count is asserted because the loop below indexes the rows by
    // it.
    ASSERT_EQ(zone.H.ElectricItems.Count(), static_cast<int32_t>(c.Rows.size()));
    for (size_t i = 0; i < c.Rows.size(); ++i) {
      const TDatElectricToolItem& row = *zone.H.ElectricItem(static_cast<int32_t>(i));
      EXPECT_DOUBLE_EQ(row.Share, c.Rows[i][0]);
      EXPECT_NEAR(row.QK, c.Rows[i][1], 1e-9);
      EXPECT_NEAR(row.QP, c.Rows[i][2], 1e-9);
    }
    EXPECT_NEAR(zone.H.GetQP_stools(), c.QP_stools, 1e-9);
    // Heating's own item carries the auxiliaries on top of its energies.
    const TDatCommonSystemItem& item = *zone.H.Item(0);
    EXPECT_DOUBLE_EQ(item.GetQN_STools(), eel);
    EXPECT_DOUBLE_EQ(item.GetQN(), eel + 10000);
    EXPECT_NEAR(item.GetQP_STools(), c.QP_stools, 1e-9);
    // The heating need of 10000 kWh has neither an efficiency nor a factor here, so it enters the
    // primary energy unchanged. With two carriers the total is 2310 + 10000 = 12310.
    EXPECT_NEAR(zone.H.GetQP(), c.QP_stools + 10000, 1e-9);
  }
}

TEST_F(TElectricity, TheYearStepSumsTheBuildingsAuxiliaryAndLightingElectricity) {
  TFakeECer building;
  SetCarriers(building.E, 1, 0, {{none, 3.0}});
  // The ventilation's auxiliary value is left unset and must simply be skipped, so the sum is 6200
  // kWh and, at a factor of 3.0, the primary energy is 18600.
  building.QNH_stools = 1000;
  building.QNW_stools = 200;
  building.QNL_system = 5000;
  building.E.DataChanged();
  EXPECT_TRUE(IsNoValueFloat(building.E.Item(0)->GetQN_System()));
  // The item has no need of its own until this pass hands it the sum. The flag is up only during
  // the pass and must be down again afterwards.
  building.E.SumElectricity();
  EXPECT_FALSE(building.E.SummingElectricity);
  const double sum = 1000 + 200 + 5000;
  EXPECT_DOUBLE_EQ(building.E.GetQN(), sum);
  EXPECT_DOUBLE_EQ(building.E.GetQK(), sum);
  EXPECT_DOUBLE_EQ(building.E.GetQP(), sum * 3.0);
  EXPECT_DOUBLE_EQ(building.E.Item(0)->GetQN_System(), sum);
  // Outside the pass the system has no energy to share out.
  EXPECT_TRUE(IsNoValueFloat(building.E.GetQN_System()));
  // A recalculation drops the sum from the item again but keeps the factor. SumElectricity
  // therefore has to run after DataChanged, never before it.
  building.E.DataChanged();
  EXPECT_TRUE(IsNoValueFloat(building.E.Item(0)->GetQN_System()));
  EXPECT_TRUE(IsNoValueFloat(building.E.Item(0)->GetQP_System()));
  EXPECT_DOUBLE_EQ(building.E.GetWequ(), 3.0);
}

TEST_F(TElectricity, AZoneTakesTheBuildingsCarriersByPosition) {
  const int32_t power = AddCarrier("Sieć", 3.0);
  TFakeECer building, zone(&building);
  // Only the building's item is given the carrier. The zone's first item finds 3.0 through its
  // parent system, at the same position.
  building.E.Item(0)->SetD_WSymbolCRC32(power);
  EXPECT_EQ(zone.E.ParentSystem(), &building.E);
  EXPECT_DOUBLE_EQ(zone.E.Item(0)->GetW(), 3.0);
  EXPECT_EQ(zone.GetESystem(), &building.E);
}

}  // namespace
}  // namespace hqz::test
