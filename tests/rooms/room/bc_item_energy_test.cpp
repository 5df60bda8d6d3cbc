// The monthly energy terms of components in rooms of the rooms module, bound
// to catalogue components: the tilt class, the solar apertures and the
// month's solar gains over a station of the energy-need module and of the
// certificate, the other side's temperature in the month, the monthly
// losses and the ground term, and how the certificate sees the neighbour.
// The month: January, -2 °C for heating, 18 °C for cooling, 31 days.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>

#include "catalogs/climate/stations/station_modules.h"
#include "catalogs/climate/stations/station_new_item.h"
#include "catalogs/physics/building/bc_types.h"
#include "core/objects/properties.h"
#include "project/buildparts/build_part_globals.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/energy/dm_dat_eo.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_string.h"
#include "rooms/room/bc_item_month.h"
#include "rooms/room/room_module_fixture.h"

namespace hqz::test {
namespace {

constexpr double kTmH = -2, kTmC = 18, kSeconds = 31 * 86400.0, kDTsky = 11, kHr = 4.5;
constexpr double kU = 1.3, kRse = 0.04;

// The station's irradiation of tilt class Tilt (1..4) in month M on
// orientation O, Wh/(m2 month): every value differs from every other.
double Irradiation(int32_t tilt, int32_t m, int32_t o) { return 10000.0 * tilt + 100.0 * m + o + 0.5; }

// 0.5 + 0.5 cos α: the view factor to the sky of a plane tilted by α.
double Fr(double alfa) { return 0.5 + 0.5 * std::cos(alfa * std::numbers::pi / 180); }

class ComponentEnergy : public TRoomModuleTest {
 protected:
  void SetUp() override {
    TRoomModuleTest::SetUp();
    // A window of 70 % glass of g 0.6, its frame of emissivity 0.8 and
    // absorptance 0.5; an external wall taking opaque gains likewise.
    TCatBCStandardItem& window = AddComponent("OKG", bcOKZ);
    window.D_ForGlassShare.SetText("70");
    window.D_ForGgl.SetText("0.6");
    window.D_ForEmis.SetText("0.8");
    window.D_ForSolAbs.SetText("0.5");
    TCatBCStandardItem& wall = AddComponent("SZS", bcSZ);
    wall.D_ForEmis.SetText("0.8");
    wall.D_ForSolAbs.SetText("0.5");
    wall.D_CalcNonTransparentQsolTyp = 1;
    AddComponent("OKW1", bcOKW);
    AddComponent("STRD1", bcSTRD);
    AddComponent("SZG1", bcSZG);
    CreateStationModules();
    energy = std::make_unique<TDM_DatEo>();
    cert = std::make_unique<TDM_DatECer>();
    auto station = std::make_unique<TCatStMeteoNewItem>();
    station->SetSymbol("STACJA");
    for (int32_t m = 1; m <= 12; ++m)
      for (int32_t t = 1; t <= kTiltCount; ++t)
        for (int32_t o = 0; o < kOrientationCount; ++o)
          station->ITilt[static_cast<size_t>(t - 1)][static_cast<size_t>(m - 1)][static_cast<size_t>(o)] =
              Irradiation(t, m, o);
    DM_CatStMeteoNew()->Cat().InsertItem(std::move(station));
    energy->PF_Use2025NewMeteoData->SetAsBoolean(true);
    energy->PF_MeteoStationNew->SetAsString("STACJA");
    cert->PF_MeteoStation->SetAsString("STACJA");
    BuildPartGlobals().InMonthLoop = true;
    BuildPartGlobals().CalcMonth = 1;
    BuildPartGlobals().MonthTeH = kTmH;
    BuildPartGlobals().MonthTeC = kTmC;
    common->Te = kTmH;
    ComponentMonth() = {.Seconds = kSeconds, .Hours = 31 * 24.0, .DTsky = kDTsky, .Hr = kHr};
  }
  void TearDown() override {
    ComponentMonth() = {};
    ResetBuildPartGlobals();
    cert.reset();
    energy.reset();
    FreeStationModules();
    TRoomModuleTest::TearDown();
  }
  // A component of L x H m (H none: L is the area) of the room, facing Orient.
  static TDatBCItem_InRoom& Add(TDatRoom& room, const std::string& symbol, double l, double h, int32_t orient) {
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(&room);
    TDatBCItem& c = *entry->Component();
    c.SetD_DisplaySymbol(symbol);
    c.D_L_F = l, c.SetD_ForL_F(FloatToTextTrim(l));
    c.D_H = h, c.SetD_ForH(IsNoValueFloat(h) ? "" : FloatToTextTrim(h));
    c.D_No = 1, c.SetD_ForNo("1");
    c.SetD_Orient(orient);
    TDatBCItem_InRoom& ref = *entry;
    room.Components().Add(std::move(entry));
    Edited();
    return ref;
  }
  // The tilt typed, and the change told.
  static void SetTilt(TDatBCItem_InRoom& entry, double alfa) {
    entry.Component()->D_Alfa = alfa;
    entry.Component()->SetD_ForAlfa(FloatToTextTrim(alfa));
    Edited();
    entry.NotifyChanged();
  }
  void SetCertificateOption(TDataBooleanField* field, bool on) {
    field->SetAsBoolean(on);
    Edited();
  }

