/*
 * Keeps a table of rows for the items of a linked error list and answers what each row holds, on
 * screen or in print. Rebuild is the centre: it sizes the table, numbers the items and resets the
 * current row, and it runs when another list is set or the linked one goes. Items are fetched by
 * position through RowItem, whose null answer the callers here test for. The look-up methods at
 * the end keep the print format's levels current.
 */
#include "shell/err_list_data.h"

#include <algorithm>
#include <cmath>

#include "core/checks/error_item.h"
#include "core/objects/published.h"
#include "core/text/markup_text.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "shell/err_data.h"
#include "shell/err_list_view_format.h"
#include "shell/shell_messages.h"

namespace hqz {

HQZ_DEFINE_CLASS(TErrListData, TLinesDataSource)

namespace {

constexpr int32_t kGlyphSize = 12;
constexpr int32_t kGlyphColumn = 15;
constexpr int32_t kGlyphGap = 3;
constexpr int32_t kIndentWidth = 12;
constexpr int32_t kDefaultPrintWidth = 80;

bool InGlyph(int32_t left, int32_t top, int32_t x, int32_t y) {
  return left >= 0 && x >= left && x < left + kGlyphSize && y >= top && y < top + kGlyphSize;
}

}  // namespace

// ---- the parts of a row ----

TErrRowLayout ErrRowLayout(int32_t avgCharWidth, int32_t numberWidth, bool showCheckBox, bool showHelpBtn,
                           int32_t indent) {
  // With a character width of 8, a number width of 20, both columns and an indent of 1, the number
  // lies at 4, the check box at 24, the help button at 39 and the text at 24 + 15 + 15 + 3 + 12 =
  // 69.
  TErrRowLayout layout;
  layout.NumberLeft = avgCharWidth / 2;
  int32_t x = layout.NumberLeft + std::max(0, numberWidth);
  if (showCheckBox) {
    layout.CheckBoxLeft = x;
    x += kGlyphColumn;
  }
  if (showHelpBtn) {
    layout.HelpBtnLeft = x;
    x += kGlyphColumn;
  }
  if (showCheckBox || showHelpBtn) x += kGlyphGap;
  layout.TextLeft = x + kIndentWidth * std::max(0, indent);
  return layout;
}

int32_t ErrGlyphTop(int32_t charHeight) {
  // A height of 16 gives 4 + 2 = 6. Below 12 the second term stays 0, so a height of 10 gives 3,
  // as lround takes 2.5 away from zero.
  return static_cast<int32_t>(std::lround(charHeight / 4.0)) +
         static_cast<int32_t>(std::lround(std::max(0.0, (charHeight - kGlyphSize) / 2.0)));
}

int32_t ErrRowPartAt(const TErrRowLayout& layout, const TErrorItem& item, int32_t x, int32_t y, int32_t charHeight) {
  const int32_t top = ErrGlyphTop(charHeight);
  // A column that is switched off has a left edge of -1, which InGlyph refuses, so a point there
  // counts as text.
  if (item.HasCheckBox() && InGlyph(layout.CheckBoxLeft, top, x, y)) return kErrPartCheckBox;
  if (item.HasHelp() && InGlyph(layout.HelpBtnLeft, top, x, y)) return kErrPartHelpBtn;
  return kErrPartText;
}

std::string ErrRowPartHint(int32_t part, const std::string& listHint) {
  switch (part) {
    case kErrPartCheckBox: return LoadStr(kStrErrCheckBoxHint);
    case kErrPartHelpBtn: return LoadStr(kStrErrHelpBtnHint);
    default: return listHint;
  }
}

// ---- TErrListData ----

void TErrListData::Publish(TPropertyTable& t) {
  t.Add(ObjectProp("ErrData", &TErrListData::GetErrData, &TErrListData::SetErrData));
  t.Boolean("HasViewFormat", &TErrListData::GetHasViewFormat, &TErrListData::SetHasViewFormat);
  t.Add(ObjectProp("ViewFormat", &TErrListData::GetViewFormat));
  t.Event("OnShowError", &TErrListData::OnShowError);
  t.Event("OnRowEnter", &TErrListData::OnRowEnter);
}

TErrListData::TErrListData() = default;

TErrListData::~TErrListData() {
  if (listControl_) listControl_->ErrListDataGone();
  if (errData_) errData_->UnlinkView(this);
  WatchLevelsLookUp(nullptr);
}

void TErrListData::SetErrData(TErrData* data) {
  if (data == errData_) return;
  if (errData_) {
    errData_->UnlinkView(this);
    RemoveFreeNotification(errData_);
  }
  errData_ = data;
  if (errData_) {
    errData_->LinkView(this);
    FreeNotification(errData_);
  }
  Rebuild();
}

void TErrListData::SetHasViewFormat(bool on) {
  if (on == GetHasViewFormat()) return;
  if (!on) {
    // The look-up is let go first, so that it no longer has this object as a client when the
    // format is freed.
    WatchLevelsLookUp(nullptr);
    viewFormat_.reset();
    return;
  }
  viewFormat_ = std::make_unique<TErrListViewFormat>(this);
  viewFormat_->RebuildLevels();
}

void TErrListData::Rebuild() {
  rows_.clear();
  const int32_t count = errData_ ? errData_->Count() : 0;
  rows_.resize(static_cast<size_t>(count));
  int32_t number = 0;
  for (int32_t i = 0; i < count; ++i) {
    const TErrorItem* item = errData_->GetItem(i);
    // Items without a number do not use one up: when the second of three has none, the rows get 1,
    // no number and 2.
    if (item && item->ShowNumber()) rows_[static_cast<size_t>(i)].Number = ++number;
  }
  currentRow_ = 0;
  if (listControl_) listControl_->ErrListRowsChanged();
}

TErrorItemLink* TErrListData::Row(int32_t row) {
  return row >= 0 && row < RowCount() ? &rows_[static_cast<size_t>(row)] : nullptr;
}

TErrorItem* TErrListData::RowItem(int32_t row) const {
  // GetItem makes its own range check, so a list that has shrunk while rows_ still has the old
  // size gives null here.
  return errData_ && row >= 0 && row < RowCount() ? errData_->GetItem(row) : nullptr;
}

void TErrListData::SetCurrentRow(int32_t row) {
  prevCurrentRow_ = currentRow_;
  currentRow_ = row;
}

void TErrListData::ToggleChecked(int32_t row) {
  TErrorItem* item = RowItem(row);
  if (!item) return;
  const bool checked = !item->Checked();
  item->SetChecked(checked);
  for (int32_t i = row + 1; TErrorItem* next = RowItem(i); ++i) {
    // With indents 0, 1, 2, 1, 0 and the first row toggled, the next three take its new state,
    // whatever theirs was, and the fifth ends the walk.
    if (next->TreeLevel <= item->TreeLevel) break;
    next->SetChecked(checked);
  }
}

void TErrListData::ShowError() {
  const TErrorItem* item = RowItem(currentRow_);
  if (!item || !OnShowError) return;
  // The handler gets a separate object that lives only for this call, so it must not keep its
  // address; RowEnter hands over the list's own item.
  TErrorItem copy;
  item->CopyTo(copy);
  OnShowError(*this, copy);
}

void TErrListData::RowEnter() {
  TErrorItem* item = RowItem(currentRow_);
  if (item && OnRowEnter) OnRowEnter(*this, *item);
}

std::vector<std::string> TErrListData::PrintedLines(int32_t row, int32_t cXChar, int32_t bodyWidth) {
  const TErrorItem* item = RowItem(row);
  if (!item) return {};
  if (bodyWidth <= 0 || cXChar <= 0) {
    printWidth_ = kDefaultPrintWidth;
  } else {
    // Row 9 in a body of 800 with characters of 10 gives 80 - 3 for "10)" - 1 = 76. The floor of 1
    // keeps a narrow body from giving a width of zero or less.
    const auto numberLength = static_cast<int32_t>(std::to_string(row + 1).size()) + 1;  // "n)"
    printWidth_ = std::max(1, bodyWidth / cXChar - numberLength - 1);
  }
  std::vector<std::string> lines;
  std::string text = MarkupToPlainText(item->GetText());
  while (!text.empty()) {
    int n = 0;
    std::string rest;
    SplitWords(text, printWidth_, n, rest);
    // The clamp keeps the cut inside the text; the loop ends once SplitWords leaves no rest.
    lines.push_back(text.substr(0, static_cast<size_t>(std::clamp<int>(n, 0, static_cast<int>(text.size())))));
    text = std::move(rest);
  }
  return lines;
}

int32_t TErrListData::GetRowPrnLinesNo(int32_t index, int32_t cXChar, int32_t, int32_t, int32_t bodyWidth) {
  // An item with empty text, or no item at all, still counts as one line.
  return std::max<int32_t>(1, static_cast<int32_t>(PrintedLines(index, cXChar, bodyWidth).size()));
}

std::string TErrListData::GetLine(int32_t index) {
  const TErrorItem* item = RowItem(index);
  return item ? item->GetText() : std::string();
}

void TErrListData::LoadFormat(TObjectStream& stream) {
  if (!viewFormat_) SetHasViewFormat(true);
  viewFormat_->LoadFormatValues(stream);
}

void TErrListData::StoreFormat(TObjectStream& stream) {
  if (!viewFormat_) SetHasViewFormat(true);
  viewFormat_->SaveFormatValues(stream);
}

// ---- the levels look-up ----

void TErrListData::WatchLevelsLookUp(TCustomLookUp* lookUp) {
  if (lookUp == watchedLookUp_) return;
  if (watchedLookUp_) {
    watchedLookUp_->RemoveClient(this);
    RemoveFreeNotification(watchedLookUp_);
  }
  watchedLookUp_ = lookUp;
  if (watchedLookUp_) watchedLookUp_->AddClient(this);
}

void TErrListData::LookUpChanged(TCustomLookUp& lookUp) {
  if (viewFormat_ && &lookUp == watchedLookUp_) viewFormat_->RebuildLevels();
}

void TErrListData::LookUpItemLeaving(TCustomLookUp& lookUp, const TCustomLookUpItem& item) {
  if (viewFormat_ && &lookUp == watchedLookUp_) viewFormat_->RebuildLevels(&item);
}

void TErrListData::Notification(TComponent* component) {
  if (component == errData_) {
    errData_ = nullptr;
    // The list is on its way out, so it is only forgotten, without UnlinkView; while this object
    // is itself being destroyed, the rows and the control are left alone.
    if (!Destroying()) Rebuild();
  }
  if (component == watchedLookUp_) {
    // The level nodes refer to the look-up's items: they go with it.
    watchedLookUp_ = nullptr;
    if (viewFormat_) viewFormat_->LevelsLookUpGone(component);
  }
  TLinesDataSource::Notification(component);
}

}  // namespace hqz
