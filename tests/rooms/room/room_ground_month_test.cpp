// The room's monthly heat transfer to the ground through the real modules:
// rooms with floors on the ground and heated basements of multilayer
// components, the ground data of the component module and the amplitude of
// the energy-need module's station. Every expected value is worked out here
// from EN ISO 13370: d_t = w + λ(R_si + R_f + R_se), the ln form below B'
// and the 0.457 form above it, ΔΨ of an edge insulation, the periodic
// coefficients 0.37·P·λ·ln(δ/d + 1) and the month's cos(π(m - 1 - τ)/6).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "catalogs/climate/stations/station_modules.h"
#include "catalogs/climate/stations/station_new_item.h"
#include "catalogs/climate/stations/station_old_items.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/messages/message_ids.h"
#include "project/buildparts/build_part_globals.h"
#include "project/energy/dm_dat_eo.h"
#include "project/global/dat_global.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_string.h"
#include "rooms/room/bc_item_month.h"
#include "rooms/room/bc_item_test_room.h"
#include "rooms/room/dat_room.h"

namespace hqz::test {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kLambda = 2.0, kDelta = 3.2, kRsi = 0.17, kRse = 0.04;
// The station's amplitude, the month's outdoor temperature and length.
constexpr double kTa = 10.5, kTe = -2.0, kSeconds = 31 * 86400.0;

double ULn(double b, double d) { return 2 * kLambda / (kPi * b + d) * std::log(kPi * b / d + 1); }
double U457(double b, double d) { return kLambda / (0.457 * b + d); }
double Hpe(double p, double d) { return 0.37 * p * kLambda * std::log(kDelta / d + 1); }
double Shift(int32_t month, int32_t tau) { return std::cos(kPi * (month - 1 - tau) / 6); }
double Heat(double dT, double hg, double hpe, int32_t month, int32_t tau) {
  return (dT * hg + kTa * hpe * Shift(month, tau)) * kSeconds;
}
bool Has(double v) { return !IsNoValueFloat(v); }

class RoomGroundMonth : public TComponentTest {
 protected:
  void SetUp() override {
    TComponentTest::SetUp();
    SetBridgeOptions(false);
    SetNorm(1);
    DM_CatBC()->PF_LambdaGr->SetAsFloat(kLambda);
    DM_CatBC()->PF_HPeridicPenetration->SetAsFloat(kDelta);
    PhysicsGlobals().FindMaterial = [this](const std::string& symbol) {
      return dynamic_cast<TCatMatItem0*>(materials.FindByDisplaySymbol(symbol));
    };
    for (auto [symbol, lambda] : {std::pair{"MW", 0.1}, {"STY", 0.04}, {"BET", 1.0}, {"XPS", 0.035}}) {
      auto item = std::make_unique<TCatMatLamItem>();
      item->SetSymbol(symbol);
      item->LamSW = lambda;
      item->DeltaSW = 20;
      materials.InsertItem(std::move(item));
    }
    // A wall at the ground: 0.3 m BET and 0.08 m STY, RL 0.3 + 2.0.
    Layered("SZGM", bcSZG, {{"BET", "0.3"}, {"STY", "0.08"}});
    // The station of the energy-need module, with its yearly amplitude.
    CreateStationModules();
    energy = std::make_unique<TDM_DatEo>();
    auto station = std::make_unique<TCatStMeteoItem>();
    station->SetSymbol("STACJA");
    station->Ta = kTa;
    DM_CatStMeteo()->Cat().InsertItem(std::move(station));
    energy->PF_MeteoStation->SetAsString("STACJA");
    SetMonth(1);
  }
  void TearDown() override {
    ComponentMonth() = {};
    ResetBuildPartGlobals();
    energy.reset();
    FreeStationModules();
    PhysicsGlobals().FindMaterial = nullptr;
    ResetRoomModuleHooks();
    TComponentTest::TearDown();
  }
  static void SetMonth(int32_t m) {
    BuildPartGlobals().CalcMonth = static_cast<uint8_t>(m);
    BuildPartGlobals().MonthTeH = kTe;
    ComponentMonth().Seconds = kSeconds;
  }
  TCatBCMultylayerItem& Layered(const std::string& symbol, int32_t typ,
                                std::initializer_list<std::pair<std::string, std::string>> layers) {
    auto item = std::make_unique<TCatBCMultylayerItem>();
    TCatBCMultylayerItem& ref = *item;
    item->SetSymbol(symbol);
    item->SetTyp(typ);
    item->SetHumCond(kHumCondAverage);
    for (const auto& [material, d] : layers) item->AddLayer(item->CurrentLayers(), material, d);
    cat.InsertItem(std::move(item));
    return ref;
  }
  // A floor on the ground of an insulating layer of MW (R = d / 0.1) on
  // concrete, the whole W thick.
  TCatBCMultylayerItem& Floor(const std::string& symbol, double rf, double w) {
    const double mw = rf * 0.1;
    return Layered(symbol, bcPG, {{"MW", Text(mw)}, {"BET", Text(w - mw)}});
  }
  static std::string Text(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6f", v);
    return buffer;
  }
  // A room at 20 °C and 3 m, with its floor area and perimeter given.
  static void Prepare(TDatRoom& room, double a, double p) {
    room.SetSymbol("P1");
    room.SetD_HeatingType(1);
    room.D_ForTiH = "x";
    room.D_TiH = 20;
    room.D_ForHs = "x";
    room.D_Hs = 3;
    room.SetD_HeatImpairment(0);
    if (Has(a)) room.SetD_ForA("x"), room.D_A = a;
    if (Has(p)) room.SetD_ForP("x"), room.D_P = p;
    Edited();
  }
  static void Add(TDatRoom& room, const std::string& symbol, double l, double h, int32_t orient) {
    auto entry = std::make_unique<TDatBCItem_InRoom>();
    entry->SetRoom(&room);
    TDatBCItem& c = *entry->Component();
    c.SetD_DisplaySymbol(symbol);
    c.D_L_F = l, c.SetD_ForL_F("x");
    c.D_H = h, c.SetD_ForH(Has(h) ? "x" : "");
    c.D_No = 1, c.SetD_ForNo("x");
    c.SetD_Orient(orient);
    room.Components().Add(std::move(entry));
    Edited();
  }
  // The room recalculated.
  static void Load(TDatRoom& room) {
    Edited();
    room.GetQHL();
  }

