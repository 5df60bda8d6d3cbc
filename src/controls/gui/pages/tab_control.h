#pragma once
// The program's tab control: a native tab strip whose tabs are given as
// lines "caption|hint" and show the hint of the tab under the mouse, and
// whose tabs may show only their images.
#include <string>
#include <vector>

#include "controls/gui/pages/qk_tab_bar.h"

namespace hqz {

class TCustomQKTabControl0 : public TQKTabBar {
  Q_OBJECT
 public:
  explicit TCustomQKTabControl0(QWidget* parent = nullptr);

  // The design lines, one tab each, shown as they are until Loaded.
  void SetTabs(const std::vector<std::string>& lines);
  // After the window's set-up: keeps the control's own hint and the lines,
  // and each tab shows the caption part of its line.
  virtual void Loaded();

  // The tab under the mouse at the last move (-1: none).
  int HotTab() const { return hotTab_; }
  const std::string& OwnHint() const { return ownHint_; }
  const std::vector<std::string>& HintLines() const { return hintLines_; }

 protected:
  // The caption a tab shows for its line.
  virtual std::string ShownCaption(const std::string& line) const;
  bool event(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  std::vector<std::string> hintLines_;
  std::string ownHint_;
  int hotTab_ = -1;
};

class TCustomQKTabControl : public TCustomQKTabControl0 {
  Q_OBJECT
 public:
  using TCustomQKTabControl0::TCustomQKTabControl0;

  // Off: the tabs show only their images, as wide as ImageOnlyTabWidth.
  // A change after Loaded lays the tabs out again but keeps their captions.
  bool ShowCaption() const { return showCaption_; }
  void SetShowCaption(bool show);
  void Loaded() override;

 protected:
  std::string ShownCaption(const std::string& line) const override;

 private:
  bool showCaption_ = false;
};

class TQKTabControl : public TCustomQKTabControl {
  Q_OBJECT
 public:
  using TCustomQKTabControl::TCustomQKTabControl;
};

}  // namespace hqz
