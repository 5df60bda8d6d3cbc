// The hot-water system: the yearly demand from users, daily use,
// temperatures, days and absence with their defaults and parent values,
// the items' efficiencies, the auxiliary devices, and the project-file form
// with the defaults that a reopened project keeps.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "catalogs/climate/params/vcw_catalog.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "energy/systems/fake_ecer.h"
#include "energy/systems/systems_test.h"
#include "support/test_bytes.h"

namespace hqz::test {
namespace {

// The tests type inputs into the W system of TFakeECer objects and check the results against
// Demand, a separate computation of the same formula. Users, daily use, temperatures, days and
// absence give the demand QWnd; the item's efficiencies turn it into final energy, its carrier
// factor into primary energy, and the devices add electricity. For storage, ExpectedHotWater
// builds the expected bytes field by field, so a field that is moved, added or retyped shows up.
// EvaluateTexts acts as the formula engine there and must be installed before NotifyChanged is
// called.
constexpr double none = kNoValueFloat;
using WI = TDatWSystemItem;

// The demand of the norm's formula, computed here from its inputs.
double Demand(double li, double vcw, double tcw, double to10, double tuz, double delay) {
  // The correction is 1 at 55 degrees (2.42 - 5.94 + 4.52). It falls to 0.92 at 60 and rises to
  // 1.28 at 45.
  const double kt = 0.0008 * tcw * tcw - 0.108 * tcw + 4.52;
  // Litres are taken as kilograms, 4.19 x 1000 is J/(kg K) and 3600000 turns joules into kWh. The
  // absence is a percentage, so 10 leaves a factor of 0.9.
  return li * vcw * 4.19 * 1000 * (tcw - to10) * kt * tuz * (1 - delay / 100) / 3600000;
}

class THotWater : public TSystemsTest {
 protected:
  // A use item of 50 dm3 per user and day with its reference values.
  int32_t AddUse(const char* symbol, double vcw) {
    auto& item = AddItem<TCatVcwItem>(DM_CatVcw(), symbol);
    item.Vcw = vcw;
    item.RefVcw = 60;
    item.Refa1 = 25;
    item.Refbt = 300;
    item.SetRUnit(ruResident);
    // The checksum of the symbol is what a system stores as its choice of use item.
    return StrCrc32(symbol);
  }
};

// Temperatures, days and absence are taken from the zone's own value, then the building's, then
// the defaults 55, 10, 365 and 10. Users fall back to the certificate object's count instead.
TEST_F(THotWater, TheDemandTakesTheDefaultsTheParentsAndTheUsersOfItsObject) {
  const int32_t use = AddUse("Mieszkania", 50);
  struct TCase {
    const char* Name;
    std::function<void(TFakeECer& building, TFakeECer& zone)> Set;
    double Li, Vcw, Tcw, To10, tuz, tuzDelay;
  };
  const TCase cases[] = {
      {"4 users of 50 dm3, the temperatures, days and absence blank",
       [&](TFakeECer&, TFakeECer& z) {
         Type(z.W.D_ForLi, z.W.D_Li, 4);
         z.W.SetD_VcwSymbolCRC32(use);
       },
       4, 50, 55, 10, 365, 10},
      {"no own users: those of the certificate object",
       [&](TFakeECer&, TFakeECer& z) {
         z.Nres = 6;
         z.W.SetD_VcwSymbolCRC32(use);
       },
       6, 50, 55, 10, 365, 10},
      {"no own temperatures under a building with Tcw 60",
       [&](TFakeECer& b, TFakeECer& z) {
         // The building's 60 must win over the default 55, and its 300 days over 365.
         Type(b.W.D_ForTcw, b.W.D_Tcw, 60.0);
         Type(b.W.D_Fortuz, b.W.D_tuz, 300.0);
         Type(z.W.D_ForLi, z.W.D_Li, 4);
         z.W.SetD_VcwSymbolCRC32(use);
       },
       4, 50, 60, 10, 300, 10},
      {"the use, days and absence of the building; own cold water",
       [&](TFakeECer& b, TFakeECer& z) {
         b.W.SetD_VcwSymbolCRC32(use);
         Type(b.W.D_FortuzDelay, b.W.D_tuzDelay, 20.0);
         Type(z.W.D_ForLi, z.W.D_Li, 4);
         // Only the cold water is typed in the zone, so 8 replaces the default 10 while use and
         // absence still come from the building.
         Type(z.W.D_ForTo10, z.W.D_To10, 8.0);
       },
       4, 50, 55, 8, 365, 20},
      {"a typed use over the building's item",
       [&](TFakeECer& b, TFakeECer& z) {
         b.W.SetD_VcwSymbolCRC32(use);
         Type(z.W.D_ForLi, z.W.D_Li, 4);
         // The typed 40 wins over the 50 that the building's choice would give.
         Type(z.W.D_ForVcw, z.W.D_Vcw, 40.0);
       },
       4, 40, 55, 10, 365, 10},
      {"a use item that the catalogue lacks",
       [&](TFakeECer&, TFakeECer& z) {
         Type(z.W.D_ForLi, z.W.D_Li, 4);
         // A choice that is not found gives no value rather than zero, and the demand and the
         // item's heat then have none either.
         z.W.SetD_VcwSymbolCRC32(StrCrc32("Brak"));
       },
       4, none, 55, 10, 365, 10},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeECer building, zone(&building, false);
    c.Set(building, zone);
    TDatWSystem& w = zone.W;
    // These values are passed through and not calculated, so they are compared exactly; the
    // correction factor and the energies get a tolerance.
    EXPECT_EQ(w.GetLi(), c.Li);
    EXPECT_EQ(w.GetVcw(), c.Vcw);
    EXPECT_EQ(w.GetTcw(), c.Tcw);
    EXPECT_EQ(w.GetTo10(), c.To10);
    EXPECT_EQ(w.Gettuz(), c.tuz);
    EXPECT_EQ(w.GettuzDelay(), c.tuzDelay);
    EXPECT_NEAR(w.Getkt(), 0.0008 * c.Tcw * c.Tcw - 0.108 * c.Tcw + 4.52, 1e-12);
    // The getters above resolve without it, but the demand and the item totals are stored results
    // that have to be worked out first.
    w.DataChanged();
    if (IsNoValueFloat(c.Vcw)) {
      EXPECT_TRUE(IsNoValueFloat(w.GetQWnd()));
      EXPECT_TRUE(IsNoValueFloat(w.Item(0)->GetQN_System()));
    } else {
      const double q = Demand(c.Li, c.Vcw, c.Tcw, c.To10, c.tuz, c.tuzDelay);
      EXPECT_NEAR(w.GetQWnd(), q, 1e-9);
      EXPECT_NEAR(w.GetQN_System(), q, 1e-9);
      // The only item has no efficiencies, so its final energy equals the whole demand.
      EXPECT_NEAR(w.Item(0)->GetQK_System(), q, 1e-9);
    }
  }
  EXPECT_NEAR(0.0008 * 3025 - 5.94 + 4.52, 1.0, 1e-12);
  // A literal for the first case, so that Demand itself is checked: 4 x 50 x 4190 x 45 x 365 x 0.9
  // / 3600000 = 3441.04.
  EXPECT_NEAR(Demand(4, 50, 55, 10, 365, 10), 3441.04, 0.005);
}

TEST_F(THotWater, WithoutAnInstallationNothingIsComputed) {
  TFakeECer owner(nullptr, false);
  owner.AfforEP = 100;
  Type(owner.W.D_ForLi, owner.W.D_Li, 4);
  Type(owner.W.D_ForVcw, owner.W.D_Vcw, 50.0);
  TSystemDevice& pump = owner.W.Devices[TDatWSystem::wPompCir];
  Type(pump.ForQel, pump.Qel, 0.1);
  Type(pump.ForTel, pump.Tel, 8760);
  // Switching the installation off leaves the typed inputs in place. The results become no value,
  // not zero, and return in full once the flag is 1 again.
  owner.W.D_InstExist = 0;
  owner.W.SumItems();
  EXPECT_TRUE(IsNoValueFloat(owner.W.GetQWnd()));
  EXPECT_TRUE(IsNoValueFloat(owner.W.GetQN_System()));
  EXPECT_TRUE(IsNoValueFloat(owner.W.Item(0)->GetQN_System()));
  EXPECT_TRUE(IsNoValueFloat(owner.W.GetEel()));
  owner.W.D_InstExist = 1;
  owner.W.DataChanged();
  EXPECT_NEAR(owner.W.GetQWnd(), Demand(4, 50, 55, 10, 365, 10), 1e-9);
  // The pump gives 0.1 x 8760 x 100 / 1000 = 87.6 kWh.
  EXPECT_NEAR(owner.W.GetEel(), 0.1 * 8760 * 100 / 1000, 1e-9);
}

// Generation 0.9 of the catalogue, distribution 0.8 of its one-value
// catalogue, storage typed 0.95; five devices on Af 200 m2 priced at w_i 3.0.
TEST_F(THotWater, ItemsAndDevicesTurnTheDemandIntoFinalAndPrimaryEnergy) {
  const int32_t gen = AddEfficiency<TCatEtaWgItem>(DM_CatEtaWg(), "Kocioł", 0.9);
  auto& dist = AddItem<TCatEtaWdItem>(DM_CatEtaWd(), "Sieć");
  dist.EtaWd = 0.8;
  const int32_t gas = AddCarrier("Gaz", 1.1);
  TFakeECer owner(nullptr, false);
  owner.AfforEP = 200;
  Type(owner.E.Item(0)->D_ForW, owner.E.Item(0)->D_W, 3.0);
  // The price factor 3.0 is worked out in the electricity system before the hot water's auxiliary
  // energy is priced with it.
  owner.E.DataChanged();
  TDatWSystem& w = owner.W;
  Type(w.D_ForLi, w.D_Li, 4);
  Type(w.D_ForVcw, w.D_Vcw, 50.0);
  auto& item = static_cast<TDatWSystemItem&>(*w.Item(0));
  item.SetEtaSymbolCRC32(WI::etaWg, gen);
  item.SetEtaSymbolCRC32(WI::etaWd, StrCrc32("Sieć"));
  Type(item.Eta[WI::etaWs].For, item.Eta[WI::etaWs].Value, 0.95);
  item.SetD_WSymbolCRC32(gas);
  // The third device has a run time but no power and adds nothing. The rest give (1752 + 200 + 450
  // + 60) x 200 / 1000 = 492.4 kWh, priced at 1477.2.
  const double q[5] = {0.2, 0.1, none, 0.3, 0.05};
  const int32_t t[5] = {8760, 2000, 1000, 1500, 1200};
  double eel = 0;
  for (size_t d = 0; d < 5; ++d) {
    TSystemDevice& dev = w.Devices[d];
    if (!IsNoValueFloat(q[d])) {
      Type(dev.ForQel, dev.Qel, q[d]);
      eel += q[d] * t[d] * 200 / 1000;
    }
    Type(dev.ForTel, dev.Tel, t[d]);
  }
  w.DataChanged();
  // The product is 0.684, so a demand of 3441.04 becomes about 5030.76 of final energy and, with
  // the carrier's 1.1, about 5533.83 of primary energy.
  const double qn = Demand(4, 50, 55, 10, 365, 10), eta = 0.9 * 0.95 * 0.8;
  EXPECT_NEAR(item.GetEtatot(), eta, 1e-12);
  EXPECT_NEAR(item.GetQK_System(), qn / eta, 1e-9);
  EXPECT_NEAR(item.GetQP_System(), qn / eta * 1.1, 1e-9);
  EXPECT_NEAR(w.GetEel(), eel, 1e-9);
  EXPECT_NEAR(w.GetQP_stools(), eel * 3.0, 1e-9);
  // GetQK includes the auxiliary electricity, 492.4 + 5030.76, unlike the item's GetQK_System.
  EXPECT_NEAR(w.GetQK(), eel + qn / eta, 1e-9);
  EXPECT_EQ(GetPropValue(w, "telwPompBuf").AsInteger(), 2000);
  EXPECT_NEAR(GetPropValue(w, "QN_WPompBuf_STools").AsFloat(), 0.1 * 2000 * 200 / 1000, 1e-9);
  // The use is typed and no use item is chosen, so there is no unit caption to show.
  EXPECT_EQ(GetPropValue(w, "LiUnits").AsString(), "");
  for (const char* name : {"D_FortelwPompBuf", "D_telwPompBuf", "D_qjelWPompBuf", "D_WSolPompAutSymbolCRC32",
                           "QN_WHeatPompAut_STools", "kt", "Refbt"})
    EXPECT_TRUE(IsPublishedProp(TDatWSystem::StaticClass(), name)) << name;
  // Nothing was set for this efficiency, yet the property reads 1.0 and not the no-value marker,
  // which leaves a product unchanged.
  EXPECT_DOUBLE_EQ(GetPropValue(item, "EtaWe").AsFloat(), 1.0);

  // A new use item drops the typed use; the item's units and references follow it.
  const int32_t use = AddUse("Hotele", 80);
  // The system held a typed 50 until here; if the setter kept it, GetVcw would not give the item's
  // 80.
  w.SetD_VcwSymbolCRC32(use);
  EXPECT_TRUE(w.D_ForVcw.empty());
  EXPECT_EQ(w.GetVcw(), 80);
  EXPECT_EQ(w.GetLiUnits(), DM_CatVcw()->RUnitCaption(ruResident).value());
  EXPECT_EQ(w.GetRefbt(), 300);
}

// The stored form of a room group's system: the system base with one item
// and the totals Q, the auxiliaries with one unpriced row, then the demand,
// the use, the references, the texts and the five devices.
std::string ExpectedHotWater(int version, const std::string& tcw, double q, bool refs) {
  TBytes b;
  b.Bool(false).Byte(1).Byte(kNoValueByte);
  // The layout grows with the version: from -1 on there is this flag, and from 0 on also the
  // integer and flag after the auxiliary row. A file of version -2 has neither.
  if (version >= -1) b.Bool(false);
  b.Str("").Str("").Double(q).Double(q).Double(q);
  b.Int(1).Str("").Str("").Str("").Int(kNoValueInt).Str("").Double(q).Double(q).Double(q);
  b.Int(0x11).Str("0.9").Int(kNoValueInt).Str("").Int(kNoValueInt).Str("");
  b.Double(none).Int(1).Double(100).Int(kNoValueInt).Double(none).Double(none);
  if (version >= 0) b.Int(0).Bool(false);
  b.Double(q).Str("50").Int(0x22);
  // The references are none when the system never received them, and numbers when they were stored
  // in the file and have to survive reading and writing.
  if (refs)
    b.Double(60).Double(25).Double(300);
  else
    b.Double(none).Double(none).Double(none);
  b.Str("4").Str("").Str("").Str(tcw).Str("");
  b.Int(0x33).Str("0.2").Str("");
  // The four devices without a choice are still written, each as a no-value choice and two blank
  // texts.
  for (int d = 1; d < 5; ++d) b.Int(kNoValueInt).Str("").Str("");
  return b.Data;
}

std::string Written(const TDatCommonSystem& system) {
  auto s = TObjectStream::CreateMemory();
  system.Store(*s);
  return s->MemoryData();
}

// What the formula recomputation does with the texts: a number, or no
// value for a blank text.
void EvaluateTexts(TDatObject& object) {
  static const std::pair<const char*, const char*> kPairs[] = {{"D_ForLi", "D_Li"},   {"D_ForVcw", "D_Vcw"},
                                                               {"D_ForTcw", "D_Tcw"}, {"D_ForTo10", "D_To10"},
                                                               {"D_Fortuz", "D_tuz"}, {"D_FortuzDelay", "D_tuzDelay"}};
  // Other objects are left alone, so an item's efficiency text gets no number from this function.
  if (!ClassCast<TDatWSystem>(&object)) return;
  for (const auto& pair : kPairs) {
    const std::string text = GetPropValue(object, pair.first).AsString();
    // The kind is taken from the property itself, so the integer and the floating-point fields go
    // through the same loop.
    const bool integer = GetPropInfo(object.ClassType(), pair.second)->Kind == TPropKind::Integer;
    // A blank text has to become no value: std::stoi and std::stod throw on an empty string, and a
    // zero would count as a typed value and hide the parent's value or the default.
    if (IsBlankStr(text))
      SetPropValue(object, pair.second, integer ? TPropValue(kNoValueInt) : TPropValue(kNoValueFloat));
    else
      SetPropValue(object, pair.second, integer ? TPropValue(std::stoi(text)) : TPropValue(std::stod(text)));
  }
}

TEST_F(THotWater, AReopenedSystemKeepsItsDefaultsAndItsParentsTemperature) {
  SystemGlobals().EvaluateFormulas = EvaluateTexts;
  struct TCase {
    const char* Name;
    int Version;
    std::string Tcw;
    double BuildingTcw, ExpectedTcw;
  } const cases[] = {
      {"4.70, blank temperatures", 0, "", none, 55},
      {"4.60, blank temperatures", -1, "", none, 55},
      {"4.50, blank temperatures", -2, "", none, 55},
      {"4.70, typed 45", 0, "45", none, 45},
      {"4.70, blank under a building with Tcw 60", 0, "", 60, 60},
      {"4.50, blank under a building with Tcw 60", -2, "", 60, 60},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeECer building;
    if (!IsNoValueFloat(c.BuildingTcw)) Type(building.W.D_ForTcw, building.W.D_Tcw, c.BuildingTcw);
    // The version only changes the bytes that are read, so the expected demand depends on the
    // temperature alone.
    const double q = Demand(4, 50, c.ExpectedTcw, 10, 365, 10);

    TFakeECer group(&building, false);
    TDatWSystem& w = group.W;
    w.D_InstExist = 1;
    auto& item = static_cast<TDatWSystemItem&>(*w.Item(0));
    item.SetEtaSymbolCRC32(WI::etaWg, 0x11);
    // Only the text is set. It never becomes a number here, which is why the item's final energy
    // in the expected bytes is q and not q / 0.9.
    item.Eta[WI::etaWg].For = "0.9";
    w.D_ForVcw = "50";
    w.D_VcwSymbolCRC32 = 0x22;
    w.D_ForLi = "4";
    w.D_ForTcw = c.Tcw;
    w.SetDeviceSymbolCRC32(TDatWSystem::wPompCir, 0x33);
    w.Devices[TDatWSystem::wPompCir].ForQel = "0.2";
    // The fields above were filled as texts, so NotifyChanged has to turn them into numbers before
    // SumItems can compute the demand from them.
    w.NotifyChanged();
    w.SumItems();
    EXPECT_NEAR(w.GetQWnd(), q, 1e-9);
    // Writing uses the newest layout whatever the case's version; the chosen use item is not in
    // the catalogue, so the references are none.
    EXPECT_EQ(Hex(Written(w)), Hex(ExpectedHotWater(0, c.Tcw, q, false)));

    // Read into an object whose typed fields hold zeros, as a loaded object's do.
    const std::string file = ExpectedHotWater(c.Version, c.Tcw, q, true);
    TFakeECer back(&building, false);
    back.W.D_Li = 0;
    back.W.D_Tcw = back.W.D_To10 = back.W.D_tuz = back.W.D_tuzDelay = 0;
    auto s = TObjectStream::CreateMemory(file);
    // The version is set before loading because it decides which fields are expected; a wrong one
    // would shift every field after the first difference.
    s->Version = c.Version;
    back.W.Load(*s);
    // The load must end exactly at the last byte, which catches a field skipped or read twice even
    // if the values happen to look right.
    EXPECT_EQ(s->GetPosition(), static_cast<int64_t>(file.size()));
    // A typed temperature comes back from its text; the blank ones are none from the start.
    for (bool recomputed : {false, true}) {
      if (recomputed) back.W.NotifyChanged();
      // Before the recomputation a typed 45 exists only as text, so the temperature is checked at
      // that point only where the text is blank.
      if (recomputed || c.Tcw.empty()) {
        EXPECT_EQ(back.W.GetTcw(), c.ExpectedTcw);
      }
      EXPECT_EQ(back.W.GetTo10(), 10);
      EXPECT_EQ(back.W.Gettuz(), 365);
      EXPECT_EQ(back.W.GettuzDelay(), 10);
    }
    EXPECT_EQ(back.W.GetLi(), 4);
    EXPECT_EQ(back.W.GetVcw(), 50);
    EXPECT_EQ(back.W.GetRefa1(), 25);  // the stored copy: no catalogue item
    back.W.SumItems();
    EXPECT_NEAR(back.W.GetQWnd(), q, 1e-9);
    // An older file comes back in the newest layout, now with the references it was read with.
    EXPECT_EQ(Hex(Written(back.W)), Hex(ExpectedHotWater(0, c.Tcw, q, true)));
  }
}

TEST_F(THotWater, ClearingAndEmptiness) {
  TFakeECer owner;
  TDatWSystem& w = owner.W;
  EXPECT_TRUE(w.IsEmpty());
  Type(w.D_ForTcw, w.D_Tcw, 60.0);  // the temperatures are not looked at
  EXPECT_TRUE(w.IsEmpty());
  for (const std::function<void(TDatWSystem&)>& set : std::initializer_list<std::function<void(TDatWSystem&)>>{
           [](TDatWSystem& s) { s.D_ForLi = "4"; }, [](TDatWSystem& s) { s.D_Fortuz = "300"; },
           [](TDatWSystem& s) { s.SetD_VcwSymbolCRC32(1); },
           [](TDatWSystem& s) { s.Devices[TDatWSystem::wSolPompAut].ForTel = "100"; }}) {
    // A fresh object for each setter shows that one such input alone is enough to make the system
    // count as filled.
    TFakeECer other;
    set(other.W);
    EXPECT_FALSE(other.W.IsEmpty());
  }
  w.SetQN_System(100);
  Type(w.D_ForLi, w.D_Li, 4);
  Type(w.D_ForVcw, w.D_Vcw, 50.0);
  w.SumItems();
  EXPECT_FALSE(IsNoValueFloat(w.GetQWnd()));
  std::unique_ptr<TStreamableObject> copy;
  w.GetCopy(copy);
  auto& c = static_cast<TDatWSystem&>(*copy);
  EXPECT_EQ(c.GetQWnd(), w.GetQWnd());
  EXPECT_EQ(c.D_ForLi, "4");
  // The copied item must belong to the copy; if it pointed at the source, it would resolve its
  // values through the wrong system.
  EXPECT_EQ(c.Item(0)->Owner, &c);
  // Comparing the stored bytes covers the written fields at once. It comes before ClearCalcValues,
  // which changes the totals of the source.
  EXPECT_EQ(Hex(Written(c)), Hex(Written(w)));
  w.ClearCalcValues();
  EXPECT_TRUE(IsNoValueFloat(w.GetQWnd()));
  EXPECT_TRUE(IsNoValueFloat(w.GetQN_System()));
}

}  // namespace
}  // namespace hqz::test
