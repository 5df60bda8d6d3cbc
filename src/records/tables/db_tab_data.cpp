/*
 * Feeds a table from field records: record_ supplies the header and columns, rowRecord_ the cells
 * of a row. LinkRow is the hinge: it asks the derived class for the row's record and object, links
 * them and leaves rowRecord_ on that row, so cell methods call it before they read fields. Line
 * width, column starts and the column at a position are computed from the same field widths plus
 * separators and must stay in step. Edits pass through CheckCell and CheckValue into the field,
 * and column changes through FormatChanged, which rebuilds the records' visible lists.
 */
#include "records/tables/db_tab_data.h"

#include <algorithm>

#include "core/messages/message_box.h"
#include "core/objects/published.h"
#include "core/text/markup_text.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "records/base/scope_guards.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/binding/record_view_format.h"
#include "records/fields/field_pull_down.h"
#include "records/tables/db_tab_line_data.h"
#include "records/tables/tab_view_format.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomDBTabData, TCustomTabData)
HQZ_DEFINE_CLASS(TDBTabData, TCustomDBTabData)
HQZ_DEFINE_CLASS(TDBTabDataEx, TCustomDBTabData)

namespace {

// Editor style bits of the in-place editor.
constexpr uint16_t kEditButtonAtRight = 0x01;
constexpr uint16_t kEditStretch = 0x08;
constexpr uint16_t kEditButtonInside = 0x10;
constexpr uint16_t kEditReadOnly = 0x100;
constexpr int32_t kUnlimitedLength = 32768;

// Record controls held back for a scope, also when an exception passes.
class TControlsDisabled {
 public:
  TControlsDisabled() { DisableRecordControls(); }
  ~TControlsDisabled() { EnableRecordControls(); }
  TControlsDisabled(const TControlsDisabled&) = delete;
  TControlsDisabled& operator=(const TControlsDisabled&) = delete;
};

TCustomQKField* VisibleFieldOf(TCustomQKDBRecord* record, int32_t i) {
  return record && i >= 0 && i < record->VisibleFieldCount() ? record->VisibleField(i) : nullptr;
}

bool Writable(const TCustomQKField* field) { return field && !field->GetReadOnly(); }

// A pull-down or help request of the in-place editor: a chosen text goes
// into the editor, inserted at the caret or replacing its text as the
// field's SetTextMode says.
TFieldPullDownRequest EditorRequest(ITabCellEditor& editor, TCustomQKField& field, const std::string& text) {
  TFieldPullDownRequest request;
  request.Control = dynamic_cast<IHelpControl*>(&editor);
  request.Text = TrimStr(text);
  request.Target = &field;
  // The callback keeps references to the editor and the field, so both have to outlive the request
  // and any copy of it.
  request.OnSetText = [&editor, &field](TStreamableObject*, const std::string& chosen, const std::string& prefix) {
    if (field.SetTextMode == stmInsert)
      editor.InsertVariable(chosen, prefix);
    else
      editor.SetTextSelectAll(chosen, prefix);
  };
  return request;
}

// The text before the first carriage return.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\r')); }

}  // namespace

// ---- publishing ----

void TCustomDBTabData::Publish(TPropertyTable& t) {
  using T = TCustomDBTabData;
  t.Add(ObjectProp("QKDBRecord", &T::GetQKDBRecord, &T::SetQKDBRecord));
  t.Add(ObjectProp("QKDBRowRecord", &T::GetQKDBRowRecord, &T::SetQKDBRowRecord));
}

void TDBTabData::Publish(TPropertyTable& t) {
  t.Boolean("VisibleAsRecord", &TDBTabData::GetVisibleAsRecord, &TDBTabData::SetVisibleAsRecord);
  t.Event("OnGetRecordLinkedObject", &TDBTabData::OnGetRecordLinkedObject);
}

void TDBTabDataEx::Publish(TPropertyTable& t) {
  t.Event("OnGetRowRecordAndObject", &TDBTabDataEx::OnGetRowRecordAndObject);
}

// ---- life and records ----

TCustomDBTabData::~TCustomDBTabData() {
  if (record_) record_->RemoveViewer(this);
}

