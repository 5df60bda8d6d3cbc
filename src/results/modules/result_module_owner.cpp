/*
 * Pairs each owned module with its slot, so that replacing or freeing one keeps the slot and the
 * owner in step.
 */
#include "results/modules/result_module_owner.h"

#include <algorithm>
#include <vector>

namespace hqz {
namespace {

struct TOwned {
  TResultSlot Slot;
  std::unique_ptr<IResultModule> Module;
};

std::vector<TOwned>& Owned() {
  static std::vector<TOwned> owned;
  return owned;
}

}  // namespace

void OwnResultModule(TResultSlot slot, std::unique_ptr<IResultModule> module) {
  FreeResultModule(slot);
  ResultModules().*slot = module.get();
  Owned().push_back({slot, std::move(module)});
}

void FreeResultModule(TResultSlot slot) {
  ResultModules().*slot = nullptr;
  std::vector<TOwned>& owned = Owned();
  const auto it = std::find_if(owned.begin(), owned.end(), [slot](const TOwned& o) { return o.Slot == slot; });
  if (it == owned.end()) return;
  // Held locally until the function returns, so the module's destructor runs after its entry has
  // left the list.
  std::unique_ptr<IResultModule> module = std::move(it->Module);
  owned.erase(it);
}

}  // namespace hqz
