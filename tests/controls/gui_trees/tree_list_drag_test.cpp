// The drag handler of tree lists over a view that draws its rows by hand:
// drags of other sources refused, a drop through the platform's events
// moving a room into another group, a sideways drop on the dragged row
// changing its depth, the 3-pixel drop mark, the drag image's rows, size and
// colours, and autoscroll on the test clock.
#include "controls/gui/trees/tree_list_drag.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "controls/gui/base/control_timer.h"
#include "controls/trees/building_tree.h"
#include "controls/trees/tree_list_node.h"
#include "core/drawing/colours.h"

namespace hqz {
namespace {

// A hand-made view stands in for the tree list, so the drag handler can be tested without a model
// or header. The handler asks the view for rows, selection and scroll position through the
// interface, and the view reports back through plain fields that the tests set and read directly.
// A test selects nodes, calls BeginDrag, feeds events to the handler through Send, then compares
// the handler's drop state with the tree's dump. BeginDrag has to come before the events, and a
// drop ends the drag, so each further drop needs a new BeginDrag.
constexpr int32_t kRow = 20;     // row height
// Also the width of the button column, so a node at level L has its text from (L + 1) * 20 on:
// level 3 starts at x = 80.
constexpr int32_t kIndent = 20;  // pixels per level

// Every shown node is a row of 20 pixels from the top row on; levels are 20
// pixels, root nodes have a button column.
class TRowsView : public QWidget, public ITreeListDragView {
 public:
  // Ten rows high, fewer than the 13 of the building tree; a test that looks at the last rows'
  // pixels has to enlarge the view first. The nodes are held by reference and must outlive the
  // view.
  explicit TRowsView(TTreeListNodes& nodes) : nodes_(nodes) { resize(200, 10 * kRow); }

  // Depth-first walk over the shown nodes, built anew on each call so it follows moves at once.
  // Children of a collapsed node are skipped.
  std::vector<TTreeListNode*> Rows() const {
    std::vector<TTreeListNode*> rows;
    for (TTreeListNode* node = nodes_.First(); node;) {
      rows.push_back(node);
      if (node->Expanded && node->HasChildren()) {
        node = node->Child(0);
        continue;
      }
      while (node && !node->NextSibling()) node = node->Parent();
      // The climb stops at a node with a next sibling or runs off the top; both null and the root
      // end the walk here.
      node = node && !node->IsRoot() ? node->NextSibling() : nullptr;
    }
    return rows;
  }
  // Counted from the top row, so it moves with scrolling: row 8 with top = 3 gives 5. Rows
  // scrolled off above are negative, as is a node that is not shown, and NodeRowRect turns both
  // into an empty rectangle.
  int32_t RowOf(const TTreeListNode& node) const {
    const std::vector<TTreeListNode*> rows = Rows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i] == &node) return static_cast<int32_t>(i) - top;
    return -1;
  }
  // A point on the node's row: Y pixels from its top, at tree level Level.
  QPoint PointAt(const TTreeListNode& node, int32_t y, int32_t level) const {
    // The 5 pixels put the point clearly inside the level's column: level 3 gives x = 85, between
    // 80 and 100.
    return QPoint((level + 1) * kIndent + 5, RowOf(node) * kRow + y);
  }

