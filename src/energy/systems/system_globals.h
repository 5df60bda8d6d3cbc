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
  // Not 0 while a TECerTreeFixed lives: the number of that scope.
  uint32_t FixedTree = 0;
};
TSystemGlobals& SystemGlobals();

// While one lives, the tree of build parts is taken as unchanged: each
// certificate object asks its owner part for its certificate parent once,
// and each system its owner for its parent system. The year step holds one,
// for it asks for parents at every value it inherits. A scope inside
// another keeps the outer one's number.
class TECerTreeFixed {
 public:
  TECerTreeFixed();
  ~TECerTreeFixed();
  TECerTreeFixed(const TECerTreeFixed&) = delete;
  TECerTreeFixed& operator=(const TECerTreeFixed&) = delete;

 private:
  uint32_t outer_;
};

// The settings with their safe answers.
bool TelFromLH();
bool TelFromLC();
bool HasCooling();
int32_t DefBuildingType();

}  // namespace hqz
