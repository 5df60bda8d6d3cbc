#include "catalogs/physics/gui/physics_gui_startup.h"

namespace hqz {

void StartPhysicsGui() {}

void StopPhysicsGui() {}

}  // namespace hqz