void TCustomDBTabData::SetQKDBRecord(TCustomQKDBRecord* record) {
  if (record == record_) return;
  if (record_) {
    record_->RemoveViewer(this);
    RemoveFreeNotification(record_);
  }
  record_ = record;
  // Rows start out on the same record; a separate row record has to be set after this one, since
  // this assignment replaces it.
  rowRecord_ = record;
  if (record_) {
    record_->AddViewer(this);
    FreeNotification(record_);
    if (visibleAsRecord_) SetVisible(record_->GetVisible());
  }
  ColumnsChanged();
  if (TTabViewFormat* format = GetViewFormat()) format->RebuildNodes();
  RelayoutViews();
}

void TCustomDBTabData::SetVisibleAsRecord(bool value) {
  // Only the switch from off to on copies the record's visibility; later changes arrive through
  // RecordChanged.
  if (value && !visibleAsRecord_ && record_) SetVisible(record_->GetVisible());
  visibleAsRecord_ = value;
}

void TCustomDBTabData::Notification(TComponent* component) {
  TCustomTabData::Notification(component);
  if (component == record_) RecordGone(*record_);
}

void TCustomDBTabData::RecordChanged(TCustomQKDBRecord&, bool recordVisible, uint8_t refreshMode) {
  if (refreshMode == kTabRefreshNone) return;
  if (refreshMode == kTabRefreshRepaint) return InvalidateViews();
  if (visibleAsRecord_ && recordVisible != GetVisible()) SetVisible(recordVisible);
  UpdateViews();
}

void TCustomDBTabData::RecordGone(TCustomQKDBRecord& record) {
  if (&record != record_) return;
  // A separate row record is kept; only a shared one goes with the record.
  if (rowRecord_ == record_) rowRecord_ = nullptr;
  record_ = nullptr;
}

// ---- the data source ----

int32_t TCustomDBTabData::GetHeaderCount() {
  if (GetHeaderLines().Count() > 0) return TCustomTabData::GetHeaderCount();
  if (!record_ || !IsHeaderShown()) return 0;
  return 1 + (IsUnitsShown() ? 1 : 0);
}

int32_t TCustomDBTabData::GetHeaderLineCount() {
  const int32_t shown = TCustomTabData::GetHeaderLineCount();
  if (shown != 0 || !record_) return shown;
  return (GetShowheader() ? 1 : 0) + (GetShowUnits() ? 1 : 0);
}

std::string TCustomDBTabData::FieldHeaderText(TCustomQKField& field, int32_t line) const {
  const std::string caption = field.GetTabCaption();
  const int32_t width = field.GetTabWidth();
  // A column with a width is as wide in the header and the units line as in
  // the rows; the cell paints the whole caption within it.
  if (width > 0) return PadStrRight(line == 0 ? caption : field.GetUnits(), width, true);
  if (line == 0) return caption;
  return PadStrRight(field.GetUnits(), static_cast<int32_t>(caption.size()), false);
}

std::string TCustomDBTabData::GetRawHeaderLine(int32_t index) {
  if (GetHeaderLines().Count() > 0) return TCustomTabData::GetRawHeaderLine(index);
  std::string line;
  if (!record_) return line;
  const int32_t count = record_->VisibleFieldCount();
  for (int32_t i = 0; i < count; ++i) {
    TCustomQKField* field = record_->VisibleField(i);
    // The separator comes before the test for a missing field, so an empty column still holds its
    // place in the line.
    if (i > 0) line += kTabSeparator;
    if (!field) continue;
    if (!field->GetRequired()) line += "%G";
    line += FieldHeaderText(*field, index);
  }
  return line;
}

std::string TCustomDBTabData::GetRawLine(int32_t row) {
  if (OnGetLine || !rowRecord_) return TCustomTabData::GetRawLine(row);
  std::string line;
  // Linking has to come first: it may replace rowRecord_, and the fields give the values of
  // whatever object is linked. A row that cannot be linked is an empty line.
  if (!LinkRow(row)) return line;
  const int32_t count = rowRecord_->VisibleFieldCount();
  for (int32_t i = 0; i < count; ++i) {
    if (i > 0) line += kTabSeparator;
    TCustomQKField* field = rowRecord_->VisibleField(i);
    if (!field) continue;
    const int32_t width = field->GetTabWidth();
    if (const char style = FieldCellStyle(*field)) {
      line += kStylePrefixChar;
      line += style;
    }
    // A glyph field contributes blanks of the column's width, which keeps the positions of the
    // columns after it.
    if (field->GetDisplayStyle() == dsGlyph) {
      line += std::string(static_cast<size_t>(std::max(width, 0)), ' ');
      continue;
    }
    // Fitted to the column first, then escaped: the escape takes no display
    // position, and a field of width 0 keeps its whole text.
    std::string text = field->GetTabText();
    // resize both pads and cuts: at width 5, abc gets two blanks and abcdefg becomes abcde.
    if (width > 0) text.resize(static_cast<size_t>(width), ' ');
    if (text.starts_with(kStylePrefixChar)) text = "%%" + text;
    line += text;
  }
  return line;
}

