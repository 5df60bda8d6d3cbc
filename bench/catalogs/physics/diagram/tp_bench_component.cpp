/*
 * Builds the wall that the diagram benchmarks share, once, on the first call of the accessor.
 * Startup comes first, then the materials M0 to M11, then the look-up hook, and last the wall,
 * whose layers name those materials by symbol.
 */
#include "catalogs/physics/diagram/tp_bench_component.h"

#include <string>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/physics_startup.h"
#include "core/collections/core_classes.h"
#include "core/text/string_table.h"

namespace hqz::bench {

TTPBenchComponent::TTPBenchComponent() {
  LoadDefaultStringTable();
  RegisterCoreClasses();
  StartPhysics();
  for (int i = 0; i < kTPBenchLayers; ++i) {
    auto m = std::make_unique<TCatMatLamItem>();
    m->SetSymbol("M" + std::to_string(i));
    m->LamSW = 0.04 + 0.07 * i;
    m->DeltaSW = 5 + 10 * i;
    materials.InsertItem(std::move(m));
  }
  // The hook captures this, so it is valid only while the component lives; the destructor clears
  // it.
  PhysicsGlobals().FindMaterial = [this](const std::string& symbol) {
    return dynamic_cast<TCatMatItem0*>(materials.FindByDisplaySymbol(symbol));
  };
  bc = std::make_unique<TDM_CatBC>();
  module = std::make_unique<TDM_CatBCMultyLayer>(*bc);
  wall = std::make_unique<TCatBCMultylayerItem>();
  wall->SetSymbol("SZ12");
  wall->SetTyp(bcSZ);
  wall->SetHumCond(kHumCondAverage);
  // Thicknesses are passed as text, from 0.01 for M0 to 0.065 for M11.
  for (int i = 0; i < kTPBenchLayers; ++i)
    wall->AddLayer(wall->CurrentLayers(), "M" + std::to_string(i), std::to_string(0.01 + 0.005 * i));
  module->UpdateFieldVisibility(*wall);
}

TTPBenchComponent::~TTPBenchComponent() { PhysicsGlobals().FindMaterial = nullptr; }

TTPBenchComponent& TPBenchComponent() {
  static TTPBenchComponent component;
  return component;
}

}  // namespace hqz::bench
