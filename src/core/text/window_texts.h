#pragma once
// Texts that windows show or keep: paths shortened for captions and lists of
// most recently used texts.
#include <string>
#include <string_view>
#include <vector>

namespace hqz {

// A path short enough for a caption: a file-name part of 61 characters or
// more alone; else a path of fewer than 61 characters as it is; else "..."
// followed by the path's last 58 characters. Both "/" and "\" end folders.
std::string ShortenPath(std::string_view path);

// S removed from the list when present (compared without case) and put at
// its top.
void MoveToFront(std::string_view s, std::vector<std::string>& list);

}  // namespace hqz
