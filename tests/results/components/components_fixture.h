#pragma once
// The fixture of the component-result tests: the building-physics modules,
// the common data and the project's component module made as the program
// makes them, and the component section of the results in its slot. Write
// gives the component section as a calculation run writes it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/core_globals.h"
#include "core/collections/core_classes.h"
#include "core/stream/object_stream.h"
#include "project/common/dat_common.h"
#include "project/common/dat_common_fixture.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_physics.h"
#include "project/stages/stage_stand_ins.h"
#include "records/binding/record_globals.h"
#include "results/components/res_bc_section.h"
#include "results/modules/result_modules.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/rooms_startup.h"
#include "support/message_test.h"

namespace hqz::test {

class TComponentResultsTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetRecordsGlobals();
    ResetPhysicsGlobals();
    RegisterCoreClasses();
    RegisterCatalogClasses();
    StartPhysics();
    StartRadiators();
    StartRooms();
    CreatePhysicsModules();
    InstallStageStandIns(ProjectModules());
    InstallPhysicsStages(ProjectModules());
    CoreGlobals().DataVersion = 1;
    common = std::make_unique<TDM_DatCommon>();
    common->Clear();
    bc = std::make_unique<TDM_DatBC>();
    section = std::make_unique<TResBCSection>();
    ResultModules().BC = section.get();
  }
  void TearDown() override {
    ResultModules().BC = nullptr;
    section.reset();
    bc.reset();
    common.reset();
    RemovePhysicsStages(ProjectModules());
    FreePhysicsModules();
    StopRadiators();
    ResetCatalogGlobals();
    ResetPhysicsGlobals();
    ResetRecordsGlobals();
    TMessageTest::TearDown();
  }

  template <class T>
  T& Add(TCustomCat& cat, const std::string& symbol, int32_t typ) {
    auto item = std::make_unique<T>();
    item->SetSymbol(symbol);
    item->SetTyp(typ);
    T& added = *item;
    cat.InsertItem(std::move(item));
    return added;
  }

  // The component section as the run writes it: the component module's
  // results, then the materials its layers use.
  static std::string Write() {
    auto s = TObjectStream::CreateMemory();
    TRecordingParts parts;
    ProjectModules().CatMaterials->MarkUsedItems();
    ProjectModules().Components->WriteResults(*s, parts);
    ProjectModules().CatMaterials->WriteLayerResults(*s, parts);
    return s->MemoryData();
  }
  // Reads Bytes as the section of a results file of Version; every byte is read.
  void Read(const std::string& bytes, int version = 0) {
    auto in = TObjectStream::CreateMemory(bytes);
    in->Version = version;
    section->ReadResults(*in);
    EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
  }

  std::unique_ptr<TDM_DatCommon> common;
  std::unique_ptr<TDM_DatBC> bc;
  std::unique_ptr<TResBCSection> section;
};

}  // namespace hqz::test
