/*
 * Decides from the component type alone which optional parts of the window appear.
 */
#include "catalogs/physics/gui/building/bc_window_rules.h"

#include "catalogs/physics/building/bc_types.h"

namespace hqz {

bool ShowsRoofDeckLayers(int32_t typ) { return typ == bcSTDNW || typ == bcSTDW; }

bool ShowsGroundGroup(int32_t typ) { return IsGroundTyp(typ); }

}  // namespace hqz
