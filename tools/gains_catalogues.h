#pragma once
// Writes the test catalogues of internal and device gains, lighting, hot-water
// reference values, gains per person and device-gain usage types into the
// catalogue folder (Folder ends with a slash), through the program's modules.
#include <string>

namespace hqz::tools {

void WriteGainsAndLightingCatalogues(const std::string& folder);

}  // namespace hqz::tools
