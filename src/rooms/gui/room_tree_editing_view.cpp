/*
 * Presents the catalogue's edit tree list to the room editing code as a list of building parts.
 * The view keeps only a reference to the tree and looks up nodes on each call, so it must not
 * outlive the tree. StartRoomTreeEditing fills the hooks that create such views, and
 * StopRoomTreeEditing empties them.
 */
#include "rooms/gui/room_tree_editing_view.h"

#include "catalog/cats/custom_cat.h"
#include "catalog/gui/trees/cat_edit_tree_list.h"
#include "controls/gui/trees/tree_list_drag.h"
#include "controls/trees/tree_list_node.h"
#include "project/buildparts/build_part.h"
#include "rooms/gui/room_window_places.h"
#include "rooms/modules/dat_room_module.h"

namespace hqz {
namespace {

// Null when the node's item is not a building part; Selected skips such nodes.
TCustomDatBuildPart* PartOfNode(const TTreeListNode* node) {
  return dynamic_cast<TCustomDatBuildPart*>(TCatTreeList::NodeItem(node));
}

}  // namespace

std::vector<TCustomDatBuildPart*> TRoomTreeListView::Selected() const {
  std::vector<TCustomDatBuildPart*> parts;
  for (TTreeListNode* n = tree_.Nodes().First(); n; n = n->NextInDisplayOrder())
    if (TCustomDatBuildPart* part = n->Selected ? PartOfNode(n) : nullptr) parts.push_back(part);
  return parts;
}

TCustomDatBuildPart* TRoomTreeListView::Focused() const {
  return dynamic_cast<TCustomDatBuildPart*>(tree_.FocusedCatItem());
}

// A part without a node, or one without children, counts as not collapsed.
bool TRoomTreeListView::IsCollapsed(const TCustomDatBuildPart& part) const {
  const TTreeListNode* node = tree_.NodeOfLine(&part);
  return node && node->HasChildren() && !node->Expanded;
}

void TRoomTreeListView::Deselect(const TCustomDatBuildPart& part) {
  if (TTreeListNode* node = tree_.NodeOfLine(&part)) node->Selected = false;
  tree_.viewport()->update();
}

void TRoomTreeListView::SelectOnly(TCustomDatBuildPart& part) {
  if (TTreeListNode* node = tree_.NodeOfLine(&part)) {
    tree_.FocusNode(node);
    static_cast<ITreeListDragView&>(tree_).SelectNode(*node);
  }
}

// Without a catalogue or a handler the insert is allowed; a handler has to clear can to refuse it.
bool TRoomTreeListView::AllowInsert(TCustomDatBuildPart& part) {
  TCustomCat* cat = tree_.GetCat();
  bool can = true;
  if (cat && cat->OnInsertItem) cat->OnInsertItem(*cat, &part, can);
  return can;
}

void TRoomTreeListView::ItemsInserted(const std::vector<TCustomDatBuildPart*>& inserted, TCustomDatBuildPart* focus) {
  // The refill comes first because the lookups below need nodes for the new parts.
  tree_.Refill();
  for (TCustomDatBuildPart* part : inserted)
    if (TTreeListNode* node = tree_.NodeOfLine(part))
      for (TTreeListNode* p = node->Parent(); p && !p->IsRoot(); p = p->Parent()) p->Expanded = true;
  if (TTreeListNode* node = focus ? tree_.NodeOfLine(focus) : nullptr) {
    tree_.FocusNode(node);
    static_cast<ITreeListDragView&>(tree_).SelectNode(*node);
  }
  // Marked after the focus node's SelectNode, so every inserted part that has a node ends up
  // selected whatever that call does to the selection.
  for (TCustomDatBuildPart* part : inserted)
    if (TTreeListNode* node = tree_.NodeOfLine(part)) node->Selected = true;
  tree_.viewport()->update();
}

void StartRoomTreeEditing() {
  RoomTreeViews() = [](void* control) -> std::unique_ptr<IRoomTreeView> {
    // Only the edit tree list raises CatAll's copy and paste events.
    if (!control) return nullptr;
    // The cast from void* checks nothing: control must have been passed as a TCatEditTreeList
    // pointer.
    return std::make_unique<TRoomTreeListView>(*static_cast<TCatEditTreeList*>(control));
  };
  RoomWindowPlaces().NextFloor = [](TCatEditTreeList& tree) {
    if (TDM_DatRoom* module = DM_DatRoom()) {
      TRoomTreeListView view(tree);
      CopyToNextFloor(*module, view);
    }
  };
}

void StopRoomTreeEditing() {
  RoomTreeViews() = nullptr;
  // Filled by the tree window's CreateForDialog, not by StartRoomTreeEditing.
  OpenRoomTree() = nullptr;
  RoomWindowPlaces().NextFloor = nullptr;
}

}  // namespace hqz
