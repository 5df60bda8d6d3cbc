/*
 * Lets a test choose a view's answers through plain fields and read the table's commands back as
 * strings in Calls, in the order they came. Queries, SetTabData and SetViewVisible leave no entry
 * there, so expected lists hold commands only. Both fakes tie their registration to their
 * lifetime: the view detaches in its destructor, and the dialogs install themselves when built and
 * put the previous ones back when destroyed.
 */
#pragma once
// A table window that records what the table asks of it, and dialogs that
// record what they are asked to show.
#include <string>
#include <vector>

#include "records/tables/tab_data.h"

namespace hqz::test {

class TRecordingTabView : public ITabView {
 public:
  // Pass false for a view that is attached but is not a table window, such as a grid.
  explicit TRecordingTabView(bool tableWindow = true) : tableWindow_(tableWindow) {}
  // Data is null for a view that was never attached or is already detached. Otherwise it must
  // still point to a live table.
  ~TRecordingTabView() override {
    if (Data) Data->DetachView(this);
  }

  TCustomTabData* Data = nullptr;
  bool Visible = false;
  bool Focus = false;
  bool Editor = false;
  bool PostAnswer = true;
  // At 8 by 16 per character this holds 50 characters and 25 rows. A test narrows it to make a
  // view too small to be chosen as active.
  TSize Size{400, 400};
  TPoint Origin;
  // What an open editor saw when it was closed: whether message boxes were on.
  bool BoxesOnAtEndEdit = true;
  std::vector<std::string> Calls;

  void SetTabData(TCustomTabData* data) override { Data = data; }
  bool IsTableWindow() const override { return tableWindow_; }
  void SetViewVisible(bool visible) override { Visible = visible; }
  bool HasFocus() const override { return Focus; }
  bool HasOpenEditor() const override { return Editor; }
  TSize ClientSize() const override { return Size; }
  int32_t CharWidth() const override { return 8; }
  int32_t RowHeight() const override { return 16; }
  TPoint ScreenOrigin() const override { return Origin; }
  void Relayout() override { Calls.push_back("Relayout"); }
  void InvalidateAll() override { Calls.push_back("InvalidateAll"); }
  // Builds texts such as "Update hidden read-only"; the last word is missing when the table can be
  // edited.
  void UpdateView(bool visible, bool readOnly) override {
    Calls.push_back(std::string("Update ") + (visible ? "visible" : "hidden") + (readOnly ? " read-only" : ""));
  }
  void Recount() override { Calls.push_back("Recount"); }
  void InvalidateRow(int32_t row) override { Calls.push_back("InvalidateRow " + std::to_string(row)); }
  void SelectRow(int32_t row) override { Calls.push_back("SelectRow " + std::to_string(row)); }
  void EndEdit(bool accept) override;
  // The call is recorded even when PostAnswer makes the view refuse.
  bool PostEdit() override {
    Calls.push_back("PostEdit");
    return PostAnswer;
  }
  // Corners are written as column,row: one cell in column 2 of row 0 gives "InvalidateCells
  // 2,0-2,0 erase".
  void InvalidateCells(int32_t col1, int32_t row1, int32_t col2, int32_t row2, bool erase) override {
    Calls.push_back("InvalidateCells " + std::to_string(col1) + "," + std::to_string(row1) + "-" +
                    std::to_string(col2) + "," + std::to_string(row2) + (erase ? " erase" : ""));
  }
  void ResetCursor(TPoint, bool) override { Calls.push_back("ResetCursor"); }
  void PlaceCursor(TPoint, bool) override { Calls.push_back("PlaceCursor"); }
  void ClearSelection() override { Calls.push_back("ClearSelection"); }
  void SelectRows(int32_t row) override { Calls.push_back("SelectRows " + std::to_string(row)); }
  bool GoToCell(const TStreamableObject*) override {
    Calls.push_back("GoToCell");
    return true;
  }

 private:
  bool tableWindow_;
};

class TRecordingTabDialogs : public ITabDataDialogs {
 public:
  // Installing returns the dialogs that were active before. Nested instances must therefore be
  // destroyed in reverse order, or the wrong ones come back.
  TRecordingTabDialogs() : previous_(InstallTabDataDialogs(this)) {}
  ~TRecordingTabDialogs() override { InstallTabDataDialogs(previous_); }
  // A copy would put previous_ back a second time when it is destroyed.
  TRecordingTabDialogs(const TRecordingTabDialogs&) = delete;
  TRecordingTabDialogs& operator=(const TRecordingTabDialogs&) = delete;

  bool Printers = true;
  std::vector<std::string> Calls;

  void ShowFormatDialog(TCustomTabData&) override { Calls.push_back("Format"); }
  void RefreshFormatDialog(TCustomTabData&) override { Calls.push_back("RefreshFormat"); }
  void ShowSortDialog(TCustomTabData&) override { Calls.push_back("Sort"); }
  // Only the header is kept; the flag and the last text are dropped and cannot be checked through
  // Calls.
  void PrintPreview(TCustomTabData&, const std::string& header, bool, const std::string&) override {
    Calls.push_back("Preview " + header);
  }
  void ExportToSpreadsheet(TCustomTabData&, const std::string& header, bool) override {
    Calls.push_back("Export " + header);
  }
  bool PrintersWork() const override { return Printers; }
  void TableGone(TCustomTabData&) override { Calls.push_back("Gone"); }

 private:
  ITabDataDialogs* previous_;
};

// Text as the table stores it: UTF-8 with "¦" for the separator, in code page 1250.
std::string Cells(const std::string& utf8);

}  // namespace hqz::test
