#include "shell/shell_globals.h"

namespace hqz {

namespace {
TShellGlobals globals;
}

TShellGlobals& ShellGlobals() { return globals; }

void ResetShellGlobals() { globals = TShellGlobals(); }

}  // namespace hqz
