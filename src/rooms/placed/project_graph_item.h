#pragma once
// The base of project items that have a drawn form (components, emitters
// and installation items placed in rooms). The drawing objects that stand
// for an item in pictures come with the drawing engine; until then the item
// is a project item with the stream forms of its base.
#include "project/items/project_item.h"

namespace hqz {

class TDatProjectGraphItem : public TDatProjectItem {
  HQZ_CLASS(TDatProjectGraphItem)
};

}  // namespace hqz
