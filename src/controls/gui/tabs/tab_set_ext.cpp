/*
 * Draws a strip of tabs with optional scroll buttons and turns mouse input into selecting,
 * scrolling and hot tracking. Painting comes first in the flow of data: PaintTabs runs
 * LayoutStrip, which fills layout_ and sets buttonsShown_, and the hit tests and TabRect then read
 * that result instead of measuring again. A position is an index into Tabs(), while layout_ starts
 * at firstIndex_, so each lookup converts between the two. Holding a scroll button starts a timer
 * whose ticks send the control a new press at the last mouse position.
 */
#include "controls/gui/tabs/tab_set_ext.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "records/lookups/lookup_drawing.h"

namespace hqz {

namespace {

constexpr TColor clWindowFrame = SysColor(6);

// A selected, enabled, unfocused list item's background.
TColor ListItemHotColor() { return LookUpItemColor(true, true, false); }

// Joins the points in order with one line per neighbouring pair, so three points give two lines
// and a single point gives none. The pen keeps this colour and style afterwards, so callers set it
// again before their next shape.
void DrawLine(TCanvas& canvas, TColor colour, std::initializer_list<TPoint> points) {
  canvas.Pen.Color = colour;
  canvas.Pen.Style = TPenStyle::psSolid;
  const TPoint* previous = nullptr;
  for (const TPoint& point : points) {
    if (previous) canvas.Line(*previous, point);
    previous = &point;
  }
}

void HorizontalLine(TCanvas& canvas, TColor colour, int y, int fromX, int toX) {
  DrawLine(canvas, colour, {{fromX, y}, {toX, y}});
}

}  // namespace

// The hot colours start as concrete colours, not clNone, so the fallbacks in the two Effective
// methods come into play only after clNone has been set.
TCustomQKTabSetExt::TCustomQKTabSetExt(QWidget* parent)
    : TCustomQKTabSet0(parent), hotUnselectedColor_(clWindow), hotSelectedColor_(clBtnFace), hotTextColor_(clBlack) {}

TCustomQKTabSetExt::~TCustomQKTabSetExt() = default;

// ---- properties ----

void TCustomQKTabSetExt::SetTabPosition(TQKTabPosition position) {
  if (position == tabPosition_) return;
  tabPosition_ = position;
  update();
}

void TCustomQKTabSetExt::SetSelTabHeight(int32_t height) {
  // The height is normalised before the comparison. With TabHeight 20 and 0 stored, writing 20
  // gives 0 again and causes no repaint.
  const int32_t stored = height == TabHeight() ? 0 : height;
  if (stored == selTabHeight_) return;
  selTabHeight_ = stored;
  update();
}

void TCustomQKTabSetExt::SetHotUnderline(bool underline) {
  if (underline == hotUnderline_) return;
  hotUnderline_ = underline;
  update();
}

void TCustomQKTabSetExt::SetHotUnselectedColor(TColor color) {
  if (color == hotUnselectedColor_) return;
  hotUnselectedColor_ = color;
  update();
}

void TCustomQKTabSetExt::SetHotSelectedColor(TColor color) {
  if (color == hotSelectedColor_) return;
  hotSelectedColor_ = color;
  update();
}

void TCustomQKTabSetExt::SetHotTextColor(TColor color) {
  if (color == hotTextColor_) return;
  hotTextColor_ = color;
  update();
}

TColor TCustomQKTabSetExt::EffectiveHotSelectedColor() const {
  // Only clNone is resolved. The flat style then gets a shade derived from the highlight colour,
  // while the other styles fall back to the normal selected colour, so hovering leaves their
  // background as it was.
  if (hotSelectedColor_ != clNone) return hotSelectedColor_;
  // The shift clamps each part at 255 where the highlight colour is light.
  return Style() == TTabStyle::tsFlat ? NearestScreenColor(ShiftColor(clHighlight, 120, 107, 73)) : SelectedColor();
}

TColor TCustomQKTabSetExt::EffectiveHotUnselectedColor() const {
  if (hotUnselectedColor_ != clNone) return hotUnselectedColor_;
  return Style() == TTabStyle::tsFlat ? ListItemHotColor() : EffectiveUnselectedColor();
}

bool TCustomQKTabSetExt::HotTrackingShows() const {
  // Compares the colours as stored, before clNone is resolved. SetHotPosition uses the answer to
  // avoid repainting the strip on mouse moves that would change nothing visible.
  return hotSelectedColor_ != SelectedColor() || hotUnselectedColor_ != UnselectedColor() || hotUnderline_ ||
         TabFont().Color != hotTextColor_;
}

// ---- layout ----

int32_t TCustomQKTabSetExt::LayoutStart() const {
  // With buttons the tabs start beside the left button and the start margin is dropped: a margin
  // of 4 gives 4 + 12 - 1 = 15.
  return buttonsShown_ ? Margin() + kButtonWidth - 1 : StartMargin() + Margin();
}

int32_t TCustomQKTabSetExt::LayoutEnd() const { return buttonsShown_ ? width() - kButtonWidth : width(); }

bool TCustomQKTabSetExt::LayoutStrip() {
  bool allFit = false;
  // The first pass measures the full width as if there were no buttons, because whether they are
  // needed depends on its result.
  const int32_t laidOut = LayoutTabs(StartMargin() + Margin(), width(), firstIndex_, &allFit);
  // Comparing the count with all visible tabs keeps the buttons when the rest would fit but some
  // tabs are scrolled off to the left. Without that there would be no way back to them.
  buttonsShown_ = AutoScroll() && !layout_.empty() && (!allFit || laidOut < VisibleTabCount());
  // The buttons take room from the tabs, so the strip is laid out again between them. When nothing
  // fits, the pending makeSelectedVisible_ request stays set for a later paint.
  if (buttonsShown_ && LayoutTabs(LayoutStart(), LayoutEnd(), firstIndex_) == 0) return false;
  // A request to show the selected tab is served once. It can move firstIndex_, which makes the
  // layout above stale, so the tabs are laid out once more before painting.
  if (makeSelectedVisible_) {
    MakeSelectedVisible();
    LayoutTabs(LayoutStart(), LayoutEnd(), firstIndex_);
    makeSelectedVisible_ = false;
  }
  return true;
}

void TCustomQKTabSetExt::MakeSelectedVisible() {
  const bool narrower = AutoScroll() && VisibleOnScreenTabs() < Tabs().Count() - 1;
  MakeSelectedVisibleIn(width() - (narrower ? 4 : 0));
}

bool TCustomQKTabSetExt::CanScrollLeft() const {
  // Starting from the smaller of the two values keeps the index inside the list when firstIndex_
  // lies past its end: with 3 tabs and firstIndex_ 5 the search begins at 2.
  for (int32_t p = std::min(firstIndex_, Tabs().Count()) - 1; p >= 0; --p)
    if (Tabs().VisibleAt(p)) return true;
  return false;
}

bool TCustomQKTabSetExt::CanScrollRight() const {
  for (int32_t p = std::max(lastIndex_ + 1, 0); p < Tabs().Count(); ++p)
    if (Tabs().VisibleAt(p)) return true;
  return false;
}

void TCustomQKTabSetExt::ScrollLeft() {
  if (!CanScrollLeft()) return;
  int32_t first = firstIndex_;
  // Steps at least once and passes over hidden tabs: from 4, with 3 hidden and 2 visible, the new
  // first position is 2. CanScrollLeft has already established that a visible one exists.
  do --first;
  while (first > 0 && !Tabs().VisibleAt(first));
  SetFirstIndex(first);
}

void TCustomQKTabSetExt::ScrollRight() {
  if (!CanScrollRight()) return;
  const int32_t former = lastIndex_;
  // Moves the start until a further tab appears at the right end, which can take several steps.
  // Leaving margins aside, with 200 pixels and tabs 50, 50, 50, 50 and 100 wide, starting at 1
  // still leaves the last one out, and starting at 2 brings it in. Each trial layout updates
  // lastIndex_, so its former value is saved first.
  int32_t first = firstIndex_;
  // Bounded by the line count: a tab too wide for the strip never fits.
  while (first < Tabs().Count() - 1) {
    LayoutTabs(LayoutStart(), LayoutEnd(), ++first);
    if (lastIndex_ > former) break;
  }
  SetFirstIndex(first);
}

// ---- geometry ----

int TCustomQKTabSetExt::BandTop() const { return tabPosition_ == TQKTabPosition::tpTop ? height() - TabHeight() : 0; }

int TCustomQKTabSetExt::BandBottom() const {
  // The bottom is exclusive for hit testing. With TabHeight 20, a strip at tpBottom covers rows 0
  // to 20, and one at tpTop in a control 30 high covers rows 10 to 29.
  return tabPosition_ == TQKTabPosition::tpTop ? height() : TabHeight() + 1;
}

TCustomQKTabSetExt::TButton TCustomQKTabSetExt::ButtonAt(QPoint point) const {
  // Without shown buttons nothing is hit, so the ends of the strip belong to the tabs. On a strip
  // 200 wide with buttons, x up to 12 is the left one and x from 188 on is the right one.
  if (!buttonsShown_ || point.y() < BandTop() || point.y() >= BandBottom()) return TButton::None;
  if (point.x() <= kButtonWidth) return TButton::Left;
  if (point.x() >= width() - kButtonWidth) return TButton::Right;
  return TButton::None;
}

TRect TCustomQKTabSetExt::ButtonRect(TButton button) const {
  // Anything but Left yields the right button's rectangle, so callers pass Left or Right, not
  // None.
  const int left = button == TButton::Left ? 0 : width() - kButtonWidth;
  return {left, BandTop(), left + kButtonWidth, BandBottom()};
}

int32_t TCustomQKTabSetExt::PositionAtX(int x, int edge) const {
  for (size_t i = 0; i < layout_.size(); ++i) {
    const TTabLayoutEntry& entry = layout_[i];
    // Entries of width 0 keep their place in layout_ so that index i still means position
    // firstIndex_ + i, but they can't be hit.
    if (entry.Width == 0) continue;
    // Both ends count as inside: a tab at X 20, 50 wide, with edge 4 takes x from 16 to 74. Where
    // widened neighbours overlap, the earlier one wins.
    if (x >= entry.X - edge && x <= entry.X + entry.Width + edge) return firstIndex_ + static_cast<int32_t>(i);
  }
  return -1;
}

int32_t TCustomQKTabSetExt::TabAtPos(QPoint point) {
  if (ButtonAt(point) != TButton::None) return -1;
  const int h = height();
  // The height is tested twice: first against the taller of the two tab heights, as the tab is not
  // known yet, then against the height of the tab found.
  const int band = std::max(SelTabHeight(), TabHeight());
  const int y = point.y();
  if (y < 0 || y >= h) return -1;
  const bool top = tabPosition_ == TQKTabPosition::tpTop;
  if (top ? y < h - band : y >= band) return -1;
  // Outlined tabs are painted one margin wider on each side than their layout entry, so the hit
  // area grows with them. The standard style has no outline and gets no extra.
  const int32_t position = PositionAtX(point.x(), Style() == TTabStyle::tsStandard ? 0 : Margin());
  if (position < 0) return -1;
  // With tpTop, height 40, TabHeight 18 and SelTabHeight 22, a point at y 19 hits the selected
  // tab, whose rows begin at 18, but no other tab, since those begin at 22.
  const int own = position == selected_ ? SelTabHeight() : TabHeight();
  return (top ? y >= h - own : y < own) ? position : -1;
}

TRect TCustomQKTabSetExt::TabRect(int32_t position) {
  const int32_t i = position - firstIndex_;
  // Positions scrolled off or not laid out give an empty rectangle. The result holds the layout
  // cell only; PaintTab adds the margin around it.
  if (i < 0 || i >= static_cast<int32_t>(layout_.size())) return {};
  const TTabLayoutEntry& entry = layout_[static_cast<size_t>(i)];
  const bool selected = position == selected_;
  const int h = height();
  TRect rect{entry.X, 0, entry.X + entry.Width, 0};
  if (tabPosition_ == TQKTabPosition::tpTop) {
    rect.Top = h - (selected ? SelTabHeight() : TabHeight());
    rect.Bottom = h - 1 - (selected ? 1 : 0);
  } else {
    // In the enhanced style the strip's black line runs on row 1 with the shadow line on row 0.
    // Unselected tabs start at row 1 so that PaintTab can redraw both, while the selected one
    // starts at row 0.
    rect.Top = !selected && Style() == TTabStyle::tsEnhanced ? 1 : 0;
    rect.Bottom = selected ? SelTabHeight() : TabHeight();
  }
  return rect;
}

// ---- painting ----

void TCustomQKTabSetExt::PaintTabs(TCanvas& canvas) {
  // Must come first: the tabs, the buttons and the later hit tests all rely on the layout it
  // leaves behind.
  if (!LayoutStrip()) return;
  const int w = width();
  const int h = height();
  PaintBackground(canvas, {0, 0, w, h});
  const bool top = tabPosition_ == TQKTabPosition::tpTop;
  if (Style() == TTabStyle::tsStandard) {
    HorizontalLine(canvas, clBtnShadow, 0, 0, w);
    HorizontalLine(canvas, clWindowFrame, 1, 0, w);
  } else {
    // The edge lines go down before the tabs, because the tabs paint over parts of them.
    HorizontalLine(canvas, clBtnShadow, top ? h - 1 : 0, 0, w);
    if (Style() == TTabStyle::tsEnhanced) HorizontalLine(canvas, clBlack, top ? h - 2 : 1, 0, w);
  }
  for (size_t i = 0; i < layout_.size(); ++i)
    if (layout_[i].Width > 0) PaintTab(canvas, firstIndex_ + static_cast<int32_t>(i));
  // The buttons are painted last so that they cover any tab reaching into their area.
  if (buttonsShown_) {
    PaintButton(canvas, TButton::Left);
    PaintButton(canvas, TButton::Right);
  }
}

void TCustomQKTabSetExt::PaintTab(TCanvas& canvas, int32_t position) {
  // A tab counts as enabled only when the whole control is enabled too. A disabled tab keeps the
  // unselected background even when it is selected or hot.
  const bool enabled = isEnabled() && Tabs().EnabledAt(position);
  const bool hot = position == hotPosition_;
  const bool selected = position == selected_;
  const bool top = tabPosition_ == TQKTabPosition::tpTop;
  const TTabStyle style = Style();
  TColor background = EffectiveUnselectedColor();
  if (enabled && !hot && selected) background = SelectedColor();
  if (enabled && hot) background = selected ? EffectiveHotSelectedColor() : EffectiveHotUnselectedColor();

  TRect rect = TabRect(position);
  const int l = rect.Left;
  const int r = rect.Right;
  const int t = rect.Top;
  const int b = rect.Bottom;
  const int m = Margin();
  // The outline reaches one margin beyond the cell on both sides, and the two corners away from
  // the content are cut by 3 pixels. A cell from 20 to 70 with margin 4 is outlined from 16 to 74.
  if (style != TTabStyle::tsStandard) {
    canvas.Brush.Color = background;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Pen.Color = style == TTabStyle::tsFlat ? clBtnShadow : clBlack;
    canvas.Pen.Style = TPenStyle::psSolid;
    if (top)
      canvas.Polygon({{l - m, b}, {l - m, t + 3}, {l - m + 3, t}, {r + m - 3, t}, {r + m, t + 3}, {r + m, b}});
    else
      canvas.Polygon({{l - m, t}, {l - m, b - 3}, {l - m + 3, b}, {r + m - 3, b}, {r + m, b - 3}, {r + m, t}});
    if (style == TTabStyle::tsEnhanced) {
      if (top) {
        DrawLine(canvas, clBtnHighlight, {{l - m + 1, b}, {l - m + 1, t + 3}, {l - m + 4, t}});
        DrawLine(canvas, clBtnHighlight, {{l - m + 4, t + 1}, {r + m - 3, t + 1}});
        DrawLine(canvas, clBtnShadow, {{r + m - 3, t + 1}, {r + m - 1, t + 3}, {r + m - 1, b + 1}});
      } else {
        DrawLine(canvas, clBtnHighlight, {{l - m + 1, t}, {l - m + 1, b - 3}, {l - m + 4, b}});
        DrawLine(canvas, clBtnShadow, {{l - m + 4, b - 1}, {r + m - 3, b - 1}, {r + m - 1, b - 3}, {r + m - 1, t - 1}});
      }
    }
  }
  // The edge toward the content: the selected tab opens into it.
  const int base = top ? b : t;
  const int beyond = top ? b + 1 : t - 1;
  if (style == TTabStyle::tsEnhanced) {
    if (selected) {
      // Painting the base row in the tab's own background wipes out the closing edge of the
      // polygon. The two short shadow lines then restore its ends.
      HorizontalLine(canvas, background, base, l - m, r + m + 1);
      HorizontalLine(canvas, clBtnShadow, base, l - m, l - m + 1);
      HorizontalLine(canvas, clBtnShadow, base, r + m - 1, r + m + 1);
    } else {
      HorizontalLine(canvas, clBlack, base, l - m + 1, r + m);
      HorizontalLine(canvas, clBtnShadow, beyond, l - m + 1, r + m);
    }
  } else if (selected) {
    HorizontalLine(canvas, background, base, l - m + 1, r + m);
  }

  // The font is taken afresh for each tab, since the colour and underline set below would
  // otherwise carry over from the tab painted before.
  canvas.Font = TabFont();
  if (!enabled) {
    canvas.Font.Color = clGrayText;
  } else if (hot) {
    canvas.Font.Color = hotTextColor_;
    canvas.Font.Set(fsUnderline, hotUnderline_ && !selected);
  } else {
    canvas.Font.Color = clWindowText;
  }
  // The handler finds the outline already painted and the font already set. Glyph, picture and
  // caption are all left to it.
  if (PaintStyle() == TPaintStyle::psOwnerDraw) {
    if (OnDrawTab) OnDrawTab(*this, canvas, rect, position, selected);
    return;
  }
  // Centres the text row with a fixed sample, so captions with and without descenders share one
  // line. It needs the font set above. A height of 20 and a text height of 13 give 3.5, which
  // lrint rounds to the even 4 in the default rounding mode.
  rect.Top += static_cast<int>(std::lrint((rect.Height() - canvas.TextHeight("WY")) / 2.0));
  switch (PaintStyle()) {
    // The flat look's own hot and selected glyph faces (the bar buttons'
    // image painter) are not there yet: the glyph is drawn as in the others.
    case TPaintStyle::psGlyph:
    case TPaintStyle::psCaptionGlyph: DrawTabGlyph(canvas, rect, position, enabled); break;
    case TPaintStyle::psPicture:
    case TPaintStyle::psCaptionPicture: DrawTabPicture(canvas, rect, position, enabled); break;
    default: break;
  }
  if (PaintStyle() == TPaintStyle::psGlyph || PaintStyle() == TPaintStyle::psPicture) return;
  if (style == TTabStyle::tsStandard) {
    // Without an outline only the caption's own cell shows the tab's colour.
    const int textWidth = MarkupTextWidth(canvas, Tabs().CaptionAt(position));
    const int left = rect.Left + (rect.Width() - textWidth) / 2;
    canvas.Brush.Color = background;
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.FillRect({left, rect.Top, left + textWidth, rect.Top + canvas.TextHeight("WY")});
  }
  DrawTabCaption(canvas, rect, position);
}

void TCustomQKTabSetExt::PaintButton(TCanvas& canvas, TButton button) {
  const bool left = button == TButton::Left;
  const bool hot = left ? leftHot_ : rightHot_;
  const bool canScroll = left ? CanScrollLeft() : CanScrollRight();
  // A held button looks pressed only while the mouse is over it; moving off raises it again
  // although pressedButton_ is kept.
  const bool pressed = pressedButton_ == button && hot && !Dragging();
  const bool enhanced = Style() == TTabStyle::tsEnhanced;
  TRect rect = ButtonRect(button);
  // Under the raised frame the band keeps off the content by a pixel.
  if (enhanced && tabPosition_ == TQKTabPosition::tpTop) rect.Bottom -= 1;
  if (enhanced && tabPosition_ == TQKTabPosition::tpBottom) rect.Top += 1;
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = EffectiveBackgroundColor();
  canvas.FillRect(rect);
  // The area is already filled, so the brush is cleared to let the frames below draw their outline
  // only.
  canvas.Brush.Style = TBrushStyle::bsClear;
  if (enhanced) {
    canvas.Pen.Color = clBlack;
    canvas.Rectangle(rect);
    const TRect inner{rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
    // Swapping the light and dark edges is what makes the button look sunken.
    const TColor topLeft = pressed ? clBtnShadow : clBtnHighlight;
    const TColor bottomRight = pressed ? clBtnHighlight : clBtnShadow;
    DrawLine(canvas, topLeft, {{inner.Left, inner.Bottom - 1}, {inner.Left, inner.Top}, {inner.Right, inner.Top}});
    DrawLine(
        canvas, bottomRight,
        {{inner.Right - 1, inner.Top + 1}, {inner.Right - 1, inner.Bottom - 1}, {inner.Left - 1, inner.Bottom - 1}});
    rect = {inner.Left + 1, inner.Top + 1, inner.Right - 1, inner.Bottom - 1};
  } else if (hot && canScroll && !Dragging()) {
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Brush.Color = ListItemHotColor();
    canvas.Pen.Color = clHighlight;
    canvas.Rectangle(rect);
  } else {
    canvas.Pen.Color = clBtnShadow;
    canvas.Rectangle(rect);
  }
  TColor arrow = clBlack;
  if (!canScroll)
    arrow = clGrayText;
  else if (pressed && Style() == TTabStyle::tsFlat)
    arrow = clBtnHighlight;
  // Under the raised frame the arrow stands inside it and sinks with it.
  const int shift = enhanced && pressed ? 1 : 0;
  // The arrow is 11 rows high with its tip in the middle row: in a rectangle 21 high it starts 5
  // rows down.
  const int y = rect.Top + (rect.Height() - 11) / 2 + shift;
  // The enhanced style has shrunk rect by 2 on each side, so its offsets are 2 smaller. Both
  // variants put the arrow 7 and 2 pixels from the button's outer edge.
  const int near = enhanced ? 5 : 7;
  const int far = enhanced ? 0 : 2;
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Brush.Color = arrow;
  canvas.Pen.Color = arrow;
  if (left) {
    const int x = rect.Left + shift;
    canvas.Polygon({{x + near, y}, {x + near, y + 10}, {x + far, y + 5}});
  } else {
    const int x = rect.Right + shift;
    canvas.Polygon({{x - near, y}, {x - near, y + 10}, {x - far, y + 5}});
  }
}

// ---- mouse ----

void TCustomQKTabSetExt::PressTab(QPoint point) {
  const bool top = tabPosition_ == TQKTabPosition::tpTop;
  // Uses the normal tab height, so the extra part of a taller selected tab takes no press.
  if (top ? point.y() < height() - TabHeight() : point.y() > TabHeight()) return;
  if (const TButton button = ButtonAt(point); button != TButton::None) {
    pressedButton_ = button;
    if (button == TButton::Left)
      ScrollLeft();
    else
      ScrollRight();
    StartRepeat();
    update();
    return;
  }
  const int32_t position = PositionAtX(point.x(), Margin());
  if (position < 0 || !Tabs().EnabledAt(position)) return;
  const int32_t first = firstIndex_;
  SelectPosition(position);
  // Selecting may have scrolled the strip. Only with an unchanged firstIndex_ does the entry
  // looked up below still belong to this position, and a position before it would give a negative
  // index.
  if (firstIndex_ != first || position < firstIndex_) return;
  const TTabLayoutEntry& entry = layout_[static_cast<size_t>(position - firstIndex_)];
  const int start = entry.X;
  const int end = entry.X + entry.Width + Margin();
  // A tab cut off on the right is scrolled into view, unless it already stands at the start, where
  // scrolling would push it out. With width 200, margin 4 and buttons, a tab at X 150, 40 wide,
  // ends at 194, past the limit of 188, and starts after 16, so the strip scrolls.
  const bool cut = buttonsShown_ ? end > width() - kButtonWidth && start > Margin() + kButtonWidth
                                 : end > width() && start > StartMargin() + Margin();
  if (cut) ScrollRight();
}

void TCustomQKTabSetExt::StartRepeat() {
  // A repeated press keeps the running timer: 200 ms once, then 100 ms.
  if (repeat_.Active()) return;
  repeat_.Start(kRepeatDelayMs, [this] { Repeat(); });
}

void TCustomQKTabSetExt::Repeat() {
  repeat_.SetInterval(kRepeatIntervalMs);
  if (!leftDown_) return;
  // The press is aimed at the last known mouse position, not at the button first pressed, so
  // sliding onto the other button while holding turns the direction. sendEvent returns only after
  // the event is handled, so a local event object is enough.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(mousePos_), QPointF(mapToGlobal(mousePos_)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(this, &press);
}

int32_t TCustomQKTabSetExt::DropTargetAt(QPoint point) {
  const int32_t position = TabAtPos(point);
  // A point on no tab means the place after the last one, so the result is never negative.
  return position >= 0 ? position : Tabs().Count();
}

void TCustomQKTabSetExt::SetDragCursor(bool inside, int32_t target) {
  TCustomQKTabSet0::SetDragCursor(inside && target >= 0, target);
}

void TCustomQKTabSetExt::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // Repeat reads both fields on its ticks, so they are recorded before the base class handles
    // the press.
    leftDown_ = true;
    mousePos_ = event->position().toPoint();
  }
  TCustomQKTabSet0::mousePressEvent(event);
}

