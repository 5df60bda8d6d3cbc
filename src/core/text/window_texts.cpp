/*
 * Shortens paths by length alone and reorders lists in place, touching nothing beyond the
 * arguments.
 */
#include "core/text/window_texts.h"

#include <algorithm>

#include "core/text/text_compare.h"

namespace hqz {

std::string ShortenPath(std::string_view path) {
  const size_t slash = path.find_last_of("/\\");
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (name.size() >= 61) return std::string(name);
  if (path.size() < 61) return std::string(path);
  // The dots and 58 characters make 61, one more than the longest path shown whole.
  return "..." + std::string(path.substr(path.size() - 58));
}

void MoveToFront(std::string_view s, std::vector<std::string>& list) {
  const auto it =
      std::find_if(list.begin(), list.end(), [s](const std::string& item) { return AnsiSameText(item, s); });
  if (it != list.end()) list.erase(it);
  list.insert(list.begin(), std::string(s));
}

}  // namespace hqz
