#pragma once
// The program's tree list: a QTreeView whose rows are the engine's nodes,
// each showing a line, and whose columns are the fields of a record, bound
// per row to the line's object. The data (TQKCustomTreeListData) builds the
// nodes and columns; the tree list paints cells and headers, keeps its
// layout in the settings and offers the focus operations and level searches
// of the building-structure windows. TQKcxTreeList publishes TreeListData.
#include <QTreeView>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/gui/trees/tree_list_drag.h"
#include "controls/trees/tree_list_viewer.h"
#include "core/views/tree_list_options.h"

namespace hqz {

class TQKCustomTreeListData;
class TTreeListDelegate;
class TTreeListFixedView;
class TTreeListHeader;
class TTreeListModel;

class TQKCustomcxTreeList : public QTreeView, public ITreeListViewer, public ITreeListDragView {
  Q_OBJECT
 public:
  explicit TQKCustomcxTreeList(QWidget* parent = nullptr);
  // Every line shown is told it has no node; the data forgets the tree list.
  ~TQKCustomcxTreeList() override;

  // ---- data ----
  TQKCustomTreeListData* TreeListData() const { return data_; }
  // Leaves the former data, joins the new one, builds the columns and
  // refills; none leaves the tree list without columns' data and nodes.
  void SetTreeListData(TQKCustomTreeListData* data);
  TTreeListModel& Model() const { return *model_; }

  // ---- ITreeListViewer ----
  void BeginUpdate() override;
  void EndUpdate() override;
  bool ColumnAutoWidth() const override { return columnAutoWidth_; }
  void SetColumnAutoWidth(bool on) override;
  bool CellAutoHeight() const override { return cellAutoHeight_; }
  void SetCellAutoHeight(bool on) override;
  bool AutoCreateColumns() const override { return autoCreateColumns_; }
  std::vector<TTreeListColumn>& Columns() override { return columns_; }
  const std::vector<TTreeListColumn>& Columns() const { return columns_; }
  std::vector<TTreeListBand>& Bands() override { return bands_; }
  const std::vector<TTreeListBand>& Bands() const { return bands_; }
  void DeleteAllColumnsAndBands() override;
  void ColumnsChanged() override;
  int32_t TextWidth(const std::string& text) const override;
  void RecomputeExtraRowHeight() override;
  TTreeListNodes& Nodes() override { return *nodes_; }
  const TTreeListNodes& Nodes() const { return *nodes_; }
  int32_t MaxDisplayLevel() const override { return maxDisplayLevel_; }
  void SetMaxDisplayLevel(int32_t level) override;
  void SetShowRoot(bool on) override;
  void Refill() override;
  void SetDragAutomatic(bool on) override;
  void SetDataLink(TQKCustomTreeListData* data) override { data_ = data; }
  void DataGone() override;

  // ---- options ----
  // Setting it has the data rebuild the columns.
  void SetAutoCreateColumns(bool on);
  TTreeListGraphPaintStyle GraphPaintStyle() const { return graphPaintStyle_; }
  void SetGraphPaintStyle(TTreeListGraphPaintStyle style);
  void SetExtDragAutoscroll(bool on) { extDragAutoscroll_ = on; }
  void SetDragChildNodes(bool on) { dragChildNodes_ = on; }
  int32_t MinRowHeight() const { return minRowHeight_; }
  void SetMinRowHeight(int32_t height);
  int32_t ExtraRowHeightValue() const { return extraRowHeight_; }
  // The height of a row without cell auto-height, never below MinRowHeight.
  int32_t DefaultRowHeight() const override;

  // ---- nodes ----
  TTreeListNode* NodeOf(const QModelIndex& index) const;
  QModelIndex IndexOf(const TTreeListNode* node, int column = 0) const;
  TTreeListNode* FocusedNode() const;
  // The focused node's absolute index (over all nodes), -1 when none.
  int32_t TreeListFocusedAbsoluteIndex() const;
  // A negative index removes the focus.
  void SetFocusedAbsoluteIndex(int32_t index);
  // Focuses the node (when the tree has nodes) and makes its row current.
  void FocusNode(TTreeListNode* node);
  // Moves the node to another tree level, as NodeLevelPlace says.
  void SetNodeLevel(TTreeListNode& node, int32_t level) override;
  // The selected nodes by absolute index, highest first.
  std::vector<TTreeListNode*> SelectedNodes() override;
  // Expands, resp. collapses, the node and every node below it.
  void ExpandNode(TTreeListNode* node);
  void CollapseNode(TTreeListNode* node);
  // Every node, in both views (QTreeView::expandAll tells no one).
  void ExpandAll();
  void CollapseAll();
  // The plain text of the node's first column.
  std::string PlainNodeText(const TTreeListNode* node) const;

  // ---- cells ----
  // The rectangle a cell paints and takes clicks in (merged cells span the
  // columns they own); empty for a cell covered by its owner.
  QRect CellRect(const QModelIndex& index) const;
  // Per column, the column whose cell is drawn there in the node's row.
  std::vector<int32_t> CellOwners(const TTreeListNode& node) const;
  // The width a merged cell adds to its column; -1 for a covered cell.
  int32_t MergedWidth(const QModelIndex& index) const;
  // While the merged cells are drawn over the cells they own.
  bool PaintingMergedCells() const { return paintingMerged_; }
  bool IsDragging() const;
  uint8_t DropMode() const;

