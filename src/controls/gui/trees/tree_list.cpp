/*
 * Shows a tree of nodes in a QTreeView whose first band of columns may stay fixed at the left in a
 * second view. Refill has the data object fill the nodes between the model's BeginRefill and
 * EndRefill, and the view's selection and expansion are mirrored in flags on the nodes. Column
 * widths travel between columns_, the header and the fixed view. CellOwners works out the merged
 * cells of a row, and geometry, hit testing and painting build on it. BeginUpdate and EndUpdate
 * nest and must be paired, and drag events go to drag_.
 */
#include "controls/gui/trees/tree_list.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <climits>
#include <optional>

#include "controls/gui/trees/tree_list_delegate.h"
#include "controls/gui/trees/tree_list_drag.h"
#include "controls/gui/trees/tree_list_fixed_view.h"
#include "controls/gui/trees/tree_list_header.h"
#include "controls/gui/trees/tree_list_model.h"
#include "controls/trees/merged_cells.h"
#include "controls/trees/node_searches.h"
#include "controls/trees/tree_list_cells.h"
#include "controls/trees/tree_list_data.h"
#include "core/base/core_globals.h"
#include "core/gui/qt_canvas.h"
#include "core/settings/config_store.h"
#include "core/text/markup_text.h"
#include "core/text/text_utils.h"
#include "records/binding/field.h"
#include "records/binding/record.h"

namespace hqz {
namespace {

// "0" and "1" (also as integers); anything else is no Boolean.
std::optional<bool> ReadBoolean(const std::string& section, const std::string& ident, int store) {
  // There are three outcomes, so LoadLayout can tell a stored false from an entry it can't use,
  // and then leaves the present setting alone.
  const std::string text = ConfigReadString(section, ident, store, std::string());
  if (text == "0") return false;
  if (text == "1") return true;
  return std::nullopt;
}

// A width that is no number or negative keeps the current one.
int32_t ReadWidth(const std::string& section, const std::string& ident, int store, int32_t current) {
  const int32_t width = ConfigReadInteger(section, ident, store, current);
  return width < 0 ? current : width;
}

}  // namespace

TQKCustomcxTreeList::TQKCustomcxTreeList(QWidget* parent)
    : QTreeView(parent),
      nodes_(std::make_unique<TTreeListNodes>()),
      model_(std::make_unique<TTreeListModel>(*this)),
      delegate_(new TTreeListDelegate(*this)),
      header_(new TTreeListHeader(*this)) {
  // The header takes the model before it goes in: it is connected once.
  header_->setModel(model_.get());
  setHeader(header_);
  setModel(model_.get());
  setItemDelegate(delegate_);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  // The delegate draws the focus rectangle, which follows the drag state.
  setAllColumnsShowFocus(false);
  setUniformRowHeights(true);
  setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);
  setMouseTracking(true);
  setDropIndicatorShown(false);
  setAutoScroll(false);
  setAcceptDrops(true);
  viewport()->setAcceptDrops(true);
  header_->setSectionsMovable(false);
  // Called directly and not through FollowAutoWidth, which does nothing when the wanted and the
  // applied setting are equal; the header needs its resize mode either way.
  ApplyAutoWidth();
  QPalette colours = palette();
  colours.setColor(QPalette::Highlight, ToQColor(TTreeListDelegate::SelectionColor()));
  // Selected text keeps the colour of ordinary text; only its background changes.
  colours.setColor(QPalette::HighlightedText, palette().text().color());
  setPalette(colours);
  // drag_ is null until here and again once the destructor has begun, which is why drawRow,
  // IsDragging and DropMode test it.
  drag_ = std::make_unique<TTreeListDrag>(*this);
  // The flag on the node is what UpdateFixedView later reads to open the same nodes in a fixed
  // view.
  connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) {
    if (TTreeListNode* node = NodeOf(index)) node->Expanded = true;
    if (fixedView_) fixedView_->setExpanded(index, true);
  });
  connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
    TTreeListNode* node = NodeOf(index);
    if (!node) return;
    node->Expanded = false;
    if (fixedView_) fixedView_->setExpanded(index, false);
    // Collapsing deselects the descendants.
    QItemSelection below;
    // Descendants follow their node directly in display order, so the walk stops at the first node
    // outside the subtree. With A holding B and C, and D next to A, it visits B and C and ends at
    // D.
    for (TTreeListNode* n = node->NextInDisplayOrder(); n && node->Contains(*n); n = n->NextInDisplayOrder())
      if (n->Selected) below.select(IndexOf(n, 0), IndexOf(n, std::max(model_->columnCount() - 1, 0)));
    if (!below.isEmpty()) selectionModel()->select(below, QItemSelectionModel::Deselect);
  });
  // A change of focus goes out as NodesChanged too, the same signal that Refill and DataGone send.
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { emit NodesChanged(); });
  // A section that gets hidden reports size 0. Ignoring it keeps the last real width in columns_,
  // so the column can come back as wide as it was.
  connect(header_, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    // The fixed band's columns keep the widths of their own view.
    if (section < static_cast<int>(columns_.size()) && size > 0 && !InFixedBand(section))
      columns_[static_cast<size_t>(section)].Width = size;
    // Wrapped rows may change height: both views measure them again.
    if (fixedView_ && cellAutoHeight_) scheduleDelayedItemsLayout();
  });
}

