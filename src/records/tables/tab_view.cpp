/*
 * Keeps the installed variables window and table dialogs in two program-wide pointers that own
 * nothing, and gives cell editors their default way of taking an answer.
 */
#include "records/tables/tab_view.h"

#include "core/text/text_utils.h"

namespace hqz {

namespace {
ITabDataDialogs* installedDialogs = nullptr;
ITabVariablesWindow* installedVariablesWindow = nullptr;

// "\n\n": a text that is not available.
bool IsNoText(const std::string& text) { return text == "\n\n"; }
bool IsBlank(const std::string& text) { return TrimStr(text).empty(); }
}  // namespace

void ITabCellEditor::InsertVariable(const std::string& symbol, const std::string& extra) {
  if (IsNoText(symbol)) return;
  if (!IsBlank(symbol)) InsertText(symbol);
  // The text is read after the insertion, so an extra that arrives as part of the symbol counts as
  // present and the text is not replaced.
  if (!IsBlank(symbol) && !IsBlank(extra) && GetText().find(extra) == std::string::npos)
    SetTextSelectAll(extra + symbol, std::string());
}

void ITabCellEditor::SetTextSelectAll(const std::string& text, const std::string& extra) {
  if (IsNoText(text)) return;
  SetText(PrefixIfContained(extra, text));
}

ITabVariablesWindow* InstallTabVariablesWindow(ITabVariablesWindow* window) {
  ITabVariablesWindow* previous = installedVariablesWindow;
  installedVariablesWindow = window;
  // A caller that installs a window for a while needs this result to put the earlier one back.
  return previous;
}

ITabVariablesWindow* InstalledTabVariablesWindow() { return installedVariablesWindow; }

ITabDataDialogs* InstallTabDataDialogs(ITabDataDialogs* dialogs) {
  ITabDataDialogs* previous = installedDialogs;
  installedDialogs = dialogs;
  return previous;
}

ITabDataDialogs* InstalledTabDataDialogs() { return installedDialogs; }

}  // namespace hqz
