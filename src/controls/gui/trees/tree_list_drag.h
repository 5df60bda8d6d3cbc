#pragma once
// Dragging nodes inside one tree list: the drop position and depth chosen by
// the engine's drag rules, our own 3-pixel drop mark in place of Qt's
// indicator, autoscroll near the edges on a 50 ms control timer and a drag
// image whose colour says whether the drop is allowed. The moves go through
// the view, so that its model reports them.
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <Qt>
#include <cstdint>
#include <memory>
#include <vector>

#include "controls/gui/base/control_timer.h"
#include "controls/trees/drag_rules.h"

class QDragEnterEvent;
class QDragMoveEvent;
class QDrag;
class QDropEvent;
class QMimeData;
class QPainter;
class QWidget;

namespace hqz {

class TTreeListNode;
class TTreeListNodes;

// What the drag handler needs of its tree list; the tree list implements it.
// Points and rectangles are in the coordinates of the viewport.
class ITreeListDragView {
 public:
  virtual ~ITreeListDragView() = default;
  // The widget under the mouse: the drag's source, its events and repaints.
  virtual QWidget& DragViewport() = 0;
  virtual TTreeListNodes& DragNodes() = 0;
  // The node whose row lies at the point's height; null over no row.
  virtual TTreeListNode* NodeAtPoint(const QPoint& point) = 0;
  // The rectangle of the node's whole row; empty when the row is not shown.
  virtual QRect NodeRowRect(const TTreeListNode& node) = 0;
  // Pixels per tree level.
  virtual int32_t LevelIndent() const = 0;
  // The width of the indicator column in front of the rows; 0 without one.
  virtual int32_t IndicatorWidth() const = 0;
  // Root nodes have an expand button (and the indent it takes).
  virtual bool ShowRoot() const = 0;
  virtual int32_t DefaultRowHeight() const = 0;
  // Rows are the nodes shown (expanded parents), counted from 0.
  virtual int32_t RowCount() const = 0;
  virtual int32_t TopRowIndex() const = 0;
  virtual void SetTopRowIndex(int32_t row) = 0;
  // The selected nodes, in any order.
  virtual std::vector<TTreeListNode*> SelectedNodes() = 0;
  virtual void SelectNode(TTreeListNode& node) = 0;
  // Drag and drop options of the tree list.
  virtual bool DragChildNodes() const = 0;
  virtual bool ExtDragAutoscroll() const = 0;
  // A cell editor is open.
  virtual bool Editing() const = 0;
  // Moves the node with its subtree to Parent's children at Index, counted
  // after the node has left its old place (TTreeListNode::MoveTo), as a
  // move of the model's rows.
  virtual void MoveNode(TTreeListNode& node, TTreeListNode& parent, int32_t index) = 0;
  // Moves the node to another tree level (the tree list's level rule).
  virtual void SetNodeLevel(TTreeListNode& node, int32_t level) = 0;
  // The text of the node's cell in the first column.
  virtual QString NodeText(const TTreeListNode& node) const = 0;
};

class TTreeListDrag {
 public:
  explicit TTreeListDrag(ITreeListDragView& view);
  ~TTreeListDrag();
  TTreeListDrag(const TTreeListDrag&) = delete;
  TTreeListDrag& operator=(const TTreeListDrag&) = delete;

  // The whole drag from the selected nodes: BeginDrag, the platform's drag
  // with our data and image, EndDrag.
  void StartDrag(Qt::DropActions actions);
  void DragEnter(QDragEnterEvent* event);
  void DragMove(QDragMoveEvent* event);
  void DragLeave();
  void Drop(QDropEvent* event);
  // The drop mark over Row, drawn last over the row; RowRect is its whole
  // row. Nothing unless Row is the target of a drop before or at the end.
  void PaintDropMark(QPainter& painter, const TTreeListNode& row, const QRect& rowRect) const;

  // The mouse distance that starts a drag: half the default row height.
  int32_t DragThreshold() const;

  // 0 before, 1 at the end, 2 as a child; 255 refused and outside a drag.
  uint8_t DropMode() const { return dropMode_; }
  int32_t DropLevel() const { return dropLevel_; }
  // The row the drop position refers to (the tree list paints it as
  // focused); null outside a drag.
  const TTreeListNode* DropTarget() const { return target_; }
  bool Dragging() const { return dragging_; }

  // The two halves of StartDrag around the platform's drag loop: the drag
  // state from the selection (false, and no drag, when nothing is selected),
  // and back to idle.
  bool BeginDrag();
  void EndDrag();
  // In display order, the first the highest.
  const std::vector<TTreeListNode*>& DraggedNodes() const { return dragged_; }
  // The data the drag carries: it names this handler, so that only this
  // tree list accepts it.
  std::unique_ptr<QMimeData> NewMimeData() const;
  // The drag image for the current acceptance.
  QPixmap DragPixmap() const;

 private:
  bool Accepts(const QMimeData* data) const;
  void UpdatePosition(const QPoint& point);
  void SetPosition(const TTreeListNode* target, const TDropPosition& position);
  void AutoScrollTick();
  void RepaintRow(const TTreeListNode* node);

  ITreeListDragView& view_;
  TControlTimer autoScroll_;
  std::vector<TTreeListNode*> dragged_;  // not owned
  const TTreeListNode* top_ = nullptr;
  const TTreeListNode* target_ = nullptr;
  QDrag* drag_ = nullptr;  // while the platform's drag runs
  int32_t dropLevel_ = 0;
  uint8_t dropMode_ = kDropRefused;
  bool dragging_ = false;
};

}  // namespace hqz
