#include "core/base/program_log.h"

#include <cstdio>

#include "core/base/codepage.h"

namespace hqz {

void LogProgramEvent(std::string_view text) {
  if (std::vector<std::string>* recording = ProgramLogRecording()) recording->emplace_back(text);
  std::fprintf(stderr, "hqz: %s\n", ToUtf8(text).c_str());
}

std::vector<std::string>*& ProgramLogRecording() {
  static std::vector<std::string>* recording = nullptr;
  return recording;
}

}  // namespace hqz
