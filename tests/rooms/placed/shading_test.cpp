// The shading factor of windows and doors by loggia, balcony and
// neighbouring building, and the shading object's stream forms.
#include "rooms/placed/shading.h"

#include <gtest/gtest.h>

#include "catalogs/physics/building/bc_types.h"
#include "core/stream/object_stream.h"
#include "rooms/placed/placed_test.h"
#include "support/test_bytes.h"

namespace hqz::test {
namespace {

constexpr int32_t kN = 0, kS = 4;

// Gives the shading object a south-facing window bound to a catalogue component. The object refers
// to the window by pointer, and the window is declared first so that it outlives the object.
class TShadingTest : public TPlacedTest {
 protected:
  void SetUp() override {
    TPlacedTest::SetUp();
    AddComponent("OK1", bcOKZ);
    // The catalogue comes from the base SetUp and the component from the line above, so both must
    // be in place before the window looks up its symbol.
    Bind(window, "OK1");
    window.SetD_Orient(kS);
    zac.Component = &window;
  }
  TDatBC_Data window;
  TDatZac zac;
};

// The rows sit on and around the steps of the tables: 0.99 and 1.0 fall in different bands, so a
// bound belongs to the deeper one. For balconies r is the third number divided by the fourth to
// the same row's depth: 1.5 / 3 = 0.5 gives 0.8 and 2.1 / 3 = 0.7 gives 0.7.
TEST_F(TShadingTest, TheCasesOfTheTables) {
  struct TCase {
    const char* What;
    bool Logia, Balkon, Budynek;
    double L, L1, L2, L3, H;
    int32_t Orient;
    double Z;
  };
  const double none = kNoValueFloat;
  const TCase cases[] = {
      {"loggia 0.99 facing S", true, false, false, 0.99, none, none, none, none, kS, 0.5},
      {"loggia 0.99 facing N", true, false, false, 0.99, none, none, none, none, kN, 0.4},
      {"loggia 1.0 facing S", true, false, false, 1.0, none, none, none, none, kS, 0.4},
      {"loggia 1.0 facing N", true, false, false, 1.0, none, none, none, none, kN, 0.3},
      {"loggia deeper than the table", true, false, false, 7, none, none, none, none, kS, 0.2},
      {"balcony over its whole wall, 1.2 deep", false, true, false, 1.2, 3, 3, none, none, kS, 0.6},
      {"balcony of r 0.5", false, true, false, 1.2, 1.5, 3, none, none, kS, 0.8},
      {"balcony of r 0.7", false, true, false, 1.2, 2.1, 3, none, none, kS, 0.7},
      {"loggia and balcony: the balcony wins", true, true, false, 1.2, 3, 3, none, none, kS, 0.6},
      {"balcony and building multiply", false, true, true, 2.5, 1, 2, 10, 3, kS, 0.6 * 0.8},
      {"balcony 0.7 and building 0.6 give 0.42", false, true, true, 1.7, 1, 2, 10, 5, kS, 0.42},
      {"building H 3 at 10 m facing S", false, false, true, none, none, none, 10, 3, kS, 0.8},
      {"building at 0 m gives no value", false, false, true, none, none, none, 0, 3, kS, none},
      {"no kind set", false, false, false, 1, 1, 1, 1, 1, kS, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    // One object serves all cases, so each case sets every kind, measure and the orientation; a
    // setting left out would carry over from the case before.
    zac.SetLogia(c.Logia);
    zac.SetBalkon(c.Balkon);
    zac.SetBudynek(c.Budynek);
    zac.L = c.L, zac.L1 = c.L1, zac.L2 = c.L2, zac.L3 = c.L3, zac.H = c.H;
    window.SetD_Orient(c.Orient);
    // A missing value is a marker and not a number to compare within a tolerance. The tolerance
    // itself covers the rounding of products such as 0.7 * 0.6.
    if (IsNoValueFloat(c.Z))
      EXPECT_TRUE(IsNoValueFloat(zac.GetZ()));
    else
      EXPECT_NEAR(zac.GetZ(), c.Z, 1e-12);
  }
}

TEST_F(TShadingTest, AngleOfTheShadingBuilding) {
  zac.H = 3, zac.L3 = 10;
  // The arc tangent of 3 / 10 is about 16.7 degrees, and the result is rounded to whole degrees.
  EXPECT_DOUBLE_EQ(zac.GetAlfa(), 17);
  zac.L3 = kNoValueFloat;
  EXPECT_TRUE(IsNoValueFloat(zac.GetAlfa()));
}

// A component without orientation is unshaded, factor 1, even with a loggia set, while no
// component at all gives no value.
TEST_F(TShadingTest, NoOrientationOrNoComponent) {
  zac.SetLogia(true);
  zac.L = 0.5;
  AddComponent("OKW1", bcOKW);
  TDatBC_Data internal;  // internal windows have no orientation
  Bind(internal, "OKW1");
  zac.Component = &internal;
  EXPECT_DOUBLE_EQ(zac.GetZ(), 1);
  // Also drops the pointer to the local component, which is destroyed before the fixture's shading
  // object.
  zac.Component = nullptr;
  EXPECT_TRUE(IsNoValueFloat(zac.GetZ()));
}

TEST_F(TShadingTest, ProjectAndResultsForms) {
  zac.SetLogia(true);
  zac.SetBudynek(true);
  zac.ForL = "0.5", zac.L = 0.5;
  zac.ForL3 = "10", zac.L3 = 10;
  zac.ForH = "3", zac.H = 3;
  auto s = TObjectStream::CreateMemory();
  zac.Store(*s);
  // Five texts with 16-bit lengths, the two unset ones blank, then one byte of kinds, where 05
  // joins loggia and building.
  const char* project = "03 00 30 2E 35 00 00 00 00 02 00 31 30 01 00 33 05";
  EXPECT_EQ(Hex(s->MemoryData()), project);
  TDatZac read;
  auto in = TObjectStream::CreateMemory(Bytes(project));
  read.Load(*in);
  EXPECT_EQ(read.Kinds(), TCustomZac::kLogia | TCustomZac::kBudynek);
  EXPECT_EQ(read.ForL3, "10");
  EXPECT_TRUE(IsNoValueFloat(read.L3));  // values wait for the formula recalculation

  // The results form holds numbers in place of texts: five measures, the angle and the factor as
  // 8-byte doubles, then the same byte of kinds. The two measures never set are written as the
  // no-value marker.
  auto ext = TObjectStream::CreateMemory();
  zac.StoreExt(*ext);
  const std::string none = "00 A0 D8 85 57 34 76 C3";
  // 0.5 · 0.8: the loggia facing S, the building at 17°.
  EXPECT_EQ(Hex(ext->MemoryData()), "00 00 00 00 00 00 E0 3F " + none + " " + none +
                                        " 00 00 00 00 00 00 24 40 00 00 00 00 00 00 08 40 "
                                        "00 00 00 00 00 00 31 40 9A 99 99 99 99 99 D9 3F 05");
}

}  // namespace
}  // namespace hqz::test
