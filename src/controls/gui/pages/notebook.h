#pragma once
// The program's notebook: a stack of pages that a tab set follows. When a
// control on a hidden page must come into view (focus moving to it), the
// notebook shows that page and its tab set selects the matching tab.
#include <QPointer>
#include <QStackedWidget>

#include "core/gui/window_helpers.h"

namespace hqz {

class TCustomQKTabSet0;

class TQKNotebook : public QStackedWidget, public IShowsPage {
  Q_OBJECT
 public:
  explicit TQKNotebook(QWidget* parent = nullptr);

  // Not owned; forgotten when the tab set is destroyed.
  TCustomQKTabSet0* QKTabSet() const;
  void SetQKTabSet(TCustomQKTabSet0* tabSet);
  // Lays out the notebook's own children again, then those of each page.
  void RealignPages();
  // With a tab set: its TabIndex becomes the page's index, and the page is
  // shown (also when the tab set refused the change).
  void ShowControl(QWidget* page) override;

 private:
  QPointer<TCustomQKTabSet0> tabSet_;
};

}  // namespace hqz
