#pragma once
// The windows that show one catalogue item outside the catalogue window:
// the information container, the edit container and the pop-up look-up
// list of a catalogue. The windows themselves come through ICatWindows.
#include <cstdint>
#include <string>

#include "records/lookups/lookup.h"

namespace hqz {

class TCatItem;
class TComponent;
class TCustomCat;

// The item's view form in the information container, shown modally; Cat
// defaults to the item's. Nothing is shown when the catalogue gives no form.
void ShowItemInfo(TComponent* owner, TCatItem& item, TCustomCat* cat = nullptr);
// Edited's edit form in the edit container beside Source, shown modally;
// the container's modal result, 0 when the catalogue gives no form.
int32_t EditItemInContainer(TComponent* owner, TCatItem* source, TCatItem& edited, TCustomCat* cat = nullptr);
// The look-up list of Cat for Control: a catalogue look-up owned by the
// list, editing switched on and no refresh after its editor.
void PopUpCatLookUpList(void* control, TCustomCat& cat, TReturnStr returnStr, const std::string& currentText,
                        const std::string& initialText, const TSetTextEvent& onSetText);

}  // namespace hqz
