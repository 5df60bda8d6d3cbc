/*
 * Keeps a tree of components in which an owner holds its children in a list and finds them through
 * an index of names. Whatever adds, removes or renames a child must keep the list, the index and
 * the child's owner pointer in step. Beside the tree, free notifications link two components
 * symmetrically, so that the one destroyed first can take itself out of the other's list.
 */
#include "core/objects/component.h"

#include <algorithm>

#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/text/text_compare.h"

namespace hqz {

HQZ_DEFINE_CLASS(TComponent, TStreamableObject)

void TComponent::Publish(TPropertyTable& t) {
  t.String("Name", &TComponent::Name, &TComponent::SetName);
  t.Integer("Tag", &TComponent::Tag, &TComponent::SetTag);
}

TComponent::~TComponent() {
  destroying_ = true;
  // The partner drops its link before its Notification runs, and the end of the list is read anew
  // each pass because Notification may remove further links. Derived destructors have already run,
  // so the partner may use the pointer only as a plain TComponent, for example to compare it.
  while (!freeNotifies_.empty()) {
    TComponent* other = freeNotifies_.back();
    freeNotifies_.pop_back();
    other->DropFreeNotify(this);
    other->Notification(this);
  }
  while (!components_.empty()) {
    // The child leaves the list and the index first and is freed at the end of the pass, when it
    // no longer has an owner.
    std::unique_ptr<TComponent> last = std::move(components_.back());
    components_.pop_back();
    if (!last->name_.empty()) byName_.erase(last->name_);
    last->owner_ = nullptr;
  }
}

TComponent* TComponent::Named(std::string_view name) const {
  const auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

void TComponent::CheckNameFree(const TComponent* component, const std::string& name) const {
  if (name.empty()) return;
  const TComponent* holder = Named(name);
  // Adopt passes null, so a holder is always a clash; SetName passes the component itself, so a
  // change from "name" to "Name" is accepted.
  if (holder && holder != component) throw EComponentError(Format("A component named %s already exists", {name}));
}

// The index key views name_, so it leaves the index before name_ changes and
// comes back with the new text.
void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  // The copy and the name check come before the first change: if either throws, the name and the
  // index are as before.
  std::string renamed = name;
  if (owner_) {
    owner_->CheckNameFree(this, renamed);
    if (!name_.empty()) owner_->byName_.erase(name_);
  }
  name_ = std::move(renamed);
  if (owner_ && !name_.empty()) owner_->byName_.emplace(name_, this);
}

void TComponent::Adopt(std::unique_ptr<TComponent> component) {
  if (component->owner_) throw EComponentError("The component has an owner already");
  CheckNameFree(nullptr, component->name_);
  component->owner_ = this;
  if (!component->name_.empty()) byName_.emplace(component->name_, component.get());
  components_.push_back(std::move(component));
}

std::unique_ptr<TComponent> TComponent::RemoveComponent(TComponent* component) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [component](const auto& c) { return c.get() == component; });
  if (it == components_.end()) return nullptr;
  std::unique_ptr<TComponent> taken = std::move(*it);
  components_.erase(it);
  // The index key points into the component's own name, so the entry must go before the caller can
  // rename or free it.
  if (!taken->name_.empty()) byName_.erase(taken->name_);
  taken->owner_ = nullptr;
  return taken;
}

void TComponent::FreeComponent(TComponent* component) { RemoveComponent(component).reset(); }

TComponent* TComponent::Components(int32_t index) const {
  if (index < 0 || index >= ComponentCount()) RaiseListIndexError(index);
  return components_[static_cast<size_t>(index)].get();
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  return name.empty() ? nullptr : Named(name);
}

void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  // Each of the two is in the other's list or in neither: the shorter list
  // tells (a record watches hundreds of fields, each field a few components).
  const bool shorter = freeNotifies_.size() <= component->freeNotifies_.size();
  const std::vector<TComponent*>& list = shorter ? freeNotifies_ : component->freeNotifies_;
  if (std::find(list.begin(), list.end(), shorter ? component : this) != list.end()) return;
  freeNotifies_.push_back(component);
  component->freeNotifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (!component) return;
  DropFreeNotify(component);
  component->DropFreeNotify(this);
}

void TComponent::DropFreeNotify(TComponent* component) {
  std::erase(freeNotifies_, component);
}

std::string TComponent::QualifiedName() const {
  // Only the direct owner counts: "Field" in "Record" gives "Record.Field", whoever owns the
  // record.
  return owner_ ? owner_->name_ + "." + name_ : name_;
}

std::string TComponent::GlobalName() const {
  return owner_ ? owner_->GetClassNameStr() + name_ : name_;
}

TComponent* OwnerForm(const TComponent& component) {
  // The search starts at the owner, so a form passed in is not its own answer.
  for (TComponent* owner = component.Owner(); owner; owner = owner->Owner())
    if (owner->IsForm()) return owner;
  return nullptr;
}

}  // namespace hqz
