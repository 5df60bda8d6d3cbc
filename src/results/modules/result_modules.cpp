/*
 * Holds the one slot table, created on the first call.
 */
#include "results/modules/result_modules.h"

namespace hqz {

TResultModules& ResultModules() {
  static TResultModules modules;
  return modules;
}

}  // namespace hqz
