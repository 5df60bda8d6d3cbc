#pragma once
// The least tree list of a lookup: a QTreeView over a model of its own that
// shows the lookup's items as nodes (an item one level deeper than the one
// before it is its child), the caption in its one column. Its layout in
// the settings is the two options "ColumnAutoWidth" and "CellAutoHeight"
// under a section; no column widths are kept.
#include <QStandardItemModel>
#include <QTreeView>
#include <string>
#include <vector>

namespace hqz {

class TCustomLookUp;

class TLookUpTreeList : public QTreeView {
  Q_OBJECT
 public:
  explicit TLookUpTreeList(QWidget* parent = nullptr);

  // The items of the lookup become the nodes (none: no nodes). Not owned.
  void SetLookUp(TCustomLookUp* lookUp);
  TCustomLookUp* LookUp() const { return lookUp_; }

  bool ColumnAutoWidth() const { return columnAutoWidth_; }
  void SetColumnAutoWidth(bool on);
  // Word wrapping: rows grow to their text.
  bool CellAutoHeight() const { return cellAutoHeight_; }
  void SetCellAutoHeight(bool on);

  // Under Section of the store: "ColumnAutoWidth" and "CellAutoHeight"; a
  // value that is no Boolean keeps the option as it is.
  void SaveLayout(const std::string& section, int store) const;
  void LoadLayout(const std::string& section, int store);

  // Every node in the list's order (depth first).
  std::vector<QModelIndex> AllNodes() const;
  // The focused node's place in AllNodes, -1 when none.
  int FocusedAbsoluteIndex() const;
  // The text of the node's first column.
  std::string NodeText(const QModelIndex& index) const;
  bool HasChildren(const QModelIndex& index) const { return model_.hasChildren(index); }
  void FocusNode(const QModelIndex& index);
  // Expands, resp. collapses, the node and every node below it.
  void ExpandNode(const QModelIndex& index);
  void CollapseNode(const QModelIndex& index);

  // Incremental search: the typed text so far; dropped by ResetSearch.
  const QString& SearchText() const { return search_; }
  void ResetSearch() { search_.clear(); }

  QStandardItemModel& Model() { return model_; }

 signals:
  // The options or the nodes changed.
  void LayoutChanged();
  // The focused node or the nodes changed.
  void NodesChanged();

 protected:
  void keyboardSearch(const QString& text) override;

 private:
  void Rebuild();

  QStandardItemModel model_;
  TCustomLookUp* lookUp_ = nullptr;
  bool columnAutoWidth_ = true;
  bool cellAutoHeight_ = true;
  QString search_;
};

}  // namespace hqz
