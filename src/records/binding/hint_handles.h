#pragma once
// Handles that hint texts carry in place of object addresses: a hint that
// shows a catalogue item names its catalogue by a number handed out here,
// and the hint window looks the number up again. A catalogue that went away
// is no longer found, so a stale hint shows no item instead of reading
// freed memory.
#include <cstdint>
#include <map>

#include "core/objects/component.h"

namespace hqz {

class THintHandles : public TComponent {
 public:
  // The handle of Component (from 1, one per component, never reused).
  uint32_t HandleOf(TComponent* component);
  // The component of a handle; null when unknown or gone.
  TComponent* Find(uint32_t handle) const;

 protected:
  void Notification(TComponent* component) override;

 private:
  std::map<uint32_t, TComponent*> byHandle_;  // not owned
  uint32_t next_ = 1;
};

THintHandles& HintHandles();

}  // namespace hqz
