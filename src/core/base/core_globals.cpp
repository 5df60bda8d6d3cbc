#include "core/base/core_globals.h"

namespace hqz {

TCoreGlobals& CoreGlobals() {
  static TCoreGlobals globals;
  return globals;
}

void ResetCoreGlobals() { CoreGlobals() = TCoreGlobals{}; }

}  // namespace hqz