std::string TCustomDBTabData::GetSearchLine(int32_t row) {
  if (OnGetSearchLine) return TCustomTabData::GetSearchLine(row);
  std::string line;
  if (!LinkRow(row)) return line;
  const int32_t count = rowRecord_->VisibleFieldCount();
  for (int32_t i = 0; i < count; ++i) {
    if (i > 0) line += kTabSeparator;
    if (TCustomQKField* field = rowRecord_->VisibleField(i)) line += field->GetTabEditText();
  }
  return line;
}

void TCustomDBTabData::Prepare() {
  if (!record_) {
    // Without header lines its header line 0 is empty: no width (the plain
    // table's line of one blank is not this table's).
    if (GetHeaderLines().Count() == 0)
      LineWidth = 0;
    else
      TCustomTabData::Prepare();
    return;
  }
  const int32_t count = record_->VisibleFieldCount();
  // One separator between neighbours: widths 5, 8 and 4 give 2 + 17 = 19.
  int32_t width = std::max(count - 1, 0);
  for (int32_t i = 0; i < count; ++i)
    if (TCustomQKField* field = record_->VisibleField(i)) width += field->GetTabWidth();
  LineWidth = width;
}

TCustomQKDBRecord* TCustomDBTabData::RecordOfLine(bool isHeader) { return isHeader ? record_ : rowRecord_; }

// The separator after a field counts as part of it. With widths 5, 8 and 4, positions 0 to 5 are
// column 0, 6 to 14 column 1, 15 to 19 column 2, and 20 gives 3, the field count.
int32_t TCustomDBTabData::ColumnAtPos(int32_t pos, const std::string&, bool isHeader) {
  TCustomQKDBRecord* record = RecordOfLine(isHeader);
  if (!record) return 0;
  const int32_t count = record->VisibleFieldCount();
  for (int32_t i = 0; i < count; ++i) {
    TCustomQKField* field = record->VisibleField(i);
    pos -= (field ? field->GetTabWidth() : 0) + 1;
    if (pos < 0) return i;
  }
  return count;
}

int32_t TCustomDBTabData::ColumnStartPos(int32_t col, const std::string&, bool isHeader) {
  TCustomQKDBRecord* record = RecordOfLine(isHeader);
  if (!record || col <= 0) return 0;
  // The start is the sum of the widths before the column plus a separator for each: with widths 5,
  // 8 and 4, column 2 starts at 6 + 9 = 15. A column past the end gives the position after the
  // last field and its separator.
  const int32_t last = std::min(col - 1, record->VisibleFieldCount() - 1);
  int32_t pos = 0;
  for (int32_t i = 0; i <= last; ++i)
    if (TCustomQKField* field = record->VisibleField(i)) pos += field->GetTabWidth() + 1;
  return pos;
}

int32_t TCustomDBTabData::GetColCount() { return record_ ? record_->VisibleColumnCount() : 0; }

int32_t TCustomDBTabData::GetDataColCount() { return record_ ? record_->VisibleFieldCount() : 0; }

// ---- cells ----

TComponent* TCustomDBTabData::GetCellField(int32_t row, int32_t col) {
  // A negative row is the header, which is answered from record_ without linking a row.
  if (row < 0) return VisibleFieldOf(record_, col);
  return LinkRow(row) ? VisibleFieldOf(rowRecord_, col) : nullptr;
}

// The index runs over the record's visible columns, a list with its own count, not over its
// visible fields as in GetCellField.
TComponent* TCustomDBTabData::GetColumnField(int32_t row, int32_t col) {
  TCustomQKDBRecord* record = row < 0 ? record_ : (LinkRow(row) ? rowRecord_ : nullptr);
  if (!record || col < 0 || col >= record->VisibleColumnCount()) return nullptr;
  return record->VisibleColumn(col);
}

