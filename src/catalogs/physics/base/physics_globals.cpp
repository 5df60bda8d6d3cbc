/*
 * Resets the shared physics values, dropping installed look-ups and owned field streams.
 */
#include "catalogs/physics/base/physics_globals.h"

namespace hqz {

void ResetPhysicsGlobals() { PhysicsGlobals() = TPhysicsGlobals{}; }

}  // namespace hqz
