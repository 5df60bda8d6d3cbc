#pragma once
// The column header of a tree list: captions centred whatever their
// alignment, "!" captions drawn with their markup (clipped, with " ..." at
// the right when too wide), and, with more than one band, a row of band
// cells above the column captions, each over the columns of its band.
#include <QHeaderView>

namespace hqz {

class TQKCustomcxTreeList;

class TTreeListHeader : public QHeaderView {
  Q_OBJECT
 public:
  explicit TTreeListHeader(TQKCustomcxTreeList& tree);

  // The height of the band row; 0 while the tree list has at most one band.
  int BandRowHeight() const;
  // The band's cell in header coordinates (empty for a band without a
  // visible column).
  QRect BandRect(int band) const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

 private:
  TQKCustomcxTreeList& tree_;
};

// Draws Caption centred in Rect (with its markup when it holds "!"); a
// marked-up caption wider than Rect is clipped and ends in " ...".
void DrawHeaderCaption(QPainter& painter, const QRect& rect, const QFont& font, const QColor& color,
                       const std::string& caption);

}  // namespace hqz
