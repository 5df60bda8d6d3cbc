/*
 * Prepares a started program for the results benchmarks: it redirects the settings folders, fills
 * the project modules with the bench building, saves the project and runs the calculation. The
 * home object has to exist before the program starts, and the calculation function needs the
 * program running with its catalogues loaded. Failures come back as text, so the caller can skip
 * its benchmark and stop the program.
 */
#include "results/room_results_bench_project.h"

#include <QByteArray>
#include <filesystem>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "project/common/dat_common.h"
#include "project/document/document_names.h"
#include "project/document/project_document.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/energy/dm_dat_eo.h"
#include "project/global/dat_global.h"
#include "records/fields/field_boolean.h"
#include "rooms/calc/calc_common.h"
#include "rooms/modules/dat_bc_module.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/dat_room.h"
#include "rooms/room_bench_project.h"
#include "shell/system_module.h"

namespace hqz::bench {

TResultsBenchHome::TResultsBenchHome() {
  // The variables hold for the whole process, and Dir, being a member, is already constructed
  // here.
  qputenv("XDG_CONFIG_HOME", Dir.File("config").c_str());
  qputenv("XDG_DATA_HOME", Dir.File("data").c_str());
  qputenv("XDG_CONFIG_DIRS", Dir.File("system-config").c_str());
}

std::string CalculateBenchProject(const std::string& file) {
  DM_System()->PF_SaveDataBeforeCalc().SetAsBoolean(false);
  FillBenchProjectData(*DM_DatCommon(), *DM_DatGlobalHQZ());
  AddBenchStation(*DM_DatEo(), *DM_DatECer());
  AddBenchComponentTypes(DM_DatBC()->CatStandard());
  AddBenchDefaultBridges(DM_CatThermalBridge()->Cat(), DM_DatBC()->DefaultBridges());
  AddBenchRooms(*DM_DatRoom());
  // The program's room types give the minimum air change: every room is a
  // "Pokój".
  const TCat& all = DM_DatRoom()->CatAll();
  for (int32_t i = 0; i < all.GetCount(); ++i)
    if (auto* room = dynamic_cast<TDatRoom*>(all.GetItemAt(i))) room->RoomType = 0;
  TDM_Dat& document = *DM_Dat();
  // The document gets its file name first, because SaveToFile takes none.
  document.UpdateTitle(file);
  document.SaveToFile();
  if (!document.Saved) return "the project was not saved";
  TDM_CalcCommon& calc = *DM_CalcCommon();
  calc.RunCalculation(nullptr);
  // A good end state is not enough: the results file must also exist, for budynek.hxd that is
  // budynek.hxr beside it.
  if ((calc.EndState != ceFinished && calc.EndState != ceFinishedWithList) ||
      !std::filesystem::exists(ProjectNameWithExt(file, ".hxr")))
    return "the run ended in state " + std::to_string(calc.EndState) + ": " + RunDiagnostics(calc);
  return {};
}

}  // namespace hqz::bench
