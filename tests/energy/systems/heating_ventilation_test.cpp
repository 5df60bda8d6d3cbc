// The heating and ventilation systems: the heating items' efficiencies, the
// auxiliary devices with their season rule and inheritance, the
// ventilation's fans, its items copied from heating, and its ventilation
// heat counted once without an installation.
#include <gtest/gtest.h>

#include <functional>

#include "core/objects/properties.h"
#include "energy/systems/fake_ecer.h"
#include "energy/systems/systems_test.h"

namespace hqz::test {
namespace {

// The tests type values into the H, V and E systems of TFakeECer objects, some chained through
// parent pointers, and compare the getters with numbers worked out in the test. Efficiencies and
// device values are read directly, while totals such as GetEel are read after DataChanged. The Add
// helpers of the fixture return the checksum that a system or item stores as its choice. A choice
// made through a setter drops the typed value, so where both are wanted the choice comes first and
// Type after it.
constexpr double none = kNoValueFloat;
using E = TDatHSystemItem;

class THeatingVentilation : public TSystemsTest {};

// Etatot is the product of the efficiencies that have a value. A missing one is skipped, so an
// item with none gives 1.0, and so does a choice the catalogue lacks.
TEST_F(THeatingVentilation, EtatotMultipliesTheEfficienciesGiven) {
  const int32_t boiler = AddEfficiency<TCatEtaHgItem>(DM_CatEtaHg(), "Kocioł", 0.9);
  const int32_t control = AddEfficiency<TCatEtaHeItem>(DM_CatEtaHe(), "Regulacja", 0.88);
  struct TCase {
    const char* Name;
    std::function<void(TDatHSystemItem&)> Set;
    double Etatot;
  };
  const TCase cases[] = {
      {"generation and use from the catalogue, distribution typed, no storage",
       [&](TDatHSystemItem& i) {
         i.SetEtaSymbolCRC32(E::etaHg, boiler);
         Type(i.Eta[E::etaHd].For, i.Eta[E::etaHd].Value, 0.95);
         i.SetEtaSymbolCRC32(E::etaHVe, control);
       },
       0.9 * 0.95 * 0.88},
      {"no efficiency", [](TDatHSystemItem&) {}, 1.0},
      {"a catalogue item not found", [](TDatHSystemItem& i) { i.SetEtaSymbolCRC32(E::etaHs, StrCrc32("Brak")); }, 1.0},
      {"a typed value over a choice",
       [&](TDatHSystemItem& i) {
         // The choice comes before the typed value; the other way round the setter would drop the
         // 0.5 and the item would give the catalogue's 0.9.
         i.SetEtaSymbolCRC32(E::etaHg, boiler);
         Type(i.Eta[E::etaHg].For, i.Eta[E::etaHg].Value, 0.5);
       },
       0.5},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh owner for each case, so that choices and typed values do not carry over; only the
    // catalogue entries are shared.
    TFakeECer owner;
    auto& item = static_cast<TDatHSystemItem&>(*owner.H.Item(0));
    c.Set(item);
    EXPECT_NEAR(item.GetEtatot(), c.Etatot, 1e-12);
  }
  // Pins the expected product of the first case to a literal: 0.9 x 0.95 = 0.855, and 0.855 x 0.88
  // = 0.7524.
  EXPECT_NEAR(0.9 * 0.95 * 0.88, 0.7524, 1e-12);

  // A new choice drops the typed value.
  TFakeECer owner;
  auto& item = static_cast<TDatHSystemItem&>(*owner.H.Item(0));
  Type(item.Eta[E::etaHg].For, item.Eta[E::etaHg].Value, 0.5);
  item.SetEtaSymbolCRC32(E::etaHg, boiler);
  // The formula text must be gone as well as the number; the efficiency then falls back to the
  // boiler's 0.9.
  EXPECT_TRUE(item.Eta[E::etaHg].For.empty());
  EXPECT_DOUBLE_EQ(item.GetEta(E::etaHg), 0.9);
}

// Af 1000 m2 and a circulation pump of the catalogue at 0.2 W/m2 for 5000 h.
TEST_F(THeatingVentilation, ThePumpsRunForTheCatalogueTimeOrTheSeason) {
  const int32_t pump = AddDevice("Pompa", 0.2, 5000);
  struct TCase {
    const char* Name;
    bool Season;
    TDatHSystem::TDevice Device;
    int32_t Tel;
  };
  const TCase cases[] = {
      {"the catalogue's run time", false, TDatHSystem::hPompCir, 5000},
      {"the season, rounded, for the circulation pumps", true, TDatHSystem::hPompCir, 4800},
      {"the season for the boiler drives", true, TDatHSystem::hBoilerAut, 4800},
      {"not for the buffer pump", true, TDatHSystem::hPompBuf, 5000},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The hook decides whether the season length replaces the catalogue's run time. It captures
    // this pass's case, so it is set again on every pass.
    SystemGlobals().TelFromLH = [&] { return c.Season; };
    TFakeECer owner;
    owner.AfforEP = 1000;
    // The fraction shows the rounding: the run time is the integer 4800, and the energy below is
    // computed from it, giving 960 and not 960.08.
    owner.L_SToolsH = 4800.4;
    owner.H.SetDeviceSymbolCRC32(c.Device, pump);
    EXPECT_DOUBLE_EQ(owner.H.DeviceQel(c.Device), 0.2);
    EXPECT_EQ(owner.H.DeviceTel(c.Device), c.Tel);
    // W/m2 x h x m2 / 1000 gives kWh: 0.2 x 5000 x 1000 / 1000 = 1000 for the catalogue time and
    // 960 for the season.
    EXPECT_NEAR(owner.H.GetDeviceSTools(c.Device), 0.2 * c.Tel * 1000 / 1000, 1e-9);
  }
  EXPECT_NEAR(0.2 * 5000 * 1000 / 1000, 1000, 1e-9);
}

// A blank choice, or one equal to the building's, takes over the building's typed 0.3 and 4000. A
// different choice cuts that link and reads its own catalogue entry, 0.4 and 3000.
TEST_F(THeatingVentilation, AZonePumpTakesTheBuildingsUnlessItChoseAnother) {
  const int32_t pump = AddDevice("Pompa", 0.2, 5000), other = AddDevice("Inna", 0.4, 3000);
  struct TCase {
    const char* Name;
    int32_t Choice;
    double Qel;
    int32_t Tel;
  };
  const TCase cases[] = {
      {"no own choice: the building's choice, typed power and run time", kNoValueInt, 0.3, 4000},
      {"the building's choice: still its typed power", pump, 0.3, 4000},
      {"another choice: the catalogue's values", other, 0.4, 3000},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeECer building, zone(&building);
    building.H.SetDeviceSymbolCRC32(TDatHSystem::hPompCir, pump);
    TSystemDevice& typed = building.H.Devices[TDatHSystem::hPompCir];
    Type(typed.ForQel, typed.Qel, 0.3);
    Type(typed.ForTel, typed.Tel, 4000);
    // Written straight to the field, so the zone's own device texts and values stay as they were
    // constructed and only the stored choice varies.
    zone.H.Devices[TDatHSystem::hPompCir].SymbolCRC32 = c.Choice;
    EXPECT_EQ(zone.H.DeviceSymbolCRC32(TDatHSystem::hPompCir), IsNoValueInt(c.Choice) ? pump : c.Choice);
    EXPECT_DOUBLE_EQ(zone.H.DeviceQel(TDatHSystem::hPompCir), c.Qel);
    EXPECT_EQ(zone.H.DeviceTel(TDatHSystem::hPompCir), c.Tel);
  }
}

TEST_F(THeatingVentilation, HeatingSumsItsDevicesAndPricesThem) {
  TFakeECer owner(nullptr, false);
  owner.AfforEP = 500;
  owner.QHN = 8000;
  Type(owner.E.Item(0)->D_ForW, owner.E.Item(0)->D_W, 3.0);
  // The electricity system is worked out before the heating, whose auxiliary energy is priced with
  // the factor 3.0 typed there.
  owner.E.DataChanged();
  owner.H.DataChanged();
  EXPECT_TRUE(IsNoValueFloat(owner.H.GetEel()));  // no device has values
  EXPECT_TRUE(IsNoValueFloat(owner.H.GetQP_stools()));
  // The fourth device has a run time but no power, so it must stay out of the sum. The others give
  // (1000 + 200 + 1200 + 75) x 500 / 1000 = 1237.5 kWh, priced at 3712.5.
  const double q[5] = {0.2, 0.1, 0.3, none, 0.05};
  const int32_t t[5] = {5000, 2000, 4000, 1000, 1500};
  double eel = 0;
  for (size_t d = 0; d < 5; ++d) {
    TSystemDevice& dev = owner.H.Devices[d];
    if (!IsNoValueFloat(q[d])) {
      Type(dev.ForQel, dev.Qel, q[d]);
      eel += q[d] * t[d] * 500 / 1000;
    }
    Type(dev.ForTel, dev.Tel, t[d]);
  }
  owner.H.DataChanged();
  EXPECT_NEAR(owner.H.GetEel(), eel, 1e-9);
  EXPECT_NEAR(owner.H.GetQP_stools(), eel * 3.0, 1e-9);
  EXPECT_TRUE(IsNoValueFloat(owner.H.GetDeviceSTools(TDatHSystem::hHeatPompAut)));
  // The item has no efficiencies, so its Etatot is 1.0 and the final energy equals the 8000 of
  // demand.
  EXPECT_NEAR(owner.H.GetQK_System(), 8000, 1e-9);
  // GetQN adds the auxiliary electricity to the heat, 1237.5 + 8000 = 9237.5, while GetQK_System
  // above holds the heat alone.
  EXPECT_NEAR(owner.H.GetQN(), eel + 8000, 1e-9);
  // Properties are looked up by these exact strings, uneven spelling included, so renaming one
  // breaks whatever reads it by name.
  for (const char* name :
       {"D_qjelHPompCir", "D_FortelHSolPompAut", "telHBoilerAut", "QN_HHeatPompAut_STools", "D_EtaHVeSymbolCRC32"}) {
    const bool published =
        IsPublishedProp(TDatHSystem::StaticClass(), name) || IsPublishedProp(TDatHSystemItem::StaticClass(), name);
    EXPECT_TRUE(published) << name;
  }
}

TEST_F(THeatingVentilation, VentilationCountsItsHeatOnceAndItsFansOnlyWithAnInstallation) {
  const double qvhn = 3000;
  struct TCase {
    const char* Name;
    uint8_t InstExist;
    double Eel, QN;
  };
  const TCase cases[] = {
      {"no installation: the heat of the first item once, no fans", 0, none, qvhn},
      {"an installation: both items' shares and the fans", 1, 0.5 * 2000 * 400 / 1000, qvhn},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeECer group(nullptr, false);
    group.QVHN = qvhn;
    // The fans are multiplied by this air flow and not by a floor area: 0.5 x 2000 x 400 / 1000 =
    // 400 kWh.
    group.FhVmech = 400;
    group.H.D_MultiSystem = 1;
    group.H.AddNewItem();
    Type(group.H.Item(0)->D_ForShare, group.H.Item(0)->D_Share, 60.0);
    Type(group.H.Item(1)->D_ForShare, group.H.Item(1)->D_Share, 40.0);
    group.V.D_InstExist = c.InstExist;
    TSystemDevice& fan = group.V.Devices[TDatVSystem::vFan];
    Type(fan.ForQel, fan.Qel, 0.5);
    Type(fan.ForTel, fan.Tel, 2000);
    // The shares travel with the copied items, so they are typed in the heating first. With an
    // installation they split the 3000 into 1800 and 1200.
    group.V.CopyItemsFrom(group.H);
    group.V.DataChanged();
    EXPECT_EQ(group.V.ItemCount(), 2);
    if (IsNoValueFloat(c.Eel))
      EXPECT_TRUE(IsNoValueFloat(group.V.GetEel()));
    else
      EXPECT_NEAR(group.V.GetEel(), c.Eel, 1e-9);
    double sum = 0;
    // An item may hold no value, and that marker must not be added as if it were a number.
    for (int32_t i = 0; i < group.V.ItemCount(); ++i)
      if (!IsNoValueFloat(group.V.Item(i)->GetQN_System())) sum += group.V.Item(i)->GetQN_System();
    EXPECT_NEAR(sum, c.QN, 1e-9);
    EXPECT_NEAR(group.V.GetQK_System(), c.QN, 1e-9);
    // The item's share of the flow is 60 x 400 / 100 = 240 with an installation; without one the
    // first item takes the whole 400.
    EXPECT_NEAR(static_cast<TDatVSystemItem&>(*group.V.Item(0)).GetItemFhVmech(),
                (c.InstExist == 1 ? 60.0 : 100.0) * 400 / 100, 1e-9);
  }
}

TEST_F(THeatingVentilation, VentilationItemsFollowTheHeatingItems) {
  TFakeECer group;
  group.H.D_MultiSystem = 1;
  // A new system already holds one item, so two additions make the three used below.
  group.H.AddNewItem();
  group.H.AddNewItem();
  for (int32_t i = 0; i < 3; ++i) {
    auto& item = static_cast<TDatHSystemItem&>(*group.H.Item(i));
    item.D_WorkParameters = "80/60";
    item.D_Symbol = "K" + std::to_string(i);
    Type(item.Eta[E::etaHs].For, item.Eta[E::etaHs].Value, 0.9 - i * 0.1);
  }
  group.V.D_InstDescription = "Centrala";
  group.V.CopyItemsFrom(group.H);
  ASSERT_EQ(group.V.ItemCount(), 3);
  EXPECT_EQ(group.V.D_MultiSystem, 1);
  for (int32_t i = 0; i < 3; ++i) {
    const auto* item = ClassCast<TDatVSystemItem>(group.V.Item(i));
    ASSERT_TRUE(item);
    // A copied item must point at the ventilation as its owner, not at the heating it came from.
    EXPECT_EQ(item->Owner, &group.V);
    EXPECT_TRUE(item->D_WorkParameters.empty());
    EXPECT_EQ(item->D_Symbol, "K" + std::to_string(i));
    EXPECT_DOUBLE_EQ(item->GetEta(E::etaHs), 0.9 - i * 0.1);
  }
  group.V.D_InstExist = 0;
  group.V.UpdateInstSumDescription();
  EXPECT_EQ(group.V.InstSumDescription, "Centrala");  // never "Brak."
}

// A group under a zone that has no fan choice of its own, under a building
// with a typed fan: the group's own choice equals the zone's resolved one.
TEST_F(THeatingVentilation, AFanFollowsTheParentsResolvedChoice) {
  const int32_t fan = AddDevice("Wentylator", 0.8, 3000);
  TFakeECer building, zone(&building), group(&zone);
  building.V.SetDeviceSymbolCRC32(TDatVSystem::vFan, fan);
  Type(building.V.Devices[TDatVSystem::vFan].ForQel, building.V.Devices[TDatVSystem::vFan].Qel, 0.45);
  group.V.Devices[TDatVSystem::vFan].SymbolCRC32 = fan;
  // The zone stores no choice, but its resolved one is the building's fan. The group's choice
  // equals it, so the typed 0.45 comes down instead of the catalogue's 0.8.
  EXPECT_DOUBLE_EQ(group.V.DeviceQel(TDatVSystem::vFan), 0.45);
  // Heating devices compare with the parent's stored choice only.
  building.H.SetDeviceSymbolCRC32(TDatHSystem::hPompCir, fan);
  Type(building.H.Devices[TDatHSystem::hPompCir].ForQel, building.H.Devices[TDatHSystem::hPompCir].Qel, 0.45);
  group.H.Devices[TDatHSystem::hPompCir].SymbolCRC32 = fan;
  // Here the zone's stored choice is blank and does not equal the group's, so the typed 0.45 is
  // not followed.
  EXPECT_DOUBLE_EQ(group.H.DeviceQel(TDatHSystem::hPompCir), 0.8);
}

}  // namespace
}  // namespace hqz::test
