/*
 * Keeps the table model that several windows can show at once: it holds header lines, the column
 * mask, titles and the view format, and draws cell text and edits from its published event
 * handlers. Setters store a value and then push it to every attached window through the ...InViews
 * and ...Views methods, which hold back while the table loads or a row handler runs. Lines leave
 * here masked to the visible columns, while cell events carry absolute column numbers, so
 * VisibleToAbsolute sits between window and handler. Edits come in through ChangeCell, InsertRow
 * and DeleteRow, where a handler can refuse them.
 */
#include "records/tables/tab_data.h"

#include <algorithm>
#include <limits>

#include "core/messages/message_box.h"
#include "core/objects/published.h"
#include "core/text/markup_text.h"
#include "core/text/text_utils.h"
#include "records/binding/field.h"
#include "records/tables/tab_undo.h"
#include "records/tables/tab_view_format.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomTabData, TLinesDataSource)
HQZ_DEFINE_CLASS(TTabData, TCustomTabData)

namespace {

// Restores the busy flag however the handler ends.
class TBusyScope {
 public:
  // While the flag is set, InvalidateViews, UpdateViews and RecountViews return at once, so a row
  // handler that triggers them causes no repaint halfway through its change.
  explicit TBusyScope(TLinesDataSource& source) : source_(source) { source_.SetBusy(true); }
  ~TBusyScope() { source_.SetBusy(false); }
  TBusyScope(const TBusyScope&) = delete;
  TBusyScope& operator=(const TBusyScope&) = delete;

 private:
  TLinesDataSource& source_;
};

// Message boxes off for a scope, the previous switch restored afterwards.
class TQuietBoxes {
 public:
  // The previous switch is kept instead of assuming it was on, so scopes can nest: an inner one
  // ends with boxes still off if the outer one turned them off.
  TQuietBoxes() : previous_(MessageBoxesEnabled()) { SetMessageBoxesEnabled(false); }
  ~TQuietBoxes() { SetMessageBoxesEnabled(previous_); }
  TQuietBoxes(const TQuietBoxes&) = delete;
  TQuietBoxes& operator=(const TQuietBoxes&) = delete;

 private:
  bool previous_;
};

// Limits only the upper end. Negative columns pass through, and VisibleToAbsolute relies on that
// to hand them back unchanged.
int32_t ClampColumn(int32_t col) { return std::min(col, kMaxTabColumn); }

// Returns a reference, possibly to the caller's own empty string, so that string has to outlive
// the result; the callers pass a static one.
const std::string& EntryOr(const TStringList& list, int32_t i, const std::string& empty) {
  return i >= 0 && i < list.Count() ? list[i] : empty;
}

}  // namespace

// ---- publishing ----

