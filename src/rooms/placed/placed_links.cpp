/*
 * Helpers that fetch a building-wide value, turn an orientation code by the project's rotation and
 * format a number as text. Missing modules and blank inputs give no value, the unchanged code or
 * an empty text.
 */
#include "rooms/placed/placed_links.h"

#include "core/text/text_utils.h"
#include "core/text/value_text.h"
#include "project/building/dm_dat_building.h"
#include "project/building/global_build_part.h"
#include "project/global/dat_global.h"
#include "project/stages/project_modules.h"

namespace hqz {

double BuildingDefaultZ() {
  const auto* module = dynamic_cast<const TDM_DatBuilding*>(ProjectModules().Building);
  const TDatGlobalBuildPart* building = module ? module->Building() : nullptr;
  return building ? building->GetZ() : kNoValueFloat;
}

int32_t RotatedOrientation(int32_t code) {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  if (!global || !global->BuildRotationActive || IsNoValueInt(global->BuildRotation)) return code;
  return RotatedOrientation(code, global->BuildRotation);
}

int32_t RotatedOrientation(int32_t code, int32_t steps) {
  if (IsNoValueInt(code) || code < 0 || code > 7) return code;
  // Wraps around the eight codes: code 6 turned by 3 steps gives 9 % 8 = 1.
  return (code + steps) % 8;
}

std::string ValueToFormulaText(double value, int decimals) {
  return IsNoValueFloat(value) ? std::string() : TrimStr(FloatValueToStr(0, decimals, value));
}

}  // namespace hqz
