#pragma once
// The picture files of a folder as the bitmap viewer lists them, and the
// watch for new ones. The folder is always given by its path: the process's
// current folder is never changed.
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace hqz {

// Larger files are not listed.
inline constexpr uintmax_t kMaxListedPictureBytes = 4000;

struct TPictureFileEntry {
  std::string Name;   // the file's name in the folder (UTF-8)
  int64_t Stamp = 0;  // its modification time
  // The name followed by the stamp as a decimal integer.
  std::string Remembered() const { return Name + std::to_string(Stamp); }
};

// The regular files of at most kMaxListedPictureBytes whose extension is
// ".bmp" (with bitmaps) or ".ico" (with icons), of any case, in name order
// without regard to case. None for a folder that does not exist or cannot
// be read.
std::vector<TPictureFileEntry> ListPictureFiles(const std::filesystem::path& folder, bool bitmaps, bool icons);

// Whether the folder holds a listed file whose remembered text is not among
// the remembered ones.
bool HasNewPictureFile(const std::filesystem::path& folder, bool bitmaps, bool icons,
                       const std::set<std::string>& remembered);

}  // namespace hqz
