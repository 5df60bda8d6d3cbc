/*
 * Paints, measures and edits the cells of the tree list. Painting, measuring and editing go
 * through WithCellField, which hands a callback the column's field for the node's row; without a
 * field the painter falls back on the model's display text. Row heights come from sizeHint, which
 * repeats the insets, image width and merged widths that paint uses, so a change to one side has
 * to be made on the other too. Wrapped text heights are kept in a cache shared through
 * ApplicationCache, so the tree lists feed and reuse the same entries.
 */
#include "controls/gui/trees/tree_list_delegate.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <map>
#include <optional>
#include <utility>

#include "core/gui/application_cache.h"
#include "controls/gui/fields/picture_choice.h"
#include "controls/gui/fields/text_label_drawing.h"
#include "controls/gui/trees/cell_editors.h"
#include "controls/gui/trees/tree_list.h"
#include "controls/gui/trees/tree_list_drag.h"
#include "controls/gui/trees/tree_list_model.h"
#include "controls/trees/cell_editor_choice.h"
#include "controls/trees/tree_list_cells.h"
#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "core/gui/qt_canvas.h"
#include "core/text/text_utils.h"
#include "records/base/field_kinds.h"
#include "records/binding/field.h"
#include "shell/resource_modules.h"

namespace hqz {
namespace {

TLookUpAlignment LabelAlignment(TAlignmentEx alignment) {
  switch (alignment) {
    case taRightJustify: return laRightJustify;
    case taCenter: return laCenter;
    default: return laLeftJustify;
  }
}

// QRect::right() is the last pixel inside, while the TRect made here ends one past it. A QRect
// with left 10 and width 20 has right() 29 and gives Right 30, so Right minus Left is the true
// width.
TRect ToTRect(const QRect& r) { return {r.left(), r.top(), r.right() + 1, r.bottom() + 1}; }

constexpr size_t kMaxMeasuredTexts = 4096;

// The wrapped heights of the texts measured in one font by every tree list,
// on a canvas for measuring only: a tree list opened again (a pull-down
// above all) finds its rows measured.
class TMeasuredTexts {
 public:
  TMeasuredTexts() : image_(1, 1, QImage::Format_RGB32), canvas_(&image_) {}

  // The cache serves one font at a time: another font, or 4096 stored texts, empties it completely
  // before the new text is measured. The font is therefore not part of the key, and callers that
  // alternate between two fonts measure again at each switch. On the first call font_ is empty,
  // which counts as a different font.
  int Height(const QFont& font, const QString& text, int width) {
    if (font_ != font || heights_.size() >= kMaxMeasuredTexts) {
      font_ = font;
      heights_.clear();
    }
    std::pair<QString, int> key(text, width);
    if (const auto known = heights_.find(key); known != heights_.end()) return known->second;
    canvas_.Font = ToEngineFont(font);
    const int height = MarkupTextExtent(canvas_, FromQString(text), width, true).cy;
    heights_.emplace(std::move(key), height);
    return height;
  }

