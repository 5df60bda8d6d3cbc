#pragma once
// The Qt model of a tree list: its rows are the engine's nodes (an index
// carries its node), its columns the tree list's column list. The texts come
// from the tree list's cell binding; structure changes go through here so
// that the view keeps its expansion, selection and focus.
#include <QAbstractItemModel>

#include "controls/trees/tree_list_node.h"

namespace hqz {

class TQKCustomcxTreeList;

class TTreeListModel : public QAbstractItemModel {
  Q_OBJECT
 public:
  explicit TTreeListModel(TQKCustomcxTreeList& tree);

  // The node of an index (null for an invalid one) and the index of a node
  // (invalid for the root and for null).
  static TTreeListNode* NodeOf(const QModelIndex& index);
  QModelIndex IndexOf(const TTreeListNode* node, int column = 0) const;

  // Brackets a rebuild of all nodes.
  void BeginRefill() { beginResetModel(); }
  void EndRefill() { endResetModel(); }
  // The tree list's columns changed: their number, captions or places.
  void ColumnsChanged();
  // The cells of every row need painting again.
  void CellsChanged();
  void RowChanged(const TTreeListNode& node);
  // Moves Node with its subtree to Parent's children at Index (counted after
  // the node has left its old place); false when the engine refuses.
  bool MoveNode(TTreeListNode& node, TTreeListNode& parent, int32_t index);
  // A new last child of Parent showing Line.
  TTreeListNode& AddNode(TTreeListNode& parent, TLinesItem* line);
  // A new child of Parent at Index (appended outside 0..ChildCount).
  TTreeListNode& InsertNode(TTreeListNode& parent, int32_t index, TLinesItem* line);
  // Frees the node with its subtree.
  void RemoveNode(TTreeListNode& node);

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
  Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }

 private:
  TTreeListNode& NodeOrRoot(const QModelIndex& index) const;

  TQKCustomcxTreeList& tree_;
  int columns_ = 0;
};

}  // namespace hqz
