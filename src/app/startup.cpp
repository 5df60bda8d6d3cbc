#include "app/startup.h"

#include <QWidget>

#include "catalog/catalog_startup.h"
#include "catalogs/climate/climate_startup.h"
#include "catalogs/physics/physics_modules.h"
#include "catalogs/physics/physics_startup.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/core_globals.h"
#include "core/desktop/launcher.h"
#include "core/desktop/object_clipboard.h"
#include "core/drawing/drawing_globals.h"
#include "core/gui/font_window.h"
#include "core/gui/qt_canvas.h"
#include "core/gui/qt_clipboard.h"
#include "core/gui/qt_launcher.h"
#include "core/gui/wait_cursor.h"
#include "core/gui/window_helpers.h"
#include "core/messages/message_box.h"
#include "core/settings/config_store.h"
#include "core/utilities_startup.h"
#include "records/gui/controls/field_pop_ups_qt.h"
#include "records/gui/tables/search_dialogs_qt.h"
#include "records/gui/tables/tab_dialogs_qt.h"
#include "records/records_startup.h"
#include "shell/errors_module.h"
#include "shell/gui/main_window.h"
#include "shell/gui/message_boxes.h"
#include "shell/system_module.h"
#include "view_styles/gui/view_styles_qt.h"

namespace hqz {

void StartProgram() {
  CoreGlobals().Terminating = false;
  StartUtilities();
  OpenConfigStores();
  StartRecords();
  // The shell's modules come first: the catalogue modules check into the
  // errors module, and the system module reads the search options.
  CreateSystemModule();
  CreateErrorsModule();
  StartCatalog();
  StartPhysics();
  StartClimate();
  StartRadiators();
  CreatePhysicsModules();
  CreateClimateModules();
  InstallQtMessageBoxes();
  InstallQtLauncher();
  InstallSystemColorResolver();
  InstallQtClipboard();
  InstallQtWaitCursor();
  InstallTableFontFollower();
  InstallQtPopUps();
  InstallQtTabDataDialogs();
  InstallQtSearchDialogs();
  StartViewStylesQt();
}

void StopProgram() {
  CoreGlobals().Terminating = true;
  SetMainForm(nullptr);
  StopViewStylesQt();
  UninstallQtSearchDialogs();
  UninstallQtTabDataDialogs();
  UninstallQtPopUps();
  DrawingGlobals().TableFontChanged = nullptr;
  CoreGlobals().SetWaitCursor = nullptr;
  InstallClipboard(nullptr);
  InstallLauncher(nullptr);
  InstallMessageBoxes(nullptr);
  FreeClimateModules();
  FreePhysicsModules();
  StopRadiators();
  FreeErrorsModule();
  FreeSystemModule();
  StopRecords();
  StopUtilities();
}

std::unique_ptr<QWidget> CreateMainWindow() {
  auto window = std::make_unique<TF_Main>();
  SetMainForm(window.get());
  return window;
}

}  // namespace hqz
