#include "catalog/gui/trees/cat_tree_painter.h"

#include "catalog/cats/cat_item.h"

namespace hqz {

TCatcxTreeListControlPainter::TCatcxTreeListControlPainter(TQKCustomcxTreeList& tree) : TTreeListDelegate(tree) {}

TColor TCatcxTreeListControlPainter::RowColour(const TCatItem&) { return clNone; }

void TCatcxTreeListControlPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  TTreeListDelegate::paint(painter, option, index);
}

}  // namespace hqz
