/*
 * A strip of tabs with selection, scrolling, accelerators, hints and drag and drop, whose look is
 * left to PaintTabs. Most changes end in InvalidateTabs, which drops the cached count and
 * repaints, while changes of colour alone just repaint. Selection goes through SelectPosition,
 * which lets handlers refuse or redirect it. A left press selects a tab and arms a drag, moves
 * steer it, and the release moves the tab or, outside the strip, deletes it. The Qt event handlers
 * run in GuardedEvent, so errors end in the log.
 */
#include "controls/gui/tabs/tab_set0.h"

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QImage>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QShortcutEvent>
#include <QStackedWidget>
#include <algorithm>
#include <cmath>

#include "controls/controls_globals.h"
#include "core/base/core_globals.h"
#include "core/base/flag_scope.h"
#include "core/base/program_log.h"
#include "core/drawing/button_drawing.h"
#include "core/drawing/colours.h"
#include "core/drawing/image_list.h"
#include "core/drawing/markup.h"
#include "core/gui/qt_canvas.h"
#include "core/messages/message_box.h"
#include "core/text/string_table.h"
#include "records/gui/controls/hint_window.h"
#include "records/gui/controls/qk_controls.h"
#include "records/lookups/lookup.h"
#include "records/lookups/lookup_drawing.h"

namespace hqz {

namespace {

constexpr TColor clWindowFrame = SysColor(6);
constexpr int kStrDeleteTabQuestion = 1762;
constexpr int kStrNewTab = 1763;
constexpr int kStrPredefinedTab = 1767;
constexpr int kDragScrollMs = 400;

// One drag at a time in the program: the press is not yet followed by a move.
bool pressNotMoved = false;

// Rounds halves to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundEven(double value) { return static_cast<int>(std::lrint(value)); }

// Column cut of a glyph bitmap holding several glyphs side by side.
TBitmap GlyphPart(const TBitmap& bitmap, int index, int width) {
  // A bitmap 32 wide with two glyphs is cut at width 16, so index 1 takes columns 16 to 31.
  TBitmap part(width, bitmap.Height(), clNone);
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < width; ++x) part.SetPixel(x, y, bitmap.Pixel(index * width + x, y));
  return part;
}

// The "&" accelerator of a line, upper case; 0 when none.
QChar AcceleratorOf(const std::string& line) {
  const QString text = ToQString(line);
  // Stops one short of the end, so a trailing "&" marks nothing.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u'&') continue;
    if (text[i + 1] == u'&') {
      // "&&" is a literal ampersand and both characters are passed over: "R&&D &Plan" gives P.
      ++i;
      continue;
    }
    return text[i + 1].toUpper();
  }
  return QChar();
}

}  // namespace

// Thrown by a handler while a tab is being selected, to send the selection to Position instead;
// SelectPosition catches it.
ESetTabError::ESetTabError(int32_t position)
    : Exception("Tab position " + std::to_string(position)), Position(position) {}

// MeasureCanvas draws on MeasureImage and has to go before the image is replaced. Shortcuts holds
// the ids grabbed for the letters in Accelerators, so the two change together.
struct TCustomQKTabSet0::TQtState {
  QPointer<QStackedWidget> Control;
  std::unique_ptr<QImage> MeasureImage;
  std::unique_ptr<TQtCanvas> MeasureCanvas;
  std::vector<int> Shortcuts;
  QString Accelerators;
  // The background pattern as drawn, made at the first paint after it changed.
  QImage Pattern;
};

TCustomQKTabSet0::TCustomQKTabSet0(QWidget* parent)
    : QWidget(parent),
      tabs_(this),
      selectedColor_(clBtnFace),
      unselectedColor_(cl3DLight),
      backgroundColor_(clBtnFace),
      qt_(std::make_unique<TQtState>()) {
  resize(185, 21);
  // The program's default font of its own, not the parent's.
  setFont(QApplication::font());
  setMouseTracking(true);
  // Qt doesn't erase the background before painting, so the painting has to cover the whole
  // widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  ApplyStyleEdges();
  CreateBitmaps();
}

TCustomQKTabSet0::~TCustomQKTabSet0() {
  if (hintPosition_ >= 0) HideQKHint();
}

// ---- the tabs ----

void TCustomQKTabSet0::SetTabs(const std::vector<std::string>& lines) {
  tabs_.Clear();
  tabs_.AddStrings(lines);
  // Reset first; if position 0 was selected before, SelectPosition(0) would otherwise take it for
  // no change and call no handler.
  selected_ = -1;
  visibleCount_ = -1;
  if (tabs_.Count() > 0) SelectPosition(0);
  update();
}

// Positions are places in the strip, tab indexes are the tabs' identifiers. The selection is kept
// as a position and converted at the interface.
int32_t TCustomQKTabSet0::TabIndex() const { return tabs_.PositionToTabIndex(selected_); }

void TCustomQKTabSet0::SetTabIndex(int32_t tabIndex) { SelectPosition(tabs_.TabIndexToPosition(tabIndex)); }

TTabObject* TCustomQKTabSet0::GetTabObject(int32_t tabIndex) { return tabs_.GetTabObject(tabIndex); }

// By the selected position: an identifier may well be beyond the line count.
TTabObject* TCustomQKTabSet0::GetSelectedTabObject() {
  return selected_ < 0 || selected_ >= tabs_.Count() ? nullptr : &tabs_.TabObjectAt(selected_);
}

