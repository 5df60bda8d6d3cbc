/*
 * Resets the program-wide values by assigning a fresh struct, which drops its shared references.
 */
#include "core/base/core_globals.h"

namespace hqz {

void ResetCoreGlobals() { CoreGlobals() = TCoreGlobals{}; }

}  // namespace hqz
