#pragma once
// The program's live forms and data modules by name: the first part of a
// "Module.Name" member name is looked up here. The root does not own the
// modules; a module that is freed leaves it.
#include <string_view>
#include <vector>

#include "core/objects/component.h"

namespace hqz {

class TModuleRoot : public TComponent {
  HQZ_CLASS(TModuleRoot)
 public:
  // Nothing for a module that is in already.
  void Add(TComponent& module);
  // The module of that name, compared without case; null for none.
  TComponent* FindModule(std::string_view name) const;

 protected:
  void Notification(TComponent* component) override;

 private:
  std::vector<TComponent*> modules_;  // not owned
};

}  // namespace hqz
