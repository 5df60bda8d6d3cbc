/*
 * Keeps one shared physics state; a reset assigns over it, so references stay valid.
 */
#include "catalogs/physics/physics_globals.h"

namespace hqz {

TPhysicsGlobals& PhysicsGlobals() {
  static TPhysicsGlobals globals;
  return globals;
}

void ResetPhysicsGlobals() { PhysicsGlobals() = TPhysicsGlobals{}; }

}  // namespace hqz
