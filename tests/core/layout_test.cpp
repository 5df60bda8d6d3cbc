// The engine's include rules: the topic folders of src/core include one way
// only (each folder only itself and the folders before it), and no engine
// file includes a Qt header or a gui header.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/source_scan.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> CoreFolders() {
  std::vector<std::string> folders;
  std::istringstream list(HQZ_CORE_FOLDERS);
  for (std::string folder; std::getline(list, folder, ';');) folders.push_back(folder);
  return folders;
}

struct TInclude {
  std::string File;
  std::string Target;  // as written between the quotes or angle brackets
  bool Angle;
};

// The target of an include line ("#", "include", then <...> or "...").
bool ParseInclude(const std::string& line, std::string& target, bool& angle) {
  size_t p = hqz::test::SkipBlanks(line, 0);
  if (p >= line.size() || line[p] != '#') return false;
  p = hqz::test::SkipBlanks(line, p + 1);
  if (line.compare(p, 7, "include") != 0) return false;
  p = hqz::test::SkipBlanks(line, p + 7);
  if (p >= line.size() || (line[p] != '<' && line[p] != '"')) return false;
  const size_t end = line.find_first_of(">\"", p + 1);
  if (end == std::string::npos || end == p + 1) return false;
  target = line.substr(p + 1, end - p - 1);
  angle = line[p] == '<';
  return true;
}

std::vector<TInclude> IncludesUnder(const fs::path& root) {
  std::vector<TInclude> result;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      std::string target;
      bool angle = false;
      if (ParseInclude(line, target, angle))
        result.push_back({fs::relative(entry.path(), root).generic_string(), target, angle});
    }
  }
  return result;
}

// A Qt header: a first folder or name "Q" and letters (QtCore/..., QWidget),
// or a folder "qt" and small letters.
bool IsQtHeader(const std::string& target) {
  const size_t slash = target.find('/');
  const std::string first = target.substr(0, slash);
  const auto letters = [](std::string_view s, bool smallOnly) {
    return std::all_of(s.begin(), s.end(), [&](char c) {
      return smallOnly ? c >= 'a' && c <= 'z' : std::isalpha(static_cast<unsigned char>(c)) != 0;
    });
  };
  if (first.starts_with('Q') && letters(std::string_view(first).substr(1), false)) return true;
  return slash != std::string::npos && first.starts_with("qt") && letters(std::string_view(first).substr(2), true);
}

bool InGui(const std::string& path) { return path.starts_with("gui/") || path.find("/gui/") != std::string::npos; }

}  // namespace

TEST(Layout, CoreFoldersIncludeOneWayOnly) {
  const std::vector<std::string> folders = CoreFolders();
  ASSERT_GT(folders.size(), 3u);
  const auto rank = [&](const std::string& folder) {
    return static_cast<int>(std::find(folders.begin(), folders.end(), folder) - folders.begin());
  };
  const int top = static_cast<int>(folders.size());  // utilities_startup: above every folder
  const fs::path core = fs::path(HQZ_SOURCE_DIR) / "src" / "core";
  for (const TInclude& inc : IncludesUnder(core)) {
    if (inc.Angle || InGui(inc.File)) continue;
    const size_t slash = inc.File.find('/');
    const std::string from = slash == std::string::npos ? std::string() : inc.File.substr(0, slash);
    const int fromRank = from.empty() ? top : from == "testing" ? top + 1 : rank(from);
    ASSERT_LE(fromRank, top + 1) << inc.File << " lies in a folder the build does not know";
    if (!inc.Target.starts_with("core/")) {
      ADD_FAILURE() << inc.File << " includes \"" << inc.Target << "\" from outside the core";
      continue;
    }
    const std::string rest = inc.Target.substr(5);
    const size_t targetSlash = rest.find('/');
    const std::string to = targetSlash == std::string::npos ? std::string() : rest.substr(0, targetSlash);
    const int toRank = to.empty() ? top : to == "testing" ? top + 1 : to == "gui" ? top + 2 : rank(to);
    EXPECT_LE(toRank, fromRank) << inc.File << " includes \"" << inc.Target << "\" against the folder order";
  }
}

TEST(Layout, NoEngineFileIncludesQtOrTheGui) {
  const fs::path src = fs::path(HQZ_SOURCE_DIR) / "src";
  for (const TInclude& inc : IncludesUnder(src)) {
    if (InGui(inc.File) || inc.File.starts_with("app/")) continue;
    EXPECT_FALSE(IsQtHeader(inc.Target)) << inc.File << " includes Qt header " << inc.Target;
    EXPECT_FALSE(InGui(inc.Target)) << inc.File << " includes gui header " << inc.Target;
  }
}
