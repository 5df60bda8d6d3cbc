#pragma once
// The object an undo stack records the edits of: a table's data, a picture.
// An edited object derives from TUndoTarget beside its own base.
//
// A stack refers to its target without owning it, and a stack may be handed
// to other owners and outlive the object it was made for. So the target keeps
// the stacks bound to it: when the target is destroyed first, each of them is
// unbound (its Owner becomes null) instead of pointing at a freed object.
#include <vector>

namespace hqz {

class TCustomUndoRedo;

class TUndoTarget {
 public:
  virtual ~TUndoTarget();

 protected:
  TUndoTarget() = default;
  // A copy is another object: the stacks stay bound to the original.
  TUndoTarget(const TUndoTarget&) {}
  TUndoTarget& operator=(const TUndoTarget&) { return *this; }

 private:
  friend class TCustomUndoRedo;
  std::vector<TCustomUndoRedo*> stacks_;  // not owned
};

}  // namespace hqz
