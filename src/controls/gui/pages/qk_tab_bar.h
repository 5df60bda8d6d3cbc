#pragma once
// The tab strip of the tab control and the page control: tab i shows image i
// of the image list, and tabs may have a fixed length and thickness, so that
// tabs that show only their image are as wide as the image needs.
#include <QTabBar>

namespace hqz {

class TImageList;

// The length of a tab that shows only its image: TabHeight without image
// list, the image width + 8 along the top or bottom, + 14 along a side.
int ImageOnlyTabWidth(const TImageList* images, int tabHeight, QTabBar::Shape shape);

class TQKTabBar : public QTabBar {
  Q_OBJECT
 public:
  explicit TQKTabBar(QWidget* parent = nullptr);

  // Along the strip; 0: as the style sizes the tab.
  int TabWidth() const { return tabWidth_; }
  void SetTabWidth(int width);
  // Across the strip; 0: as the style sizes the tab.
  int TabHeight() const { return tabHeight_; }
  void SetTabHeight(int height);
  // Not owned; none: no images.
  const TImageList* Images() const { return images_; }
  void SetImages(const TImageList* images);
  bool Vertical() const;

 protected:
  QSize tabSizeHint(int index) const override;
  void tabInserted(int index) override;
  void tabRemoved(int index) override;

 private:
  void Relayout();
  void ShowImage(int index);

  const TImageList* images_ = nullptr;
  int tabWidth_ = 0;
  int tabHeight_ = 0;
};

}  // namespace hqz
