/*
 * Hands every caller the same state, built on first call.
 */
#include "controls/controls_globals.h"

namespace hqz {

TControlsGlobals& ControlsGlobals() {
  static TControlsGlobals globals;
  return globals;
}

}  // namespace hqz
