// The program's include rules and build lists: the topic folders of src/core
// and src/records (and of records' gui) include one way only, each folder
// only itself and the folders before it; no engine file includes a Qt header
// or a gui header; and every source and header is named in a CMakeLists.txt,
// so that a new file is a visible change of the build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = fs::path(HQZ_SOURCE_DIR);

std::vector<std::string> FolderList(const std::string& list) {
  std::vector<std::string> folders;
  std::istringstream in(list);
  for (std::string folder; std::getline(in, folder, ';');) folders.push_back(folder);
  return folders;
}

struct TInclude {
  std::string File;    // relative to the scanned folder
  std::string Target;  // as written between the quotes or angle brackets
  bool Angle;
};

bool IsSource(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".h" || ext == ".cpp";
}

// The target of an #include line, or nothing when the line is none.
bool ParseInclude(const std::string& line, std::string& target, bool& angle) {
  size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return false;
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return false;
  i = line.find_first_not_of(" \t", i + 7);
  if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return false;
  angle = line[i] == '<';
  const size_t end = line.find(angle ? '>' : '"', i + 1);
  if (end == std::string::npos) return false;
  target = line.substr(i + 1, end - i - 1);
  return true;
}

std::vector<TInclude> IncludesUnder(const fs::path& root) {
  std::vector<TInclude> result;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!IsSource(entry.path())) continue;
    std::ifstream in(entry.path());
    std::string target;
    bool angle = false;
    for (std::string line; std::getline(in, line);)
      if (ParseInclude(line, target, angle))
        result.push_back({fs::relative(entry.path(), root).generic_string(), target, angle});
  }
  return result;
}

bool InGui(const std::string& path) { return path.starts_with("gui/") || path.find("/gui/") != std::string::npos; }

