#pragma once
// The program's page control: a tab widget whose tab under the mouse shows
// the hint of its page (the page's own tooltip), and whose tabs may show only
// their images.
#include <QTabWidget>
#include <string>

namespace hqz {

class TImageList;
class TQKTabBar;

class TQKPageControl : public QTabWidget {
  Q_OBJECT
 public:
  explicit TQKPageControl(QWidget* parent = nullptr);

  TQKTabBar* Bar() const { return bar_; }
  // Page i shows image i of the list (not owned).
  void SetImages(const TImageList* images);
  void SetTabHeight(int height);
  // Off: after Loaded the pages have no captions and their tabs are as wide
  // as ImageOnlyTabWidth. A change after Loaded only lays the tabs out again.
  bool ShowCaption() const { return showCaption_; }
  void SetShowCaption(bool show);
  // After the window's set-up: keeps the control's own hint.
  void Loaded();
  // Selects a page by a stored index: that page when it exists and is
  // shown, else page 0 (a stored index is outside input).
  void SelectStoredPage(int index);

  // The page under the mouse at the last move (-1: none).
  int HotPage() const { return hotPage_; }
  const std::string& OwnHint() const { return ownHint_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // True when the move goes no further.
  bool BarMouseMove(const QPoint& at);

  TQKTabBar* bar_;
  std::string ownHint_;
  int hotPage_ = -1;
  bool showCaption_ = true;
};

}  // namespace hqz
