#pragma once
// Writes the sample house (sample_house_plan.h) as a project through the
// program's own modules and save. The program must be started; each call
// reads the shipped catalogues and starts a new project.
#include <string>

#include "sample_house_plan.h"

namespace hqz::sample {

// True when the house, calculated under Norm, was saved as File.
bool SaveSampleHouse(int norm, const std::string& file);

}  // namespace hqz::sample
