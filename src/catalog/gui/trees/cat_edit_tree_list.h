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

class TCatEditTreeList : public TCatTreeList, public IActionTarget {
  Q_OBJECT
 public:
  explicit TCatEditTreeList(QWidget* parent = nullptr);
  ~TCatEditTreeList() override;

  // Node moves by dragging within the tree.
  bool DefaultDrag = true;
  // The program-wide option "InsertNewItemBefore" (key "TreeList") as the
  // editing windows keep it.
  static bool InsertNewItemBefore();
  static void SetInsertNewItemBefore(bool on);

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

  // ---- editing ----
  // Stores the item being edited (check only); false when it is refused
  // (an empty symbol), true when there is nothing to commit.
  bool CommitCurrent();
  // The catalogue's new item at the focused place, as a child of a group.
  void InsertNew();
  // The node index of the inserted item, -1 when refused; without Item a
  // new one with its symbol cleared.
  int32_t InsertItemAt(int32_t index, std::unique_ptr<TCatItem> item, bool asChild);
  // The same, then the catalogue's OnLoadedNewItem.
  int32_t InsertLoadedItem(int32_t index, std::unique_ptr<TCatItem> item);
  // The item's own edit dialog; the item restored unless it ends with OK.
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

  bool DoChangeItem(int32_t previousIndex) override;
  // The catalogue link, the data version, OnMovedItems after a drag.
  void DoEndDrag();

  // ---- IActionTarget ----
  TActionTargetKind ActionTargetKind() const override { return TActionTargetKind::CatTreeList; }
  bool ActionEnabled(TActionCommand command) const override;
  void RunAction(TActionCommand command, int32_t value) override;

 protected:
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The item's node goes; with DeleteSelected running the catalogue's
  // OnDeleteItem may keep it, otherwise the item leaves the catalogue.
  bool DeleteNode(TTreeListNode& node);
  // A new item from the catalogue, null without OnGetNewItem.
  std::unique_ptr<TCatItem> NewItem() const;
  // Keeps a copy of the item when it may be edited.
  void TakeSavedCopy(TCatItem* item);

  TCatItem* edited_ = nullptr;  // not owned
  std::unique_ptr<TCatItem> savedCopy_;
  bool deleting_ = false;
  bool checking_ = false;
};

// The most recently created edit tree list still open; null when none.
TCatEditTreeList* ActiveEditTreeList();
// Installs the shell's catalogue commit before saving and calculating.
void InstallCatTreeCommit();

}  // namespace hqz
