/*
 * Serves one lookup item per joined container, filled from the state of that container's action.
 * SetParentLookUp moves a container between lookups through Leave and Join, which keep containers_
 * in step with the container's lookUp_. Containers made by AddContainer are also held in own_;
 * others are only pointed at, so the Notification methods drop a pointer when its component goes.
 */
#include "records/lookups/actions_lookup.h"

#include <algorithm>

#include "core/drawing/image_list.h"
#include "records/lookups/lookup_item.h"

namespace hqz {

HQZ_DEFINE_CLASS(TActionContainer, TComponent)
HQZ_DEFINE_CLASS(TActionsLookUp, TCustomLookUp2)

// ---- TActionContainer ----

TActionContainer::~TActionContainer() { SetParentLookUp(nullptr); }

void TActionContainer::SetAction(TComponent* action) {
  if (action == action_) return;
  action_ = action;
  FreeNotification(action);
  if (lookUp_) lookUp_->NotifyClients();
}

ILookUpAction* TActionContainer::Action() const { return dynamic_cast<ILookUpAction*>(action_); }

void TActionContainer::SetParentLookUp(TActionsLookUp* lookUp) {
  if (lookUp == lookUp_) return;
  if (lookUp_) lookUp_->Leave(this);
  lookUp_ = lookUp;
  if (lookUp_) lookUp_->Join(this);
}

void TActionContainer::Notification(TComponent* component) {
  TComponent::Notification(component);
  // The pointer is cleared before the clients are told, so an item refilled during the notice
  // finds no action.
  if (component == action_) {
    action_ = nullptr;
    if (lookUp_) lookUp_->NotifyClients();
  }
  if (component == lookUp_) lookUp_ = nullptr;
}

// ---- TActionsLookUp ----

TActionsLookUp::~TActionsLookUp() {
  // The back pointers are cut first: freeing own_ runs the containers' destructors, whose
  // SetParentLookUp(nullptr) then returns at once instead of calling Leave on a lookup that is
  // going away.
  for (TActionContainer* container : containers_) container->lookUp_ = nullptr;
  containers_.clear();
  own_.clear();
}

TActionContainer* TActionsLookUp::Container(int32_t index) const {
  return index >= 0 && index < Count() ? containers_[static_cast<size_t>(index)] : nullptr;
}

TActionContainer* TActionsLookUp::AddContainer(TComponent* action) {
  auto container = std::make_unique<TActionContainer>();
  TActionContainer* added = container.get();
  own_.push_back(std::move(container));
  added->SetAction(action);
  added->SetParentLookUp(this);
  return added;
}

void TActionsLookUp::Join(TActionContainer* container) {
  if (std::find(containers_.begin(), containers_.end(), container) != containers_.end()) return;
  containers_.push_back(container);
  FreeNotification(container);
  NotifyClients();
}

// Leaves own_ alone: a container made by AddContainer stays allocated after leaving, until Clear
// or the destructor.
void TActionsLookUp::Leave(TActionContainer* container) {
  std::erase(containers_, container);
  NotifyClients();
}

void TActionsLookUp::Notification(TComponent* component) {
  TCustomLookUp2::Notification(component);
  // The component may be in its destructor already: compare it as a
  // component, never cast it down to a container.
  const auto isGone = [component](TActionContainer* container) {
    return static_cast<TComponent*>(container) == component;
  };
  if (std::erase_if(containers_, isGone) > 0) NotifyClients();
}

void TActionsLookUp::Clear() {
  for (TActionContainer* container : containers_) container->lookUp_ = nullptr;
  containers_.clear();
  own_.clear();
  NotifyClients();
}

void TActionsLookUp::ExecuteItem(int32_t index) {
  if (TActionContainer* container = Container(index))
    if (ILookUpAction* action = container->Action()) action->ActionExecute();
}

void TActionsLookUp::FillItem(int32_t index, TLookUpItemId64& item) const {
  // The index must lie in 0 to Count() - 1, as it goes straight into the vector.
  TActionContainer* container = containers_[static_cast<size_t>(index)];
  item.GlyphId = -1;
  ILookUpAction* action = container->Action();
  if (!action) {
    item.SetEnabled(false);
    container->RecordedEnabled = false;
    return;
  }
  // The update comes before the reads below, which would otherwise show the state from before it.
  action->ActionUpdate();
  // A hidden action keeps its place as a disabled item, so item indexes go on matching
  // containers_.
  const bool enabled = action->ActionEnabled() && action->ActionVisible();
  item.SetEnabled(enabled);
  container->RecordedEnabled = enabled;
  item.StoreCaption(action->ActionCaption());
  item.StoreHint(action->ActionHint());
  const TImageList* images = action->ActionImages();
  const int32_t image = action->ActionImageIndex();
  if (images && image >= 0 && image < images->Count()) {
    item.StoreGlyph(&images->Image(image));
    item.GlyphId = static_cast<int64_t>(ImageListImageKey(*images, image));
  }
}

}  // namespace hqz
