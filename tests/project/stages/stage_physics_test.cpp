// The building-physics modules in their project slots: their parts written
// and read back through the fan-outs, the used marks of the materials, the
// recheck after a change of their catalogues, and the stand-ins back once
// the adapters go.
#include "project/stages/stage_physics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "catalogs/physics/modules/mat_r_module.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/core_globals.h"
#include "core/collections/core_classes.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_parts.h"
#include "project/stages/stage_fanouts.h"
#include "project/stages/stage_stand_ins.h"
#include "records/fields/field_lookup.h"
#include "support/message_test.h"

namespace hqz {
namespace {

using test::TMessageTest;

// Enters the parts; reads sequentially, so it finds nothing.
class TRecordingParts final : public IProjectParts {
 public:
  void WritePartPosition(TObjectStream& /*stream*/, int32_t part) override { Ids.push_back(part); }
  bool SeekPart(TObjectStream& /*stream*/, int32_t /*part*/) override { return false; }
  // Keeps the ids in the order of the calls, repeats included, so a test can check the sequence of
  // the parts and not just their presence.
  std::vector<int32_t> Ids;
};

class StagePhysicsTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetPhysicsGlobals();
    RegisterCoreClasses();
    StartPhysics();
    StartRadiators();
    CreatePhysicsModules();
    InstallStageStandIns(modules);
    InstallPhysicsStages(modules);
    fanOuts.CheckSuspendCount = 0;
    StageLog().Start();
  }
  // Undoes SetUp from the end: the slots are given up while the modules still exist, and only then
  // are the modules freed. One test has already removed the stages by this point, so
  // RemovePhysicsStages has to bear a second call.
  void TearDown() override {
    RemovePhysicsStages(modules);
    FreePhysicsModules();
    StopRadiators();
    ResetCatalogGlobals();
    ResetPhysicsGlobals();
    StageLog().Start();
    TMessageTest::TearDown();
  }
  // The catalogue takes ownership of the item. The plain pointer is read before the move, since
  // the unique_ptr is empty afterwards, and it is good only as long as the item stays in the
  // catalogue.
  TCatMatLamItem* AddMaterial(const std::string& symbol) {
    auto item = std::make_unique<TCatMatLamItem>();
    item->SetSymbol(symbol);
    TCatMatLamItem* added = item.get();
    DM_CatMatLam()->Cat().InsertItem(std::move(item));
    return added;
  }

  // Must stay declared before fanOuts, which is built from it: members are initialised in the
  // order of their declaration.
  TProjectModules modules;
  TProjectStageFanOuts fanOuts{modules};
};

TEST_F(StagePhysicsTest, TheModulesTakeTheirSlotsAndGiveThemBack) {
  for (IProjectCatalogueStages* slot : {modules.CatMaterials, modules.CatComponents, modules.CatRadiators})
    EXPECT_EQ(dynamic_cast<TStageStandIn*>(slot), nullptr);
  EXPECT_EQ(modules.CatMaterials->StageName(), "DM_CatMat");
  EXPECT_EQ(modules.CatComponents->StageName(), "DM_CatBC");
  EXPECT_EQ(modules.CatRadiators->StageName(), "DM_CatRad");
  // One slot serves two catalogues: the homogeneous materials are its primary one and the layered
  // materials its secondary one.
  EXPECT_EQ(modules.CatMaterials->PrimaryCat(), &DM_CatMatLam()->Cat());
  EXPECT_EQ(modules.CatMaterials->SecondaryCat(), &DM_CatMatR()->Cat());

  RemovePhysicsStages(modules);
  for (IProjectCatalogueStages* slot : {modules.CatMaterials, modules.CatComponents, modules.CatRadiators})
    EXPECT_NE(dynamic_cast<TStageStandIn*>(slot), nullptr);
}