int32_t TCustomQKTabSet0::TabIndexAtPos(QPoint point) { return tabs_.PositionToTabIndex(TabAtPos(point)); }

TTabObject* TCustomQKTabSet0::FindTabBySymbol(const std::string& symbol) { return tabs_.FindBySymbol(symbol); }

int32_t TCustomQKTabSet0::VisibleTabCount() {
  // -1 means not counted yet; InvalidateTabs sets it back to that whenever the tabs may have
  // changed.
  if (visibleCount_ < 0) {
    visibleCount_ = 0;
    for (int32_t i = 0; i < tabs_.Count(); ++i)
      if (tabs_.VisibleAt(i)) ++visibleCount_;
  }
  return visibleCount_;
}

std::string TCustomQKTabSet0::GetTabCaption(int32_t tabIndex) const { return tabs_.GetCaption(tabIndex); }

std::string TCustomQKTabSet0::GetTabHint(int32_t tabIndex) const { return tabs_.GetHint(tabIndex); }

const TBitmap* TCustomQKTabSet0::GetTabGlyph(int32_t tabIndex) { return GlyphAt(tabs_.TabIndexToPosition(tabIndex)); }

bool TCustomQKTabSet0::IsCustomizingAllowed() const {
  return ControlsGlobals().CustomizingWindowOpen ? AllowCustomizingOnCustomizing : AllowCustomizing;
}

// ---- the user's operations ----

bool TCustomQKTabSet0::InsertTab(int32_t position) {
  bool allow = true;
  std::string caption = LoadStr(kStrNewTab);
  // A position outside the list appends; the new tab, wherever it lands, is
  // the one named and selected.
  const int32_t at = position < 0 || position > tabs_.Count() ? tabs_.Count() : position;
  // The handler may refuse the tab or change its caption; nothing has been inserted at this point.
  if (OnInsertTab) OnInsertTab(*this, at, allow, caption);
  if (!allow) return false;
  tabs_.Insert(at, "|");
  TTabObject& tab = tabs_.TabObjectAt(at);
  tab.SetCaptionText(caption);
  // Lets the user delete the tab later, since DeleteTab keeps predefined ones.
  tab.Predefinied = false;
  SelectPosition(at);
  return true;
}

bool TCustomQKTabSet0::DeleteTab(int32_t position) {
  if (position < 0 || position >= tabs_.Count()) return false;
  bool allow = true;
  bool showDefaultMsg = true;
  // By clearing showDefaultMsg the handler skips the question below, for instance when it has
  // asked the user itself.
  if (OnDeleteTab) OnDeleteTab(*this, position, allow, showDefaultMsg);
  if (!allow) return false;
  // Copied for the messages while the tab still exists.
  const std::string caption = tabs_.CaptionAt(position);
  if (tabs_.TabObjectAt(position).Predefinied) {
    ShowErrorId(kStrPredefinedTab, {caption});
    // The tab is kept, yet the result is true. False stands for a position out of range, a refusal
    // by the handler or an answer other than yes.
    return true;
  }
  if (showDefaultMsg && AskYesNoId(kStrDeleteTabQuestion, {caption}) != idYes) return false;
  tabs_.Delete(position);
  update();
  return true;
}

bool TCustomQKTabSet0::MoveTab(int32_t from, int32_t to) {
  if (from == to || from < 0 || from >= tabs_.Count() || to < 0) return false;
  TFlagScope moving(moving_);
  bool allow = true;
  if (OnMoveTab) OnMoveTab(*this, from, to, allow);
  if (!allow) return false;
  // The handler has seen the target as it was asked for; the cut to the last position comes after
  // it. With five tabs a target of 5 becomes 4.
  to = std::min(to, tabs_.Count() - 1);
  tabs_.Move(from, to);
  SelectPosition(to);
  update();
  return true;
}

// ---- properties ----

void TCustomQKTabSet0::ApplyStyleEdges() {
  // The standard style fixes the margin at 9, the others just raise it to their least. Changing
  // from standard to flat therefore keeps 9. SetMargin applies the same limits and has to agree
  // with this.
  switch (style_) {
    case TTabStyle::tsStandard:
      edgeColor1_ = clWindowFrame;
      edgeColor2_ = clWindowFrame;
      margin_ = 9;
      break;
    case TTabStyle::tsEnhanced:
      edgeColor1_ = clWindowFrame;
      edgeColor2_ = clBtnShadow;
      margin_ = std::max(margin_, 4);
      break;
    case TTabStyle::tsFlat:
      edgeColor1_ = clBtnShadow;
      edgeColor2_ = clBtnShadow;
      margin_ = std::max(margin_, 1);
      break;
  }
}

void TCustomQKTabSet0::SetStyle(TTabStyle style) {
  if (style_ == style) return;
  style_ = style;
  ApplyStyleEdges();
  BuildEdgeImages();
  InvalidateTabs();
}

void TCustomQKTabSet0::SetPaintStyle(TPaintStyle style) {
  if (paintStyle_ == style) return;
  paintStyle_ = style;
  InvalidateTabs();
}

void TCustomQKTabSet0::SetTabHeight(int32_t height) {
  if (tabHeight_ == height) return;
  tabHeight_ = height;
  BuildEdgeImages();
  InvalidateTabs();
}

