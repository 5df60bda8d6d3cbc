#pragma once
// The fixture of the thermal-bridge and producers module tests: the
// building-physics fixture with the catalogue framework and the radiator
// classes started, the shipped, documentation and user's catalogue folders
// inside a temporary folder, and the program-wide hooks reset around each test.
#include <string>

#include "catalogs/physics/physics_test.h"
#include "support/test_dir.h"

namespace hqz::test {

class TBridgeProdModuleTest : public TPhysicsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string Shipped() const { return dir_.Path() + "/shipped/"; }
  std::string Docs() const { return dir_.Path() + "/docs/"; }
  std::string User() const { return dir_.Path() + "/data/Zelmor/HQZ/"; }

  TTempDir dir_{"bridgeprod"};
};

}  // namespace hqz::test
