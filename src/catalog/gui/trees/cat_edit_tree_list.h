#pragma once
// The editable catalogue tree list: the current item is edited in place
// with one level of cancel, new items go where the insert rule says, and
// items are deleted, copied, cut and pasted through the program's
// clipboard, moved by dragging, imported from and exported to catalogue
// files. The catalogue's events may refuse each step. The most recently
// created edit tree list still open is committed before the project is
// saved or calculated.
#include <cstdint>
#include <memory>
#include <string>

#include "catalog/gui/trees/cat_tree_list.h"
#include "shell/gui/action_targets.h"

namespace hqz {

class TFileDialog;

class TCatEditTreeList : public TCatTreeList, public IActionTarget {
  Q_OBJECT
 public:
  explicit TCatEditTreeList(QWidget* parent = nullptr);
  ~TCatEditTreeList() override;

  // Node moves by dragging within the tree.
  bool DefaultDrag = true;
  // New items are edited in their own dialog at once (and dropped unless
  // it ends with OK) instead of in place.
  bool EditsInDialog = false;

  // ---- capability checks ----
  bool CanInsert() const;
  bool HasFocused() const;
  bool CanCancelEdit() const;
  bool CanLoad() const;
  bool CanStore() const;
  bool CanDelete() const;
  bool CanCopy() const;
  bool CanPaste() const;
  bool CanCut() const;
  bool CanSelectAll() const;

  // ---- editing ----
  // Stores the item being edited (check only); false when it is refused
  // (an empty symbol), true when there is nothing to commit.
  bool CommitCurrent();
  bool CommitBeforeFilter() override { return CommitCurrent(); }
  // The catalogue's new item at the focused place, as a child of a group.
  void InsertNew();
  // The node index of the inserted item, -1 when refused; without Item a
  // new one with its symbol cleared. A negative index counts as 0, one
  // beyond the nodes as the focused node.
  int32_t InsertItemAt(int32_t index, std::unique_ptr<TCatItem> item, bool asChild);
  // The same, then the catalogue's OnLoadedNewItem.
  int32_t InsertLoadedItem(int32_t index, std::unique_ptr<TCatItem> item);
  // The item's own edit dialog; the item restored unless it ends with OK.
  // 0 when the focus could not move to the item.
  int32_t EditItem(TCatItem* item);
  // Writes the saved copy back over the edited item.
  bool CancelEdit();
  TCatItem* EditedItem() const { return edited_; }
  const TCatItem* SavedCopy() const { return savedCopy_.get(); }

  // ---- item transfer ----
  void DeleteSelected(bool ask);
  void CopyToClipboard();
  void Cut(bool ask);
  void PasteFromClipboard();
  // An empty file name asks with the open dialog.
  void LoadItemsFromFile(int32_t index, const std::string& fileName);
  // An empty file name asks with the save dialog.
  void StoreSelectedToFile(const std::string& fileName);
  void SelectAllNodes();

  bool DoChangeItem(int32_t previousIndex) override;
  // The handed-out index forgotten, the focus renewed, the data version
  // raised and the catalogue's OnMovedItems fired after a drag.
  void DoEndDrag();

  // ---- IActionTarget ----
  TActionTargetKind ActionTargetKind() const override { return TActionTargetKind::CatTreeList; }
  bool ActionEnabled(TActionCommand command) const override;
  void RunAction(TActionCommand command, int32_t value) override;

 protected:
  void startDrag(Qt::DropActions actions) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Hands the edited item back (check only: nothing new is handed out).
  bool ChangeItem(int32_t previousIndex, bool checkOnly);
  // The item's node goes, unless the catalogue's OnDeleteItem keeps it
  // while DeleteSelected runs or nodes under it stay; the item leaves the
  // catalogue and is freed first.
  bool DeleteNode(TTreeListNode& node);
  // A new item from the catalogue, null without OnGetNewItem.
  std::unique_ptr<TCatItem> NewItem() const;
  // Keeps a copy of the item when it may be edited.
  void TakeSavedCopy(TCatItem* item);
  // The duplicate question of an import: true with the item renamed when
  // it is to be inserted; Stop set for Cancel.
  bool AcceptDuplicate(TCatItem& item, int& sticky, bool& stop);
  TFileDialog& FileDialog();

  TCatItem* edited_ = nullptr;  // not owned
  std::unique_ptr<TCatItem> savedCopy_;
  std::unique_ptr<TFileDialog> fileDialog_;
  bool deleting_ = false;
  bool changing_ = false;
};

// The most recently created edit tree list still open; null when none.
TCatEditTreeList* ActiveEditTreeList();
// Installs the shell's catalogue commit before saving and calculating:
// CommitCurrent of the active edit tree list.
void InstallCatTreeCommit();

}  // namespace hqz
