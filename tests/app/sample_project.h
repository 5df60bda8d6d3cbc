#pragma once
// The sample project of the batch tests: one heated room with the data a
// designer gives every project, saved by the program's own save. The
// program must be started; each call adds its room to the project open.
#include <string>

namespace hqz {

// True when the project was saved as File.
bool SaveSampleProject(const std::string& file);

}  // namespace hqz
