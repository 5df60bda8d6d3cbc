#pragma once
// The fixture of climate catalogue tests: the classes registered, the
// shipped catalogues read from a folder of the test and no user's file
// hiding them, and the program's modules made for each test and freed after.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "catalog/catalog_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "core/base/core_globals.h"
#include "core/collections/core_classes.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz::test {

class TClimateCatalogueTest : public TMessageTest {
 protected:
  explicit TClimateCatalogueTest(const std::string& dirPrefix) : dir(dirPrefix) {}

  void SetUp() override {
    TMessageTest::SetUp();
    RegisterCoreClasses();
    StartCatalog();
    StartClimate();
    std::filesystem::create_directories(Shipped());
    ::setenv("XDG_DATA_HOME", dir.File("user").c_str(), 1);
    CoreGlobals().CatalogueFolder = CatalogueFolder();
    CreateModules();
  }
  void TearDown() override {
    FreeModules();
    ::unsetenv("XDG_DATA_HOME");
    TMessageTest::TearDown();
  }

  // The modules the test works with; the climate modules unless told.
  virtual void CreateModules() { CreateClimateModules(); }
  virtual void FreeModules() { FreeClimateModules(); }
  // Where the program looks for its shipped catalogues.
  virtual std::string CatalogueFolder() const { return Shipped(); }

  std::string Shipped() const { return dir.File("shipped") + "/"; }

  TTempDir dir;
};

}  // namespace hqz::test
