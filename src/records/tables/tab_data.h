#pragma once
// The data side of the program's text tables: a line data source that keeps
// no rows of its own but asks its owner, through events, for the number of
// rows and the text of each (tab_line.h gives the line format). It serves the
// header lines, applies the column mask, keeps the table's format (visible
// columns and row groups, sort key, header and units lines) and its view
// format, owns the undo and redo lists, forwards every editing question of
// the table window to the owner's events and keeps the attached windows in
// step.
//
// Column numbers are visible numbers (hidden columns skipped) wherever a
// window sees them and absolute numbers in the owner's cell events.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/undo_stack.h"
#include "core/text/string_list.h"
#include "core/views/line_data_source.h"
#include "records/base/field_kinds.h"
#include "records/base/records_messages.h"
#include "records/tables/tab_line.h"
#include "records/tables/tab_paint.h"
#include "records/tables/tab_view.h"
#include "records/tables/tab_view_format.h"

namespace hqz {

class TCustomItemViewFormat;
class TTabViewFormat;

enum TColTitlesSource : uint8_t { cts_None, cts_UseFormatTitles, cts_UseSortTitles, cts_UseHints };

// Every column and every row group shown.
inline constexpr int64_t kDefaultColMask = -1;
inline constexpr int32_t kDefaultRowMask = -1;

class TCustomTabData : public TLinesDataSource, public ITabFormatOwner {
  HQZ_CLASS(TCustomTabData)
 public:
  using TGetLineEvent = std::function<void(TCustomTabData& sender, int32_t row, std::string& line)>;
  using TGetCellEditTextEvent =
      std::function<void(TCustomTabData& sender, int32_t row, int32_t col, std::string& editText)>;
  using TGetCellEditOptionsEvent = std::function<void(TCustomTabData& sender, int32_t row, int32_t col, int32_t& maxLen,
                                                      uint16_t& style, TBtnStyle& btnStyle, void*& params)>;
  using TRowEvent = std::function<void(TCustomTabData& sender, int32_t row, bool& isOk)>;
  using THelpEvent = std::function<void(ITabCellEditor& sender, int32_t row, int32_t col, std::string& cell,
                                        TSetTextMode& setTextMode, bool defaulHelp, bool& showDefaulHelp)>;
  using TMoveRowsEvent =
      std::function<void(TCustomTabData& sender, int32_t sRow, int32_t count, int32_t dRow, bool& canMove)>;
  using TMultiLineEvent = std::function<void(TCustomTabData& sender, uint8_t eventTypeFlags)>;
  using TMultiCellEvent = std::function<void(TCustomTabData& sender, uint8_t eventType)>;
  using TCellPullDownEvent =
      std::function<void(ITabCellEditor& sender, int32_t row, int32_t col, int32_t x, int32_t y, int32_t w, int32_t h,
                         const std::string& cell, bool& showDefaulPullDown)>;
  using TCheckCellEvent = std::function<void(TCustomTabData& sender, int32_t row, int32_t col,
                                             const std::string& upperText, const std::string& cell, bool& isOk)>;
  using TChangeCellEvent =
      std::function<void(TCustomTabData& sender, int32_t row, int32_t col, const std::string& oldCell,
                         const std::string& upperText, const std::string& newCell)>;
  using TChangeCellTextEvent =
      std::function<void(TCustomTabData& sender, int32_t row, int32_t col, const std::string& newText)>;
  using TGetHintEvent = std::function<void(TCustomTabData& sender, int32_t row, int32_t col, std::string& hint)>;
  using TCellEnterEvent = std::function<void(TCustomTabData& sender, int32_t row, int32_t col)>;
  using TObjectEvent =
      std::function<void(TCustomTabData& sender, int32_t row, int32_t col, TStreamableObject*& object)>;
  // (Sender, Canvas, Row, Col, dX2Char, Rect, Style; var DrawCellBorder, var DefaulDraw)
  using TOwnerDrawCellEvent =
      std::function<void(TCustomTabData& sender, TCanvas& canvas, int32_t row, int32_t col, int32_t dX2Char,
                         const TRect& rect, uint16_t style, bool& drawCellBorder, bool& defaulDraw)>;
  // The same with the painting context before DrawCellBorder.
  using TOwnerDrawCellExtEvent = std::function<void(
      TCustomTabData& sender, TCanvas& canvas, int32_t row, int32_t col, int32_t dX2Char, const TRect& rect,
      uint16_t style, TPaintLineData* paintLineData, bool& drawCellBorder, bool& defaulDraw)>;

  static void Publish(TPropertyTable& t);

  TCustomTabData();
  // Detaches every view; frees the owned undo and redo lists and the view format.
  ~TCustomTabData() override;

