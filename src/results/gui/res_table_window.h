#pragma once
// The result table window: one result table in a panel that fills the
// window, with a small help button that shows only while the mouse is over
// its corner of the table. While no results exist the table is hidden and
// the window paints the no-results text.
#include <cstdint>

#include "shell/gui/base_form.h"

class QFrame;
class QToolButton;

namespace hqz {

class TCustomTabData;
class TTab;

class TF_ResTable : public TCustomResForm {
  Q_OBJECT
 public:
  explicit TF_ResTable(QWidget* parent = nullptr);
  ~TF_ResTable() override;

  QFrame* Panel1() const { return panel1_; }
  TTab* Tab() const { return tab_; }
  QFrame* P_Help() const { return help_; }
  QToolButton* SB_Help() const { return helpButton_; }
  int32_t HelpContext = 0;

  // The table the window shows; its help context becomes the window's.
  void SetTabData(TCustomTabData* data);
  TCustomTabData* TabData() const;
  // The attached table shows or hides (the tab itself without one).
  void SetContentVisible(bool visible) override;
  // Opens the help at the window's help context.
  void SB_HelpClick();
  // The designed size, 538 x 375.
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Lays the tab into Panel1 with a 1-pixel margin and P_Help 2 pixels
  // from the tab's bottom-right corner.
  virtual void LayOutPanel();
  void PlaceHelpPanel();

 private:
  void UpdateHelpPanel(const QPoint& globalPos);

  QFrame* panel1_;
  TTab* tab_;
  QFrame* help_;
  QToolButton* helpButton_;
};

}  // namespace hqz