void TCustomTabData::Publish(TPropertyTable& t) {
  using T = TCustomTabData;
  t.String("Caption", &T::GetCaption, &T::SetCaption);
  t.String("Hint", &T::GetHint, &T::SetHint);
  t.String("TabTitle", &T::GetTabTitle, &T::SetTabTitle);
  t.Boolean("Visible", &T::GetVisible, &T::SetVisible);
  t.Boolean("UndoEnabled", &T::GetUndoEnabled, &T::SetUndoEnabled);
  t.Boolean("RedoEnabled", &T::GetRedoEnabled, &T::SetRedoEnabled);
  t.Boolean<T, bool>("FirstLineOnly", &T::GetFirstLineOnly, &T::SetFirstLineOnly);
  t.Integer<T, int32_t>("RowMask", &T::GetRowMask, &T::SetRowMask);
  t.Integer<T, int64_t>("ColMask", &T::GetColMask, &T::SetColMask);
  t.Boolean("HasViewFormat", &T::GetHasViewFormat, &T::SetHasViewFormat);
  t.Boolean("Showheader", &T::GetShowheader, &T::SetShowheader);
  t.Boolean("ShowUnits", &T::GetShowUnits, &T::SetShowUnits);
  t.Add(ObjectProp("ViewFormat", &T::GetViewFormat));
  // Publishes a plain bool member that has no getter or setter. The member pointer is captured by
  // value because both closures stay in the property table after this function has returned.
  auto flag = [&t](std::string name, bool T::*member) {
    t.Add({std::move(name), TPropKind::Boolean,
           [member](const TStreamableObject& o) { return TPropValue(static_cast<const T&>(o).*member); },
           [member](TStreamableObject& o, const TPropValue& v) { static_cast<T&>(o).*member = v.AsBoolean(); }});
  };
  flag("DisableInsRow", &T::DisableInsRow);
  flag("FormatEnabled", &T::FormatEnabled);
  flag("SortEnabled", &T::SortEnabled);
  t.Add({"HelpContext", TPropKind::Integer,
         [](const TStreamableObject& o) { return TPropValue(static_cast<const T&>(o).HelpContext); },
         [](TStreamableObject& o, const TPropValue& v) {
           static_cast<T&>(o).HelpContext = static_cast<int32_t>(v.AsInteger());
         }});
  t.Event("OnGetLine", &T::OnGetLine);
  t.Event("OnGetSearchLine", &T::OnGetSearchLine);
  t.Event("OnGetCellEditText", &T::OnGetCellEditText);
  t.Event("OnGetCellEditOptions", &T::OnGetCellEditOptions);
  t.Event("OnInsRow", &T::OnInsRow);
  t.Event("OnDelRow", &T::OnDelRow);
  t.Event("OnHelp", &T::OnHelp);
  t.Event("OnMoveRows", &T::OnMoveRows);
  t.Event("OnMultiLine", &T::OnMultiLine);
  t.Event("OnMultiCell", &T::OnMultiCell);
  t.Event("OnCellPullDown", &T::OnCellPullDown);
  t.Event("OnCheckCell", &T::OnCheckCell);
  t.Event("OnChangeCell", &T::OnChangeCell);
  t.Event("OnChangeCellText", &T::OnChangeCellText);
  t.Event("OnGetHint", &T::OnGetHint);
  t.Event("OnCellEnter", &T::OnCellEnter);
  t.Event("OnGetObject", &T::OnGetObject);
  t.Event("OnPutObject", &T::OnPutObject);
  t.Event("OnGetCount", &T::OnGetCount);
  t.Event("OnGetMinPrnLines", &T::OnGetMinPrnLines);
  t.Event("OnGetRowPrnLinesNo", &T::OnGetRowPrnLinesNo);
}

void TTabData::Publish(TPropertyTable&) {}

// ---- life ----

TCustomTabData::TCustomTabData() {
  // StoreColMask is used instead of SetColMask, which would count columns and talk to windows that
  // a table under construction does not have yet.
  StoreColMask(kDefaultColMask);
  SetUndoEnabled(true);
}

TCustomTabData::~TCustomTabData() {
  // The dialogs are told first, while the table is still whole. The windows are then detached from
  // a copy of the list, since DetachView erases from views_ and would upset a loop over it. The
  // view format was built with a pointer to this table, so it goes while the other members still
  // exist.
  if (ITabDataDialogs* dialogs = InstalledTabDataDialogs()) dialogs->TableGone(*this);
  for (ITabView* view : std::vector<ITabView*>(views_)) DetachView(view);
  viewFormat_.reset();
}

// ---- properties ----

std::string TCustomTabData::GetCaption() const {
  // An empty title means the inherited caption applies.
  return tabTitle_.empty() ? TLinesDataSource::GetCaption() : tabTitle_;
}

void TCustomTabData::SetCaption(const std::string& value) {
  // A value equal to the caption already in force is not stored, so an inherited caption is not
  // frozen into tabTitle_. Setting an empty string returns the table to the inherited one.
  if (value != GetCaption()) tabTitle_ = value;
}

std::string TCustomTabData::GetHint() const { return hint_.empty() ? GetCaption() : hint_; }

// A hint equal to the caption is stored as empty, so the hint keeps following the caption when
// that changes later.
void TCustomTabData::SetHint(const std::string& value) { hint_ = value == GetCaption() ? std::string() : value; }

void TCustomTabData::SetVisible(bool value) {
  visible_ = value;
  // Loops over a copy, so a window that attaches or detaches in response does not invalidate the
  // iteration.
  for (ITabView* view : std::vector<ITabView*>(views_)) view->SetViewVisible(value);
}

void TCustomTabData::SetUndoEnabled(bool value) {
  if (value == GetUndoEnabled()) return;
  if (value) {
    // undo_ is the list in use and ownUndo_ only its owner when the table made it. Code that tests
    // ownUndo_ therefore leaves a list supplied from outside alone.
    ownUndo_ = std::make_unique<TTabUndo>(this);
    undo_ = ownUndo_.get();
  } else {
    SetUndoList(nullptr);
  }
}

void TCustomTabData::SetRedoEnabled(bool value) {
  if (value == GetRedoEnabled()) return;
  if (value) {
    ownRedo_ = std::make_unique<TTabUndo>(this);
    redo_ = ownRedo_.get();
  } else {
    SetRedoList(nullptr);
  }
}

