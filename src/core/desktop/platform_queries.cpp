/*
 * Answers questions about the host from uname, environment variables and CoreGlobals(), and turns
 * environment text into code page 1250 before returning it.
 */
#include "core/desktop/platform_queries.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <string_view>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/text/text_compare.h"

namespace hqz {

int WindowsPlatformId() {
  utsname name{};
  return uname(&name) == 0 ? PlatformIdNT : -1;
}

void DetectWindowsVersion() {
  TCoreGlobals& g = CoreGlobals();
  g.IsWin9x = false;
  g.IsWin95 = false;
  g.IsWin98OrNT5 = false;
}

std::string CommonFilesDir() {
  std::string_view dir = "/usr/local/share";
  if (const char* dirs = std::getenv("XDG_DATA_DIRS")) {
    std::string_view rest = dirs;
    while (!rest.empty()) {
      const size_t colon = rest.find(':');
      const std::string_view entry = rest.substr(0, colon);
      // Relative and empty entries are passed over: "share::/opt/x/:/usr" gives "/opt/x/", which
      // the trimming below shortens to "/opt/x"; a lone "/" stays.
      if (!entry.empty() && entry.front() == '/') {
        dir = entry;
        break;
      }
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  while (dir.size() > 1 && dir.back() == '/') dir.remove_suffix(1);
  // File-system names are UTF-8; engine texts are code page 1250.
  return ToCp1250(dir);
}

std::string GetEnvVar(std::string_view name) {
  const char* value = std::getenv(ToUtf8(name).c_str());
  if (!value) return {};
  std::string r = ToCp1250(value);
  // The cut comes after the conversion, so the limit counts code page 1250 bytes, not UTF-8 ones.
  if (r.size() > 1000) r.resize(1000);
  return r;
}

std::string CommandLineProjectFile() {
  std::string r;
  for (const std::string& p : CoreGlobals().CommandLineParams) r += p + ' ';
  const size_t at = AnsiUpperCase(r).find(".HXD");
  // In "a.hxd -x " the match is at 1, so six characters stay: "a.hxd" and its blank.
  if (at != std::string::npos) r.resize(std::min(r.size(), at + 5));
  return r;
}

}  // namespace hqz