  QWidget& DragViewport() override { return *this; }
  TTreeListNodes& DragNodes() override { return nodes_; }
  TTreeListNode* NodeAtPoint(const QPoint& point) override {
    const std::vector<TTreeListNode*> rows = Rows();
    // Needed before the division, which rounds towards zero: y = -5 would otherwise give row 0 and
    // hit the top row.
    if (point.y() < 0) return nullptr;
    const size_t row = static_cast<size_t>(top + point.y() / kRow);
    return row < rows.size() ? rows[row] : nullptr;
  }
  QRect NodeRowRect(const TTreeListNode& node) override {
    const int32_t row = RowOf(node);
    return row < 0 ? QRect() : QRect(0, row * kRow, width(), kRow);
  }
  int32_t LevelIndent() const override { return kIndent; }
  int32_t IndicatorWidth() const override { return 0; }
  bool ShowRoot() const override { return true; }
  int32_t DefaultRowHeight() const override { return kRow; }
  int32_t RowCount() const override { return static_cast<int32_t>(Rows().size()); }
  int32_t TopRowIndex() const override { return top; }
  // Stored without clamping, so the bounds of autoscroll are the handler's work and a negative row
  // would show up in the tests.
  void SetTopRowIndex(int32_t row) override { top = row; }
  std::vector<TTreeListNode*> SelectedNodes() override { return selected; }
  // Appends without looking for duplicates, so a node selected twice by the handler would change
  // the size the tests check.
  void SelectNode(TTreeListNode& node) override { selected.push_back(&node); }
  // Makes BeginDrag take the children along: dragging G2 also drags its three rooms.
  bool DragChildNodes() const override { return true; }
  bool ExtDragAutoscroll() const override { return autoscroll; }
  bool Editing() const override { return editing; }
  void MoveNode(TTreeListNode& node, TTreeListNode& parent, int32_t index) override {
    // A failed assertion returns from this method only, so the move is not counted while the
    // calling test runs on.
    ASSERT_TRUE(node.MoveTo(parent, index));
    ++moves;
  }
  // Only records the call; the tree keeps its shape, so a test can repeat the drop from the same
  // start.
  void SetNodeLevel(TTreeListNode& node, int32_t level) override { levelsSet.emplace_back(&node, level); }
  QString NodeText(const TTreeListNode& node) const override {
    return QString::fromStdString(node.Line()->GetCaption());
  }

  // The rows as the drag handler's tree list paints them, the mark last.
  QImage Render(const TTreeListDrag& drag) {
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::darkGray);  // never the mark's black
    const std::vector<TTreeListNode*> rows = Rows();
    for (size_t i = static_cast<size_t>(top); i < rows.size(); ++i) {
      const QRect row = NodeRowRect(*rows[i]);
      // The fill goes under the text and the mark, and is not black, so IsBlack cannot take it for
      // the mark.
      if (drag.DropMode() == kDropAsChild && drag.DropTarget() == rows[i]) painter.fillRect(row, QColor(0, 120, 215));
      painter.drawText(row.adjusted((rows[i]->Level() + 1) * kIndent, 0, 0, 0), Qt::AlignVCenter, NodeText(*rows[i]));
      drag.PaintDropMark(painter, *rows[i], row);
      // Set again for each row because PaintDropMark gets the same painter and may leave another
      // pen behind.
      painter.setPen(Qt::darkGray);
    }
    return image;
  }

  int32_t top = 0;
  std::vector<TTreeListNode*> selected;
  bool autoscroll = true;
  bool editing = false;
  int32_t moves = 0;
  std::vector<std::pair<TTreeListNode*, int32_t>> levelsSet;

 private:
  TTreeListNodes& nodes_;
};

bool IsBlack(const QImage& image, int x, int y) { return image.pixelColor(x, y) == QColor(Qt::black); }

