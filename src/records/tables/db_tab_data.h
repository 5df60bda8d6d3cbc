#pragma once
// Record-bound text tables: the columns are the visible fields of a record
// and the rows are data objects. For every row the owner names the object,
// the row record is linked to it, and the row's text, edit texts, checks and
// hints go through the fields of the row record. TDBTabData has one row
// record; TDBTabDataEx lets the owner give record and object of each row, so
// rows of different kinds share one table. The table is a viewer of its
// header record, which refreshes it when its fields change.
//
// The column mask is not used: hiding and showing a column changes its
// field's visibility on the current device.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "records/binding/record_viewer.h"
#include "records/tables/tab_data.h"

namespace hqz {

class TCustomQKDBRecord;
class TCustomQKField;
class TQKDBRecordsGroup;

class TCustomDBTabData : public TCustomTabData, public IRecordViewer {
  HQZ_CLASS(TCustomDBTabData)
 public:
  static void Publish(TPropertyTable& t);

  TCustomDBTabData() = default;
  // Leaves the header record's viewers.
  ~TCustomDBTabData() override;

  TCustomQKDBRecord* GetQKDBRecord() const { return record_; }
  // The header record and the row record; the table joins its viewers, takes
  // its Visible (with VisibleAsRecord), rebuilds columns and format nodes.
  void SetQKDBRecord(TCustomQKDBRecord* record);
  TCustomQKDBRecord* GetQKDBRowRecord() const { return rowRecord_; }
  void SetQKDBRowRecord(TCustomQKDBRecord* record) { rowRecord_ = record; }
  bool GetVisibleAsRecord() const { return visibleAsRecord_; }
  void SetVisibleAsRecord(bool value);
  // The row last linked.
  int32_t CurrentRow() const { return currentRow_; }

  // ---- the data source ----
  int32_t GetHeaderCount() override;
  int32_t GetHeaderLineCount() override;
  std::string GetRawHeaderLine(int32_t index) override;
  std::string GetHeaderLine(int32_t index) override { return GetRawHeaderLine(index); }
  std::string GetRawLine(int32_t row) override;
  std::string GetSearchLine(int32_t row) override;
  // The visible fields' widths and the separators between them.
  void Prepare() override;
  int32_t ColumnAtPos(int32_t pos, const std::string& line, bool isHeader) override;
  int32_t ColumnStartPos(int32_t col, const std::string& line, bool isHeader) override;
  int32_t GetColCount() override;
  int32_t GetDataColCount() override;

  // ---- cells ----
  // Row < 0: the header record's visible field Col; else the row record's after linking.
  TComponent* GetCellField(int32_t row, int32_t col) override;
  TComponent* GetColumnField(int32_t row, int32_t col) override;
  // Links the row record to the row's object without refreshing views.
  bool LinkRow(int32_t row) override;
  // A field's global id finds the field's visible column.
  int32_t MapColumn(int32_t row, int32_t col) override;
  void CellEnter(int32_t row, int32_t col) override;
  std::string GetCellEditText(int32_t row, int32_t col) override;
  void GetCellEditOptions(int32_t row, int32_t col, int32_t& maxLen, uint16_t& style, TBtnStyle& btnStyle,
                          void*& params) override;
  // The verdict of OnCheckCell or of the field's check; an accepted text of
  // a writable field is written into it. A text the check refuses leaves
  // the field as it was. A field with a replacer catalogue first rewrites
  // the text; of several values (TAB-separated) each goes to the next
  // column, the walk stopping at the first refusal, and with OnCheckCell
  // the owner alone decides and writes.
  bool CheckCell(int32_t row, int32_t col, const std::string& upperText, const std::string& cell) override;
  // Paints a cell from its field: colours of the field and of the value
  // styles, captions and units centred in the header, the composed text in
  // the body (db_tab_painter.cpp).
  bool OwnerDrawCell(TCanvas& canvas, int32_t row, TPaintLineData* ctx, bool& drawCellBorder, uint16_t style,
                     const TRect& cellRect, int32_t dX2Char, int32_t col) override;
  // After OnHelp, when the default help is still wanted, the help of the
  // cell's field; a chosen text goes into the editor.
  void Help(ITabCellEditor* editor, int32_t row, int32_t col, bool& showDefault) override;
  // After OnCellPullDown, when the default is still wanted, the pull-down
  // of the cell's field at (X, Y, W, H); a chosen text goes into the editor.
  void CellPullDown(ITabCellEditor& editor, int32_t row, int32_t col, const std::string& cell, int32_t x, int32_t y,
                    int32_t w, int32_t h) override;

