#pragma once
// The test catalogues of heating, hot-water and cooling efficiencies,
// auxiliary power and hot-water use: no checked table of their values is
// at hand yet, so every item is invented by formula and named "Dane
// testowe"; the values lie inside the bounds of each catalogue's fields.
#include <string>

namespace hqz::tools {

// Writes the thirteen catalogues into the folder (with a trailing "/")
// through the program's modules, which it makes and frees.
void WriteParamTestCatalogues(const std::string& folder);

}  // namespace hqz::tools