// Calls the handler directly, without Qt's event delivery; the event type follows from the handler
// passed.
template <class TEvent>
bool Send(TTreeListDrag& drag, const QPoint& point, const QMimeData& data, void (TTreeListDrag::*handler)(TEvent*)) {
  TEvent event(point, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
  // Accepted beforehand, so a false result can come only from the handler having ignored the
  // event.
  event.accept();
  (drag.*handler)(&event);
  return event.isAccepted();
}

TEST(TreeListDrag, OnlyItsOwnDragIsAccepted) {
  TBuildingTree tree;
  TRowsView view(tree.root);
  TRowsView other(tree.root);
  TTreeListDrag drag(view);
  TTreeListDrag otherDrag(other);
  const QPoint point = view.PointAt(*tree["G2"], 15, 3);
  // Made before any drag and used again after BeginDrag, which shows that the data alone is not
  // enough: a drag must be running too.
  const std::unique_ptr<QMimeData> own = drag.NewMimeData();
  EXPECT_FALSE(Send(drag, point, *own, &TTreeListDrag::DragEnter)) << "no drag started";

  view.selected = tree.Nodes({"R1"});
  ASSERT_TRUE(drag.BeginDrag());
  QMimeData text;
  text.setText("R1");
  // Both handlers work on the same nodes, so the refusal depends on the handler that made the data
  // and not on the tree.
  const std::unique_ptr<QMimeData> foreign = otherDrag.NewMimeData();
  EXPECT_FALSE(Send(drag, point, text, &TTreeListDrag::DragEnter));
  EXPECT_FALSE(Send(drag, point, *foreign, &TTreeListDrag::DragEnter));
  EXPECT_FALSE(Send(drag, point, *foreign, &TTreeListDrag::DragMove));
  // The foreign drop leaves the running drag alone; the enter further down is accepted without a
  // new BeginDrag.
  EXPECT_FALSE(Send(drag, point, *foreign, &TTreeListDrag::Drop));
  EXPECT_EQ(drag.DropMode(), kDropRefused);
  view.editing = true;
  EXPECT_FALSE(Send(drag, point, *own, &TTreeListDrag::DragEnter));
  view.editing = false;
  EXPECT_TRUE(Send(drag, point, *own, &TTreeListDrag::DragEnter));
  EXPECT_EQ(drag.DropMode(), kDropAsChild);
  EXPECT_EQ(view.moves, 0);
  EXPECT_EQ(tree.Dump(), "F1(Z1(G1(R1,R2,R3),G2(R4,R5,R6))),F2(R7,R8)");
}

TEST(TreeListDrag, DropsARoomIntoAnotherGroup) {
  TBuildingTree tree;
  TRowsView view(tree.root);
  TTreeListDrag drag(view);
  view.selected = tree.Nodes({"R1"});
  ASSERT_TRUE(drag.BeginDrag());
  EXPECT_TRUE(drag.Dragging());
  const std::unique_ptr<QMimeData> data = drag.NewMimeData();
  EXPECT_TRUE(Send(drag, view.PointAt(*tree["R1"], 5, 3), *data, &TTreeListDrag::DragEnter));
  // On the lower half of another room: before it.
  EXPECT_TRUE(Send(drag, view.PointAt(*tree["R5"], 15, 3), *data, &TTreeListDrag::DragMove));
  EXPECT_EQ(drag.DropMode(), kDropBefore);
  EXPECT_EQ(drag.DropTarget(), tree["R5"]);
  // On the lower half of the other group: its last child.
  EXPECT_TRUE(Send(drag, view.PointAt(*tree["G2"], 15, 3), *data, &TTreeListDrag::DragMove));
  EXPECT_EQ(drag.DropMode(), kDropAsChild);
  // One below the group's own level 2, where the dropped room will lie.
  EXPECT_EQ(drag.DropLevel(), 3);
  EXPECT_TRUE(Send(drag, view.PointAt(*tree["G2"], 15, 3), *data, &TTreeListDrag::Drop));
  EXPECT_EQ(tree.Dump(), "F1(Z1(G1(R2,R3),G2(R4,R5,R6,R1))),F2(R7,R8)");
  EXPECT_EQ(view.moves, 1);
  // The line must still point at its node after the move, and the node must be found under the
  // same name.
  EXPECT_EQ(tree["R1"]->Line()->GetTreeNode(), tree["R1"]);
  EXPECT_EQ(tree["R1"]->Line()->GetTreeLevel(), 3);
  EXPECT_FALSE(drag.Dragging());
  EXPECT_EQ(drag.DropMode(), kDropRefused);
  EXPECT_EQ(drag.DropTarget(), nullptr);
}

TEST(TreeListDrag, RefusedPositionsAndTheRowsEnd) {
  TBuildingTree tree;
  TRowsView view(tree.root);
  TTreeListDrag drag(view);
  view.selected = tree.Nodes({"G2"});
  ASSERT_TRUE(drag.BeginDrag());
  EXPECT_EQ(drag.DraggedNodes(), tree.Nodes({"G2", "R4", "R5", "R6"}));
  EXPECT_EQ(view.selected.size(), 4u) << "the children are selected too";
  const std::unique_ptr<QMimeData> data = drag.NewMimeData();
  ASSERT_TRUE(Send(drag, view.PointAt(*tree["G2"], 5, 2), *data, &TTreeListDrag::DragEnter));
  // A group before a room of another group.
  EXPECT_FALSE(Send(drag, view.PointAt(*tree["R2"], 5, 2), *data, &TTreeListDrag::DragMove));
  EXPECT_EQ(drag.DropMode(), kDropRefused);
  // A refused drop moves nothing but still ends the drag.
  EXPECT_FALSE(Send(drag, view.PointAt(*tree["R2"], 5, 2), *data, &TTreeListDrag::Drop));
  EXPECT_EQ(view.moves, 0);
  EXPECT_FALSE(drag.Dragging());

  // Below all rows: at the end, under the last floor.
  view.selected = tree.Nodes({"G2"});
  ASSERT_TRUE(drag.BeginDrag());
  // x = 65 points at level 2 and y = 270 lies 10 pixels below the 13 rows. The drop level still
  // comes out as 1, directly under the floor.
  const QPoint below(3 * kIndent + 5, view.RowCount() * kRow + 10);
  EXPECT_TRUE(Send(drag, below, *data, &TTreeListDrag::DragMove));
  EXPECT_EQ(drag.DropMode(), kDropAtEnd);
  EXPECT_EQ(drag.DropLevel(), 1);
  EXPECT_EQ(drag.DropTarget(), tree["R8"]);
  drag.DragLeave();
  EXPECT_EQ(drag.DropMode(), kDropRefused);
  EXPECT_TRUE(drag.Dragging()) << "leaving the rows does not end the drag";
  // Leaving cleared the drop position, so the drop has to work it out again from its own point.
  EXPECT_TRUE(Send(drag, below, *data, &TTreeListDrag::Drop));
  EXPECT_EQ(tree.Dump(), "F1(Z1(G1(R1,R2,R3))),F2(R7,R8,G2(R4,R5,R6))");
  EXPECT_EQ(view.moves, 1);
  // The group went from level 2 to 1, and its rooms follow from 3 to 2.
  EXPECT_EQ(tree["R6"]->Line()->GetTreeLevel(), 2);
}

TEST(TreeListDrag, SidewaysOnItsOwnRowChangesTheDepth) {
  TBuildingTree tree;
  TTreeListNode& loose = tree.Add(tree.root, "R9", 3);  // a room at the top level
  TRowsView view(tree.root);
  TTreeListDrag drag(view);
  const std::unique_ptr<QMimeData> data = drag.NewMimeData();
  view.selected = {&loose};
  ASSERT_TRUE(drag.BeginDrag());
  EXPECT_TRUE(Send(drag, view.PointAt(loose, 5, 0), *data, &TTreeListDrag::Drop));
  EXPECT_TRUE(view.levelsSet.empty()) << "the same depth";

  ASSERT_TRUE(drag.BeginDrag());
  // Points at level 2, but the depth is limited to 1; it is passed to SetNodeLevel and not to
  // MoveNode.
  EXPECT_TRUE(Send(drag, view.PointAt(loose, 5, 2), *data, &TTreeListDrag::Drop));
  // As deep as the rooms under the floor above.
  ASSERT_EQ(view.levelsSet.size(), 1u);
  EXPECT_EQ(view.levelsSet[0].first, &loose);
  EXPECT_EQ(view.levelsSet[0].second, 1);
  EXPECT_EQ(view.moves, 0);
}

TEST(TreeListDrag, DropMarkIsAThreePixelLineFromTheDropLevel) {
  TBuildingTree tree;
  TRowsView view(tree.root);
  // All 13 rows must fit, since the mark at the end is drawn in the last one, at y = 257 to 259.
  view.resize(200, 13 * kRow);
  TTreeListDrag drag(view);
  view.selected = tree.Nodes({"R1"});
  ASSERT_TRUE(drag.BeginDrag());
  const std::unique_ptr<QMimeData> data = drag.NewMimeData();

  ASSERT_TRUE(Send(drag, view.PointAt(*tree["R5"], 3, 3), *data, &TTreeListDrag::DragMove));
  ASSERT_EQ(drag.DropMode(), kDropBefore);
  QImage image = view.Render(drag);
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(image.save(QString(HQZ_SHOT_DIR) + "/tree_list_drop_mark.png", "PNG"));
  // Row 8, so the mark covers y = 160 to 162 and starts at x = 80; the pixels at 159, 163 and x =
  // 79 must stay free.
  const int32_t top = view.RowOf(*tree["R5"]) * kRow;
  const int32_t x = (3 + 1) * kIndent;  // level 3 behind the root buttons
  for (int32_t y = top; y < top + 3; ++y) {
    EXPECT_TRUE(IsBlack(image, x, y)) << y;
    EXPECT_TRUE(IsBlack(image, view.width() - 1, y)) << y;
    EXPECT_FALSE(IsBlack(image, x - 1, y)) << y;
  }
  EXPECT_FALSE(IsBlack(image, x, top + 3));
  EXPECT_FALSE(IsBlack(image, x, top - 1));

  // At the end: inside the bottom of the last row.
  ASSERT_TRUE(Send(drag, QPoint(2 * kIndent + 5, 13 * kRow + 5), *data, &TTreeListDrag::DragMove));
  ASSERT_EQ(drag.DropMode(), kDropAtEnd);
  ASSERT_EQ(drag.DropLevel(), 1);
  image = view.Render(drag);
  const int32_t bottom = view.RowOf(*tree["R8"]) * kRow + kRow - 1;
  for (int32_t y = bottom - 2; y <= bottom; ++y) EXPECT_TRUE(IsBlack(image, 2 * kIndent, y)) << y;
  EXPECT_FALSE(IsBlack(image, 2 * kIndent, bottom - 3));
  EXPECT_FALSE(IsBlack(image, 2 * kIndent - 1, bottom));

  // As a child: no mark.
  ASSERT_TRUE(Send(drag, view.PointAt(*tree["G2"], 15, 3), *data, &TTreeListDrag::DragMove));
  ASSERT_EQ(drag.DropMode(), kDropAsChild);
  image = view.Render(drag);
  const int32_t groupTop = view.RowOf(*tree["G2"]) * kRow;
  // Probed at the right edge, where a mark would reach but the short text does not.
  for (int32_t y = groupTop; y < groupTop + kRow; ++y) EXPECT_FALSE(IsBlack(image, view.width() - 1, y)) << y;
}

TEST(TreeListDrag, DragImage) {
  TBuildingTree tree;
  TRowsView view(tree.root);
  TTreeListDrag drag(view);
  static_cast<TStructureLine*>(tree["G1"]->Line())->Glyph = TBitmap(30, 16, clBlue);
  view.selected = tree.Nodes({"G1"});
  ASSERT_TRUE(drag.BeginDrag());
  QImage image = drag.DragPixmap().toImage();
  const QFontMetrics metrics(view.font());
  // The widest row (level x indent + 6 + glyph + text) + 10.
  int32_t widest = 30 + metrics.horizontalAdvance("G1");
  // Indents count from the dragged group, not from the root: the group has none and its rooms have
  // one level of 20 pixels.
  for (const char* name : {"R1", "R2", "R3"}) widest = std::max(widest, kIndent + metrics.horizontalAdvance(name));
  EXPECT_EQ(image.size(), QSize(widest + 6 + 10, 4 * kRow));
  EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black)) << "the frame";
  EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 150, 150)) << "refused before any move";
  // The glyph 4 pixels in, centred in its row.
  EXPECT_EQ(image.pixelColor(4, 2), QColor(0, 0, 255));
  // The glyph's last pixel: 4 + 30 - 1 = 33 across, and (20 - 16) / 2 + 16 - 1 = 17 down.
  EXPECT_EQ(image.pixelColor(33, 17), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(3, 2), QColor(255, 150, 150));
  EXPECT_EQ(image.pixelColor(4, 1), QColor(255, 150, 150));
  const std::unique_ptr<QMimeData> data = drag.NewMimeData();
  ASSERT_TRUE(Send(drag, view.PointAt(*tree["G1"], 5, 2), *data, &TTreeListDrag::DragMove));
  image = drag.DragPixmap().toImage();
  EXPECT_EQ(image.pixelColor(1, 1), QColor(150, 255, 150));
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(image.save(QString(HQZ_SHOT_DIR) + "/tree_list_drag_image.png", "PNG"));

  // 25 nodes: 20 rows, two of them dots.
  std::vector<std::unique_ptr<TStructureLine>> lines;  // outlive the nodes
  TTreeListNodes many;
  for (int32_t i = 0; i < 25; ++i) {
    lines.push_back(std::make_unique<TStructureLine>("N" + std::to_string(i), 3));
    many.AddChild(lines.back().get());
  }
  TRowsView manyView(many);
  TTreeListDrag manyDrag(manyView);
  for (const auto& child : many.Children()) manyView.selected.push_back(child.get());
  ASSERT_TRUE(manyDrag.BeginDrag());
  // Limited to 400 pixels where 25 full rows would take 500.
  EXPECT_EQ(manyDrag.DragPixmap().height(), 20 * kRow);
}

