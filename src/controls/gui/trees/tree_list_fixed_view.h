#pragma once
// The second view of a tree list whose first band is fixed at the left: a
// QTreeView over the same model and selection model that shows only that
// band's columns, placed by the tree list in the left margin of its own
// viewport (where those columns are hidden). Scrolling, expansion, row
// heights, focus and the current row follow the tree list: its scroll bar
// is tied to the tree list's, expanding or collapsing here expands or
// collapses there, and keyboard focus goes to the tree list.
#include <QTreeView>

namespace hqz {

class TQKCustomcxTreeList;
class TTreeListDelegate;

class TTreeListFixedView : public QTreeView {
  Q_OBJECT
 public:
  TTreeListFixedView(TQKCustomcxTreeList& tree, TTreeListDelegate& delegate);

  // Shows the columns of the fixed band (at their widths), hides the others.
  void ShowBandColumns();
  // The width the band takes: its visible columns.
  int BandWidth() const;
  // Takes over the tree list's row and selection options.
  void FollowTree();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  TQKCustomcxTreeList& tree_;
};

}  // namespace hqz
