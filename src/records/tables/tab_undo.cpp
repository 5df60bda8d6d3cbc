/*
 * Each step here snapshots table cells at construction, so it must be built before the edit it
 * covers. TTabUndo takes that step in two halves, Admit before the change and Record after it, or
 * in one call through AddItem. Undo takes the newest step out, has it build its inverse from the
 * present cells, performs it and hands the inverse to the opposite list. While that runs, Busy on
 * both lists keeps the edits made by the step from being recorded as new ones. Columns are turned
 * into absolute ones on capture and back into visible ones on use.
 */
#include "records/tables/tab_undo.h"

#include <algorithm>
#include <optional>

#include "core/messages/message_box.h"
#include "core/text/string_table.h"
#include "records/base/scope_guards.h"
#include "records/tables/tab_data.h"
#include "records/tables/tab_error.h"

namespace hqz {

HQZ_DEFINE_CLASS(TUndoItem, TCustomUndoItem)
HQZ_DEFINE_CLASS(TUndoCell, TUndoItem)
HQZ_DEFINE_CLASS(TUndoInsRow, TUndoItem)
HQZ_DEFINE_CLASS(TUndoDelRow, TUndoItem)
HQZ_DEFINE_CLASS(TUndoDel, TUndoItem)
HQZ_DEFINE_CLASS(TUndoPaste, TUndoItem)
HQZ_DEFINE_CLASS(TUndoReplace, TUndoItem)
HQZ_DEFINE_CLASS(TTabUndo, TCustomUndoRedo)

namespace {

// Takes the block's snapshot; a block too large for one makes the item invalid.
void TakeBlock(TCustomTab& window, TPoint start, TPoint end, TUndoBlock& block, bool& valid) {
  // ClipboardSize takes no range and measures the selected block, so the block is selected for a
  // moment. The old selection is back before the size test, so both exits leave it as it was.
  const TPoint savedStart = window.SelStart();
  const TPoint savedEnd = window.SelEnd();
  window.SetBlock(start, end);
  const int64_t size = window.ClipboardSize();
  window.SetBlock(savedStart, savedEnd);
  // Valid is only ever cleared here, not set, so it relies on the item starting out valid. The
  // block then stays without text and objects.
  if (size > kMaxTabClipboardSize) {
    valid = false;
    return;
  }
  window.BlockToText(start, end, block.Text, &block.Objects);
}

// Lines and the largest cell count of a line of clipboard text.
void TextExtent(const std::string& text, int32_t& height, int32_t& width) {
  height = 0;
  width = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    // A line break ends a line but does not open another: "a\tb\r\nc\r\n" gives height 2 and width
    // 2. "\r\n" counts as one break, while "\n\n" is two lines of one cell each. Empty text gives
    // 0 and 0.
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    const auto cells = static_cast<int32_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(pos),
                                                       text.begin() + static_cast<std::ptrdiff_t>(end), '\t')) +
                       1;
    width = std::max(width, cells);
    ++height;
    pos = end;
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
}

}  // namespace

// ---- TUndoItem ----

TPoint TUndoItem::VisibleCell(TCustomTab& window, TPoint absCell) {
  // Hidden columns shift X alone, so the row passes through. Without table data the column is used
  // as it stands.
  TCustomTabData* data = window.TabData();
  return {data ? data->AbsoluteToVisible(absCell.X) : absCell.X, absCell.Y};
}

TPoint TUndoItem::AbsoluteCell(TCustomTab& window, TPoint visCell) {
  TCustomTabData* data = window.TabData();
  return {data ? data->VisibleToAbsolute(visCell.X) : visCell.X, visCell.Y};
}

// ---- TUndoCell ----

TUndoCell::TUndoCell(TCustomTab& window) : Cell(AbsoluteCell(window, window.Cursor())) {
  // CellEditText takes the row first and the visible column, while the object handler below is
  // asked with the absolute column in Cell.
  Text = window.CellEditText(window.Cursor().Y, window.Cursor().X);
  TCustomTabData* data = window.TabData();
  if (data && data->OnGetObject) {
    TStreamableObject* object = nullptr;
    data->OnGetObject(*data, Cell.Y, Cell.X, object);
    // The step takes ownership of what the handler returned; a handler that sets nothing leaves
    // Object null.
    Object.reset(object);
  }
}