void TCustomQKTabSet0::SetStartMargin(int32_t margin) {
  if (startMargin_ == margin) return;
  startMargin_ = margin;
  InvalidateTabs();
}

void TCustomQKTabSet0::SetMargin(int32_t margin) {
  // Limited before the comparison, so a value that ends as the present one does nothing: 2 in the
  // enhanced style becomes 4.
  switch (style_) {
    case TTabStyle::tsStandard: margin = 9; break;
    case TTabStyle::tsEnhanced: margin = std::max(margin, 4); break;
    case TTabStyle::tsFlat: margin = std::max(margin, 1); break;
  }
  if (margin_ == margin) return;
  margin_ = margin;
  BuildEdgeImages();
  InvalidateTabs();
}

void TCustomQKTabSet0::SetSelectedColor(TColor color) {
  if (selectedColor_ == color) return;
  selectedColor_ = color;
  BuildEdgeImages();
  // A colour changes no widths, so a repaint is enough and the visible count stays valid.
  update();
}

void TCustomQKTabSet0::SetUnselectedColor(TColor color) {
  if (unselectedColor_ == color) return;
  unselectedColor_ = color;
  BuildEdgeImages();
  update();
}

void TCustomQKTabSet0::SetBackgroundColor(TColor color) {
  if (backgroundColor_ == color) return;
  backgroundColor_ = color;
  // The background lives in the pattern, not in the edge images, so that is what is rebuilt.
  RebuildPattern();
  update();
}

void TCustomQKTabSet0::SetDitherBackground(bool dither) {
  if (ditherBackground_ == dither) return;
  ditherBackground_ = dither;
  RebuildPattern();
  update();
}

void TCustomQKTabSet0::SetAutoScroll(bool autoScroll) {
  if (autoScroll_ == autoScroll) return;
  autoScroll_ = autoScroll;
  update();
}

void TCustomQKTabSet0::SetNumGlyphs(int32_t count) {
  // At least 1, because TabWidth and DrawGlyphBitmap divide by it.
  count = std::max(count, 1);
  if (numGlyphs_ == count) return;
  numGlyphs_ = count;
  InvalidateTabs();
}

void TCustomQKTabSet0::SetImages(const TImageList* images) {
  if (images_ == images) return;
  // Kept as a plain pointer: the image list must live as long as it is set here.
  images_ = images;
  InvalidateTabs();
}

void TCustomQKTabSet0::SetPicturesCat(TComponent* cat) {
  if (picturesCat_ == cat) return;
  picturesCat_ = cat;
  InvalidateTabs();
}

void TCustomQKTabSet0::SetPictureWidth(int32_t width) {
  if (pictureWidth_ == width) return;
  pictureWidth_ = width;
  InvalidateTabs();
}

void TCustomQKTabSet0::SetGlyphHMargin(int32_t margin) {
  margin = std::max(margin, 0);
  if (glyphHMargin_ == margin) return;
  glyphHMargin_ = margin;
  InvalidateTabs();
}

QStackedWidget* TCustomQKTabSet0::LinkedControl() const { return qt_->Control.data(); }

// Held in a QPointer, so LinkedControl answers null once the stack is destroyed.
void TCustomQKTabSet0::SetLinkedControl(QStackedWidget* control) { qt_->Control = control; }

void TCustomQKTabSet0::SetOwnHint(const std::string& hint) {
  ownHint_ = hint;
  // While the mouse is over a tab, hint_ is that tab's text and is left alone; TrackHint brings
  // the new hint in later.
  if (hintPosition_ < 0) hint_ = hint;
}

// ---- selection ----

void TCustomQKTabSet0::SelectPosition(int32_t position) {
  if (position == selected_ || tabs_.Count() == 0) return;
  position = std::clamp(position, 0, tabs_.Count() - 1);
  if (!tabs_.Usable(position)) {
    // The search goes forward first, but from the last position backward, as nothing follows it.
    position = FindUsableTab(position, position != tabs_.Count() - 1);
    if (position < 0) return;
  }
  const int32_t previous = selected_;
  // Set before the handlers run, so that they see the new selection. Each path that fails has to
  // put the previous one back.
  selected_ = position;
  try {
    if (CanChange(position)) {
      MakeSelectedVisible();
      // Still inside the try block: an exception from the click handler undoes the selection too,
      // although CanChange had agreed.
      FireClick();
      update();
    } else {
      selected_ = previous;
    }
  } catch (const ESetTabError& redirect) {
    // A redirect is taken without asking CanChange again and without a click. A position out of
    // range brings back the previous tab.
    selected_ = redirect.Position >= 0 && redirect.Position < tabs_.Count() ? redirect.Position : previous;
    update();
  } catch (const std::exception& error) {
    // Not passed on: the caller can tell a failure only from the unchanged selection.
    selected_ = previous;
    LogProgramEvent("Tab set " + FromQString(objectName()) + ": selecting tab " + std::to_string(position) +
                    " failed: " + error.what());
  } catch (...) {
    selected_ = previous;
    LogProgramEvent("Tab set " + FromQString(objectName()) + ": selecting tab " + std::to_string(position) +
                    " failed");
  }
}

