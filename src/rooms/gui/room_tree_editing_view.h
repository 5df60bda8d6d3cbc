#pragma once
// The rooms tree window's tree list as the tree editing sees it, and the
// start of the editing's window side: the view behind CatAll's copy and
// paste events and the next-floor command of the tree window.
#include "rooms/modules/room_tree_editing.h"

namespace hqz {

class TCatEditTreeList;

class TRoomTreeListView final : public IRoomTreeView {
 public:
  explicit TRoomTreeListView(TCatEditTreeList& tree) : tree_(tree) {}

  std::vector<TCustomDatBuildPart*> Selected() const override;
  TCustomDatBuildPart* Focused() const override;
  bool ShowsSubNodes() const override { return true; }
  bool IsCollapsed(const TCustomDatBuildPart& part) const override;
  void Deselect(const TCustomDatBuildPart& part) override;
  void SelectOnly(TCustomDatBuildPart& part) override;
  // The catalogue's insert event decides.
  bool AllowInsert(TCustomDatBuildPart& part) override;
  // The tree refilled from CatAll, the new nodes' parents expanded, the new
  // nodes selected and Focus focused.
  void ItemsInserted(const std::vector<TCustomDatBuildPart*>& inserted, TCustomDatBuildPart* focus) override;

 private:
  TCatEditTreeList& tree_;
};

// Installs RoomTreeViews() and the tree window's next-floor command.
void StartRoomTreeEditing();
void StopRoomTreeEditing();

}  // namespace hqz
