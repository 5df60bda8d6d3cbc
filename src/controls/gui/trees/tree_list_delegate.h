#pragma once
// Paints and measures the cells of a tree list and opens their in-cell
// editors: selection colours and the focus rectangle by the drag state, check boxes for Boolean
// fields, the painted face of an edit for the others, the line's glyph or
// picture in front of a node, merged cells over the columns they own.
#include <QFont>
#include <QString>
#include <QStyledItemDelegate>

#include "core/drawing/canvas.h"

namespace hqz {

class TCustomQKField;
class TQKCustomcxTreeList;
class TQtCanvas;
class TTreeListNode;

class TTreeListDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  explicit TTreeListDelegate(TQKCustomcxTreeList& tree);
  ~TTreeListDelegate() override;

  // The colours of the styles St_Flat_Selection and St_Flat_FocusedSelection.
  static TColor SelectionColor();
  static TColor FocusedSelectionColor();
  // The background a cell takes (clNone: the tree list's own).
  TColor CellBackground(const QModelIndex& index, bool selected, const TCustomQKField* field) const;
  // The cell shows the focus rectangle: the focused column of the focused
  // row, or during a drag of the drop target's row; none for a refused drop.
  bool HasFocusRect(const QModelIndex& index) const;
  // The width of the image area in front of the node's text (0 without one).
  int32_t ImageWidth(const TTreeListNode& node, int32_t rowHeight) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;

 private:
  // The height one cell asks for its row (at least Base).
  int CellHeight(const QStyleOptionViewItem& option, const QModelIndex& index, const TTreeListNode& node,
                 int base) const;
  const TTreeListNode* FocusedRowNode() const;
  void PaintImage(QPainter& painter, const TTreeListNode& node, const QRect& area) const;
  // The height of the wrapped text in the font within the width; the rows
  // are measured again at every layout, each text once per font for all
  // tree lists.
  int WrappedTextHeight(const QFont& font, const QString& text, int width) const;

  TQKCustomcxTreeList& tree_;
};

}  // namespace hqz