TEST(TreeListDrag, AutoscrollsOnTheControlClock) {
  std::vector<std::unique_ptr<TStructureLine>> lines;  // outlive the nodes
  TTreeListNodes nodes;
  for (int32_t i = 0; i < 60; ++i) {
    lines.push_back(std::make_unique<TStructureLine>("R" + std::to_string(i), 3));
    nodes.AddChild(lines.back().get());
  }
  // Declared before the handler, so it is destroyed after it.
  TTestControlClock clock;
  TRowsView view(nodes);
  view.show();
  view.top = 30;
  view.selected = {nodes.Child(0)};
  TTreeListDrag drag(view);
  // No drag event is sent in this test, so the handler can learn the position only from the cursor
  // itself.
  QCursor::setPos(view.mapToGlobal(QPoint(50, -40)));
  ASSERT_TRUE(drag.BeginDrag());
  clock.Advance(49);
  EXPECT_EQ(view.top, 30);
  clock.Advance(1);
  EXPECT_EQ(view.top, 25) << "40 pixels above: 5 rows a tick";
  clock.Advance(50);
  EXPECT_EQ(view.top, 20);
  QCursor::setPos(view.mapToGlobal(QPoint(50, -10)));
  clock.Advance(100);
  // Two ticks of 50 ms, from 20 to 18.
  EXPECT_EQ(view.top, 18) << "10 pixels above: 1 row a tick";
  QCursor::setPos(view.mapToGlobal(QPoint(50, view.height() + 40)));
  clock.Advance(50);
  EXPECT_EQ(view.top, 23);
  QCursor::setPos(view.mapToGlobal(QPoint(50, 100)));
  clock.Advance(500);
  EXPECT_EQ(view.top, 23) << "inside the rows";
  QCursor::setPos(view.mapToGlobal(QPoint(50, -400)));
  clock.Advance(50);
  // One tick covers all 23 rows left and stops at 0, since the view itself would have stored a
  // negative row.
  EXPECT_EQ(view.top, 0);
  drag.EndDrag();
  clock.Advance(500);
  EXPECT_EQ(view.top, 0);

  view.autoscroll = false;
  ASSERT_TRUE(drag.BeginDrag());
  // The cursor is still 400 pixels above the view, so only the switched-off option keeps the rows
  // in place.
  view.top = 30;
  clock.Advance(500);
  EXPECT_EQ(view.top, 30) << "the tree list's own scrolling";
  drag.EndDrag();
}

TEST(TreeListDrag, ThePlatformsDragEndsIdle) {
  TBuildingTree tree;
  TRowsView view(tree.root);
  TTreeListDrag drag(view);
  drag.StartDrag(Qt::MoveAction);  // nothing selected
  EXPECT_FALSE(drag.Dragging());
  view.selected = tree.Nodes({"R1"});
  drag.StartDrag(Qt::MoveAction);  // the offscreen platform ends it at once
  EXPECT_FALSE(drag.Dragging());
  EXPECT_EQ(drag.DropMode(), kDropRefused);
  EXPECT_EQ(tree.Dump(), "F1(Z1(G1(R1,R2,R3),G2(R4,R5,R6))),F2(R7,R8)");
  EXPECT_EQ(drag.DragThreshold(), 10);
}

}  // namespace
}  // namespace hqz