  // ---- columns ----
  // Hidden and shown through the field on the current device.
  void HideColumn(int32_t col) override;
  void ShowColumnBefore(int32_t col) override;
  void ShowColumnAfter(int32_t col) override;
  bool CanShowColumnBefore(int32_t col) override;
  bool CanShowColumnAfter(int32_t col) override;
  std::string GetColHintTitle(int32_t col) override;
  std::string GetColumnHint(int32_t col) override;
  std::string GetColFormatTitle(int32_t col) override;
  std::string GetColSortTitle(int32_t col) override;
  // The style letter of the header record's visible field Col; 0 without
  // one, beyond the fields or when the handler raises.
  char ColumnCellStyle(int32_t col);
  // Only changes of columns (kinds 2, 3, 11) count: the mask returns to its
  // default and the records rebuild their visible lists.
  void FormatChanged(int32_t kind) override;
  void ColumnsChanged() override;
  // The field's own view format (made when missing): it hangs in the
  // table's format, so that the column shows and hides device by device.
  TCustomItemViewFormat* ColumnFieldFormat(TComponent* field) override;

  // ---- results printouts ----
  // The object that stands for a row object in the printout (its result twin).
  using TResultTwin = std::function<TStreamableObject*(TStreamableObject& object)>;
  // Line Index of this table within a printout of several tables: false,
  // Index unchanged, when the body is not shown; with the header shown line
  // 0 is CaptionRecord and, with the units shown, line 1 UnitsRecord; then
  // the rows of Objects, each RowRecord with the object's twin. Past them
  // Index is reduced by the lines of this table and the answer is false, so
  // that the caller goes on with the next table.
  bool LocateRowRecord(int32_t& index, TCustomQKDBRecord* captionRecord, TCustomQKDBRecord* unitsRecord,
                       const std::vector<TStreamableObject*>& objects, TCustomQKDBRecord* rowRecord,
                       const TResultTwin& twin, TCustomQKDBRecord*& record, TStreamableObject*& object);

  // ---- export ----
  TCustomLineData* GetLineData(int32_t index, int32_t cXChar, bool isHeader, int32_t lineHeight, int32_t freeLines,
                               int32_t bodyWidth) override;

  // ---- the header record as viewer ----
  void RecordChanged(TCustomQKDBRecord& record, bool recordVisible, uint8_t refreshMode) override;
  void RecordGone(TCustomQKDBRecord& record) override;

 protected:
  // The row's record (set into RowRecord) and object, as the owner gives them.
  virtual TStreamableObject* RowRecordAndObject(int32_t row, TCustomQKDBRecord*& rowRecord) = 0;
  void Notification(TComponent* component) override;

  TCustomQKDBRecord* rowRecord_ = nullptr;  // not owned

 private:
  // One value for cell (Row, Col): the owner's verdict, else the field's
  // check; an accepted value is written into a writable field when Write.
  bool CheckValue(int32_t row, int32_t col, const std::string& upperText, const std::string& text, bool write);
  std::string FieldHeaderText(TCustomQKField& field, int32_t line) const;
  std::string ColumnTitle(int32_t col);
  TCustomQKDBRecord* RecordOfLine(bool isHeader);

  TCustomQKDBRecord* record_ = nullptr;  // not owned
  bool visibleAsRecord_ = true;
  bool inColumnsChanged_ = false;
  bool resettingColMask_ = false;
  int32_t currentRow_ = -1;
};

class TDBTabData : public TCustomDBTabData {
  HQZ_CLASS(TDBTabData)
 public:
  // (Sender, Row, var aObject)
  using TRowObjectEvent = std::function<void(TDBTabData& sender, int32_t row, TStreamableObject*& object)>;
  static void Publish(TPropertyTable& t);
  TRowObjectEvent OnGetRecordLinkedObject;
  // The object of the row, without linking.
  TStreamableObject* GetRowObject(int32_t row) override;

 protected:
  TStreamableObject* RowRecordAndObject(int32_t row, TCustomQKDBRecord*& rowRecord) override;
};

class TDBTabDataEx : public TCustomDBTabData {
  HQZ_CLASS(TDBTabDataEx)
 public:
  // (Sender, Row, var QKDBRecord, var aObject)
  using TRowRecordAndObjectEvent =
      std::function<void(TDBTabDataEx& sender, int32_t row, TCustomQKDBRecord*& record, TStreamableObject*& object)>;
  static void Publish(TPropertyTable& t);
  TRowRecordAndObjectEvent OnGetRowRecordAndObject;
  // Not owned.
  TQKDBRecordsGroup* QKDBRecordsGroup = nullptr;

  TStreamableObject* GetRowObject(int32_t row) override;
  // Without OnGetMinPrnLines the row record's Tag (0 or none gives 1).
  int32_t GetMinPrnLines(int32_t index) override;
  // Without OnGetHint the hint of the row record's field.
  std::string GetCellHint(int32_t row, int32_t col, const std::string& defaultHint) override;

 protected:
  TStreamableObject* RowRecordAndObject(int32_t row, TCustomQKDBRecord*& rowRecord) override;
};

}  // namespace hqz