// The order matters: the drag and the fixed view work on this tree and go first, then the data
// object drops its viewer, and the model goes before the nodes it shows are cleared.
TQKCustomcxTreeList::~TQKCustomcxTreeList() {
  drag_.reset();
  delete fixedView_;
  fixedView_ = nullptr;
  if (data_) data_->RemoveViewer(*this);
  // The view drops a model that goes away without connecting to another.
  model_.reset();
  nodes_->Clear();
}

// Null is allowed and leaves a list without nodes. data_ is null while AddViewer runs, so a call
// back into the list from there finds no data object. Columns are built before Refill, so the
// nodes arrive with the columns in place.
void TQKCustomcxTreeList::SetTreeListData(TQKCustomTreeListData* data) {
  if (data == data_) return;
  if (data_) data_->RemoveViewer(*this);
  data_ = nullptr;
  if (data) data->AddViewer(*this);
  data_ = data;
  if (data_ && data_->CanBuildColumns()) data_->BuildColumns(*this);
  Refill();
}

// ---- ITreeListViewer ----

void TQKCustomcxTreeList::BeginUpdate() {
  // Only the outermost call switches painting off.
  if (updateDepth_++ == 0) setUpdatesEnabled(false);
}

void TQKCustomcxTreeList::EndUpdate() {
  // An extra EndUpdate is ignored, so the depth can't fall below zero. After two BeginUpdate calls
  // the first EndUpdate brings the depth to 1 and returns; the second reaches 0 and does the work.
  // The width setting is applied before painting is back on, so its steps don't show.
  if (updateDepth_ == 0 || --updateDepth_ > 0) return;
  FollowAutoWidth();
  setUpdatesEnabled(true);
  viewport()->update();
}

void TQKCustomcxTreeList::SetColumnAutoWidth(bool on) {
  // While updating, the header takes only the last setting, at the end.
  columnAutoWidth_ = on;
  if (updateDepth_ == 0) FollowAutoWidth();
}

void TQKCustomcxTreeList::FollowAutoWidth() {
  // columnAutoWidth_ is the wanted setting, appliedAutoWidth_ the one the header has. Switching it
  // off and on again within one update leaves them equal, so nothing is resized and no
  // LayoutChanged is sent.
  if (columnAutoWidth_ == appliedAutoWidth_) return;
  ApplyAutoWidth();
  emit LayoutChanged();
}

void TQKCustomcxTreeList::ApplyAutoWidth() {
  appliedAutoWidth_ = columnAutoWidth_;
  const int count = header_->count();
  if (columnAutoWidth_) {
    header_->setSectionResizeMode(QHeaderView::Stretch);
    return;
  }
  // Each column keeps the width it has on screen.
  std::vector<int> widths(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) widths[static_cast<size_t>(i)] = header_->sectionSize(i);
  header_->setSectionResizeMode(QHeaderView::Interactive);
  // Otherwise the last column would fill the rest of the view instead of keeping its own width.
  header_->setStretchLastSection(false);
  for (int i = 0; i < count; ++i)
    if (widths[static_cast<size_t>(i)] > 0) header_->resizeSection(i, widths[static_cast<size_t>(i)]);
}

void TQKCustomcxTreeList::SetCellAutoHeight(bool on) {
  // Each change lays every row out again.
  if (on == cellAutoHeight_) return;
  cellAutoHeight_ = on;
  // With uniform heights Qt measures one row and uses its height for the others, which is wrong as
  // soon as wrapped text gives rows different heights.
  setUniformRowHeights(!on);
  setWordWrap(on);
  setTextElideMode(on ? Qt::ElideNone : Qt::ElideRight);
  if (fixedView_) fixedView_->FollowTree();
  doItemsLayout();
  emit LayoutChanged();
}

// Empties the two lists only. The model, the header and the fixed view are told in ColumnsChanged,
// which has to follow once the new columns are in.
void TQKCustomcxTreeList::DeleteAllColumnsAndBands() {
  columns_.clear();
  bands_.clear();
}

void TQKCustomcxTreeList::ColumnsChanged() {
  // The model comes first, because the header takes its sections from it and ApplyColumnsToHeader
  // goes by their number. The fixed view follows, and then the geometry, which depends on the
  // band's width.
  model_->ColumnsChanged();
  ApplyColumnsToHeader();
  UpdateFixedView();
  header_->updateGeometry();
  updateGeometries();
  viewport()->update();
}

void TQKCustomcxTreeList::ApplyColumnsToHeader() {
  FollowAutoWidth();
  const int count = std::min(header_->count(), static_cast<int>(columns_.size()));
  for (int i = 0; i < count; ++i) {
    const TTreeListColumn& column = columns_[static_cast<size_t>(i)];
    // Columns of the fixed band are hidden here because the fixed view shows them.
    header_->setSectionHidden(i, !column.Visible || InFixedBand(i));
    // A Width of 30 with a MinWidth of 50 gives 50 pixels. A Width of 0 leaves the section as it
    // is, and with auto width on the header alone decides.
    if (!columnAutoWidth_ && column.Width > 0) header_->resizeSection(i, std::max(column.Width, column.MinWidth));
  }
  if (columnAutoWidth_) header_->setSectionResizeMode(QHeaderView::Stretch);
}

