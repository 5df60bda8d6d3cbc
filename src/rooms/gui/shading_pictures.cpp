#include "rooms/gui/shading_pictures.h"

namespace hqz {

TShadingPictureView::TShadingPictureView(TShadingPicture picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {}
void TShadingPictureView::paintEvent(QPaintEvent*) {}

}  // namespace hqz
