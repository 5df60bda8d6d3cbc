// The energy-carrier set: adding by carrier and use, merging, copying, the
// item's published values, the filling from a room group's systems and the
// project form.
#include "energy/carriers/carrier_set.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/base/exception.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "energy/carriers/carrier_filling.h"
#include "energy/carriers/carrier_globals.h"
#include "energy/certificate/part_ecers.h"
#include "energy/systems/fake_ecer.h"
#include "energy/systems/systems_test.h"

namespace hqz::test {
namespace {

// The marker is an ordinary number, so EXPECT_EQ can compare with it directly.
constexpr double none = kNoValueFloat;
// Arbitrary symbols; what counts is that they differ from each other and from kNoValueInt.
constexpr int32_t kGas = 0x1234, kOil = 0x2345, kPower = 0x3456;

double Prop(const TStreamableObject& o, const char* name) {
  // Looks the property up by name, as a report would. An unknown name fails the test through
  // EXPECT_NE and then reads as none, so a misspelt name cannot pass where none is expected.
  const TPropInfo* p = GetPropInfo(o.ClassType(), name);
  EXPECT_NE(p, nullptr) << name;
  return p ? ReadFloatProp(p, o) : none;
}

// Runs any writing code against a stream in memory and returns the bytes, which lets the tests
// compare whole objects, missing values included, in a single check.
std::string Written(const std::function<void(TObjectStream&)>& write) {
  auto s = TObjectStream::CreateMemory();
  write(*s);
  return s->MemoryData();
}

// A set owned by a certificate object of area Af.
struct TOwnedSet {
  // Declared before the set, so it outlives the set that points to it.
  TFakeECer Owner;
  TDatEnergyCarrierSet Set;
  // The set's owner pointer leads into this same struct, so an object of it must stay where it was
  // built. The per-area properties divide by the area given here.
  explicit TOwnedSet(double af = 100) {
    Owner.AfforEP = af;
    Set.Owner = &Owner;
  }
};

TEST(CarrierSetTest, AddingFindsOrAppendsTheCarriersItemInFirstMetOrder) {
  struct TCase {
    const char* Name;
    int32_t Use, Crc;
    bool Auxiliary;
    int32_t Items;      // items after the add
    double QN, QK, QP;  // the use's system values of kGas afterwards
    double AuxK, AuxP;  // its auxiliary values
  };
  // Every case adds 10, 20, 30 after a first add of 1, 2, 3 to heating of kGas.
  const TCase cases[] = {
      {"same carrier and use", cuH, kGas, false, 1, 11, 22, 33, none, none},
      {"auxiliaries take final and primary energy", cuH, kGas, true, 1, 1, 2, 3, 20, 30},
      {"carrier without value", cuH, kNoValueInt, false, 1, 1, 2, 3, none, none},
      {"another carrier", cuH, kOil, false, 2, 1, 2, 3, none, none},
      {"use below 0", -1, kOil, false, 2, 1, 2, 3, none, none},
      {"use above 5", 6, kOil, false, 2, 1, 2, 3, none, none},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TDatEnergyCarrierSet set;
    set.AddToCarrier(cuH, kGas, false, 1, 2, 3);
    // The carrier decides whether there is an item and the use decides where the numbers go.
    // Without a carrier nothing is made, while a use outside the range still appends an item and
    // leaves it empty.
    set.AddToCarrier(c.Use, c.Crc, c.Auxiliary, 10, 20, 30);
    ASSERT_EQ(set.Count(), c.Items);
    EXPECT_EQ(set.Item(0)->WSymbolCRC32, kGas);
    EXPECT_EQ(set.FindItem(kGas), set.Item(0));
    const auto& v = set.Item(0)->Uses[cuH].Values;
    using D = TEnergyCarrierSystemData;
    EXPECT_EQ(v[D::QN_system], c.QN);
    EXPECT_EQ(v[D::QK_system], c.QK);
    EXPECT_EQ(v[D::QP_system], c.QP);
    // For auxiliaries the first amount, 10, is dropped: 20 and 30 go to the auxiliary pair and the
    // system values keep their 1, 2 and 3.
    EXPECT_EQ(v[D::QK_stools], c.AuxK);
    EXPECT_EQ(v[D::QP_stools], c.AuxP);
    if (c.Items == 2) {
      EXPECT_EQ(set.Item(1)->WSymbolCRC32, kOil);
      EXPECT_EQ(set.Item(1)->Set(), &set);
      // A use outside 0..5 adds nothing to the item it makes.
      if (c.Use < 0 || c.Use > 5) {
        for (const TEnergyCarrierSystemData& use : set.Item(1)->Uses) EXPECT_TRUE(use.IsEmpty());
      }
    }
  }
  TDatEnergyCarrierSet set;
  EXPECT_EQ(set.FindItem(kGas), nullptr);
}

TEST(CarrierSetTest, MergeAddsEveryUseAndAppendsNewCarriersAndCopiesAreOwnedByTheCopy) {
  TDatEnergyCarrierSet building, group1, group2;
  group1.AddToCarrier(cuH, kGas, false, 100, 110, 121);
  group1.AddToCarrier(cuW, kGas, true, 0, 5, 15);
  group2.AddToCarrier(cuL, kPower, false, 40, 40, 120);
  group2.AddToCarrier(cuH, kGas, false, 50, 55, 60.5);
  building.Merge(group1);
  // Gas is already there from the first group, so heating is added up, 100 + 50 = 150, and power
  // is appended behind it.
  building.Merge(group2);
  ASSERT_EQ(building.Count(), 2);
  EXPECT_EQ(building.Item(0)->WSymbolCRC32, kGas);
  EXPECT_EQ(building.Item(1)->WSymbolCRC32, kPower);
  using D = TEnergyCarrierSystemData;
  EXPECT_EQ(building.Item(0)->Uses[cuH].Values[D::QN_system], 150);
  EXPECT_EQ(building.Item(0)->Uses[cuH].Values[D::QP_system], 121 + 60.5);
  EXPECT_EQ(building.Item(0)->Uses[cuW].Values[D::QP_stools], 15);
  // Hot water had nothing but auxiliaries, and merging must not turn its missing system value into
  // 0.
  EXPECT_EQ(building.Item(0)->Uses[cuW].Values[D::QN_system], none);
  EXPECT_EQ(building.Item(1)->Uses[cuL].Values[D::QK_system], 40);

  std::unique_ptr<TStreamableObject> copy;
  building.GetCopy(copy);
  auto& c = static_cast<TDatEnergyCarrierSet&>(*copy);
  ASSERT_EQ(c.Count(), 2);
  // Copied items have to point to the copy. If they still pointed to the source set, their
  // per-area values would depend on that set and its lifetime.
  EXPECT_EQ(c.Item(1)->Owner, &c);
  EXPECT_EQ(c.Item(1)->Uses[cuL].Values, building.Item(1)->Uses[cuL].Values);
  // Equal bytes cover all stored energies of both items, beyond the few values checked one by one.
  EXPECT_EQ(Written([&](TObjectStream& s) { c.Store(s); }), Written([&](TObjectStream& s) { building.Store(s); }));
  building.Clear();
  EXPECT_EQ(building.Count(), 0);
  EXPECT_EQ(c.Count(), 2);
}

TEST(CarrierSetTest, AnItemPublishesTheSumsAndPerAreaValuesOfEveryUseGroup) {
  TOwnedSet owned(50);
  TDatEnergyCarrierSet& set = owned.Set;
  // Use u gets systems (10u+1, 10u+2, 10u+3) and auxiliaries (10u+4, 10u+5).
  for (int32_t u = 0; u < kCarrierUseCount; ++u) {
    set.AddToCarrier(u, kGas, false, 10 * u + 1, 10 * u + 2, 10 * u + 3);
    // Lighting gets no auxiliaries here, because its auxiliaries have no properties of their own,
    // as the check for QKL_stools further down shows.
    if (u != cuL) set.AddToCarrier(u, kGas, true, 0, 10 * u + 4, 10 * u + 5);
  }
  const TDatEnergyCarrierSetItem& item = *set.Item(0);
  // The item's own properties, each name once.
  std::set<std::string> names;
  for (const TPropInfo& p : item.ClassType().Properties().Items()) names.insert(p.Name);
  EXPECT_EQ(item.ClassType().Properties().Items().size(), 125u);
  // The same number as the list above means that no name is published twice.
  EXPECT_EQ(names.size(), 125u);

  // In the order of the use numbers, since u picks both the name and the amounts: ventilation is 2
  // and its system values are 21, 22 and 23.
  const char* uses[] = {"H", "W", "V", "VHum", "C", "L"};
  for (int32_t u = 0; u < kCarrierUseCount; ++u) {
    SCOPED_TRACE(uses[u]);
    const std::string U = uses[u];
    // Each amount has its own number, so a property that reads the wrong field gives a wrong sum.
    // Lighting has 0 as its auxiliaries, so the same expectations hold for all six uses.
    const double n = 10 * u + 1, k = 10 * u + 2, p = 10 * u + 3, auxK = u == cuL ? 0 : 10 * u + 4,
                 auxP = u == cuL ? 0 : 10 * u + 5;
    EXPECT_EQ(Prop(item, ("QN" + U + "_system").c_str()), n);
    // Auxiliaries have no usable energy of their own, so their final energy is added instead: for
    // heating 1 + 4 = 5.
    EXPECT_EQ(Prop(item, ("QN" + U).c_str()), n + auxK);
    EXPECT_EQ(Prop(item, ("QK" + U).c_str()), k + auxK);
    EXPECT_EQ(Prop(item, ("QP" + U).c_str()), p + auxP);
    EXPECT_EQ(Prop(item, ("EP" + U + "_system_Ah").c_str()), p / 50);
    EXPECT_EQ(Prop(item, ("EK" + U + "_Ah").c_str()), (k + auxK) / 50);
    if (u != cuL) {
      EXPECT_EQ(Prop(item, ("EP" + U + "_stools_Ah").c_str()), auxP / 50);
    }
  }
  EXPECT_EQ(GetPropInfo(item.ClassType(), "QKL_stools"), nullptr);
  // Heating and ventilation together.
  EXPECT_EQ(Prop(item, "QPHV_system"), 3 + 23);
  EXPECT_EQ(Prop(item, "QKHV_stools"), 4 + 24);
  // Sums first and divides once by the area: 50 / 50 = 1.
  EXPECT_EQ(Prop(item, "ENHV_Ah"), (1 + 4 + 21 + 24) / 50.0);
  // Totals: without VHum; lighting only where the auxiliaries count.
  EXPECT_EQ(Prop(item, "QN_system"), 1 + 11 + 21 + 41);
  EXPECT_EQ(Prop(item, "QP_stools"), 5 + 15 + 25 + 45);
  EXPECT_EQ(Prop(item, "EK_stools_Ah"), (4 + 14 + 24 + 44) / 50.0);
  // 5 + 25 + 45 + 85 + 51 = 211. The 65 of ventilation with humidification is left out: the
  // filling puts the ventilation's energies there as well, so they would count twice.
  EXPECT_EQ(Prop(item, "QN"), (1 + 4) + (11 + 14) + (21 + 24) + (41 + 44) + 51);
  EXPECT_EQ(Prop(item, "EP_Ah"), ((3 + 5) + (13 + 15) + (23 + 25) + (43 + 45) + 53) / 50.0);
  EXPECT_EQ(GetPropValue(item, "WSymbolCRC32").AsInteger(), kGas);
  // A calculated sum has no place to store a value, so writing it by name must be refused.
  EXPECT_FALSE(SetPropValue(*set.Item(0), "QNH", 1.0));
}

TEST(CarrierSetTest, PerAreaValuesHaveNoValueWithoutAnAreaOrAnOwner) {
  struct TCase {
    const char* Name;
    double Af;
    bool Owned;
  };
  for (const TCase& c : {TCase{"area 0", 0, true}, TCase{"area without value", none, true},
                         TCase{"no certificate object", 100, false}}) {
    SCOPED_TRACE(c.Name);
    TOwnedSet owned(c.Af);
    // Cuts the link to the area while the set keeps its energies.
    if (!c.Owned) owned.Set.Owner = nullptr;
    owned.Set.AddToCarrier(cuH, kGas, false, 10, 20, 30);
    const TDatEnergyCarrierSetItem& item = *owned.Set.Item(0);
    // The plain energies need no area and stay as they are in all three cases.
    EXPECT_EQ(Prop(item, "QPH"), 30);
    EXPECT_EQ(Prop(item, "QP"), 30);
    // Without a usable area the answer is the missing marker, not 0 and not a division by zero.
    for (const char* name : {"ENH_system_Ah", "EPH_Ah", "EP_Ah", "EN_system_Ah", "ENHV_Ah"})
      EXPECT_EQ(Prop(item, name), none) << name;
  }
}

// ---- filling from the systems ----

class CarrierFillingTest : public TSystemsTest {
 protected:
  // A room group below a building: heating of gas with w_i 1.1 and
  // efficiency 0.9; hot water of gas; ventilation items copied from
  // heating; the building's electricity of w_i 3.
  CarrierFillingTest() : Group(&Building, false) {
    // The areas are all 100 except the mechanically ventilated one below, so the fan's energy
    // shows which area it was multiplied by.
    Group.AfforEP = Group.Fh = Group.Fh_use = Group.F_use = 100;
    Group.FhVmech = 40;
    Group.QHN = 1000;
    Group.QVHN = 200;
    Group.Nres = 2;
    auto& power = *Building.E.Item(0);
    power.SetD_WSymbolCRC32(kPower);
    Type(power.D_ForW, power.D_W, 3.0);
    Building.E.DataChanged();
    auto& heating = static_cast<TDatHSystemItem&>(*Group.H.Item(0));
    heating.SetD_WSymbolCRC32(kGas);
    Type(heating.D_ForW, heating.D_W, 1.1);
    auto& eta = heating.Eta[TDatHSystemItem::etaHg];
    Type(eta.For, eta.Value, 0.9);
    TSystemDevice& pump = Group.H.Devices[TDatHSystem::hPompCir];
    Type(pump.ForQel, pump.Qel, 0.5);
    Type(pump.ForTel, pump.Tel, 2000);
    auto& water = *Group.W.Item(0);
    water.SetD_WSymbolCRC32(kGas);
    Type(water.D_ForW, water.D_W, 1.1);
    Type(Group.W.D_ForVcw, Group.W.D_Vcw, 50.0);
    // Copies the heating items as they are at this moment. A test that changes heating afterwards
    // has to copy again, as the ones below do.
    Group.V.CopyItemsFrom(Group.H);
    Group.V.D_InstExist = 1;
    TSystemDevice& fan = Group.V.Devices[TDatVSystem::vFan];
    Type(fan.ForQel, fan.Qel, 1.0);
    Type(fan.ForTel, fan.Tel, 1000);
  }
  // Sums the systems first, because the filling takes over the energies worked out there; then
  // fills the set for an area of 100. To be called again after each change of the inputs.
  void Calculate() {
    for (TDatCommonSystem* s : {static_cast<TDatCommonSystem*>(&Group.H), static_cast<TDatCommonSystem*>(&Group.W),
                                static_cast<TDatCommonSystem*>(&Group.V), static_cast<TDatCommonSystem*>(&Group.C)})
      s->SumItems();
    Owned.Owner.AfforEP = 100;
    FillCarrierSet(Owned.Set, Sources());
  }
  // The electricity is asked from the group, which has none typed in and answers with the
  // building's, as the carrier kPower and the factor 3 in the results show. The empty list at the
  // end stands for no child lighting.
  TCarrierSources Sources() const { return {&Group.H, &Group.W, &Group.V, &Group.C, Group.GetESystem(), {}}; }

