/*
 * Wires the catalogue windows into the program's hooks at start-up and takes them out again at
 * shutdown. StopCatalogGui must follow StartCatalogGui.
 */
#include "catalog/gui/catalog_gui_startup.h"

#include "catalog/base/catalog_globals.h"
#include "catalog/gui/blocks/cat_picture_item.h"
#include "catalog/gui/dialogs/cat_windows_qt.h"
#include "catalog/gui/forms/cat_item_form_factory.h"
#include "catalog/gui/manager/rename_cat_item.h"
#include "catalog/gui/trees/cat_edit_tree_list.h"
#include "shell/shell_globals.h"

namespace hqz {

// The item form factory goes in before the picture form registers.
void StartCatalogGui() {
  InstallCatItemFormFactory();
  RegisterCatPictureItemForm();
  InstallCatTreeCommit();
  InstallRenameCatItemWindow();
  InstallCatWindowsQt();
}

// The picture form unregisters while the factory is still installed; the two hooks between are
// emptied directly.
void StopCatalogGui() {
  UninstallCatWindowsQt();
  CatalogGlobals().AskNewSymbol = nullptr;
  ShellGlobals().CommitCatalogueEdit = nullptr;
  UnregisterCatPictureItemForm();
  UninstallCatItemFormFactory();
}

}  // namespace hqz