int32_t TCustomQKTabSet0::FindUsableTab(int32_t position, bool forward) const {
  if (tabs_.Count() < 2) return -1;
  auto scan = [this](int32_t from, int32_t step) {
    for (int32_t i = from; i >= 0 && i < tabs_.Count(); i += step)
      if (tabs_.Usable(i)) return i;
    return int32_t{-1};
  };
  // Tries the wanted direction to its end and then the other. From position 2 of five tabs,
  // forward looks at 3, 4, 1, 0. The start itself isn't tried, so -1 means that no other tab is
  // usable.
  const int32_t first = forward ? scan(position + 1, 1) : scan(position - 1, -1);
  return first >= 0 ? first : (forward ? scan(position - 1, -1) : scan(position + 1, 1));
}

bool TCustomQKTabSet0::CanChange(int32_t position) {
  if (!isEnabled() || !tabs_.Usable(position)) return false;
  bool allow = true;
  const int32_t tabIndex = tabs_.PositionToTabIndex(position);
  // A handler takes the place of the linked control: with OnChange set the pages aren't turned
  // here. Without it, an index that has no page leaves the page as it is, and the change is still
  // allowed.
  if (OnChange) {
    OnChange(*this, tabIndex, allow);
  } else if (QStackedWidget* notebook = LinkedControl()) {
    if (tabIndex >= 0 && tabIndex < notebook->count()) notebook->setCurrentIndex(tabIndex);
  }
  return allow;
}

void TCustomQKTabSet0::FireClick() {
  if (OnClick) OnClick(*this);
}

int32_t TCustomQKTabSet0::MeasureTab(int32_t position, int32_t captionWidth) {
  // The caption's width is the proposal; without a handler, or if the handler leaves it alone, it
  // stands.
  int32_t width = captionWidth;
  if (OnMeasureTab) OnMeasureTab(*this, position, width);
  return width;
}

int32_t TCustomQKTabSet0::TabWidth(int32_t position) {
  if (!tabs_.VisibleAt(position)) return 0;
  // Measured at the widget's resolution, as it paints.
  const int dotsPerMeter = static_cast<int>(std::lround(logicalDpiY() / 0.0254));
  // Made anew when the resolution changes, for example on another screen; otherwise the pair is
  // reused for each measurement.
  if (!qt_->MeasureCanvas || qt_->MeasureImage->dotsPerMeterY() != dotsPerMeter) {
    qt_->MeasureCanvas.reset();
    qt_->MeasureImage = std::make_unique<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied);
    qt_->MeasureImage->setDotsPerMeterX(dotsPerMeter);
    qt_->MeasureImage->setDotsPerMeterY(dotsPerMeter);
    qt_->MeasureCanvas = std::make_unique<TQtCanvas>(qt_->MeasureImage.get());
  }
  TQtCanvas& canvas = *qt_->MeasureCanvas;
  canvas.Font = TabFont();
  const int32_t w = paintStyle_ == TPaintStyle::psGlyph || paintStyle_ == TPaintStyle::psPicture
                        ? 0
                        : MarkupTextWidth(canvas, tabs_.CaptionAt(position));
  auto glyphWidth = [&] {
    const TBitmap* glyph = GlyphAt(position);
    if (!glyph) return 0;
    if (pictureWidth_ > 0) return pictureWidth_;
    // One glyph's share plus 2 pixels: a bitmap 32 wide with two glyphs gives 18. A set picture
    // width replaces this.
    return RoundEven(static_cast<double>(glyph->Width()) / numGlyphs_) + 2;
  };
  auto pictureWidth = [&] {
    if (PictureAt(position).Empty()) return 0;
    // Pictures are square, 6 pixels less than the tab height. DrawTabPicture reckons in the same
    // way and must stay in step.
    return pictureWidth_ > 0 ? pictureWidth_ : tabHeight_ - 6;
  };
  switch (paintStyle_) {
    case TPaintStyle::psCaption: return w;
    case TPaintStyle::psGlyph: {
      const int gw = glyphWidth();
      // A tab with no glyph still gets 10 pixels, so that it can be seen and clicked.
      return gw == 0 ? 10 : gw;
    }
    // The glyph margin is counted even for a tab without a glyph.
    case TPaintStyle::psCaptionGlyph: return glyphWidth() + w + glyphHMargin_;
    case TPaintStyle::psPicture: {
      const int iw = pictureWidth();
      return iw == 0 ? 10 : iw;
    }
    case TPaintStyle::psCaptionPicture: return pictureWidth() + w + glyphHMargin_;
    case TPaintStyle::psOwnerDraw: return MeasureTab(position, MarkupTextWidth(canvas, tabs_.CaptionAt(position)));
  }
  return w;
}

int32_t TCustomQKTabSet0::LayoutTabs(int32_t startX, int32_t endX, int32_t firstIndex, bool* allFit) {
  layout_.clear();
  // Tabs in the standard style share one margin between neighbours; in the other styles each side
  // has its own.
  const int32_t gap = style_ == TTabStyle::tsStandard ? margin_ : 2 * margin_;
  int32_t x = startX;
  int32_t position = std::max(firstIndex, 0);
  int32_t laidOut = 0;
  int32_t lastVisibleFits = 1;
  // With startX 10, endX 100, gap 9 and three tabs of 40, the tabs start at 10 and 59. The next x,
  // 108, is past the end, so two are laid out and lastIndex_ is 1. With endX 110 the third gets an
  // entry as well but is cut off, and lastIndex_ stays 1.
  while (x <= endX && position < tabs_.Count()) {
    const int32_t width = TabWidth(position);
    // Hidden tabs get an entry of width 0 too, so entry n belongs to the tab n places after the
    // first. Values are limited to what 16 bits hold.
    layout_.push_back(
        {static_cast<uint16_t>(std::clamp(x, 0, 65535)), static_cast<uint16_t>(std::clamp(width, 0, 65535))});
    if (tabs_.VisibleAt(position)) {
      lastVisibleFits = x + width <= endX ? 1 : 0;
      laidOut += lastVisibleFits;
      x += width + gap;
    }
    ++position;
  }
  // The loop has gone one past the last tab it looked at; one more is taken off when the last
  // visible tab was cut.
  lastIndex_ = position - 1 - (lastVisibleFits ? 0 : 1);
  if (allFit) *allFit = position >= tabs_.Count() && lastVisibleFits;
  visibleOnScreen_ = laidOut;
  return laidOut;
}

