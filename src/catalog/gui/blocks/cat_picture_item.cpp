#include "catalog/gui/blocks/cat_picture_item.h"

namespace hqz {

TF_CatPictureItem::~TF_CatPictureItem() = default;

void TF_CatPictureItem::showEvent(QShowEvent* event) { TCatItemForm::showEvent(event); }

}  // namespace hqz
