/*
 * Shows one block picture, remembering it by catalogue and symbol and looking the item up again at
 * each paint. The catalogue is a plain pointer, so Clear must be called before the catalogue goes.
 */
#include "catalog/gui/windows/cat_block_preview.h"

#include <QPaintEvent>
#include <QPainter>

#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "catalog/modules/cat_module_hooks.h"
#include "core/gui/qt_canvas.h"

namespace hqz {

TCatBlockPreview::TCatBlockPreview(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("CatPictureWnd"));
  setAutoFillBackground(true);
  QPalette look = palette();
  look.setColor(QPalette::Window, look.color(QPalette::Base));
  setPalette(look);
}

TCatItem* TCatBlockPreview::Block() const { return cat_ && !symbol_.empty() ? cat_->FindBySymbol(symbol_) : nullptr; }

bool TCatBlockPreview::ShowItemPicture(TCatItem* item) {
  TCatItem* block = item ? item->GetBlockPicture() : nullptr;
  // The block's catalogue is needed as well, since Block later finds the item through it.
  if (!block || !block->IsBlockItem() || !block->GetCat()) {
    Clear();
    hide();
    return false;
  }
  cat_ = block->GetCat();
  symbol_ = block->GetSymbol();
  show();
  update();
  return true;
}

void TCatBlockPreview::Clear() {
  cat_ = nullptr;
  symbol_.clear();
  update();
}

void TCatBlockPreview::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  const auto& draw = CatModuleHooks().DrawCatBlockListItem;
  TCatItem* block = Block();
  // With no drawing hook set, or the symbol gone from the catalogue, just the background remains.
  if (!draw || !block) return;
  QPainter painter(this);
  TQtCanvas canvas(painter);
  // A control of 200 by 100 passes 1, 1, 199, 99.
  draw(canvas, TRect{1, 1, width() - 1, height() - 1}, *block);
}

}  // namespace hqz