void TUndoCell::GetCaption(std::string& text) const { text = LoadStr(kStrUndoTyping); }

std::unique_ptr<TUndoItem> TUndoCell::CreateInverse(TCustomTab& window) {
  // The constructor snapshots the cursor cell, so the cursor has to be there first. It is not put
  // back, as Perform moves to the same cell.
  window.MoveCursor(VisibleCell(window, Cell), false);
  return std::make_unique<TUndoCell>(window);
}

bool TUndoCell::Perform(TCustomTab& window) {
  const TPoint cell = VisibleCell(window, Cell);
  window.MoveCursor(cell, false);
  TCustomTabData* data = window.TabData();
  if (Object && data && data->OnPutObject) {
    TStreamableObject* object = Object.get();
    data->OnPutObject(*data, Cell.Y, Cell.X, object);
  }
  window.StoreCellText(cell.Y, cell.X, Text, false);
  window.RestoreCursor(cell);
  return true;
}

// ---- TUndoInsRow ----

TUndoInsRow::TUndoInsRow(TCustomTab& window) : Cell(AbsoluteCell(window, window.Cursor())) {}

void TUndoInsRow::GetCaption(std::string& text) const { text = LoadStr(kStrUndoInsRow); }
void TUndoInsRow::GetHint(std::string& text) const { text = LoadStr(kStrUndoDelRow); }

std::unique_ptr<TUndoItem> TUndoInsRow::CreateInverse(TCustomTab& window) {
  // TUndoDelRow takes its cell from the cursor and its text from the table, so it has to be built
  // while the row still exists.
  window.MoveCursor(VisibleCell(window, Cell), false);
  return std::make_unique<TUndoDelRow>(window);
}

bool TUndoInsRow::Perform(TCustomTab& window) {
  const TPoint cell = VisibleCell(window, Cell);
  window.MoveCursor(cell, false);
  // The result is passed on, because a refused deletion must make Undo drop the inverse already
  // built.
  const bool deleted = window.DeleteRowCommand();
  window.RestoreCursor(cell);
  return deleted;
}

// ---- TUndoDelRow ----

TUndoDelRow::TUndoDelRow(TCustomTab& window) : Cell(AbsoluteCell(window, window.Cursor())) {
  TakeBlock(window, {0, window.SelStart().Y}, {kMaxTabColumn, window.SelEnd().Y}, Block, Valid);
}

void TUndoDelRow::GetCaption(std::string& text) const { text = LoadStr(kStrUndoDelRow); }
void TUndoDelRow::GetHint(std::string& text) const { text = LoadStr(kStrUndoInsRow); }

std::unique_ptr<TUndoItem> TUndoDelRow::CreateInverse(TCustomTab& window) {
  window.MoveCursor(VisibleCell(window, Cell), false);
  return std::make_unique<TUndoInsRow>(window);
}

bool TUndoDelRow::Perform(TCustomTab& window) {
  // The kept text begins at column 0, so the paste has to start there and not at the column of
  // Cell.
  window.MoveCursor({0, Cell.Y}, false);
  // Without the row the kept text would go over the row that is there now.
  const bool inserted = window.InsertRowAt(Cell.Y);
  if (inserted) window.PasteText(Block.Text, &Block.Objects);
  window.RestoreCursor(VisibleCell(window, Cell));
  return inserted;
}

// ---- TUndoDel ----

TUndoDel::TUndoDel(TCustomTab& window)
    : BlockStart(AbsoluteCell(window, window.SelStart())), CursorCell(AbsoluteCell(window, window.Cursor())) {
  TakeBlock(window, window.SelStart(), window.SelEnd(), Block, Valid);
}

void TUndoDel::GetCaption(std::string& text) const { text = LoadStr(kStrUndoDelText); }
void TUndoDel::GetHint(std::string& text) const { text = LoadStr(kStrUndoPaste); }

std::unique_ptr<TUndoItem> TUndoDel::CreateInverse(TCustomTab& window) {
  const TPoint start = VisibleCell(window, BlockStart);
  const TPoint saved = window.Cursor();
  // TUndoPaste works out the cells that Block.Text will cover from the cursor, which therefore
  // stands at the block start while it is built.
  window.MoveCursor(start, false);
  auto inverse = std::make_unique<TUndoPaste>(window, Block.Text);
  window.MoveCursor(saved, false);
  return inverse;
}