std::string FirstSegment(const std::string& path) {
  const size_t slash = path.find('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// One ladder: the files below Root (relative paths) and the include prefix
// that names them ("core/", "records/gui/"). A file directly in Root ranks
// above every folder; Extra names folders outside the ladder with the rank
// they take (above the top).
struct TLadder {
  fs::path Root;
  std::string Prefix;
  std::vector<std::string> Folders;
  std::vector<std::string> Extra;
  std::vector<std::string> Skip;  // sub-folders checked by a ladder of their own

  int Rank(const std::string& folder) const {
    const int top = static_cast<int>(Folders.size());
    if (folder.empty()) return top;
    if (auto it = std::find(Folders.begin(), Folders.end(), folder); it != Folders.end())
      return static_cast<int>(it - Folders.begin());
    if (auto it = std::find(Extra.begin(), Extra.end(), folder); it != Extra.end())
      return top + 1 + static_cast<int>(it - Extra.begin());
    return -1;
  }
};

void CheckLadder(const TLadder& ladder, const std::vector<std::string>& ownPrefixes) {
  ASSERT_GT(ladder.Folders.size(), 1u);
  for (const TInclude& inc : IncludesUnder(ladder.Root)) {
    if (inc.Angle) continue;
    const std::string from = FirstSegment(inc.File);
    if (std::find(ladder.Skip.begin(), ladder.Skip.end(), from) != ladder.Skip.end()) continue;
    const int fromRank = ladder.Rank(from);
    ASSERT_GE(fromRank, 0) << inc.File << " lies in a folder the build does not know";
    if (!inc.Target.starts_with(ladder.Prefix)) {
      const bool allowed = std::any_of(ownPrefixes.begin(), ownPrefixes.end(),
                                       [&](const std::string& p) { return inc.Target.starts_with(p); });
      EXPECT_TRUE(allowed) << inc.File << " includes \"" << inc.Target << "\" from outside what it may use";
      continue;
    }
    const std::string rest = inc.Target.substr(ladder.Prefix.size());
    const std::string to = FirstSegment(rest);
    if (std::find(ladder.Skip.begin(), ladder.Skip.end(), to) != ladder.Skip.end()) {
      ADD_FAILURE() << inc.File << " includes \"" << inc.Target << "\" from a folder above it";
      continue;
    }
    const int toRank = ladder.Rank(to);
    EXPECT_GE(toRank, 0) << inc.File << " includes \"" << inc.Target << "\" from a folder the build does not know";
    EXPECT_LE(toRank, fromRank) << inc.File << " includes \"" << inc.Target << "\" against the folder order";
  }
}

}  // namespace

TEST(Layout, CoreFoldersIncludeOneWayOnly) {
  CheckLadder({kRoot / "src" / "core", "core/", FolderList(HQZ_CORE_FOLDERS), {"testing"}, {"gui"}}, {});
}

TEST(Layout, RecordsFoldersIncludeOneWayOnly) {
  CheckLadder({kRoot / "src" / "records", "records/", FolderList(HQZ_RECORDS_FOLDERS), {}, {"gui"}}, {"core/"});
}

TEST(Layout, RecordsGuiFoldersIncludeOneWayOnly) {
  // The gui may use the whole engine and the core's gui; the engine itself
  // is checked above.
  TLadder gui{kRoot / "src" / "records" / "gui", "records/gui/", FolderList(HQZ_RECORDS_GUI_FOLDERS), {}, {}};
  std::vector<std::string> engine = {"core/"};
  for (const std::string& folder : FolderList(HQZ_RECORDS_FOLDERS)) engine.push_back("records/" + folder + "/");
  engine.push_back("records/records_");
  CheckLadder(gui, engine);
}

TEST(Layout, CatalogFoldersIncludeOneWayOnly) {
  CheckLadder({kRoot / "src" / "catalog", "catalog/", FolderList(HQZ_CATALOG_FOLDERS), {"testing"}, {"gui"}},
              {"core/", "records/", "shell/"});
}

TEST(Layout, ControlsFoldersIncludeOneWayOnly) {
  CheckLadder({kRoot / "src" / "controls", "controls/", FolderList(HQZ_CONTROLS_FOLDERS), {}, {"gui"}},
              {"core/", "records/", "shell/", "catalog/"});
}

TEST(Layout, ControlsGuiFoldersIncludeOneWayOnly) {
  // The gui may use the controls' engine and the gui libraries below it.
  TLadder gui{kRoot / "src" / "controls" / "gui", "controls/gui/", FolderList(HQZ_CONTROLS_GUI_FOLDERS), {}, {}};
  std::vector<std::string> below = {"core/", "records/", "shell/", "catalog/"};
  for (const std::string& folder : FolderList(HQZ_CONTROLS_FOLDERS)) below.push_back("controls/" + folder + "/");
  below.push_back("controls/controls_");
  CheckLadder(gui, below);
}

TEST(Layout, CatalogGuiFoldersIncludeOneWayOnly) {
  // The catalogue windows may use the catalogue's engine, the controls and the gui libraries below them.
  TLadder gui{kRoot / "src" / "catalog" / "gui", "catalog/gui/", FolderList(HQZ_CATALOG_GUI_FOLDERS), {}, {}};
  std::vector<std::string> below = {"core/", "records/", "shell/", "controls/"};
  for (const std::string& folder : FolderList(HQZ_CATALOG_FOLDERS)) below.push_back("catalog/" + folder + "/");
  below.push_back("catalog/catalog_");
  CheckLadder(gui, below);
}

TEST(Layout, PrintFoldersIncludeOneWayOnly) {
  const std::vector<std::string> folders = FolderList(HQZ_PRINT_FOLDERS);
  const std::vector<std::string> below = {"core/", "records/", "shell/", "catalog/", "controls/"};
  ASSERT_FALSE(folders.empty());
  if (folders.size() > 1) {
    CheckLadder({kRoot / "src" / "print", "print/", folders, {}, {"gui"}}, below);
    return;
  }
  // One folder so far: it includes itself and the libraries below only.
  for (const TInclude& inc : IncludesUnder(kRoot / "src" / "print")) {
    if (inc.Angle) continue;
    const bool allowed =
        inc.Target.starts_with("print/" + folders.front() + "/") ||
        std::any_of(below.begin(), below.end(), [&](const std::string& lib) { return inc.Target.starts_with(lib); });
    EXPECT_TRUE(allowed) << inc.File << " includes \"" << inc.Target << "\" from outside what it may use";
  }
}

TEST(Layout, PhysicsFoldersIncludeOneWayOnly) {
  CheckLadder({kRoot / "src" / "catalogs" / "physics", "catalogs/physics/", FolderList(HQZ_PHYSICS_FOLDERS), {}, {"gui"}},
              {"core/", "records/", "shell/", "controls/", "catalog/", "project/items/"});
}

TEST(Layout, ClimateFoldersIncludeOneWayOnly) {
  CheckLadder(
      {kRoot / "src" / "catalogs" / "climate", "catalogs/climate/", FolderList(HQZ_CLIMATE_FOLDERS), {}, {"gui"}},
      {"core/", "records/", "shell/", "catalog/"});
}

TEST(Layout, ClimateGuiFoldersIncludeOneWayOnly) {
  // The climate windows may use the climate engine and the gui libraries below them.
  const std::vector<std::string> folders = FolderList(HQZ_CLIMATE_GUI_FOLDERS);
  std::vector<std::string> below = {"core/", "records/", "shell/", "catalog/", "controls/"};
  for (const std::string& folder : FolderList(HQZ_CLIMATE_FOLDERS)) below.push_back("catalogs/climate/" + folder + "/");
  ASSERT_FALSE(folders.empty());
  if (folders.size() > 1) {
    CheckLadder({kRoot / "src" / "catalogs" / "climate" / "gui", "catalogs/climate/gui/", folders, {}, {}}, below);
    return;
  }
  for (const TInclude& inc : IncludesUnder(kRoot / "src" / "catalogs" / "climate" / "gui")) {
    if (inc.Angle) continue;
    const bool allowed =
        inc.Target.starts_with("catalogs/climate/gui/" + folders.front() + "/") ||
        std::any_of(below.begin(), below.end(), [&](const std::string& lib) { return inc.Target.starts_with(lib); });
    EXPECT_TRUE(allowed) << inc.File << " includes \"" << inc.Target << "\" from outside what it may use";
  }
}

TEST(Layout, ThePersonsCatalogueUsesWhatItMay) {
  // Over the catalogue framework, with the certificate's stored pictures and
  // the item records and link encoding of building physics; its window over
  // the catalogue windows.
  const std::vector<std::string> engine = {"core/",
                                           "records/",
                                           "shell/",
                                           "catalog/",
                                           "catalogs/people/",
                                           "energy/certificate/stored_picture.h",
                                           "catalogs/physics/base/item_record.h",
                                           "catalogs/physics/modules/"};
  for (const TInclude& inc : IncludesUnder(kRoot / "src" / "catalogs" / "people")) {
    if (inc.Angle) continue;
    const bool gui = InGui(inc.File);
    const bool allowed = std::any_of(engine.begin(), engine.end(),
                                     [&](const std::string& lib) { return inc.Target.starts_with(lib); }) ||
                         (gui && inc.Target.starts_with("controls/"));
    EXPECT_TRUE(allowed) << inc.File << " includes \"" << inc.Target << "\" from outside what it may use";
  }
}

TEST(Layout, ProjectFoldersIncludeOneWayOnly) {
  CheckLadder({kRoot / "src" / "project", "project/", FolderList(HQZ_PROJECT_FOLDERS), {}, {"gui"}},
              {"core/", "records/", "shell/", "catalog/", "catalogs/", "energy/", "rooms/tables/"});
}

TEST(Layout, ProjectGuiFoldersIncludeOneWayOnly) {
  // The project's windows may use the project engine and the libraries below it.
  std::vector<std::string> below = {"core/", "records/", "shell/", "catalog/", "catalogs/", "controls/", "energy/",
                                    "rooms/tables/"};
  for (const std::string& folder : FolderList(HQZ_PROJECT_FOLDERS)) below.push_back("project/" + folder + "/");
  CheckLadder({kRoot / "src" / "project" / "gui", "project/gui/", FolderList(HQZ_PROJECT_GUI_FOLDERS), {}, {}}, below);
}

TEST(Layout, RoomsTablesUseTheCoreOnly) {
  // The rooms' tables sit below the project, which reads them.
  for (const TInclude& inc : IncludesUnder(kRoot / "src" / "rooms" / "tables")) {
    if (inc.Angle) continue;
    EXPECT_TRUE(inc.Target.starts_with("core/") || inc.Target.starts_with("rooms/tables/"))
        << inc.File << " includes \"" << inc.Target << "\" from outside what it may use";
  }
}

TEST(Layout, RoomsFoldersIncludeOneWayOnly) {
  CheckLadder({kRoot / "src" / "rooms", "rooms/", FolderList(HQZ_ROOMS_FOLDERS), {}, {"gui"}},
              {"core/", "records/", "shell/", "catalog/", "catalogs/", "energy/", "project/"});
}

TEST(Layout, NoEngineFileIncludesQtOrTheGui) {
  const fs::path src = kRoot / "src";
  const auto isQt = [](const std::string& target) {
    if (target.starts_with("qt") && target.find('/') != std::string::npos) return true;
    if (target.size() < 2 || target[0] != 'Q' || !std::isalpha(static_cast<unsigned char>(target[1]))) return false;
    const std::string head = target.substr(0, target.find('/'));
    return std::all_of(head.begin(), head.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
  };
  for (const TInclude& inc : IncludesUnder(src)) {
    if (InGui(inc.File) || inc.File.starts_with("app/")) continue;
    EXPECT_FALSE(isQt(inc.Target)) << inc.File << " includes Qt header " << inc.Target;
    EXPECT_FALSE(InGui(inc.Target)) << inc.File << " includes gui header " << inc.Target;
  }
}

// Every .h and .cpp of the program, its tests, benchmarks, harnesses and
// tools is named in a CMakeLists.txt: by its path below that file's folder,
// or from the project root as ${PROJECT_SOURCE_DIR}/path.
TEST(Layout, EverySourceIsNamedInTheBuild) {
  std::set<std::string> named;  // project-relative paths
  for (const char* top : {"src", "tests", "bench", "fuzz", "tools", ""}) {
    const fs::path dir = kRoot / top;
    if (!fs::exists(dir)) continue;
    std::vector<fs::path> lists;
    if (*top) {
      for (const auto& entry : fs::recursive_directory_iterator(dir))
        if (entry.path().filename() == "CMakeLists.txt" || entry.path().filename() == "sources.cmake")
          lists.push_back(entry.path());
    } else {
      lists.push_back(kRoot / "CMakeLists.txt");
    }
    for (const fs::path& list : lists) {
      std::ifstream in(list);
      // A folder's sources.cmake names its files from the folder of the
      // CMakeLists.txt that includes it.
      const fs::path listDir = list.filename() == "sources.cmake" ? list.parent_path().parent_path() : list.parent_path();
      const std::string base = fs::relative(listDir, kRoot).generic_string();
      for (std::string word; in >> word;) {
        word.erase(std::remove_if(word.begin(), word.end(), [](char c) { return c == '(' || c == ')' || c == '"'; }),
                   word.end());
        if (word.starts_with("${PROJECT_SOURCE_DIR}/")) {
          named.insert(word.substr(22));
        } else if (word.starts_with("${CMAKE_CURRENT_SOURCE_DIR}/")) {
          named.insert((fs::path(base) / word.substr(28)).lexically_normal().generic_string());
        } else {
          named.insert((fs::path(base) / word).lexically_normal().generic_string());
        }
      }
    }
  }
  for (const char* top : {"src", "tests", "bench", "fuzz", "tools"}) {
    const fs::path dir = kRoot / top;
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (!IsSource(entry.path())) continue;
      const std::string path = fs::relative(entry.path(), kRoot).generic_string();
      EXPECT_TRUE(named.count(path)) << path << " is named in no CMakeLists.txt";
    }
  }
}
