#pragma once
// What the harnesses share: a folder of the run's own for the readers that
// work on files, and the one-time start of the utilities.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/utilities_startup.h"

namespace hqz::fuzz {

// A new folder below the system's temporary folder, made at first use and
// removed with everything in it when the process ends (two runs never share
// a file).
inline const std::string& RunDir() {
  struct TRunDir {
    std::string Path;
    TRunDir() {
      Path = (std::filesystem::temp_directory_path() / "hqz_fuzz_XXXXXX").string();
      if (!::mkdtemp(Path.data())) throw std::runtime_error("cannot create the fuzz folder");
    }
    ~TRunDir() {
      std::error_code ignored;
      std::filesystem::remove_all(Path, ignored);
    }
  };
  static const TRunDir dir;
  return dir.Path;
}

// Writes the bytes to a file of the run's folder and gives its full name.
inline std::string WriteRunFile(const std::string& name, const uint8_t* data, size_t size) {
  const std::string path = RunDir() + "/" + name;
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  return path;
}

// The program-wide values (string table, shared calculator and check result)
// that the readers of typed input use; started once.
inline void StartUtilitiesOnce() {
  static const bool started = (StartUtilities(), true);
  (void)started;
}

}  // namespace hqz::fuzz
