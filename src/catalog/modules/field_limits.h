#pragma once
// The range of a numeric field taken from the catalogue item that another
// field names by the CRC-32 of its symbol (the room and heat-gain modules
// call it from that field's OnChange, with "QintMin" and "QintMax").
#include <string>

namespace hqz {

class TCustomQKField;
class TDM_CatCustom;

// The bounds a field is declared with, which a side the item leaves open
// goes back to.
struct TFieldBounds {
  double Min = 0;
  double Max = -1;
};

// Found (an item the module owns, TDM_CatCustom::IsOwnItem): the limited
// field is enabled and its minimum and maximum become the item's float
// properties of the two names, a side without value the declared one (an
// integer, word or byte field takes them converted to its width; a value
// outside the width raises ERangeError). Not found: the limited field is
// disabled. Its controls are refreshed either way.
void SetFieldLimitsFromCatItem(TCustomQKField& symbolField, TCustomQKField& limitedField, TDM_CatCustom& module,
                               const std::string& minProperty, const std::string& maxProperty, TFieldBounds declared);

}  // namespace hqz
