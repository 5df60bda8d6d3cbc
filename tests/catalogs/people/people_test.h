#pragma once
// The fixture of the persons tests: the classes registered, the user's
// catalogue folder inside a temporary folder, the persons module made for
// each test and freed after.
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "catalog/catalog_startup.h"
#include "catalogs/people/people_module.h"
#include "catalogs/people/person_item.h"
#include "core/base/core_globals.h"
#include "core/collections/core_classes.h"
#include "core/settings/config_store.h"
#include "support/message_test.h"
#include "support/test_dir.h"

namespace hqz::test {

class TPeopleTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    RegisterCoreClasses();
    StartCatalog();
    StartPeople();
    std::filesystem::create_directories(dir.File("shipped"));
    ::setenv("XDG_DATA_HOME", dir.File("user").c_str(), 1);
    CoreGlobals().CatalogueFolder = dir.File("shipped") + "/";
    OpenConfigStores("Family", "Program", dir.File("config/user"), dir.File("config/system"));
    module = CreateCatModule<TDM_CatPeople>();
  }
  void TearDown() override {
    module.reset();
    CloseConfigStores();
    ::unsetenv("XDG_DATA_HOME");
    TMessageTest::TearDown();
  }
  // The user's persons file.
  std::string UserFolder() const { return dir.File("user") + "/Zelmor/HQZ/"; }
  std::string PeopleFile() const { return UserFolder() + kPeopleCatFile; }

  TTempDir dir{"people"};
  std::unique_ptr<TDM_CatPeople> module;
};

}  // namespace hqz::test
