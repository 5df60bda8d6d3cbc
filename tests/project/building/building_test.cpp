#include "core/stream/object_stream.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/building/dm_dat_building.h"
#include "project/building/global_build_part.h"

namespace hqz::test {
namespace {

class TBuildingTest : public TBuildPartTest {
 protected:
  void SetUp() override {
    TBuildPartTest::SetUp();
    module.DataModuleCreate();
  }
  void TearDown() override {
    module.DataModuleDestroy();
    TBuildPartTest::TearDown();
  }
  TDatGlobalBuildPart& B() { return *module.Building(); }
  TDM_DatBuilding module;
};

TEST_F(TBuildingTest, NewProjectRatios) {
  module.Clear();
  EXPECT_EQ(B().GetVeToViType(), 1);
  EXPECT_EQ(B().GetVeToVi(), 1.8);
  EXPECT_EQ(B().GetBuildingVType(), 1);
  B().ChildVh = 300;
  B().ChildV = 400;
  EXPECT_NEAR(B().GetVhe(), 540, 1e-9);
  EXPECT_EQ(B().GetBuildingV(), 400);
  EXPECT_TRUE(IsNoValueFloat(B().GetAVe()));
  EXPECT_EQ(ProjectModules().Building, &module);
}

TEST_F(TBuildingTest, TypedVheAndVeToViKinds) {
  B().ChildVh = 300;
  B().SetD_ForVeToVi("1.6");
  B().D_VeToVi = 1.6;
  B().D_Vhe = 450;
  B().SetD_ForVhe("450");
  EXPECT_EQ(B().GetVeToVi(), 1.5);
  EXPECT_TRUE(B().GetD_ForVeToVi().empty());
  B().SetD_ForVhe("");
  B().SetD_ForVeToVi("1.6");
  B().D_VeToVi = 1.6;
  B().SetD_VeToViType(255);  // the same kind keeps it
  EXPECT_EQ(B().GetVeToVi(), 1.6);
  B().SetD_VeToViType(3);
  EXPECT_EQ(B().GetVeToVi(), 1.4);
  B().SetD_BuildingVType(3);
  EXPECT_TRUE(IsNoValueFloat(B().GetBuildingV()));
}

TEST_F(TBuildingTest, FloorsAreTransparent) {
  auto* floor = Add(std::make_unique<TStandInFloor>(), 0);
  auto* a = Add(MakeRoom(10, 25, 20), 1);
  auto* zone = Add(std::make_unique<TStandInZone>(), 0);
  Add(MakeRoom(10, 25, 20), 1);
  module.RefreshChildren(false);
  const TItemRefs& children = B().Children();
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0], a);
  EXPECT_EQ(children[1], zone);
  (void)floor;
  EXPECT_EQ(a->GetParentBuildPart(), floor);
  EXPECT_EQ(zone->GetParentBuildPart(), &B());
}

TEST_F(TBuildingTest, PartRoundTripAndOldFiles) {
  B().SetD_ForVhe("450");
  B().SetD_VeToViType(2);
  auto s = TObjectStream::CreateMemory();
  TRecordingNoParts parts;
  module.WritePart(*s, parts);
  const std::string bytes = s->MemoryData();
  module.Clear();
  auto in = TObjectStream::CreateMemory(bytes);
  module.ReadPart(*in, parts);
  EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
  EXPECT_EQ(B().GetD_ForVhe(), "450");
  EXPECT_EQ(B().GetD_VeToViType(), 2);
  // A 4.01 file holds only the building's seasonal object here.
  auto old = TObjectStream::CreateMemory();
  TDatEo().Store(*old);
  const std::string oldBytes = old->MemoryData();
  auto oldIn = TObjectStream::CreateMemory(oldBytes);
  oldIn->Version = -3;
  module.ReadPart(*oldIn, parts);
  EXPECT_EQ(oldIn->GetPosition(), static_cast<int64_t>(oldBytes.size()));
  EXPECT_NE(module.GetBuildingEo(), nullptr);
}

}  // namespace
}  // namespace hqz::test
