#pragma once
// The room results beside the building tree: the tree of the catalogue on
// the left (with its toolbar of expand, collapse, column-width and
// row-height commands) and the detailed table on the right. Choosing a
// build part in the tree brings its first row to the top of the table;
// entering a row of the table focuses its build part in the tree.
#include <cstdint>

#include "results/gui/res_table_window.h"

class QAction;
class QLabel;
class QSplitter;
class QToolBar;

namespace hqz {

class TCatItem;
class TCustomCat;
class TCatTreeList;

class TF_ResCatTreeAndTable : public TF_ResTable {
  Q_OBJECT
 public:
  static constexpr int kLeftWidth = 220;

  explicit TF_ResCatTreeAndTable(QWidget* parent = nullptr);
  // Stores the window placement and the splitter position.
  ~TF_ResCatTreeAndTable() override;

  QFrame* P_Left() const { return left_; }
  QSplitter* cxS_Left() const { return splitter_; }
  TCatTreeList* TL_Items() const { return tree_; }
  QToolBar* dxBarDockControl1() const { return bar_; }
  QLabel* L_ItemsNo() const { return itemsNo_; }
  QAction *act_FullExpand, *act_FullCollapse, *act_FullExpandNode, *act_FullCollapseNode, *act_ColumnAutoWidth,
      *act_Multiline, *M_MultiLine;

  // The catalogue of the tree (kept while the content is hidden).
  void SetCat(TCustomCat* cat);
  // The splitter's remembered position (the left panel's width).
  int32_t SplitterPosition() const { return splitterPosition_; }

  // The table scrolled so that the item's first row is on top, and selected.
  void TL_ItemsChangeItem(TCatItem* item);
  // The tree's node of the build part whose rows hold Row, with its parents expanded.
  void TabCellEnter(int32_t row);
  void SetContentVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void LayOutPanel() override;

 private:
  QAction* NewAction(const QString& text, const QKeySequence& shortcut);

  QFrame* left_;
  QToolBar* bar_;
  QLabel* itemsNo_;
  TCatTreeList* tree_;
  QSplitter* splitter_;
  QFrame* right_;
  TCustomCat* cat_ = nullptr;  // not owned
  int32_t splitterPosition_ = kLeftWidth;
  bool syncing_ = false;
  bool shown_ = false;
};

// The splitter position of the settings ("F_ResCatTreeAndTable" /
// "SpliterPositionBeforeClose"): the larger of the stored value and the
// designed width, and never so wide that the table has no room.
int32_t ClampedSplitterPosition(int32_t stored, int32_t designed, int32_t windowWidth);

}  // namespace hqz
