// The slots of the project modules get their named stand-ins from the stage
// set's own InstallStageStandIns. Until that one is linked in, this empty
// one lets a test program link; being weak, the real one replaces it.
#include "project/stages/project_modules.h"

namespace hqz {

__attribute__((weak)) void InstallStageStandIns(TProjectModules&) {}

}  // namespace hqz
