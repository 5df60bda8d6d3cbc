/*
 * Keeps an editable catalogue list in step with its catalogue. In edit mode the row's item is
 * cloned into a working copy, handlers get that copy, and the item itself changes when
 * StoreWorkingCopy writes it back. Changes of row, drags, imports and explicit commits store first
 * and take a fresh copy afterwards, and a refused store stops them. Code that rearranges rows
 * blocks the list's signals and drops the copy or resets the handed-out index, so that a later
 * store cannot hit the wrong row.
 */
#include "catalog/gui/lists/edit_cat_list_box.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

#include "catalog/base/catalog_messages.h"
#include "catalog/cats/cat_edit_texts.h"
#include "catalog/cats/cat_transfer.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/gui/lists/cat_file_transfer.h"
#include "catalog/items/mat_cat_item.h"
#include "core/base/core_globals.h"
#include "core/messages/message_box.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"

namespace hqz {
namespace {

// Copy's fields written over Target, which keeps its place and its catalogue.
void WriteOver(const TCatItem& copy, TCatItem& target) {
  TCustomCat* owner = target.GetCat();
  // The pointer only borrows the target so that GetCopy can fill it. It must be released before
  // the scope ends, or it would delete an item that belongs to its catalogue.
  std::unique_ptr<TStreamableObject> dest(&target);
  copy.GetCopy(dest);
  (void)dest.release();
  if (target.GetCat() != owner) target.SetCat(owner);
}

// Starts from an empty pointer, so GetCopy has to create the object. The caller owns the result,
// and edits to it leave the item alone.
std::unique_ptr<TCatItem> CopyOf(const TCatItem& item) {
  std::unique_ptr<TStreamableObject> dest;
  item.GetCopy(dest);
  return std::unique_ptr<TCatItem>(static_cast<TCatItem*>(dest.release()));
}

bool BlankSymbol(const TCatItem& item) { return TrimStr(item.GetSymbol()).empty(); }

}  // namespace

TEditCatListBox::TEditCatListBox(QWidget* parent) : TCustomCatListBox(parent) {
  NeedAllItemData = true;
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  SetDefaultDrag(true);
}

TEditCatListBox::~TEditCatListBox() = default;

void TEditCatListBox::SetDefaultDrag(bool on) {
  defaultDrag_ = on;
  setDragEnabled(on);
  setAcceptDrops(on);
  setDropIndicatorShown(on);
  setDragDropMode(on ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
}

// ---- what can be done ----

bool TEditCatListBox::CanInsert() const { return GetCat() && GetCat()->HasInsertHandler(); }

bool TEditCatListBox::CanDelete() const {
  // Edit mode and a current item are required here; a veto by the handler comes only later, in
  // DeleteItemAt.
  const TCustomCat* cat = GetCat();
  // Items have no deletion rule of their own: the catalogue's OnDeleteItem decides.
  return cat && cat->IsEditMode() && SelectedItem();
}

bool TEditCatListBox::CanLoad() const { return GetCat() && GetCat()->HasLoadHandlers(); }

bool TEditCatListBox::CanStore() const { return GetCat() && GetCat()->HasStoreHandler() && !selectedItems().isEmpty(); }

// ---- items ----

void TEditCatListBox::CatalogueChanged() {
  TCustomCat* cat = GetCat();
  if (!cat) return;
  cat->SetModified(true);
  cat->ChangeStamp = CoreGlobals().DataVersion;
}

std::unique_ptr<TCatItem> TEditCatListBox::NewItem() {
  std::unique_ptr<TCatItem> item;
  if (TCustomCat* cat = GetCat(); cat && cat->OnGetNewItem) cat->OnGetNewItem(*cat, item);
  return item;
}

int32_t TEditCatListBox::InsertItem(int32_t index, std::unique_ptr<TCatItem> item) {
  TCustomCat* cat = GetCat();
  if (!cat || !cat->IsEditMode()) return -1;
  // The index places the row only; the catalogue's InsertItem is given no position.
  index = std::max(index, 0);
  if (!item) {
    item = NewItem();
    if (!item) return -1;
    item->SetSymbol({});
  }
  bool allow = true;
  if (cat->OnInsertItem) cat->OnInsertItem(*cat, item.get(), allow);
  if (!allow) return cat->IndexOf(item.get());
  // The reference is taken before ownership moves to the catalogue, because the row and the final
  // lookup still need the item.
  TCatItem& inserted = *item;
  const std::string text = inserted.GetSymbol();
  cat->InsertItem(std::move(item));
  InsertRow(index, inserted, text);
  // A new item without a symbol stays where it was put instead of being sorted by an empty text.
  // Sorting can move the row, so its number is looked up again for the result.
  if (!text.empty()) Resort();
  return RowOfItem(&inserted);
}

void TEditCatListBox::AddNewItem() {
  if (!CanInsert()) return;
  clearSelection();
  // A pending edit is stored first; if it is refused, no row is added and the user stays with the
  // refused item.
  if (!StoreWorkingCopy(handedOutIndex_)) return;
  const int32_t row = InsertItem(std::max(currentRow(), 0), nullptr);
  if (row < 0) return;
  {
    const QSignalBlocker block(this);
    setCurrentRow(row);
  }
  // With no copy and index -1, the selection change that follows finds nothing to store for the
  // former row.
  workingCopy_.reset();
  handedOutIndex_ = -1;
  SelectionChanged();
}

bool TEditCatListBox::DeleteItemAt(int32_t index) {
  TCustomCat* cat = GetCat();
  TCatItem* item = ItemAt(index);
  if (!cat || !item) return false;
  bool allow = true;
  if (cat->OnDeleteItem) cat->OnDeleteItem(*cat, item, allow);
  if (!allow) return false;
  // takeItem gives up ownership of the row, so it is deleted here. The row goes before its item is
  // freed, so no row is left pointing at a freed item.
  delete takeItem(index);
  // The item is freed by its own catalogue, which for an item of a linked catalogue is not the one
  // shown.
  if (TCustomCat* owner = item->GetCat()) owner->FreeItem(item);
  return true;
}

void TEditCatListBox::DeleteSelected() {
  TCustomCat* cat = GetCat();
  if (!cat || selectedItems().isEmpty()) return;
  if (AskYesNoCancelId(kTextDeleteSelectedItems) != idYes) return;
  const int32_t current = currentRow();
  // Pending edits are dropped, not stored: the copy's row may be among those deleted, and the
  // handed-out pointer must not outlive the copy.
  workingCopy_.reset();
  SetHandedOut(nullptr);
  handedOutIndex_ = -1;
  {
    const QSignalBlocker block(this);
    // Runs from the end so that a removal does not shift rows still to be visited: with rows 2 and
    // 4 selected, 4 goes first and 2 keeps its number. A row whose deletion is vetoed stays.
    for (int32_t row = count() - 1; row >= 0; --row)
      if (item(row)->isSelected()) DeleteItemAt(row);
    // The current row is limited to what is left: with five rows, row 4 current and two deleted,
    // row 2 becomes current.
    if (count() > 0) setCurrentRow(std::min(current, count() - 1));
  }
  CatalogueChanged();
  SelectionChanged();
}

void TEditCatListBox::Resort() {
  if (!GetSorted()) return;
  // The text is remembered instead of the row number, which sorting makes meaningless.
  const std::string text = RowText(currentRow());
  SortRows();
  if (!IsMultiSelect()) return;
  const int32_t row = RowOfText(text);
  if (row < 0) return;
  const QSignalBlocker block(this);
  setCurrentRow(row);
}

// ---- the working copy ----

void TEditCatListBox::TakeWorkingCopy() {
  TCustomCat* cat = GetCat();
  TCatItem* item = SelectedItem();
  // A copy still held here stays alive until the method returns, so handlers told of the new copy
  // run before the old one is destroyed.
  std::unique_ptr<TCatItem> former = std::move(workingCopy_);
  // An index stub is replaced by its full item first, otherwise the copy would hold the stub's
  // data only.
  if (item && dynamic_cast<TIndCatItem*>(item)) item = FullItemOf(item, true);
  workingCopy_ = item ? CopyOf(*item) : nullptr;
  SetHandedOut(workingCopy_.get());
  handedOutIndex_ = currentRow();
  if (OnChangeItem) OnChangeItem(*this, workingCopy_.get());
  if (cat) cat->ItemSelChange(workingCopy_.get(), false);
}

bool TEditCatListBox::StoreWorkingCopy(int32_t previous) {
  TCustomCat* cat = GetCat();
  TCatItem* rowItem = ItemAt(previous);
  // Having nothing to store counts as success, so callers go on after a reset copy, an index of -1
  // or a row that no longer exists.
  if (!cat || !workingCopy_ || previous < 0 || previous >= count() || !rowItem) return true;
  // The catalogue is told before the copy is checked, so whatever its handlers change in the copy
  // is checked and stored too.
  cat->ItemSelChange(workingCopy_.get(), true);
  TCatItem& copy = *workingCopy_;
  // A symbol of blanks only counts as empty. The refused row is made current again with signals
  // blocked, so that this does not start another store, and the copy is kept for further editing.
  if (BlankSymbol(copy) && !cat->AllowEmptySymbols) {
    {
      const QSignalBlocker block(this);
      clearSelection();
      setCurrentRow(previous);
    }
    handedOutIndex_ = previous;
    ShowErrorId(kTextNoItemSymbol);
    copy.Pack();
    cat->ItemSelChange(&copy, false);
    return false;
  }
  copy.Pack();
  const std::string symbol = copy.GetSymbol();
  // An unchanged symbol, or a change flagged as a rename, updates the row's item in place. Without
  // the flag, "A1" edited to "A2" is treated below as a different item. The flag is cleared first
  // so that it is not written into the stored item.
  if (symbol == rowItem->GetSymbol() || (copy.ObjectState & TCatItem::kStateRenamed)) {
    copy.ObjectState &= ~TCatItem::kStateRenamed;
    WriteOver(copy, *rowItem);
    if (RowText(previous) != rowItem->GetListSymbol()) SetRow(previous, *rowItem, rowItem->GetListSymbol());
    workingCopy_.reset();
    return true;
  }
  // Both the rows and the catalogue are searched, since the filter can hide an item that the
  // catalogue holds.
  const bool listed = RowOfText(symbol) >= 0;
  TCatItem* existing = cat->AllowDuplicates ? nullptr : cat->FindBySymbol(symbol);
  if (cat->AllowDuplicates || (!listed && !existing)) {
    // A row item without a symbol, as AddNewItem creates it, takes over the copy's fields; adding
    // a second item would leave the empty one behind.
    if (BlankSymbol(*rowItem)) {
      WriteOver(copy, *rowItem);
      SetRow(previous, *rowItem, rowItem->GetListSymbol());
      workingCopy_.reset();
    } else {
      // A rename in the list adds the renamed item beside the old one.
      TCatItem& added = copy;
      // The working copy itself becomes the catalogue's item, detached from its former catalogue
      // first. If row 3 holds "A1" and the copy says "A2", row 4 gets "A2" and "A1" stays
      // unchanged.
      added.SetCat(nullptr);
      cat->InsertItem(std::move(workingCopy_));
      InsertRow(previous + 1, added, added.GetListSymbol());
    }
    Resort();
    return true;
  }
  // The symbol can be listed although the catalogue did not find it; the row then supplies the
  // item to replace.
  if (!existing) {
    const int32_t row = RowOfText(symbol);
    existing = row >= 0 ? ItemAt(row) : nullptr;
  }
  // Any answer but yes discards the edit, yet the method still reports success, so the change of
  // row goes ahead.
  if (AskYesNoId(kMsgReplaceExistingItem, {symbol}) == idYes && existing) {
    WriteOver(copy, *existing);
    int32_t row = RowOfItem(existing);
    if (row < 0) {
      InsertRow(previous, *existing, existing->GetListSymbol());
      row = RowOfItem(existing);
    } else {
      SetRow(row, *existing, existing->GetListSymbol());
    }
    const QSignalBlocker block(this);
    if (!BlankSymbol(*rowItem)) setCurrentRow(row);
  }
  workingCopy_.reset();
  return true;
}

void TEditCatListBox::DoChangeItem(int32_t previousIndex) {
  TCustomCat* cat = GetCat();
  // Outside edit mode no copy is made: the item itself is handed out, a linked material being
  // replaced by its link's target.
  if (!cat || !cat->IsEditMode()) {
    if (!NeedAllItemData || count() == 0) {
      TCustomCatListBox::DoChangeItem(previousIndex);
      return;
    }
    TCatItem* item = SelectedItem();
    if (auto* mat = dynamic_cast<TMatCatItem*>(item); mat && mat->Link) item = mat->Link;
    item = FullItemOf(item, cat && (cat->ViewEx || cat->SelectEx));
    SetHandedOut(item);
    if (OnChangeItem) OnChangeItem(*this, item);
    if (!OnCatWindow && cat) cat->ItemSelChange(item, false);
    handedOutIndex_ = currentRow();
    return;
  }
  // Storing can ask questions and move the current row, which may lead back here; the flag makes
  // such a nested call do nothing.
  if (storing_) return;
  storing_ = true;
  const bool dragging = dragEnabled();
  setDragEnabled(false);
  const bool stored = StoreWorkingCopy(previousIndex);
  // After a refusal the old copy stays in place, still belonging to the row that StoreWorkingCopy
  // made current again.
  if (stored) TakeWorkingCopy();
  setDragEnabled(dragging);
  storing_ = false;
}

void TEditCatListBox::CancelEdit() {
  TCustomCat* cat = GetCat();
  if (!cat || !cat->IsEditMode()) return;
  // Edits live in the copy alone, so dropping it and copying the row's item again restores the
  // stored state.
  workingCopy_.reset();
  TakeWorkingCopy();
}

bool TEditCatListBox::CommitAndReselect() {
  TCustomCat* cat = GetCat();
  if (!cat || !cat->IsEditMode() || count() == 0) return true;
  // The empty list was ruled out above, as the clamp needs a valid range; with no current row
  // (-1), row 0 is used.
  const int32_t row = std::clamp(currentRow(), 0, count() - 1);
  if (!StoreWorkingCopy(row)) return false;
  {
    const QSignalBlocker block(this);
    clearSelection();
    setCurrentRow(row);
  }
  TakeWorkingCopy();
  return true;
}

// ---- files ----

TFileDialog& TEditCatListBox::FileDialog() {
  if (!fileDialog_) fileDialog_ = std::make_unique<TFileDialog>(this);
  return *fileDialog_;
}

void TEditCatListBox::LoadItemsFromFile(int32_t index, const std::string& fileName) {
  TCustomCat* cat = GetCat();
  if (!cat || !CanLoad()) return;
  TCatImportSource source = CatalogueToImport(*cat, fileName, FileDialog());
  if (!source.Items) return;
  // The pending edit is stored before any item is added; if it is refused, the import is
  // abandoned.
  if (!CommitAndReselect()) return;
  int32_t at = index >= 0 ? index : std::max(currentRow(), 0);
  std::vector<std::unique_ptr<TCatItem>> loaded = source.Items->ReleaseItems();
  for (auto& item : loaded) {
    if (!item) continue;
    // Where duplicates are allowed, the -1 makes every loaded item a new one, without a question.
    const int32_t row = cat->AllowDuplicates ? -1 : RowOfText(item->GetSymbol());
    if (row < 0) {
      item->SetCat(nullptr);
      const int32_t inserted = InsertItem(at, std::move(item));
      // The next item goes below the one just inserted, so a start at row 2 fills rows 2, 3, 4 in
      // file order. In a sorted list the position follows the row's sorted place.
      if (inserted >= 0) at = inserted + 1;
      continue;
    }
    const int answer = AskYesNoCancelId(kTextReplaceByLoadedItem, {item->GetSymbol()});
    // Cancel ends the import but keeps the items already taken over; no skips just this item.
    if (answer == idCancel) break;
    if (answer != idYes) continue;
    WriteOver(*item, *ItemAt(row));
  }
  Resort();
  // The copy dates from before the import. Storing it later could write old fields back over an
  // item that was just replaced.
  workingCopy_.reset();
  TakeWorkingCopy();
  CatalogueChanged();
  if (OnChange) OnChange(*this);
}

void TEditCatListBox::StoreSelectedToFile(const std::string& fileName) {
  TCustomCat* cat = GetCat();
  if (!cat || !CanStore()) return;
  std::string name;
  TFileVerInfo* info = nullptr;
  if (!CatalogueExportTarget(*cat, fileName, FileDialog(), name, info)) return;
  std::vector<TCatItem*> items;
  for (int32_t row = 0; row < count(); ++row)
    if (item(row)->isSelected()) items.push_back(ItemAt(row));
  WriteItemsToCatalogueFile(*cat, items, name, *info);
}

// ---- dragging ----

void TEditCatListBox::dragEnterEvent(QDragEnterEvent* event) {
  if (!defaultDrag_) {
    TCustomCatListBox::dragEnterEvent(event);
    return;
  }
  // Only drags that began in this list are taken, and none in a sorted list, where the texts
  // decide the order.
  if (event->source() == this && !GetSorted())
    event->acceptProposedAction();
  else
    event->ignore();
}

void TEditCatListBox::dragMoveEvent(QDragMoveEvent* event) {
  if (!defaultDrag_) {
    TCustomCatListBox::dragMoveEvent(event);
    return;
  }
  if (event->source() != this || GetSorted()) {
    event->ignore();
    return;
  }
  TCustomCatListBox::dragMoveEvent(event);
  // Accepted after the base class has run, so that its own verdict on the position does not stand.
  event->acceptProposedAction();
}

void TEditCatListBox::dropEvent(QDropEvent* event) {
  if (!defaultDrag_) {
    TCustomCatListBox::dropEvent(event);
    return;
  }
  if (event->source() != this || GetSorted()) {
    event->ignore();
    return;
  }
  const QModelIndex at = indexAt(event->position().toPoint());
  // A drop below the last row hits no index and moves the rows to the end.
  MoveSelectedTo(at.isValid() ? at.row() : count());
  // The rows have already been moved. Reporting a move would make Qt's view remove the selected
  // rows as the drag's source.
  event->setDropAction(Qt::IgnoreAction);
  event->accept();
}

void TEditCatListBox::MoveSelectedTo(int32_t target) {
  TCustomCat* cat = GetCat();
  if (!cat) return;
  std::vector<TCatItem*> moved;
  std::vector<std::string> texts;
  for (int32_t row = 0; row < count(); ++row)
    if (item(row)->isSelected()) {
      moved.push_back(ItemAt(row));
      texts.push_back(RowText(row));
    }
  if (moved.empty()) return;
  // The first row behind the drop position that does not move stays where it is.
  TCatItem* before = nullptr;
  // Searches for an anchor that does not move. With rows A B C D, A and C selected and a drop on
  // C, the anchor is D and the result is B A C D. No anchor means the end.
  for (int32_t row = std::max(target, 0); row < count() && !before; ++row)
    if (!item(row)->isSelected()) before = ItemAt(row);
  // An edit the item refuses (an empty symbol) keeps the rows where they are.
  if (!StoreWorkingCopy(handedOutIndex_)) return;
  const QSignalBlocker block(this);
  for (int32_t row = count() - 1; row >= 0; --row)
    if (item(row)->isSelected()) delete takeItem(row);
  for (TCatItem* item : moved) {
    // An item of a linked catalogue keeps its place there; only its row moves.
    if (item->GetCat() != cat) continue;
    std::unique_ptr<TCatItem> taken = cat->RemoveItem(item);
    if (!taken) continue;
    // The anchor's index is looked up for each item, because removals and insertions shift it.
    // Inserting always just before the anchor keeps the moved items in their order.
    const int32_t index = before && before->GetCat() == cat ? cat->IndexOf(before) : cat->GetCount();
    cat->InsertItemAt(index < 0 ? cat->GetCount() : index, std::move(taken));
  }
  int32_t row = before ? RowOfItem(before) : count();
  const int32_t first = row;
  for (size_t i = 0; i < moved.size(); ++i, ++row) InsertRow(row, *moved[i], texts[i]);
  clearSelection();
  for (int32_t r = first; r < first + static_cast<int32_t>(moved.size()); ++r) item(r)->setSelected(true);
  // NoUpdate sets the current row without reducing the restored selection to that one row.
  setCurrentRow(first, QItemSelectionModel::NoUpdate);
  handedOutIndex_ = -1;
  workingCopy_.reset();
  CatalogueChanged();
  TakeWorkingCopy();
}

// ---- commands ----

bool TEditCatListBox::HandlesAction(TActionCommand command) const {
  // Commands are claimed whether or not they can run now; ActionEnabled answers that. A command
  // added here needs a case there and in RunAction, or it stays disabled and does nothing.
  switch (command) {
    case TActionCommand::ListOk:
    case TActionCommand::ListCancel:
    case TActionCommand::ListInsert:
    case TActionCommand::ListDelete:
    case TActionCommand::ListSelectAll:
    case TActionCommand::ListOpen:
    case TActionCommand::ListSave:
    case TActionCommand::InsertRow: return true;
    default: return false;
  }
}

bool TEditCatListBox::ActionEnabled(TActionCommand command) const {
  switch (command) {
    case TActionCommand::ListOk:
    case TActionCommand::ListCancel: return count() > 0;
    case TActionCommand::ListInsert:
    case TActionCommand::InsertRow: return CanInsert();
    case TActionCommand::ListDelete: return CanDelete();
    case TActionCommand::ListSelectAll: return CanSelectAll();
    case TActionCommand::ListOpen: return CanLoad();
    case TActionCommand::ListSave: return CanStore();
    default: return false;
  }
}

void TEditCatListBox::RunAction(TActionCommand command, int32_t) {
  switch (command) {
    case TActionCommand::ListOk: CommitAndReselect(); break;
    case TActionCommand::ListCancel: CancelEdit(); break;
    case TActionCommand::ListInsert:
    case TActionCommand::InsertRow: AddNewItem(); break;
    case TActionCommand::ListDelete: DeleteSelected(); break;
    case TActionCommand::ListSelectAll: SelectAll(); break;
    // Without a current row this passes -1, and the import then starts at the row current after
    // the commit.
    case TActionCommand::ListOpen: LoadItemsFromFile(currentRow(), {}); break;
    case TActionCommand::ListSave: StoreSelectedToFile({}); break;
    default: break;
  }
}

}  // namespace hqz