  TCat materials;
  std::unique_ptr<TDM_DatEo> energy;
};

void ExpectNoValue(const TDatRoom::TGroundMonth& g, const std::string& name) {
  for (double v : {g.Hg, g.Q, g.Qfloor, g.Qwall, g.QSlab}) EXPECT_TRUE(IsNoValueFloat(v)) << name << " " << v;
}

TEST_F(RoomGroundMonth, ARoomNeitherOnTheGroundNorInABasementHasNoValue) {
  TDatRoom room;
  Prepare(room, 20, 18);
  Add(room, "SZ1", 5, 3, 4);
  Load(room);
  ASSERT_FALSE(room.GroundFlags[TDatRoom::kGroundIsSlab]);
  ASSERT_FALSE(room.GroundFlags[TDatRoom::kGroundIsBasement]);
  ExpectNoValue(room.CalcGroundMonth(20), "above the ground");
  EXPECT_EQ(room.GroundEdgeState(), TDatRoom::kGroundEdgeNone);
}

// A = 100 m², P = 50 m, w_f = 0.5 m, R_f = 0.1: below R 1.0 the floor is
// uninsulated and R_f leaves d_t.
TEST_F(RoomGroundMonth, TheUninsulatedSlabWorkedOutByHand) {
  Floor("PG01", 0.1, 0.5);
  TDatRoom room;
  Prepare(room, 100, 50);
  Add(room, "PG01", 100, kNoValueFloat, 8);
  Load(room);
  ASSERT_TRUE(room.GroundFlags[TDatRoom::kGroundIsSlab]);
  EXPECT_NEAR(room.GroundValues[TDatRoom::kGroundFloorR], 0.1, 1e-12);
  EXPECT_NEAR(room.GroundValues[TDatRoom::kGroundFloorD], 0.5, 1e-12);

  const double b = 100 / (0.5 * 50), dt = 0.5 + kLambda * (kRsi + kRse);
  EXPECT_DOUBLE_EQ(room.GroundCharacteristicDimension(), 4);
  EXPECT_NEAR(dt, 0.92, 1e-12);
  const double hg = 100 * ULn(b, dt), hpe = Hpe(50, dt);
  EXPECT_NEAR(hg, 79.64, 0.005);
  EXPECT_NEAR(hpe, 55.47, 0.005);

  // Month 1 lags by τ = 1: cos(-π/6).
  EXPECT_NEAR(Shift(1, 1), std::cos(-kPi / 6), 1e-15);
  const TDatRoom::TGroundMonth g = room.CalcGroundMonth(20);
  EXPECT_NEAR(g.Hg, hg, 1e-9);
  EXPECT_NEAR(g.Q, (22 * hg + kTa * hpe * std::cos(-kPi / 6)) * kSeconds, 1e-3);
  // The slab's heat is the floor on the ground's, none the basement's.
  EXPECT_DOUBLE_EQ(g.QSlab, g.Q);
  EXPECT_EQ(g.Qfloor, 0);
  EXPECT_EQ(g.Qwall, 0);

  // Another month, and the certificate's temperatures: heating at TiEcerH
  // and the month's outdoor temperature, cooling at TiEcerC and the
  // month's outdoor temperature for cooling (of this uncooled room its
  // balance temperature).
  SetMonth(7);
  room.BalanceTiC = 27;
  BuildPartGlobals().MonthTeC = 18.5;
  EXPECT_NEAR(room.CalcGroundMonth(20).Q, Heat(22, hg, hpe, 7, 1), 1e-3);
  const double tiH = room.GetTiEcerH(), tiC = room.GetTiEcerC();
  ASSERT_TRUE(Has(tiH)) << tiH;
  ASSERT_TRUE(Has(tiC)) << tiC;
  EXPECT_NEAR(room.CalcGroundMonthEcer().Q, Heat(tiH - kTe, hg, hpe, 7, 1), 1e-3);
  EXPECT_NEAR(room.CalcGroundMonthEcerC().Q, Heat(tiC - 18.5, hg, hpe, 7, 1), 1e-3);

  // Without the month's climate the heats have no value, the coefficient has.
  ComponentMonth().Seconds = kNoValueFloat;
  const TDatRoom::TGroundMonth outside = room.CalcGroundMonth(20);
  EXPECT_NEAR(outside.Hg, hg, 1e-9);
  EXPECT_TRUE(IsNoValueFloat(outside.Q));
}

// The slab's insulation decides its form: R_f 0.8 is uninsulated even where
// d_t with R_f would exceed B' (the 0.457 form); a well-insulated slab whose
// d_t stays below B' keeps R_f in d_t in the ln form (A 400 m², P 80 m,
// w_f 0.3 m, R_f 2.0: B' 10 m, d_t 4.72 m, Hg 90.1 W/K, not 189.1 W/K of
// an uninsulated one); at or above B' it takes the 0.457 form.
TEST_F(RoomGroundMonth, TheFormOfTheSlabByItsInsulation) {
  const struct {
    const char* Name;
    double A, P, Rf, W, Hg;
  } cases[] = {
      {"R 0.8, d_t above B'", 10, 20, 0.8, 0.3, 10 * ULn(1, 0.3 + kLambda * (kRsi + kRse))},
      {"R 2.0, d_t below B'", 400, 80, 2.0, 0.3, 400 * ULn(10, 0.3 + kLambda * (kRsi + 2.0 + kRse))},
      {"R 2.0, d_t above B'", 20, 20, 2.0, 0.3, 20 * U457(2, 0.3 + kLambda * (kRsi + 2.0 + kRse))},
  };
  EXPECT_GT(0.3 + kLambda * (kRsi + 0.8 + kRse), 1.0);
  EXPECT_NEAR(0.3 + kLambda * (kRsi + 2.0 + kRse), 4.72, 1e-12);
  EXPECT_NEAR(cases[1].Hg, 90.1, 0.05);
  EXPECT_NEAR(400 * ULn(10, 0.3 + kLambda * (kRsi + kRse)), 189.1, 0.05);
  int32_t n = 0;
  for (const auto& c : cases) {
    const std::string symbol = "PGF" + std::to_string(n++);
    Floor(symbol, c.Rf, c.W);
    TDatRoom room;
    Prepare(room, c.A, c.P);
    Add(room, symbol, c.A, kNoValueFloat, 8);
    Load(room);
    const double b = c.A / (0.5 * c.P);
    const double d = c.Rf < 1 ? c.W + kLambda * (kRsi + kRse) : c.W + kLambda * (kRsi + c.Rf + kRse);
    const TDatRoom::TGroundMonth g = room.CalcGroundMonth(20);
    EXPECT_NEAR(g.Hg, c.Hg, 1e-9) << c.Name;
    EXPECT_NEAR(g.Q, Heat(22, c.Hg, Hpe(c.P, d), 1, 1), 1e-3) << c.Name << " " << b;
  }
}

// The edge insulations of a well-insulated slab (A 20 m², P 20 m, R_f 2.5,
// d_t above B' = 2 m), of XPS (λ 0.035): horizontal 1 m wide and 0.05 m
// thick (L·R 1.43), vertical 0.5 m deep and 0.08 m thick (L·R 1.14) or
// 1 m deep (2.29). A horizontal one acts over D with τ 1, a vertical one
// over 2D with τ 2: Hg = A·λ/(0.457B' + d_t) + P·ΔΨ, Hpe =
// 0.37·P·λ·((1 - e^(-D/δ))·ln(δ/(d_t + d') + 1) + e^(-D/δ)·ln(δ/d_t + 1)).
TEST_F(RoomGroundMonth, EdgeInsulationsByTheirState) {
  const struct {
    const char* Name;
    double HorizL, VertL;
    int32_t State;
  } cases[] = {
      {"none", 0, 0, TDatRoom::kGroundEdgeNone},
      {"horizontal only", 1, 0, TDatRoom::kGroundEdgeHorizontal},
      {"vertical only", 0, 0.5, TDatRoom::kGroundEdgeVertical},
      {"both, the horizontal one larger", 1, 0.5, TDatRoom::kGroundEdgeBothHorizontal},
      {"both, the vertical one larger", 1, 1, TDatRoom::kGroundEdgeBothVertical},
  };
  const double a = 20, p = 20, b = 2, dt = 0.3 + kLambda * (kRsi + 2.5 + kRse);
  const double dnH = 0.05, dnV = 0.08;
  int32_t n = 0;
  for (const auto& c : cases) {
    const std::string symbol = "PGE" + std::to_string(n++);
    TCatBCMultylayerItem& floor = Floor(symbol, 2.5, 0.3);
    if (c.HorizL > 0) {
      floor.HorizInsulationDisplaySymbol = "XPS";
      floor.ForHorizInsulationLength.SetText(Text(c.HorizL));
      floor.ForHorizInsulationThickness.SetText(Text(dnH));
    }
    if (c.VertL > 0) {
      floor.VertInsulationDisplaySymbol = "XPS";
      floor.ForVertInsulationLength.SetText(Text(c.VertL));
      floor.ForVertInsulationThickness.SetText(Text(dnV));
    }
    TDatRoom room;
    Prepare(room, a, p);
    Add(room, symbol, a, kNoValueFloat, 8);
    Load(room);
    EXPECT_EQ(room.GroundEdgeState(), c.State) << c.Name;

    const bool vertical = c.State == TDatRoom::kGroundEdgeVertical || c.State == TDatRoom::kGroundEdgeBothVertical;
    const double width = vertical ? 2 * c.VertL : c.HorizL, dn = vertical ? dnV : dnH;
    const double added = dn * kLambda / 0.035 - dn;
    double hg = a * U457(b, dt), hpe = Hpe(p, dt);
    if (c.State != TDatRoom::kGroundEdgeNone) {
      const double e = std::exp(-width / kDelta);
      hg -= p * kLambda / kPi * (std::log(width / dt + 1) - std::log(width / (dt + added) + 1));
      hpe = 0.37 * p * kLambda * ((1 - e) * std::log(kDelta / (dt + added) + 1) + e * std::log(kDelta / dt + 1));
    }
    const TDatRoom::TGroundMonth g = room.CalcGroundMonth(20);
    EXPECT_NEAR(g.Hg, hg, 1e-9) << c.Name;
    EXPECT_NEAR(g.Q, Heat(22, hg, hpe, 1, vertical ? 2 : 1), 1e-3) << c.Name;
  }
}

// An edge insulation whose length leaves the logarithms without a value
// (-50 m, typed as a formula) gives the ground no value, not NaN.
TEST_F(RoomGroundMonth, ANonFiniteResultHasNoValue) {
  TCatBCMultylayerItem& floor = Floor("PGN", 2.5, 0.3);
  floor.HorizInsulationDisplaySymbol = "XPS";
  floor.ForHorizInsulationLength.SetText("-50");
  floor.ForHorizInsulationThickness.SetText("0.05");
  TDatRoom room;
  Prepare(room, 20, 20);
  Add(room, "PGN", 20, kNoValueFloat, 8);
  Load(room);
  ASSERT_EQ(room.GroundValues[TDatRoom::kGroundHorizL], -50);
  const TDatRoom::TGroundMonth g = room.CalcGroundMonth(20);
  EXPECT_TRUE(IsNoValueFloat(g.Hg));
  EXPECT_TRUE(IsNoValueFloat(g.Q));
}

// A heated basement 25 m², 20 m round, 3 m walls at the ground (RL 2.3,
// 0.38 m) on a floor of R_f 2.5, 0.3 m, under EN 12831 at the depth of
// its floor below ground, under PN-B-03406 at the walls' depth less half
// the floor: the walls of depth z_w = 3 - 0.15 m while z is not deeper,
// else the walls between z - z_w and z. Hg hands back the
// walls' coefficient; the heat is the floor's and the walls', and no floor
// on the ground's.
TEST_F(RoomGroundMonth, AHeatedBasementByTheDepthOfItsFloor) {
  Layered("PGPM", bcPGP, {{"STY", "0.1"}, {"BET", "0.2"}});
  Global().PF_GroundLevel->SetAsFloat(0);
  const double a = 25, p = 20, b = 2.5, zw = 3 - 0.3 / 2;
  const double dw = kLambda * (kRsi + 2.3 + kRse), df = 0.38 + kLambda * (kRsi + 2.5 + kRse);
  const auto hWall = [&](double z) { return 2 * kLambda * p / kPi * (1 + 0.5 * df / (df + z)) * std::log(z / dw + 1); };
  const auto hpeWall = [&](double z) {
    const double e = std::exp(-z / kDelta);
    return 0.37 * p * kLambda * (2 * (1 - e) * std::log(kDelta / dw + 1) + e * std::log(kDelta / df + 1));
  };
  const struct {
    int32_t Norm;
    double Z;
    double Hwall, HpeWall;
  } cases[] = {
      {1, 2.5, hWall(zw), hpeWall(zw)},
      {1, 4.0, hWall(4.0) - hWall(4.0 - zw), hpeWall(4.0) - hpeWall(4.0 - zw)},
      {0, 4.0, hWall(zw), hpeWall(zw)},
  };
  for (const auto& c : cases) {
    SetNorm(c.Norm);
    TDatRoom room;
    Prepare(room, a, p);
    room.SetD_Storey(0);
    room.SetD_ForFloorLevel("x");
    room.D_FloorLevel = -c.Z;
    Add(room, "PGPM", a, kNoValueFloat, 8);
    for (int32_t side = 0; side < 2; ++side) Add(room, "SZGM", p / 2, 3, side * 4);
    Load(room);
    ASSERT_TRUE(room.GroundFlags[TDatRoom::kGroundIsBasement]) << c.Z;
    EXPECT_NEAR(room.GroundValues[TDatRoom::kGroundBasementDepth], 3, 1e-12);
    EXPECT_NEAR(room.GroundValues[TDatRoom::kGroundWallRL], 2.3, 1e-12);
    EXPECT_NEAR(room.GroundValues[TDatRoom::kGroundWallD], 0.38, 1e-12);

    const double z = c.Norm == 1 ? c.Z : zw;
    if (c.Norm == 1) {
      EXPECT_NEAR(room.GetZG(), c.Z, 1e-12);
    }
    const double dz = df + 0.5 * z;
    const double hFloor = a * (dz < b ? ULn(b, dz) : U457(b, dz));
    const TDatRoom::TGroundMonth g = room.CalcGroundMonth(20);
    EXPECT_NEAR(g.Hg, c.Hwall, 1e-9) << c.Z;
    EXPECT_NEAR(g.Qfloor, 22 * hFloor * kSeconds, 1e-3) << c.Z;
    EXPECT_NEAR(g.Qwall, Heat(22, c.Hwall, c.HpeWall, 1, 1), 1e-3) << c.Z;
    EXPECT_NEAR(g.Q, g.Qfloor + g.Qwall, 1e-3) << c.Z;
    EXPECT_EQ(g.QSlab, 0) << c.Z;
  }
}

// The seasonal month books the ground's heat once: the slab's all as floor
// on the ground; the heated basement's as its floor's and its walls', no
// part of it as floor on the ground (the same slab and basement as above).
TEST_F(RoomGroundMonth, TheSeasonalMonthBooksTheGroundsHeatOnceByItsParts) {
  Floor("PG01", 0.1, 0.5);
  TDatRoom slab;
  Prepare(slab, 100, 50);
  Add(slab, "PG01", 100, kNoValueFloat, 8);
  Load(slab);
  slab.CalcSeasonalEnergyMonth();
  const double dt = 0.5 + kLambda * (kRsi + kRse);
  const double q = Heat(22, 100 * ULn(4, dt), Hpe(50, dt), 1, 1);
  const TECalcResItem& s = slab.Eo()->Row(1);
  EXPECT_NEAR(s.Qg, q, 1e-3);
  EXPECT_NEAR(s.QPg, q, 1e-3);
  EXPECT_EQ(s.QPgPiw, 0);
  EXPECT_EQ(s.QSZg, 0);

  Layered("PGPM", bcPGP, {{"STY", "0.1"}, {"BET", "0.2"}});
  Global().PF_GroundLevel->SetAsFloat(0);
  const double a = 25, p = 20, b = 2.5, zw = 3 - 0.3 / 2;
  const double dw = kLambda * (kRsi + 2.3 + kRse), df = 0.38 + kLambda * (kRsi + 2.5 + kRse);
  const double hWall = 2 * kLambda * p / kPi * (1 + 0.5 * df / (df + zw)) * std::log(zw / dw + 1);
  const double e = std::exp(-zw / kDelta);
  const double hpeWall = 0.37 * p * kLambda * (2 * (1 - e) * std::log(kDelta / dw + 1) + e * std::log(kDelta / df + 1));
  const double dz = df + 0.5 * 2.5;
  const double qFloor = 22 * a * (dz < b ? ULn(b, dz) : U457(b, dz)) * kSeconds;
  const double qWall = Heat(22, hWall, hpeWall, 1, 1);
  TDatRoom basement;
  Prepare(basement, a, p);
  basement.SetD_Storey(0);
  basement.SetD_ForFloorLevel("x");
  basement.D_FloorLevel = -2.5;
  Add(basement, "PGPM", a, kNoValueFloat, 8);
  for (int32_t side = 0; side < 2; ++side) Add(basement, "SZGM", p / 2, 3, side * 4);
  Load(basement);
  ASSERT_TRUE(basement.GroundFlags[TDatRoom::kGroundIsBasement]);
  basement.CalcSeasonalEnergyMonth();
  const TECalcResItem& r = basement.Eo()->Row(1);
  EXPECT_NEAR(r.Qg, qFloor + qWall, 1e-3);
  EXPECT_EQ(r.QPg, 0);
  EXPECT_NEAR(r.QPgPiw, qFloor, 1e-3);
  EXPECT_NEAR(r.QSZg, qWall, 1e-3);
}

// The balance of an unheated room on the slab above in the seasonal
// demand's month: the ground is a node at the month's outdoor temperature
// behind Hg, less its periodic flow, Ti = (Hg·Te - Ta·Hpe·cos(-π/6) +
// 0.34·Vv·Tv) / (Hg + 0.34·Vv); in the certificate's month too, which
// reads the amplitude of the station of the new data. Without the month's
// heat (no amplitude) the ground leaves the balance: the room, on nothing
// else, has no temperature.
TEST_F(RoomGroundMonth, AnUnheatedRoomsMonthBalanceTakesTheGroundAtTheMonthsTemperature) {
  Floor("PG01", 0.1, 0.5);
  auto station = std::make_unique<TCatStMeteoNewItem>();
  station->SetSymbol("NOWA");
  station->YAmplMDBT = kTa;
  DM_CatStMeteoNew()->Cat().InsertItem(std::move(station));
  const double dt = 0.5 + kLambda * (kRsi + kRse);
  const double hg = 100 * ULn(4, dt), periodic = kTa * Hpe(50, dt) * std::cos(-kPi / 6);
  BuildPartGlobals().InMonthLoop = true;
  for (const auto& [certificate, amplitude] : {std::pair{false, true}, {true, false}, {true, true}}) {
    SCOPED_TRACE(certificate);
    SCOPED_TRACE(amplitude);
    energy->CertificatePass = certificate;
    energy->PF_MeteoStationNew->SetAsString(amplitude ? "NOWA" : "");
    energy->ForgetNewStation();
    TDatRoom room;
    Prepare(room, 100, 50);
    room.SetD_HeatingType(8);
    room.D_ForTiH = "";
    Add(room, "PG01", 100, kNoValueFloat, 8);
    Load(room);
    ASSERT_TRUE(room.GroundFlags[TDatRoom::kGroundIsSlab]);
    const double tv = room.GetTv(), vv = room.GetVv();
    const double h = Has(tv) && Has(vv) ? 0.34 * vv : 0, ht = Has(tv) && Has(vv) ? 0.34 * vv * tv : 0;
    if (!amplitude) {
      EXPECT_TRUE(IsNoValueFloat(room.GetTiH()));
      EXPECT_TRUE(IsNoValueFloat(room.GetHTEcerSum()));
      continue;
    }
    EXPECT_NEAR(room.GetTiH(), (hg * kTe - periodic + ht) / (hg + h), 0.05);
    if (certificate) {
      EXPECT_NEAR(room.GetHTEcerSum(), hg + h, 1e-9);
    }
  }
}

// The characteristic dimension falls back on the component module's area
// and perimeter; where those are 0 or missing too, the ground has no value
// (no NaN) and the room's result check says so while the energy need is
// computed.
TEST_F(RoomGroundMonth, WithoutTheFloorsDimensionTheGroundHasNoValueAndTheCheckSaysSo) {
  Floor("PG01", 0.1, 0.5);
  Global().PF_CalcE0->SetAsBoolean(true);
  const struct {
    const char* Name;
    double ModuleA, ModuleP;
    double B;
  } cases[] = {
      {"module values 0", 0, 0, kNoValueFloat},
      {"module values missing", kNoValueFloat, kNoValueFloat, kNoValueFloat},
      {"the module's values", 30, 40, 30 / 20.0},
  };
  for (const auto& c : cases) {
    DM_CatBC()->PF_A->SetAsFloat(c.ModuleA);
    DM_CatBC()->PF_P->SetAsFloat(c.ModuleP);
    ASSERT_EQ(PhysicsGlobals().GroundP, c.ModuleP) << c.Name;
    // The room's area is its floor's, 12 m²; without a perimeter neither
    // counts for B'.
    TDatRoom room;
    Prepare(room, kNoValueFloat, kNoValueFloat);
    Add(room, "PG01", 12, kNoValueFloat, 8);
    Load(room);
    ASSERT_TRUE(room.GroundFlags[TDatRoom::kGroundIsSlab]) << c.Name;
    ASSERT_NEAR(room.GetAReal(), 12, 1e-12) << c.Name;
    const TDatRoom::TGroundMonth g = room.CalcGroundMonth(20);

    TErrorsWriter writer;
    TCustomErrorsWriter* before = SetErrorsWriter(&writer);
    SetCollectingErrors(true);
    room.CheckResults();
    SetCollectingErrors(false);
    SetErrorsWriter(before);
    bool said = false;
    for (int32_t i = 0; i < writer.Count(); ++i) {
      const TErrorItem& e = *writer.Item(i);
      if (MessageStrId(static_cast<uint32_t>(e.MsgId)) != 4710) continue;
      said = true;
      EXPECT_EQ(e.Texts, std::vector<std::string>{"P1"}) << c.Name;
      EXPECT_EQ(e.MsgId, static_cast<int32_t>(MakeMessageId(kLevelCodeError, 4710))) << c.Name;
    }
    if (IsNoValueFloat(c.B)) {
      EXPECT_TRUE(IsNoValueFloat(room.GroundCharacteristicDimension())) << c.Name;
      ExpectNoValue(g, c.Name);
      EXPECT_TRUE(said) << c.Name;
    } else {
      const double d = 0.5 + kLambda * (kRsi + kRse);
      EXPECT_NEAR(room.GroundCharacteristicDimension(), c.B, 1e-12) << c.Name;
      // The room's own area A; its perimeter counts 0.
      EXPECT_NEAR(g.Hg, 12 * ULn(c.B, d), 1e-9) << c.Name;
      EXPECT_NEAR(g.Q, Heat(22, 12 * ULn(c.B, d), 0, 1, 1), 1e-3) << c.Name;
      EXPECT_FALSE(said) << c.Name;
    }
  }
}

}  // namespace
}  // namespace hqz::test