 private:
  // Has to stay declared before canvas_, whose constructor receives its address.
  QImage image_;
  TQtCanvas canvas_;
  std::optional<QFont> font_;
  std::map<std::pair<QString, int>, int> heights_;
};

}  // namespace

TTreeListDelegate::TTreeListDelegate(TQKCustomcxTreeList& tree) : QStyledItemDelegate(&tree), tree_(tree) {}

TTreeListDelegate::~TTreeListDelegate() = default;

int TTreeListDelegate::WrappedTextHeight(const QFont& font, const QString& text, int width) const {
  return ApplicationCache<TMeasuredTexts>().Height(font, text, width);
}

TColor TTreeListDelegate::SelectionColor() { return LightenedColor(ColorToRGB(clHighlight), 183, 163, 111); }

TColor TTreeListDelegate::FocusedSelectionColor() { return LightenedColor(ColorToRGB(clHighlight), 152, 136, 92); }

// Null both when no row is current and when the drop is refused; HasFocusRect then draws no frame.
const TTreeListNode* TTreeListDelegate::FocusedRowNode() const {
  if (!tree_.IsDragging()) return tree_.NodeOf(tree_.currentIndex());
  // During a drag the drop target stands for the focused row; a refused
  // drop has none.
  return tree_.DropMode() == kDropRefused ? nullptr : tree_.Drag().DropTarget();
}

bool TTreeListDelegate::HasFocusRect(const QModelIndex& index) const {
  if (!tree_.hasFocus() && !tree_.viewport()->hasFocus()) return false;
  const QModelIndex current = tree_.currentIndex();
  const TTreeListNode* row = FocusedRowNode();
  // The row may come from the drop target but the column is still that of the current index, so
  // during a drag the frame moves between rows within one column.
  return current.isValid() && row && row == tree_.NodeOf(index) && current.column() == index.column();
}

// clNone means that the cell has no colour of its own, and paint then fills with the palette's
// base colour. A selected row without the focus gets SelectionColor throughout. In the focused
// row, with the focus in column 2, column 2 gets SelectionColor and the other columns
// FocusedSelectionColor.
TColor TTreeListDelegate::CellBackground(const QModelIndex& index, bool selected, const TCustomQKField* field) const {
  const TColor own = field ? field->GetBackGroundColor() : clNone;
  const QModelIndex current = tree_.currentIndex();
  // Without a current index every column counts as focused, so a drop target then gets one even
  // colour.
  const bool focusedColumn = !current.isValid() || current.column() == index.column();
  if (tree_.IsDragging()) {
    // Only a drop as a child keeps the selection colours, on its target row.
    if (tree_.DropMode() != kDropAsChild || tree_.Drag().DropTarget() != tree_.NodeOf(index)) return own;
    return focusedColumn ? SelectionColor() : FocusedSelectionColor();
  }
  if (!selected) return own;
  const bool focusedRow = current.isValid() && tree_.NodeOf(current) == tree_.NodeOf(index);
  return !focusedRow || focusedColumn ? SelectionColor() : FocusedSelectionColor();
}

// The room the node's image takes at the left of the first column, including a gap of 3 pixels; 0
// means no image. A picture is as wide as the row is high: a row of 20 gives 23. A glyph 16 wide
// gives 19.
int32_t TTreeListDelegate::ImageWidth(const TTreeListNode& node, int32_t rowHeight) const {
  TLinesItem* line = node.Line();
  if (!line) return 0;
  if (tree_.GraphPaintStyle() == tlgp_Picture && line->GetLinePicture() && PictureEngine().PaintPicture)
    return rowHeight + 3;
  const TBitmap* glyph = line->GetGlyph();
  return glyph && !glyph->Empty() ? glyph->Width() + 3 : 0;
}

// Expects a node for which ImageWidth returned more than 0, since the line is used here without a
// null check, and an area of exactly that width.
void TTreeListDelegate::PaintImage(QPainter& painter, const TTreeListNode& node, const QRect& area) const {
  TLinesItem* line = node.Line();
  TQtCanvas canvas(painter);
  if (tree_.GraphPaintStyle() == tlgp_Picture && PictureEngine().PaintPicture)
    if (const TStreamableObject* picture = line->GetLinePicture()) {
      const TRect r = ToTRect(area);
      // For a row of 20 the area is 23 wide; one pixel off the left and two off the right leave
      // 20, and the height stays 20 but shifted up by one, so the picture gets a square.
      PictureEngine().PaintPicture(canvas, {r.Left + 1, r.Top - 1, r.Right - 2, r.Bottom - 1}, *picture, false);
      return;
    }
  const TBitmap* glyph = line->GetGlyph();
  if (!glyph || glyph->Empty()) return;
  const int width = area.width() - 3;
  canvas.Draw(area.left() + (width - glyph->Width()) / 2, area.top() + (area.height() - glyph->Height()) / 2, *glyph,
              glyph->Pixel(0, glyph->Height() - 1));
}

void TTreeListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  TTreeListNode* node = tree_.NodeOf(index);
  if (!node) return;
  // A covered cell is drawn by its owner, an owner over its cells after them.
  const int32_t merged = tree_.MergedWidth(index);
  // With a merged width of 0 the cell is painted in the ordinary pass. With 40 it waits until the
  // tree list draws merged cells, because the cells it covers would otherwise be painted over it.
  // This return comes before save(), which keeps save and restore paired.
  if (merged < 0 || (merged > 0 && !tree_.PaintingMergedCells())) return;
  const QRect rect = option.rect;
  painter->save();
  painter->setClipRect(rect);
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  const int column = index.column();
  const bool bound = column < static_cast<int>(tree_.Columns().size());
  const TTreeListColumn* c = bound ? &tree_.Columns()[static_cast<size_t>(column)] : nullptr;
  // Runs while the field is bound to this node's row, so everything read from the field has to be
  // read in here. Its returns leave just the lambda; the focus frame and restore() below still
  // follow.
  const auto draw = [&](TCustomQKField* field) {
    const TColor back = CellBackground(index, selected, field);
    painter->fillRect(rect, back == clNone ? option.palette.base().color() : ToQColor(back));
    QRect text = rect;
    if (column == 0) {
      if (const int32_t width = ImageWidth(*node, rect.height())) {
        PaintImage(*painter, *node, QRect(text.left(), text.top(), width, text.height()));
        // Moves the left edge and keeps the right one, so the text or check box is laid out in
        // what remains beside the image.
        text.setLeft(text.left() + width);
      }
    }
    TQtCanvas canvas(*painter);
    canvas.Font = ToEngineFont(option.font);
    // Selected cells use the plain text colour as well, not the palette's highlighted one; a font
    // colour set on the field replaces it further down.
    canvas.Font.Color = FromQColor(option.palette.text().color());
    if (field && field->GetValueKind() == fvkBoolean) {
      QStyleOptionViewItem box(option);
      const int size = tree_.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &tree_);
      box.rect = QRect(text.left() + (text.width() - size) / 2, text.top() + (text.height() - size) / 2, size, size);
      // Replaces the whole state, so the row's selected or hover flags do not reach the check box.
      box.state = (field->GetAsBoolean() ? QStyle::State_On : QStyle::State_Off) |
                  (field->GetEnabled() ? QStyle::State_Enabled : QStyle::State_None);
      tree_.style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, &tree_);
      return;
    }
    if (field) {
      if (field->GetShownFontColor() != clNone) canvas.Font.Color = field->GetShownFontColor();
      TTextLabelLook look;
      look.Style = field->GetDisplayStyle();
      look.PictureWidth = field->GetTabPictureWidth();
      look.Alignment = LabelAlignment(field->GetAlignment());
      look.WordWrap = tree_.CellAutoHeight();
      look.Transparent = true;
      DrawTextLabel(canvas, *field, look, ToTRect(text.adjusted(2, 0, -2, 0)), TrimStr(field->GetDisplayText()));
      return;
    }
    const QString display = index.data(Qt::DisplayRole).toString();
    const std::string shown = FromQString(display);
    // The cell's background is filled already; the text goes over it.
    canvas.Brush.Style = TBrushStyle::bsClear;
    TRect r = ToTRect(text.adjusted(2, 0, -2, 0));
    const int height = tree_.CellAutoHeight() ? WrappedTextHeight(option.font, display, r.Width())
                                              : MarkupTextExtent(canvas, shown, r.Width(), false).cy;
    // Centres the text vertically: 14 high in a cell of 30 starts 8 lower. Text higher than the
    // cell gives a negative shift and is cut by the clip rectangle set above.
    r.Top += (r.Height() - height) / 2;
    DrawMarkupTextRect(canvas, shown, r, kMarkupAlignLeft, tree_.CellAutoHeight() ? DT_WORDBREAK : 0u, 1.0);
  };
  // The fallback covers both a column beyond the bound ones and a row for which WithCellField
  // reports false.
  if (!c || !WithCellField(*node, *c, tree_.TreeListData(), draw)) draw(nullptr);
  if (HasFocusRect(index)) {
    QStyleOptionFocusRect focus;
    // Copies just the base part of the option, with state and palette, into the differently typed
    // focus option; the rectangle is set afterwards so that the copy does not overwrite it.
    focus.QStyleOption::operator=(option);
    focus.rect = rect;
    // Some styles leave the focus frame out unless this flag says that the focus came by keyboard.
    focus.state |= QStyle::State_KeyboardFocusChange;
    focus.backgroundColor = option.palette.base().color();
    tree_.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, &tree_);
  }
  painter->restore();
}