bool TCustomDBTabData::LinkRow(int32_t row) {
  // The local copy goes in with the current row record and comes back as the derived class leaves
  // it; should a handler raise, rowRecord_ keeps its old value.
  TCustomQKDBRecord* rowRecord = rowRecord_;
  TStreamableObject* obj = RowRecordAndObject(row, rowRecord);
  rowRecord_ = rowRecord;
  if (rowRecord_) {
    TControlsDisabled disabled;
    // A null object is passed on too, in place of the previous row's; the row then counts as not
    // linked.
    rowRecord_->FastLinkObject(obj);
  }
  currentRow_ = row;
  return rowRecord_ && obj;
}

int32_t TCustomDBTabData::MapColumn(int32_t row, int32_t col) {
  int32_t result = col;
  if (LinkRow(row) && rowRecord_) {
    // col may be a field's global id instead of a column index. A visible field with that id gives
    // its position; anything else falls through with col itself, raised to 0 when negative.
    TCustomQKField* field = rowRecord_->FindFieldByGlobalId(static_cast<uint32_t>(col));
    if (field && field->IsVisibleNow()) {
      const int32_t index = rowRecord_->IndexOfVisibleField(field);
      if (index >= 0) result = index;
    }
  }
  return std::max(result, 0);
}

void TCustomDBTabData::CellEnter(int32_t row, int32_t col) {
  if (rowRecord_) rowRecord_->RefreshViews(-1, true);
  TCustomTabData::CellEnter(row, col);
}

std::string TCustomDBTabData::GetCellEditText(int32_t row, int32_t col) {
  std::string text;
  if (LinkRow(row))
    if (auto* field = dynamic_cast<TCustomQKField*>(GetCellField(row, col))) text = field->GetTabEditText();
  // The handler comes last and sees the field's text, so it can replace it, also for a row that
  // could not be linked.
  if (OnGetCellEditText) OnGetCellEditText(*this, row, col, text);
  return text;
}

void TCustomDBTabData::GetCellEditOptions(int32_t row, int32_t col, int32_t& maxLen, uint16_t& style,
                                          TBtnStyle& btnStyle, void*& params) {
  if (LinkRow(row)) {
    const int32_t count = rowRecord_->VisibleFieldCount();
    if (TCustomQKField* field = VisibleFieldOf(rowRecord_, col)) {
      maxLen = field->GetMaxLength() == 0 ? kUnlimitedLength : field->GetMaxLength();
      btnStyle = field->GetBtnStyle();
      if (field->GetReadOnly()) {
        // A read-only cell loses the spin and arrow-down buttons; other button styles stay.
        if (btnStyle == btnsSpin || btnStyle == btnsArrowDown) btnStyle = btnsNo;
        style |= kEditReadOnly;
      }
      // A caller that has already set one of the two button places keeps it. Otherwise the last
      // column puts the button at the right and the others inside.
      if (btnStyle != btnsNo && (style & (kEditButtonAtRight | kEditButtonInside)) == 0)
        style |= col == count - 1 ? kEditButtonAtRight : kEditButtonInside;
      if (field->GetTabEditStretch()) style |= kEditStretch;
    }
  }
  if (OnGetCellEditOptions) OnGetCellEditOptions(*this, row, col, maxLen, style, btnStyle, params);
}

bool TCustomDBTabData::CheckCell(int32_t row, int32_t col, const std::string& upperText, const std::string& cell) {
  if (!LinkRow(row)) return true;
  auto* field = dynamic_cast<TCustomQKField*>(GetCellField(row, col));
  if (!field || !field->GetReplacerCat()) return CheckValue(row, col, upperText, cell, true);
  // The replacement may hold several values split by tabs, which go to this column and the ones
  // after it: from column 3, the text 12, tab, tab, kg gives 12 to column 3, a blank to column 4
  // and kg to column 5.
  const std::string replaced = field->ReplaceTyped(cell);
  // With an OnCheckCell handler the pieces are only checked here, not written.
  const bool write = !OnCheckCell;
  size_t from = 0;
  for (int32_t c = col;; ++c) {
    const size_t tab = replaced.find('\t', from);
    std::string value = replaced.substr(from, tab == std::string::npos ? std::string::npos : tab - from);
    if (value.empty()) value = " ";
    // The first refused piece ends the loop; pieces before it that were written stay written.
    if (!CheckValue(row, c, AnsiUpperCase(value), value, write)) return false;
    if (tab == std::string::npos) return true;
    from = tab + 1;
  }
}

