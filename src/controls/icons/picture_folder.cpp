/*
 * Lists the bitmap and icon files of a folder with their write times, sorted by name, and tells
 * whether one of them is not in a remembered set. File system errors end or shorten the listing
 * instead of throwing, so a folder that cannot be opened looks like an empty one.
 * HasNewPictureFile builds the full list on each call and keeps nothing between calls.
 */
#include "controls/icons/picture_folder.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <system_error>

namespace hqz {
namespace {

// Changes a to z only; other bytes, such as accented letters, stay as they are.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
  return text;
}

// One pass over the folder for both kinds.
void AddFiles(const std::filesystem::path& folder, bool bitmaps, bool icons, std::vector<TPictureFileEntry>& entries) {
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::filesystem::path& path = it->path();
    const std::string ext = Upper(path.extension().string());
    if (!(bitmaps && ext == ".BMP") && !(icons && ext == ".ICO")) continue;
    // One status read gives the kind, the size and the time.
    struct stat status;
    // stat follows links, so a link to a regular file is listed, while a folder named x.bmp is
    // not.
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (static_cast<uintmax_t>(status.st_size) > kMaxListedPictureBytes) continue;
    const auto written = std::chrono::seconds(status.st_mtim.tv_sec) + std::chrono::nanoseconds(status.st_mtim.tv_nsec);
    const auto time = std::chrono::file_clock::from_sys(std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(written)));
    entries.push_back({path.filename().string(), static_cast<int64_t>(time.time_since_epoch().count())});
  }
}

}  // namespace

std::vector<TPictureFileEntry> ListPictureFiles(const std::filesystem::path& folder, bool bitmaps, bool icons) {
  std::vector<TPictureFileEntry> entries;
  std::error_code error;
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) return entries;
  if (bitmaps || icons) AddFiles(folder, bitmaps, icons, entries);
  // One sorted list, as the viewer's list box keeps its rows: letters of either case together.
  std::stable_sort(entries.begin(), entries.end(), [](const TPictureFileEntry& a, const TPictureFileEntry& b) {
    // The second comparison settles names that differ only in case, A.BMP before a.bmp, so the
    // order does not depend on the directory.
    const std::string ua = Upper(a.Name), ub = Upper(b.Name);
    return ua != ub ? ua < ub : a.Name < b.Name;
  });
  return entries;
}

bool HasNewPictureFile(const std::filesystem::path& folder, bool bitmaps, bool icons,
                       const std::set<std::string>& remembered) {
  // A remembered file that has left the folder does not count as a change.
  for (const TPictureFileEntry& entry : ListPictureFiles(folder, bitmaps, icons))
    if (!remembered.count(entry.Remembered())) return true;
  return false;
}

}  // namespace hqz
