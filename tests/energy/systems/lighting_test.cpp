// The lighting system: the yearly lighting electricity from the power, the
// hours of use and the factors, the choices that follow the parent or the
// project's building type, the sums of the children, the items priced with
// the electricity system, and the project-file forms with the packed texts
// of older files.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "catalogs/climate/params/building_types.h"
#include "catalogs/climate/params/lighting_catalogs.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "energy/systems/fake_ecer.h"
#include "energy/systems/systems_test.h"
#include "support/test_bytes.h"

namespace hqz::test {
namespace {

// Marks an absent value in the expected columns. The test of the choices compares it with plain
// EXPECT_EQ, which works because the marker equals itself, unlike a NaN.
constexpr double none = kNoValueFloat;
using L = TDatLSystem;

// EL = PNL x FC / 1000 x (FO x tD x FD + FO x tN), FC = (MF + 1) / 2.
double LightingEL(double pnl, double mf, double td, double tn, double fo, double fd) {
  // MF 0.8 gives 0.9, so the office comes to 12 x 0.9 / 1000 x (1.0 x 2250 x 0.9 + 1.0 x 250) =
  // 0.0108 x 2275 = 24.57 kWh/m2.
  const double fc = (mf + 1) / 2;
  return pnl * fc / 1000 * (fo * td * fd + fo * tn);
}

// A value is held as a text and a number, and both are set here; typing 12 leaves the text
// "12.000000". Tests that need the two to differ write to Values directly.
void TypeValue(TDatLSystem& l, L::TValue v, double x) { Type(l.Values[v].For, l.Values[v].Value, x); }

// The inputs of the worked example typed: 12 W/m2, MF 0.8, 2250 h and
// 250 h, FO 1.0, FD 0.9.
void TypeOffice(TDatLSystem& l) {
  // No catalogue choice is made, so a result after this call rests on the typed values alone.
  TypeValue(l, L::vPNL, 12);
  TypeValue(l, L::vMF, 0.8);
  TypeValue(l, L::vtD, 2250);
  TypeValue(l, L::vtN, 250);
  TypeValue(l, L::vFO, 1.0);
  TypeValue(l, L::vFD, 0.9);
}

// Fills the lighting catalogues with a few items whose figures repeat the worked example. Tests
// select an item by the StrCrc32 of its name, so a name changed here must be changed in the tests
// too.
class TLighting : public TSystemsTest {
 protected:
  void SetUp() override {
    TSystemsTest::SetUp();
    auto& office = AddItem<TCatPNLItem>(DM_CatPNL(), "Biura");
    office.SetTyp(pgOffices);
    office.SetRecommended(true);
    office.PNL = 12;
    // The reference power of 15 differs from the item's own 12, and the 2600 h below from the 2250
    // + 250 = 2500 h of the usage item, so a getter reading the wrong source is noticed.
    office.RefPNL = 15;
    office.Reft0 = 2600;
    auto& school = AddItem<TCatPNLItem>(DM_CatPNL(), "Szkoły");
    school.SetTyp(pgSchools);
    school.PNL = 15;
    auto& hours = AddItem<TCatTLUsageItem>(DM_CatTLUsage(), "Biura 1 zmiana");
    hours.TDUsage = 2250;
    hours.TNUsage = 250;
    // No night hours are set on this item, which lets a test see the reference time fall back to
    // the day hours.
    AddItem<TCatTLUsageItem>(DM_CatTLUsage(), "Tylko dzień").TDUsage = 2000;
    AddItem<TCatFOItem>(DM_CatFO(), "Obecni").FO = 1.0;
    AddItem<TCatFDItem>(DM_CatFD(), "Okna").FD = 0.9;
    AddItem<TCatMFItem>(DM_CatMF(), "Czyste").D_MFRec = 0.8;
  }
  // Selects items with the same five figures and hours that TypeOffice types, so both ways must
  // lead to the same EL. Being static, it can be called from the case lambdas, which capture
  // nothing.
  static void ChooseOffice(TDatLSystem& l) {
    l.SetChoice(L::cPNL, StrCrc32("Biura"));
    l.SetChoice(L::cTLUsage, StrCrc32("Biura 1 zmiana"));
    l.SetChoice(L::cFO, StrCrc32("Obecni"));
    l.SetChoice(L::cFD, StrCrc32("Okna"));
    l.SetChoice(L::cMF, StrCrc32("Czyste"));
  }
};

TEST_F(TLighting, TheLightingElectricityOfAnObject) {
  struct TCase {
    const char* Name;
    std::function<void(TFakeECer&)> Set;
    double EL;
  };
  const double el = LightingEL(12, 0.8, 2250, 250, 1.0, 0.9);
  const TCase cases[] = {
      {"from the catalogue items", [](TFakeECer& o) { ChooseOffice(o.L); }, el},
      {"typed", [](TFakeECer& o) { TypeOffice(o.L); }, el},
      {"a typed power over the item", [](TFakeECer& o) { ChooseOffice(o.L), TypeValue(o.L, L::vPNL, 10); },
       LightingEL(10, 0.8, 2250, 250, 1.0, 0.9)},
      {"no daylight factor", [](TFakeECer& o) { TypeOffice(o.L), o.L.Values[L::vFD] = {}; }, none},
      {"a residential object never calculates", [](TFakeECer& o) { TypeOffice(o.L), o.Function = 1; }, none},
      {"without an installation", [](TFakeECer& o) { TypeOffice(o.L), o.L.D_InstExist = 0; }, none},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The false makes the fake compute its totals from its own inputs; with the default argument
    // they are stored values that can be set or summed from children.
    TFakeECer room(nullptr, false);
    room.Function = 2;
    room.AfforEP = 500;
    // Runs after the defaults for function and area, so a case can override them, as the
    // residential one does with Function = 1.
    c.Set(room);
    room.L.DataChanged();
    // A missing input has to show at every level: per square metre, for the whole object, in the
    // item and in any electricity rows. A zero in one of them would look like a real result.
    if (IsNoValueFloat(c.EL)) {
      EXPECT_TRUE(IsNoValueFloat(room.L.GetEL()));
      EXPECT_TRUE(IsNoValueFloat(room.L.GetSumEL_ObjAf()));
      EXPECT_TRUE(IsNoValueFloat(room.L.Item(0)->GetQN_System()));
      for (int32_t i = 0; i < room.L.ElectricItems.Count(); ++i)
        EXPECT_TRUE(IsNoValueFloat(room.L.ElectricItem(i)->QK));
    } else {
      // The same 0.9 holds for each case with a result, since they all use MF 0.8, chosen or
      // typed.
      EXPECT_NEAR(room.L.GetFC(), 0.9, 1e-12);
      EXPECT_NEAR(room.L.GetEL(), c.EL, 1e-12);
      EXPECT_NEAR(room.L.GetSumEL_ObjAf(), c.EL * 500, 1e-9);
      // Lighting has no efficiency between need and final energy, so QN, QK and the electricity
      // are one figure and are compared exactly, without a tolerance.
      EXPECT_EQ(room.L.GetQN_System(), room.L.GetSumEL_ObjAf());
      EXPECT_EQ(room.L.GetQK_System(), room.L.GetSumEL_ObjAf());
      EXPECT_EQ(room.L.GetEel(), room.L.GetSumEL_ObjAf());
      EXPECT_NEAR(room.L.Item(0)->GetQK_System(), c.EL * 500, 1e-9);
      // The auxiliary-energy fields are never set for lighting.
      EXPECT_TRUE(IsNoValueFloat(room.L.StoredEel()));
      EXPECT_TRUE(IsNoValueFloat(room.L.GetQP_stools()));
      // An assertion rather than an expectation, because the next line reads row 0 and must not
      // run when there is none.
      ASSERT_EQ(room.L.ElectricItems.Count(), 1);
      EXPECT_NEAR(room.L.ElectricItem(0)->QK, c.EL * 500, 1e-9);
    }
  }
  // Pins the helper to fixed numbers. The cases above take their expected values from LightingEL,
  // so a slip in its formula could otherwise go along with the same slip in the system.
  EXPECT_NEAR(el, 24.57, 1e-12);
  EXPECT_NEAR(el * 500, 12285, 1e-9);
  // Properties are looked up by their text names, so renaming one compiles but fails here, with
  // the name in the message.
  for (const char* name :
       {"D_PNLSymbolCRC32", "D_ForPNL", "D_PNL", "D_TLUsageSymbolCRC32", "D_FortD", "D_tN", "D_ForFO", "D_FD",
        "D_MFSymbolCRC32", "D_ForMF", "TLUsageSymbolCRC32", "FC", "EL", "RefPNL", "Reft0", "SumEL_ObjAf", "MF", "tD"})
    EXPECT_TRUE(IsPublishedProp(TDatLSystem::StaticClass(), name)) << name;
  // Without an owner nothing is calculated.
  TDatLSystem lone;
  TypeOffice(lone);
  lone.DataChanged();
  EXPECT_TRUE(IsNoValueFloat(lone.GetEL()));
}

TEST_F(TLighting, ARoomGroupSumsItsRooms) {
  // The group keeps stored totals, while both rooms compute their own from their inputs and pass
  // them up.
  TFakeECer group, office(&group, false), store(&group, false);
  // The group's area is its own 800 m2, not the 1500 m2 of the two rooms together, so the test
  // shows which area the group's EL is divided by.
  group.AfforEP = 800;
  office.AfforEP = 500;
  store.AfforEP = 1000;
  office.Function = store.Function = 2;
  TypeOffice(office.L);
  // 10 W/m2 at MF 1.0 for 500 h: 5 kWh/m2 on 1000 m2.
  TypeValue(store.L, L::vPNL, 10);
  TypeValue(store.L, L::vMF, 1.0);
  TypeValue(store.L, L::vtD, 500);
  // Zero is a typed value here, not an absent one: it makes the night term 0 and leaves 10 x 1 /
  // 1000 x 500 = 5.
  TypeValue(store.L, L::vtN, 0);
  TypeValue(store.L, L::vFO, 1.0);
  TypeValue(store.L, L::vFD, 1.0);
  office.L.DataChanged();
  store.L.DataChanged();
  EXPECT_NEAR(store.L.GetSumEL_ObjAf(), 5000, 1e-9);
  // Clearing comes first because AddSystemSums adds to what is already there. The rooms must have
  // been recalculated before this point, or there would be nothing to add.
  group.L.ClearCalcValues();
  group.L.AddSystemSums(office.L);
  group.L.AddSystemSums(store.L);
  const double sum = LightingEL(12, 0.8, 2250, 250, 1.0, 0.9) * 500 + 5000;
  EXPECT_NEAR(group.L.GetSumEL_ObjAf(), sum, 1e-9);
  EXPECT_NEAR(group.L.GetEL(), sum / 800, 1e-12);
  // In heating, GetQN adds the auxiliary electricity to the system's need. For lighting the
  // electricity is the need, so the total must stay at 17285 and not count it twice.
  EXPECT_NEAR(group.L.GetQN(), sum, 1e-9);
  EXPECT_NEAR(group.L.GetQK(), sum, 1e-9);
  EXPECT_NEAR(sum, 17285, 1e-9);
  EXPECT_NEAR(sum / 800, 21.61, 0.005);
  // GetEL divides when it is read, so no recalculation is needed to see the new area. An area of 0
  // gives no value instead of a division by zero.
  group.AfforEP = 0;
  EXPECT_TRUE(IsNoValueFloat(group.L.GetEL()));
}

TEST_F(TLighting, ChoicesFollowTheParentOrTheProjectsBuildingType) {
  const int32_t office = StrCrc32("Biura"), school = StrCrc32("Szkoły");
  struct TCase {
    const char* Name;
    int32_t BuildingType;
    std::function<void(TFakeECer& building, TFakeECer& zone)> Set;
    int32_t Choice;
    double PNL;
  };
  // Two questions are answered in each case: which item the zone ends up with, and whether its
  // power is its own, the building's typed one or the catalogue's. The getters settle both on
  // reading, without DataChanged.
  const TCase cases[] = {
      {"no choices at all: the item of the default building type", btOffice, [](TFakeECer&, TFakeECer&) {}, office, 12},
      {"no default building type", kNoValueInt, [](TFakeECer&, TFakeECer&) {}, kNoValueInt, none},
      {"the building's choice with its typed power", btSchool,
       [&](TFakeECer& b, TFakeECer&) {
         // The default type is a school here, yet the zone gets the office item: a choice made in
         // the building goes before the project's building type.
         b.L.SetChoice(L::cPNL, office);
         TypeValue(b.L, L::vPNL, 10);
       },
       office, 10},
      {"the same own choice still takes the building's power", kNoValueInt,
       [&](TFakeECer& b, TFakeECer& z) {
         b.L.SetChoice(L::cPNL, office);
         TypeValue(b.L, L::vPNL, 10);
         // Repeating the parent's choice does not cut the link to it, so the typed 10 still wins
         // over the catalogue's 12.
         z.L.SetChoice(L::cPNL, office);
       },
       office, 10},
      {"another choice: the catalogue's", kNoValueInt,
       [&](TFakeECer& b, TFakeECer& z) {
         b.L.SetChoice(L::cPNL, office);
         TypeValue(b.L, L::vPNL, 10);
         // The building's 10 was typed for the office item. Once the zone chooses the school item
         // that figure no longer applies, and the catalogue's 15 is taken.
         z.L.SetChoice(L::cPNL, school);
       },
       school, 15},
      {"an own typed power", btOffice, [](TFakeECer&, TFakeECer& z) { TypeValue(z.L, L::vPNL, 8); }, office, 8},
      {"an item the catalogue lacks: the typed value", kNoValueInt,
       [](TFakeECer&, TFakeECer& z) { z.L.SetChoice(L::cPNL, StrCrc32("Brak")); }, StrCrc32("Brak"), none},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SystemGlobals().DefBuildingType = [&] { return c.BuildingType; };
    TFakeECer building, zone(&building);
    c.Set(building, zone);
    EXPECT_EQ(zone.L.GetChoice(L::cPNL), c.Choice);
    EXPECT_EQ(zone.L.GetValue(L::vPNL), c.PNL);
  }
}

TEST_F(TLighting, ANewChoiceDropsTheValuesTakenFromItsCatalogue) {
  TFakeECer owner;
  TDatLSystem& l = owner.L;
  TypeOffice(l);
  // A usage item supplies both day and night hours, so both typed texts are dropped, even though
  // this item has no night hours to put in their place. The power belongs to another choice and
  // keeps its text.
  l.SetChoice(L::cTLUsage, StrCrc32("Tylko dzień"));
  EXPECT_TRUE(l.Values[L::vtD].For.empty() && l.Values[L::vtN].For.empty());
  EXPECT_TRUE(IsNoValueFloat(l.Values[L::vtN].Value));
  EXPECT_EQ(l.Values[L::vPNL].For, "12.000000");
  EXPECT_EQ(l.GetValue(L::vtD), 2000);
  // The item has no night hours: the reference time is the hours of use.
  EXPECT_EQ(l.GetReft0(), 2000);
  // Hours typed after the choice stand on top of the item: 2000 from the catalogue and 100 typed.
  // The next choice drops the 100 again and brings 2250 + 250.
  TypeValue(l, L::vtN, 100);
  EXPECT_EQ(l.GetReft0(), 2000 + 100);
  l.SetChoice(L::cTLUsage, StrCrc32("Biura 1 zmiana"));
  EXPECT_EQ(l.GetReft0(), 2250 + 250);
  l.SetChoice(L::cPNL, StrCrc32("Biura"));
  EXPECT_TRUE(l.Values[L::vPNL].For.empty());
  EXPECT_EQ(l.GetRefPNL(), 15);
  l.SetChoice(L::cMF, StrCrc32("Czyste"));
  EXPECT_TRUE(l.Values[L::vMF].For.empty());
  // No choice was made for FO, so its typed text has survived the three other choices.
  EXPECT_EQ(l.Values[L::vFO].For, "1.000000");
  EXPECT_NEAR(l.GetFC(), 0.9, 1e-12);
}

// Electricity items of 70 % at w_i 3.0 and 30 % at 0.7.
TEST_F(TLighting, TheItemsTakeTheElectricitySystemsWeightedFactor) {
  TFakeECer building, room(&building, false);
  TDatESystem& e = building.E;
  e.D_MultiSystem = 1;
  // A system starts with one item, so this call makes the second; D_MultiSystem is what lets the
  // typed shares count.
  e.AddNewItem();
  Type(e.Item(0)->D_ForShare, e.Item(0)->D_Share, 70.0);
  Type(e.Item(0)->D_ForW, e.Item(0)->D_W, 3.0);
  Type(e.Item(1)->D_ForShare, e.Item(1)->D_Share, 30.0);
  Type(e.Item(1)->D_ForW, e.Item(1)->D_W, 0.7);
  room.Function = 2;
  room.AfforEP = 500;
  TypeOffice(room.L);
  room.L.DataChanged();
  // Typing factors into the electricity system is not enough: until it is recalculated the
  // lighting item has no factor, and its primary energy equals its final energy.
  EXPECT_TRUE(IsNoValueFloat(room.L.Item(0)->GetW()));  // not yet computed
  EXPECT_EQ(room.L.Item(0)->GetQP_System(), room.L.Item(0)->GetQK_System());
  // Electricity has to be recalculated before lighting, which reads the weighted factor from it.
  e.DataChanged();
  room.L.DataChanged();
  // The factor is 2.1 + 0.21 = 2.31 on 12285 kWh. The two electricity rows split the same primary
  // energy into 25798.5 and 2579.85, which add up to 28378.35.
  const double w = 0.7 * 3.0 + 0.3 * 0.7, q = LightingEL(12, 0.8, 2250, 250, 1.0, 0.9) * 500;
  EXPECT_NEAR(room.L.Item(0)->GetW(), w, 1e-12);
  EXPECT_NEAR(room.L.Item(0)->GetQP_System(), q * w, 1e-9);
  EXPECT_NEAR(room.L.GetQP_System(), q * w, 1e-9);
  ASSERT_EQ(room.L.ElectricItems.Count(), 2);
  EXPECT_NEAR(room.L.ElectricItem(0)->QP, q * 0.7 * 3.0, 1e-9);
  EXPECT_NEAR(room.L.ElectricItem(1)->QP, q * 0.3 * 0.7, 1e-9);
  EXPECT_NEAR(w, 2.31, 1e-12);
  TDatLSystemItem lone;
  EXPECT_TRUE(IsNoValueFloat(lone.GetW()));
}

TEST_F(TLighting, OlderFilesPackTheFactorTextsIntoOne) {
  struct TCase {
    const char* Packed;
    const char *MF, *FD, *FO;
  } const cases[] = {
      {"0,8|1|0,9", "0,8", "1", "0,9"},     {"0,8", "0,8", "", ""}, {"0,8|1", "0,8", "1", ""},
      {"0,8|1|0,9|2", "0,8", "1", "0,9|2"}, {"", "", "", ""},       {"||", "", "", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Packed);
    // The texts start as "x" so that a part missing from the packed text is seen to be emptied and
    // not merely left alone.
    std::string mf = "x", fd = "x", fo = "x";
    // The order in the packed text is MF, FD, FO. Only the first two bars separate; whatever
    // follows belongs to FO, so "0,8|1|0,9|2" gives FO "0,9|2".
    TDatLSystem::SplitPackedTexts(c.Packed, mf, fd, fo);
    EXPECT_EQ(mf, c.MF);
    EXPECT_EQ(fd, c.FD);
    EXPECT_EQ(fo, c.FO);
  }
}

// Distinct numbers, so two choices swapped in the stream change the bytes.
constexpr int32_t kPNL = 0x101, kTL = 0x102, kFO = 0x103, kFD = 0x104, kMF = 0x105;

// A calculated building system as the file layout lists it.
std::string ExpectedLighting(int version, double el, double refPNL, double reft0, double qn, double qk) {
  TBytes b;
  b.Bool(true).Byte(1).Byte(kNoValueByte);
  // Version 0 is the newest form and older ones count downwards. This flag came with -1, the pair
  // further down with 0, and the three separate factor texts with -1.
  if (version >= -1) b.Bool(false);
  b.Str("Oprawy LED").Str("2010").Double(qn).Double(qk).Double(none);
  b.Int(1).Str("").Str("").Str("").Int(kNoValueInt).Str("").Double(none).Double(none).Double(none);
  b.Double(none).Int(0);
  if (version >= 0) b.Int(0).Bool(false);
  b.Double(el).Int(kPNL).Str("12").Double(refPNL).Double(reft0);
  b.Int(kTL).Str("2250").Str("250");
  // FO and FD carry a number beside the choice, MF does not. Their texts below, "0,9" and "1",
  // differ from the numbers 1.0 and 0.9, so a loader that derived one from the other would fail.
  b.Int(kFO).Double(1.0).Int(kFD).Double(0.9).Int(kMF);
  if (version >= -1)
    b.Str("0,8").Str("1").Str("0,9");
  else
    b.Str("0,8|1|0,9");
  b.Str("Oprawy LED").Str("2010");
  return b.Data;
}

// The stream keeps its default version, so this gives the newest form whatever version the system
// was loaded from.
std::string Written(const TDatCommonSystem& system) {
  auto s = TObjectStream::CreateMemory();
  system.Store(*s);
  return s->MemoryData();
}

TEST_F(TLighting, TheProjectFileFormInEachVersion) {
  // A new system filled through its fields: what it does not compute is none.
  TFakeECer owner;
  TDatLSystem& l = owner.L;
  l.D_InstExist = 1;
  l.D_InstDescription = "Oprawy LED";
  l.D_ForInstYearBuild = "2010";
  // Allowed because this owner stores its totals; a computing one would throw.
  l.SetQN_System(12285);
  const int32_t crcs[5] = {kPNL, kTL, kFO, kFD, kMF};
  // Choices go in before the texts and numbers, since a new choice clears the values that belong
  // to it.
  for (size_t c = 0; c < 5; ++c) l.SetChoice(static_cast<L::TChoice>(c), crcs[c]);
  const char* texts[6] = {"12", "2250", "250", "0,9", "1", "0,8"};
  for (size_t v = 0; v < 6; ++v) l.Values[v].For = texts[v];
  l.Values[L::vFO].Value = 1.0;
  l.Values[L::vFD].Value = 0.9;
  EXPECT_EQ(Hex(Written(l)), Hex(ExpectedLighting(0, none, none, none, 12285, none)));

  for (int version : {0, -1, -2}) {
    SCOPED_TRACE(version);
    const std::string file = ExpectedLighting(version, 24.57, 15, 2500, 12285, 12285);
    TFakeECer back;
    auto s = TObjectStream::CreateMemory(file);
    s->Version = version;
    back.L.Load(*s);
    // The whole file must be consumed: a field skipped or read twice would leave the position off
    // even if the values checked below happened to fit.
    EXPECT_EQ(s->GetPosition(), static_cast<int64_t>(file.size()));
    EXPECT_EQ(back.L.Values[L::vMF].For, "0,8");
    EXPECT_EQ(back.L.Values[L::vFD].For, "1");
    EXPECT_EQ(back.L.Values[L::vFO].For, "0,9");
    EXPECT_EQ(back.L.Values[L::vFO].Value, 1.0);
    // Power is stored as text alone, so its number is absent until the formulas are evaluated.
    EXPECT_TRUE(IsNoValueFloat(back.L.Values[L::vPNL].Value));
    EXPECT_EQ(back.L.GetRefPNL(), 15);  // the stored copies: no catalogue item
    EXPECT_EQ(back.L.GetReft0(), 2500);
    EXPECT_EQ(back.L.GetSumEL_ObjAf(), 12285);
    // The area is not part of the lighting data and has to be set by hand; 12285 / 500 then agrees
    // with the 24.57 in the file.
    back.AfforEP = 500;
    EXPECT_NEAR(back.L.GetEL(), 24.57, 1e-12);
    EXPECT_EQ(Hex(Written(back.L)), Hex(ExpectedLighting(0, 24.57, 15, 2500, 12285, 12285)));
    std::unique_ptr<TStreamableObject> copy;
    back.L.GetCopy(copy);
    EXPECT_EQ(Hex(Written(static_cast<TDatLSystem&>(*copy))), Hex(Written(back.L)));
    // Clearing removes the results and the stored reference values but leaves the inputs, so the
    // system does not count as empty.
    back.L.ClearCalcValues();
    EXPECT_TRUE(IsNoValueFloat(back.L.GetRefPNL()));
    EXPECT_TRUE(IsNoValueFloat(back.L.GetSumEL_ObjAf()));
    EXPECT_FALSE(back.L.IsEmpty());
  }
  EXPECT_TRUE(TFakeECer().L.IsEmpty());
}

}  // namespace
}  // namespace hqz::test
