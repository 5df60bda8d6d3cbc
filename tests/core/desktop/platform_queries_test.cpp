/*
 * Checks the platform id, the clearing of the version flags and the choice of the shared data
 * folder from XDG_DATA_DIRS. That variable belongs to the whole process, so a guard object changes
 * it for one case and then puts it back.
 */
#include "core/desktop/platform_queries.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"

namespace hqz {
namespace {

TEST(PlatformQueriesTest, ThisSystemCountsAsTheCurrentPlatform) { EXPECT_EQ(WindowsPlatformId(), PlatformIdNT); }

TEST(PlatformQueriesTest, DetectWindowsVersionClearsTheOldWindowsFlags) {
  ResetCoreGlobals();
  TCoreGlobals& g = CoreGlobals();
  // Set first, so that false afterwards proves the call cleared them.
  g.IsWin9x = g.IsWin95 = g.IsWin98OrNT5 = true;
  DetectWindowsVersion();
  EXPECT_FALSE(g.IsWin9x);
  EXPECT_FALSE(g.IsWin95);
  EXPECT_FALSE(g.IsWin98OrNT5);
  ResetCoreGlobals();
}

// Sets XDG_DATA_DIRS (or removes it) for its lifetime.
class TDataDirsVariable {
 public:
  explicit TDataDirsVariable(const std::optional<std::string>& value) {
    // Copied into a string, because a later setenv may invalidate the pointer from getenv.
    if (const char* old = std::getenv("XDG_DATA_DIRS")) saved_ = old;
    Set(value);
  }
  ~TDataDirsVariable() { Set(saved_); }

 private:
  static void Set(const std::optional<std::string>& value) {
    if (value)
      setenv("XDG_DATA_DIRS", value->c_str(), 1);
    else
      unsetenv("XDG_DATA_DIRS");
  }
  // Empty optional means the variable was unset, which differs from set but empty.
  std::optional<std::string> saved_;
};

TEST(PlatformQueriesTest, CommonFilesDirIsTheFirstSharedDataFolder) {
  struct Case {
    std::optional<std::string> variable;
    const char* dir;  // UTF-8
  } const cases[] = {
      {std::nullopt, "/usr/local/share"},
      {"", "/usr/local/share"},
      {"share:data", "/usr/local/share"},
      {"relative/share:/opt/data/:/usr/share", "/opt/data"},
      {"::/srv//", "/srv"},
      {"/", "/"},
      {"/srv/dane/łódź:/usr/share", "/srv/dane/łódź"},
  };
  // The first absolute entry wins and loses its trailing slashes, so "::/srv//" gives "/srv".
  for (const Case& c : cases) {
    TDataDirsVariable variable(c.variable);
    EXPECT_EQ(CommonFilesDir(), ToCp1250(c.dir)) << c.variable.value_or("(unset)");
  }
}

}  // namespace
}  // namespace hqz