  // ---- events ----
  TGetLineEvent OnGetLine;
  TGetLineEvent OnGetSearchLine;
  TGetCellEditTextEvent OnGetCellEditText;
  TGetCellEditOptionsEvent OnGetCellEditOptions;
  TRowEvent OnInsRow;
  TRowEvent OnDelRow;
  THelpEvent OnHelp;
  TMoveRowsEvent OnMoveRows;
  TMultiLineEvent OnMultiLine;
  TMultiCellEvent OnMultiCell;
  TCellPullDownEvent OnCellPullDown;
  TCheckCellEvent OnCheckCell;
  TChangeCellEvent OnChangeCell;
  // Fired by the table window after every change of its editor's text (visible column).
  TChangeCellTextEvent OnChangeCellText;
  TGetHintEvent OnGetHint;
  TCellEnterEvent OnCellEnter;
  TObjectEvent OnGetObject;
  TObjectEvent OnPutObject;
  TOwnerDrawCellEvent OnOwnerDrawCell;
  TOwnerDrawCellExtEvent OnOwnerDrawCellExt;

  // Set by every editing command that changes cells or rows; the owner reads
  // and clears it.
  bool Modified = false;
  // The kind of bulk change under way (the table window's commands), handed
  // to OnMultiLine at its end; 0 otherwise.
  uint8_t MultiLineFlags = 0;

  // ---- properties ----
  // The TabTitle; assigning a different text stores it as TabTitle.
  std::string GetCaption() const override;
  void SetCaption(const std::string& value) override;
  // The caption unless another hint was given.
  std::string GetHint() const override;
  void SetHint(const std::string& value) override;
  const std::string& GetTabTitle() const { return tabTitle_; }
  void SetTabTitle(const std::string& value) { SetCaption(value); }
  bool GetVisible() const { return visible_; }
  // Shows or hides every attached window.
  void SetVisible(bool value);
  bool DisableInsRow = false;
  bool GetUndoEnabled() const { return ownUndo_ != nullptr; }
  void SetUndoEnabled(bool value);
  bool GetRedoEnabled() const { return ownRedo_ != nullptr; }
  void SetRedoEnabled(bool value);
  const TStringList& GetHeaderLines() const { return headerLines_; }
  // Copies the list; an empty list becomes one line " ". Relays out.
  void SetHeaderLines(const TStringList& lines);
  TStringList ColFormatTitles;
  TStringList ColSortTitles;
  TStringList ColHints;
  TStringList RowFormatTitles;
  TStringList RowFormatHints;
  TColTitlesSource FormatColTitlesSource = cts_None;
  TColTitlesSource SortColTitlesSource = cts_None;
  TColTitlesSource HintColTitlesSource = cts_None;
  bool FormatEnabled = false;
  bool SortEnabled = false;
  int32_t HelpContext = 0;
  bool GetShowheader() const { return showHeader_; }
  void SetShowheader(bool value);
  bool GetShowUnits() const { return showUnits_; }
  void SetShowUnits(bool value);
  bool GetReadOnly() const { return readOnly_; }
  // Stores the flag and updates the views.
  void SetReadOnly(bool value);

  // Ends editing (accepting), stores, relays out.
  void SetFirstLineOnly(bool value) override;
  // Stores, signals kFormatRowMask, relays out.
  void SetRowMask(int32_t value) override;
  // Refused with message 1575 (ignored while loading) when no column of the
  // table would remain visible.
  void SetColMask(int64_t value) override;
  // A different key ends editing (accepting), is stored (the owner re-sorts
  // in OnCompareKeyChange) and refreshes an open format dialog.
  void SetCompareKey(int32_t value) override;
  int32_t GetRowMask() const override { return TCompare::GetRowMask(); }
  int64_t GetColMask() const override { return TCompare::GetColMask(); }
  int32_t GetCompareKey() const override { return TCompare::GetCompareKey(); }
  int32_t RowFormatTitleCount() const override { return RowFormatTitles.Count(); }

  // ---- view format ----
  bool GetHasViewFormat() const { return viewFormat_ != nullptr; }
  // On: a new view format for this table, the format reset, the nodes built
  // (not while loading). Off: the view format is freed.
  void SetHasViewFormat(bool value);
  TTabViewFormat* GetViewFormat() const { return viewFormat_.get(); }
  // Only while a view format exists: it is replaced by Format, owned from now on.
  void SetViewFormat(std::unique_ptr<TTabViewFormat> format);
  // Masks to everything, sort key 0, first line only off.
  void ResetFormat();
  // The view format's node values (created when missing), signalled as kFormatFirstLineOrLoaded.
  void LoadFormat(TObjectStream& stream);
  void StoreFormat(TObjectStream& stream);

