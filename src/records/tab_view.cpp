/*
 * Holds one process-wide dialogs pointer; installing returns the previous one, so a caller can put
 * it back later.
 */
#include "records/tab_view.h"

namespace hqz {

namespace {
ITabDataDialogs* installedDialogs = nullptr;
}  // namespace

ITabDataDialogs* InstallTabDataDialogs(ITabDataDialogs* dialogs) {
  ITabDataDialogs* previous = installedDialogs;
  installedDialogs = dialogs;
  return previous;
}

ITabDataDialogs* InstalledTabDataDialogs() { return installedDialogs; }

}  // namespace hqz
