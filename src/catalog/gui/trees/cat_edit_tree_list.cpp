/*
 * Lets the user edit, insert, delete, copy, paste, import, export and drag the items of a
 * catalogue shown as a tree. Focus changes and explicit commits meet in ChangeItem, which hands
 * the edited item back to the catalogue, refuses an empty symbol where the catalogue forbids it,
 * and on a focus change takes up the next item with a copy for cancelling. New, pasted and
 * imported items all go through InsertItemAt, and removals through DeleteNode. Bulk steps raise
 * the shared changing_ flag so that focus moves in between do not start a hand-over. The
 * catalogue's own handlers can veto or follow many of these steps, and the command switch at the
 * end maps user actions to them.
 */
#include "catalog/gui/trees/cat_edit_tree_list.h"

#include <QDropEvent>
#include <algorithm>
#include <unordered_set>
#include <vector>

#include "catalog/cats/cat_collection.h"
#include "catalog/cats/cat_edit_texts.h"
#include "catalog/cats/cat_paste.h"
#include "catalog/cats/cat_transfer.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/gui/lists/cat_file_transfer.h"
#include "catalog/gui/trees/cat_insert_position.h"
#include "controls/gui/trees/tree_list_model.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/collections/object_collection.h"
#include "core/desktop/object_clipboard.h"
#include "core/gui/file_dialogs.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "shell/shell_globals.h"

