/*
 * Holds the installed windows in a function-local static, so the pointer is ready even for calls
 * during static initialisation.
 */
#include "catalog/dialogs/cat_windows.h"

namespace hqz {
namespace {

ICatWindows*& Installed() {
  static ICatWindows* windows = nullptr;
  return windows;
}

}  // namespace

ICatWindows* InstallCatWindows(ICatWindows* windows) {
  ICatWindows* previous = Installed();
  Installed() = windows;
  return previous;
}

ICatWindows* CatWindows() { return Installed(); }

}  // namespace hqz
