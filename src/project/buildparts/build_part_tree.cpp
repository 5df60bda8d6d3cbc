#include "project/buildparts/build_part_tree.h"

#include "project/buildparts/build_part.h"

namespace hqz {

TBuildPartTree::~TBuildPartTree() { Clear(); }

TCustomDatBuildPart* TBuildPartTree::Add(std::unique_ptr<TCustomDatBuildPart> part, int32_t level) {
  TCustomDatBuildPart* added = part.get();
  added->SetTree(this, Count());
  added->SetTreeLevel(level);
  parts_.push_back(std::move(part));
  indexed_ = false;
  return added;
}

std::unique_ptr<TCustomDatBuildPart> TBuildPartTree::Remove(int32_t index) {
  std::unique_ptr<TCustomDatBuildPart> part = std::move(parts_.at(static_cast<size_t>(index)));
  parts_.erase(parts_.begin() + index);
  part->SetTree(nullptr, -1);
  for (int32_t i = index; i < Count(); ++i) At(i)->SetTree(this, i);
  indexed_ = false;
  return part;
}

void TBuildPartTree::Clear() {
  for (auto& part : parts_) part->SetTree(nullptr, -1);
  parts_.clear();
  indexed_ = false;
}

void TBuildPartTree::Index() {
  if (indexed_) return;
  const size_t n = parts_.size();
  parent_.assign(n, -1);
  subtreeEnd_.assign(n, static_cast<int32_t>(n));
  // The open ancestors of the current position, nearest last.
  std::vector<int32_t> open;
  for (size_t i = 0; i < n; ++i) {
    const int32_t level = parts_[i]->GetTreeLevel();
    while (!open.empty() && parts_[static_cast<size_t>(open.back())]->GetTreeLevel() >= level) {
      subtreeEnd_[static_cast<size_t>(open.back())] = static_cast<int32_t>(i);
      open.pop_back();
    }
    // A part at level 0 has the building as parent, whatever precedes it.
    parent_[i] = level > 0 && !open.empty() ? open.back() : -1;
    open.push_back(static_cast<int32_t>(i));
  }
  indexed_ = true;
}

TCustomDatBuildPart* TBuildPartTree::ParentOf(const TCustomDatBuildPart& part) {
  const int32_t at = part.TreePosition();
  if (part.Tree() != this || at < 0) return nullptr;
  Index();
  const int32_t parent = parent_[static_cast<size_t>(at)];
  return parent < 0 ? nullptr : At(parent);
}

void TBuildPartTree::ChildrenOf(const TCustomDatBuildPart& part, TItemRefs& children) {
  const int32_t at = part.TreePosition();
  if (part.Tree() != this || at < 0) return;
  Index();
  const int32_t level = part.GetTreeLevel();
  for (int32_t i = at + 1; i < subtreeEnd_[static_cast<size_t>(at)]; ++i) {
    TCustomDatBuildPart* child = At(i);
    if (child->GetTreeLevel() == level + 1) children.push_back(child);
  }
}

void TBuildPartTree::BuildingChildren(TItemRefs& children) {
  bool underFloor = false;
  for (const auto& part : parts_) {
    const int32_t level = part->GetTreeLevel();
    if (level == 0 && part->IsFloor()) {
      underFloor = true;
    } else if (level == 0) {
      underFloor = false;
      children.push_back(part.get());
    } else if (level == 1 && underFloor) {
      children.push_back(part.get());
    }
  }
}

void TBuildPartTree::AddAllToParents() {
  Index();
  for (size_t i = 0; i < parts_.size(); ++i) {
    const int32_t parent = parent_[i];
    parts_[i]->AddToParentPart(parent < 0 ? parts_[i]->GetParentBuildPart() : At(parent));
  }
}

}  // namespace hqz
