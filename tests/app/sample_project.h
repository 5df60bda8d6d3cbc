#pragma once
// The sample project of the batch tests: the sample house of the build
// tree under EN 12831, saved by the program's own save. The program must be
// started; each call starts a new project.
#include <string>

namespace hqz {

// True when the project was saved as File.
bool SaveSampleProject(const std::string& file);

}  // namespace hqz
