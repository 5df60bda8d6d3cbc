#pragma once
// What the building-services systems read of the project: the project-wide
// settings and the evaluation of their formula texts through the records of
// the systems data module. The project's modules fill these at start-up,
// tests as they need; unset, a setting answers false or no value and the
// formulas keep their values.
#include <cstdint>
#include <functional>

namespace hqz {

class TDatObject;

struct TSystemGlobals {
  // PF_TelFromLH, PF_TelFromLC: auxiliaries run for the computed heating
  // (cooling) season length.
  std::function<bool()> TelFromLH, TelFromLC;
  // PF_HasCooling: the building has a cooling installation.
  std::function<bool()> HasCooling;
  // PF_DefBuildingType: the selected building-type id, no value when none.
  std::function<int32_t()> DefBuildingType;
  // Recomputes the typed values of a system or an item from their texts.
  std::function<void(TDatObject&)> EvaluateFormulas;
};
TSystemGlobals& SystemGlobals();

// The settings with their safe answers.
bool TelFromLH();
bool TelFromLC();
bool HasCooling();
int32_t DefBuildingType();

}  // namespace hqz