int32_t TQKCustomcxTreeList::TextWidth(const std::string& text) const {
  return fontMetrics().horizontalAdvance(ToQString(text));
}

void TQKCustomcxTreeList::RecomputeExtraRowHeight() {
  // The sample has a capital and a letter that reaches below the baseline, so the measured height
  // covers both parts.
  extraRowHeight_ = ExtraRowHeight(minRowHeight_, fontMetrics().boundingRect(QStringLiteral("Wy")).height());
}

void TQKCustomcxTreeList::SetMaxDisplayLevel(int32_t level) {
  // A negative level means no limit.
  maxDisplayLevel_ = level < 0 ? INT32_MAX : level;
  Refill();
}

void TQKCustomcxTreeList::SetShowRoot(bool on) {
  setRootIsDecorated(on);
  if (fixedView_) fixedView_->FollowTree();
}

// ---- fixed band ----

bool TQKCustomcxTreeList::HasFixedBand() const {
  // The band must be marked FixedLeft and there must be columns both inside and outside it.
  // Columns in bands 0, 0, 1 give true; with 0, 0 nothing would be left to scroll and the result
  // is false.
  if (bands_.empty() || !bands_[0].FixedLeft) return false;
  bool fixed = false, scrolled = false;
  for (const TTreeListColumn& column : columns_) (column.Band == 0 ? fixed : scrolled) = true;
  return fixed && scrolled;
}

bool TQKCustomcxTreeList::InFixedBand(int column) const {
  // The range is tested first, so an index of -1 or one past the last column gives false.
  return column >= 0 && column < static_cast<int>(columns_.size()) && HasFixedBand() &&
         columns_[static_cast<size_t>(column)].Band == 0;
}

void TQKCustomcxTreeList::UpdateFixedView() {
  if (!HasFixedBand()) {
    if (!fixedView_) return;
    delete fixedView_;
    fixedView_ = nullptr;
    // With fixedView_ null the base class does the layout alone, and the left margin that made
    // room for the band goes.
    updateGeometries();
    return;
  }
  // Remembered because fixedView_ is set by the time the signal is due: FixedViewCreated goes out
  // once, after the new view has its columns, its expanded nodes and its place.
  const bool created = !fixedView_;
  if (created) {
    fixedView_ = new TTreeListFixedView(*this, *delegate_);
    // The counterpart of the handler on the main header, which skips this band. A new width also
    // moves the border between the two views, hence the geometry update.
    connect(fixedView_->header(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
      if (section < static_cast<int>(columns_.size()) && size > 0) columns_[static_cast<size_t>(section)].Width = size;
      updateGeometries();
      if (cellAutoHeight_) scheduleDelayedItemsLayout();
    });
  }
  // Done for an existing view too, since the columns may have changed. Expansion and scroll
  // position are then taken from the tree, so the rows of both views match.
  fixedView_->ShowBandColumns();
  for (TTreeListNode* node = nodes_->First(); node; node = node->NextInDisplayOrder())
    if (node->Expanded) fixedView_->setExpanded(IndexOf(node), true);
  fixedView_->verticalScrollBar()->setValue(verticalScrollBar()->value());
  fixedView_->show();
  updateGeometries();
  if (created) emit FixedViewCreated(fixedView_);
}

void TQKCustomcxTreeList::updateGeometries() {
  QTreeView::updateGeometries();
  // Changing the margins below can resize the viewport and lead back here; the flag stops that
  // second round.
  if (!fixedView_ || placingFixedView_) return;
  // The fixed band takes the left of the viewport's place, header included.
  placingFixedView_ = true;
  const int headerHeight = viewportMargins().top();
  const int width = fixedView_->BandWidth();
  if (viewportMargins().left() != width) setViewportMargins(width, headerHeight, 0, 0);
  // Read after the margins are set. With no frame, a band 120 wide and a header 24 high, the
  // viewport starts at (120, 24), so the header goes to (120, 0) and the fixed view to (0, 0), 120
  // wide and 24 higher than the rows.
  const QRect rows = viewport()->geometry();
  header_->setGeometry(rows.left(), rows.top() - headerHeight, rows.width(), headerHeight);
  fixedView_->setGeometry(rows.left() - width, rows.top() - headerHeight, width, rows.height() + headerHeight);
  placingFixedView_ = false;
}

void TQKCustomcxTreeList::doItemsLayout() {
  QTreeView::doItemsLayout();
  if (fixedView_) fixedView_->doItemsLayout();
}

int TQKCustomcxTreeList::CellColumnWidth(int column) const {
  // The main header hides the band's columns and would report 0 for them, so their width comes
  // from the fixed view.
  return InFixedBand(column) && fixedView_ ? fixedView_->columnWidth(column) : columnWidth(column);
}

bool TQKCustomcxTreeList::ColumnShown(int column) const {
  if (InFixedBand(column) && fixedView_) return !fixedView_->isColumnHidden(column);
  return !isColumnHidden(column);
}

