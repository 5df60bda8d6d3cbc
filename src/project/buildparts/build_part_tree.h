#pragma once
// The ordered list of all build parts of a project below the building, as
// the rooms module will hold it (its catalogue of all items, caption
// "Pomieszczenia"): floors, zones, room groups and rooms in tree order, each
// with its tree level. The parent of a part is the nearest preceding part
// of a lower level; a part at level 0 has the building as its parent. The
// list finds parents and direct children from one index over the whole
// list, built again on the first question after a change, so that the
// calculation run's passes over the tree stay linear in its size.
//
// The rooms module's catalogue owns the parts of a project and hands the
// list its items in order (Follow); parts added with Add are owned here.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/objects/lines_item.h"

namespace hqz {

class TCustomDatBuildPart;
// A list of build parts owned elsewhere.
using TBuildParts = std::vector<TCustomDatBuildPart*>;

class TBuildPartTree {
 public:
  TBuildPartTree() = default;
  ~TBuildPartTree();
  TBuildPartTree(const TBuildPartTree&) = delete;
  TBuildPartTree& operator=(const TBuildPartTree&) = delete;

  int32_t Count() const { return static_cast<int32_t>(parts_.size()); }
  TCustomDatBuildPart* At(int32_t index) const { return parts_.at(static_cast<size_t>(index)); }
  // Lets go of every part (frees none).
  void Clear();
  // The list becomes Parts, in this order; they are owned elsewhere.
  void Follow(const std::vector<TCustomDatBuildPart*>& parts);
  // A part goes (its destructor calls it): the list lets go of every part,
  // so that nothing points at a freed one until the owner follows its list
  // again.
  void Forget(const TCustomDatBuildPart& part);
  // A part's tree level changed (the parts call it).
  void StructureChanged() { indexed_ = false; }

  // Null for a part at level 0 (its parent is the building) and for a part
  // that the list does not hold.
  TCustomDatBuildPart* ParentOf(const TCustomDatBuildPart& part);
  // The parts one level deeper up to the next part not deeper than Part.
  void ChildrenOf(const TCustomDatBuildPart& part, TBuildParts& children);
  // The building's direct children: the parts at level 0 except floors,
  // and the parts at level 1 under a floor at level 0 (floors are transparent).
  void BuildingChildren(TBuildParts& children);
  // Every part's AddToParent in list order, with the parents of one pass.
  void AddAllToParents();

 private:
  void Index();

  std::vector<TCustomDatBuildPart*> parts_;
  // For each part the position of its parent (-1 the building); the direct
  // children of part i are children_[childStart_[i] .. childStart_[i + 1]),
  // the building's in buildingChildren_, both in list order.
  std::vector<int32_t> parent_, childStart_;
  std::vector<TCustomDatBuildPart*> children_, buildingChildren_;
  bool indexed_ = false;
};

}  // namespace hqz
