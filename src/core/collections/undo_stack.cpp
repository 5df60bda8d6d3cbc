#include "core/collections/undo_stack.h"

#include <algorithm>

namespace hqz {

HQZ_DEFINE_CLASS(TCustomUndoItem, TStreamableObject)
HQZ_DEFINE_CLASS(TCustomUndoRedo, TObjectCollection)

void TCustomUndoItem::GetCaption(std::string& text) const { text = "???"; }

void TCustomUndoItem::GetHint(std::string& text) const { GetCaption(text); }

TUndoTarget::~TUndoTarget() {
  for (TCustomUndoRedo* stack : stacks_) stack->owner_ = nullptr;
}

TCustomUndoRedo::TCustomUndoRedo(TUndoTarget* owner) : TObjectCollection(kInitialLimit), owner_(owner) {
  if (owner_) owner_->stacks_.push_back(this);
}

TCustomUndoRedo::~TCustomUndoRedo() {
  if (owner_) std::erase(owner_->stacks_, this);
}

void TCustomUndoRedo::Clear() {
  // Every item is freed, including those after one whose freeing failed, so
  // that none is lost; Clear runs in error handlers, so it does not raise.
  FreeAllSafely();
}

}  // namespace hqz