QModelIndex TQKCustomcxTreeList::IndexAtGlobal(const QPoint& global) const {
  const QPoint at = viewport()->mapFromGlobal(global);
  // The tree's own viewport is asked first, then the fixed view's. A point outside both, such as
  // one over a header, gives an invalid index.
  if (viewport()->rect().contains(at)) return indexAt(at);
  if (!fixedView_) return {};
  const QPoint fixedAt = fixedView_->viewport()->mapFromGlobal(global);
  return fixedView_->viewport()->rect().contains(fixedAt) ? fixedView_->indexAt(fixedAt) : QModelIndex();
}

void TQKCustomcxTreeList::Refill() {
  // Filling the nodes can call back into the list; a nested call returns at once instead of
  // clearing nodes that are still being filled.
  if (refilling_) return;
  refilling_ = true;
  BeginUpdate();
  drag_->EndDrag();  // the dragged nodes go
  // Nodes are destroyed and created only between BeginRefill and EndRefill. Expanding waits until
  // after EndRefill, as it needs indexes of the new nodes.
  model_->BeginRefill();
  nodes_->Clear();
  if (data_) data_->FillNodes(*this);
  model_->EndRefill();
  for (TTreeListNode* node = nodes_->First(); node; node = node->NextInDisplayOrder())
    if (node->Expanded) setExpanded(IndexOf(node), true);
  EndUpdate();
  // Reset before the signal, so a slot of NodesChanged may ask for another Refill.
  refilling_ = false;
  emit NodesChanged();
}

// Qt's own drag flag holds the setting; mousePressEvent reads it back.
void TQKCustomcxTreeList::SetDragAutomatic(bool on) { setDragEnabled(on); }

void TQKCustomcxTreeList::SetCellDelegate(TTreeListDelegate* delegate) {
  if (!delegate || delegate == delegate_) return;
  // The list takes over the new delegate and deletes the one before. Both views must be switched
  // first, or one would go on painting with a deleted object. Null, or the delegate already in
  // use, changes nothing.
  setItemDelegate(delegate);
  if (fixedView_) fixedView_->setItemDelegate(delegate);
  delete delegate_;
  delegate_ = delegate;
}

void TQKCustomcxTreeList::DataGone() {
  // Cleared first, so nothing below calls into the data object that is going, and RemoveViewer is
  // not called on it either. The columns stay; only the nodes go.
  data_ = nullptr;
  drag_->EndDrag();
  model_->BeginRefill();
  nodes_->Clear();
  model_->EndRefill();
  emit NodesChanged();
}

// ---- options ----

void TQKCustomcxTreeList::SetAutoCreateColumns(bool on) {
  autoCreateColumns_ = on;
  // Runs for off as well as for on, so the columns are built anew after either change.
  if (data_ && data_->CanBuildColumns()) data_->BuildColumns(*this);
}

void TQKCustomcxTreeList::SetGraphPaintStyle(TTreeListGraphPaintStyle style) {
  graphPaintStyle_ = style;
  viewport()->update();
}

void TQKCustomcxTreeList::SetMinRowHeight(int32_t height) {
  minRowHeight_ = std::max(height, 0);
  // The extra height is computed from minRowHeight_, so it has to be renewed before the rows are
  // laid out.
  RecomputeExtraRowHeight();
  doItemsLayout();
}

int32_t TQKCustomcxTreeList::DefaultRowHeight() const {
  // With a minimum of 20, a font height of 16 and an extra of 2, the text needs 16 + 5 + 2 = 23
  // and the row gets 23; with a minimum of 30 it gets 30.
  return std::max(minRowHeight_, fontMetrics().height() + 5 + extraRowHeight_);
}

// ---- nodes ----

TTreeListNode* TQKCustomcxTreeList::NodeOf(const QModelIndex& index) const { return TTreeListModel::NodeOf(index); }

QModelIndex TQKCustomcxTreeList::IndexOf(const TTreeListNode* node, int column) const {
  return model_->IndexOf(node, column);
}

TTreeListNode* TQKCustomcxTreeList::FocusedNode() const { return NodeOf(currentIndex()); }

int32_t TQKCustomcxTreeList::TreeListFocusedAbsoluteIndex() const {
  const TTreeListNode* node = FocusedNode();
  return node ? node->AbsoluteIndex() : -1;
}

void TQKCustomcxTreeList::SetFocusedAbsoluteIndex(int32_t index) {
  // A negative index takes the focus away, which mirrors the -1 that TreeListFocusedAbsoluteIndex
  // returns when no node has it.
  if (index < 0) {
    selectionModel()->clearCurrentIndex();
    return;
  }
  FocusNode(nodes_->NodeAt(index));
}

void TQKCustomcxTreeList::FocusNode(TTreeListNode* node) {
  if (!node || !nodes_->HasChildren()) return;
  // The focus stays in its column. Without a current cell the column is -1 and becomes 0.
  const QModelIndex index = IndexOf(node, std::max(currentIndex().column(), 0));
  scrollTo(index);
  setCurrentIndex(index);
}

