#pragma once
// The value a field is given as a variant, converted to the field's type.
// A variant holding a text converts as the text reads: a number (either
// decimal separator, blanks around it ignored) or, for Boolean fields,
// "true" or "false" in any case. A text that reads as nothing of the
// kind, a kind that does not convert and a number too large for a whole
// number raise EConvertError, which SetAsVariant turns into the field's
// message of a wrong value.
#include <cstdint>

#include "core/objects/properties.h"

namespace hqz {

double VariantAsFloat(const TPropValue& value);
int64_t VariantAsInteger(const TPropValue& value);
bool VariantAsBoolean(const TPropValue& value);
// The three-state value: a Boolean or a text "true" or "false" gives 1 or 0,
// a number the sign of its whole part.
int8_t VariantAsBooleanExt(const TPropValue& value);

}  // namespace hqz
