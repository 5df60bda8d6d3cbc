#pragma once
// Applying changed variables: the program-wide hook first (the project
// module raises its data version and refreshes its data), then every field
// that names the catalogue re-evaluates its formula for its current object
// and refreshes its controls, and every record of those fields, once each,
// fires OnVarCatModify with the catalogue.
#include <functional>

namespace hqz {

class TVarCat;

// Installed once by the project module; empty at start.
using TVarCatAppliedHook = std::function<void(TVarCat& cat)>;
TVarCatAppliedHook& VarCatAppliedHook();

void ApplyVariables(TVarCat& cat);

}  // namespace hqz
