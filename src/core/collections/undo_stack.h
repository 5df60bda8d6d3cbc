#pragma once
// The common base of the program's undo and redo stacks. A stack is an owning
// collection of undo items bound to the object being edited; the newest item
// is the last one. What an item records and how it is undone or redone belong
// to the descendants, which also push, take and replay the items: the base
// sets no depth limit and does not group items.
#include <string>

#include "core/collections/object_collection.h"
#include "core/objects/undo_target.h"

namespace hqz {

// One step that a stack can undo. It has no data of its own and is not
// written to streams.
class TCustomUndoItem : public TStreamableObject {
  HQZ_CLASS(TCustomUndoItem)
 public:
  // The text that names the step in menus and lists.
  virtual void GetCaption(std::string& text) const;
  // The longer text of the step; by default its caption.
  virtual void GetHint(std::string& text) const;
};

class TCustomUndoRedo : public TObjectCollection {
  HQZ_CLASS(TCustomUndoRedo)
 public:
  static constexpr int32_t kInitialLimit = 100;

  // An empty stack bound to Owner (none: unbound).
  explicit TCustomUndoRedo(TUndoTarget* owner = nullptr);
  ~TCustomUndoRedo() override;

  // The edited object, not owned; null once that object has been destroyed.
  TUndoTarget* Owner() const { return owner_; }

  // Frees every item and always leaves the stack empty: an item whose freeing
  // raises does not keep the others alive, and the error goes no further.
  void Clear();
  bool CanUndo() const { return Count() > 0; }

  // Never changed by the base. While Suspended is set a descendant frees the
  // items pushed to it instead of recording them; Busy is set by a descendant
  // while an undo or redo of this stack runs.
  bool Suspended = false;
  bool Busy = false;

 private:
  friend class TUndoTarget;
  TUndoTarget* owner_;
};

}  // namespace hqz
