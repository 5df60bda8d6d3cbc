/*
 * Fixes the norm and hands back the house save's own result.
 */
#include "app/sample_project.h"

#include "sample_house.h"

namespace hqz {

bool SaveSampleProject(const std::string& file) { return sample::SaveSampleHouse(sample::kEN12831, file); }

}  // namespace hqz