bool TCustomDBTabData::CheckValue(int32_t row, int32_t col, const std::string& upperText, const std::string& text,
                                  bool write) {
  auto* field = dynamic_cast<TCustomQKField*>(GetCellField(row, col));
  const std::string typed = field ? field->ApplyCharCaseTo(text) : text;
  bool isOk = true;
  // The handler takes the place of the field's own check and gets the text as typed, before the
  // change of letter case.
  if (OnCheckCell)
    OnCheckCell(*this, row, col, upperText, text, isOk);
  else if (Writable(field))
    isOk = field->CheckText(typed, false, true) == 0;
  // A missing or read-only field stores nothing, yet the result is still that of the check, which
  // is true when there is no handler.
  if (!isOk || !write || !Writable(field)) return isOk;
  const std::string before = field->GetTabEditText();
  const std::string& written = OnCheckCell ? text : typed;
  field->SetText(written);
  // The whole row is repainted, and only when the text differs; max keeps the last column at 0 or
  // more in a table without fields.
  if (before != written) InvalidateCellsInViews(0, row, std::max(GetDataColCount() - 1, 0), row, false);
  return true;
}

void TCustomDBTabData::Help(ITabCellEditor* editor, int32_t row, int32_t col, bool& showDefault) {
  TCustomTabData::Help(editor, row, col, showDefault);
  if (!editor || row < 0 || col < 0 || !showDefault || !LinkRow(row)) return;
  if (auto* field = dynamic_cast<TCustomQKField*>(GetCellField(row, col)))
    showDefault = !ShowHelp(*field, EditorRequest(*editor, *field, editor->GetText()));
}

void TCustomDBTabData::CellPullDown(ITabCellEditor& editor, int32_t row, int32_t col, const std::string& cell,
                                    int32_t x, int32_t y, int32_t w, int32_t h) {
  // The ask comes first and can end the request; the row is linked after it, so the field belongs
  // to this row whatever the ask did.
  if (!AskCellPullDown(editor, row, col, cell, x, y, w, h) || !LinkRow(row)) return;
  auto* field = dynamic_cast<TCustomQKField*>(GetCellField(row, col));
  if (!field) return;
  TFieldPullDownRequest request = EditorRequest(editor, *field, cell);
  request.X = x;
  request.Y = y;
  request.W = w;
  request.H = h;
  PullDown(*field, request);
}

// ---- columns ----

void TCustomDBTabData::HideColumn(int32_t col) {
  if (TCustomQKField* field = VisibleFieldOf(record_, col)) field->SetVisibleOnDevices(false);
  EndEditInViews(false);
  FormatChanged(kFormatColMask);
}

void TCustomDBTabData::ShowColumnBefore(int32_t col) {
  if (!record_) return;
  if (TCustomQKField* field = record_->PrevVisibleColumn(col)) field->SetVisibleOnDevices(true);
  FormatChanged(kFormatColMask);
}

void TCustomDBTabData::ShowColumnAfter(int32_t col) {
  if (!record_) return;
  if (TCustomQKField* field = record_->NextVisibleColumn(col)) field->SetVisibleOnDevices(true);
  FormatChanged(kFormatColMask);
}

bool TCustomDBTabData::CanShowColumnBefore(int32_t col) {
  TCustomQKField* field = record_ ? record_->PrevVisibleColumn(col) : nullptr;
  // True only for a neighbour that exists and is hidden now, which is what ShowColumnBefore would
  // bring back.
  return field && !field->IsVisibleNow();
}

bool TCustomDBTabData::CanShowColumnAfter(int32_t col) {
  TCustomQKField* field = record_ ? record_->NextVisibleColumn(col) : nullptr;
  return field && !field->IsVisibleNow();
}

std::string TCustomDBTabData::GetColHintTitle(int32_t col) {
  std::string hint = TCustomTabData::GetColHintTitle(col);
  if (HintColTitlesSource != cts_None || !hint.empty()) return hint;
  TCustomQKField* field = VisibleFieldOf(record_, col);
  return field ? field->GetHint() : hint;
}

