#pragma once
// What the data placed in rooms asks of the modules above them: the
// component catalogue they bind to, the recalculation of a shading object's
// formulas through its record, and the energy options of the seasonal and
// certificate data. The component data module and the energy modules
// install them; without them a component finds no catalogue component, a
// shading object keeps its values and the options are off.
#include <cstdint>
#include <functional>
#include <string>

#include "core/values/no_value.h"
#include "project/global/dat_global.h"

namespace hqz {

class TCustomCat;
class TDatZac;

struct TPlacedLinks {
  // The multilayer component catalogue, with the standard one chained behind it (not owned).
  TCustomCat* MultyLayerCat = nullptr;
  // Evaluates the formula texts of a shading object into its values.
  std::function<void(TDatZac&)> RecalcShadingFormulas;
  // Thermal bridges count in the seasonal demand and in the certificate balances.
  std::function<bool()> CalcdUoinEo;
  std::function<bool()> CalcdUoinEcer;
};

// Inline: a room pass asks it for every component.
inline TPlacedLinks& PlacedLinks() {
  static TPlacedLinks links;
  return links;
}

// The building's default shading factor Z; no value without a building.
double BuildingDefaultZ();
// The heat-load norm is EN 12831 (false without the global data), as the
// calculation options of this data version give it. Inline: a room pass
// asks both for every component.
inline bool HeatLoadNormIsEN12831() { return GlobalCalcOptions().EN12831; }
// The simplified thermal-bridge allowance is in use (false without the
// global data), as the calculation options of this data version give it.
inline bool SimplifiedThermalBridgesInUse() { return GlobalCalcOptions().SimplifiedBridges; }
// A stored orientation as the calculation run turned the building: codes
// 0..7 move by the rotation step, 8, 9 and none stay.
int32_t RotatedOrientation(int32_t code);
// The same by the given steps of 45 degrees.
int32_t RotatedOrientation(int32_t code, int32_t steps);
// The formula text of a value as the old forms and the bindings write it:
// Decimals decimals; no value gives a blank text.
std::string ValueToFormulaText(double value, int decimals);

}  // namespace hqz