void TCustomTabData::SetUndoList(TCustomUndoRedo* list) {
  // Frees the table's own list before switching. The new list is not owned, has to outlive its use
  // here, and may be null, which leaves the table without undo.
  ownUndo_.reset();
  undo_ = list;
}

void TCustomTabData::SetRedoList(TCustomUndoRedo* list) {
  ownRedo_.reset();
  redo_ = list;
}

void TCustomTabData::SetHeaderLines(const TStringList& lines) {
  headerLines_ = lines;
  if (headerLines_.Count() == 0) headerLines_.Add(" ");
  RelayoutViews();
}

void TCustomTabData::SetShowheader(bool value) {
  if (value == showHeader_) return;
  showHeader_ = value;
  RelayoutViews();
}

void TCustomTabData::SetShowUnits(bool value) {
  if (value == showUnits_) return;
  showUnits_ = value;
  RelayoutViews();
}

void TCustomTabData::SetReadOnly(bool value) {
  readOnly_ = value;
  UpdateViews();
}

void TCustomTabData::SetFirstLineOnly(bool value) {
  // The open edit is posted before the switch, while the line layout it was typed under still
  // applies.
  EndEditInViews(true);
  TLinesDataSource::SetFirstLineOnly(value);
  RelayoutViews();
}

void TCustomTabData::SetRowMask(int32_t value) {
  if (value == GetRowMask()) return;
  TLinesDataSource::SetRowMask(value);
  RelayoutViews();
}

// Accepts a mask only if it leaves at least one existing column visible. With three columns, a
// mask with only bit 3 set is refused: columns 0 to 2 are all hidden. The refusal shows a message,
// or is silent while loading. With no columns known yet there is nothing to check, and the mask is
// stored as given.
void TCustomTabData::SetColMask(int64_t value) {
  if (value == GetColMask()) return;
  // The column count must be current before the mask is tested against it.
  UpdateColumns();
  const int32_t count = GetDataColCount();
  bool anyVisible = false;
  for (int32_t c = 0; c < count && !anyVisible; ++c) anyVisible = IsTabColumnVisible(static_cast<uint64_t>(value), c);
  if (anyVisible) {
    // An open edit is dropped, not posted, since the visible column numbers are about to shift
    // under it.
    EndEditInViews(false);
    StoreColMask(value);
  } else if (loading_) {
    return;
  } else if (count > 0) {
    ShowErrorId(kMsgTableNeedsColumn);
  } else {
    StoreColMask(value);
    UpdateViews();
  }
}

void TCustomTabData::SetCompareKey(int32_t value) {
  if (value == GetCompareKey()) return;
  // Posting comes first, while the rows still stand in the order the editor was opened on.
  EndEditInViews(true);
  TLinesDataSource::SetCompareKey(value);
  RefreshFormatDialog();
}

// ---- view format ----

void TCustomTabData::SetHasViewFormat(bool value) {
  // Turning the format on also resets the compare key, both masks and the first-line switch to
  // their defaults; turning it off leaves them as they are. During loading the nodes are not built
  // here but at the end of Loaded.
  if (value == GetHasViewFormat()) return;
  if (!value) {
    viewFormat_.reset();
    return;
  }
  viewFormat_ = std::make_unique<TTabViewFormat>(this);
  ResetFormat();
  if (!loading_) viewFormat_->RebuildNodes();
}

void TCustomTabData::SetViewFormat(std::unique_ptr<TTabViewFormat> format) {
  // Replaces an existing format only: without one the argument is simply freed, so
  // SetHasViewFormat(true) has to come first. The new format is then pointed at this table, as it
  // may have been made for another.
  if (!viewFormat_) return;
  viewFormat_ = std::move(format);
  if (viewFormat_) viewFormat_->Component = this;
}

void TCustomTabData::ResetFormat() {
  ResetCompareKey();
  // Calls the base setters directly. The overrides here would end edits and lay out the windows
  // again for each value.
  TLinesDataSource::SetRowMask(kDefaultRowMask);
  StoreColMask(kDefaultColMask);
  TLinesDataSource::SetFirstLineOnly(false);
}

void TCustomTabData::LoadFormat(TObjectStream& stream) {
  // Creating a missing format also resets the masks and the compare key, before the stored values
  // are read.
  if (!viewFormat_) SetHasViewFormat(true);
  // Announced before and after the load. Each call clears the table's own undo list, so no step
  // recorded under the old format survives.
  FormatChanged(kFormatFirstLineOrLoaded);
  viewFormat_->LoadStoredValues(stream);
  FormatChanged(kFormatFirstLineOrLoaded);
}

