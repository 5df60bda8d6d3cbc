#pragma once
// Undo and redo of the table window's editing steps. Each step snapshots,
// before the change, what it needs to restore, and makes its inverse for the
// opposite list from the table's state when it is performed. Cells kept in
// steps carry absolute columns, so hidden columns do not shift them.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "core/collections/undo_stack.h"
#include "records/tables/tab_commands.h"

namespace hqz {

class TCustomTabData;

// The most steps a list keeps.
inline constexpr int32_t kTabUndoDepth = 10;
// The most cells a replace step keeps.
inline constexpr int32_t kMaxReplaceUndoCells = 134217727;

class TUndoItem : public TCustomUndoItem {
  HQZ_CLASS(TUndoItem)
 public:
  // False when the snapshot could not be taken.
  bool Valid = true;
  // A new step for the opposite list from the table's present state, or none.
  virtual std::unique_ptr<TUndoItem> CreateInverse(TCustomTab&) { return nullptr; }
  // Restores the snapshot through the window; false when the table refused
  // the change, so that nothing was restored and no inverse may be kept.
  virtual bool Perform(TCustomTab&) { return true; }

 protected:
  // The absolute cell as the window's visible cell.
  static TPoint VisibleCell(TCustomTab& window, TPoint absCell);
  static TPoint AbsoluteCell(TCustomTab& window, TPoint visCell);
};

// A block of cells kept as clipboard text with its objects.
struct TUndoBlock {
  std::string Text;
  TObjectsCollection2 Objects;
};

// A cell typed over.
class TUndoCell : public TUndoItem {
  HQZ_CLASS(TUndoCell)
 public:
  TUndoCell() = default;
  // The cursor cell of the window.
  explicit TUndoCell(TCustomTab& window);
  void GetCaption(std::string& text) const override;
  std::unique_ptr<TUndoItem> CreateInverse(TCustomTab& window) override;
  bool Perform(TCustomTab& window) override;

  TPoint Cell;  // absolute column
  std::string Text;
  std::unique_ptr<TStreamableObject> Object;
};

// A row inserted: undone by deleting it.
class TUndoInsRow : public TUndoItem {
  HQZ_CLASS(TUndoInsRow)
 public:
  TUndoInsRow() = default;
  explicit TUndoInsRow(TCustomTab& window);
  void GetCaption(std::string& text) const override;
  void GetHint(std::string& text) const override;
  std::unique_ptr<TUndoItem> CreateInverse(TCustomTab& window) override;
  bool Perform(TCustomTab& window) override;

  TPoint Cell;
};

// A row deleted: undone by inserting it with its text.
class TUndoDelRow : public TUndoItem {
  HQZ_CLASS(TUndoDelRow)
 public:
  TUndoDelRow() = default;
  explicit TUndoDelRow(TCustomTab& window);
  void GetCaption(std::string& text) const override;
  void GetHint(std::string& text) const override;
  std::unique_ptr<TUndoItem> CreateInverse(TCustomTab& window) override;
  bool Perform(TCustomTab& window) override;

  TPoint Cell;
  TUndoBlock Block;
};

// A block cleared or cut: undone by pasting its text back.
class TUndoDel : public TUndoItem {
  HQZ_CLASS(TUndoDel)
 public:
  TUndoDel() = default;
  explicit TUndoDel(TCustomTab& window);
  void GetCaption(std::string& text) const override;
  void GetHint(std::string& text) const override;
  std::unique_ptr<TUndoItem> CreateInverse(TCustomTab& window) override;
  bool Perform(TCustomTab& window) override;

  TPoint BlockStart;  // absolute column
  TPoint CursorCell;  // absolute column
  TUndoBlock Block;
};

// A block pasted (or filled): undone by pasting the cells it covered back and
// deleting the rows it added.
class TUndoPaste : public TUndoItem {
  HQZ_CLASS(TUndoPaste)
 public:
  TUndoPaste() = default;
  // The block that pasting Text at the cursor covers.
  TUndoPaste(TCustomTab& window, const std::string& text);
  // The block of Width x Height cells from Start (visible column), which a
  // fill is about to overwrite.
  TUndoPaste(TCustomTab& window, TPoint start, int32_t width, int32_t height);
  void GetCaption(std::string& text) const override;
  void GetHint(std::string& text) const override;
  std::unique_ptr<TUndoItem> CreateInverse(TCustomTab& window) override;
  bool Perform(TCustomTab& window) override;

  TPoint Cell;  // absolute column
  TUndoBlock Block;
  int32_t RowsAdded = 0;
  int32_t PastedHeight = 0;
  int32_t PastedWidth = 0;
};

// One cell of a replace run: its edit text before the replacement.
struct TUnduReplaceItem {
  TPoint Cell;  // absolute column
  std::string Text;
};

// A replace run, every replaced cell.
class TUndoReplace : public TUndoItem {
  HQZ_CLASS(TUndoReplace)
 public:
  void GetCaption(std::string& text) const override;
  std::unique_ptr<TUndoItem> CreateInverse(TCustomTab& window) override;
  bool Perform(TCustomTab& window) override;
  // Keeps the cursor cell; false when the user stops at the cell limit.
  bool RecordCell(TCustomTab& window);
  int32_t CellCount() const { return static_cast<int32_t>(cells_.size()); }

  bool OverflowAccepted = false;

 private:
  // Newest first.
  std::deque<TUnduReplaceItem> cells_;
};

// The undo or the redo list of a table.
class TTabUndo : public TCustomUndoRedo {
  HQZ_CLASS(TTabUndo)
 public:
  explicit TTabUndo(TCustomTabData* data = nullptr) : data_(data) {}
  TCustomTabData* Data() const { return data_; }

  // Records a new step: the redo list is cleared first. False (the item
  // freed) when an invalid item was declined.
  bool AddItem(std::unique_ptr<TUndoItem> item);
  // The same without clearing the redo list (an undo's or redo's inverse).
  bool AddRedoItem(std::unique_ptr<TUndoItem> item);
  // The first half of AddItem, asked before the change: false when the user
  // declines an invalid item. Nothing is recorded.
  bool Admit(const TUndoItem& item) const;
  // The second half, after the change was made: records an item Admit let
  // through (an invalid one empties the list).
  void Record(std::unique_ptr<TUndoItem> item, bool clearRedo);
  // Undoes the last step through the table's active window; its inverse goes
  // to Opposite (none: dropped).
  void Undo(TTabUndo* opposite);

 private:
  TCustomTabData* data_;  // not owned
};

}  // namespace hqz
