#pragma once
// The component of the diagram benchmarks: an external wall of 12 layers
// over a material catalogue of its own, with the component modules that
// hold the diagram's inputs.
#include <memory>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/bc_multilayer_module.h"

namespace hqz::bench {

inline constexpr int kTPBenchLayers = 12;

struct TTPBenchComponent {
  TTPBenchComponent();
  ~TTPBenchComponent();
  TCat materials;
  std::unique_ptr<TDM_CatBC> bc;
  std::unique_ptr<TDM_CatBCMultyLayer> module;
  std::unique_ptr<TCatBCMultylayerItem> wall;
};

TTPBenchComponent& TPBenchComponent();

}  // namespace hqz::bench