void TQKCustomcxTreeList::SetNodeLevel(TTreeListNode& node, int32_t level) {
  const TNodePlace place = NodeLevelPlace(node, level);
  if (!place.Parent) return;
  // Read before the move, which changes the node's level. A node that goes deeper may land under a
  // closed parent, so that parent is opened.
  const bool deeper = level > node.Level();
  BeginUpdate();
  if (model_->MoveNode(node, *place.Parent, place.Index) && deeper) setExpanded(IndexOf(place.Parent), true);
  EndUpdate();
}

std::vector<TTreeListNode*> TQKCustomcxTreeList::SelectedNodes() {
  std::vector<std::pair<int32_t, TTreeListNode*>> ordered;
  for (const QModelIndex& row : selectionModel()->selectedRows(0))
    if (TTreeListNode* node = NodeOf(row)) ordered.emplace_back(node->AbsoluteIndex(), node);
  // Last node first: absolute indexes 2, 7, 4 come out as 7, 4, 2. A caller that removes nodes in
  // this order does not shift the positions of those still to come.
  std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<TTreeListNode*> nodes;
  nodes.reserve(ordered.size());
  for (const auto& entry : ordered) nodes.push_back(entry.second);
  return nodes;
}

void TQKCustomcxTreeList::ExpandAll() {
  // Qt's expandAll does not send the expanded signal for each node, so the handler from the
  // constructor is not run, and the fixed view and the node flags are brought up to date by hand.
  // Nodes without children are flagged as not expanded.
  expandAll();
  if (fixedView_) fixedView_->expandAll();
  for (TTreeListNode* node = nodes_->First(); node; node = node->NextInDisplayOrder())
    node->Expanded = node->HasChildren();
}

void TQKCustomcxTreeList::CollapseAll() {
  // As with expandAll, no signal comes for each node, so the flags, the fixed view and the
  // selection are handled here.
  collapseAll();
  if (fixedView_) fixedView_->collapseAll();
  // Collapsing deselects the descendants: only top nodes stay selected.
  QItemSelection below;
  for (TTreeListNode* node = nodes_->First(); node; node = node->NextInDisplayOrder()) {
    node->Expanded = false;
    if (node->Level() > 0 && node->Selected)
      below.select(IndexOf(node, 0), IndexOf(node, std::max(model_->columnCount() - 1, 0)));
  }
  if (!below.isEmpty()) selectionModel()->select(below, QItemSelectionModel::Deselect);
}

void TQKCustomcxTreeList::ExpandNode(TTreeListNode* node) {
  if (node) expandRecursively(IndexOf(node));
}

void TQKCustomcxTreeList::CollapseNode(TTreeListNode* node) {
  if (!node) return;
  // Goes backwards from the end of the subtree, so children close before their parents. When the
  // node is opened again, its branches show closed.
  for (TTreeListNode* n = node->LastChild(true); n && n != node; n = n->PrevInDisplayOrder())
    if (n->HasChildren()) collapse(IndexOf(n));
  collapse(IndexOf(node));
}

std::string TQKCustomcxTreeList::PlainNodeText(const TTreeListNode* node) const {
  if (!node) return {};
  return MarkupToPlainText(FromQString(model_->data(IndexOf(node, 0), Qt::DisplayRole).toString()));
}

// ---- cells ----

std::vector<int32_t> TQKCustomcxTreeList::CellOwners(const TTreeListNode& node) const {
  // Entry q of the result is the column whose cell fills the place of column q; a cell that stands
  // for itself has its own number. With {0, 1, 1, 3} the cell of column 1 also covers column 2.
  const auto count = static_cast<int32_t>(columns_.size());
  const TCustomQKDBRecord* record = data_ ? RowRecord(node.Line(), data_) : nullptr;
  std::vector<int32_t> owners;
  if (record && node.Line()) {
    owners = RowCellOwners(*record, static_cast<uint64_t>(data_->GetColMask()), count);
    if (!fixedView_) return owners;
  } else {
    owners.resize(static_cast<size_t>(count));
  }
  // A merged cell stays within its view: the fixed band's cells own no
  // space in the other.
  for (int32_t q = 0; q < count; ++q) {
    // Without a record or a line each cell owns itself. Otherwise an owner from the other view is
    // dropped: with columns 0 and 1 in the fixed band, {0, 1, 1, 3} becomes {0, 1, 2, 3}.
    int32_t& owner = owners[static_cast<size_t>(q)];
    if (!record || !node.Line() || InFixedBand(owner) != InFixedBand(q)) owner = q;
  }
  return owners;
}

// Gives the pixels a cell gains from the columns it covers: 0 for a plain cell, -1 for one that is
// covered itself. With owners {0, 1, 1, 3} and widths 50, 60, 70, 80, column 1 gives 70, column 2
// gives -1 and column 0 gives 0. Hidden columns add nothing.
int32_t TQKCustomcxTreeList::MergedWidth(const QModelIndex& index) const {
  const TTreeListNode* node = NodeOf(index);
  const int column = index.column();
  if (!node || column >= static_cast<int>(columns_.size())) return 0;
  const std::vector<int32_t> owners = CellOwners(*node);
  if (owners[static_cast<size_t>(column)] != column) return -1;
  int32_t extra = 0;
  for (size_t q = static_cast<size_t>(column) + 1; q < owners.size() && owners[q] == column; ++q)
    if (!header_->isSectionHidden(static_cast<int>(q))) extra += header_->sectionSize(static_cast<int>(q));
  return extra;
}

