#pragma once
// The modal container in which an item form edits an item: closing with OK
// takes the data from the form and stores the edited item only when the
// catalogue's paste check allows it.
#include <cstdint>

namespace hqz {

class TCatItem;
class TComponent;
class TCustomCat;
class TCustomCatItemForm0;

// Runs the edit container with Form embedded on Edited (Source: the item
// the edit started from, or none); its modal result.
int32_t RunCatItemEditContainer(TComponent* owner, TCustomCat& cat, TCustomCatItemForm0& form, TCatItem& edited,
                                TCatItem* source);

}  // namespace hqz
