#pragma once
// Where the result data modules live while the program runs: start-up makes
// each one here and puts it into its slot of ResultModules(); freeing it
// empties the slot first, so nothing points at a freed module.
#include <memory>
#include <utility>

#include "results/modules/result_modules.h"

namespace hqz {

using TResultSlot = IResultModule* TResultModules::*;

// The module taken over into the holder and set into its slot (a module
// already there is freed first).
void OwnResultModule(TResultSlot slot, std::unique_ptr<IResultModule> module);
void FreeResultModule(TResultSlot slot);

template <class M, class... A>
M& MakeResultModule(TResultSlot slot, A&&... args) {
  auto module = std::make_unique<M>(std::forward<A>(args)...);
  M& made = *module;
  OwnResultModule(slot, std::move(module));
  return made;
}

}  // namespace hqz
