/*
 * Gives each material test a program state of its own and takes it down afterwards. SetUp resets
 * the program-wide values, starts the catalogue and physics code and points the folders into the
 * temporary folder. Only then may a test write catalogue files, and MakeModules must come after
 * them, because it reads them.
 */
#include "catalogs/physics/modules/mat_module_fixture.h"

#include <stdlib.h>

#include <filesystem>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalog/modules/cat_module_hooks.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/physics_startup.h"
#include "core/base/core_globals.h"
#include "core/collections/core_classes.h"
#include "records/binding/record_globals.h"

namespace hqz::test {

std::unique_ptr<TCatMatLamItem> MakeLam(const std::string& symbol, double lamSW, double lamW, bool predefined) {
  auto item = std::make_unique<TCatMatLamItem>();
  item->SetSymbol(symbol);
  item->SetDescription("Opis " + symbol);
  item->LamSW = lamSW;
  item->D_LamW = lamW;
  item->DeltaSW = 20;
  item->SetPredefinied(predefined);
  return item;
}

std::unique_ptr<TCatMatRItem> MakeR(const std::string& symbol, double rSW, double rpSW, bool predefined) {
  auto item = std::make_unique<TCatMatRItem>();
  item->SetSymbol(symbol);
  item->SetDescription("Opis " + symbol);
  item->RSW = rSW;
  item->RPSW = rpSW;
  item->D = 0.1;
  item->SetPredefinied(predefined);
  return item;
}

void TMatModuleTest::SetUp() {
  TMessageTest::SetUp();
  ResetCatalogGlobals();
  ResetRecordsGlobals();
  ResetCatModuleHooks();
  ResetPhysicsGlobals();
  RegisterCoreClasses();
  StartCatalog();
  StartPhysics();
  for (const std::string& folder : {Shipped(), User()}) std::filesystem::create_directories(folder);
  ::setenv("XDG_DATA_HOME", (dir_.Path() + "/data").c_str(), 1);
  CoreGlobals().CatalogueFolder = dir_.Path() + "/shipped";
  CoreGlobals().CatalogueDocFolder = dir_.Path() + "/shipped";
}

void TMatModuleTest::TearDown() {
  // The modules go first, while the globals that point into them still stand.
  FreeModules();
  ResetPhysicsGlobals();
  ResetCatModuleHooks();
  ResetRecordsGlobals();
  ResetCatalogGlobals();
  TMessageTest::TearDown();
}

std::string TMatModuleTest::WriteCatalogue(const std::string& path, std::vector<std::unique_ptr<TCatItem>> items,
                                           TFileVerInfo& signatures, bool isProtected) {
  TCat cat;
  cat.SetDataProtected(isProtected);
  // Unsorted, the items keep the order given, which the byte comparisons rely on.
  cat.SetSorted(false);
  for (auto& item : items) cat.InsertItem(std::move(item));
  // ASSERT_TRUE would not compile here, since the function returns a value.
  EXPECT_TRUE(cat.SaveToFile(path, signatures));
  return ReadFileBytes(path);
}

void TMatModuleTest::MakeModules(bool load) {
  lam = CreateCatModule<TDM_CatMatLam>();
  r = CreateCatModule<TDM_CatMatR>();
  // The material module is built on the other two, so it is made last and freed first.
  mat = CreateMatModule(*lam, *r);
  if (!load) return;
  lam->LoadCat(true, false, false, false);
  r->LoadCat(true, false, false, false);
  // Comes after both catalogues: a user material already in the system catalogue is dropped, which
  // can only be seen once that is loaded.
  mat->LoadUserMaterials();
}

void TMatModuleTest::FreeModules() {
  mat.reset();
  r.reset();
  lam.reset();
}

}  // namespace hqz::test
