#pragma once
// A rooms tree that only has a selection (the last selected part focused)
// and takes every insert: the tree a test gives the tree editing and the
// other side's help.
#include <utility>
#include <vector>

#include "rooms/modules/room_tree_editing.h"

namespace hqz::test {

class TSelectionTree final : public IRoomTreeView {
 public:
  TSelectionTree() = default;
  explicit TSelectionTree(std::vector<TCustomDatBuildPart*> parts) : Parts(std::move(parts)) {}
  std::vector<TCustomDatBuildPart*> Parts;
  std::vector<TCustomDatBuildPart*> Selected() const override { return Parts; }
  TCustomDatBuildPart* Focused() const override { return Parts.empty() ? nullptr : Parts.back(); }
  bool ShowsSubNodes() const override { return true; }
  bool IsCollapsed(const TCustomDatBuildPart&) const override { return false; }
  void Deselect(const TCustomDatBuildPart&) override {}
  void SelectOnly(TCustomDatBuildPart&) override {}
  bool AllowInsert(TCustomDatBuildPart&) override { return true; }
  void ItemsInserted(const std::vector<TCustomDatBuildPart*>&, TCustomDatBuildPart*) override {}
};

}  // namespace hqz::test
