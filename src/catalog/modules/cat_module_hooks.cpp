#include "catalog/modules/cat_module_hooks.h"

namespace hqz {

TCatModuleHooks& CatModuleHooks() {
  static TCatModuleHooks hooks;
  return hooks;
}

void ResetCatModuleHooks() { CatModuleHooks() = TCatModuleHooks(); }

}  // namespace hqz
