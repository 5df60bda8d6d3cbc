#pragma once
// The fixture of the material module tests: the two catalogue modules and
// the material module made as the program makes them, the shipped folder
// and the user's folder inside a temporary folder, small catalogues the
// tests write, and the program-wide values reset around each test.
#include <memory>
#include <string>
#include <vector>

#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "catalogs/physics/modules/mat_r_module.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz::test {

std::unique_ptr<TCatMatLamItem> MakeLam(const std::string& symbol, double lamSW, double lamW = -1e17,
                                        bool predefined = false);
std::unique_ptr<TCatMatRItem> MakeR(const std::string& symbol, double rSW, double rpSW, bool predefined = false);

class TMatModuleTest : public TMessageTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string Shipped() const { return dir_.Path() + "/shipped/"; }
  std::string User() const { return dir_.Path() + "/data/Zelmor/HQZ/"; }
  // Writes a catalogue of the items as a catalogue file; answers its bytes.
  std::string WriteCatalogue(const std::string& path, std::vector<std::unique_ptr<TCatItem>> items,
                             TFileVerInfo& signatures, bool isProtected = true);
  // Makes the modules; with Load they read their catalogues and the user files.
  void MakeModules(bool load = true);
  void FreeModules();

  TTempDir dir_{"matmodule"};
  std::unique_ptr<TDM_CatMatLam> lam;
  std::unique_ptr<TDM_CatMatR> r;
  std::unique_ptr<TDM_CatMat> mat;
};

}  // namespace hqz::test