std::string TCustomDBTabData::GetColumnHint(int32_t col) {
  std::string hint = TCustomTabData::GetColumnHint(col);
  if (HintColTitlesSource == cts_None && hint.empty()) {
    TCustomQKField* field =
        record_ && col >= 0 && col < record_->VisibleColumnCount() ? record_->VisibleColumn(col) : nullptr;
    if (field) hint = field->GetOwnHint();
  }
  return RemoveLinkMarkup(hint);
}

std::string TCustomDBTabData::ColumnTitle(int32_t col) {
  // Only the hint's first line goes in: the caption Weight with the hint Net, carriage return, kg
  // gives Weight, a dash and Net.
  const std::string hint = FirstLine(GetColumnHint(col));
  TCustomQKField* field =
      record_ && col >= 0 && col < record_->VisibleColumnCount() ? record_->VisibleColumn(col) : nullptr;
  if (!field) return RemoveLinkMarkup(hint);
  return RemoveLinkMarkup("!B" + field->GetTabCaption() + "!b!_ - " + hint);
}

std::string TCustomDBTabData::GetColFormatTitle(int32_t col) {
  return FormatColTitlesSource != cts_None ? TCustomTabData::GetColFormatTitle(col) : ColumnTitle(col);
}

std::string TCustomDBTabData::GetColSortTitle(int32_t col) {
  return SortColTitlesSource != cts_None ? TCustomTabData::GetColSortTitle(col) : ColumnTitle(col);
}

char TCustomDBTabData::ColumnCellStyle(int32_t col) {
  TCustomQKField* field = VisibleFieldOf(record_, col);
  return field ? FieldCellStyle(*field) : 0;
}

void TCustomDBTabData::FormatChanged(int32_t kind) {
  // Putting the mask back signals a change of its own, which is this one.
  if ((kind & 2) == 0 || resettingColMask_) return;
  // The table's own format change follows also when rebuilding raises.
  try {
    if (GetColMask() != kDefaultColMask) {
      const TScopedValue resetting(resettingColMask_, true);
      StoreColMask(kDefaultColMask);
    }
    if (record_) record_->BuildVisibleLists();
    // The row record has its own lists; when it is the same record one rebuild is enough.
    if (rowRecord_ && rowRecord_ != record_) rowRecord_->BuildVisibleLists();
    UpdateColumns();
  } catch (...) {
    TCustomTabData::FormatChanged(kind);
    throw;
  }
  TCustomTabData::FormatChanged(kind);
}

void TCustomDBTabData::ColumnsChanged() {
  if (inColumnsChanged_ || Loading() || !record_) return;
  // The flag stops a nested call made while FormatChanged runs. It is reset on both ways out, or
  // later column changes would be ignored.
  inColumnsChanged_ = true;
  try {
    FormatChanged(kFormatDialogApplied);
  } catch (...) {
    inColumnsChanged_ = false;
    throw;
  }
  inColumnsChanged_ = false;
}

TCustomItemViewFormat* TCustomDBTabData::ColumnFieldFormat(TComponent* component) {
  auto* field = dynamic_cast<TCustomQKField*>(component);
  if (!field) return nullptr;
  // Asking for the format switches it on for the field, so the call changes the field and is not a
  // mere lookup.
  field->SetHasViewFormat(true);
  return field->GetViewFormat();
}

// ---- results printouts ----

bool TCustomDBTabData::LocateRowRecord(int32_t& index, TCustomQKDBRecord* captionRecord,
                                       TCustomQKDBRecord* unitsRecord, const std::vector<TStreamableObject*>& objects,
                                       TCustomQKDBRecord* rowRecord, const TResultTwin& twin,
                                       TCustomQKDBRecord*& record, TStreamableObject*& object) {
  // index is passed on from block to block: each part that it lies beyond is subtracted. With
  // caption, units and 3 objects, 0 and 1 are the header lines, 2 to 4 the objects, and 6 returns
  // false with index at 1 for the next block.
  record = nullptr;
  object = nullptr;
  if (!IsBodyVisible()) return false;
  int32_t headerLines = 0;
  if (IsHeaderShown()) {
    headerLines = IsUnitsShown() ? 2 : 1;
    if (index < headerLines) {
      record = index == 0 ? captionRecord : unitsRecord;
      return true;
    }
  }
  index -= headerLines;
  const auto count = static_cast<int32_t>(objects.size());
  if (index < count) {
    TStreamableObject* rowObject = objects[static_cast<size_t>(index)];
    record = rowRecord;
    object = rowObject && twin ? twin(*rowObject) : nullptr;
    return true;
  }
  index -= count;
  return false;
}