QRect TQKCustomcxTreeList::CellRect(const QModelIndex& index) const {
  const int32_t extra = MergedWidth(index);
  if (extra < 0) return {};
  // The base class is named on purpose: this class's visualRect calls CellRect and would recurse
  // without end.
  QRect rect = QTreeView::visualRect(index);
  rect.setWidth(rect.width() + extra);
  return rect;
}

QRect TQKCustomcxTreeList::visualRect(const QModelIndex& index) const {
  const TTreeListNode* node = NodeOf(index);
  if (!node || index.column() >= static_cast<int>(columns_.size())) return QTreeView::visualRect(index);
  const int32_t owner = CellOwners(*node)[static_cast<size_t>(index.column())];
  // A covered cell reports the rectangle of its owner, so what Qt places by this rectangle, such
  // as an editor, takes the whole merged cell.
  return CellRect(owner == index.column() ? index : index.siblingAtColumn(owner));
}

QModelIndex TQKCustomcxTreeList::indexAt(const QPoint& point) const {
  const QModelIndex index = QTreeView::indexAt(point);
  const TTreeListNode* node = NodeOf(index);
  if (!node || index.column() >= static_cast<int>(columns_.size())) return index;
  const int32_t owner = CellOwners(*node)[static_cast<size_t>(index.column())];
  // A point over a covered cell counts as a hit on the owner, so a click anywhere in a merged cell
  // reaches the same index.
  return owner == index.column() ? index : index.siblingAtColumn(owner);
}

QModelIndex TQKCustomcxTreeList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex target = QTreeView::moveCursor(action, modifiers);
  const TTreeListNode* node = NodeOf(target);
  const TCustomQKDBRecord* record = node && data_ ? RowRecord(node->Line(), data_) : nullptr;
  if (!record) return target;
  std::vector<bool> visible(columns_.size()), editable(columns_.size());
  for (size_t i = 0; i < columns_.size(); ++i) {
    visible[i] = !header_->isSectionHidden(static_cast<int>(i));
    editable[i] = visible[i] && (model_->flags(target.siblingAtColumn(static_cast<int>(i))) & Qt::ItemIsEditable);
  }
  // Qt has chosen the row and a first column. The column then moves to the nearest editable one,
  // and NavigableCellColumn has the last word for this record. A negative answer keeps Qt's
  // target.
  const int32_t column = NavigableCellColumn(*record, visible, NearestEditableColumn(editable, target.column()));
  return column < 0 || column == target.column() ? target : target.siblingAtColumn(column);
}

void TQKCustomcxTreeList::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
  QTreeView::drawRow(painter, option, index);
  // Merged cells last, over the cells they own.
  const int count = static_cast<int>(columns_.size());
  for (int column = 0; column < count; ++column) {
    const QModelIndex cell = index.siblingAtColumn(column);
    if (MergedWidth(cell) <= 0) continue;
    QStyleOptionViewItem cellOption(option);
    const QRect rect = CellRect(cell);
    // The horizontal extent comes from the merged cell, the vertical one from the row being
    // painted.
    cellOption.rect = QRect(rect.left(), option.rect.top(), rect.width(), option.rect.height());
    paintingMerged_ = true;
    delegate_->paint(painter, cellOption, cell);
    paintingMerged_ = false;
  }
  // The mark goes on after the merged cells, which would otherwise paint over it, and it spans the
  // whole viewport width.
  if (drag_ && drag_->Dragging())
    if (const TTreeListNode* node = NodeOf(index))
      drag_->PaintDropMark(*painter, *node, QRect(0, option.rect.top(), viewport()->width(), option.rect.height()));
}

bool TQKCustomcxTreeList::IsDragging() const { return drag_ && drag_->Dragging(); }

uint8_t TQKCustomcxTreeList::DropMode() const { return drag_ ? drag_->DropMode() : 255; }

// ---- ITreeListDragView ----

TTreeListNode* TQKCustomcxTreeList::NextShown(TTreeListNode* node) const {
  // Steps through the rows as they show: into an open node, else to the next sibling of the node
  // or of its nearest ancestor that has one. With A holding B and C, followed by D, an open A
  // gives A, B, C, D and a closed A gives A, D. The node passed in must not be null.
  if (node->HasChildren() && isExpanded(IndexOf(node))) return node->Child(0);
  for (; node && !node->IsRoot(); node = node->Parent())
    if (TTreeListNode* next = node->NextSibling()) return next;
  return nullptr;
}

TTreeListNode* TQKCustomcxTreeList::NodeAtPoint(const QPoint& point) {
  int x = 0;
  for (int i = 0; i < header_->count(); ++i)
    if (!header_->isSectionHidden(i)) {
      // The x of the point is not used: one pixel inside the first visible column stands for the
      // row, so a point to the right of the last column still finds its node.
      x = header_->sectionViewportPosition(i) + 1;
      break;
    }
  return NodeOf(QTreeView::indexAt(QPoint(x, point.y())));
}