QSize TTreeListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const int base = tree_.DefaultRowHeight();
  TTreeListNode* node = tree_.NodeOf(index);
  if (!tree_.CellAutoHeight() || !node) return {option.rect.width(), base};
  int height = CellHeight(option, index, *node, base);
  // Each view of a fixed band measures only its own cells; both give the
  // row's height so that their rows stay level.
  if (tree_.FixedView())
    for (int column = 0; column < static_cast<int>(tree_.Columns().size()); ++column)
      if (column != index.column() && tree_.ColumnShown(column))
        height = std::max(height, CellHeight(option, index.siblingAtColumn(column), *node, base));
  return {option.rect.width(), height};
}

// The height the row needs for this one cell, never below base. A covered cell asks for no more
// than base, as its text is not drawn.
int TTreeListDelegate::CellHeight(const QStyleOptionViewItem& option, const QModelIndex& index,
                                  const TTreeListNode& node, int base) const {
  const int32_t merged = tree_.MergedWidth(index);
  if (merged < 0) return base;
  // The 4 are the 2 pixels paint leaves free on each side. A column of 100 with a merged width of
  // 60 leaves 156 for the text.
  int width = tree_.CellColumnWidth(index.column()) + merged - 4;
  if (index.column() == 0)
    width -= ImageWidth(node, base) + tree_.indentation() * (node.Level() + (tree_.rootIsDecorated() ? 1 : 0));
  int height = 0;
  const auto measureText = [&](TCustomQKField* field) {
    const TBitmap* glyph = field ? field->GetGlyph() : (node.Line() ? node.Line()->GetGlyph() : nullptr);
    const int room = glyph && !glyph->Empty() ? width - glyph->Width() - 2 : width;
    // A narrow column or deep level can bring the room to zero or below; the text is then measured
    // at a width of 1.
    height = WrappedTextHeight(option.font, index.data(Qt::DisplayRole).toString(), std::max(room, 1));
  };
  const int column = index.column();
  if (column < static_cast<int>(tree_.Columns().size()))
    WithCellField(node, tree_.Columns()[static_cast<size_t>(column)], tree_.TreeListData(), measureText);
  else
    measureText(nullptr);
  // With no extra height and a base of 20, text of 30 gives a row of 35, while text of 12 gives 17
  // and the row stays at 20.
  return std::max(base, tree_.ExtraRowHeightValue() + height + 5);
}

