/*
 * Presents the tree of nodes to Qt as an item model without copying it: each index carries its
 * node's pointer, and the root node stands for the invalid index. Rows, parents and texts are
 * worked out from the nodes and columns whenever a view asks. Changes to the tree go through
 * MoveNode, InsertNode and RemoveNode, which wrap the node operation in Qt's begin and end calls;
 * a node changed directly would leave the views with outdated rows. The column count is kept apart
 * in columns_ and brought up to date by ColumnsChanged.
 */
#include "controls/gui/trees/tree_list_model.h"

#include "controls/gui/trees/tree_list.h"
#include "controls/trees/tree_list_cells.h"
#include "controls/trees/tree_list_data.h"
#include "core/gui/qt_canvas.h"

namespace hqz {

TTreeListModel::TTreeListModel(TQKCustomcxTreeList& tree) : tree_(tree) {}

TTreeListNode* TTreeListModel::NodeOf(const QModelIndex& index) {
  return index.isValid() ? static_cast<TTreeListNode*>(index.internalPointer()) : nullptr;
}

QModelIndex TTreeListModel::IndexOf(const TTreeListNode* node, int column) const {
  if (!node || node->IsRoot()) return {};
  // The row is the node's place at this moment, so an index kept across a move or insertion may
  // name an old row.
  return createIndex(node->IndexInParent(), column, const_cast<TTreeListNode*>(node));
}

TTreeListNode& TTreeListModel::NodeOrRoot(const QModelIndex& index) const {
  TTreeListNode* node = NodeOf(index);
  return node ? *node : tree_.Nodes();
}

// Compares the tree list's columns with columns_, the number the views know of. Going from 3 to 5
// inserts columns 3 and 4, and going back removes the same two; the new count is stored between
// begin and end, as Qt requires. Headers are reported even for an equal count, since captions may
// have changed.
void TTreeListModel::ColumnsChanged() {
  const int count = static_cast<int>(tree_.Columns().size());
  if (count > columns_) {
    beginInsertColumns(QModelIndex(), columns_, count - 1);
    columns_ = count;
    endInsertColumns();
  } else if (count < columns_) {
    beginRemoveColumns(QModelIndex(), count, columns_ - 1);
    columns_ = count;
    endRemoveColumns();
  }
  if (count > 0) emit headerDataChanged(Qt::Horizontal, 0, count - 1);
}

void TTreeListModel::CellsChanged() {
  // Only the rows on screen ask for their data again.
  emit layoutChanged();
}

void TTreeListModel::RowChanged(const TTreeListNode& node) {
  if (columns_ > 0) emit dataChanged(IndexOf(&node, 0), IndexOf(&node, columns_ - 1));
}

bool TTreeListModel::MoveNode(TTreeListNode& node, TTreeListNode& parent, int32_t index) {
  // The root cannot move, and a node cannot go below itself or into another tree.
  if (node.IsRoot() || node.Contains(parent) || &node.Root() != &parent.Root()) return false;
  const int from = node.IndexInParent();
  // Counted as if the node had already left: under its own parent with three children the last
  // place is 2. A negative or too large index means that last place.
  const int count = parent.ChildCount() - (node.Parent() == &parent ? 1 : 0);
  const int to = index < 0 || index > count ? count : index;
  const QModelIndex source = IndexOf(node.Parent());
  const QModelIndex target = IndexOf(&parent);
  const bool sameParent = node.Parent() == &parent;
  // Nothing to do, and Qt would refuse a move of a row onto itself.
  if (sameParent && to == from) return true;
  // Qt counts the destination row before the node leaves its place.
  if (!beginMoveRows(source, from, from, target, sameParent && to > from ? to + 1 : to)) return false;
  const bool moved = node.MoveTo(parent, to);
  endMoveRows();
  return moved;
}

TTreeListNode& TTreeListModel::AddNode(TTreeListNode& parent, TLinesItem* line) {
  return InsertNode(parent, parent.ChildCount(), line);
}

TTreeListNode& TTreeListModel::InsertNode(TTreeListNode& parent, int32_t index, TLinesItem* line) {
  // The index is limited before it is announced, so that Qt and InsertChild get the same row.
  const int row = index < 0 || index > parent.ChildCount() ? parent.ChildCount() : index;
  beginInsertRows(IndexOf(&parent), row, row);
  TTreeListNode& node = parent.InsertChild(row, line);
  endInsertRows();
  return node;
}

void TTreeListModel::RemoveNode(TTreeListNode& node) {
  TTreeListNode* parent = node.Parent();
  // Only the root has no parent, and it is not a row that could be removed.
  if (!parent) return;
  // Row and parent are read first, as the node is not to be touched after DeleteChild.
  const int row = node.IndexInParent();
  beginRemoveRows(IndexOf(parent), row, row);
  parent->DeleteChild(row);
  endRemoveRows();
}

QModelIndex TTreeListModel::index(int row, int column, const QModelIndex& parent) const {
  // One column is allowed even when columns_ is 0, in step with columnCount.
  if (column < 0 || column >= std::max(columns_, 1)) return {};
  TTreeListNode* node = NodeOrRoot(parent).Child(row);
  return node ? createIndex(row, column, node) : QModelIndex();
}

QModelIndex TTreeListModel::parent(const QModelIndex& child) const {
  const TTreeListNode* node = NodeOf(child);
  // For a top-level node the parent is the root, which IndexOf turns into the invalid index.
  return node ? IndexOf(node->Parent()) : QModelIndex();
}

int TTreeListModel::rowCount(const QModelIndex& parent) const {
  // By Qt's convention only column 0 has children; the invalid index has column -1 and passes.
  if (parent.column() > 0) return 0;
  return NodeOrRoot(parent).ChildCount();
}

int TTreeListModel::columnCount(const QModelIndex&) const { return std::max(columns_, 1); }

bool TTreeListModel::hasChildren(const QModelIndex& parent) const {
  return parent.column() <= 0 && NodeOrRoot(parent).HasChildren();
}

QVariant TTreeListModel::data(const QModelIndex& index, int role) const {
  const TTreeListNode* node = NodeOf(index);
  // Other roles get an empty value, which leaves fonts, colours and alignment to the view and
  // delegate.
  if (!node || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  const int column = index.column();
  if (column >= static_cast<int>(tree_.Columns().size())) {
    // A tree list without columns shows its lines' captions.
    if (column != 0) return {};
    return ToQString(node->Line() ? node->Line()->GetPlainCaption() : std::string(kNoDataObjectText));
  }
  const TTreeListColumn& c = tree_.Columns()[static_cast<size_t>(column)];
  // The display role gives the text shown in the cell, the edit role the text of its value.
  return ToQString(role == Qt::DisplayRole ? CellDisplayText(*node, c, column, tree_.TreeListData())
                                           : CellValueText(*node, c, column, tree_.TreeListData()));
}

// Refuses every write, so no value reaches a record through the model.
bool TTreeListModel::setData(const QModelIndex&, const QVariant&, int) { return false; }

QVariant TTreeListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section < static_cast<int>(tree_.Columns().size()))
    return ToQString(tree_.Columns()[static_cast<size_t>(section)].Caption);
  // The one column of a tree list without columns takes the data's caption.
  return section == 0 && tree_.TreeListData() ? ToQString(tree_.TreeListData()->GetCaption()) : QVariant();
}

Qt::ItemFlags TTreeListModel::flags(const QModelIndex& index) const {
  // The invalid index stands for the area outside the rows, where a drop is still possible.
  if (!index.isValid()) return Qt::ItemIsDropEnabled;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
  // A cell is edited exactly when it can be focused.
  const TTreeListNode* node = NodeOf(index);
  // Without a record the cell stays selectable and draggable but cannot be edited.
  const TCustomQKDBRecord* record = node ? RowRecord(node->Line(), tree_.TreeListData()) : nullptr;
  if (record && index.column() < static_cast<int>(tree_.Columns().size()) &&
      CellCanFocus(*record, tree_.Columns()[static_cast<size_t>(index.column())].FieldIndex))
    flags |= Qt::ItemIsEditable;
  return flags;
}

}  // namespace hqz
