#pragma once
// A new, empty folder below the system's temporary folder for one test
// (tests run in parallel processes, so every test gets its own).
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace hqz::test {

inline std::string MakeTempDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "_XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder for " + prefix);
  return pattern;
}

}  // namespace hqz::test
