// The engine's include rules: the topic folders of src/core include one way
// only (each folder only itself and the folders before it), and no engine
// file includes a Qt header or a gui header.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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

std::vector<TInclude> IncludesUnder(const fs::path& root) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<TInclude> result;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (std::regex_search(line, m, kInclude))
        result.push_back({fs::relative(entry.path(), root).generic_string(), m[2], m[1] == "<"});
    }
  }
  return result;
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
  static const std::regex kQt(R"(^Q[A-Za-z]*(/|$)|^qt[a-z]*/)");
  for (const TInclude& inc : IncludesUnder(src)) {
    if (InGui(inc.File) || inc.File.starts_with("app/")) continue;
    EXPECT_FALSE(std::regex_search(inc.Target, kQt)) << inc.File << " includes Qt header " << inc.Target;
    EXPECT_FALSE(InGui(inc.Target)) << inc.File << " includes gui header " << inc.Target;
  }
}
