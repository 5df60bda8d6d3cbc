#pragma once
// The program's log: what went wrong without the user being told, since the
// program goes on as if it had not happened (a line each, on the error
// output).
#include <string>
#include <string_view>
#include <vector>

namespace hqz {

// Text in code page 1250, as the program's texts are.
void LogProgramEvent(std::string_view text);
// While set, every logged line is also appended here (tests read it).
std::vector<std::string>*& ProgramLogRecording();

}  // namespace hqz
