/*
 * Registers the drawn-item class with TDatProjectItem as its base; no behaviour is added.
 */
#include "rooms/placed/project_graph_item.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDatProjectGraphItem, TDatProjectItem)

}  // namespace hqz
