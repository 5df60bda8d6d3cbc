#pragma once
// The scroll state of one window that scrolls in units (characters, lines,
// pixels) rather than pixels of a fixed canvas, and its dialogue with the
// window's scroll bars. A scroll bar holds at most 512000 positions; larger
// ranges are shown scaled. Descendants may replace any virtual operation.
#include <cstdint>
#include <functional>

class QPainter;
class QScrollBar;

namespace hqz {

class TWindow;

// Scroll-bar request codes.
inline constexpr int sbLineUp = 0;
inline constexpr int sbLineDown = 1;
inline constexpr int sbPageUp = 2;
inline constexpr int sbPageDown = 3;
inline constexpr int sbThumbPosition = 4;
inline constexpr int sbThumbTrack = 5;
inline constexpr int sbTop = 6;
inline constexpr int sbBottom = 7;

// (Sender, NewPos): Sender is the scrolled window.
using TPosEvent = std::function<void(TWindow& sender, int32_t newPos)>;

class TScroller {
 public:
  // The scroller of Window (not owned: the window owns the scroller). The
  // style's bits WS_HSCROLL and WS_VSCROLL say which scroll bars it has.
  TScroller(TWindow& window, uint32_t style, int32_t xUnit, int32_t yUnit, int32_t xRange, int32_t yRange);
  virtual ~TScroller() = default;
  TScroller(const TScroller&) = delete;
  TScroller& operator=(const TScroller&) = delete;

  TPosEvent OnXPos;
  TPosEvent OnYPos;
  bool HasHScrollBar = false;
  bool HasVScrollBar = false;
  // Steps of a line and of a page scroll, in units.
  int32_t XLine = 1;
  int32_t YLine = 1;
  int32_t XPage = 1;
  int32_t YPage = 1;
  // Scroll while the thumb is dragged.
  bool AutoMode = true;
  // Shift the painter's origin to the position before painting, and scroll
  // small moves by moving pixels.
  bool AutoOrg = true;
  // Repaint the whole window instead of moving pixels.
  bool FullRedraw = false;

  TWindow& Window() const { return *window_; }
  int32_t XPos() const { return xPos_; }
  int32_t YPos() const { return yPos_; }
  int32_t XUnit() const { return xUnit_; }
  int32_t YUnit() const { return yUnit_; }
  int32_t XRange() const { return xRange_; }
  int32_t YRange() const { return yRange_; }

  // The client extent in units minus 1, once the window has a client area
  // and both units are positive.
  virtual void SetPageSize();
  // Each existing bar gets the range 0..min(range, 512000).
  virtual void SetSBarRange();
  // One step of scrolling while the left button is held: the farther the
  // cursor lies outside the client area, the larger the step.
  virtual void AutoScroll();
  // Moves to (X, Y), each limited to 0..its range.
  virtual void ScrollTo(int32_t x, int32_t y);
  // A scroll-bar request (sbLineUp ... sbThumbTrack); Thumb is the bar's position.
  virtual void VScroll(int code, int32_t thumb);
  virtual void HScroll(int code, int32_t thumb);
  // Before painting: with AutoOrg the painter's origin moves to the position.
  virtual void BeginView(QPainter& painter);
  // After painting: the bars' thumbs follow the position.
  virtual void EndView();

  // Ranges below 0 become 0; the positions follow the new ranges.
  void SetRange(int32_t x, int32_t y);
  void SetUnits(int32_t x, int32_t y);
  void ScrollBy(int32_t dx, int32_t dy) { ScrollTo(xPos_ + dx, yPos_ + dy); }
  // The existing bars' thumbs set to the (scaled) positions.
  void SyncThumbs();

 protected:
  QScrollBar* HBar() const;
  QScrollBar* VBar() const;
  // Invalidates and paints the whole client area at once.
  void RedrawWindow();
  // Sets a bar without the window taking the change for a request of the user.
  static void SetBar(TWindow& window, QScrollBar* bar, int32_t value);
  static void SetBarRange(TWindow& window, QScrollBar* bar, int32_t range);

  TWindow* window_;
  int32_t xPos_ = 0;
  int32_t yPos_ = 0;
  int32_t xUnit_ = 0;
  int32_t yUnit_ = 0;
  int32_t xRange_ = 0;
  int32_t yRange_ = 0;
};

}  // namespace hqz
