#include "records/gui/tables/tab_dialogs_qt.h"

#include "core/gui/window_helpers.h"
#include "records/gui/tables/tab_format_dialog.h"
#include "records/gui/tables/tab_sort_dialog.h"
#include "records/lookups/lookup_globals.h"

namespace hqz {
namespace {

// The open format dialog when it is Table's.
TF_TabFormat* FormatDialogOf(const TCustomTabData& table) {
  TF_TabFormat* dialog = TF_TabFormat::Current();
  return dialog && &dialog->Table() == &table ? dialog : nullptr;
}

TTabDataDialogsQt& Dialogs() {
  static TTabDataDialogsQt dialogs;
  return dialogs;
}

}  // namespace

TTablePrintHooks& TablePrintHooks() {
  static TTablePrintHooks hooks;
  return hooks;
}

void TTabDataDialogsQt::ShowFormatDialog(TCustomTabData& table) {
  TF_TabFormat* dialog = FormatDialogOf(table);
  if (!dialog) {
    // Not owned here: the dialog frees itself when it closes.
    dialog = new TF_TabFormat(MainForm(), nullptr, table);
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint);
  }
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

void TTabDataDialogsQt::RefreshFormatDialog(TCustomTabData& table) {
  if (TF_TabFormat* dialog = FormatDialogOf(table)) dialog->RefreshTree();
}

void TTabDataDialogsQt::ShowSortDialog(TCustomTabData& table) {
  TF_TabSort dialog(MainForm(), nullptr, table);
  dialog.exec();
}

void TTabDataDialogsQt::PrintPreview(TCustomTabData& table, const std::string& header, bool showHeader,
                                     const std::string& section) {
  if (TablePrintHooks().PrintPreview) TablePrintHooks().PrintPreview(table, header, showHeader, section);
}

void TTabDataDialogsQt::ExportToSpreadsheet(TCustomTabData& table, const std::string& header, bool showHeader) {
  if (TablePrintHooks().ExportToSpreadsheet) TablePrintHooks().ExportToSpreadsheet(table, header, showHeader);
}

bool TTabDataDialogsQt::PrintersWork() const { return !LookUpGlobals().NoPrinter; }

void TTabDataDialogsQt::TableGone(TCustomTabData& table) {
  if (TF_TabFormat* dialog = FormatDialogOf(table)) dialog->Release();
}

void InstallQtTabDataDialogs() { InstallTabDataDialogs(&Dialogs()); }

void UninstallQtTabDataDialogs() {
  if (InstalledTabDataDialogs() == &Dialogs()) InstallTabDataDialogs(nullptr);
  if (TF_TabFormat* dialog = TF_TabFormat::Current()) dialog->Release();
}

}  // namespace hqz
