#pragma once
// The catalogue list whose items are edited: a working copy of the current
// item is what the item form edits, stored back when another row becomes
// current; items are added, deleted, moved by dragging within the list,
// imported from a catalogue file and exported to one.
#include <memory>
#include <string>

#include "catalog/gui/lists/cat_list_box.h"
#include "core/gui/file_dialogs.h"
#include "shell/gui/action_targets.h"

namespace hqz {

class TEditCatListBox : public TCustomCatListBox, public IActionTarget {
  Q_OBJECT
 public:
  explicit TEditCatListBox(QWidget* parent = nullptr);
  ~TEditCatListBox() override;

  // Drags within the list move its rows (an unsorted list only).
  bool GetDefaultDrag() const { return defaultDrag_; }
  void SetDefaultDrag(bool on);

  bool CanInsert() const;
  bool CanDelete() const;
  bool CanLoad() const;
  bool CanStore() const;
  // The catalogue's new item; none without its event.
  std::unique_ptr<TCatItem> NewItem();
  // Item: none for a new item. The row of the item, or -1 when refused (a
  // refused given item answers its index in the catalogue).
  int32_t InsertItem(int32_t index, std::unique_ptr<TCatItem> item);
  void AddNewItem();
  bool DeleteItemAt(int32_t index);
  // Asks first.
  void DeleteSelected();
  void Resort();
  // FileName empty: asked with the open (save) dialog.
  void LoadItemsFromFile(int32_t index, const std::string& fileName);
  void StoreSelectedToFile(const std::string& fileName);
  void CancelEdit();
  // Stores the working copy and selects its row again; false when it was refused.
  bool CommitAndReselect();
  // What a drop does: the selected rows (and their items in the catalogue)
  // move, in their order, before row Target (the end for the row count).
  void MoveSelectedTo(int32_t target);
  // The copy the item form edits (owned), none outside edit mode.
  TCatItem* WorkingCopy() const { return workingCopy_.get(); }

  bool CommitBeforeFilter() override { return CommitAndReselect(); }

  // ---- IActionTarget ----
  TActionTargetKind ActionTargetKind() const override { return TActionTargetKind::CatListBox; }
  bool HandlesAction(TActionCommand command) const override;
  bool ActionEnabled(TActionCommand command) const override;
  void RunAction(TActionCommand command, int32_t value) override;

 protected:
  void DoChangeItem(int32_t previousIndex) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Stores the working copy of row Previous back; false when refused.
  bool StoreWorkingCopy(int32_t previous);
  void TakeWorkingCopy();
  // The catalogue is told that its items changed.
  void CatalogueChanged();
  bool defaultDrag_ = true;
  bool storing_ = false;
  std::unique_ptr<TCatItem> workingCopy_;
  // Made when a file is first asked for: it keeps the files chosen in it.
  std::unique_ptr<TFileDialog> fileDialog_;
  TFileDialog& FileDialog();
};

}  // namespace hqz