bool TUndoDel::Perform(TCustomTab& window) {
  window.MoveCursor(VisibleCell(window, BlockStart), false);
  window.PasteText(Block.Text, &Block.Objects);
  window.RestoreCursor(VisibleCell(window, CursorCell));
  return true;
}

// ---- TUndoPaste ----

TUndoPaste::TUndoPaste(TCustomTab& window, const std::string& text) : Cell(AbsoluteCell(window, window.Cursor())) {
  TextExtent(text, PastedHeight, PastedWidth);
  const TPoint start{window.Cursor().X, std::max(window.Cursor().Y, 0)};
  int32_t endRow = start.Y + PastedHeight - 1;
  const int32_t count = window.RowCount();
  // Rows past the end are counted for deletion and left out of the snapshot. With 10 rows, the
  // cursor in row 8 and 4 lines, endRow is 11, so RowsAdded is 2 and rows 8 to 9 are kept.
  if (endRow > count - 1) {
    RowsAdded = endRow - count + 1;
    endRow = count - 1;
  }
  // Empty text, or a paste that starts below the last row, covers no existing cell, so Block stays
  // empty.
  if (endRow >= start.Y && PastedWidth > 0) TakeBlock(window, start, {start.X + PastedWidth - 1, endRow}, Block, Valid);
}

TUndoPaste::TUndoPaste(TCustomTab& window, TPoint start, int32_t width, int32_t height)
    : Cell(AbsoluteCell(window, start)), PastedHeight(height), PastedWidth(width) {
  // Block ends are inclusive: start column 2, row 5 with width 3 and height 2 ends at column 4,
  // row 6. RowsAdded stays 0, so undoing a fill deletes no rows.
  TakeBlock(window, start, {start.X + width - 1, start.Y + height - 1}, Block, Valid);
}

void TUndoPaste::GetCaption(std::string& text) const { text = LoadStr(kStrUndoPaste); }
void TUndoPaste::GetHint(std::string& text) const { text = LoadStr(kStrUndoDelText); }

std::unique_ptr<TUndoItem> TUndoPaste::CreateInverse(TCustomTab& window) {
  const TPoint cell = VisibleCell(window, Cell);
  const TPoint savedStart = window.SelStart();
  const TPoint savedEnd = window.SelEnd();
  window.MoveCursor(cell, false);
  // TUndoDel reads both the selection and the cursor, so the pasted area is selected while it is
  // built.
  window.SetBlock(cell, {cell.X + PastedWidth - 1, cell.Y + PastedHeight - 1});
  auto inverse = std::make_unique<TUndoDel>(window);
  window.SetBlock(savedStart, savedEnd);
  return inverse;
}

bool TUndoPaste::Perform(TCustomTab& window) {
  const TPoint cell = VisibleCell(window, Cell);
  window.MoveCursor(cell, false);
  const int32_t lines = window.PasteText(Block.Text, &Block.Objects);
  // The added rows lie right below the restored ones, and each deletion moves the next one up, so
  // the index stays the same. With the cell in row 8 and 2 lines pasted, row 10 is deleted
  // RowsAdded times.
  for (int32_t i = 0; i < RowsAdded; ++i) window.DeleteRowAt(lines + cell.Y);
  window.InvalidateWindow();
  window.RestoreCursor(cell);
  return true;
}

// ---- TUndoReplace ----

void TUndoReplace::GetCaption(std::string& text) const { text = LoadStr(kStrUndoReplace); }

bool TUndoReplace::RecordCell(TCustomTab& window) {
  // The question comes once per run. Any answer but yes returns false with the cells kept so far
  // unchanged.
  if (CellCount() >= kMaxReplaceUndoCells && !OverflowAccepted) {
    if (AskYesNoCancelId(kMsgTabCannotUndoReplace) != idYes) return false;
    OverflowAccepted = true;
  }
  // After consent the oldest cell makes room for the new one, so the count stays at the limit.
  if (OverflowAccepted && CellCount() >= kMaxReplaceUndoCells) cells_.pop_back();
  const TPoint cursor = window.Cursor();
  // Newest first matters when a cell is replaced twice: with "a" and then "b" recorded, Perform
  // writes "b" first and "a" last, which leaves the original text.
  cells_.push_front({AbsoluteCell(window, cursor), window.CellEditText(cursor.Y, cursor.X)});
  return true;
}