  // ---- ITreeListDragView ----
  QWidget& DragViewport() override { return *viewport(); }
  TTreeListNodes& DragNodes() override { return *nodes_; }
  TTreeListNode* NodeAtPoint(const QPoint& point) override;
  QRect NodeRowRect(const TTreeListNode& node) override;
  int32_t LevelIndent() const override { return indentation(); }
  // The rows have no indicator column.
  int32_t IndicatorWidth() const override { return 0; }
  bool ShowRoot() const override { return rootIsDecorated(); }
  int32_t RowCount() const override;
  int32_t TopRowIndex() const override;
  void SetTopRowIndex(int32_t row) override;
  void SelectNode(TTreeListNode& node) override;
  bool DragChildNodes() const override { return dragChildNodes_; }
  bool ExtDragAutoscroll() const override { return extDragAutoscroll_; }
  bool Editing() const override { return state() == QAbstractItemView::EditingState; }
  void MoveNode(TTreeListNode& node, TTreeListNode& parent, int32_t index) override;
  QString NodeText(const TTreeListNode& node) const override;
  TTreeListDrag& Drag() const { return *drag_; }

  // ---- fixed band ----
  // The second view showing the first band when the data fixes it at the
  // left (null otherwise).
  TTreeListFixedView* FixedView() const { return fixedView_; }
  // The width of a column in the view that shows it.
  int CellColumnWidth(int column) const;
  // Whether a column is shown in either view.
  bool ColumnShown(int column) const;
  // The index under a global point, in either view.
  QModelIndex IndexAtGlobal(const QPoint& global) const;

  // ---- commands ----
  void EditSortKey();
  void EditColumns();

  // ---- layout store ----
  // Under Section: "ColumnAutoWidth", "CellAutoHeight"; with the data's
  // StoreColumnsWidth the bands under Section + the tree list's name (band
  // i > 0 with i appended) and the columns' "CWidth" under Section + the
  // column's name; with data its "CompareKey", "RowMask" and "ColMask".
  void SaveLayout(const std::string& section, int store) const;
  // The same keys; a missing or unreadable value keeps the current one.
  void LoadLayout(const std::string& section, int store);

  // ---- hints ----
  // Over a column header: the hint the column keeps from its field, else
  // the tree list's own.
  QString HeaderHint(int section) const;
  // Over a data cell: in the focused column the field's full hint, in any
  // other its value hint; otherwise the tree list's own.
  QString CellHint(const QModelIndex& index) const;
  // Shows the hint at once when it differs from the last one shown (only
  // while the program shows hints).
  void ShowHint(const QString& hint, const QPoint& global);

  // ---- incremental search ----
  const QString& SearchText() const { return search_; }
  void ResetSearch() { search_.clear(); }

  QModelIndex indexAt(const QPoint& point) const override;
  QRect visualRect(const QModelIndex& index) const override;

 signals:
  // The column auto-width or cell auto-height changed.
  void LayoutChanged();
  // The focused node or the nodes changed.
  void NodesChanged();
  // The fixed band got its own view.
  void FixedViewCreated(QTreeView* view);

 protected:
  void keyboardSearch(const QString& text) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
  void startDrag(Qt::DropActions actions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void updateGeometries() override;

 public:
  void doItemsLayout() override;

 protected:
  // A derived tree list paints its cells with a delegate of its own (a
  // child of the tree list); set before the data fixes a band.
  void SetCellDelegate(TTreeListDelegate* delegate);

 private:
  void ApplyColumnsToHeader();
  // Makes, refreshes or removes the fixed band's view as the bands say.
  void UpdateFixedView();
  bool HasFixedBand() const;
  bool InFixedBand(int column) const;
  void ApplyAutoWidth();
  // Applies the auto-width setting when the header does not follow it yet.
  void FollowAutoWidth();
  // The next node shown after Node: its first child when expanded, else the
  // next sibling of the nearest node that has one.
  TTreeListNode* NextShown(TTreeListNode* node) const;
  std::string BandSection(const std::string& section, size_t band) const;

  std::unique_ptr<TTreeListNodes> nodes_;
  std::unique_ptr<TTreeListModel> model_;
  TTreeListDelegate* delegate_;
  TTreeListHeader* header_;
  TTreeListFixedView* fixedView_ = nullptr;
  bool placingFixedView_ = false;
  std::unique_ptr<TTreeListDrag> drag_;
  // Where the left button went down on a row while dragging starts by
  // itself; a move of the drag threshold from there starts the drag.
  std::optional<QPoint> dragPress_;
  TQKCustomTreeListData* data_ = nullptr;
  std::vector<TTreeListColumn> columns_;
  std::vector<TTreeListBand> bands_;
  int32_t maxDisplayLevel_ = 0;
  bool autoCreateColumns_ = true;
  bool extDragAutoscroll_ = true;
  bool dragChildNodes_ = true;
  TTreeListGraphPaintStyle graphPaintStyle_ = tlgp_Glyph;
  int32_t minRowHeight_ = 0;
  int32_t extraRowHeight_ = 0;
  bool columnAutoWidth_ = false;
  // The setting the header's resize modes follow.
  bool appliedAutoWidth_ = false;
  bool cellAutoHeight_ = false;
  int updateDepth_ = 0;
  bool refilling_ = false;
  mutable bool paintingMerged_ = false;
  bool hintSaved_ = false;
  QString savedHint_;
  QString lastHint_;
  QString search_;
};

class TQKcxTreeList : public TQKCustomcxTreeList {
  Q_OBJECT
 public:
  using TQKCustomcxTreeList::TQKCustomcxTreeList;
};

}  // namespace hqz
