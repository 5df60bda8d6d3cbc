#pragma once
// A catalogue corner bridge "C1" of Ψ 0.1 that the rooms find by its symbol
// while the object lives; the program-wide look-up comes back when it goes,
// also when a test fails half-way.
#include <string>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/thermal_bridges.h"

namespace hqz::test {

class TCornerBridge {
 public:
  TCornerBridge() : saved_(PhysicsGlobals().FindThermalBridge) {
    Item.SetSymbol("C1");
    Item.SetTyp(2);
    Item.PsiE = 0.1;
    PhysicsGlobals().FindThermalBridge = [this](const std::string& symbol) {
      return symbol == "C1" ? &Item : nullptr;
    };
  }
  ~TCornerBridge() { PhysicsGlobals().FindThermalBridge = saved_; }
  TCornerBridge(const TCornerBridge&) = delete;
  TCornerBridge& operator=(const TCornerBridge&) = delete;

  TCatThermalBridgeItem Item;

 private:
  decltype(PhysicsGlobals().FindThermalBridge) saved_;
};

}  // namespace hqz::test