// ---- export ----

TCustomLineData* TCustomDBTabData::GetLineData(int32_t index, int32_t cXChar, bool isHeader, int32_t lineHeight,
                                               int32_t freeLines, int32_t bodyWidth) {
  // The line is a shared one that is cleared here, so the result of an earlier call does not
  // outlive this one.
  TDBTabLineData& line = SharedDBTabLineData();
  line.Clear();
  TCustomQKDBRecord* record = isHeader ? record_ : (LinkRow(index) ? rowRecord_ : nullptr);
  line.MinPrnLines = GetMinPrnLines(index);
  line.RowPrnLines = GetRowPrnLinesNo(index, cXChar, lineHeight, freeLines, bodyWidth);
  line.IsHeader = isHeader ? 1 : 0;
  line.Index = index;
  if (!record) return &line;
  const int32_t count = record->VisibleFieldCount();
  for (int32_t i = 0; i < count; ++i) {
    TCustomQKField* field = record->VisibleField(i);
    if (!field) continue;
    auto& cell = static_cast<TDBTabCelData&>(*line.NewCell());
    cell.Field = field;
    cell.Style = FieldCellStyle(*field);
    // The dash style blanks a cell in the body, not in the header.
    if (!isHeader && cell.Style == '-') cell.Kind = ckBlank;
  }
  return &line;
}

// ---- TDBTabData and TDBTabDataEx ----

TStreamableObject* TDBTabData::GetRowObject(int32_t row) {
  TStreamableObject* obj = nullptr;
  if (OnGetRecordLinkedObject) OnGetRecordLinkedObject(*this, row, obj);
  return obj;
}

// The row record is left untouched, so rows stay on the one set through SetQKDBRecord or
// SetQKDBRowRecord.
TStreamableObject* TDBTabData::RowRecordAndObject(int32_t row, TCustomQKDBRecord*&) { return GetRowObject(row); }

TStreamableObject* TDBTabDataEx::GetRowObject(int32_t row) {
  TCustomQKDBRecord* record = nullptr;
  TStreamableObject* obj = nullptr;
  if (OnGetRowRecordAndObject) OnGetRowRecordAndObject(*this, row, record, obj);
  return obj;
}

TStreamableObject* TDBTabDataEx::RowRecordAndObject(int32_t row, TCustomQKDBRecord*& rowRecord) {
  // Reset for each row: a handler has to name the record every time, and without a handler no row
  // can be linked.
  rowRecord = nullptr;
  TStreamableObject* obj = nullptr;
  if (OnGetRowRecordAndObject) OnGetRowRecordAndObject(*this, row, rowRecord, obj);
  return obj;
}

int32_t TDBTabDataEx::GetMinPrnLines(int32_t index) {
  if (OnGetMinPrnLines) return TCustomDBTabData::GetMinPrnLines(index);
  // The result is ignored, since the record's tag counts even for a row without an object. A tag
  // of 0 or no record gives 1 line, a tag of 3 gives 3.
  LinkRow(index);
  const int32_t tag = rowRecord_ ? rowRecord_->Tag() : 0;
  return tag == 0 ? 1 : tag;
}

std::string TDBTabDataEx::GetCellHint(int32_t row, int32_t col, const std::string& defaultHint) {
  if (OnGetHint) return TCustomDBTabData::GetCellHint(row, col, defaultHint);
  TCustomQKDBRecord* record = nullptr;
  // The header and an empty table take hints from the header record; a field found there answers
  // even with an empty hint, before defaultHint is considered.
  if (row < 0 || GetCount() == 0)
    record = GetQKDBRecord();
  else if (LinkRow(row))
    record = rowRecord_;
  if (TCustomQKField* field = VisibleFieldOf(record, col)) return field->GetHint();
  return TCustomDBTabData::GetCellHint(row, col, defaultHint);
}

}  // namespace hqz
