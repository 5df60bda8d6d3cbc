// What a fixed-tree scope remembers of the systems: inherited values are
// resolved once in a scope and again in the next one, never outside one,
// and a system whose formulas are worked out again forgets what it and its
// items remembered.
#include <gtest/gtest.h>

#include "core/values/no_value.h"
#include "energy/systems/fake_ecer.h"
#include "energy/systems/system_globals.h"
#include "energy/systems/systems_test.h"

namespace hqz::test {
namespace {

class TFixedTree : public TSystemsTest {
 protected:
  // A zone below a building whose heating has one item with a carrier and a
  // generation efficiency; the zone's heating types nothing.
  TFakeECer building;
  TFakeECer zone{&building};
  int32_t gas = 0, coal = 0;

  void SetUp() override {
    TSystemsTest::SetUp();
    gas = AddCarrier("Gaz ziemny", 1.1);
    coal = AddCarrier("Węgiel", 1.2);
    building.H.D_InstExist = 1;
    TDatHSystemItem& item = BuildingItem();
    item.SetD_WSymbolCRC32(gas);
    Type(item.Eta[TDatHSystemItem::etaHg].For, item.Eta[TDatHSystemItem::etaHg].Value, 0.9);
  }
  TDatHSystemItem& BuildingItem() { return static_cast<TDatHSystemItem&>(*building.H.Item(0)); }
  const TDatHSystemItem& ZoneItem() const { return static_cast<const TDatHSystemItem&>(*zone.H.Item(0)); }
  // The building's data changed without the formulas worked out again.
  void ChangeBuilding() {
    building.H.D_InstExist = 0;
    BuildingItem().SetD_WSymbolCRC32(coal);
    BuildingItem().Eta[TDatHSystemItem::etaHg].Value = 0.8;
  }
  void ExpectZoneSees(int32_t instExist, double w, double etaHg, const char* when) {
    EXPECT_EQ(zone.H.GetInstExist(), instExist) << when;
    EXPECT_DOUBLE_EQ(ZoneItem().GetW(), w) << when;
    EXPECT_DOUBLE_EQ(ZoneItem().GetEta(TDatHSystemItem::etaHg), etaHg) << when;
  }
};

TEST_F(TFixedTree, OutsideAScopeEveryReadResolvesAgain) {
  ASSERT_EQ(TECerTreeFixed::Current(), 0u);
  ExpectZoneSees(1, 1.1, 0.9, "before the change");
  ChangeBuilding();
  ExpectZoneSees(0, 1.2, 0.8, "after the change");
}

TEST_F(TFixedTree, AScopeResolvesOnceAndTheNextScopeResolvesAgain) {
  {
    const TECerTreeFixed fixed;
    EXPECT_NE(TECerTreeFixed::Current(), 0u);
    ExpectZoneSees(1, 1.1, 0.9, "first reads in the scope");
    ChangeBuilding();
    ExpectZoneSees(1, 1.1, 0.9, "the same scope after the change");
    {
      const uint32_t outer = TECerTreeFixed::Current();
      const TECerTreeFixed inner;
      EXPECT_EQ(TECerTreeFixed::Current(), outer);
      ExpectZoneSees(1, 1.1, 0.9, "a scope inside it");
    }
  }
  EXPECT_EQ(TECerTreeFixed::Current(), 0u);
  const TECerTreeFixed next;
  ExpectZoneSees(0, 1.2, 0.8, "the next scope");
}

TEST_F(TFixedTree, WorkingOutTheFormulasAgainDropsWhatTheSystemAndItsItemsRemembered) {
  // The formula engine makes 2.5 of the building item's typed factor.
  SystemGlobals().EvaluateFormulas = [this](TDatObject& object) {
    if (&object != &BuildingItem()) return;
    BuildingItem().D_ForW = "2.5";
    BuildingItem().D_W = 2.5;
  };
  const TECerTreeFixed fixed;
  EXPECT_DOUBLE_EQ(BuildingItem().GetW(), 1.1);
  EXPECT_EQ(building.H.GetInstExist(), 1);
  building.H.D_InstExist = 0;
  building.H.NotifyChanged();
  EXPECT_DOUBLE_EQ(BuildingItem().GetW(), 2.5);
  EXPECT_EQ(building.H.GetInstExist(), 0);
}

TEST_F(TFixedTree, TheVentilationForgetsWhatItRememberedWhenItCopiesTheHeating) {
  const TECerTreeFixed fixed;
  EXPECT_EQ(zone.V.GetMultiSystem(), 0);
  zone.H.D_MultiSystem = 1;
  zone.V.CopyItemsFrom(zone.H);
  EXPECT_EQ(zone.V.GetMultiSystem(), 1);
}

// The devices of a system are worked out together, and the building's
// electricity items once for every auxiliary row priced with them.
TEST_F(TFixedTree, DevicesAndPriceRowsResolveOnceInAScopeAndAgainInTheNext) {
  TSystemDevice& pump = building.H.Devices[TDatHSystem::hPompCir];
  Type(pump.ForQel, pump.Qel, 0.2);
  Type(pump.ForTel, pump.Tel, 5000);
  TDatCommonSystemItem& electricity = *building.E.Item(0);
  electricity.SetD_WSymbolCRC32(gas);
  // What the zone's heating and its first auxiliary row see: power, run
  // time and the building's first electricity item's factor and carrier.
  auto expectZone = [&](double qel, int32_t tel, double w, int32_t carrier, const char* when) {
    EXPECT_DOUBLE_EQ(zone.H.DeviceQel(TDatHSystem::hPompCir), qel) << when;
    EXPECT_EQ(zone.H.DeviceTel(TDatHSystem::hPompCir), tel) << when;
    EXPECT_DOUBLE_EQ(zone.H.DeviceQel(TDatHSystem::hPompBuf), kNoValueFloat) << when;
    ASSERT_EQ(building.E.PriceRows().size(), 1u) << when;
    EXPECT_DOUBLE_EQ(building.E.PriceRows()[0].W, w) << when;
    EXPECT_EQ(building.E.PriceRows()[0].WSymbolCRC32, carrier) << when;
  };
  auto change = [&] {
    pump.Qel = 0.3;
    pump.Tel = 4000;
    electricity.SetD_WSymbolCRC32(coal);
  };
  {
    const TECerTreeFixed fixed;
    expectZone(0.2, 5000, 1.1, gas, "first reads in the scope");
    change();
    expectZone(0.2, 5000, 1.1, gas, "the same scope after the change");
  }
  expectZone(0.3, 4000, 1.2, coal, "outside a scope");
  const TECerTreeFixed next;
  expectZone(0.3, 4000, 1.2, coal, "the next scope");
  // A new catalogue choice in the scope drops the typed values and what was resolved.
  building.H.SetDeviceSymbolCRC32(TDatHSystem::hPompCir, coal);
  EXPECT_DOUBLE_EQ(building.H.DeviceQel(TDatHSystem::hPompCir), kNoValueFloat);
}

// A group below the zone reads the zone's device record, itself made from
// the building's, in place: outside a scope each read works both out again,
// and the zone's own answers stay what they were.
TEST_F(TFixedTree, DevicesFollowThroughTwoLevelsInsideAndOutsideAScope) {
  TFakeECer group{&zone};
  TSystemDevice& pump = building.H.Devices[TDatHSystem::hPompCir];
  Type(pump.ForQel, pump.Qel, 0.2);
  Type(pump.ForTel, pump.Tel, 5000);
  TSystemDevice& buffer = zone.H.Devices[TDatHSystem::hPompBuf];
  Type(buffer.ForQel, buffer.Qel, 0.5);
  auto expectGroup = [&](double pumpQel, const char* when) {
    EXPECT_DOUBLE_EQ(group.H.DeviceQel(TDatHSystem::hPompCir), pumpQel) << when;
    EXPECT_EQ(group.H.DeviceTel(TDatHSystem::hPompCir), 5000) << when;
    EXPECT_DOUBLE_EQ(group.H.DeviceQel(TDatHSystem::hPompBuf), 0.5) << when;
    EXPECT_DOUBLE_EQ(zone.H.DeviceQel(TDatHSystem::hPompCir), pumpQel) << when;
    EXPECT_DOUBLE_EQ(zone.H.DeviceQel(TDatHSystem::hPompBuf), 0.5) << when;
    EXPECT_DOUBLE_EQ(building.H.DeviceQel(TDatHSystem::hPompBuf), kNoValueFloat) << when;
  };
  expectGroup(0.2, "outside a scope");
  pump.Qel = 0.3;
  expectGroup(0.3, "outside a scope after the change");
  const TECerTreeFixed fixed;
  expectGroup(0.3, "in a scope");
}

// An item's efficiencies are worked out together from the inherited item's
// record: typed, followed, from the catalogue, or none where the choice is
// "none" or nothing is chosen at any level. A change at the building is seen
// by the next scope, not by the one that resolved it.
TEST_F(TFixedTree, EfficienciesResolveTogetherThroughTwoLevels) {
  using E = TDatHSystemItem;
  TFakeECer group{&zone};
  TDatHSystemItem& top = BuildingItem();
  top.SetEtaSymbolCRC32(E::etaHd, AddEfficiency<TCatEtaHdItem>(DM_CatEtaHd(), "Rury", 0.95));
  top.SetEtaSymbolCRC32(E::etaHVe, 0);
  auto& middle = static_cast<TDatHSystemItem&>(*zone.H.Item(0));
  Type(middle.Eta[E::etaHVe].For, middle.Eta[E::etaHVe].Value, 0.8);
  const auto& bottom = static_cast<const TDatHSystemItem&>(*group.H.Item(0));
  struct TCase {
    E::TEta Eta;
    double Building, Zone, Group;
  };
  auto expectAll = [&](double hg, const char* when) {
    for (const TCase& c : {TCase{E::etaHg, hg, hg, hg}, TCase{E::etaHd, 0.95, 0.95, 0.95},
                           TCase{E::etaHVe, kNoValueFloat, 0.8, 0.8},
                           TCase{E::etaHs, kNoValueFloat, kNoValueFloat, kNoValueFloat}}) {
      EXPECT_DOUBLE_EQ(top.GetEta(c.Eta), c.Building) << when << ", efficiency " << c.Eta;
      EXPECT_DOUBLE_EQ(middle.GetEta(c.Eta), c.Zone) << when << ", efficiency " << c.Eta;
      EXPECT_DOUBLE_EQ(bottom.GetEta(c.Eta), c.Group) << when << ", efficiency " << c.Eta;
    }
    // EtaHg x EtaHs x EtaHd x EtaHVe, the missing ones skipped.
    EXPECT_DOUBLE_EQ(top.GetEtatot(), hg * 0.95) << when;
    EXPECT_DOUBLE_EQ(bottom.GetEtatot(), hg * 0.95 * 0.8) << when;
  };
  expectAll(0.9, "outside a scope");
  {
    const TECerTreeFixed fixed;
    expectAll(0.9, "first reads in the scope");
    top.Eta[E::etaHg].Value = 0.7;
    expectAll(0.9, "the same scope after the change");
  }
  expectAll(0.7, "outside a scope after the change");
  const TECerTreeFixed next;
  expectAll(0.7, "the next scope");
}

TEST_F(TFixedTree, ACopiedItemRemembersNothingOfItsSource) {
  const TECerTreeFixed fixed;
  EXPECT_DOUBLE_EQ(BuildingItem().GetW(), 1.1);
  std::unique_ptr<TStreamableObject> copy;
  BuildingItem().GetCopy(copy);
  auto& item = static_cast<TDatHSystemItem&>(*copy);
  item.SetD_WSymbolCRC32(coal);
  EXPECT_DOUBLE_EQ(item.GetW(), 1.2);
  EXPECT_DOUBLE_EQ(BuildingItem().GetW(), 1.1);
}

}  // namespace
}  // namespace hqz::test
