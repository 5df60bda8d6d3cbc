/*
 * Numbers components on first request and finds them again through one map, kept by an instance
 * created at the first HintHandles call. The same map serves both directions, so asking for a
 * handle walks it.
 */
#include "records/binding/hint_handles.h"

namespace hqz {

uint32_t THintHandles::HandleOf(TComponent* component) {
  for (const auto& [handle, c] : byHandle_)
    if (c == component) return handle;
  const uint32_t handle = next_++;
  byHandle_.emplace(handle, component);
  FreeNotification(component);
  return handle;
}

TComponent* THintHandles::Find(uint32_t handle) const {
  auto it = byHandle_.find(handle);
  return it == byHandle_.end() ? nullptr : it->second;
}

void THintHandles::Notification(TComponent* component) {
  std::erase_if(byHandle_, [component](const auto& entry) { return entry.second == component; });
}

THintHandles& HintHandles() {
  static THintHandles handles;
  return handles;
}

}  // namespace hqz
