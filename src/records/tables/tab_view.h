#pragma once
// What a text table asks of the windows that show it and of the dialogs it
// opens. The table window, the grid view, the in-place editor and the format,
// sort, print-preview and export dialogs live on the gui side; the table
// keeps them in step through these interfaces, and tests put recording ones
// in their place.
#include <cstdint>
#include <functional>
#include <string>

#include "core/drawing/canvas.h"

namespace hqz {

class TCustomTabData;
class TStreamableObject;

// A window attached to a table. A window that goes away detaches itself
// first (TCustomTabData::DetachView).
class ITabView {
 public:
  virtual ~ITabView() = default;

  // The table the window shows; set on attaching, null on detaching (not owned).
  virtual void SetTabData(TCustomTabData* data) = 0;
  // False for a grid view: the table's broadcasts pass it by.
  virtual bool IsTableWindow() const { return true; }
  virtual void SetViewVisible(bool visible) = 0;

  // ---- what the choice of the active view reads ----
  // The window itself or its in-place editor has the focus.
  virtual bool HasFocus() const = 0;
  virtual bool HasOpenEditor() const = 0;
  // Client size in pixels, the width of one character and the height of one row.
  virtual TSize ClientSize() const = 0;
  virtual int32_t CharWidth() const = 0;
  virtual int32_t RowHeight() const = 0;
  // The client point (0, 0) in screen coordinates.
  virtual TPoint ScreenOrigin() const = 0;

  // ---- the broadcasts, one call each ----
  // Ends the edit, re-reads header line 0, repaints at once and clamps the
  // cursor row into the rows, collapsing the selection to it.
  virtual void Relayout() = 0;
  // Recounts the rows on the next paint and repaints.
  virtual void InvalidateAll() = 0;
  // Takes Visible and ReadOnly, ends the edit, recounts the rows on the next
  // paint, collapses selection and anchor to the cursor, forgets the painted
  // block and repaints.
  virtual void UpdateView(bool visible, bool readOnly) = 0;
  // Ends the edit, fills itself with rows (InsertRow), sets its scroll
  // ranges, clears the selection, brings the cursor into range, refreshes.
  virtual void Recount() = 0;
  // A negative row is ignored.
  virtual void InvalidateRow(int32_t row) = 0;
  // Selects the whole row (brought into the rows) and shows it.
  virtual void SelectRow(int32_t row) = 0;
  // Closes an open in-place editor, posting its text first when Accept.
  virtual void EndEdit(bool accept) = 0;
  // Posts a pending in-place edit: true when nothing was pending or the text
  // was taken, false when it was refused.
  virtual bool PostEdit() = 0;
  // Repaints the block of absolute columns Col1..Col2 and rows Row1..Row2 at once.
  virtual void InvalidateCells(int32_t col1, int32_t row1, int32_t col2, int32_t row2, bool erase) = 0;
  virtual void ResetCursor(TPoint cell, bool flag) = 0;
  virtual void PlaceCursor(TPoint cell, bool flag) = 0;
  virtual void ClearSelection() = 0;
  // Selects whole rows from the anchor to Row.
  virtual void SelectRows(int32_t row) = 0;
  // Moves to the row and column that Target (an error item or the like) names.
  virtual bool GoToCell(const TStreamableObject* target) = 0;
};

// The in-place editor of a table window, as the help and pull-down of a cell see it.
class ITabCellEditor {
 public:
  virtual ~ITabCellEditor() = default;
  virtual std::string GetText() const = 0;
  virtual void SetText(const std::string& text) = 0;
  // Inserts Text at the caret.
  virtual void InsertText(const std::string& text) = 0;
  // The answers of pop-ups, help and the variables window, in the form of
  // the program's set-text callbacks; "\n\n" changes nothing. A non-blank
  // Symbol is inserted at the caret; when Extra is not blank and does not
  // occur in the text afterwards, the text becomes Extra and Symbol.
  virtual void InsertVariable(const std::string& symbol, const std::string& extra);
  // The text (Extra put in front unless it already holds it), all of it selected.
  virtual void SetTextSelectAll(const std::string& text, const std::string& extra);
};

// The variables window of a variables catalogue, which the catalogue
// framework brings: shown modally for Catalogue (the in-place editor's
// Params); a symbol chosen with OK goes to Answer (symbol, extra), nothing
// when it is cancelled.
class ITabVariablesWindow {
 public:
  virtual ~ITabVariablesWindow() = default;
  using TAnswer = std::function<void(const std::string& symbol, const std::string& extra)>;
  virtual void SelectVariable(void* catalogue, const TAnswer& answer) = 0;
};

// Installs Window (not owned; null for none) and returns the previous one.
ITabVariablesWindow* InstallTabVariablesWindow(ITabVariablesWindow* window);
ITabVariablesWindow* InstalledTabVariablesWindow();

// The dialogs a table opens. Installed by the program; without one the
// commands do nothing.
class ITabDataDialogs {
 public:
  virtual ~ITabDataDialogs() = default;
  // The table's format dialog: created once per table (kept until it closes),
  // stay-on-top, not modal.
  virtual void ShowFormatDialog(TCustomTabData& table) = 0;
  // The open format dialog of the table, if any, rebuilds its tree from the
  // table's view format (called also when that format is rebuilt or goes
  // away: a dialog whose table has no format any more closes).
  virtual void RefreshFormatDialog(TCustomTabData& table) = 0;
  // The sort dialog, modal.
  virtual void ShowSortDialog(TCustomTabData& table) = 0;
  // The print preview of the table with Header above it, modal.
  virtual void PrintPreview(TCustomTabData& table, const std::string& header, bool showHeader,
                            const std::string& section) = 0;
  // The spreadsheet export dialog, modal.
  virtual void ExportToSpreadsheet(TCustomTabData& table, const std::string& header, bool showHeader) = 0;
  // False when no printer driver works (the printer look-up's program-wide flag).
  virtual bool PrintersWork() const = 0;
  // The table goes away: its dialogs close.
  virtual void TableGone(TCustomTabData& table) = 0;
};

// Installs Dialogs (not owned; null for none) and returns the previous ones.
ITabDataDialogs* InstallTabDataDialogs(ITabDataDialogs* dialogs);
ITabDataDialogs* InstalledTabDataDialogs();

}  // namespace hqz
