#pragma once
// The one save of the build's generated energy-parameter catalogues.
#include <string>

#include "catalogs/climate/params/param_module.h"

namespace hqz::tools {

// Writes the module's catalogue into the folder (with a trailing "/") under
// its file name, through the program's catalogue save, with the signatures
// and the second protection byte the program reads it with; throws when
// the file cannot be written.
void SaveParamCatalogue(TDM_CatParams& module, const std::string& folder);

}  // namespace hqz::tools