QRect TQKCustomcxTreeList::NodeRowRect(const TTreeListNode& node) {
  // A deep row's first cell may be narrower than its indent (no width
  // left), yet its top and height are the row's.
  const QRect cell = QTreeView::visualRect(IndexOf(&node, 0));
  // No height means the row is not laid out, for instance under a closed parent.
  if (cell.height() <= 0) return {};
  return {0, cell.top(), viewport()->width(), cell.height()};
}

int32_t TQKCustomcxTreeList::RowCount() const {
  int32_t count = 0;
  // Walks each shown row, so the cost grows with their number; nodes under a closed parent don't
  // count.
  for (TTreeListNode* node = nodes_->First(); node; node = NextShown(node)) ++count;
  return count;
}

int32_t TQKCustomcxTreeList::TopRowIndex() const {
  const TTreeListNode* top = NodeOf(QTreeView::indexAt(QPoint(1, 1)));
  int32_t row = 0;
  for (TTreeListNode* node = nodes_->First(); node; node = NextShown(node), ++row)
    if (node == top) return row;
  // Reached when the list is empty or no row lies at the top.
  return 0;
}

void TQKCustomcxTreeList::SetTopRowIndex(int32_t row) {
  TTreeListNode* node = nodes_->First();
  // A row past the end leaves node null, and the view does not scroll. Zero or a negative row goes
  // to the first node.
  for (int32_t i = 0; node && i < row; ++i) node = NextShown(node);
  if (node) scrollTo(IndexOf(node), QAbstractItemView::PositionAtTop);
}

void TQKCustomcxTreeList::SelectNode(TTreeListNode& node) {
  // Adds the row to the selection and leaves the others selected. The node's Selected flag follows
  // through selectionChanged.
  selectionModel()->select(IndexOf(&node), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void TQKCustomcxTreeList::MoveNode(TTreeListNode& node, TTreeListNode& parent, int32_t index) {
  model_->MoveNode(node, parent, index);
}

QString TQKCustomcxTreeList::NodeText(const TTreeListNode& node) const { return ToQString(PlainNodeText(&node)); }

// ---- commands ----

void TQKCustomcxTreeList::EditSortKey() {
  if (data_ && data_->GetSortEnabled()) data_->EditCompareKey();
}

void TQKCustomcxTreeList::EditColumns() {
  if (data_ && data_->GetFormatEnabled()) data_->EditFormat();
}

// ---- layout store ----

std::string TQKCustomcxTreeList::BandSection(const std::string& section, size_t band) const {
  // Band 0 has no number: for section Main and an object called Tree the names are MainTree,
  // MainTree1, MainTree2. SaveLayout and LoadLayout both take the names from here, so a change
  // would lose stored bands.
  std::string name = section + FromQString(objectName());
  if (band > 0) name += std::to_string(band);
  return name;
}

void TQKCustomcxTreeList::SaveLayout(const std::string& section, int store) const {
  ConfigWriteBool(columnAutoWidth_, section, "ColumnAutoWidth", store);
  ConfigWriteBool(cellAutoHeight_, section, "CellAutoHeight", store);
  // The two switches above belong to the list itself and are stored even without a data object.
  if (!data_) return;
  if (data_->StoreColumnsWidth) {
    for (size_t band = 0; band < bands_.size(); ++band) {
      // The stored band width is the sum of the columns that show, each measured in the view that
      // holds it.
      int32_t width = 0;
      for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].Band == static_cast<int32_t>(band) && ColumnShown(static_cast<int>(i)))
          width += CellColumnWidth(static_cast<int>(i));
      ConfigWriteBool(bands_[band].Visible, BandSection(section, band), "BVisible", store);
      ConfigWriteInteger(width, BandSection(section, band), "BWidth", store);
    }
    for (const TTreeListColumn& column : columns_)
      ConfigWriteInteger(column.Width, section + column.Name, "CWidth", store);
  }
  data_->SaveSettings(section, store);
}

void TQKCustomcxTreeList::LoadLayout(const std::string& section, int store) {
  // Inside the update SetColumnAutoWidth only notes its value; the header takes it once, in
  // ColumnsChanged or at the latest in EndUpdate.
  BeginUpdate();
  if (const auto on = ReadBoolean(section, "ColumnAutoWidth", store)) SetColumnAutoWidth(*on);
  if (const auto on = ReadBoolean(section, "CellAutoHeight", store)) SetCellAutoHeight(*on);
  if (data_) {
    if (data_->StoreColumnsWidth) {
      for (size_t band = 0; band < bands_.size(); ++band) {
        if (const auto on = ReadBoolean(BandSection(section, band), "BVisible", store)) bands_[band].Visible = *on;
        bands_[band].Width = ReadWidth(BandSection(section, band), "BWidth", store, bands_[band].Width);
      }
      for (TTreeListColumn& column : columns_)
        column.Width = ReadWidth(section + column.Name, "CWidth", store, column.Width);
      // Called after the last width has been read, so the header and the fixed view take them
      // together.
      ColumnsChanged();
    }
    data_->LoadSettings(section, store);
  }
  EndUpdate();
}

// ---- events ----

