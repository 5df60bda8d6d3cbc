#pragma once
// Which parts of a component's item window apply to a component type.
#include <cstdint>

namespace hqz {

// The roof-deck layer table (list 2) belongs to the flat roofs only.
bool ShowsRoofDeckLayers(int32_t typ);
// The ground group belongs to the components that lie against the ground.
bool ShowsGroundGroup(int32_t typ);

}  // namespace hqz