void TCustomQKTabSet0::SetFirstIndex(int32_t position) {
  if (position < 0 || position >= tabs_.Count()) return;
  firstIndex_ = position;
  InvalidateTabs();
}

void TCustomQKTabSet0::MakeSelectedVisibleIn(int32_t availableWidth) {
  if (selected_ < 0 || !isVisible()) return;
  // Relies on the last layout: a tab up to lastIndex_ is in view already or lies to the left,
  // where it simply becomes the first.
  if (selected_ <= lastIndex_) {
    if (selected_ < firstIndex_) firstIndex_ = selected_;
    return;
  }
  // Walks back from the selected tab while there is room. With 200 pixels, margin 9, start margin
  // 0 and tabs of 50, each takes 59, three fit, and a selected tab 5 makes 3 the first. A tab too
  // wide by itself still becomes the first.
  int32_t rest = availableWidth;
  int32_t first = selected_;
  for (int32_t p = selected_; p >= 0; --p) {
    const int32_t w = TabWidth(p) + margin_;
    if (rest - w < startMargin_ + margin_) break;
    rest -= w;
    first = p;
  }
  firstIndex_ = first;
}

// ---- bitmaps ----

void TCustomQKTabSet0::CreateBitmaps() { RebuildPattern(); }

void TCustomQKTabSet0::FreeBitmaps() {
  pattern_ = TBitmap();
  qt_->Pattern = QImage();
}

void TCustomQKTabSet0::RebuildPattern() {
  const TColor colour = ColorToRGB(EffectiveBackgroundColor());
  // The side of 8 is also the step with which PaintBackground lays the tiles.
  pattern_ = TBitmap(8, 8, colour);
  if (ditherBackground_)
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        if (y % 2 == x % 2) pattern_.SetPixel(x, y, clWhite);
  // Drops the converted copy, so that the next paint makes it from the new pattern.
  qt_->Pattern = QImage();
}

TColor TCustomQKTabSet0::EffectiveUnselectedColor() const {
  // clNone stands for a colour derived from the button face, worked out at each call and so
  // following the system colours.
  return unselectedColor_ == clNone ? NearestScreenColor(ShiftColor(clBtnFace, 10, 10, 10)) : unselectedColor_;
}

TColor TCustomQKTabSet0::EffectiveBackgroundColor() const {
  return backgroundColor_ == clNone ? NearestScreenColor(ShiftColor(clBtnFace, 10, 10, 10)) : backgroundColor_;
}

// ---- tab list owner ----

void TCustomQKTabSet0::InvalidateTabs() {
  visibleCount_ = -1;
  // Deleted tabs must not leave the strip scrolled past its end.
  if (firstIndex_ >= tabs_.Count()) firstIndex_ = std::max(0, tabs_.Count() - 1);
  // During a batch the accelerators and the repaint wait. EndTabsUpdate just lowers the count, so
  // a refresh needs another call once it is back at zero.
  if (updating_ > 0) return;
  RefreshAccelerators();
  update();
}

void TCustomQKTabSet0::RepaintTabs() {
  if (updating_ == 0) update();
}

std::unique_ptr<TTabObject> TCustomQKTabSet0::NewTabObject(int32_t position) {
  std::unique_ptr<TTabObject> object;
  if (OnGetNewTabObject) OnGetNewTabObject(*this, position, object);
  // Null when there is no handler or the handler supplied nothing.
  return object;
}

void TCustomQKTabSet0::BeginTabsUpdate() { ++updating_; }

void TCustomQKTabSet0::EndTabsUpdate() {
  if (updating_ > 0) --updating_;
}

void TCustomQKTabSet0::RefreshAccelerators() {
  QString letters;
  for (int32_t i = 0; i < tabs_.Count(); ++i) {
    const QChar letter = AcceleratorOf(tabs_.Strings(i));
    // A letter used by several tabs is grabbed once; SelectAccelerator gives it to the first of
    // them.
    if (!letter.isNull() && !letters.contains(letter)) letters += letter;
  }
  // Called at each invalidation, so unchanged letters keep the shortcuts they have.
  if (letters == qt_->Accelerators) return;
  // The old ids are released before the new letters are grabbed; otherwise a letter in both sets
  // would be grabbed twice and its shortcut would become ambiguous.
  for (const int id : qt_->Shortcuts) releaseShortcut(id);
  qt_->Shortcuts.clear();
  qt_->Accelerators = letters;
  for (const QChar letter : letters)
    qt_->Shortcuts.push_back(grabShortcut(QKeySequence(Qt::ALT | QKeySequence(QString(letter))[0].key())));
}

