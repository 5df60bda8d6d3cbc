#pragma once
// The dialogs a text table opens, on the Qt side: its format dialog (one
// open at a time, kept for its table until it closes), its sort dialog, and
// the print engine's preview and export, which come with the print engine.
#include <functional>
#include <string>

#include "records/tables/tab_view.h"

namespace hqz {

// The print engine's preview and spreadsheet export of a table's lines,
// installed by the print engine. Until then neither shows anything.
struct TTablePrintHooks {
  std::function<void(TCustomTabData& table, const std::string& header, bool showHeader, const std::string& section)>
      PrintPreview;
  std::function<void(TCustomTabData& table, const std::string& header, bool showHeader)> ExportToSpreadsheet;
};
TTablePrintHooks& TablePrintHooks();

class TTabDataDialogsQt final : public ITabDataDialogs {
 public:
  // Raises the table's open format dialog, or opens one (the dialog open
  // for another table is freed): not modal, on top of the other windows.
  void ShowFormatDialog(TCustomTabData& table) override;
  void RefreshFormatDialog(TCustomTabData& table) override;
  void ShowSortDialog(TCustomTabData& table) override;
  void PrintPreview(TCustomTabData& table, const std::string& header, bool showHeader,
                    const std::string& section) override;
  void ExportToSpreadsheet(TCustomTabData& table, const std::string& header, bool showHeader) override;
  // The printer look-up's program-wide flag.
  bool PrintersWork() const override;
  // The table's format dialog lets go of it and closes without applying.
  void TableGone(TCustomTabData& table) override;
};

// Installs the table dialogs for the life of the program, and takes them
// out again (an open format dialog is released).
void InstallQtTabDataDialogs();
void UninstallQtTabDataDialogs();

}  // namespace hqz
