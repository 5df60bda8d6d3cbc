#pragma once
// The fixture of building-physics tests: program-wide values reset, the
// classes registered, a material catalogue and a component list installed as
// the look-ups of the material and component modules.
#include <map>
#include <memory>
#include <string>

#include "catalog/custom_cat.h"
#include "catalogs/physics/bc_multilayer.h"
#include "catalogs/physics/mat_items.h"
#include "core/stream/object_stream.h"
#include "support/message_test.h"

namespace hqz::test {

class TPhysicsTest : public TMessageTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A homogeneous material of λ (average and wet) and δ in the catalogue.
  TCatMatLamItem* AddLambda(const std::string& symbol, double lambda, double delta = 20);
  TCatMatRItem* AddResistance(const std::string& symbol, double r, double rp);
  // A multilayer component of the type with average humidity, known to the component look-up.
  TCatBCMultylayerItem& AddComponent(const std::string& symbol, int32_t typ);

  TCat materials;
  std::map<std::string, std::unique_ptr<TCatBCItem>> components;
};

}  // namespace hqz::test
