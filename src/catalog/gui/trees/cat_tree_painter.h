#pragma once
// The cell painter of the catalogue tree lists: the row takes the state
// colour of its item (hidden, recommended, removed, need-order, empty
// symbol) except in the focused cell of a selected row.
#include "controls/gui/trees/tree_list_delegate.h"

namespace hqz {

class TCatItem;

class TCatcxTreeListControlPainter : public TTreeListDelegate {
  Q_OBJECT
 public:
  explicit TCatcxTreeListControlPainter(TQKCustomcxTreeList& tree);

  // The state colour of an item's row, clNone for a plain item.
  static TColor RowColour(const TCatItem& item);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  TQKCustomcxTreeList& tree_;
};

}  // namespace hqz