void TQKCustomcxTreeList::keyboardSearch(const QString& text) {
  if (text.isEmpty()) return;
  // Each call extends the search text: with b already there, an o makes it bo.
  search_ += text;
  for (TTreeListNode* node = nodes_->First(); node; node = node->NextInDisplayOrder())
    if (ToQString(PlainNodeText(node)).startsWith(search_, Qt::CaseInsensitive)) {
      // The search starts at the first node each time and includes nodes under closed parents;
      // scrollTo in FocusNode opens those parents.
      FocusNode(node);
      return;
    }
}

QString TQKCustomcxTreeList::CellHint(const QModelIndex& index) const {
  const TTreeListNode* node = NodeOf(index);
  if (!node || index.column() >= static_cast<int>(columns_.size())) return savedHint_;
  std::string hint;
  bool found = false;
  // Only the column is compared, so cells above and below the focused one also show the field's
  // own hint; other columns show the hint of the value.
  const bool focusedColumn = index.column() == currentIndex().column();
  WithCellField(*node, columns_[static_cast<size_t>(index.column())], data_, [&](TCustomQKField* field) {
    if (!field) return;
    found = true;
    hint = TrimStr(focusedColumn ? field->GetHint() : field->GetValueHint());
  });
  // found separates a field with an empty hint, which shows nothing, from a cell without a field,
  // which falls back to the list's own tool tip.
  return found ? ToQString(MarkupToPlainText(hint)) : savedHint_;
}

QString TQKCustomcxTreeList::HeaderHint(int section) const {
  if (section < 0 || section >= static_cast<int>(columns_.size()) ||
      columns_[static_cast<size_t>(section)].FieldIndex < 0)
    return savedHint_;
  return ToQString(MarkupToPlainText(columns_[static_cast<size_t>(section)].Hint));
}

void TQKCustomcxTreeList::ShowHint(const QString& hint, const QPoint& global) {
  // The tool tip the list had at the first hint is kept as the fallback for places without a hint
  // of their own.
  if (!hintSaved_) {
    savedHint_ = toolTip();
    hintSaved_ = true;
  }
  // Mouse moves come in quick succession, so the tip is shown again only when its text differs
  // from the last one.
  if (!CoreGlobals().ShowHints || hint == lastHint_) return;
  lastHint_ = hint;
  QToolTip::showText(global, hint, this);
}

void TQKCustomcxTreeList::mousePressEvent(QMouseEvent* event) {
  QTreeView::mousePressEvent(event);
  const QPoint at = event->position().toPoint();
  dragPress_.reset();
  // Remembered only for a left press on a cell while automatic drags are on; without it
  // mouseMoveEvent starts no drag of its own.
  if (dragEnabled() && event->button() == Qt::LeftButton && indexAt(at).isValid()) dragPress_ = at;
}

// An automatic drag starts at half a row's height from the press, not at
// the platform's drag distance.
void TQKCustomcxTreeList::mouseMoveEvent(QMouseEvent* event) {
  if (dragPress_ && (event->buttons() & Qt::LeftButton) && !drag_->Dragging() &&
      (event->position().toPoint() - *dragPress_).manhattanLength() >= drag_->DragThreshold()) {
    // Cleared first, so moves that arrive during or after the drag don't start a second one. With
    // a threshold of 10, a move of 6 across and 4 down is enough, as the two distances are added.
    dragPress_.reset();
    startDrag(model()->supportedDragActions());
    // The base class does not see this move, so the state its press handling may have left is
    // cleared here.
    setState(NoState);
    return;
  }
  QTreeView::mouseMoveEvent(event);
  ShowHint(CellHint(indexAt(event->position().toPoint())), event->globalPosition().toPoint());
}

void TQKCustomcxTreeList::mouseReleaseEvent(QMouseEvent* event) {
  dragPress_.reset();
  QTreeView::mouseReleaseEvent(event);
}

void TQKCustomcxTreeList::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QTreeView::selectionChanged(selected, deselected);
  // The lists hold an index for each column of a row; column 0 stands for the row, so each node is
  // set once.
  for (const QModelIndex& index : deselected.indexes())
    if (index.column() == 0)
      if (TTreeListNode* node = NodeOf(index)) node->Selected = false;
  for (const QModelIndex& index : selected.indexes())
    if (index.column() == 0)
      if (TTreeListNode* node = NodeOf(index)) node->Selected = true;
  // The focused node stays selected.
  const QModelIndex current = currentIndex();
  // The select call leads back into this method, but it deselects nothing, so the second pass
  // stops at the empty deselected list.
  if (current.isValid() && !deselected.isEmpty() && !selectionModel()->isRowSelected(current.row(), current.parent()))
    selectionModel()->select(current, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// None of the drag handlers from here on calls the base class, so Qt's own drag and drop handling
// does not run.
void TQKCustomcxTreeList::startDrag(Qt::DropActions actions) { drag_->StartDrag(actions); }

void TQKCustomcxTreeList::dragEnterEvent(QDragEnterEvent* event) { drag_->DragEnter(event); }

void TQKCustomcxTreeList::dragMoveEvent(QDragMoveEvent* event) { drag_->DragMove(event); }

void TQKCustomcxTreeList::dragLeaveEvent(QDragLeaveEvent*) { drag_->DragLeave(); }

void TQKCustomcxTreeList::dropEvent(QDropEvent* event) { drag_->Drop(event); }

}  // namespace hqz