bool TCustomQKTabSet0::SelectAccelerator(QChar letter) {
  for (int32_t i = 0; i < tabs_.Count(); ++i) {
    if (AcceleratorOf(tabs_.Strings(i)) != letter.toUpper()) continue;
    // False leaves the shortcut event to the base class. True means that a tab with the letter was
    // found, even if its selection was then refused.
    if (i == selected_) return false;
    SelectPosition(i);
    return true;
  }
  return false;
}

// ---- paint helpers ----

void TCustomQKTabSet0::PaintBackground(TCanvas& canvas, const TRect& rect) {
  if (pattern_.Empty()) return;
  auto* qtCanvas = dynamic_cast<TQtCanvas*>(&canvas);
  if (qtCanvas && qt_->Pattern.isNull()) qt_->Pattern = ToQImage(pattern_);
  // Tiles start at multiples of 8, not at the rectangle's corner, so that partial repaints join
  // up: a left edge of 13 starts at 8. Tiles can thus reach beyond the rectangle.
  for (int y = rect.Top - rect.Top % 8; y < rect.Bottom; y += 8)
    for (int x = rect.Left - rect.Left % 8; x < rect.Right; x += 8) {
      if (qtCanvas)
        qtCanvas->Painter().drawImage(QPoint(x, y), qt_->Pattern);
      else
        canvas.Draw(x, y, pattern_);
    }
}

const TBitmap* TCustomQKTabSet0::GlyphAt(int32_t position) {
  if (position < 0 || position >= tabs_.Count()) return nullptr;
  TTabObject& tab = tabs_.TabObjectAt(position);
  // The tab's own glyph comes before its image from the list; an index outside the list gives no
  // glyph.
  if (const TBitmap* glyph = tab.GetGlyph()) return glyph;
  const int32_t index = tab.GetImageIndex();
  if (images_ && index >= 0 && index < images_->Count()) return ImageListBitmap(*images_, index);
  return nullptr;
}

TItemPicture TCustomQKTabSet0::PictureAt(int32_t position) {
  if (position < 0 || position >= tabs_.Count()) return {};
  TItemPicture picture = tabs_.TabObjectAt(position).GetPicture();
  if (picture.Empty()) picture.Glyph = GlyphAt(position);
  return picture;
}

void TCustomQKTabSet0::DrawGlyphBitmap(TCanvas& canvas, TRect& rect, const TBitmap& glyph, bool enabled) {
  const int gw = RoundEven(static_cast<double>(glyph.Width()) / numGlyphs_);
  const int gh = glyph.Height();
  // With two or more glyphs the second is the disabled look. With a single one, the disabled look
  // is drawn from it by DrawBitmapDisabled below.
  const TBitmap part = GlyphPart(glyph, !enabled && numGlyphs_ >= 2 ? 1 : 0, gw);
  // A 16-pixel glyph in a height of 21 starts 2 down, as 2.5 rounds to 2. One taller than the tab
  // starts at its top, not above it.
  const int top = rect.Top + std::max(0, RoundEven((rect.Height() - gh) / 2.0));
  int left = rect.Left;
  if (pictureWidth_ > 0) {
    left += RoundEven((pictureWidth_ - gw) / 2.0);
    // The rectangle's left edge moves past the glyph, so the caller can draw the caption in what
    // is left.
    rect.Left += pictureWidth_ + glyphHMargin_;
  } else {
    rect.Left += gw + glyphHMargin_;
  }
  if (!enabled && numGlyphs_ < 2)
    DrawBitmapDisabled(canvas, left, top, part);
  else
    canvas.Draw(left, top, part, part.Pixel(0, gh - 1));
}

void TCustomQKTabSet0::DrawTabGlyph(TCanvas& canvas, TRect& rect, int32_t position, bool enabled) {
  if (const TBitmap* glyph = GlyphAt(position)) DrawGlyphBitmap(canvas, rect, *glyph, enabled);
}

void TCustomQKTabSet0::DrawTabPicture(TCanvas& canvas, TRect& rect, int32_t position, bool enabled) {
  const TItemPicture picture = PictureAt(position);
  // Without a picture object the glyph is drawn instead, by the same rules as in the glyph styles.
  if (!picture.Object) {
    if (picture.Glyph) DrawGlyphBitmap(canvas, rect, *picture.Glyph, enabled);
    return;
  }
  const int h = tabHeight_ - 6;
  const int w = pictureWidth_ > 0 ? pictureWidth_ : h;
  const int top = rect.Top + std::max(0, RoundEven((rect.Height() - h) / 2.0));
  const TRect area{rect.Left, top, rect.Left + w, top + h};
  DrawCatItemPicture(canvas, 0, area, enabled ? 0u : static_cast<uint32_t>(odDisabled), 0, "", picture, w);
  rect.Left += w + glyphHMargin_;
}

void TCustomQKTabSet0::DrawTabCaption(TCanvas& canvas, const TRect& rect, int32_t position) {
  // A copy, so that the caller's rectangle stays as it was whatever the drawing does to it.
  TRect r = rect;
  canvas.Brush.Style = TBrushStyle::bsClear;
  MarkupDrawText(canvas, tabs_.CaptionAt(position), -1, r, DT_CENTER | DT_SINGLELINE);
}

