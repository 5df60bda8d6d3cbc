/*
 * Holds the one set of shell-wide values, handed out by reference so that callers change it in
 * place.
 */
#include "shell/shell_globals.h"

namespace hqz {

namespace {
TShellGlobals globals;
}

TShellGlobals& ShellGlobals() { return globals; }

bool ErrListUpdatesHeld() {
  int32_t& lock = globals.ErrListUpdateLock;
  if (lock < 0) lock = 0;
  return lock > 0;
}

void ResetShellGlobals() { globals = TShellGlobals(); }

}  // namespace hqz