TEST_F(StagePhysicsTest, TheirPartsReadBackWhatWasWritten) {
  DM_CatBC()->PF_QNorm->SetAsInteger(0);
  // Takes a value other than the present one (1 becomes 0, anything else becomes 1), so that the
  // check after ClearModules can tell a cleared setting from one left alone.
  const int32_t uNorm = DM_CatMat()->UNorm() == 1 ? 0 : 1;
  DM_CatMat()->SetUNorm(uNorm);
  auto written = TObjectStream::CreateMemory();
  TRecordingParts parts;
  fanOuts.WriteDataParts(*written, parts);
  fanOuts.WriteProjectCatalogues(*written, parts);
  // The parts come in the order of the fan-out, not by number: 170 to 200 follow 0 directly, and
  // 12 and 14 come after 84. Both fan-outs enter their ids in the same recorder.
  EXPECT_EQ(parts.Ids, (std::vector<int32_t>{0,  170, 180, 190, 200, 10, 20, 30, 31,  90,  91,  40,  41,  42,
                                             80, 82,  84,  12,  14,  50, 60, 70, 100, 110, 115, 140, 150, 160}));

  // Without clearing in between, the values checked at the end could simply be those still in the
  // modules and not those from the stream.
  fanOuts.ClearModules();
  EXPECT_EQ(DM_CatBC()->PF_QNorm->GetAsInteger(), 1);
  EXPECT_NE(DM_CatMat()->UNorm(), uNorm);
  auto read = TObjectStream::CreateMemory(written->MemoryData());
  fanOuts.ReadDataParts(*read, parts);
  fanOuts.ReadProjectCatalogues(*read);
  // No part can be sought, so each reader starts where the one before it stopped. A reader that
  // takes a byte too many or too few shifts everything after it, and the end position shows it.
  EXPECT_EQ(read->GetPosition(), static_cast<int64_t>(written->MemoryData().size()));
  EXPECT_EQ(DM_CatBC()->PF_QNorm->GetAsInteger(), 0);
  EXPECT_EQ(DM_CatMat()->UNorm(), uNorm);
}

TEST_F(StagePhysicsTest, AMaterialNoLayerUsesLosesItsUsedMarkBeforeTheLayersAreWritten) {
  TCatMatLamItem* brick = AddMaterial("CEGLA");
  brick->ObjectState |= TCatItem::kStateUsed;
  auto withMark = TObjectStream::CreateMemory();
  TRecordingParts scratch;
  // Writing the parts directly, without the fan-out, keeps the marked material; this proves that
  // its symbol can be found in the bytes at all.
  DM_CatMat()->WriteMaterialParts(*withMark, scratch);
  EXPECT_NE(withMark->MemoryData().find("CEGLA"), std::string::npos);

  // Marked again so that the second half starts from a marked item whatever the first write did to
  // the state.
  brick->ObjectState |= TCatItem::kStateUsed;
  auto written = TObjectStream::CreateMemory();
  TRecordingParts parts;
  fanOuts.WriteDataParts(*written, parts);
  EXPECT_EQ(brick->ObjectState & TCatItem::kStateUsed, 0u);
  EXPECT_EQ(written->MemoryData().find("CEGLA"), std::string::npos);
}

TEST_F(StagePhysicsTest, TheHomogeneousCatalogueAlwaysAndTheLayersOnlyWhenModifiedRecheck) {
  CoreGlobals().DataVersion = 3;
  TCustomCat& layers = DM_CatMatR()->Cat();
  // With the layered catalogue unmodified its recheck must leave the data version at 3; the
  // homogeneous one then raises it to 4 and takes that number as its change stamp.
  layers.SetModified(false);
  fanOuts.RecheckAfterCatalogueChange(layers);
  EXPECT_EQ(CoreGlobals().DataVersion, 3u);
  fanOuts.RecheckAfterCatalogueChange(DM_CatMatLam()->Cat());
  EXPECT_EQ(CoreGlobals().DataVersion, 4u);
  EXPECT_EQ(DM_CatMatLam()->Cat().ChangeStamp, 4u);
}

}  // namespace
}  // namespace hqz
