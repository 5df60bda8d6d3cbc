#include "catalog/gui/trees/cat_edit_tree_list.h"

#include "catalog/cats/custom_cat.h"

namespace hqz {

TCatEditTreeList::TCatEditTreeList(QWidget* parent) : TCatTreeList(parent) { NeedAllItemData = true; }
TCatEditTreeList::~TCatEditTreeList() = default;
bool TCatEditTreeList::InsertNewItemBefore() { return false; }
void TCatEditTreeList::SetInsertNewItemBefore(bool) {}
bool TCatEditTreeList::CanInsert() const { return false; }
bool TCatEditTreeList::HasFocused() const { return false; }
bool TCatEditTreeList::CanCancelEdit() const { return false; }
bool TCatEditTreeList::CanLoad() const { return false; }
bool TCatEditTreeList::CanStore() const { return false; }
bool TCatEditTreeList::CanDelete() const { return false; }
bool TCatEditTreeList::CanCopy() const { return false; }
bool TCatEditTreeList::CanPaste() const { return false; }
bool TCatEditTreeList::CanCut() const { return false; }
bool TCatEditTreeList::CommitCurrent() { return true; }
void TCatEditTreeList::InsertNew() {}
int32_t TCatEditTreeList::InsertItemAt(int32_t, std::unique_ptr<TCatItem>, bool) { return -1; }
int32_t TCatEditTreeList::InsertLoadedItem(int32_t, std::unique_ptr<TCatItem>) { return -1; }
int32_t TCatEditTreeList::EditItem(TCatItem*) { return 2; }
bool TCatEditTreeList::CancelEdit() { return false; }
void TCatEditTreeList::DeleteSelected(bool) {}
void TCatEditTreeList::CopyToClipboard() {}
void TCatEditTreeList::Cut(bool) {}
void TCatEditTreeList::PasteFromClipboard() {}
void TCatEditTreeList::LoadItemsFromFile(int32_t, const std::string&) {}
void TCatEditTreeList::StoreSelectedToFile(const std::string&) {}
bool TCatEditTreeList::DoChangeItem(int32_t previousIndex) { return TCatTreeList::DoChangeItem(previousIndex); }
void TCatEditTreeList::DoEndDrag() {}
bool TCatEditTreeList::ActionEnabled(TActionCommand) const { return false; }
void TCatEditTreeList::RunAction(TActionCommand, int32_t) {}
void TCatEditTreeList::dropEvent(QDropEvent* event) { TCatTreeList::dropEvent(event); }
void TCatEditTreeList::keyPressEvent(QKeyEvent* event) { TCatTreeList::keyPressEvent(event); }
bool TCatEditTreeList::DeleteNode(TTreeListNode&) { return false; }
std::unique_ptr<TCatItem> TCatEditTreeList::NewItem() const { return nullptr; }
void TCatEditTreeList::TakeSavedCopy(TCatItem*) {}

TCatEditTreeList* ActiveEditTreeList() { return nullptr; }
void InstallCatTreeCommit() {}

}  // namespace hqz
