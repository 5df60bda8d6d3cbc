/*
 * Creates the shared slot table on first call, its slots null.
 */
#include "project/stages/project_modules.h"

namespace hqz {

TProjectModules& ProjectModules() {
  static TProjectModules modules;
  return modules;
}

}  // namespace hqz
