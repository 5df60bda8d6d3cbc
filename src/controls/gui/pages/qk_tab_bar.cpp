/*
 * Gives a tab strip images and fixed tab sizes. Image i belongs to position i, not to a particular
 * tab, so inserting or removing a tab sets the icons again from that position on. Width and height
 * are measured along and across the strip, and tabSizeHint swaps them for strips along a side.
 */
#include "controls/gui/pages/qk_tab_bar.h"

#include "core/drawing/image_list.h"
#include "core/gui/image_helpers.h"

namespace hqz {

namespace {

bool VerticalShape(QTabBar::Shape shape) {
  switch (shape) {
    case QTabBar::RoundedWest:
    case QTabBar::RoundedEast:
    case QTabBar::TriangularWest:
    case QTabBar::TriangularEast: return true;
    default: return false;
  }
}

}  // namespace

int ImageOnlyTabWidth(const TImageList* images, int tabHeight, QTabBar::Shape shape) {
  if (!images) return tabHeight;
  // An image 16 wide gives 24 along the top or bottom and 30 along a side.
  return images->Width() + (VerticalShape(shape) ? 14 : 8);
}

TQKTabBar::TQKTabBar(QWidget* parent) : QTabBar(parent) {
  // The tabs keep their own sizes in a wider strip.
  setExpanding(false);
}

bool TQKTabBar::Vertical() const { return VerticalShape(shape()); }

void TQKTabBar::SetTabWidth(int width) {
  if (width == tabWidth_) return;
  tabWidth_ = width;
  Relayout();
}

void TQKTabBar::SetTabHeight(int height) {
  if (height == tabHeight_) return;
  tabHeight_ = height;
  Relayout();
}

void TQKTabBar::SetImages(const TImageList* images) {
  images_ = images;
  if (images_) setIconSize(QSize(images_->Width(), images_->Height()));
  for (int i = 0; i < count(); ++i) ShowImage(i);
}

// Setting the icon size marks the layout of the tabs out of date.
void TQKTabBar::Relayout() { setIconSize(iconSize()); }

void TQKTabBar::ShowImage(int index) { setTabIcon(index, images_ ? ImageListIcon(*images_, index) : QIcon()); }

void TQKTabBar::tabInserted(int index) {
  QTabBar::tabInserted(index);
  // The tabs after it moved on to the next image index.
  if (images_)
    for (int i = index; i < count(); ++i) ShowImage(i);
}

void TQKTabBar::tabRemoved(int index) {
  QTabBar::tabRemoved(index);
  // Removing tab 1 of 4 moves the old tabs 2 and 3 to 1 and 2, which now need images 1 and 2.
  if (images_)
    for (int i = index; i < count(); ++i) ShowImage(i);
}

QSize TQKTabBar::tabSizeHint(int index) const {
  QSize size = QTabBar::tabSizeHint(index);
  if (Vertical()) {
    // TabWidth 30 and TabHeight 20 give a tab 20 wide and 30 high here.
    if (tabWidth_ > 0) size.setHeight(tabWidth_);
    if (tabHeight_ > 0) size.setWidth(tabHeight_);
  } else {
    if (tabWidth_ > 0) size.setWidth(tabWidth_);
    if (tabHeight_ > 0) size.setHeight(tabHeight_);
  }
  return size;
}

}  // namespace hqz
