// Feeds arbitrary bytes to the import of one part of another project file:
// the first byte picks the part (of those the modules import) and, by its
// top bit, the header of a 3.00 project file (stream version -5, the old
// part table) instead of the current one; the rest is the body behind it. The read procedure
// reads what a module's part begins with and finds the sub-parts of the
// common data through the directory. A file that cannot be read must give
// false; anything escaping, a crash, a sanitizer report, a leak or a hang
// is a finding.
#include <cstdint>
#include <iterator>
#include <string>

#include "../core/fuzz_support.h"
#include "catalog/catalog_startup.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/collections/core_classes.h"
#include "core/messages/message_box.h"
#include "core/stream/project_file_kinds.h"
#include "core/text/string_table.h"
#include "project/common/dat_common.h"
#include "project/document/project_document.h"
#include "project/stages/project_modules.h"
#include "project/stages/stage_physics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hqz;
  static TDM_Dat* doc = [] {
    SetMessageBoxesEnabled(false);
    LoadDefaultStringTable();
    RegisterCoreClasses();
    RegisterCatalogClasses();
    StartPhysics();
    StartRadiators();
    CreatePhysicsModules();
    InitProjectFileKinds();
    InstallStageStandIns(ProjectModules());
    InstallPhysicsStages(ProjectModules());
    static TDM_DatCommon common;
    static TDM_Dat document;
    document.DataModuleCreate();
    return &document;
  }();
  if (size == 0) return 0;
  static const int32_t parts[] = {0, 30, 80, 82, 84, 90, 91, 110, 115, 170};
  const int32_t part = parts[(data[0] & 0x7F) % std::size(parts)];
  const bool old = (data[0] & 0x80) != 0;
  static const std::string path = hqz::fuzz::RunDir() + "/inny.hxd";
  TProjectFileKinds& kinds = ProjectFileKinds();
  hqz::fuzz::WriteVersionedFile(path, old ? kinds.OldData : kinds.Data,
                                std::string_view(reinterpret_cast<const char*>(data + 1), size - 1), false);
  doc->ImportPartFromNamedFile(part, path, [](TObjectStream& stream) {
    stream.ReadInteger();
    stream.ReadStr();
    for (int32_t sub : {170, 180, 190, 200}) {
      if (!doc->SeekPart(stream, sub)) return;
      stream.ReadDouble();
    }
  });
  return 0;
}