// Qt delivers the second of two quick clicks as a double click instead of a press, so without this
// every other fast click on a button would be lost.
void TCustomQKTabSetExt::mouseDoubleClickEvent(QMouseEvent* event) {
  // Over a scroll button the second click scrolls again like a press.
  if (event->button() == Qt::LeftButton && ButtonAt(event->position().toPoint()) != TButton::None) {
    mousePressEvent(event);
    return;
  }
  TCustomQKTabSet0::mouseDoubleClickEvent(event);
}

void TCustomQKTabSetExt::SetButtonsHot(bool left, bool right) {
  // Each button repaints by itself and only on a change, which keeps plain mouse moves cheap.
  if (left != leftHot_) {
    leftHot_ = left;
    const TRect r = ButtonRect(TButton::Left);
    update(r.Left, r.Top, r.Width(), r.Height());
  }
  if (right != rightHot_) {
    rightHot_ = right;
    const TRect r = ButtonRect(TButton::Right);
    update(r.Left, r.Top, r.Width(), r.Height());
  }
}

void TCustomQKTabSetExt::SetHotPosition(int32_t position) {
  if (position == hotPosition_) return;
  // The position is stored even when nothing is repainted, so HotPosition stays right with
  // invisible tracking.
  hotPosition_ = position;
  if (HotTrackingShows()) update();
}