  std::unique_ptr<TDM_DatEo> energy;
  std::unique_ptr<TDM_DatECer> cert;
};

TEST_F(ComponentEnergy, TheTiltClassFollowsTheTiltAtEachChangeNotice) {
  TDatRoom& room = AddRoom("P1", 20, 20);
  TDatBCItem_InRoom& window = Add(room, "OKG", 1, 2, 4);
  window.NotifyChanged();
  EXPECT_EQ(window.Component()->GetTiltClass(), 4);  // a window stands upright
  const struct {
    double Alfa;
    int32_t Class;
  } cases[] = {{0, 0}, {14.9, 0}, {15, 1}, {37.4, 1}, {37.5, 2}, {52.4, 2}, {52.5, 3}, {74.9, 3}, {75, 4}, {90, 4}};
  for (const auto& c : cases) {
    SetTilt(window, c.Alfa);
    EXPECT_EQ(window.Component()->GetTiltClass(), c.Class) << c.Alfa;
  }
}

// 2 m2 of a window of 70 % glass of g 0.6 behind Z 0.9, facing south in a
// building turned by two steps (west): the apertures, the heat transfer
// products and the month's gains of the three balances.
TEST_F(ComponentEnergy, AWindowsApertureAndItsGainsOfTheMonth) {
  TDatRoom& room = AddRoom("P1", 20, 20);
  TDatBCItem_InRoom& entry = Add(room, "OKG", 1, 2, 4);
  TDatBCItem& window = *entry.Component();
  window.D_Z = 0.9, window.SetD_ForZ("0.9");
  Global().BuildRotationActive = true;
  Global().BuildRotation = 2;
  Edited();
  EXPECT_TRUE(IsNoValueFloat(window.GetAsolEo()));  // not computed yet
  EXPECT_TRUE(IsNoValueFloat(entry.GetQHGs_mEoH()));
  window.CalcSolarCoefficients();
  const double a = 2, z = 0.9, glass = 70, g = 0.6;
  EXPECT_NEAR(window.GetAsolEo(), 2721.6, 1e-9);
  EXPECT_NEAR(window.GetAsolEo(), glass * a * z / 100 * g * 3600, 1e-9);
  EXPECT_NEAR(window.GetAsolEcerH(), a * z * g * glass / 100 * 3600, 1e-9);
  EXPECT_NEAR(window.GetAsolEcerC(), a * g * z * 1.0 * glass / 100 * 3600, 1e-9);  // no movable shading
  for (const double h : {window.GetHQT(), window.GetHEo(), window.GetHEcer()}) EXPECT_NEAR(h, a * kU, 1e-12);
  const double rsky = kRse * a * kU * 0.9;  // the glazing's emissivity
  EXPECT_NEAR(window.GetRsky(), rsky, 1e-12);
  EXPECT_EQ(window.GetTiltClass(), 4);
  const double west = Irradiation(4, 1, 6);
  EXPECT_NEAR(entry.GetQHGs_mEoH(), west * 2721.6, 1e-6);
  EXPECT_NEAR(entry.GetQHGs_mEcerH(), west * 2721.6, 1e-6);
  EXPECT_NEAR(entry.GetQHGs_mEcerC(), west * 2721.6 - Fr(90) * rsky * kHr * kDTsky * kSeconds, 1e-6);
  // Tilted by 60°: the energy-need station's 60° value; the certificate's
  // vertical one times its tilt factor for the west at 60°, 1.2.
  SetTilt(entry, 60);
  window.CalcSolarCoefficients();
  EXPECT_EQ(window.GetTiltClass(), 3);
  EXPECT_NEAR(entry.GetQHGs_mEoH(), Irradiation(3, 1, 6) * 2721.6, 1e-6);
  EXPECT_NEAR(entry.GetQHGs_mEcerH(), west * 1.2 * 2721.6, 1e-6);
  EXPECT_NEAR(entry.GetQHGs_mEcerC(), west * 1.2 * 2721.6 - Fr(60) * rsky * kHr * kDTsky * kSeconds, 1e-6);
  // Outside a month of the pass no gain.
  BuildPartGlobals().CalcMonth = 0;
  EXPECT_TRUE(IsNoValueFloat(entry.GetQHGs_mEoH()));
  EXPECT_TRUE(IsNoValueFloat(entry.GetQHGs_mEcerC()));
}

// A window without an area has no coefficients, whatever an earlier call left.
TEST_F(ComponentEnergy, AWindowWithoutAnAreaHasNoCoefficients) {
  TDatRoom& room = AddRoom("P1", 20, 20);
  TDatBCItem_InRoom& entry = Add(room, "OKG", 1, 2, 4);
  TDatBCItem& window = *entry.Component();
  window.CalcSolarCoefficients();
  ASSERT_FALSE(IsNoValueFloat(window.GetRsky()));
  window.D_L_F = kNoValueFloat;
  Edited();
  window.CalcSolarCoefficients();
  for (const double v : {window.GetHQT(), window.GetHEo(), window.GetHEcer(), window.GetAsolEo(), window.GetAsolEcerH(),
                         window.GetAsolEcerC(), window.GetRsky()})
    EXPECT_TRUE(IsNoValueFloat(v));
  EXPECT_TRUE(IsNoValueFloat(entry.GetQHGs_mEcerC()));
}

// A window without a compass orientation (none typed) gets no sun but
// still radiates to the sky.
TEST_F(ComponentEnergy, AWindowWithoutAnOrientationGetsNoSun) {
  TDatRoom& room = AddRoom("P1", 20, 20);
  TDatBCItem_InRoom& entry = Add(room, "OKG", 1, 2, kNoValueInt);
  entry.Component()->CalcSolarCoefficients();
  const double rsky = kRse * 2 * kU * 0.9;
  EXPECT_DOUBLE_EQ(entry.GetQHGs_mEoH(), 0);
  EXPECT_DOUBLE_EQ(entry.GetQHGs_mEcerH(), 0);
  EXPECT_NEAR(entry.GetQHGs_mEcerC(), -Fr(90) * rsky * kHr * kDTsky * kSeconds, 1e-6);
}

// With the certificate's opaque gains the sun also warms the frame of a
// window and the outer surface of a wall that takes them (12 m2 facing
// south in a room of Z 0.9), and both radiate to the sky by their parts.
TEST_F(ComponentEnergy, OpaqueGainsOfTheCertificate) {
  TDatRoom& room = AddRoom("P1", 20, 20);
  room.SetD_ZType(4);  // Z 0.9
  TDatBCItem& wall = *Add(room, "SZS", 4, 3, 4).Component();
  TDatBCItem& window = *Add(room, "OKG", 1, 2, 4).Component();
  window.D_Z = 0.9, window.SetD_ForZ("0.9");
  Edited();
  const double z = 0.9, emis = 0.8, absorb = 0.5;
  // The option off: a wall has no aperture and gives off nothing.
  wall.CalcSolarCoefficients();
  EXPECT_NEAR(wall.GetHEcer(), 12 * kU, 1e-12);
  for (const double v : {wall.GetAsolEo(), wall.GetAsolEcerH(), wall.GetAsolEcerC(), wall.GetRsky()})
    EXPECT_TRUE(IsNoValueFloat(v));
  SetCertificateOption(cert->PF_CalcNonTransparentQsolC, true);
  wall.CalcSolarCoefficients();
  EXPECT_TRUE(IsNoValueFloat(wall.GetAsolEo()));
  EXPECT_TRUE(IsNoValueFloat(wall.GetAsolEcerH()));
  EXPECT_NEAR(wall.GetRsky(), 12 * kRse * kU * emis, 1e-12);
  const double wallAperture = 12 * kU * z * absorb * kRse * 3600;
  EXPECT_NEAR(wall.GetAsolEcerC(), wallAperture, 1e-9);
  TDatBCItem_InRoom& wallEntry = *static_cast<TDatBCItem_InRoom*>(room.Components().At(0));
  EXPECT_NEAR(wallEntry.GetQHGs_mEcerC(),
              Irradiation(4, 1, 4) * wallAperture - Fr(90) * 12 * kRse * kU * emis * kHr * kDTsky * kSeconds, 1e-6);
  EXPECT_TRUE(IsNoValueFloat(wallEntry.GetQHGs_mEcerH()));
  // The window: its glass and its frame (the 30 % the glass leaves).
  window.CalcSolarCoefficients();
  const double a = 2, glass = 0.7, frame = 0.3, g = 0.6;
  EXPECT_NEAR(window.GetRsky(), a * kU * kRse * 0.9 * glass + a * kU * kRse * emis * frame, 1e-12);
  EXPECT_NEAR(window.GetAsolEcerC(), a * g * z * glass * 3600 + a * z * absorb * kRse * kU * frame * 3600, 1e-9);
  EXPECT_NEAR(window.GetAsolEo(), 2721.6, 1e-9);
}

// The other side's temperature in the month, the differences to the room's
// month temperatures (20 °C heating, 25 °C cooling) and the losses: 12 m2
// of external wall, 12 m2 of internal wall at a given 5 °C, 10 m2 of floor
// on the ground and 6 m2 of wall at the ground, U 1.3 each.
TEST_F(ComponentEnergy, TheMonthsTemperaturesAndLosses) {
  scope->SetHasCooling(true);
  TDatRoom& room = AddRoom("P1", 20, 20);
  room.SetD_CoolingType(1);
  room.D_TiC = 25, room.SetD_ForTiC("25");
  Edited();
  TDatBCItem_InRoom& outer = Add(room, "SZ1", 4, 3, 4);
  TDatBCItem_InRoom& inner = Add(room, "SW1", 4, 3, 9);
  inner.SetD_ForTeH("T=5");
  TDatBCItem_InRoom& floor = Add(room, "PG1", 10, kNoValueFloat, 9);
  TDatBCItem_InRoom& ground = Add(room, "SZG1", 2, 3, 4);
  const double ti = 20, tiC = 25, te = kTmH;
  const struct {
    TDatBCItem_InRoom* Entry;
    const char* Name;
    double A, TeEoH, TeEcerH, TeEcerC;
  } cases[] = {
      {&outer, "external wall", 12, kTmH, kTmH, kTmC},
      {&inner, "internal wall", 12, 5, 5, 5},
      {&floor, "floor on the ground", 10, kNoValueFloat, ti - (ti - te) * 0.6, tiC - (tiC - te) * 0.6},
      {&ground, "wall at the ground", 6, kNoValueFloat, ti - (ti - te) * 1.0, tiC - (tiC - te) * 1.0},
  };
  const auto expectValue = [](double actual, double expected, const char* what) {
    if (IsNoValueFloat(expected))
      EXPECT_TRUE(IsNoValueFloat(actual)) << what;
    else
      EXPECT_NEAR(actual, expected, 1e-6) << what;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TDatBCItem_InRoom& e = *c.Entry;
    const bool groundTyp = IsGroundTyp(e.GetTyp());
    expectValue(e.GetTeEoH(), c.TeEoH, "TeEoH");
    expectValue(e.GetTeEcerH(), c.TeEcerH, "TeEcerH");
    expectValue(e.GetTeEcerC(), c.TeEcerC, "TeEcerC");
    const double dTEoH = IsNoValueFloat(c.TeEoH) ? kNoValueFloat : ti - c.TeEoH;
    expectValue(e.GetdTEoH(), dTEoH, "dTEoH");
    expectValue(e.GetdTEcerH(), ti - c.TeEcerH, "dTEcerH");
    expectValue(e.GetdTEcerC(), tiC - c.TeEcerC, "dTEcerC");
    expectValue(e.GetQ1_m(), groundTyp ? kNoValueFloat : c.A * kU * dTEoH * kSeconds, "Q1_m");
    expectValue(e.GetFcAxisUEog(), groundTyp ? kU * c.A : kNoValueFloat, "FcAxisUEog");
    expectValue(e.GetQ1_mEcerH(false), c.A * kU * (ti - c.TeEcerH) * kSeconds, "Q1_mEcerH");
    expectValue(e.GetQ1_mEcerH(true), groundTyp ? kNoValueFloat : c.A * kU * (ti - c.TeEcerH) * kSeconds,
                "Q1_mEcerH skipping the ground");
    expectValue(e.GetQ1_mEcerC(false), c.A * kU * (tiC - c.TeEcerC) * kSeconds, "Q1_mEcerC");
    expectValue(e.GetQ1_mEcerC(true), groundTyp ? kNoValueFloat : c.A * kU * (tiC - c.TeEcerC) * kSeconds,
                "Q1_mEcerC skipping the ground");
  }
  // The room's component record reads them by name.
  for (const char* name : {"TeEoH", "TeEcerH", "TeEcerC", "dTEoH", "dTEcerH", "dTEcerC", "Q1_m", "FcAxisUEog",
                           "QHGs_mEoH", "QHGs_mEcerH", "QHGs_mEcerC", "ContextBCTyp"})
    EXPECT_TRUE(IsPublishedProp(TDatBCItem_InRoom::StaticClass(), name)) << name;
  EXPECT_NEAR(GetPropValue(outer, "Q1_m").AsFloat(), 12 * kU * (ti - kTmH) * kSeconds, 1e-6);
  EXPECT_NEAR(GetPropValue(floor, "FcAxisUEog").AsFloat(), kU * 10, 1e-12);
  EXPECT_NEAR(GetPropValue(ground, "TeEcerH").AsFloat(), te, 1e-12);
  EXPECT_EQ(GetPropValue(outer, "ContextBCTyp").AsInteger(), bcSZ);
  // A month warmer than the room behind an internal wall raises it.
  BuildPartGlobals().MonthTeH = 8;
  EXPECT_DOUBLE_EQ(inner.GetTeEoH(), 8);
  EXPECT_DOUBLE_EQ(outer.GetTeEoH(), 8);
}

// Under PN-B-03406 a room 6 m high with heating type 1 (gradient 0.75 K/m)
// adds its gradient to the seasonal difference of what faces the outside:
// (6 - 4) x 0.75 for a roof, half of it for a wall facing south, nothing
// behind an internal wall.
TEST_F(ComponentEnergy, ATallRoomAddsItsGradientToTheOutsideOnly) {
  SetNorm(0);
  TDatRoom& room = AddRoom("P1", 20, 20);
  room.D_Hs = 6, room.D_ForHs = "6";
  Edited();
  TDatBCItem_InRoom& roof = Add(room, "DACH1", 20, kNoValueFloat, 8);
  TDatBCItem_InRoom& wall = Add(room, "SZ1", 4, 3, 4);
  TDatBCItem_InRoom& inner = Add(room, "SW1", 4, 3, 9);
  inner.SetD_ForTeH("T=5");
  Edited();
  const double full = (6 - 4) * 0.75;
  EXPECT_NEAR(roof.GetdTEoH(), 20 - kTmH + full, 1e-12);
  EXPECT_NEAR(wall.GetdTEoH(), 20 - kTmH + full / 2, 1e-12);
  EXPECT_NEAR(inner.GetdTEoH(), 20 - 5, 1e-12);
  EXPECT_NEAR(inner.GetdTH(), 20 - 5 + full / 2, 1e-12);  // the design difference corrects it
}

// A wall towards a neighbouring building that may be unheated (heat-off
// type 2) takes the balance temperature of that building, a wall with the
// same neighbour of heat-off type 0 the neighbour's own: in the cooling
// pass TeCBilCalc, and in the heating one TeHBilCalc (shown by its
// heating-off branch: the annual mean 7.6 °C for a neighbour at 12 °C).
TEST_F(ComponentEnergy, ANeighbouringBuildingEntersAtItsBalanceTemperature) {
  Global().PF_CalcQtoOtherBuildingAsUnheated->SetAsBoolean(true);
  Edited();
  TDatRoom& room = AddRoom("P1", 20, 20);
  TDatBCItem_InRoom& other = Add(room, "SW1", 4, 3, 9);
  TDatBCItem_InRoom& same = Add(room, "SW1", 4, 3, 9);
  for (TDatBCItem_InRoom* e : {&other, &same}) e->SetD_ForTeH("T=12");
  other.Component()->SetD_HeatOffType(2);
  same.Component()->SetD_HeatOffType(0);
  Edited();
  ASSERT_EQ(other.GetHeatOffType(), 2);
  EXPECT_DOUBLE_EQ(other.GetTeEcerC(), other.GetTeCBilCalc());
  EXPECT_DOUBLE_EQ(same.GetTeEcerC(), 12);
  BuildPartGlobals().InMonthLoop = false;
  EXPECT_DOUBLE_EQ(other.GetTeEoH(), 7.6);
  EXPECT_DOUBLE_EQ(other.GetTeEcerH(), 7.6);
  EXPECT_DOUBLE_EQ(same.GetTeEoH(), 12);
}

// The certificate's view of the other side: a reduction factor, a room that
// is not heated (not cooled for the certificate) and, with the options, a
// neighbouring building; and the type it lists a component under.
TEST_F(ComponentEnergy, UnheatedAndUncooledNeighboursAndTheContextType) {
  TDatRoom& room = AddRoom("P1", 20, 20);
  TDatRoom& heated = AddRoom("P2", 20, 20);
  TDatRoom& unheated = AddRoom("P3", 20);
  TDatBCItem_InRoom& toHeated = AddWall(room, 4, &heated);
  TDatBCItem_InRoom& toUnheated = AddWall(room, 4, &unheated);
  TDatBCItem_InRoom& toFactor = Add(room, "SW1", 4, 3, 9);
  toFactor.SetD_ForTeH("BU=0.5");
  TDatBCItem_InRoom& toBuilding = Add(room, "SW1", 4, 3, 9);
  toBuilding.SetD_ForTeH("T=12");
  toBuilding.Component()->SetD_HeatOffType(2);
  TDatBCItem_InRoom& outer = AddWall(room, 4);
  Edited();
  const struct {
    TDatBCItem_InRoom* Entry;
    const char* Name;
    bool Unheated, Uncooled, UnheatedWithOption;
    int32_t Context;
  } cases[] = {
      {&toHeated, "heated room", false, true, false, bcSW},  // a room without cooling
      {&toUnheated, "unheated room", true, true, true, 107},
      {&toFactor, "reduction factor", true, true, true, 107},
      {&toBuilding, "neighbouring building", false, false, true, bcSW},
      {&outer, "outside", false, false, false, bcSZ},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    SetCertificateOption(cert->PF_CalcEcerOtherBuildingAsUnheated, false);
    SetCertificateOption(cert->PF_CalcEcerOtherBuildingAsUncooled, false);
    EXPECT_EQ(c.Entry->IsToUnheatedForEcer(), c.Unheated);
    EXPECT_EQ(c.Entry->IsToUncooledForEcer(), c.Uncooled);
    EXPECT_EQ(c.Entry->GetContextBCTyp(), c.Context);
    SetCertificateOption(cert->PF_CalcEcerOtherBuildingAsUnheated, true);
    SetCertificateOption(cert->PF_CalcEcerOtherBuildingAsUncooled, true);
    EXPECT_EQ(c.Entry->IsToUnheatedForEcer(), c.UnheatedWithOption);
    EXPECT_EQ(c.Entry->IsToUncooledForEcer(), c.Uncooled || c.UnheatedWithOption);
  }
  // A room that does not heat lists its walls by their own type.
  TDatBCItem_InRoom& fromUnheated = *static_cast<TDatBCItem_InRoom*>(unheated.Components().At(0));
  EXPECT_EQ(fromUnheated.GetContextBCTyp(), bcSW);
}

TEST_F(ComponentEnergy, TheContextTypesOfWindowsAndCeilings) {
  TDatRoom& room = AddRoom("P1", 20, 20);
  TDatRoom& unheated = AddRoom("P2", 20);
  // A window in a vertical wall, tilted by its own tilt.
  TDatBCItem_InRoom& wall = Add(room, "SZ1", 4, 3, 4);
  TDatBCItem_InRoom& window = Add(room, "OKG", 1, 2, 4);
  wall.AddChild(&window);
  const struct {
    double Alfa;
    int32_t Context;
  } tilts[] = {{60, 102}, {61, 102}, {62, bcOKZ}, {90, bcOKZ}};
  for (const auto& c : tilts) {
    SetTilt(window, c.Alfa);
    EXPECT_EQ(window.GetContextBCTyp(), c.Context) << c.Alfa;
  }
  // An upright window in a roof is a roof window too.
  TDatBCItem_InRoom& roof = Add(room, "DACH1", 20, kNoValueFloat, 4);
  roof.AddChild(&window);
  EXPECT_EQ(window.GetContextBCTyp(), 102);
  // Windows of a room that does not heat.
  EXPECT_EQ(Add(unheated, "OKG", 1, 2, 4).GetContextBCTyp(), 103);
  // An internal window and a ceiling towards the unheated room, and
  // towards a given temperature.
  for (const auto& [symbol, typ, towardsUnheated] :
       {std::tuple{"OKW1", bcOKW, 106}, std::tuple{"STRD1", bcSTRD, 108}}) {
    TDatBCItem_InRoom& e = Add(room, symbol, 4, kNoValueFloat, 9);
    e.SetD_ForTeH("P2");
    Edited();
    EXPECT_EQ(e.GetContextBCTyp(), towardsUnheated) << symbol;
    e.SetD_ForTeH("T=12");
    Edited();
    EXPECT_EQ(e.GetContextBCTyp(), typ) << symbol;
  }
}

}  // namespace
}  // namespace hqz::test
