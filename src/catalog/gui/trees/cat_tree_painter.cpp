/*
 * Paints a cell in its item's state colour by changing the palette handed to the base delegate,
 * which still does all the drawing. Lines that are no catalogue items and items without a state
 * colour go to the base delegate unchanged.
 */
#include "catalog/gui/trees/cat_tree_painter.h"

#include "catalog/cats/cat_filter.h"
#include "catalog/cats/cat_item.h"
#include "controls/gui/trees/tree_list.h"
#include "core/gui/qt_canvas.h"

namespace hqz {

TCatcxTreeListControlPainter::TCatcxTreeListControlPainter(TQKCustomcxTreeList& tree)
    : TTreeListDelegate(tree), tree_(tree) {}

TColor TCatcxTreeListControlPainter::RowColour(const TCatItem& item) {
  return CatItemRowColour(item, !item.GetDisplaySymbol().empty());
}

void TCatcxTreeListControlPainter::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  const TCatItem* item = AsCatItem(tree_.NodeOf(index) ? tree_.NodeOf(index)->Line() : nullptr);
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  const bool focused = index == tree_.currentIndex();
  // Only the current cell of a selected row gives up the colour; the other cells of that row keep
  // it as their base colour.
  const TColor colour = item && !(selected && focused) ? RowColour(*item) : clNone;
  if (colour == clNone) {
    TTreeListDelegate::paint(painter, option, index);
    return;
  }
  // The row colour stands in for the tree's base colour in this cell only.
  QStyleOptionViewItem coloured(option);
  // The option arrives const and is shared with the caller, so the colour is set on a copy and
  // cannot leak into other cells.
  coloured.palette.setColor(QPalette::Base, ToQColor(colour));
  TTreeListDelegate::paint(painter, coloured, index);
}

}  // namespace hqz