void TCustomQKTabSet0::DrawDropMarker(TCanvas& canvas, int x, int top, int height) {
  const int t = top;
  const int h = height;
  canvas.Pen.Color = clBlack;
  canvas.Pen.Style = TPenStyle::psSolid;
  canvas.Brush.Color = clBlack;
  canvas.Brush.Style = TBrushStyle::bsSolid;
  // An upright bar with flared ends, 5 pixels across from x; MarkerPlace leaves that much room at
  // the right edge.
  canvas.Polygon({{x, t},
                  {x + 2, t + 2},
                  {x + 2, t + h - 2},
                  {x, t + h},
                  {x + 5, t + h},
                  {x + 3, t + h - 2},
                  {x + 3, t + 2},
                  {x + 5, t},
                  {x, t}});
}

TFont TCustomQKTabSet0::TabFont() const { return ToEngineFont(font()); }

bool TCustomQKTabSet0::Dragging() const { return dragSource_ >= 0 && dragMoved_; }

// ---- mouse ----

void TCustomQKTabSet0::PressTab(QPoint point) {
  const int32_t position = TabAtPos(point);
  // A disabled tab is tested for here because SelectPosition would move on to the next usable one.
  if (position >= 0 && tabs_.EnabledAt(position)) SelectPosition(position);
}

int32_t TCustomQKTabSet0::DropTargetAt(QPoint point) {
  const int32_t position = TabAtPos(point);
  // The last 5 pixels mean the end, even over a tab: in a strip 300 wide, x = 296 gives Count().
  if (position >= 0 && point.x() < width() - 5) return position;
  // Count() means behind the last tab; -1, for a point within the start margin, means no target.
  return point.x() > startMargin_ ? tabs_.Count() : -1;
}

bool TCustomQKTabSet0::MarkerPlace(int32_t target, int& x, int& top, int& height) {
  TRect r;
  if (target < tabs_.Count()) {
    // A tab scrolled out of view has no place for a marker.
    if (target < firstIndex_ || target > lastIndex_) return false;
    r = TabRect(target);
    // Puts the marker into the gap before the tab, showing that the drop goes in front of it.
    x = r.Left - margin_ - 2;
  } else {
    int32_t last = -1;
    // Hidden tabs have no width to stand next to, so the last visible one is looked for.
    for (int32_t p = std::min(lastIndex_, tabs_.Count() - 1); p >= firstIndex_ && last < 0; --p)
      if (tabs_.VisibleAt(p)) last = p;
    if (last < 0) return false;
    r = TabRect(last);
    x = r.Right;
  }
  x = std::clamp(x, 0, std::max(0, width() - 5));
  top = r.Top;
  height = r.Height();
  return height > 0;
}

void TCustomQKTabSet0::SetDragCursor(bool inside, int32_t /*target*/) {
  setCursor(inside ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void TCustomQKTabSet0::StartCustomDrag(QPoint point) {
  if (!IsCustomizingAllowed() || selected_ < 0 || tabs_.Count() == 0) return;
  int32_t source = TabAtPos(point);
  if (source < 0) return;
  source = std::min(source, tabs_.Count() - 1);
  // A press on a disabled tab is ignored, also by the drag.
  if (!tabs_.EnabledAt(source)) return;
  // After PressTab the tab is normally selected already, and this returns at once. The drag is
  // armed even if the selection was refused.
  SelectPosition(source);
  dragSource_ = source;
  dragTarget_ = -1;
  dragMoved_ = false;
  pressNotMoved = true;
}

void TCustomQKTabSet0::ContinueCustomDrag(QPoint point) {
  if (!IsCustomizingAllowed() || dragSource_ < 0) return;
  if (pressNotMoved) {
    // The first move after the press is swallowed, so that a click that shakes a little doesn't
    // become a drag.
    pressNotMoved = false;
    return;
  }
  dragMoved_ = true;
  int32_t target = -1;
  if (rect().contains(point)) {
    target = DropTargetAt(point);
    // Targets are gaps between tabs. For tab 2, gaps 2 and 3 lie on either side of it and would
    // leave it where it is, so no marker is shown.
    if (target == dragSource_ || target == dragSource_ + 1) target = -1;
    SetDragCursor(true, target);
  } else {
    SetDragCursor(false, -1);
    if (!clickThrottle_.Active() && (point.x() < 0 || point.x() >= width())) {
      if (point.x() < 0)
        ScrollLeft();
      else
        ScrollRight();
      // The timer stops itself at its first tick and serves as a pause: while it runs, further
      // moves beyond the edge don't scroll.
      clickThrottle_.Start(kDragScrollMs, [this] { clickThrottle_.Stop(); });
    }
  }
  if (target != dragTarget_) {
    dragTarget_ = target;
    update();
  }
}

void TCustomQKTabSet0::FinishCustomDrag(QPoint point) {
  unsetCursor();
  // The drag's state is copied and cleared before anything else, because MoveTab and DeleteTab
  // call handlers and may ask the user; they must not find a drag still running.
  const int32_t source = dragSource_;
  const bool dragged = Dragging();
  const bool inside = rect().contains(point);
  dragSource_ = -1;
  dragMoved_ = false;
  pressNotMoved = false;
  clickThrottle_.Stop();
  if (dragTarget_ >= 0) {
    dragTarget_ = -1;
    update();
  }
  if (!dragged || source < 0) return;
  if (inside) {
    int32_t target = DropTargetAt(point);
    if (target == source || target == source + 1 || target < 0) return;
    // Taking the tab out shifts those behind it down by one: tab 1 dropped in gap 4 ends at
    // position 3. Dropped behind the last of five tabs, gap 5 becomes 4.
    if (source < target) --target;
    MoveTab(source, target);
  } else {
    // Dropping outside the strip asks for deletion, with the handler, the predefined check and the
    // question of DeleteTab.
    DeleteTab(source);
  }
}

void TCustomQKTabSet0::TrackHint(QPoint point, int32_t position) {
  // Runs at each mouse move; without this the hint would be hidden and shown again at every step
  // within a tab.
  if (position == hintPosition_) return;
  hintPosition_ = position;
  HideQKHint();
  hint_ = position >= 0 ? tabs_.HintAt(position) : ownHint_;
  // A tab without a hint shows the control's own.
  if (hint_.empty()) hint_ = ownHint_;
  // Below the pointer, as the program's other hints: a hint under the
  // pointer would take the mouse from the strip.
  if (position >= 0 && !hint_.empty()) ShowQKHint(mapToGlobal(point) + QPoint(0, 20), hint_, this);
}

void TCustomQKTabSet0::GuardedEvent(const std::function<void()>& handler) {
  // Handlers supplied from outside run in here, and Qt's event dispatch doesn't support exceptions
  // passing through it. After an error the rest of the handler is skipped.
  try {
    handler();
  } catch (const std::exception& error) {
    LogProgramEvent("Tab set " + FromQString(objectName()) + ": " + error.what());
  } catch (...) {
    LogProgramEvent("Tab set " + FromQString(objectName()) + ": unknown error");
  }
}

bool TCustomQKTabSet0::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    bool handled = false;
    const QKeySequence key = static_cast<QShortcutEvent*>(event)->key();
    GuardedEvent([&] {
      if (key.count() == 1) {
        const QString text = QKeySequence(key[0].key()).toString();
        // A letter key has a name of one character; longer names such as "F1" are no accelerators.
        if (text.size() == 1) handled = SelectAccelerator(text[0]);
      }
    });
    if (handled) return true;
  }
  // A tab's hint shows as soon as the mouse comes over it; the pause of the
  // mouse shows the control's own hint over no tab.
  if (HintRefused(event)) return true;
  if (event->type() == QEvent::ToolTip) {
    GuardedEvent([&] {
      const auto* help = static_cast<QHelpEvent*>(event);
      if (hintPosition_ < 0 && !ownHint_.empty()) ShowQKHint(help->globalPos() + QPoint(0, 20), ownHint_, this);
    });
    // Taken even when nothing is shown, so that Qt's own tool tip doesn't appear as well.
    return true;
  }
  return QWidget::event(event);
}

