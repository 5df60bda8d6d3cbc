#pragma once
// The fixture of building-physics tests: program-wide values reset, the
// classes registered, a material catalogue and a component list installed as
// the look-ups of the material and component modules.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/mat_items.h"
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

// A record value stream written out by hand for exact comparisons: the
// count, then per entry the CRC-32 of the field's name, the tag and the value.
class TValueStreamBytes {
 public:
  TValueStreamBytes& Integer(const char* field, int32_t value);
  TValueStreamBytes& Boolean(const char* field, bool value);
  TValueStreamBytes& Float(const char* field, double value);
  TValueStreamBytes& Text(const char* field, const std::string& value);
  std::string Bytes() const;

 private:
  void Entry(const char* field, uint8_t tag);
  int32_t count_ = 0;
  std::unique_ptr<TObjectStream> entries_ = TObjectStream::CreateMemory();
};

}  // namespace hqz::test
