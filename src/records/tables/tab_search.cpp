// Find and replace of the table window: which rows and columns are searched
// in which order, where a search starts, how a match is shown and replaced.
#include <algorithm>
#include <cmath>

#include "core/messages/message_box.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "core/views/progress.h"
#include "records/base/scope_guards.h"
#include "records/tables/search_replace.h"
#include "records/tables/tab_commands.h"
#include "records/tables/tab_error.h"
#include "records/tables/tab_undo.h"

namespace hqz {

namespace {

// Byte position of the first character of column Col of Line (behind its
// separator); the line's length past the last column.
int32_t ColumnBytePos(std::string_view line, int32_t col) {
  // Each round steps behind one more separator, so the result still includes the cell's style
  // prefix: in "ab¦%Rcd" column 1 starts at byte 3, its text at 5.
  size_t pos = 0;
  for (int32_t c = 0; c < col; ++c) {
    pos = line.find(kTabSeparator, pos);
    if (pos == std::string_view::npos) return static_cast<int32_t>(line.size());
    ++pos;
  }
  return static_cast<int32_t>(pos);
}

int32_t SeparatorsBefore(std::string_view line, int32_t pos) {
  // pos must lie between 0 and the line's length, as the iterator is advanced without a check.
  return static_cast<int32_t>(std::count(line.begin(), line.begin() + pos, kTabSeparator));
}

bool SameText(std::string_view a, std::string_view b, bool caseSens) {
  return caseSens ? a == b : AnsiUpperCase(a) == AnsiUpperCase(b);
}

}  // namespace

int32_t TCustomTab::SearchCaret() const {
  ITabInplaceEditor* editor = Editor();
  // The editor's caret counts only while it edits the cursor's cell. During a replace run the
  // stored caret rules, because the run sets it after each match.
  if (editor && !replaceRunning_ && editor->EditorCell() == cursor_) return editor->CaretPos();
  return searchCaret_;
}

// Searches row by row and leaves the match in the shared search state: row, visible column and
// offset in the cell's text behind any style prefix. It moves neither cursor nor selection;
// callers do that with MoveCursor or ShowFound.
bool TCustomTab::FindNext() {
  TSearchReplace& sr = SearchReplace();
  ApplProgress().StartId(kMsgTabSearching);
  WaitCursor(true);
  // Runs on every way out, the early returns included, so the wait cursor and the progress display
  // are always ended.
  const TFinally end([this] {
    WaitCursor(false);
    ApplProgress().Stop();
  });
  if (sr.SearchText.empty()) {
    ShowErrorId(kMsgTabNoSearchText);
    return false;
  }
  if (!data_) return false;
  const bool down = !sr.SearchUp;
  int32_t firstRow = 0;
  int32_t lastRow = RowCount() - 1;
  int32_t firstCol = 0;
  int32_t lastCol = kMaxTabColumn;
  if (sr.Selection) {
    firstRow = selStart_.Y;
    lastRow = std::min(selEnd_.Y, lastRow);
    firstCol = selStart_.X;
    lastCol = selEnd_.X;
  } else {
    if (sr.Column) firstCol = lastCol = cursor_.X;
    if (sr.FromCaret) {
      if (down)
        firstRow = std::max(cursor_.Y, 0);
      else
        lastRow = std::min(cursor_.Y, lastRow);
    }
  }
  // At least 1, so that a search of a single row does not divide by zero in the percentage.
  const int32_t span = std::max(lastRow - firstRow, 1);
  // A selected range is searched from its edge, not from the caret, even when FromCaret is set.
  const bool fromCaret = sr.FromCaret && !(sr.Selection && HasRangeSelection());
  for (int32_t i = 0; i <= lastRow - firstRow; ++i) {
    const int32_t row = down ? firstRow + i : lastRow - i;
    if (row % 10 == 0) ApplProgress().SetPosition(static_cast<int32_t>(std::nearbyint(100.0 * i / span)));
    const std::string line = data_->GetSearchLine(row);
    int32_t start = 0;
    // Only the cursor's row starts at the caret. Other rows start at the first column going down,
    // or behind the last column going up.
    if (row == cursor_.Y && fromCaret)
      start = ColumnBytePos(line, cursor_.X) + SearchCaret();
    else
      start = down ? ColumnBytePos(line, firstCol) : ColumnBytePos(line, lastCol + 1);
    const int32_t found = sr.FindInLine(line, start);
    if (found < 0) continue;
    const int32_t col = SeparatorsBefore(line, found);
    if (down ? col > lastCol : col < firstCol) continue;
    sr.MatchRow = row;
    sr.MatchColumn = col;
    const int32_t colStart = ColumnBytePos(line, col);
    sr.MatchOffset = found - colStart - StylePrefixLength(line, static_cast<size_t>(colStart));
    return true;
  }
  // In replace mode the callers report the miss themselves, since a replace-all run always ends
  // with a search that finds nothing.
  if (!sr.Replace) ShowErrorId(kMsgTabNotFound, {sr.SearchText});
  return false;
}

void TCustomTab::ShowFound() {
  const TSearchReplace& sr = SearchReplace();
  cursor_ = selStart_ = selEnd_ = anchor_ = {sr.MatchColumn, sr.MatchRow};
  ScrollToCell(cursor_);
  ShowCurrentCell(true, true);
  const int32_t length = static_cast<int32_t>(sr.Replace ? sr.ReplaceText.size() : sr.SearchText.size());
  // The caret goes behind the match going down and before it going up, so the next search does not
  // find the same match again.
  const int32_t caret = sr.SearchUp ? sr.MatchOffset : sr.MatchOffset + length;
  searchCaret_ = caret;
  if (ITabInplaceEditor* editor = Editor()) {
    editor->SetKeepSelection(true);
    editor->SetSel(0, caret);
  }
}

bool TCustomTab::ReplaceFound() {
  bool replaced = false;
  return ReplaceMatch(replaced);
}

// The result says whether a run may go on, replaced whether the cell was changed. Answering No, or
// finding no occurrence in the edit text, gives true with replaced false; Cancel or a refused text
// gives false.
bool TCustomTab::ReplaceMatch(bool& replaced) {
  TSearchReplace& sr = SearchReplace();
  replaced = false;
  if (sr.Question) {
    const bool saved = sr.Replace;
    // With Replace off, ShowFound places the caret by the length of the search text, which is what
    // the cell still holds at this point.
    sr.Replace = false;
    ShowFound();
    sr.Replace = saved;
    const int answer = AskYesNoCancelId(kMsgTabAskReplace, {sr.SearchText, sr.ReplaceText});
    if (answer == idCancel) return false;
    if (answer == idNo) return true;
  }
  std::string text = CellEditText(sr.MatchRow, sr.MatchColumn);
  // The occurrence replaced is the match found: at its offset in the cell's
  // text (leading blanks of the shown cell are not in the edit text), else
  // the first occurrence that matches as the search did.
  const std::string line = data_->GetSearchLine(sr.MatchRow);
  const int32_t colStart = ColumnBytePos(line, sr.MatchColumn);
  const size_t textStart = static_cast<size_t>(colStart + StylePrefixLength(line, static_cast<size_t>(colStart)));
  size_t blanks = 0;
  while (textStart + blanks < line.size() && line[textStart + blanks] == ' ') ++blanks;
  const size_t length = sr.SearchText.size();
  size_t at = std::string::npos;
  // For a shown cell "   12.5" with the edit text "12.5", a match of "2.5" has offset 4; less 3
  // blanks it is 1. The signed maximum keeps a match inside the blanks from wrapping to a huge
  // offset.
  const auto offset = static_cast<size_t>(std::max<int64_t>(0, sr.MatchOffset - static_cast<int64_t>(blanks)));
  if (offset + length <= text.size() &&
      SameText(std::string_view(text).substr(offset, length), sr.SearchText, sr.CaseSens))
    at = offset;
  for (size_t p = 0; at == std::string::npos && p + length <= text.size(); ++p)
    if (SameText(std::string_view(text).substr(p, length), sr.SearchText, sr.CaseSens)) at = p;
  // The searched text can differ from the edit text, so the match may be missing here; the cell is
  // left as it is and the run goes on.
  if (at == std::string::npos) return true;
  text.replace(at, length, sr.ReplaceText);
  if (!StoreCellText(sr.MatchRow, sr.MatchColumn, text, false)) {
    ShowErrorId(kMsgTabBadReplace);
    return false;
  }
  data_->Modified = true;
  replaced = true;
  return true;
}

void TCustomTab::FindCommand() {
  if (!data_ || RowCount() <= 0) return;
  const std::string start = Editor() ? TrimStr(Editor()->GetText()) : CellEditText(cursor_.Y, cursor_.X);
  if (SearchReplace().ExecuteFind(start) != idOK) return;
  UpdateWindow();
  if (FindNext()) ShowFound();
}

// Replaces one match, or all of them in a loop of find, record for undo, replace and move the
// caret on. The whole run goes into a single undo entry.
void TCustomTab::ReplaceCommand() {
  if (ReadOnly || !data_ || RowCount() <= 0) return;
  TSearchReplace& sr = SearchReplace();
  const std::string start = Editor() ? TrimStr(Editor()->GetText()) : CellEditText(cursor_.Y, cursor_.X);
  data_->MultiLineFlags = 0;
  const int result = sr.ExecuteReplace(start, data_->GetCellField(cursor_.Y, data_->VisibleToAbsolute(cursor_.X)));
  if (result != idOK && result != kReplaceAllResult) return;
  std::unique_ptr<TUndoReplace> undo = data_->UndoList() ? std::make_unique<TUndoReplace>() : nullptr;
  UpdateWindow();
  WaitCursor(true);
  const bool savedFromCaret = sr.FromCaret;
  const bool savedGlobal = sr.Global;
  sr.MatchOffset = 0;
  // Taken over before replaceRunning_ is set, because from then on SearchCaret no longer asks the
  // editor.
  searchCaret_ = SearchCaret();
  bool found = false;
  MultiCell(kMultiCellReplaceBegin);
  {
    // Restores the user's options and ends the multi-cell run however the loop is left, and before
    // the result is shown below.
    const TFinally end([&] {
      MultiCell(kMultiCellReplaceEnd);
      MultiLine();
      data_->MultiLineFlags = 0;
      replaceRunning_ = false;
      sr.FromCaret = savedFromCaret;
      sr.Global = savedGlobal;
    });
    replaceRunning_ = true;
    bool again = true;
    while (again && FindNext()) {
      found = true;
      if (sr.ReplaceAll) {
        // After the first match the search has to continue from the cursor, which MoveCursor puts
        // on the match; otherwise it would start at the first row again.
        sr.FromCaret = true;
        sr.Global = false;
      }
      MoveCursor({sr.MatchColumn, sr.MatchRow}, false);
      // Recorded before the change, while the cell still holds its old text; if that fails, the
      // run stops with this cell untouched.
      if (undo && !undo->RecordCell(*this)) break;
      bool replaced = false;
      const bool goOn = ReplaceMatch(replaced);
      if (!sr.ReplaceAll && goOn) ShowFound();
      if (sr.ReplaceAll) data_->MultiLineFlags = kMultiLineReplaceAll;
      // The next search starts behind the replacement (or the match skipped).
      const size_t length = replaced ? sr.ReplaceText.size() : sr.SearchText.size();
      // Going down, replacing "a" at offset 0 by "aa" puts the caret at 2, so the new text is not
      // searched again and the run comes to an end.
      searchCaret_ = sr.SearchUp ? sr.MatchOffset : sr.MatchOffset + static_cast<int32_t>(length);
      again = sr.ReplaceAll && goOn;
    }
  }
  if (found || sr.SearchText.empty())
    ShowFound();
  else
    ShowErrorId(kMsgTabNotFound, {sr.SearchText});
  if (sr.ReplaceAll) InvalidateWindow();
  // The open editor may still hold the text from before the replacement, so it is closed and the
  // cell entered anew.
  if (Editor()) {
    CloseEditor();
    EnterCurrentCell();
  }
  WaitCursor(false);
  if (undo && undo->CellCount() > 0) PushUndo(std::move(undo));
}

// Repeats the last search from the caret, whatever the FromCaret option says, and puts that option
// back afterwards. In a read-only table a repeated replace becomes a plain find.
void TCustomTab::FindNextCommand() {
  if (!data_ || RowCount() <= 0) return;
  TSearchReplace& sr = SearchReplace();
  if (ReadOnly) sr.Replace = false;
  const bool savedFromCaret = sr.FromCaret;
  sr.FromCaret = true;
  if (FindNext()) {
    MoveCursor({sr.MatchColumn, sr.MatchRow}, false);
    if (sr.Replace) {
      if (data_->UndoList()) {
        auto undo = std::make_unique<TUndoReplace>();
        undo->RecordCell(*this);
        PushUndo(std::move(undo));
      }
      if (ReplaceFound()) ShowFound();
    } else {
      ShowFound();
    }
  } else if (sr.Replace) {
    ShowErrorId(kMsgTabNotFound, {sr.SearchText});
  }
  sr.FromCaret = savedFromCaret;
}

}  // namespace hqz
