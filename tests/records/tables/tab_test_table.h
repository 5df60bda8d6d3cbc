#pragma once
// A small table for the tests of the table window: rows of cell texts kept
// here, lines padded to the column widths, cells stored when the check
// accepts them, rows inserted and deleted on request; and a headless window
// with an in-place editor that only keeps its text.
#include <functional>
#include <string>
#include <vector>

#include "records/tables/tab_commands.h"
#include "records/tables/tab_data.h"

namespace hqz::test {

class TTestTable {
 public:
  TTestTable(std::vector<int> widths, std::vector<std::vector<std::string>> rows)
      : Widths(std::move(widths)), Rows(std::move(rows)) {
    std::vector<std::string> captions;
    for (size_t i = 0; i < Widths.size(); ++i) captions.push_back(std::string(1, static_cast<char>('A' + i)));
    TStringList header;
    header.Add(Line(captions));
    Data.SetHeaderLines(header);
    Data.OnGetCount = [this](TLinesDataSource&, int32_t& count) { count = static_cast<int32_t>(Rows.size()); };
    Data.OnGetLine = [this](TCustomTabData&, int32_t row, std::string& line) {
      if (row >= 0 && row < static_cast<int32_t>(Rows.size())) line = Line(Rows[row]);
    };
    Data.OnGetCellEditText = [this](TCustomTabData&, int32_t row, int32_t col, std::string& text) {
      text = Cell(row, col);
    };
    Data.OnCheckCell = [this](TCustomTabData&, int32_t row, int32_t col, const std::string&, const std::string& cell,
                              bool& isOk) {
      isOk = !Refuse || !Refuse(row, col, cell);
      if (isOk && row < static_cast<int32_t>(Rows.size())) {
        if (static_cast<int32_t>(Rows[row].size()) <= col) Rows[row].resize(col + 1);
        Rows[row][col] = cell;
      }
    };
    Data.OnInsRow = [this](TCustomTabData&, int32_t row, bool& isOk) {
      isOk = AcceptRows;
      if (isOk) Rows.insert(Rows.begin() + std::min<size_t>(row, Rows.size()), std::vector<std::string>(Widths.size()));
    };
    Data.OnDelRow = [this](TCustomTabData&, int32_t row, bool& isOk) {
      isOk = AcceptDeletes && row < static_cast<int32_t>(Rows.size());
      if (isOk) Rows.erase(Rows.begin() + row);
    };
    Data.UpdateColumns();
  }

  std::string Cell(int32_t row, int32_t col) const {
    if (row < 0 || row >= static_cast<int32_t>(Rows.size()) || col >= static_cast<int32_t>(Rows[row].size())) return {};
    return Rows[row][col];
  }

  // The cells padded to their widths; a cell may carry a style prefix.
  std::string Line(const std::vector<std::string>& cells) const {
    std::string line;
    for (size_t i = 0; i < Widths.size(); ++i) {
      std::string cell = i < cells.size() ? cells[i] : std::string();
      const size_t prefix = cell.size() >= 2 && cell[0] == '%' ? 2 : 0;
      if (cell.size() - prefix < static_cast<size_t>(Widths[i])) cell.resize(Widths[i] + prefix, ' ');
      if (i > 0) line += kTabSeparator;
      line += cell;
    }
    return line;
  }

  std::vector<int> Widths;
  std::vector<std::vector<std::string>> Rows;
  TTabData Data;
  bool AcceptRows = true;
  bool AcceptDeletes = true;
  std::function<bool(int32_t row, int32_t col, const std::string& cell)> Refuse;
};

// An in-place editor that keeps its text and caret.
class TTestEditor : public ITabInplaceEditor {
 public:
  std::string Text;
  bool Modified = false;
  int32_t Caret = 0;
  TPoint Cell;
  bool Refocused = false;
  bool LastPostAccepted = false;

  std::string GetText() const override { return Text; }
  void SetText(const std::string& text) override { Text = text; }
  void InsertText(const std::string& text) override { Text += text; }
  bool IsModified() const override { return Modified; }
  int32_t CaretPos() const override { return Caret; }
  int32_t SelectionStart() const override { return 0; }
  void SetSel(int32_t, int32_t b) override { Caret = b; }
  void MoveCaret(int32_t pos) override { Caret = pos; }
  void SetKeepSelection(bool) override {}
  void SetLastPostAccepted(bool accepted) override { LastPostAccepted = accepted; }
  void Refocus() override { Refocused = true; }
  TPoint EditorCell() const override { return Cell; }
  // Types Text over the cell.
  void Type(const std::string& text) {
    Text = text;
    Modified = true;
  }
};

// A table window without a screen whose editor opens on the cursor cell.
class THeadlessTab : public TCustomTab {
 public:
  ITabInplaceEditor* Editor() const override { return editor_.get(); }
  void CloseEditor() override { editor_.reset(); }
  void OpenEditor() override {
    editor_ = std::make_unique<TTestEditor>();
    editor_->Cell = Cursor();
    editor_->Text = CellEditText(Cursor().Y, Cursor().X);
  }
  TTestEditor* TestEditor() const { return editor_.get(); }
  // The cursor moved as a key press does: the edit posted first.
  bool Go(TPoint cell) {
    if (!PostEdit()) return false;
    MoveCursor(cell, false);
    ShowCurrentCell(true, true);
    return true;
  }
  bool Extend(TPoint cell) {
    MoveCursor(cell, true);
    ShowCurrentCell(true, true);
    return true;
  }

 private:
  std::unique_ptr<TTestEditor> editor_;
};

}  // namespace hqz::test
