/*
 * Turns a flat list of parts with tree levels into parent and child look-ups. Follow() gives each
 * part its position in the list, and the look-ups use that position to go straight into the arrays
 * that Index() fills. Index() returns at once while indexed_ is set; Clear() and
 * StructureChanged() lower the flag, so a change costs nothing until the next question.
 */
#include "project/buildparts/build_part_tree.h"

#include "project/buildparts/build_part.h"

namespace hqz {

TBuildPartTree::~TBuildPartTree() { Clear(); }

void TBuildPartTree::Clear() {
  // Each part is told to drop its link and position, so the parts must still be alive when the
  // list is cleared or destroyed.
  for (TCustomDatBuildPart* part : parts_) part->SetTree(nullptr, -1);
  parts_.clear();
  indexed_ = false;
}

void TBuildPartTree::Follow(const std::vector<TCustomDatBuildPart*>& parts) {
  Clear();
  parts_ = parts;
  for (size_t i = 0; i < parts_.size(); ++i) parts_[i]->SetTree(this, static_cast<int32_t>(i));
}

void TBuildPartTree::Forget(const TCustomDatBuildPart&) { Clear(); }

// Works in linear time, since each position enters the stack of open ancestors once and leaves it
// at most once. Levels 0, 1, 2, 2, 1 give the parents -1, 0, 1, 1, 0.
void TBuildPartTree::Index() {
  if (indexed_) return;
  const size_t n = parts_.size();
  std::vector<int32_t> level(n);
  for (size_t i = 0; i < n; ++i) level[i] = parts_[i]->GetTreeLevel();
  parent_.assign(n, -1);
  // The open ancestors of the current position, nearest last.
  std::vector<int32_t> open;
  for (size_t i = 0; i < n; ++i) {
    while (!open.empty() && level[static_cast<size_t>(open.back())] >= level[i]) open.pop_back();
    // A part at level 0 has the building as parent, whatever precedes it.
    parent_[i] = level[i] > 0 && !open.empty() ? open.back() : -1;
    open.push_back(static_cast<int32_t>(i));
  }
  // A direct child is one level deeper than its parent; a part that skips
  // a level belongs to its parent's subtree but is no direct child.
  auto isChild = [&](size_t i) {
    // With levels 0 and 2 in a row, the second part has the first as parent but is not counted as
    // its child.
    const int32_t p = parent_[i];
    return p >= 0 && level[i] == level[static_cast<size_t>(p)] + 1;
  };
  // Child counts are stored one place to the right, so that the running sum turns them into start
  // offsets. Parents -1, 0, 1, 1, 0 give the starts 0, 2, 4, 4, 4, 4 and the children 1, 4, 2, 3.
  childStart_.assign(n + 1, 0);
  for (size_t i = 0; i < n; ++i)
    if (isChild(i)) ++childStart_[static_cast<size_t>(parent_[i]) + 1];
  for (size_t i = 0; i < n; ++i) childStart_[i + 1] += childStart_[i];
  children_.assign(static_cast<size_t>(childStart_[n]), nullptr);
  std::vector<int32_t> filled(childStart_.begin(), childStart_.end() - 1);
  for (size_t i = 0; i < n; ++i)
    if (isChild(i)) children_[static_cast<size_t>(filled[static_cast<size_t>(parent_[i])]++)] = parts_[i];
  // The building's children: floors at level 0 are transparent.
  buildingChildren_.clear();
  // Tells whether the latest part at level 0 was a floor; deeper parts leave it as it is.
  bool underFloor = false;
  for (size_t i = 0; i < n; ++i) {
    TCustomDatBuildPart* part = parts_[i];
    if (level[i] == 0 && part->IsFloor()) {
      underFloor = true;
    } else if (level[i] == 0) {
      underFloor = false;
      buildingChildren_.push_back(part);
    } else if (level[i] == 1 && underFloor) {
      buildingChildren_.push_back(part);
    }
  }
  indexed_ = true;
}

TCustomDatBuildPart* TBuildPartTree::ParentOf(const TCustomDatBuildPart& part) {
  const int32_t at = part.TreePosition();
  // A position is only meaningful in the list that gave it, so a part of another list must not
  // reach the arrays.
  if (part.Tree() != this || at < 0) return nullptr;
  Index();
  const int32_t parent = parent_[static_cast<size_t>(at)];
  return parent < 0 ? nullptr : At(parent);
}

// Appends to the caller's list without clearing it, and leaves it unchanged for a part this list
// does not hold.
void TBuildPartTree::ChildrenOf(const TCustomDatBuildPart& part, TBuildParts& children) {
  const int32_t at = part.TreePosition();
  if (part.Tree() != this || at < 0) return;
  Index();
  const auto first = children_.begin() + childStart_[static_cast<size_t>(at)];
  const auto last = children_.begin() + childStart_[static_cast<size_t>(at) + 1];
  children.insert(children.end(), first, last);
}

void TBuildPartTree::BuildingChildren(TBuildParts& children) {
  Index();
  children.insert(children.end(), buildingChildren_.begin(), buildingChildren_.end());
}

void TBuildPartTree::AddAllToParents() {
  Index();
  for (size_t i = 0; i < parts_.size(); ++i) {
    const int32_t parent = parent_[i];
    // The list does not hold the building, so a part without a parent in the index is asked for
    // its parent itself.
    parts_[i]->AddToParentPart(parent < 0 ? parts_[i]->GetParentBuildPart() : At(parent));
  }
}

}  // namespace hqz