void TCustomTabData::StoreFormat(TObjectStream& stream) {
  if (!viewFormat_) SetHasViewFormat(true);
  viewFormat_->SaveFormatValues(stream);
}

void TCustomTabData::Loaded() {
  // Must be cleared first, because RelayoutViews returns at once while the table is loading. The
  // nodes come last, once the columns are known.
  loading_ = false;
  RelayoutViews();
  Prepare();
  if (viewFormat_) viewFormat_->RebuildNodes();
}

// ---- the data source ----

int32_t TCustomTabData::GetHeaderCount() { return IsHeaderShown() ? headerLines_.Count() : 0; }

int32_t TCustomTabData::GetHeaderLineCount() { return headerLines_.Count(); }

std::string TCustomTabData::GetHeaderLine(int32_t index) {
  // An index past the end gives the last shown line. With the header hidden the limit is -1, so a
  // blank comes back for any index.
  index = std::min(index, GetHeaderCount() - 1);
  if (index < 0) return " ";
  return MaskLine(GetRawHeaderLine(index));
}

std::string TCustomTabData::GetLine(int32_t index) {
  std::string line = GetRawLine(index);
  if (!line.empty()) return MaskLine(line);
  // A row without text still gets a line with the column layout of the masked header, so windows
  // can find its cells by position.
  return BlankTabLine(ColumnsLine());
}

// The width comes from the masked header line, so this has to run again after a change of the mask
// or the header.
void TCustomTabData::Prepare() { LineWidth = TabLineWidth(ColumnsLine()); }

std::string TCustomTabData::MaskLine(const std::string& line) {
  if (GetFirstLineOnly() || GetColMask() == kDefaultColMask || headerLines_.Count() == 0) return line;
  return MaskTabLine(line, headerLines_[0], static_cast<uint64_t>(GetColMask()));
}

std::string TCustomTabData::ColumnsLine() {
  if (GetHeaderLineCount() == 0) return " ";
  return MaskLine(GetRawHeaderLine(0));
}

// ---- further operations ----

int32_t TCustomTabData::ColumnAtPos(int32_t pos, const std::string& line, bool) { return TabColumnAtPos(pos, line); }

int32_t TCustomTabData::ColumnStartPos(int32_t col, const std::string& line, bool) {
  return TabColumnStartPos(col, line);
}

std::string TCustomTabData::GetRawLine(int32_t row) {
  std::string line;
  if (OnGetLine) OnGetLine(*this, row, line);
  return line;
}

bool TCustomTabData::CheckCell(int32_t row, int32_t col, const std::string& upperText, const std::string& cell) {
  // A cell is accepted unless the handler clears the flag, so a table without a handler accepts
  // everything.
  bool isOk = true;
  if (OnCheckCell) OnCheckCell(*this, row, col, upperText, cell, isOk);
  return isOk;
}

std::string TCustomTabData::GetCellHint(int32_t row, int32_t col, const std::string& defaultHint) {
  // The row is pulled into the existing range; for an empty table the inner step gives -1 and the
  // outer one 0. The column's title replaces the default hint, and the handler has the last word
  // over both.
  row = std::max(0, std::min(row, GetCount() - 1));
  const int32_t absCol = VisibleToAbsolute(col);
  std::string hint = GetColHintTitle(absCol);
  if (hint.empty()) hint = defaultHint;
  if (OnGetHint) OnGetHint(*this, row, absCol, hint);
  return hint;
}

std::string TCustomTabData::GetSearchLine(int32_t row) {
  // Without a handler the search sees the line as shown, hidden columns left out. A handler's line
  // is returned as it is, without masking.
  if (!OnGetSearchLine) return GetLine(row);
  std::string line;
  OnGetSearchLine(*this, row, line);
  return line;
}

int32_t TCustomTabData::MapColumn(int32_t, int32_t col) { return std::max(col, 0); }

void TCustomTabData::Help(ITabCellEditor* editor, int32_t row, int32_t col, bool& showDefault) {
  if (row < 0 || col < 0) return;
  // With no editor open there is no text to fill in, so only the default help is asked for and the
  // handler is not called.
  if (!editor) {
    showDefault = true;
    return;
  }
  if (!OnHelp) return;
  std::string cell = TrimStr(editor->GetText());
  TSetTextMode mode = stmReplace;
  OnHelp(*editor, row, col, cell, mode, showDefault, showDefault);
  editor->SetText(cell);
}