  // ---- loading ----
  // While loading, relayout and update do nothing and an empty column mask is ignored.
  bool Loading() const { return loading_; }
  void BeginLoading() { loading_ = true; }
  // Relays out, prepares and rebuilds the view format's nodes.
  virtual void Loaded();

  // ---- the data source ----
  int32_t GetHeaderCount() override;
  int32_t GetHeaderLineCount() override;
  // I lowered to GetHeaderCount - 1; a single blank when none is shown.
  std::string GetHeaderLine(int32_t index) override;
  // OnGetLine, column-masked; an empty line is header line 0 in blanks.
  std::string GetLine(int32_t index) override;
  // LineWidth from header line 0, hidden header or not.
  void Prepare() override;
  // Paints line Row cell by cell into Rect (tab_painter.cpp).
  void DrawLine(int32_t row, TCanvas& canvas, uint16_t style, const TRect& rect, TPaintLineData* ctx) override;
  // Gives the cell to OnOwnerDrawCellExt, else OnOwnerDrawCell; true when the
  // handler painted it (left DefaulDraw false).
  virtual bool OwnerDrawCell(TCanvas& canvas, int32_t row, TPaintLineData* ctx, bool& drawCellBorder, uint16_t style,
                             const TRect& cellRect, int32_t dX2Char, int32_t col);

  // ---- further virtual operations ----
  virtual int32_t ColumnAtPos(int32_t pos, const std::string& line, bool isHeader);
  virtual int32_t ColumnStartPos(int32_t col, const std::string& line, bool isHeader);
  int32_t GetColCount() override = 0;
  virtual int32_t GetDataColCount() = 0;
  // OnGetLine without masking.
  virtual std::string GetRawLine(int32_t row);
  virtual bool CheckCell(int32_t row, int32_t col, const std::string& upperText, const std::string& cell);
  virtual std::string GetCellHint(int32_t row, int32_t col, const std::string& defaultHint);
  virtual bool LinkRow(int32_t) { return false; }
  virtual TStreamableObject* GetRowObject(int32_t) { return nullptr; }
  virtual std::string GetSearchLine(int32_t row);
  virtual int32_t MapColumn(int32_t row, int32_t col);
  // For Row and Col >= 0: without an editor the default help is asked for;
  // with one, OnHelp gets its trimmed text and its answer goes back into it.
  virtual void Help(ITabCellEditor* editor, int32_t row, int32_t col, bool& showDefault);
  // OnCellPullDown with the trimmed text.
  virtual void CellPullDown(ITabCellEditor& editor, int32_t row, int32_t col, const std::string& cell, int32_t x,
                            int32_t y, int32_t w, int32_t h);
  virtual std::string GetCellEditText(int32_t row, int32_t col);
  virtual void GetCellEditOptions(int32_t row, int32_t col, int32_t& maxLen, uint16_t& style, TBtnStyle& btnStyle,
                                  void*& params);
  virtual void UpdateColumns() {}
  virtual void HideColumn(int32_t visCol);
  virtual void ShowColumnBefore(int32_t visCol);
  virtual void ShowColumnAfter(int32_t visCol);
  virtual bool CanShowColumnBefore(int32_t visCol);
  virtual bool CanShowColumnAfter(int32_t visCol);
  virtual void CellEnter(int32_t row, int32_t col);
  // HeaderLines[I], empty without one.
  virtual std::string GetRawHeaderLine(int32_t index);
  virtual std::string GetColHintTitle(int32_t col);
  std::string GetColumnHint(int32_t col) override;
  std::string GetColFormatTitle(int32_t col) override;
  virtual std::string GetColSortTitle(int32_t col);
  std::string GetRowFormatHint(int32_t row) override;
  std::string GetRowFormatTitle(int32_t row) override;
  // The field of a cell or column; none in a plain table (the record-bound one has them).
  virtual TComponent* GetCellField(int32_t, int32_t) { return nullptr; }
  TComponent* GetColumnField(int32_t, int32_t) override { return nullptr; }
  // The view format of a column's field, made when missing, under which the
  // table's view format shows the column; none for a plain table.
  TCustomItemViewFormat* ColumnFieldFormat(TComponent*) override { return nullptr; }
  // Asks the active view to go to the cell Target names; false without a view.
  virtual bool GoToCell(const TStreamableObject* target);
  virtual void ColumnsChanged() { UpdateColumns(); }
  // Undo list cleared when owned, OnFormatChange, views updated, an open
  // format dialog refreshed.
  void FormatChanged(int32_t kind) override;
  // An open format dialog of this table lists its nodes again.
  void RefreshFormatDialog() override;

  // Ends editing without accepting; OnFormatEdit, else the format dialog.
  void EditFormat() override;
  // OnCompareKeyEdit, else the sort dialog.
  void EditSortKey();

