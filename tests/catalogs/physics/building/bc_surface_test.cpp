// Outer surface, solar gains, shares, orientation and the product
// description of building components.
#include <gtest/gtest.h>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/physics_test.h"
#include "core/base/codepage.h"

namespace hqz::test {
namespace {

// A component looks up its surface, shading and caption texts by number through functions in
// PhysicsGlobals; the fixture supplies its own, so the tests know the values behind each number.
class TBCSurfaceTest : public TPhysicsTest {
 protected:
  void SetUp() override {
    TPhysicsTest::SetUp();
    // Parts between bars: the first two feed GetEmis, the third GetSolAbs. Comma and point both
    // serve as the decimal sign.
    PhysicsGlobals().ExternalSurfaceText = [](int32_t id) {
      return id == 1 ? std::string("0,9|0,8|0,7") : id == 2 ? std::string("0.6||0.3") : std::string();
    };
    PhysicsGlobals().ShadingTypeText = [](int32_t id) { return id == 3 ? std::string("0,35|rolety") : std::string(); };
    PhysicsGlobals().BCTypeCaption = [](int32_t typ) {
      return typ == bcSZ ? ToCp1250("Ściana zewnętrzna") : ToCp1250("Okno zewnętrzne lub świetlik dachowy w ścianie");
    };
  }
  TCatBCStandardItem item;
};

TEST_F(TBCSurfaceTest, SurfaceMaterialAndShading) {
  EXPECT_DOUBLE_EQ(item.GetEmis(), 0.9);
  EXPECT_DOUBLE_EQ(item.GetSolAbs(), 0.4);
  item.D_ExternalSurfaceTyp = 1;
  // The mean of the first two parts, (0.9 + 0.8) / 2. For surface 2 the second part is blank and
  // the first counts alone, 0.6.
  EXPECT_DOUBLE_EQ(item.GetEmis(), 0.85);
  EXPECT_DOUBLE_EQ(item.GetSolAbs(), 0.7);
  item.D_ExternalSurfaceTyp = 2;
  EXPECT_DOUBLE_EQ(item.GetEmis(), 0.6);
  EXPECT_DOUBLE_EQ(item.GetSolAbs(), 0.3);
  item.D_ForSolAbs.SetText("0.5");
  EXPECT_DOUBLE_EQ(item.GetSolAbs(), 0.5);

  EXPECT_DOUBLE_EQ(item.GetFshgl(), 1);
  item.D_FshglTyp = 3;
  EXPECT_DOUBLE_EQ(item.GetFshgl(), 0.35);
  item.D_ForFshgl.SetText("0.5");
  EXPECT_DOUBLE_EQ(item.GetFshgl(), 0.5);
  item.D_FshglTyp = 0;  // a typed factor without a shading type is dropped
  EXPECT_DOUBLE_EQ(item.GetFshgl(), 1);
  // The dropped factor is cleared from the item, not just passed over, so choosing a shading type
  // again does not bring 0.5 back.
  EXPECT_TRUE(item.D_ForFshgl.IsBlank());
}

// A roof with SolAbs 0.6 exactly and U 3 takes no opaque gains by default; 0.61 does.
TEST_F(TBCSurfaceTest, OpaqueSolarGainsByDefault) {
  item.SetTyp(bcDACH);
  item.ForU.SetText("3");
  item.D_ForSolAbs.SetText("0.6");
  item.ResetCalc();
  EXPECT_FALSE(item.CalcNonTransparentQsolByDefault());
  EXPECT_EQ(item.GetCalcNonTransparentQsolTyp(), 0);
  item.D_ForSolAbs.SetText("0.61");
  EXPECT_TRUE(item.CalcNonTransparentQsolByDefault());
  EXPECT_EQ(item.GetCalcNonTransparentQsolTyp(), 1);
  EXPECT_TRUE(item.IsCalcNonTransparentQsol());
  item.SetTyp(bcSTDW);  // counts by default, but takes no opaque gains
  EXPECT_TRUE(item.CalcNonTransparentQsolByDefault());
  EXPECT_EQ(item.GetCalcNonTransparentQsolTyp(), 0);
  // A stored choice of 1 does not override the type: bcSTDW still takes no opaque gains.
  item.D_CalcNonTransparentQsolTyp = 1;
  EXPECT_FALSE(item.IsCalcNonTransparentQsol());
}

TEST_F(TBCSurfaceTest, DoorShares) {
  item.SetTyp(bcDZ);
  // The 40 left beside the glass is split evenly between panel and frame; a window has no panel,
  // so its frame takes all 40.
  EXPECT_DOUBLE_EQ(item.GetPanelShare(), 20);  // glass share 60 by default
  EXPECT_DOUBLE_EQ(item.GetFrameShare(), 20);
  item.SetTyp(bcOKZ);
  EXPECT_TRUE(IsNoValueFloat(item.GetPanelShare()));
  EXPECT_DOUBLE_EQ(item.GetFrameShare(), 40);
}

TEST_F(TBCSurfaceTest, OrientationRules) {
  struct TCase {
    int32_t Typ, Code, Normalized;
  };
  // The type decides along with the code: 2 becomes 8 for bcSTRZ but 9 without a type, and 8 stays
  // for bcOKZ but becomes 9 for bcSZ. A missing code gives 9.
  const TCase cases[] = {{kNoValueInt, 2, 9}, {bcSTRZ, 2, 8}, {bcSTDW, 2, 8}, {bcOKZ, 8, 8}, {bcDACH, 3, 3},
                         {bcSZ, 8, 9},        {bcSZ, 4, 4},   {bcDZ, 0, 0},   {bcSW, 4, 9},
                         {bcOKZ, kNoValueInt, 9}, {bcSZ, kNoValueInt, 9}};
  for (const TCase& c : cases) {
    item.SetTyp(c.Typ);
    EXPECT_EQ(item.NormalizeOrientation(c.Code), c.Normalized) << c.Typ << " " << c.Code;
  }
  item.SetTyp(bcSTRG);
  // For bcSTRG a missing code gives 10 whatever the two values are, and 5 is kept. Code 9 is
  // settled by comparing them: 0 below 20 gives 8, 30 above 20 gives 9, equal values give 10. For
  // bcSTRD 8 and 9 change places.
  EXPECT_EQ(item.HeatFlowOrientation(kNoValueInt, 0, 20), 10);
  EXPECT_EQ(item.HeatFlowOrientation(5, 0, 20), 5);
  EXPECT_EQ(item.HeatFlowOrientation(9, 0, 20), 8);
  EXPECT_EQ(item.HeatFlowOrientation(9, 30, 20), 9);
  EXPECT_EQ(item.HeatFlowOrientation(9, 20, 20), 10);
  item.SetTyp(bcSTRD);
  EXPECT_EQ(item.HeatFlowOrientation(9, 30, 20), 8);
  EXPECT_EQ(item.HeatFlowOrientation(10, 0, 20), 9);
  item.SetTyp(bcSTRPP);
  EXPECT_EQ(item.HeatFlowOrientation(9, 0, 20), 8);
  item.SetTyp(bcSTRZ);
  EXPECT_EQ(item.HeatFlowOrientation(9, 0, 20), 9);
}

TEST_F(TBCSurfaceTest, ProductDescription) {
  item.SetTyp(bcSZ);
  item.ForD.SetText("0.38");
  item.SetFSet(true);
  item.ForL.SetText("5");
  item.ForH.SetText("2.7");
  item.ResetCalc();
  const std::string full = ToCp1250("Ściana zewnętrzna 38.0 cm L×H= 500.0×270.0 cm");
  EXPECT_EQ(item.GetProductDescription(), full);
  item.ForH.SetText("");
  EXPECT_EQ(item.GetProductDescription(), ToCp1250("Ściana zewnętrzna 38.0 cm L= 500.0 cm"));
  // A window has no thickness in its description; the text is cut to 60.
  item.SetTyp(bcOKZ);
  item.ForL.SetText("");
  item.ForH.SetText("1.5");
  EXPECT_EQ(item.GetProductDescription(), ToCp1250("Okno zewnętrzne lub świetlik dachowy w ścianie H= 150.0 cm"));
  item.ForL.SetText("1.2");
  // The caption takes 46 characters and the whole text would take 68, so the cut at 60 falls
  // inside 150.0. With H alone it was 58 and stayed whole.
  EXPECT_EQ(item.GetProductDescription(), ToCp1250("Okno zewnętrzne lub świetlik dachowy w ścianie L×H= 120.0×15"));
  item.SetDescription("Okno PCV");
  EXPECT_EQ(item.GetProductDescription(), "Okno PCV");
}

}  // namespace
}  // namespace hqz::test