void TCustomTabData::CellPullDown(ITabCellEditor& editor, int32_t row, int32_t col, const std::string& cell, int32_t x,
                                  int32_t y, int32_t w, int32_t h) {
  AskCellPullDown(editor, row, col, cell, x, y, w, h);
}

bool TCustomTabData::AskCellPullDown(ITabCellEditor& editor, int32_t row, int32_t col, const std::string& cell,
                                     int32_t x, int32_t y, int32_t w, int32_t h) {
  // True means the caller should show the default pull-down; it stays true unless a handler clears
  // it. The handler gets the absolute column and the trimmed text.
  bool showDefault = true;
  if (OnCellPullDown) OnCellPullDown(editor, row, VisibleToAbsolute(col), x, y, w, h, TrimStr(cell), showDefault);
  return showDefault;
}

std::string TCustomTabData::GetCellEditText(int32_t row, int32_t col) {
  std::string text;
  if (OnGetCellEditText) OnGetCellEditText(*this, row, col, text);
  return text;
}

void TCustomTabData::GetCellEditOptions(int32_t row, int32_t col, int32_t& maxLen, uint16_t& style, TBtnStyle& btnStyle,
                                        void*& params) {
  if (OnGetCellEditOptions) OnGetCellEditOptions(*this, row, col, maxLen, style, btnStyle, params);
}

void TCustomTabData::HideColumn(int32_t visCol) {
  uint64_t mask = static_cast<uint64_t>(GetColMask());
  // Hiding the last visible column is stopped in SetColMask, not here.
  ClearBit64(mask, VisibleToAbsolute(visCol));
  SetColMask(static_cast<int64_t>(mask));
}

void TCustomTabData::ShowColumnBefore(int32_t visCol) {
  if (!CanShowColumnBefore(visCol)) return;
  uint64_t mask = static_cast<uint64_t>(GetColMask());
  SetBit64(mask, VisibleToAbsolute(visCol) - 1);
  SetColMask(static_cast<int64_t>(mask));
}

void TCustomTabData::ShowColumnAfter(int32_t visCol) {
  if (!CanShowColumnAfter(visCol)) return;
  uint64_t mask = static_cast<uint64_t>(GetColMask());
  SetBit64(mask, VisibleToAbsolute(visCol) + 1);
  SetColMask(static_cast<int64_t>(mask));
}

bool TCustomTabData::CanShowColumnBefore(int32_t visCol) {
  const int32_t before = VisibleToAbsolute(visCol) - 1;
  // Looks only at the direct neighbour in absolute numbers. With column 1 of three hidden, visible
  // column 1 is absolute 2, so column 1 before it can be shown; visible column 0 finds the same
  // hidden column through CanShowColumnAfter.
  return before >= 0 && !IsTabColumnVisible(static_cast<uint64_t>(GetColMask()), before);
}

bool TCustomTabData::CanShowColumnAfter(int32_t visCol) {
  const int32_t after = VisibleToAbsolute(visCol) + 1;
  return after < GetColCount() && !IsTabColumnVisible(static_cast<uint64_t>(GetColMask()), after);
}

void TCustomTabData::CellEnter(int32_t row, int32_t col) {
  if (!OnCellEnter) return;
  const int32_t count = GetCount();
  if (count <= 0) return;
  // A row past the end, such as one being added, is reported as the last row. An empty table
  // reports nothing.
  OnCellEnter(*this, std::min(row, count - 1), VisibleToAbsolute(col));
}

std::string TCustomTabData::GetRawHeaderLine(int32_t index) {
  return index >= 0 && index < headerLines_.Count() ? headerLines_[index] : std::string();
}

std::string TCustomTabData::TitleOf(TColTitlesSource source, int32_t col) const {
  // Static because EntryOr returns a reference to it when the list has no entry for the column.
  static const std::string kEmpty;
  switch (source) {
    case cts_UseFormatTitles: return EntryOr(ColFormatTitles, col, kEmpty);
    case cts_UseSortTitles: return EntryOr(ColSortTitles, col, kEmpty);
    case cts_UseHints: return EntryOr(ColHints, col, kEmpty);
    default: return kEmpty;
  }
}

std::string TCustomTabData::GetColHintTitle(int32_t col) { return TitleOf(HintColTitlesSource, col); }
std::string TCustomTabData::GetColumnHint(int32_t col) { return TitleOf(HintColTitlesSource, col); }
std::string TCustomTabData::GetColFormatTitle(int32_t col) { return TitleOf(FormatColTitlesSource, col); }
std::string TCustomTabData::GetColSortTitle(int32_t col) { return TitleOf(SortColTitlesSource, col); }