void TCustomQKTabSetExt::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  mousePos_ = point;
  const TButton button = ButtonAt(point);
  SetButtonsHot(button == TButton::Left, button == TButton::Right);
  const bool down = (event->buttons() & Qt::LeftButton) != 0;
  // While a button is held Qt also sends moves from outside the control, hence the bounds test. No
  // tab is hot while the left button is down.
  SetHotPosition(!down && rect().contains(point) ? TabAtPos(point) : -1);
  TCustomQKTabSet0::mouseMoveEvent(event);
}

void TCustomQKTabSetExt::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    leftDown_ = false;
    pressedButton_ = TButton::None;
    // StartRepeat does nothing while the timer is active, so one left running would rob the next
    // press of its longer first delay.
    repeat_.Stop();
    if (buttonsShown_) {
      for (const TButton button : {TButton::Left, TButton::Right}) {
        const TRect r = ButtonRect(button);
        update(r.Left, r.Top, r.Width(), r.Height());
      }
    }
  }
  TCustomQKTabSet0::mouseReleaseEvent(event);
}

void TCustomQKTabSetExt::hideEvent(QHideEvent* event) {
  // A hidden control gets no release: the held button lets go here.
  leftDown_ = false;
  pressedButton_ = TButton::None;
  repeat_.Stop();
  TCustomQKTabSet0::hideEvent(event);
}

void TCustomQKTabSetExt::leaveEvent(QEvent* event) {
  // No move event follows once the mouse is outside, so the hot states have to be cleared here.
  SetButtonsHot(false, false);
  SetHotPosition(-1);
  TCustomQKTabSet0::leaveEvent(event);
}

}  // namespace hqz
