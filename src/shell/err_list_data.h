#pragma once
// The rows of an error list as its on-screen and printed views show them:
// one row per item of the linked list (TErrData), the display numbers of
// the numbered items, the current row, the rules of checking an item and
// of the parts of a row, and the print format (TErrListViewFormat).
//
// A row refers to its item by position: the list data asks the error list
// for it each time, so that a row never outlives the item it shows even
// while the update lock holds the rebuild back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/views/line_data_source.h"
#include "records/lookups/lookup.h"

namespace hqz {

class TErrData;
class TErrorItem;
class TErrListViewFormat;
class TObjectStream;

// The parts of a row under the mouse.
inline constexpr int32_t kErrPartText = -1;
inline constexpr int32_t kErrPartCheckBox = 0;
inline constexpr int32_t kErrPartHelpBtn = 1;

// The list control that shows a list data (the gui's list); it detaches
// itself (SetListControl(nullptr)) before it goes.
class IErrListControl {
 public:
  // The rows were made again: the scroll range is recomputed and the list repainted.
  virtual void ErrListRowsChanged() = 0;
  // The list data goes: the control forgets it.
  virtual void ErrListDataGone() = 0;

 protected:
  ~IErrListControl() = default;
};

// One row: the measured height (0 until measured), the text's left edge
// and the display number (kNoValueInt for an item without a number).
struct TErrorItemLink {
  int32_t RowHeight = 0;
  int32_t TextLeft = 0;
  int32_t Number = kNoValueInt;
};

// Where the parts of a row lie, in pixels from the row's left: the left
// margin (half the average character width) and the "n)" of a shown number,
// then the check-box column and the help-button column (15 each, a column
// of -1 is not shown; 3 more when either is), then 12 per indent level.
struct TErrRowLayout {
  int32_t NumberLeft = 0;
  int32_t CheckBoxLeft = -1;
  int32_t HelpBtnLeft = -1;
  int32_t TextLeft = 0;
};
// NumberWidth: the width of the row's "n)" (0 when numbers are not shown).
TErrRowLayout ErrRowLayout(int32_t avgCharWidth, int32_t numberWidth, bool showCheckBox, bool showHelpBtn,
                           int32_t indent);
// The 12 x 12 glyphs of a row start this far below its top: a quarter of the
// character height and half of what it exceeds 12 by, each rounded.
int32_t ErrGlyphTop(int32_t charHeight);
// The part of the row at (X, Y), Y from the row's top: the check box of an
// item that has one, the help button of an item with a help context, else
// the text.
int32_t ErrRowPartAt(const TErrRowLayout& layout, const TErrorItem& item, int32_t x, int32_t y, int32_t charHeight);
// The hint over a part: the check box's and the help button's own texts,
// the list's hint over the text.
std::string ErrRowPartHint(int32_t part, const std::string& listHint);

class TErrListData : public TLinesDataSource, public ILookUpClient {
  HQZ_CLASS(TErrListData)
 public:
  // (Sender, error item)
  using TShowErrorEvent = std::function<void(TErrListData& sender, TErrorItem& item)>;

  static void Publish(TPropertyTable& t);

  TErrListData();
  ~TErrListData() override;

  // ---- published ----
  TErrData* GetErrData() const { return errData_; }
  // Unlinks from the old list, links to the new one and rebuilds.
  void SetErrData(TErrData* data);
  bool GetHasViewFormat() const { return viewFormat_ != nullptr; }
  // True makes the print format, false frees it.
  void SetHasViewFormat(bool on);
  TErrListViewFormat* GetViewFormat() const { return viewFormat_.get(); }
  TShowErrorEvent OnShowError;
  TShowErrorEvent OnRowEnter;

  // ---- rows ----
  // The rows made again from the list's items; the current row becomes 0
  // and the list control is told.
  void Rebuild();
  int32_t RowCount() const { return static_cast<int32_t>(rows_.size()); }
  // Null outside 0..RowCount-1.
  TErrorItemLink* Row(int32_t row);
  // The item of a row; null outside the rows or without a list.
  TErrorItem* RowItem(int32_t row) const;
  int32_t CurrentRow() const { return currentRow_; }
  int32_t PrevCurrentRow() const { return prevCurrentRow_; }
  // The row becomes current (the one before it is kept as the previous one).
  void SetCurrentRow(int32_t row);
  IErrListControl* ListControl() const { return listControl_; }
  void SetListControl(IErrListControl* control) { listControl_ = control; }

  // ---- what the list control does ----
  // The item's checked flag inverted; every following item of a greater
  // indent takes the same state, up to the first one that is not deeper.
  void ToggleChecked(int32_t row);
  // OnShowError with a copy of the current row's item (double click, Enter).
  void ShowError();
  // OnRowEnter with the current row's item.
  void RowEnter();

  // ---- printing ----
  // The item's text without markup cut at blanks into lines of the print
  // width: 80 characters without a body width, else the body width divided
  // by the character width less the length of "n)" and 1.
  std::vector<std::string> PrintedLines(int32_t row, int32_t cXChar, int32_t bodyWidth);
  int32_t PrintWidth() const { return printWidth_; }

  // ---- the print format in a stream (made when missing) ----
  void LoadFormat(TObjectStream& stream);
  void StoreFormat(TObjectStream& stream);

  // ---- the data source ----
  int32_t GetCount() override { return RowCount(); }
  // The item's text; empty outside the rows.
  std::string GetLine(int32_t index) override;
  // The number of printed lines of the row.
  int32_t GetRowPrnLinesNo(int32_t index, int32_t cXChar, int32_t lineHeight, int32_t freeLines,
                           int32_t bodyWidth) override;

  // ---- the levels look-up of the print format ----
  void LookUpChanged(TCustomLookUp& lookUp) override;
  void LookUpItemLeaving(TCustomLookUp& lookUp, const TCustomLookUpItem& item) override;
  // The print format's look-up is watched here (made a client of).
  void WatchLevelsLookUp(TCustomLookUp* lookUp);

 protected:
  void Notification(TComponent* component) override;

 private:
  TErrData* errData_ = nullptr;  // not owned
  std::unique_ptr<TErrListViewFormat> viewFormat_;
  TCustomLookUp* watchedLookUp_ = nullptr;  // not owned
  IErrListControl* listControl_ = nullptr;  // not owned
  std::vector<TErrorItemLink> rows_;
  int32_t currentRow_ = 0;
  int32_t prevCurrentRow_ = 0;
  int32_t printWidth_ = 80;
};

}  // namespace hqz