namespace hqz {
namespace {

// An imported item's symbol exists: catalogue caption, symbol, proposed symbol.
constexpr uint32_t kMsgInsertRenamedDuplicate = 2061;

// The edit tree lists in the order they were created.
std::vector<TCatEditTreeList*>& EditTreeLists() {
  // The pointers are not owned; each tree adds itself in its constructor and removes itself in its
  // destructor.
  static std::vector<TCatEditTreeList*> lists;
  return lists;
}

std::unique_ptr<TCatItem> CopyOf(const TCatItem& item) {
  std::unique_ptr<TStreamableObject> copy;
  item.GetCopy(copy);
  return std::unique_ptr<TCatItem>(AsCatItem(copy.release()));
}

// Writes Source's fields over Item, which keeps its place, node and list.
void WriteOver(TCatItem& item, const TCatItem& source) {
  // The unique_ptr only borrows the item, because GetCopy takes its target in that form. The
  // release below must stay, or the borrowed item would be deleted here.
  std::unique_ptr<TStreamableObject> target(&item);
  source.GetCopy(target);
  static_cast<void>(target.release());
}

bool AllowsDelete(const TCatItem* item) { return item && !item->GetPredefinied(); }
bool AllowsCopy(const TCatItem* item) { return item != nullptr; }

// Sets a flag for its lifetime.
class TFlagScope {
 public:
  explicit TFlagScope(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
  // Restoring the earlier value instead of false lets scopes nest: when ChangeItem refocuses
  // inside its own guard, the inner scope ends with changing_ still true.
  ~TFlagScope() { flag_ = saved_; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& flag_;
  bool saved_;
};

// Keeps the tree from repainting for its lifetime.
class TTreeLock {
 public:
  explicit TTreeLock(TQKCustomcxTreeList& tree) : tree_(tree) { tree_.BeginUpdate(); }
  ~TTreeLock() { tree_.EndUpdate(); }
  TTreeLock(const TTreeLock&) = delete;
  TTreeLock& operator=(const TTreeLock&) = delete;

 private:
  TQKCustomcxTreeList& tree_;
};

}  // namespace

TCatEditTreeList::TCatEditTreeList(QWidget* parent) : TCatTreeList(parent) {
  // ChangeItem returns at once when this is false, so commit and cancel depend on it.
  NeedAllItemData = true;
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  EditTreeLists().push_back(this);
}

TCatEditTreeList::~TCatEditTreeList() {
  std::vector<TCatEditTreeList*>& lists = EditTreeLists();
  // Removal works at any position: closing an older tree leaves the newest active, and closing the
  // newest makes the one created before it active.
  lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
}

TCatEditTreeList* ActiveEditTreeList() {
  const std::vector<TCatEditTreeList*>& lists = EditTreeLists();
  return lists.empty() ? nullptr : lists.back();
}

void InstallCatTreeCommit() {
  ShellGlobals().CommitCatalogueEdit = [] {
    // The tree is looked up on each call, so the hook never holds on to a closed one. Without an
    // edit tree the commit counts as successful.
    TCatEditTreeList* tree = ActiveEditTreeList();
    return !tree || tree->CommitCurrent();
  };
}

// ---- capability checks ----

bool TCatEditTreeList::CanInsert() const {
  const TCustomCat* cat = GetCat();
  return cat && cat->IsEditMode() && cat->HasInsertHandler();
}

bool TCatEditTreeList::HasFocused() const { return FocusedNode() != nullptr; }

bool TCatEditTreeList::CanCancelEdit() const {
  const TCustomCat* cat = GetCat();
  // Items that are not editable, and index stubs, get no saved copy, so cancelling is not offered
  // for them.
  return cat && cat->IsEditMode() && FocusedNode() && edited_ && savedCopy_;
}

bool TCatEditTreeList::CanLoad() const {
  const TCustomCat* cat = GetCat();
  return cat && cat->IsEditMode() && cat->HasLoadHandlers();
}

bool TCatEditTreeList::CanStore() const {
  const TCustomCat* cat = GetCat();
  // Exporting needs no edit mode, unlike importing.
  return cat && cat->HasStoreHandler() && selectionModel()->hasSelection();
}

bool TCatEditTreeList::CanDelete() const {
  const TCustomCat* cat = GetCat();
  if (!cat || !cat->IsEditMode()) return false;
  // One deletable row is enough; DeleteSelected takes the refused ones out of the selection.
  for (const QModelIndex& row : selectionModel()->selectedRows(0))
    if (AllowsDelete(NodeItem(NodeOf(row)))) return true;
  return false;
}

bool TCatEditTreeList::CanCopy() const {
  const TCustomCat* cat = GetCat();
  if (!cat || !cat->HasClipboardCode()) return false;
  for (const QModelIndex& row : selectionModel()->selectedRows(0))
    if (AllowsCopy(NodeItem(NodeOf(row)))) return true;
  return false;
}

bool TCatEditTreeList::CanPaste() const {
  const TCustomCat* cat = GetCat();
  return cat && cat->CanPaste();
}

bool TCatEditTreeList::CanCut() const {
  const TCustomCat* cat = GetCat();
  // A row that may be deleted has an item and may thus be copied too, so what CanCopy adds here is
  // the test for a clipboard code.
  return cat && cat->IsEditMode() && CanCopy() && CanDelete();
}

bool TCatEditTreeList::CanSelectAll() const {
  return selectionMode() == QAbstractItemView::ExtendedSelection && Nodes().Count() > 1;
}

// ---- editing ----

std::unique_ptr<TCatItem> TCatEditTreeList::NewItem() const {
  TCustomCat* cat = GetCat();
  std::unique_ptr<TCatItem> item;
  if (cat && cat->OnGetNewItem) cat->OnGetNewItem(*cat, item);
  return item;
}

void TCatEditTreeList::TakeSavedCopy(TCatItem* item) {
  // The old copy goes first, so an item that may not be edited never leaves the previous item's
  // copy behind.
  savedCopy_.reset();
  if (item && item->IsEditable() && !IsIndexStub(item)) savedCopy_ = CopyOf(*item);
}

bool TCatEditTreeList::CommitCurrent() {
  if (!FocusedNode()) return true;
  // The index of a focused node is not negative, so the symbol check in ChangeItem applies.
  return ChangeItem(TreeListFocusedAbsoluteIndex(), true);
}

bool TCatEditTreeList::DoChangeItem(int32_t previousIndex) { return ChangeItem(previousIndex, false); }

// Returns false only when the edited item is refused for its symbol. A check-only call validates
// the current item and leaves it in editing; a full call also takes up the newly focused item.
bool TCatEditTreeList::ChangeItem(int32_t previousIndex, bool checkOnly) {
  TCustomCat* cat = GetCat();
  // Focus moves and handlers can lead back here while a change is running. Such nested calls
  // report success and do nothing, as do calls made while a cell editor is open.
  if (changing_ || state() == QAbstractItemView::EditingState || !cat || !NeedAllItemData) return true;
  TFlagScope guard(changing_);
  // A check-only call notifies the catalogue here, a full change further down, so neither path
  // does it twice.
  if (checkOnly && edited_) cat->ItemSelChange(edited_, true);
  TTreeListNode* focused = FocusedNode();
  // Here there is nothing to edit in place: the edited item and its copy are let go, and a full
  // change is left to the base class.
  if (Nodes().Count() == 0 || !cat->IsEditMode() || IsIndexStub(NodeItem(focused))) {
    edited_ = nullptr;
    savedCopy_.reset();
    return checkOnly || TCatTreeList::DoChangeItem(previousIndex);
  }
  const bool dragOn = dragEnabled();
  setDragEnabled(false);
  // Dragging is off during the hand-over, and the destructor puts the former setting back on every
  // return, the refusal included.
  struct TDragBack {
    TCatEditTreeList& tree;
    bool on;
    ~TDragBack() { tree.setDragEnabled(on); }
  } dragBack{*this, dragOn};
  if (edited_ && NodeItem(focused) == edited_) edited_->Pack();
  // A negative previous index means that no earlier item is to be handed back; CancelEdit uses
  // this with -1.
  if (previousIndex >= 0 && edited_) {
    if (!checkOnly) cat->ItemSelChange(edited_, true);
    // The symbol is trimmed first, so one made of blanks alone counts as empty.
    if (!cat->AllowEmptySymbols && TrimStr(edited_->GetSymbol()).empty()) {
      ShowErrorId(kTextNoItemSymbol);
      Drag().EndDrag();
      edited_->Pack();
      // The refused item remains the edited one, so the notification given with true is followed
      // by one with false.
      cat->ItemSelChange(edited_, false);
      // On a focus change the focus goes back to the refused item. On a commit it is usually there
      // already and is left alone.
      if (TTreeListNode* node = NodeOfLine(edited_); node && node != focused) {
        TFlagScope refocus(changing_);
        FocusNode(node);
      }
      return false;
    }
    edited_->Pack();
  }
  // A commit keeps edited_ and the saved copy as they are, so CancelEdit still returns to the
  // state in which the item was taken up, not to the last commit.
  if (checkOnly) return true;
  // The focus is read again, because the catalogue calls above may have moved it.
  TCatItem* item = NodeItem(FocusedNode());
  if (OnChangeItem) OnChangeItem(*this, item);
  TellCatalogue(item);
  // The copy is taken after the handlers have run, so whatever they change in the item belongs to
  // the state that cancelling restores.
  TakeSavedCopy(item);
  edited_ = item;
  return true;
}

int32_t TCatEditTreeList::InsertItemAt(int32_t index, std::unique_ptr<TCatItem> item, bool asChild) {
  TCustomCat* cat = GetCat();
  if (!cat || !cat->IsEditMode()) return -1;
  if (index < 0) index = 0;
  const bool created = !item;
  if (created) {
    item = NewItem();
    if (!item) return -1;
    item->SetDisplaySymbol({});
  }
  bool allow = true;
  if (cat->OnInsertItem) cat->OnInsertItem(*cat, item.get(), allow);
  if (!allow) return created ? -1 : IndexOfItem(item.get());
  // The pointer and the level are read before the move below empties the unique_ptr.
  TCatItem* raw = item.get();
  const int32_t level = raw->GetTreeLevel();
  // The catalogue takes ownership and gets the item at its end; the place in the tree is worked
  // out separately, and the node merely points to the item.
  cat->InsertItemAt(cat->GetCount(), std::move(item));
  TTreeListNode* reference = Nodes().NodeAt(index);
  if (!reference) reference = FocusedNode();
  const TCatInsertPlace place =
      CatInsertPlace(Nodes(), reference, FocusedNode(), level, asChild, CoreGlobals().InsertNewItemBefore);
  TTreeListNode& node = Model().InsertNode(*place.Parent, place.Index, raw);
  // A collapsed parent would hide the new node.
  if (place.ExpandParent) setExpanded(IndexOf(place.Parent), true);
  return node.AbsoluteIndex();
}

int32_t TCatEditTreeList::InsertLoadedItem(int32_t index, std::unique_ptr<TCatItem> item) {
  const int32_t at = InsertItemAt(index, std::move(item), false);
  TCustomCat* cat = GetCat();
  if (at >= 0 && cat && cat->OnLoadedNewItem) {
    // The item is fetched from its node because the unique_ptr has been moved away.
    TCatItem* loaded = NodeItem(Nodes().NodeAt(at));
    cat->OnLoadedNewItem(*cat, loaded);
  }
  return at;
}

void TCatEditTreeList::InsertNew() {
  TCustomCat* cat = GetCat();
  // An edited item with a forbidden empty symbol stops the insertion, so the user has to name it
  // before adding another.
  if (!cat || !CommitCurrent()) return;
  clearSelection();
  // Since the item is made here, InsertItemAt treats it as given and does not clear its symbol.
  std::unique_ptr<TCatItem> item = NewItem();
  if (!item) return;
  // Without a focused node the index is -1, which becomes 0.
  const int32_t at = std::max(TreeListFocusedAbsoluteIndex(), 0);
  int32_t index = -1;
  if (EditsInDialog) {
    index = InsertItemAt(at, std::move(item), true);
    TCatItem* inserted = NodeItem(Nodes().NodeAt(index));
    if (inserted && EditItem(inserted) != idOK) {
      // The node is looked up again, as the dialog may have changed the tree. Outside
      // DeleteSelected the deletion does not ask OnDeleteItem.
      if (TTreeListNode* node = NodeOfLine(inserted)) DeleteNode(*node);
      return;
    }
  } else {
    const bool sorted = cat->GetSorted();
    // The sorted flag is off just for the insertion and then gets its former value back.
    cat->SetSortedQuiet(false);
    index = InsertItemAt(at, std::move(item), true);
    cat->SetSortedQuiet(sorted);
  }
  if (TTreeListNode* node = Nodes().NodeAt(index)) FocusNode(node);
}

int32_t TCatEditTreeList::EditItem(TCatItem* item) {
  TCustomCat* cat = GetCat();
  if (!cat || !item) return 0;
  if (item != edited_) {
    // Another item can be opened only after the current one is accepted; a refusal returns 0,
    // which callers see as not OK.
    if (!CommitCurrent()) return 0;
    if (TTreeListNode* node = NodeOfLine(item)) FocusNode(node);
  }
  // This copy is separate from savedCopy_: dismissing the dialog undoes the dialog's changes
  // alone, while savedCopy_ reaches back to when the item was taken up.
  const std::unique_ptr<TCatItem> copy = CopyOf(*item);
  const bool modified = cat->GetModified();
  const int32_t result = item->Edit(nullptr);
  if (result != idOK) {
    WriteOver(*item, *copy);
    // A dismissed dialog must not leave the catalogue marked as modified, but an earlier mark has
    // to survive.
    cat->SetModified(modified);
    return result;
  }
  cat->SetModified(true);
  if (TTreeListNode* node = NodeOfLine(item)) FocusNode(node);
  return result;
}

bool TCatEditTreeList::CancelEdit() {
  TCustomCat* cat = GetCat();
  if (!cat || !cat->IsEditMode() || !edited_ || !savedCopy_) return false;
  TCatItem* item = edited_;
  if (cat->OnBeforeCancelEdit) cat->OnBeforeCancelEdit(*cat, item);
  WriteOver(*item, *savedCopy_);
  if (cat->OnAfterCancelEdit) cat->OnAfterCancelEdit(*cat, item);
  savedCopy_.reset();
  // Clearing edited_ before DoChangeItem keeps the restored item from being handed back as if it
  // had been edited. DoChangeItem then takes up the focused item afresh, with a new copy.
  edited_ = nullptr;
  if (TTreeListNode* node = NodeOfLine(item)) Model().RowChanged(*node);
  DoChangeItem(-1);
  ShowItemData();
  return true;
}

// ---- deleting ----

bool TCatEditTreeList::DeleteNode(TTreeListNode& node) {
  TCustomCat* cat = GetCat();
  TCatItem* item = NodeItem(&node);
  // The catalogue is asked only while DeleteSelected runs; dropping a new item after its dialog
  // passes without a question.
  if (item && cat && deleting_) {
    bool allow = true;
    if (cat->OnDeleteItem) cat->OnDeleteItem(*cat, item, allow);
    if (!allow) return false;
  }
  // A node that keeps a child keeps its own item too: nothing is lost.
  if (node.HasChildren()) return false;
  if (item) {
    // Both must be cleared before the item is freed, or edited_ would point to freed memory.
    if (item == edited_) {
      edited_ = nullptr;
      savedCopy_.reset();
    }
    // The node lets go of the item before the catalogue frees it, so the node never holds a
    // dangling pointer.
    node.SetLine(nullptr);
    if (TCustomCat* owner = item->GetCat()) owner->FreeItem(item);
  }
  Model().RemoveNode(node);
  return true;
}

// Works in three passes: collect the nodes and show them as selected, ask, then delete from the
// end and move the focus to a node that stays.
void TCatEditTreeList::DeleteSelected(bool ask) {
  TCustomCat* cat = GetCat();
  if (!cat || !cat->IsEditMode()) return;
  std::vector<TTreeListNode*> doomed;  // in tree order
  {
    TTreeLock lock(*this);
    TTreeListNode* skipUntil = nullptr;  // the subtree being taken whole
    for (TTreeListNode* n = Nodes().First(); n; n = n->NextInDisplayOrder()) {
      // Nodes under a collected node come along even if they are not selected themselves.
      if (skipUntil && skipUntil->Contains(*n)) {
        doomed.push_back(n);
        continue;
      }
      skipUntil = nullptr;
      if (!n->Selected) continue;
      // Only a node whose item refuses deletion is skipped; a node without an item may go.
      if (!AllowsDelete(NodeItem(n)) && NodeItem(n)) {
        selectionModel()->select(IndexOf(n), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        continue;
      }
      doomed.push_back(n);
      skipUntil = n;
    }
    // The selection is widened before the question, so the user sees everything that would go.
    for (TTreeListNode* n : doomed) SelectNode(*n);
  }
  if (doomed.empty()) return;
  if (ask && AskYesNoCancelId(kTextDeleteSelectedItems) != idYes) return;
  savedCopy_.reset();
  edited_ = nullptr;
  TTreeListNode* before = doomed.front()->PrevInDisplayOrder();
  while (before && std::find(doomed.begin(), doomed.end(), before) != doomed.end())
    before = before->PrevInDisplayOrder();
  // The line is remembered rather than the node, and is used to find the node again afterwards.
  // With A, B, C and the last two deleted, the focus goes to A; if A goes as well, it falls to the
  // first node left.
  const TLinesItem* stay = before ? before->Line() : nullptr;
  {
    TTreeLock lock(*this);
    // With a group G over a and b, doomed holds G, a, b and the deletion runs b, a, G. If
    // OnDeleteItem keeps a, G still has a child and stays too.
    TFlagScope deleting(deleting_);
    TFlagScope quiet(changing_);
    // Deepest last in tree order goes first, so that a group goes after its items.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) DeleteNode(**it);
  }
  cat->SetModified(true);
  TTreeListNode* focus = NodeOfLine(stay);
  if (!focus) focus = Nodes().First();
  // The index handed out earlier may now belong to another node, so it is forgotten before the
  // focus is set.
  ForgetHandedOut();
  if (focus) FocusNode(focus);
  SelectionChanged();
  if (cat->OnDeletedItems) cat->OnDeletedItems(*cat);
}

// ---- the clipboard ----

void TCatEditTreeList::CopyToClipboard() {
  TCustomCat* cat = GetCat();
  if (!cat || !cat->HasClipboardCode()) return;
  bool allow = true;
  if (cat->OnCopyItems) cat->OnCopyItems(*cat, this, allow);
  if (!allow) return;
  auto payload = std::make_unique<TCollectionClipboardData>(cat->GetClipboardCode());
  // An item can be reached twice, once under a selected collapsed group and once as a selected
  // node itself; the second insertion fails and the item is copied only once.
  std::unordered_set<const TCatItem*> taken;
  const auto add = [&](TTreeListNode& node) {
    TCatItem* item = NodeItem(&node);
    if (!AllowsCopy(item) || !taken.insert(item).second) return;
    // The level comes from the node, where the item now stands. InsertItemAt reads it again when
    // the copy is pasted.
    item->SetTreeLevel(node.Level());
    std::unique_ptr<TCatItem> copy = CopyOf(*item);
    // The copy must not refer to this catalogue, as the clipboard may outlive it.
    copy->ForgetCat();
    copy->SetTreeLevel(node.Level());
    payload->Add(std::move(copy));
  };
  for (TTreeListNode* n = Nodes().First(); n; n = n->NextInDisplayOrder()) {
    if (!n->Selected) continue;
    add(*n);
    // A collapsed group takes everything under it along.
    if (n->Expanded) continue;
    // A subtree is contiguous in this order, so the first node outside the group ends the loop.
    for (TTreeListNode* d = n->NextInDisplayOrder(); d && n->Contains(*d); d = d->NextInDisplayOrder()) add(*d);
  }
  // With nothing to copy, the clipboard keeps its earlier content.
  if (payload->Collection().Count() == 0) return;
  try {
    ObjectClipboard().SetData(std::move(payload));
  } catch (const Exception& e) {
    ShowError(e.Message());
  }
}

void TCatEditTreeList::Cut(bool ask) {
  CopyToClipboard();
  DeleteSelected(ask);
}

void TCatEditTreeList::PasteFromClipboard() {
  TCustomCat* cat = GetCat();
  if (!cat || !cat->IsEditMode() || !cat->HasClipboardCode()) return;
  TCustomClipboard& clipboard = ObjectClipboard();
  if (!clipboard.CheckType(cat->GetClipboardCode(), true)) return;
  // A catalogue that pastes its own stream payloads takes over before the
  // collection is looked for.
  bool allow = true;
  if (cat->OnPasteItems) cat->OnPasteItems(*cat, this, allow);
  if (!allow) return;
  // Data of another class gives null here and is ignored.
  auto* payload = dynamic_cast<TCollectionClipboardData*>(clipboard.GetData());
  if (!payload) return;
  const bool before = CoreGlobals().InsertNewItemBefore;
  // Lines are kept instead of indices, since each insertion can shift the indices of the nodes
  // after it.
  std::vector<const TLinesItem*> pasted;
  {
    TTreeLock lock(*this);
    TFlagScope quiet(changing_);
    int32_t at = std::max(TreeListFocusedAbsoluteIndex(), 0);
    const TObjectCollection& objects = payload->Collection();
    for (int32_t i = 0; i < objects.Count(); ++i) {
      const TCatItem* source = AsCatItem(objects.At(i));
      if (!source) continue;
      // The clipboard keeps its own object, so the same content can be pasted again.
      std::unique_ptr<TCatItem> copy = PastedCopy(*cat, *source);
      if (!copy) continue;
      const TLinesItem* line = copy.get();
      const int32_t index = InsertLoadedItem(at, std::move(copy));
      if (index < 0) continue;
      pasted.push_back(line);
      // The next item goes after this one, or before the same node.
      at = before ? index + 1 : index;
    }
  }
  if (pasted.empty()) return;
  cat->SetModified(true);
  clearSelection();
  for (const TLinesItem* line : pasted)
    if (TTreeListNode* node = NodeOfLine(line)) ExpandNode(node);
  // Inserting before puts the focus on the first pasted item, inserting after on the last.
  if (TTreeListNode* focus = NodeOfLine(before ? pasted.front() : pasted.back())) FocusNode(focus);
  // The rows are selected after the focus has moved, so that the move cannot undo the selection.
  for (const TLinesItem* line : pasted)
    if (TTreeListNode* node = NodeOfLine(line)) SelectNode(*node);
  if (OnChange) OnChange(*this);
  if (cat->OnLoadedItems) cat->OnLoadedItems(*cat);
}

// ---- files ----

TFileDialog& TCatEditTreeList::FileDialog() {
  // The dialog is created on first use and then shared by import and export.
  if (!fileDialog_) fileDialog_ = std::make_unique<TFileDialog>(this);
  return *fileDialog_;
}

bool TCatEditTreeList::AcceptDuplicate(TCatItem& item, int& sticky, bool& stop) {
  // The caller must have made sure that a catalogue is set.
  TCustomCat& cat = *GetCat();
  const std::string symbol = item.GetSymbol();
  if (cat.AllowDuplicates || !cat.FindByDisplaySymbol(symbol)) return true;
  const std::string proposal = cat.MakeUniqueSymbol(symbol, false);
  // Sticky is 0 until the user answers for all items. After "yes to all" each later duplicate
  // still gets its own proposed symbol, but no question is asked.
  int answer = sticky;
  if (answer == 0) answer = AskYesToAllNoToAllId(kMsgInsertRenamedDuplicate, {cat.Caption, symbol, proposal});
  if (answer == idYesToAll || answer == idNoToAll) sticky = answer;
  if (answer == idCancel) stop = true;
  // No, no to all and cancel all leave the item out; only cancel also ends the import.
  if (answer != idYes && answer != idYesToAll) return false;
  item.SetDisplaySymbol(proposal);
  return true;
}

void TCatEditTreeList::LoadItemsFromFile(int32_t index, const std::string& fileName) {
  TCustomCat* cat = GetCat();
  if (!cat || !CanLoad() || !CommitCurrent()) return;
  TCatImportSource source = CatalogueToImport(*cat, fileName, FileDialog());
  if (!source.Items) return;
  std::vector<std::unique_ptr<TCatItem>> loaded = source.Items->ReleaseItems();
  bool inserted = false;
  {
    TTreeLock lock(*this);
    TFlagScope quiet(changing_);
    // A negative index stands for the focused node, or 0 when there is none.
    int32_t at = index >= 0 ? index : std::max(TreeListFocusedAbsoluteIndex(), 0);
    int sticky = 0;
    bool stop = false;
    for (std::unique_ptr<TCatItem>& item : loaded) {
      if (!item) continue;
      // The item still refers to the catalogue it was read into and is detached before it joins
      // this one.
      item->ForgetCat();
      // Each item is checked after the earlier ones are in, so two equal symbols within one file
      // are noticed as well.
      if (!AcceptDuplicate(*item, sticky, stop)) {
        // Items inserted before the cancel stay; the rest are freed together with the vector.
        if (stop) break;
        continue;
      }
      const int32_t placed = InsertLoadedItem(at, std::move(item));
      if (placed < 0) continue;
      inserted = true;
      // Inserting before node 3 puts the item at 3 and moves that node to 4, so the next index is
      // 4 and the file's order is kept. Inserting after, the next item follows the one just
      // placed.
      at = CoreGlobals().InsertNewItemBefore ? placed + 1 : placed;
    }
  }
  if (!inserted) return;
  cat->SetModified(true);
  if (OnChange) OnChange(*this);
  if (cat->OnLoadedItems) cat->OnLoadedItems(*cat);
}

void TCatEditTreeList::StoreSelectedToFile(const std::string& fileName) {
  TCustomCat* cat = GetCat();
  if (!cat || !CanStore()) return;
  std::string name;
  TFileVerInfo* info = nullptr;
  if (!CatalogueExportTarget(*cat, fileName, FileDialog(), name, info)) return;
  std::vector<TCatItem*> items;
  for (TTreeListNode* n = Nodes().First(); n; n = n->NextInDisplayOrder())
    if (n->Selected)
      if (TCatItem* item = NodeItem(n)) {
        // The level is refreshed from the tree, so that the exported items carry their present
        // depth.
        item->SetTreeLevel(n->Level());
        items.push_back(item);
      }
  WriteItemsToCatalogueFile(*cat, items, name, *info);
}

void TCatEditTreeList::SelectAllNodes() {
  if (!CanSelectAll()) return;
  selectAll();
  setFocus();
}

// ---- dragging ----

void TCatEditTreeList::startDrag(Qt::DropActions actions) {
  // Returning without calling the base means that no drag begins.
  if (!DefaultDrag) return;
  TCatTreeList::startDrag(actions);
}

void TCatEditTreeList::dropEvent(QDropEvent* event) {
  TCatTreeList::dropEvent(event);
  // The base class moves the nodes first; the clean-up needs the finished order.
  DoEndDrag();
}

void TCatEditTreeList::DoEndDrag() {
  ForgetHandedOut();
  if (TTreeListNode* node = FocusedNode()) {
    // The focus is only renewed after a move, so the flag keeps it from running a hand-over.
    TFlagScope quiet(changing_);
    FocusNode(node);
  }
  ++CoreGlobals().DataVersion;
  if (TCustomCat* cat = GetCat(); cat && cat->OnMovedItems) cat->OnMovedItems(*cat);
}

// ---- IActionTarget ----

bool TCatEditTreeList::ActionEnabled(TActionCommand command) const {
  // Each command listed here needs its counterpart in RunAction, and both must lead to the same
  // operation.
  switch (command) {
    case TActionCommand::Copy: return CanCopy();
    case TActionCommand::Cut: return CanCut();
    case TActionCommand::Paste: return CanPaste();
    case TActionCommand::Delete:
    case TActionCommand::ListDelete: return CanDelete();
    case TActionCommand::InsertRow:
    case TActionCommand::ListInsert: return CanInsert();
    case TActionCommand::SelectAll:
    case TActionCommand::ListSelectAll: return CanSelectAll();
    case TActionCommand::Undo:
    case TActionCommand::ListCancel: return CanCancelEdit();
    case TActionCommand::ListOk: return HasFocused();
    case TActionCommand::ListOpen: return CanLoad();
    case TActionCommand::ListSave: return CanStore();
    default: return false;
  }
}

// ActionEnabled is not consulted here; the methods called test their own conditions.
void TCatEditTreeList::RunAction(TActionCommand command, int32_t /*value*/) {
  switch (command) {
    case TActionCommand::Copy: CopyToClipboard(); break;
    case TActionCommand::Cut: Cut(true); break;
    case TActionCommand::Paste: PasteFromClipboard(); break;
    case TActionCommand::Delete:
    case TActionCommand::ListDelete: DeleteSelected(true); break;
    case TActionCommand::InsertRow:
    case TActionCommand::ListInsert: InsertNew(); break;
    case TActionCommand::SelectAll:
    case TActionCommand::ListSelectAll: SelectAllNodes(); break;
    case TActionCommand::Undo:
    case TActionCommand::ListCancel: CancelEdit(); break;
    case TActionCommand::ListOk: CommitCurrent(); break;
    // The -1 means the focused place, and the empty name brings up the file dialog.
    case TActionCommand::ListOpen: LoadItemsFromFile(-1, {}); break;
    case TActionCommand::ListSave: StoreSelectedToFile({}); break;
    default: break;
  }
}

}  // namespace hqz
