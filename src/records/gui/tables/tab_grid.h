#pragma once
// A second, read-only view of a text table: a grid with the header lines as
// fixed rows and one grid row per body line, one grid column per table
// column, every cell's text centred. It has no editor and no commands.
#include <QTableView>
#include <memory>
#include <string>

#include "records/tables/tab_data.h"

namespace hqz {

class TTabGridModel;

class TTabGrid : public QTableView, public ITabView {
  Q_OBJECT
 public:
  explicit TTabGrid(QWidget* parent = nullptr);
  ~TTabGrid() override;

  TCustomTabData* TabData() const { return data_; }
  // Detaches from the old table and attaches to the new one (not owned).
  void SetTabDataOf(TCustomTabData* data);
  int FixedRows() const { return fixedRows_; }

  // The text of a grid cell: header lines above, body lines below; the cell
  // of Column of the line, its style prefix left out ("%%" keeps one "%").
  std::string GridCellText(int column, int row) const;
  // Row height, column count and widths from the table.
  void RebuildLayout();

  // ---- ITabView ----
  void SetTabData(TCustomTabData* data) override;
  bool IsTableWindow() const override { return false; }
  void SetViewVisible(bool visible) override { setVisible(visible); }
  bool HasFocus() const override { return hasFocus(); }
  bool HasOpenEditor() const override { return false; }
  TSize ClientSize() const override { return {viewport()->width(), viewport()->height()}; }
  int32_t CharWidth() const override;
  int32_t RowHeight() const override;
  TPoint ScreenOrigin() const override;
  void Relayout() override { RebuildLayout(); }
  void InvalidateAll() override { viewport()->update(); }
  void UpdateView(bool, bool) override { RebuildLayout(); }
  void Recount() override { RebuildLayout(); }
  void InvalidateRow(int32_t) override { viewport()->update(); }
  void SelectRow(int32_t) override {}
  void EndEdit(bool) override {}
  bool PostEdit() override { return true; }
  void InvalidateCells(int32_t, int32_t, int32_t, int32_t, bool) override { viewport()->update(); }
  void ResetCursor(TPoint, bool) override {}
  void PlaceCursor(TPoint, bool) override {}
  void ClearSelection() override {}
  void SelectRows(int32_t) override {}
  bool GoToCell(const TStreamableObject*) override { return false; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  TCustomTabData* data_ = nullptr;  // not owned
  std::unique_ptr<TTabGridModel> model_;
  int fixedRows_ = 0;
};

}  // namespace hqz