  // Must come before Group, whose constructor is given its address.
  TFakeECer Building;
  TFakeECer Group;
  TOwnedSet Owned;
};

TEST_F(CarrierFillingTest, SystemsOfOneCarrierShareAnItemAndAuxiliariesGoToTheElectricity) {
  Calculate();
  // Heating, hot water and ventilation burn gas and share one item; the second item holds the
  // electricity of the pump and the fan.
  ASSERT_EQ(Owned.Set.Count(), 2);
  const TDatEnergyCarrierSetItem& gas = *Owned.Set.Item(0);
  const TDatEnergyCarrierSetItem& power = *Owned.Set.Item(1);
  EXPECT_EQ(gas.WSymbolCRC32, kGas);
  EXPECT_EQ(power.WSymbolCRC32, kPower);
  const double qkH = 1000 / 0.9, qkV = 200 / 0.9;
  // The yearly heat for 2 persons at 50 each, warmed from 10 to 55. The bracket is 2.42 - 5.94 +
  // 4.52 = 1 at 55, so the result is about 1720.5. No efficiency is typed in for hot water, hence
  // its final energy below is the same number.
  const double qwnd =
      2 * 50 * 4.19 * 1000 * (55 - 10) * (0.0008 * 55 * 55 - 0.108 * 55 + 4.52) * 365 * (1 - 0.1) / 3600000;
  EXPECT_EQ(Prop(gas, "QNH_system"), 1000);
  EXPECT_DOUBLE_EQ(Prop(gas, "QPH_system"), qkH * 1.1);
  EXPECT_DOUBLE_EQ(Prop(gas, "QNW_system"), qwnd);
  EXPECT_DOUBLE_EQ(Prop(gas, "QKV_system"), qkV);
  // Ventilation with humidification shows the ventilation and is not in the totals.
  for (const char* kind : {"QNV_system", "QKV_system", "QPV_system"}) {
    std::string hum = kind;
    // Position 3 follows the use letter: QNV_system becomes QNVHum_system.
    hum.insert(3, "Hum");
    EXPECT_EQ(Prop(gas, hum.c_str()), Prop(gas, kind));
  }
  EXPECT_DOUBLE_EQ(Prop(gas, "QK_system"), qkH + qwnd + qkV);
  // Gas carries no auxiliaries, so the total equals the system part.
  EXPECT_DOUBLE_EQ(Prop(gas, "QK"), qkH + qwnd + qkV);
  EXPECT_EQ(Prop(gas, "QKH_stools"), none);
  // The pump (0.5 W/m2, 2000 h) and the fan (1 W/m2, 1000 h on 40 m2) priced at w_i 3.
  const double pump = 0.5 * 2000 * 100 / 1000, fan = 1.0 * 1000 * 40 / 1000;
  EXPECT_DOUBLE_EQ(Prop(power, "QKH_stools"), pump);
  EXPECT_DOUBLE_EQ(Prop(power, "QPH_stools"), pump * 3);
  EXPECT_DOUBLE_EQ(Prop(power, "QKV_stools"), fan);
  EXPECT_DOUBLE_EQ(Prop(power, "QKVHum_stools"), fan);
  // 140, not 180: the fan shows under both ventilation uses but is counted once.
  EXPECT_DOUBLE_EQ(Prop(power, "QK_stools"), pump + fan);
  // A missing system value counts as nothing in the sum, so the pump's 100 remain, while the
  // system property on its own still reports none.
  EXPECT_DOUBLE_EQ(Prop(power, "QNH"), pump);
  EXPECT_EQ(Prop(power, "QNH_system"), none);
}

TEST_F(CarrierFillingTest, ACarrierWithoutValueMakesNoItemAndFillingEmptiesTheSetFirst) {
  // Left from an earlier filling; it has to be gone afterwards, or refilling would pile up
  // energies.
  Owned.Set.AddToCarrier(cuC, kOil, false, 1, 1, 1);
  static_cast<TDatHSystemItem&>(*Group.H.Item(0)).SetD_WSymbolCRC32(kNoValueInt);
  // Ventilation holds its own copies of the items, so the removed carrier has to be copied over
  // too.
  Group.V.CopyItemsFrom(Group.H);
  Group.V.D_InstExist = 1;
  Group.W.Item(0)->SetD_WSymbolCRC32(kNoValueInt);
  Calculate();
  ASSERT_EQ(Owned.Set.Count(), 1);
  // The pump and the fan run on electricity whatever their systems burn, so that item is made even
  // though the heat has no carrier.
  EXPECT_EQ(Owned.Set.Item(0)->WSymbolCRC32, kPower);
  // Systems without installation add nothing, their auxiliaries neither.
  Group.H.D_InstExist = Group.V.D_InstExist = Group.W.D_InstExist = 0;
  // Filled again without summing: the filling itself looks at D_InstExist, and the energies still
  // standing in the systems must not get in.
  FillCarrierSet(Owned.Set, Sources());
  EXPECT_EQ(Owned.Set.Count(), 0);
}

TEST_F(CarrierFillingTest, OnlyTheFirstItemCountsUnlessSeveralSystemsAreChosen) {
  auto& second = static_cast<TDatHSystemItem&>(*Group.H.AddNewItem());
  second.SetD_WSymbolCRC32(kOil);
  Type(second.D_ForShare, second.D_Share, 40.0);
  auto& first = *Group.H.Item(0);
  Type(first.D_ForShare, first.D_Share, 60.0);
  Group.V.CopyItemsFrom(Group.H);
  // Switched off after the copy so that ventilation adds nothing to the carriers checked here.
  Group.V.D_InstExist = 0;
  Calculate();
  // The oil item exists with its 40 % share, but without D_MultiSystem it is passed over.
  EXPECT_EQ(Owned.Set.FindItem(kOil), nullptr);
  Group.H.D_MultiSystem = 1;
  Group.V.CopyItemsFrom(Group.H);
  Group.V.D_InstExist = 0;
  Calculate();
  ASSERT_NE(Owned.Set.FindItem(kOil), nullptr);
  // 40 % of the 1000 of heating; gas keeps the other 60 %.
  EXPECT_DOUBLE_EQ(Prop(*Owned.Set.FindItem(kOil), "QNH_system"), 400);
  EXPECT_DOUBLE_EQ(Prop(*Owned.Set.FindItem(kGas), "QNH_system"), 600);
  EXPECT_EQ(Prop(*Owned.Set.FindItem(kGas), "QNV_system"), none);
}

TEST_F(CarrierFillingTest, TheChildrensLightingElectricityIsTheLightingsUsableAndFinalEnergy) {
  TFakeECer room(&Group);
  room.Function = 2;
  room.AfforEP = 20;
  TDatLSystem& l = room.L;
  Type(l.Values[TDatLSystem::vPNL].For, l.Values[TDatLSystem::vPNL].Value, 10.0);
  Type(l.Values[TDatLSystem::vtD].For, l.Values[TDatLSystem::vtD].Value, 2000.0);
  Type(l.Values[TDatLSystem::vtN].For, l.Values[TDatLSystem::vtN].Value, 500.0);
  Type(l.Values[TDatLSystem::vFO].For, l.Values[TDatLSystem::vFO].Value, 1.0);
  Type(l.Values[TDatLSystem::vFD].For, l.Values[TDatLSystem::vFD].Value, 1.0);
  Type(l.Values[TDatLSystem::vMF].For, l.Values[TDatLSystem::vMF].Value, 1.0);
  // Has to precede the filling, which reads the finished lighting energy.
  l.SumItems();
  TFakeECer residential(&Group);
  residential.Function = 1;
  TCarrierSources sources = Sources();
  // The sources hold plain pointers, so both rooms must live until the filling is done. The
  // residential one has no lighting values and leaves the sum unchanged.
  sources.ChildLighting = {&room.L, &residential.L};
  FillCarrierSet(Owned.Set, sources);
  const TDatEnergyCarrierSetItem* power = Owned.Set.FindItem(kPower);
  ASSERT_NE(power, nullptr);
  // 0.01 * 2500 * 20 = 500. Lighting has no conversion losses, so usable and final energy are
  // equal, and the electricity's factor 3 makes 1500 of primary energy.
  const double el = 10.0 * 1 / 1000 * (1 * 2000 * 1 + 1 * 500) * 20;
  EXPECT_DOUBLE_EQ(Prop(*power, "QNL_system"), el);
  EXPECT_DOUBLE_EQ(Prop(*power, "QKL"), el);
  EXPECT_DOUBLE_EQ(Prop(*power, "QPL"), el * 3);
  EXPECT_DOUBLE_EQ(Prop(*power, "QN"), el);
}

TEST_F(CarrierFillingTest, GroupsWithoutCarriersGiveTheBuildingAnEmptyTable) {
  TDatEnergyCarrierSet building;
  for (int g = 0; g < 2; ++g) {
    TDatEnergyCarrierSet group;
    group.AddToCarrier(cuH, kNoValueInt, false, 10, 10, 10);
    // Sources that name no systems at all are accepted and add nothing.
    FillCarrierSet(group, {});
    building.Merge(group);
  }
  EXPECT_EQ(building.Count(), 0);
}

// ---- the project form and the results form ----

std::string SetRecord(int32_t count) {
  // Writes the record by hand instead of through Store, so that a mistake made alike in Store and
  // Load still shows.
  return Written([&](TObjectStream& s) {
    s.WriteInteger(count);
    for (int32_t item = 0; item < count; ++item) {
      s.WriteInteger(1000 + item);
      // Each number tells its item and position, value 21 of item 2 being 221, so swapped fields
      // are noticed. Every fourth value is missing, to carry the marker through as well.
      for (int32_t value = 0; value < 30; ++value) s.WriteDouble(value % 4 == 3 ? none : item * 100 + value);
    }
  });
}

TEST(CarrierSetTest, ASetRefilledAfterClearingWritesWhatANewSetWrites) {
  const auto fillAgain = [](TDatEnergyCarrierSet& set) {
    set.AddToCarrier(cuW, kOil, false, 5, 6, 7);
    set.AddToCarrier(cuL, kPower, true, 0, 8, 9);
  };
  TOwnedSet used, fresh;
  used.Set.AddToCarrier(cuH, kGas, false, 1, 2, 3);
  used.Set.AddToCarrier(cuW, kPower, true, 0, 4, 4);
  used.Set.AddToCarrier(cuC, kOil, false, 2, 2, 2);
  // The refill uses oil and power again but for other uses, so anything that survived the
  // clearing, such as the cooling energy of oil, would show in the bytes.
  used.Set.Clear();
  EXPECT_EQ(used.Set.Count(), 0);
  fillAgain(used.Set);
  fillAgain(fresh.Set);
  ASSERT_EQ(used.Set.Count(), 2);
  EXPECT_EQ(used.Set.Item(0)->Owner, &used.Set);
  EXPECT_EQ(Written([&](TObjectStream& w) { used.Set.Store(w); }),
            Written([&](TObjectStream& w) { fresh.Set.Store(w); }));
}

TEST(CarrierSetTest, TheProjectFormIsTheCountThenEachCarrierWithItsThirtyEnergies) {
  for (int32_t count : {0, 1, 3}) {
    SCOPED_TRACE(count);
    const std::string bytes = SetRecord(count);
    // 244 is 4 bytes of carrier and 30 values of 8 bytes; the leading 4 are the count.
    EXPECT_EQ(bytes.size(), 4u + count * 244u);
    TOwnedSet owned;
    auto s = TObjectStream::CreateMemory(bytes);
    owned.Set.Load(*s);
    // Nothing may be left over or read too far, as the set lies inside larger records.
    EXPECT_EQ(s->GetPosition(), static_cast<int64_t>(bytes.size()));
    ASSERT_EQ(owned.Set.Count(), count);
    for (int32_t item = 0; item < count; ++item) {
      EXPECT_EQ(owned.Set.Item(item)->WSymbolCRC32, 1000 + item);
      EXPECT_EQ(owned.Set.Item(item)->Owner, &owned.Set);
      // Value v of the stored thirty is value v % 5 of use v / 5.
      EXPECT_EQ(owned.Set.Item(item)->Uses[cuC].Values[TEnergyCarrierSystemData::QK_system], item * 100 + 21);
      // 29 / 5 = 5 is lighting and 29 % 5 = 4 is the primary energy of auxiliaries, the last of
      // the thirty.
      EXPECT_EQ(owned.Set.Item(item)->Uses[cuL].Values[TEnergyCarrierSystemData::QP_stools], item * 100 + 29);
    }
    EXPECT_EQ(Written([&](TObjectStream& w) { owned.Set.Store(w); }), bytes);
  }
}

TEST(CarrierSetTest, AShortOrDamagedSetFailsTheReadAndKeepsNothingOfIt) {
  struct TCase {
    const char* Name;
    std::string Bytes;
  };
  std::string negative = SetRecord(1);
  // Four bytes of all ones in place of the count read as -1.
  negative.replace(0, 4, std::string("\xFF\xFF\xFF\xFF", 4));
  // The first record announces three items and holds two; the second ends after 200 of the 244
  // bytes of its item.
  const TCase cases[] = {
      {"a count beyond the data", SetRecord(3).substr(0, 4 + 2 * 244)},
      {"an item cut short", SetRecord(1).substr(0, 4 + 200)},
      {"a negative count", negative},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TOwnedSet owned;
    owned.Set.AddToCarrier(cuH, kGas, false, 1, 2, 3);
    auto s = TObjectStream::CreateMemory(c.Bytes);
    EXPECT_THROW(owned.Set.Load(*s), EReadError);
    // The set keeps the item it had before, so Load may replace the content only after the whole
    // record has been read.
    ASSERT_EQ(owned.Set.Count(), 1);
    EXPECT_EQ(owned.Set.Item(0)->WSymbolCRC32, kGas);
  }
}

TEST(CarrierSetTest, TheResultsFormWritesEachItemsTextsThroughTheRecord) {
  TOwnedSet owned;
  owned.Set.AddToCarrier(cuH, kGas, false, 1, 2, 3);
  owned.Set.AddToCarrier(cuH, kOil, false, 1, 2, 3);
  // Without the hook a count of 0 is written although the set has two items, because a reader
  // would otherwise expect texts that do not follow.
  EXPECT_EQ(Written([&](TObjectStream& s) { owned.Set.StoreExt(s); }),
            Written([](TObjectStream& s) { s.WriteInteger(0); }));
  // The hook is shared by the whole program and writes the texts of one item; the set writes the
  // count and calls it for the items in order.
  CarrierGlobals().WriteItemResultTexts = [](const TDatEnergyCarrierSetItem& item, TObjectStream& s) {
    s.WriteStr(std::to_string(item.WSymbolCRC32));
  };
  EXPECT_EQ(Written([&](TObjectStream& s) { owned.Set.StoreExt(s); }), Written([](TObjectStream& s) {
              s.WriteInteger(2);
              s.WriteStr(std::to_string(kGas));
              s.WriteStr(std::to_string(kOil));
            }));
  // Takes the hook out again, or later tests would write texts where they expect none.
  CarrierGlobals() = {};
}

TEST(CarrierSetTest, ACertificateObjectKeepsItsSetInItsRecordAndClearsItWithItsTotals) {
  TDatRoomGroupECer ecer;
  for (int32_t i = 0; i < 3; ++i) ecer.CarrierSet.AddToCarrier(i, kGas + i, false, 10.0 * i, 11.0 * i, 12.0 * i);
  const std::string record = Written([&](TObjectStream& s) { ecer.Store(s); });
  const std::string set = Written([&](TObjectStream& s) { ecer.CarrierSet.Store(s); });
  // The set's bytes must stand in the object's record unbroken and in the same form as when the
  // set is stored alone.
  ASSERT_NE(record.find(set), std::string::npos);
  TDatRoomGroupECer read;
  auto s = TObjectStream::CreateMemory(record);
  read.Load(*s);
  ASSERT_EQ(read.CarrierSet.Count(), 3);
  // Loading must leave the set tied to the object that read it, and the copy below needs its own
  // link in the same way.
  EXPECT_EQ(read.CarrierSet.Owner, &read);
  EXPECT_EQ(read.CarrierSet.Item(2)->Set(), &read.CarrierSet);
  EXPECT_EQ(Written([&](TObjectStream& w) { read.Store(w); }), record);
  std::unique_ptr<TStreamableObject> copy;
  read.GetCopy(copy);
  auto& c = static_cast<TDatRoomGroupECer&>(*copy);
  EXPECT_EQ(c.CarrierSet.Owner, &c);
  EXPECT_EQ(Written([&](TObjectStream& w) { c.CarrierSet.Store(w); }), set);
  // Clearing the object empties its set too; the copy still has its three items, so the two share
  // nothing.
  read.Clear();
  EXPECT_EQ(read.CarrierSet.Count(), 0);
  EXPECT_EQ(c.CarrierSet.Count(), 3);
}

}  // namespace
}  // namespace hqz::test
