#pragma once
// The view-format editor: a panel with a toolbar and a tree list of the
// listed nodes of a view-format tree, one row a node and one check-box
// column a device. The window that embeds it hands it the nodes and the
// callbacks; a tick in one row is written into every selected row and then
// applied once.
#include <QTreeWidget>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QToolBar;

namespace hqz {

class TCustomItemViewFormat;

// The columns of the editor's tree list.
enum TFormatColumn : int { C_Description, C_IVAll, C_IVScreen, C_IVPrinter, C_IVFile, C_IVExcel, C_IVNo, C_IVAdd };
inline constexpr int kFormatColumnCount = C_IVAdd + 1;

// What a row shows and edits of its node, cell by cell. The record-bound
// tree list will answer here through the node's record (GetRecord) and the
// format data module's fields; until then the node's own visibility
// properties answer (NodeVisibilityCells).
class IFormatRowCells {
 public:
  // The text of a text cell (C_Description, C_IVAdd), an engine text.
  virtual std::string Text(TCustomItemViewFormat& node, TFormatColumn column) = 0;
  // Whether the node has a check box in the column.
  virtual bool IsBoolean(TCustomItemViewFormat& node, TFormatColumn column) = 0;
  virtual bool Value(TCustomItemViewFormat& node, TFormatColumn column) = 0;
  virtual void SetValue(TCustomItemViewFormat& node, TFormatColumn column, bool value) = 0;

 protected:
  ~IFormatRowCells() = default;
};

// The node's caption as its description, no extra text; a visibility node
// that is no label and has check boxes edits IVAll .. IVNo.
IFormatRowCells& NodeVisibilityCells();

// A listed node and its depth below the first level (0).
struct TListedNode {
  int32_t Level = 0;
  TCustomItemViewFormat* Node = nullptr;  // not owned
  bool operator==(const TListedNode&) const = default;
};

// The tree list: a click in a check-box cell, or the space key on one, asks
// for the cell to be toggled instead of changing the selection, so that a
// tick can reach every selected row.
class TFormatTreeList : public QTreeWidget {
  Q_OBJECT
 public:
  using QTreeWidget::QTreeWidget;
  // Answers whether the cell is a check-box cell.
  std::function<bool(QTreeWidgetItem* item, int column)> IsCheckCell;

 signals:
  void CellToggled(QTreeWidgetItem* item, int column);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // Enter and Tab: the next shown cell of the row, then the row below.
  void MoveToNextCell(QTreeWidgetItem* item, int column);
  // A plain left click on a check-box cell: focuses the row (a row of the
  // selection keeps the selection) and asks for the toggle.
  bool ToggleAt(QMouseEvent* event);
  bool pressToggled_ = false;
};

class TF_VisibilityFormat : public QWidget {
  Q_OBJECT
 public:
  using TCallback = std::function<void()>;
  using TSelectionCallback = std::function<void(TCustomItemViewFormat& format)>;

  // Root: the edited tree (not owned; it outlives the editor or the
  // embedding window clears the editor first).
  TF_VisibilityFormat(QWidget* parent, TCustomItemViewFormat& root);
  // Stores the multi-line setting.
  ~TF_VisibilityFormat() override;

  void SetApplyCallback(TCallback callback) { apply_ = std::move(callback); }
  void SetPrintApplyCallback(TCallback callback) { printApply_ = std::move(callback); }
  // Told the format of a focused row that carries a printed page.
  void SetSelectionCallback(TSelectionCallback callback) { selection_ = std::move(callback); }
  // Not owned; the default is NodeVisibilityCells().
  void SetRowCells(IFormatRowCells& cells) { cells_ = &cells; }

  // The rows: the nodes in order, each under the last row one level up. A
  // list of the nodes the rows show already only refreshes the cells, so
  // that the selection, the focus and the expanded rows stay.
  void SetNodes(const std::vector<TListedNode>& nodes);
  // Empties the tree list; the nodes stay their owners'.
  void Clear();
  // Reads every row's cells again from its node.
  void RefreshRows();
  // The format data module's choice of columns: device bits as in a
  // visibility (bit 0 iv_All, 1 iv_No, 2 screen .. 5 Excel) show the device
  // columns; the extra column shows when asked for and at most one device
  // column shows.
  void ShowVisibilityColumns(uint8_t deviceBits, bool extraColumn);

  // Focuses the row of printed page Page without telling the selection callback.
  void SelectNodeOfPage(int32_t page);
  // From Item towards the top, the first row whose format carries a printed
  // page goes to the selection callback (nothing while the editor moves the
  // focus itself).
  void NotifyFocusedFormat(QTreeWidgetItem* item);

  TFormatTreeList* TreeList() const { return tree_; }
  QToolBar* ToolBar() const { return toolBar_; }
  TCustomItemViewFormat& Root() const { return root_; }
  // The node a row shows, or null.
  static TCustomItemViewFormat* NodeOf(const QTreeWidgetItem* item);

  QAction* act_FullExpand;
  QAction* act_FullCollapse;
  QAction* act_FullExpandNode;
  QAction* act_FullCollapseNode;
  QAction* act_MultiLine;
  QAction* act_EditSelectFormat;
  QAction* act_AddStyle;
  QAction* act_ApplayFormat;

  // The multi-line button's state is kept under the window's name and this
  // (store 2, as a Boolean setting's value "V").
  static constexpr const char* kMultiLineSetting = "\\M_MultiLine_Down";

 private:
  QAction* AddAction(const char* caption, const char* hint);
  void ReadRow(QTreeWidgetItem& item);
  void CellToggled(QTreeWidgetItem* item, int column);
  void ChooseFormat();
  void Apply();
  void UpdateActions();
  void CollapseWithDescendants(QTreeWidgetItem* item);
  std::vector<TListedNode> ShownNodes() const;

  TCustomItemViewFormat& root_;
  IFormatRowCells* cells_;
  TCallback apply_;
  TCallback printApply_;
  TSelectionCallback selection_;
  // Set while the editor moves the focus itself.
  bool selectionSuppressed_ = false;
  QToolBar* toolBar_;
  TFormatTreeList* tree_;
};

}  // namespace hqz