std::string TCustomTabData::GetRowFormatHint(int32_t row) {
  // Falls back to the title only when the list has no entry for the row; an entry that is present
  // but empty is returned as empty.
  return row >= 0 && row < RowFormatHints.Count() ? RowFormatHints[row] : GetRowFormatTitle(row);
}

std::string TCustomTabData::GetRowFormatTitle(int32_t row) {
  static const std::string kEmpty;
  return EntryOr(RowFormatTitles, row, kEmpty);
}

bool TCustomTabData::GoToCell(const TStreamableObject* target) {
  ITabView* view = GetActiveView();
  return view && view->GoToCell(target);
}

void TCustomTabData::FormatChanged(int32_t kind) {
  // Done before UpdateViews, which returns early during loading or a busy handler and would then
  // leave old steps in the list.
  if (ownUndo_) ownUndo_->Clear();
  TLinesDataSource::FormatChanged(kind);
  UpdateViews();
  RefreshFormatDialog();
}

void TCustomTabData::RefreshFormatDialog() {
  if (ITabDataDialogs* dialogs = InstalledTabDataDialogs()) dialogs->RefreshFormatDialog(*this);
}

void TCustomTabData::EditFormat() {
  // An open edit is discarded before the dialog can change the columns under it. An assigned
  // OnFormatEdit takes the place of the installed dialog.
  EndEditInViews(false);
  ColumnsChanged();
  if (OnFormatEdit) {
    TLinesDataSource::EditFormat();
  } else if (ITabDataDialogs* dialogs = InstalledTabDataDialogs()) {
    dialogs->ShowFormatDialog(*this);
  }
}

void TCustomTabData::EditSortKey() {
  ColumnsChanged();
  if (OnCompareKeyEdit) {
    EditCompareKey();
  } else if (ITabDataDialogs* dialogs = InstalledTabDataDialogs()) {
    dialogs->ShowSortDialog(*this);
  }
}

// ---- columns ----

int32_t TCustomTabData::VisibleToAbsolute(int32_t visCol) const {
  const auto mask = static_cast<uint64_t>(GetColMask());
  visCol = ClampColumn(visCol);
  // With the default mask the two numberings are the same, and a negative column has no
  // counterpart, so both skip the search.
  if (GetColMask() == kDefaultColMask || visCol < 0) return visCol;
  // Counts visible columns until the wanted one is reached. With only column 1 hidden, visible 0
  // gives absolute 0; for visible 1 the scan passes column 0 (seen 0), skips column 1 and stops at
  // absolute 2 (seen 1).
  int32_t seen = -1;
  for (int32_t a = 0;; ++a) {
    if (IsTabColumnVisible(mask, a) && ++seen == visCol) return ClampColumn(a);
  }
}

int32_t TCustomTabData::AbsoluteToVisible(int32_t absCol) const {
  const auto mask = static_cast<uint64_t>(GetColMask());
  absCol = ClampColumn(absCol);
  int32_t hidden = 0;
  // Subtracts the hidden columns up to and including absCol. With only column 1 hidden, absolute 2
  // becomes 1. A hidden column maps to the visible one before it, so absolute 1 becomes 0, and the
  // result is -1 if no visible column precedes it.
  for (int32_t a = 0; a <= absCol && a < kMaskableColumns; ++a)
    if (!IsTabColumnVisible(mask, a)) ++hidden;
  return absCol - hidden;
}

// ---- views ----

void TCustomTabData::AttachView(ITabView* view) {
  // The window is entered in the list before SetTabData is called, so a window that attaches
  // itself again from there ends at this test instead of being added twice.
  if (!view || std::find(views_.begin(), views_.end(), view) != views_.end()) return;
  views_.push_back(view);
  view->SetTabData(this);
  view->SetViewVisible(visible_);
}

void TCustomTabData::DetachView(ITabView* view) {
  auto it = std::find(views_.begin(), views_.end(), view);
  if (it == views_.end()) return;
  // Erased before the window is told, so a detach called from SetTabData finds nothing more to do.
  views_.erase(it);
  view->SetTabData(nullptr);
}

