/*
 * Holds distinct module pointers in the order they were added. FindModule takes the first match,
 * so of two modules whose names differ only in case the earlier one is found, and an empty name
 * finds none.
 */
#include "records/binding/module_root.h"

#include <algorithm>

#include "core/text/text_compare.h"

namespace hqz {

HQZ_DEFINE_CLASS(TModuleRoot, TComponent)

void TModuleRoot::Add(TComponent& module) {
  if (std::find(modules_.begin(), modules_.end(), &module) != modules_.end()) return;
  modules_.push_back(&module);
  FreeNotification(&module);
}

TComponent* TModuleRoot::FindModule(std::string_view name) const {
  if (name.empty()) return nullptr;
  const auto it =
      std::find_if(modules_.begin(), modules_.end(), [name](const TComponent* m) { return AnsiSameText(m->Name(), name); });
  return it == modules_.end() ? nullptr : *it;
}

void TModuleRoot::Notification(TComponent* component) { std::erase(modules_, component); }

}  // namespace hqz