void TCustomQKTabSet0::paintEvent(QPaintEvent*) {
  GuardedEvent([this] {
    TQtCanvas canvas(this);
    canvas.Font = TabFont();
    PaintTabs(canvas);
    int x = 0;
    int top = 0;
    int height = 0;
    // Painted after the tabs, so that it lies on top of them.
    if (dragTarget_ >= 0 && MarkerPlace(dragTarget_, x, top, height)) DrawDropMarker(canvas, x, top, height);
  });
}

void TCustomQKTabSet0::mousePressEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  GuardedEvent([&] {
    // Selection comes first: StartCustomDrag refuses to arm a drag while no tab is selected.
    PressTab(point);
    StartCustomDrag(point);
  });
}

void TCustomQKTabSet0::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  GuardedEvent([&] {
    // While a button is held, moves from outside the widget arrive too; these count as over no
    // tab.
    TrackHint(point, rect().contains(point) ? TabAtPos(point) : -1);
    if (event->buttons() & Qt::LeftButton) ContinueCustomDrag(point);
  });
}

void TCustomQKTabSet0::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  GuardedEvent([&] { FinishCustomDrag(point); });
}

void TCustomQKTabSet0::leaveEvent(QEvent* event) {
  GuardedEvent([this] { TrackHint(QPoint(), -1); });
  QWidget::leaveEvent(event);
}

void TCustomQKTabSet0::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  GuardedEvent([this] {
    if (tabs_.Count() < 2) return;
    int32_t c = 0;
    int32_t x = startMargin_ + margin_;
    // Counts how many tabs from the first one on fit into the new width, hidden ones included with
    // their width of 0.
    for (int32_t p = 0; p < tabs_.Count(); ++p) {
      x += TabWidth(p) + margin_;
      if (x > width()) break;
      ++c;
    }
    // When more fit than were on screen, the strip moves to show the last ones: with ten tabs and
    // room for four the first becomes 6. If all fit, it is 0.
    if (c > visibleOnScreen_ || c == tabs_.Count()) firstIndex_ = tabs_.Count() - c;
    makeSelectedVisible_ = true;
    InvalidateTabs();
  });
}

void TCustomQKTabSet0::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  GuardedEvent([&] {
    if (event->type() == QEvent::PaletteChange) {
      // The bitmaps hold colours already resolved from the palette, so a repaint alone would show
      // the old ones.
      BuildEdgeImages();
      RebuildPattern();
      update();
    } else if (event->type() == QEvent::FontChange) {
      BuildEdgeImages();
      // Caption widths depend on the font, so the tabs have to be laid out again and not merely
      // repainted.
      InvalidateTabs();
    } else if (event->type() == QEvent::EnabledChange) {
      update();
    }
  });
}

}  // namespace hqz
