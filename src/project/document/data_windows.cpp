/*
 * Keeps the one shared set of window hooks, created empty on first use; a reset assigns a fresh
 * empty set, so references already held stay valid.
 */
#include "project/document/data_windows.h"

namespace hqz {

TDataWindowHooks& DataWindowHooks() {
  static TDataWindowHooks hooks;
  return hooks;
}

void ResetDataWindowHooks() { DataWindowHooks() = TDataWindowHooks(); }

}  // namespace hqz
