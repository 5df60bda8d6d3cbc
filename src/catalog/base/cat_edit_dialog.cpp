/*
 * Keeps one process-wide pointer to the edit dialog and forwards each request to it. With no
 * dialog installed the caller gets the cancelled answer, so it needs no check of its own.
 */
#include "catalog/base/cat_edit_dialog.h"

namespace hqz {
namespace {

ICatEditItemsDialog*& Installed() {
  static ICatEditItemsDialog* dialog = nullptr;
  return dialog;
}

}  // namespace

ICatEditItemsDialog* InstallCatEditItemsDialog(ICatEditItemsDialog* dialog) {
  ICatEditItemsDialog* previous = Installed();
  Installed() = dialog;
  return previous;
}

std::string CatEditItems(TCustomCat& cat, const TCatDialogSettings& settings, const std::string& symbol) {
  ICatEditItemsDialog* dialog = Installed();
  return dialog ? dialog->EditItems(cat, settings, symbol) : std::string(kCatDialogCancelled);
}

}  // namespace hqz
