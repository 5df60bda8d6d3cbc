/*
 * Brings the program-wide state of the physics catalogues to a known start for each window test
 * and takes it down afterwards. SetUp first clears the globals, hooks and seams, then registers
 * the classes, opens the settings stores and installs the item forms' factory, and only then
 * starts the groups of windows that register with it. TearDown goes back in roughly the opposite
 * order. The static helpers read and write the stored tabs and save pictures of windows.
 */
#include "catalogs/physics_gui/physics_forms_fixture.h"

#include <stdlib.h>

#include <QApplication>
#include <QDir>
#include <filesystem>

#include "catalog/base/catalog_globals.h"
#include "catalog/catalog_startup.h"
#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalog/modules/cat_module_hooks.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/gui/bridges/bridge_forms_startup.h"
#include "catalogs/physics/gui/materials/mat_forms_startup.h"
#include "catalogs/physics/gui/producers/prod_forms_startup.h"
#include "catalogs/physics/gui/radiators/rad_windows_startup.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "catalogs/physics/modules/prod_module.h"
#include "catalogs/physics/modules/rad_module_seams.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/collections/core_classes.h"
#include "core/settings/config_store.h"
#include "records/binding/record_globals.h"
#include "shell/gui/main_window.h"

namespace hqz::test {

void TPhysicsFormsTest::SetUp() {
  TMessageTest::SetUp();
  launcher = std::make_unique<TRecordingLauncher>();
  ResetCatalogGlobals();
  ResetRecordsGlobals();
  ResetCatModuleHooks();
  ResetPhysicsGlobals();
  ResetThermalBridgeSeams();
  ResetProdModuleSeams();
  ResetRadModuleSeams();
  RegisterCoreClasses();
  StartCatalog();
  StartPhysics();
  StartRadiators();
  for (const std::string& folder : {Shipped(), dir_.Path() + "/data"}) std::filesystem::create_directories(folder);
  ::setenv("XDG_DATA_HOME", (dir_.Path() + "/data").c_str(), 1);
  CoreGlobals().CatalogueFolder = dir_.Path() + "/shipped";
  CoreGlobals().CatalogueDocFolder = dir_.Path() + "/shipped";
  OpenConfigStores("Family", "Program", dir_.Path() + "/config/user", dir_.Path() + "/config/system");
  // The factory, its hooks and the menu commands are emptied before anything registers, so that
  // nothing remains from an earlier test.
  CatItemFormFactory() = TCatItemFormFactory();
  CatItemFormHooks() = {};
  MainCatalogueCommands() = {};
  InstallCatItemFormFactory();
  StartMaterialForms();
  StartBridgeForms();
  StartProducerForms();
  StartRadiatorWindows();
}

void TPhysicsFormsTest::TearDown() {
  // Windows waiting for deletion go first, while the factory, the catalogues and the settings
  // stores they may still use are there.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  StopRadiatorWindows();
  StopProducerForms();
  StopBridgeForms();
  StopMaterialForms();
  UninstallCatItemFormFactory();
  CatItemFormFactory() = TCatItemFormFactory();
  CloseConfigStores();
  StopRadiators();
  ResetRadModuleSeams();
  ResetProdModuleSeams();
  ResetThermalBridgeSeams();
  ResetPhysicsGlobals();
  ResetCatModuleHooks();
  ResetRecordsGlobals();
  ResetCatalogGlobals();
  launcher.reset();
  TMessageTest::TearDown();
}

// With nothing stored the result is 0, the same as for a stored first tab.
int32_t TPhysicsFormsTest::StoredTab(const std::string& form) { return ConfigReadInteger(form, "TabIndex", 1, 0); }

void TPhysicsFormsTest::StoreTab(const std::string& form, int32_t tab) { ConfigWriteInteger(tab, form, "TabIndex", 1); }

bool TPhysicsFormsTest::SaveShot(QWidget& window, const QString& name) {
  QDir().mkpath(QString(HQZ_SHOT_DIR));
  return window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/" + name + ".png");
}

}  // namespace hqz::test
