#pragma once
// The fixture of the common data tests: the classes registered, the
// building-physics modules made as the program makes them, and the common
// data module over them; a part directory that records the entries made.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/exception.h"
#include "core/collections/core_classes.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_parts.h"
#include "project/common/dat_common.h"
#include "records/binding/record_globals.h"
#include "support/message_test.h"

namespace hqz::test {

// The directory of a file being written or read: each entry the part and
// the position it begins at.
class TRecordingParts : public IProjectParts {
 public:
  void WritePartPosition(TObjectStream& stream, int32_t part) override {
    Entries.emplace_back(part, stream.GetPosition());
  }
  bool SeekPart(TObjectStream& stream, int32_t part) override {
    for (const auto& [entry, position] : Entries)
      if (entry == part) {
        stream.SetPosition(position);
        return true;
      }
    throw EReadError("File part not found");
  }
  std::vector<int32_t> Parts() const {
    std::vector<int32_t> parts;
    for (const auto& entry : Entries) parts.push_back(entry.first);
    return parts;
  }
  std::vector<std::pair<int32_t, int64_t>> Entries;
};

class TDatCommonTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetRecordsGlobals();
    ResetPhysicsGlobals();
    RegisterCoreClasses();
    RegisterCatalogClasses();
    StartPhysics();
    StartRadiators();
    CreatePhysicsModules();
    common = std::make_unique<TDM_DatCommon>();
    common->Clear();
  }
  void TearDown() override {
    common.reset();
    FreePhysicsModules();
    StopRadiators();
    ResetCatalogGlobals();
    ResetPhysicsGlobals();
    ResetRecordsGlobals();
    TMessageTest::TearDown();
  }

  std::unique_ptr<TDM_DatCommon> common;
};

}  // namespace hqz::test
