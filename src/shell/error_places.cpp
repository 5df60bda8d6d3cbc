/*
 * Keeps a map in ShellGlobals from an error kind to the one window that serves it, and hands an
 * error item to the window found under its kind.
 */
#include "shell/error_places.h"

#include "core/checks/error_item.h"
#include "shell/shell_globals.h"

namespace hqz {

IErrorPlaceWindow* InstallErrorPlaceWindow(uint16_t errorType, IErrorPlaceWindow* window) {
  auto& windows = ShellGlobals().ErrorPlaceWindows;
  const auto found = windows.find(errorType);
  IErrorPlaceWindow* previous = found != windows.end() ? found->second : nullptr;
  // Null for a kind without an entry changes nothing and returns null.
  if (window)
    windows[errorType] = window;
  else if (found != windows.end())
    windows.erase(found);
  return previous;
}

bool ShowErrorPlace(const TErrorItem& item) {
  if (item.ErrorType == TErrorItem::kNoErrorType) return false;
  const auto& windows = ShellGlobals().ErrorPlaceWindows;
  const auto found = windows.find(item.ErrorType);
  if (found == windows.end()) return false;
  found->second->ShowErrorPlace(item);
  return true;
}

}  // namespace hqz