std::unique_ptr<TUndoItem> TUndoReplace::CreateInverse(TCustomTab& window) {
  auto inverse = std::make_unique<TUndoReplace>();
  const TPoint saved = window.Cursor();
  for (const TUnduReplaceItem& item : cells_) {
    const TPoint cell = VisibleCell(window, item.Cell);
    window.MoveCursor(cell, false);
    // Appending keeps the order of this step, and the inverse cannot outgrow it.
    inverse->cells_.push_back({item.Cell, window.CellEditText(cell.Y, cell.X)});
  }
  window.MoveCursor(saved, false);
  return inverse;
}

bool TUndoReplace::Perform(TCustomTab& window) {
  const TPoint saved = window.Cursor();
  for (const TUnduReplaceItem& item : cells_) {
    const TPoint cell = VisibleCell(window, item.Cell);
    window.MoveCursor(cell, false);
    window.StoreCellText(cell.Y, cell.X, item.Text, false);
  }
  if (cells_.size() > 1) window.InvalidateWindow();
  window.RestoreCursor(saved);
  return true;
}

// ---- TTabUndo ----

bool TTabUndo::AddItem(std::unique_ptr<TUndoItem> item) {
  // No item means there is nothing to record, which does not stop the change.
  if (!item) return true;
  if (!Admit(*item)) return false;
  Record(std::move(item), true);
  return true;
}

bool TTabUndo::AddRedoItem(std::unique_ptr<TUndoItem> item) {
  if (!item) return true;
  if (!Admit(*item)) return false;
  Record(std::move(item), false);
  return true;
}

bool TTabUndo::Admit(const TUndoItem& item) const {
  // While a step is being performed nobody is asked, since Record drops the item anyway.
  return Busy || item.Valid || AskYesNoCancelId(kMsgTabCannotUndo) == idYes;
}

void TTabUndo::Record(std::unique_ptr<TUndoItem> item, bool clearRedo) {
  if (!item || Busy) return;
  if (clearRedo && data_ && data_->GetRedoEnabled() && data_->RedoList()) data_->RedoList()->Clear();
  while (Count() >= kTabUndoDepth) AtFree(0);
  // The depth loop has left room for one more step. An invalid item stands for a change that
  // cannot be undone, so the older steps no longer fit the table and go too.
  if (!item->Valid) {
    Clear();
    return;
  }
  TObjectCollection::Add(std::unique_ptr<TStreamableObject>(std::move(item)));
}

void TTabUndo::Undo(TTabUndo* opposite) {
  if (Count() == 0) return;
  const TScopedValue busy(Busy, true);
  try {
    // The step leaves the list before it runs, so it is used up even when there is no window or
    // the table refuses it.
    std::unique_ptr<TStreamableObject> taken = Take(Count() - 1);
    auto* item = dynamic_cast<TUndoItem*>(taken.get());
    auto* window = data_ ? dynamic_cast<TCustomTab*>(data_->GetActiveView()) : nullptr;
    std::unique_ptr<TUndoItem> inverse;
    if (item && window) {
      // The inverse has to be made before Perform overwrites the cells it snapshots.
      if (opposite) inverse = item->CreateInverse(*window);
      window->CloseEditor();
      std::optional<TScopedValue<bool>> oppositeBusy;
      if (opposite) oppositeBusy.emplace(opposite->Busy, true);
      // A step the table refused leaves nothing for the opposite list.
      if (!item->Perform(*window)) inverse.reset();
    }
    taken.reset();
    // The opposite list's Busy ended with the block above; were it still set, Record would drop
    // the inverse. An invalid inverse brings up the question here, after the table has changed.
    if (inverse && opposite) opposite->AddRedoItem(std::move(inverse));
  } catch (...) {
    // A step that threw may have changed part of the table, so no kept step can be relied on to
    // fit it. The exception ends here.
    Clear();
    if (opposite) opposite->Clear();
  }
}

}  // namespace hqz
