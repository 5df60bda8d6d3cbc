#pragma once
// What the harnesses share: a folder of the run's own for the readers that
// work on files, and the one-time start of the utilities.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/stream/object_stream.h"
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

// Writes a file of the program: the header for Info and Body behind it as
// it is. Compressed: the header of version 2 with the compressed flag (the
// header one byte longer than the plain one), whose readers inflate the
// input itself, so that a small input reaches a large body.
inline void WriteVersionedFile(const std::string& path, TFileVerInfo& info, std::string_view body, bool compressed) {
  // One header per signature: the caller picks it by Info's WriteIndex.
  static std::map<std::tuple<const TFileVerInfo*, uint8_t, bool>, std::string> headers;
  std::string& header = headers[{&info, info.WriteIndex, compressed}];
  if (header.empty()) {
    const auto written = [&](bool flag) {
      TFileHeaderIds& ids = FileHeaderIds();
      const uint16_t version = ids.HeaderVersion;
      if (compressed) ids.HeaderVersion = 2;
      bool c = flag;
      TObjectStream::CreateVersioned(0, path, info, fmCreate, c)->Close();
      ids.HeaderVersion = version;
      std::ifstream in(path, std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      return bytes.str();
    };
    // The compressed file holds the header and an empty compressed body.
    const std::string plain = written(false);
    header = compressed ? written(true).substr(0, plain.size()) : plain;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(header.data(), static_cast<std::streamsize>(header.size()));
  out.write(body.data(), static_cast<std::streamsize>(body.size()));
}

// The program-wide values (string table, shared calculator and check result)
// that the readers of typed input use; started once.
inline void StartUtilitiesOnce() {
  static const bool started = (StartUtilities(), true);
  (void)started;
}

}  // namespace hqz::fuzz