// Picks the window that commands act on: the focused one, else one with an open editor, else the
// topmost and then leftmost window of useful size, else the first attached. Null only when no
// window is attached.
ITabView* TCustomTabData::GetActiveView() const {
  for (ITabView* view : views_)
    if (view->HasFocus()) return view;
  for (ITabView* view : views_)
    if (view->HasOpenEditor()) return view;
  const int32_t headerRows = const_cast<TCustomTabData*>(this)->GetHeaderCount() + 2;
  ITabView* best = nullptr;
  TPoint bestOrigin;
  for (ITabView* view : views_) {
    const TSize size = view->ClientSize();
    // Useful means wider than ten characters and taller than the header plus two rows. With 8 by
    // 16 pixel characters and one header line, that is over 80 wide and over 48 high.
    if (size.cx <= 10 * view->CharWidth() || size.cy <= headerRows * view->RowHeight()) continue;
    const TPoint origin = view->ScreenOrigin();
    if (!best || origin.Y < bestOrigin.Y || (origin.Y == bestOrigin.Y && origin.X < bestOrigin.X)) {
      best = view;
      bestOrigin = origin;
    }
  }
  if (best) return best;
  return views_.empty() ? nullptr : views_.front();
}

void TCustomTabData::RelayoutViews() {
  if (loading_) return;
  // The column count and line width are renewed before the windows lay themselves out from them.
  UpdateColumns();
  Prepare();
  ForEachTableWindow([](ITabView& view) { view.Relayout(); });
}

void TCustomTabData::InvalidateViews() {
  if (Busy()) return;
  GetCount();
  ForEachTableWindow([](ITabView& view) { view.InvalidateAll(); });
}

void TCustomTabData::UpdateViews() {
  // A full refresh, which also empties the table's own undo and redo lists. RecountViews is the
  // lighter choice after a change in the number of rows: it leaves the columns and the recorded
  // steps alone.
  if (loading_ || Busy()) return;
  UpdateColumns();
  Prepare();
  ForEachTableWindow([this](ITabView& view) {
    view.UpdateView(visible_, readOnly_);
    if (ownUndo_) ownUndo_->Clear();
    if (ownRedo_) ownRedo_->Clear();
  });
}

void TCustomTabData::RecountViews() {
  if (Busy()) return;
  Prepare();
  ForEachTableWindow([](ITabView& view) { view.Recount(); });
}

void TCustomTabData::InvalidateRowInViews(int32_t row) {
  ForEachTableWindow([row](ITabView& view) { view.InvalidateRow(row); });
}

void TCustomTabData::SelectRowInViews(int32_t row, bool endEdit) {
  if (endEdit) EndEditInViews(true);
  ForEachTableWindow([row](ITabView& view) {
    // A window whose editor is still open, because endEdit is false or the post was refused, keeps
    // its cursor where it is.
    if (!view.HasOpenEditor()) view.SelectRow(row);
  });
}

void TCustomTabData::EndEditInViews(bool accept) {
  ForEachTableWindow([accept](ITabView& view) {
    if (!view.HasOpenEditor()) return;
    if (accept) {
      // Message boxes are off for the post, so a refused text raises no box here. The scope covers
      // one window's post and ends before the next window is handled.
      TQuietBoxes quiet;
      view.EndEdit(true);
    } else {
      view.EndEdit(false);
    }
  });
}

void TCustomTabData::InvalidateCellsInViews(int32_t col1, int32_t row1, int32_t col2, int32_t row2, bool erase) {
  // Callers pass visible columns, but the windows are handed absolute ones.
  const int32_t abs1 = VisibleToAbsolute(col1);
  const int32_t abs2 = VisibleToAbsolute(col2);
  ForEachTableWindow([&](ITabView& view) { view.InvalidateCells(abs1, row1, abs2, row2, erase); });
}

void TCustomTabData::ResetCursorInViews(TPoint cell, bool flag) {
  ForEachTableWindow([&](ITabView& view) { view.ResetCursor(cell, flag); });
}

void TCustomTabData::PlaceCursorInViews(TPoint cell, bool flag) {
  ForEachTableWindow([&](ITabView& view) { view.PlaceCursor(cell, flag); });
}

void TCustomTabData::ClearSelectionInViews() {
  ForEachTableWindow([](ITabView& view) { view.ClearSelection(); });
}

void TCustomTabData::SelectRowsInViews(int32_t row) {
  if (row < 0) return;
  ForEachTableWindow([row](ITabView& view) { view.SelectRows(row); });
}

// ---- parts shown ----

bool TCustomTabData::IsBodyVisible() const {
  if (!viewFormat_) return visible_;
  // Covers the table as a whole, while IsBodyShown asks only about the body part of the format.
  // Without a view format the Visible property decides alone.
  return visible_ && viewFormat_->IsVisibleInFormatControlNow() && viewFormat_->IsVisibleNow();
}

