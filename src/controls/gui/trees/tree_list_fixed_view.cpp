/*
 * Makes a second QTreeView act as part of the tree list by sharing its model, selection model and
 * delegate and by connecting scroll bars, expansion and mouse signals. The constructor sets up
 * these links once; FollowTree copies the plain options, which no signal reports, and runs again
 * at each mouse press. ShowBandColumns decides which header sections are visible, and BandWidth
 * adds up those, so it must be called after it to give the current width.
 */
#include "controls/gui/trees/tree_list_fixed_view.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "controls/gui/trees/tree_list.h"
#include "controls/gui/trees/tree_list_delegate.h"
#include "controls/gui/trees/tree_list_header.h"
#include "controls/gui/trees/tree_list_model.h"

namespace hqz {

TTreeListFixedView::TTreeListFixedView(TQKCustomcxTreeList& tree, TTreeListDelegate& delegate)
    : QTreeView(&tree), tree_(tree) {
  setObjectName(tree.objectName() + QStringLiteral("_FixedBand"));
  setHeader(new TTreeListHeader(tree));
  setModel(&tree.Model());
  // One selection, hence one current row, for both views.
  QItemSelectionModel* own = selectionModel();
  // setModel has created a selection model of its own. Qt does not delete it when another is set,
  // so it is deleted by hand, after the replacement.
  setSelectionModel(tree.selectionModel());
  delete own;
  setItemDelegate(&delegate);
  setFrameShape(QFrame::NoFrame);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAutoScroll(false);
  setDragEnabled(false);
  setAcceptDrops(false);
  setMouseTracking(true);
  setFocusProxy(&tree);
  setPalette(tree.palette());
  setFont(tree.font());
  header()->setSectionsMovable(false);
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(QHeaderView::Interactive);
  FollowTree();
  // The two connections do not run in circles: setValue with the value already held emits nothing.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, tree.verticalScrollBar(), &QScrollBar::setValue);
  connect(tree.verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(), &QScrollBar::setValue);
  // Both views use the same model, so an index from here can be passed to the tree list unchanged.
  connect(this, &QTreeView::expanded, &tree, [&tree](const QModelIndex& index) { tree.setExpanded(index, true); });
  connect(this, &QTreeView::collapsed, &tree, [&tree](const QModelIndex& index) { tree.setExpanded(index, false); });
  // Each signal is passed on as the tree list's own, so that its listeners also hear of clicks in
  // the band.
  for (auto signal : {&QAbstractItemView::clicked, &QAbstractItemView::doubleClicked, &QAbstractItemView::activated,
                      &QAbstractItemView::pressed})
    connect(this, signal, &tree, signal);
}

void TTreeListFixedView::FollowTree() {
  setRootIsDecorated(tree_.rootIsDecorated());
  setIndentation(tree_.indentation());
  setUniformRowHeights(tree_.uniformRowHeights());
  setWordWrap(tree_.wordWrap());
  setTextElideMode(tree_.textElideMode());
  setSelectionBehavior(tree_.selectionBehavior());
  setSelectionMode(tree_.selectionMode());
  setEditTriggers(tree_.editTriggers());
  setAllColumnsShowFocus(tree_.allColumnsShowFocus());
}

void TTreeListFixedView::ShowBandColumns() {
  const auto& columns = tree_.Columns();
  for (int i = 0; i < header()->count(); ++i) {
    // The header has one section even when the tree list has no columns, so the section number is
    // checked before it is used as a column index.
    const bool inBand = i < static_cast<int>(columns.size()) && columns[static_cast<size_t>(i)].Band == 0 &&
                        columns[static_cast<size_t>(i)].Visible;
    setColumnHidden(i, !inBand);
    if (inBand) {
      const TTreeListColumn& column = columns[static_cast<size_t>(i)];
      // The minimum wins over a smaller width: 40 with a minimum of 60 gives 60.
      header()->resizeSection(i, std::max(column.Width, column.MinWidth));
    }
  }
}

int TTreeListFixedView::BandWidth() const {
  int width = 0;
  for (int i = 0; i < header()->count(); ++i)
    if (!header()->isSectionHidden(i)) width += header()->sectionSize(i);
  return width;
}

void TTreeListFixedView::mouseMoveEvent(QMouseEvent* event) {
  QTreeView::mouseMoveEvent(event);
  tree_.ShowHint(tree_.CellHint(indexAt(event->position().toPoint())), event->globalPosition().toPoint());
}

void TTreeListFixedView::mousePressEvent(QMouseEvent* event) {
  // The pull-down switches the tree list's selection mode at any time.
  FollowTree();
  QTreeView::mousePressEvent(event);
}

}  // namespace hqz