  // ---- columns ----
  int32_t VisibleToAbsolute(int32_t visCol) const;
  int32_t AbsoluteToVisible(int32_t absCol) const;

  // ---- views ----
  void AttachView(ITabView* view);
  void DetachView(ITabView* view);
  int32_t ViewCount() const { return static_cast<int32_t>(views_.size()); }
  ITabView* GetActiveView() const;
  void RelayoutViews();
  void InvalidateViews();
  void Invalidate() { InvalidateViews(); }
  void UpdateViews();
  void RecountViews();
  void InvalidateRowInViews(int32_t row);
  void SelectRowInViews(int32_t row, bool endEdit);
  void EndEditInViews(bool accept);
  // Visible columns Col1 and Col2.
  void InvalidateCellsInViews(int32_t col1, int32_t row1, int32_t col2, int32_t row2, bool erase);
  void ResetCursorInViews(TPoint cell, bool flag);
  void PlaceCursorInViews(TPoint cell, bool flag);
  void ClearSelectionInViews();
  void SelectRowsInViews(int32_t row);

  // ---- undo ----
  TCustomUndoRedo* UndoList() const { return undo_; }
  TCustomUndoRedo* RedoList() const { return redo_; }
  // Frees the owned list, then uses List (not owned; null for none).
  void SetUndoList(TCustomUndoRedo* list);
  void SetRedoList(TCustomUndoRedo* list);

  // ---- visibility of parts ----
  bool IsBodyVisible() const;
  bool IsHeaderShown() const;
  bool IsUnitsShown() const;
  bool IsBodyShown() const;
  bool IsLegendShown() const;
  int32_t ShownHeaderLineCount() { return GetHeaderCount(); }
  int32_t LegendLineCount() const { return 0; }

  // ---- editing ----
  // False with DisableInsRow or without OnInsRow; the busy flag is set while it runs.
  bool InsertRow(int32_t row);
  bool DeleteRow(int32_t row);
  // Checks and reports a new cell text: OnChangeCell when the edit text changed.
  bool ChangeCell(int32_t row, int32_t visCol, const std::string& upperText, const std::string& cell);
  // The active view posts its edit; false without a view.
  bool PostEdit();
  void EnterRowCell(int32_t row, int32_t col);
  uint16_t GetCellEditStyle(int32_t row, int32_t col);

  // ---- output ----
  // Message 1817 when no printer works; otherwise the preview, modal.
  void PrintPreview(bool showHeader, const std::string& section);
  void ExportToSpreadsheet(bool showHeader, const std::string& section);

 protected:
  // The line with the column mask applied.
  std::string MaskLine(const std::string& line);
  // Header line 0 as the columns are shown, whether the header is or not.
  std::string ColumnsLine();
  // Stores the mask and signals it, whatever it hides.
  void StoreColMask(int64_t value) { TCompare::SetColMask(value); }
  bool RunRowHandler(const TRowEvent& handler, int32_t row);
  // OnCellPullDown with the trimmed text; whether the default pull-down is still wanted.
  bool AskCellPullDown(ITabCellEditor& editor, int32_t row, int32_t col, const std::string& cell, int32_t x,
                       int32_t y, int32_t w, int32_t h);
  std::string TitleOf(TColTitlesSource source, int32_t col) const;
  template <class F>
  void ForEachTableWindow(F&& f) const {
    for (ITabView* view : std::vector<ITabView*>(views_))
      if (view->IsTableWindow()) f(*view);
  }

 private:
  std::string tabTitle_;
  std::string hint_;
  bool visible_ = true;
  bool showHeader_ = true;
  bool showUnits_ = true;
  bool readOnly_ = false;
  bool loading_ = false;
  TStringList headerLines_;
  std::unique_ptr<TCustomUndoRedo> ownUndo_;
  std::unique_ptr<TCustomUndoRedo> ownRedo_;
  TCustomUndoRedo* undo_ = nullptr;  // not owned (ownUndo_ or an attached list)
  TCustomUndoRedo* redo_ = nullptr;  // not owned
  std::vector<ITabView*> views_;     // not owned
  std::unique_ptr<TTabViewFormat> viewFormat_;
};

// The table placed in data modules and windows (names beginning with TD_):
// its columns are the cells of raw header line 0.
class TTabData : public TCustomTabData {
  HQZ_CLASS(TTabData)
 public:
  static void Publish(TPropertyTable& t);
  int32_t GetColCount() override { return colCount_; }
  int32_t GetDataColCount() override { return colCount_; }
  // Recounts the columns.
  void UpdateColumns() override;

 private:
  int32_t colCount_ = 0;
};

}  // namespace hqz