QWidget* TTreeListDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  TTreeListNode* node = tree_.NodeOf(index);
  const int column = index.column();
  if (!node || column >= static_cast<int>(tree_.Columns().size())) return nullptr;
  const TTreeListColumn& c = tree_.Columns()[static_cast<size_t>(column)];
  const TQKCustomTreeListData* data = tree_.TreeListData();
  // Lets the editor bind the field to its row again after this call has returned. The column is
  // therefore captured by value, which keeps it usable when the tree's column vector is rebuilt;
  // the node is captured as a pointer and has to outlive the scope's use.
  const TCellRowScope rowScope = [node, c, data](const std::function<void()>& action) {
    WithCellField(*node, c, data, [&](TCustomQKField*) { action(); });
  };
  QWidget* editor = nullptr;
  WithCellField(*node, c, data, [&](TCustomQKField* field) {
    if (field) editor = CreateCellEditor(parent, *field, ChooseCellEditor(*field), rowScope);
  });
  (void)option;
  // Stays null when the row yields no field, and the view then opens no editor.
  return editor;
}

void TTreeListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  TTreeListNode* node = tree_.NodeOf(index);
  if (!node || index.column() >= static_cast<int>(tree_.Columns().size())) return;
  WithCellField(*node, tree_.Columns()[static_cast<size_t>(index.column())], tree_.TreeListData(),
                [&](TCustomQKField* field) {
                  if (field) SetCellEditorValue(editor, *field);
                });
}

void TTreeListDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const {
  TTreeListNode* node = tree_.NodeOf(index);
  if (!node || index.column() >= static_cast<int>(tree_.Columns().size())) return;
  bool written = false;
  WithCellField(*node, tree_.Columns()[static_cast<size_t>(index.column())], tree_.TreeListData(),
                [&](TCustomQKField* field) { written = field && CommitCellEditor(editor, *field); });
  // Announced after WithCellField has returned, outside the field's binding to the row, and
  // skipped when nothing was committed.
  if (written) tree_.Model().RowChanged(*node);
}

// In the tree's own viewport the editor takes its left edge and width from CellRect, so it spans
// merged cells, but its top and height from the option. An empty cell rectangle falls back on the
// option's rectangle.
void TTreeListDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const {
  // An editor in the fixed band's view sits in that view's cell.
  const QRect cell = editor->parentWidget() == tree_.viewport() ? tree_.CellRect(index) : QRect();
  editor->setGeometry(cell.isEmpty() ? option.rect
                                     : QRect(cell.left(), option.rect.top(), cell.width(), option.rect.height()));
}

}  // namespace hqz
