#pragma once
// The tab set most windows use: a strip above or below the content whose
// selected tab may stand taller than the others, with hot tracking of the
// tab under the mouse and two scroll buttons of its own that repeat while
// held.
#include <cstdint>

#include "controls/gui/base/control_timer.h"
#include "controls/gui/tabs/tab_set0.h"

namespace hqz {

// tpTop: the strip lies above the content and its tabs hang at the bottom
// edge of the control; tpBottom: below it, its tabs hang from the top edge.
enum class TQKTabPosition : uint8_t { tpTop, tpBottom };

class TCustomQKTabSetExt : public TCustomQKTabSet0 {
  Q_OBJECT
 public:
  // Width of each scroll button.
  static constexpr int kButtonWidth = 12;
  static constexpr int32_t kRepeatDelayMs = 200;
  static constexpr int32_t kRepeatIntervalMs = 100;

  explicit TCustomQKTabSetExt(QWidget* parent = nullptr);
  ~TCustomQKTabSetExt() override;

  TQKTabPosition TabPosition() const { return tabPosition_; }
  void SetTabPosition(TQKTabPosition position);
  // Height of the selected tab; writing TabHeight stores 0, which reads as
  // TabHeight (also after TabHeight changes).
  int32_t SelTabHeight() const { return selTabHeight_ == 0 ? TabHeight() : selTabHeight_; }
  void SetSelTabHeight(int32_t height);
  bool HotUnderline() const { return hotUnderline_; }
  void SetHotUnderline(bool underline);
  TColor HotUnselectedColor() const { return hotUnselectedColor_; }
  void SetHotUnselectedColor(TColor color);
  TColor HotSelectedColor() const { return hotSelectedColor_; }
  void SetHotSelectedColor(TColor color);
  TColor HotTextColor() const { return hotTextColor_; }
  void SetHotTextColor(TColor color);

  // The tab under the mouse (-1: none, also while the left button is down).
  int32_t HotPosition() const { return hotPosition_; }
  bool ButtonsShown() const { return buttonsShown_; }
  bool LeftButtonHot() const { return leftHot_; }
  bool RightButtonHot() const { return rightHot_; }
  // Some visible tab lies before the first shown position, resp. after the
  // last laid-out one.
  bool CanScrollLeft() const;
  bool CanScrollRight() const;
  // The backgrounds of a hot tab with clNone resolved.
  TColor EffectiveHotSelectedColor() const;
  TColor EffectiveHotUnselectedColor() const;

  void MakeSelectedVisible() override;
  int32_t TabAtPos(QPoint point) override;
  TRect TabRect(int32_t position) override;
  void ScrollLeft() override;
  void ScrollRight() override;

 protected:
  void PaintTabs(TCanvas& canvas) override;
  void PressTab(QPoint point) override;
  int32_t DropTargetAt(QPoint point) override;
  void SetDragCursor(bool inside, int32_t target) override;

  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  enum class TButton : uint8_t { None, Left, Right };

  // Steps 1 and 2 of the painting: lays the tabs out, decides whether the
  // buttons show; false when no tab fits.
  bool LayoutStrip();
  int32_t LayoutStart() const;
  int32_t LayoutEnd() const;
  // The tab band from the edge the tabs hang from.
  int BandTop() const;
  int BandBottom() const;
  TButton ButtonAt(QPoint point) const;
  TRect ButtonRect(TButton button) const;
  // The first laid-out visible position whose tab, widened by edge on both
  // sides, holds x; -1 when none.
  int32_t PositionAtX(int x, int edge) const;
  // Some hot colour differs from its normal colour, the hot tab is
  // underlined, or its text colour differs from the font's.
  bool HotTrackingShows() const;
  void SetHotPosition(int32_t position);
  void SetButtonsHot(bool left, bool right);
  void StartRepeat();
  void Repeat();

  void PaintTab(TCanvas& canvas, int32_t position);
  void PaintButton(TCanvas& canvas, TButton button);

  TQKTabPosition tabPosition_ = TQKTabPosition::tpBottom;
  int32_t selTabHeight_ = 0;
  bool hotUnderline_ = false;
  TColor hotUnselectedColor_;
  TColor hotSelectedColor_;
  TColor hotTextColor_;
  int32_t hotPosition_ = -1;
  bool leftHot_ = false;
  bool rightHot_ = false;
  bool buttonsShown_ = false;
  // The left button is down (the control holds the mouse), where the mouse
  // last was, and the scroll button it went down on.
  bool leftDown_ = false;
  QPoint mousePos_;
  TButton pressedButton_ = TButton::None;
  TControlTimer repeat_;
};

class TQKTabSetExt : public TCustomQKTabSetExt {
  Q_OBJECT
 public:
  using TCustomQKTabSetExt::TCustomQKTabSetExt;
};

}  // namespace hqz