bool TCustomTabData::IsHeaderShown() const {
  return showHeader_ && (!viewFormat_ || viewFormat_->GetHeaderVisibility()->IsVisibleNow());
}

bool TCustomTabData::IsUnitsShown() const {
  // Units are part of the header, so hiding the header hides them too, whatever their own switch
  // says.
  return showUnits_ && IsHeaderShown() &&
         (!viewFormat_ || viewFormat_->GetHeaderVisibility()->GetUnitsVisibility()->IsVisibleNow());
}

bool TCustomTabData::IsBodyShown() const { return !viewFormat_ || viewFormat_->GetBodyVisibility()->IsVisibleNow(); }

bool TCustomTabData::IsLegendShown() const {
  return !viewFormat_ || viewFormat_->GetLegendVisibility()->IsVisibleNow();
}

// ---- editing ----

bool TCustomTabData::RunRowHandler(const TRowEvent& handler, int32_t row) {
  // The handler makes the change itself and refuses it by clearing the flag. The table is busy
  // meanwhile, so refreshing the windows is left to whoever called for the row change.
  bool isOk = true;
  TBusyScope busy(*this);
  handler(*this, row, isOk);
  return isOk;
}

bool TCustomTabData::InsertRow(int32_t row) {
  // Without a handler the table cannot gain rows, so a missing one counts as a refusal.
  if (DisableInsRow || !OnInsRow) return false;
  return RunRowHandler(OnInsRow, row);
}

bool TCustomTabData::DeleteRow(int32_t row) {
  if (!OnDelRow) return false;
  return RunRowHandler(OnDelRow, row);
}

bool TCustomTabData::ChangeCell(int32_t row, int32_t visCol, const std::string& upperText, const std::string& cell) {
  const int32_t col = VisibleToAbsolute(visCol);
  // Read before CheckCell, whose handler may store the new value; afterwards the old text could no
  // longer be fetched.
  const std::string oldText = GetCellEditText(row, col);
  if (!CheckCell(row, col, upperText, cell)) return false;
  if (OnChangeCell) {
    const std::string newText = GetCellEditText(row, col);
    // The change is reported only if the cell's own text differs after trimming: "12 " turning
    // into "12" raises no event, though the cell is still repainted.
    if (TrimStr(oldText) != TrimStr(newText)) OnChangeCell(*this, row, col, oldText, upperText, cell);
    InvalidateCellsInViews(visCol, row, visCol, row, true);
  }
  return true;
}

bool TCustomTabData::PostEdit() {
  ITabView* view = GetActiveView();
  return view && view->PostEdit();
}

void TCustomTabData::EnterRowCell(int32_t row, int32_t col) {
  if (row >= GetCount()) return;
  // The line itself is not needed. Asking for it runs the line handler for this row before the
  // cell handler, the order in which a window loads a row and then enters a cell.
  GetLine(row);
  CellEnter(row, col);
}

uint16_t TCustomTabData::GetCellEditStyle(int32_t row, int32_t col) {
  // Asks for the full set of options and keeps the style; it stays 0 when no handler is assigned.
  int32_t maxLen = 0;
  uint16_t style = 0;
  TBtnStyle btnStyle = btnsNo;
  void* params = nullptr;
  GetCellEditOptions(row, col, maxLen, style, btnStyle, params);
  return style;
}

// ---- output ----

void TCustomTabData::PrintPreview(bool showHeader, const std::string& section) {
  ITabDataDialogs* dialogs = InstalledTabDataDialogs();
  if (!dialogs) return;
  if (!dialogs->PrintersWork()) {
    ShowErrorId(kMsgNoPrinter);
    return;
  }
  // Uses the table's own title with its markup removed, so a table that only inherits its caption
  // passes an empty title.
  dialogs->PrintPreview(*this, MarkupToPlainText(tabTitle_), showHeader, section);
}

void TCustomTabData::ExportToSpreadsheet(bool showHeader, const std::string&) {
  if (ITabDataDialogs* dialogs = InstalledTabDataDialogs())
    dialogs->ExportToSpreadsheet(*this, MarkupToPlainText(tabTitle_), showHeader);
}

// ---- TTabData ----

void TTabData::UpdateColumns() {
  const std::string header = GetRawHeaderLine(0);
  // One more than the separators in the first header line: two separators make three columns. The
  // raw line is counted, so hidden columns are included, as the mask test in SetColMask needs.
  colCount_ = header.empty() ? 0 : static_cast<int32_t>(std::count(header.begin(), header.end(), kTabSeparator)) + 1;
}

}  // namespace hqz
