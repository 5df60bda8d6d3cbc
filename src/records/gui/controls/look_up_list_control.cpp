/*
 * Shows the items of a lookup as a grid of cells, either in a pop-up window that takes no focus or
 * in a placed control, and hands the chosen item's text to a callback. The base class does layout,
 * painting, mouse and keys by asking for items one at a time; the derived class answers from a
 * lookup, to which a small link object ties it. A change of style, font or lookup runs Layout,
 * whose cell sizes and row and column counts CellRect, HitTest and DrawCell rely on. Mouse and
 * keys move one shared hot item, which a click or Enter passes to Choose. Callbacks run there may
 * destroy the list, so weak pointers guard the steps after them.
 */
#include "records/gui/controls/look_up_list_control.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "core/base/core_globals.h"
#include "core/drawing/button_drawing.h"
#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "core/gui/qt_canvas.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/base/records_messages.h"
#include "records/gui/controls/hint_window.h"
#include "records/gui/controls/popup_look_up.h"
#include "records/lookups/actions_lookup.h"
#include "records/lookups/gdi_lookups.h"
#include "records/lookups/lookup_drawing.h"
#include "records/lookups/lookup_glyphs.h"

namespace hqz {

namespace {

int Round(double v) { return static_cast<int>(RoundHalfEven(v)); }
// Rounds up, so that a partly filled row or column still counts: 7 items in 3 columns give (7 + 2)
// / 3 = 3 rows. A divisor of zero or less gives 0.
int CeilDiv(int a, int b) { return b > 0 ? (a + b - 1) / b : 0; }

bool ShowsImage(TDisplayStyle style) { return IsGlyphStyle(style) || IsPictureStyle(style); }

// Pixels of the frame around the cells: none, a line, and for a pop-up a
// shadow (flat) or a raised edge (standard).
QMargins FrameOf(TLookUpListBorderStyle border, bool popUp, bool flat) {
  if (border == bsNone) return {0, 0, 0, 0};
  if (!popUp) return {1, 1, 1, 1};
  // The flat margins are wider on the right and bottom by the two pixels of the shadow; paintEvent
  // takes that difference to find where the outline ends.
  return flat ? QMargins(1, 1, 3, 3) : QMargins(2, 2, 2, 2);
}

}  // namespace

TCustomLookUpList::TCustomLookUpList(QWidget* parent, bool placed) : QWidget(parent), placed_(placed) {
  setFont(QApplication::font("QMenu"));
  // Without tracking, Qt sends move events only while a button is held, and the hot item would not
  // follow the pointer.
  setMouseTracking(true);
  resize(100, 100);
  if (!placed_) {
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // The keyboard focus stays where it was when a pop-up opens.
    setFocusPolicy(Qt::NoFocus);
  } else {
    setFocusPolicy(Qt::StrongFocus);
  }
}

TCustomLookUpList::~TCustomLookUpList() { PopUpDestroyed(this); }

// ---- properties ----

void TCustomLookUpList::SetDisplayStyle(TDisplayStyle style) {
  if (style == displayStyle_) return;
  displayStyle_ = style;
  RecreateWindow();
}

void TCustomLookUpList::SetColumns(uint16_t columns) {
  if (columns == columns_) return;
  columns_ = columns;
  RecreateWindow();
}

void TCustomLookUpList::SetAutoSize(bool on) {
  if (on == autoSize_) return;
  autoSize_ = on;
  RecreateWindow();
}

void TCustomLookUpList::SetStyle(TLookUpListStyle style) {
  if (style == style_) return;
  style_ = style;
  RecreateWindow();
}

void TCustomLookUpList::SetBorderStyle(TLookUpListBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  RecreateWindow();
}

// A width of zero or less fixes nothing: Layout then uses the width it measures from the items.
void TCustomLookUpList::SetPictureWidth(int32_t width) {
  fixedPictureWidth_ = width;
  RecreateWindow();
}

void TCustomLookUpList::SetItemHeight(int32_t height) {
  fixedItemHeight_ = height;
  RecreateWindow();
}

bool TCustomLookUpList::Flat() const {
  // An explicit style wins; only lsDefault follows the program-wide setting.
  return style_ == lsFlat || (style_ == lsDefault && CoreGlobals().DefaultItemStyleFlat);
}

// ---- items of the base ----

std::string TCustomLookUpList::Caption(int32_t index) const {
  // The edit entry has no item of its own: it sits at index Count(), just behind the last real
  // item. Other indexes get an empty text here.
  return GetAddEditItem() && index == Count() ? RemoveAccelChars(LoadStr(kStrLookUpEditEntry)) : std::string();
}

std::string TCustomLookUpList::Hint(int32_t index) const {
  return GetAddEditItem() && index == Count() ? LoadStr(kStrLookUpEditEntryHint) : std::string();
}

const TBitmap* TCustomLookUpList::Glyph(int32_t /*index*/) const { return SharedGlyph(kGlyphEditEntry); }

TItemPicture TCustomLookUpList::Picture(int32_t index) const { return {nullptr, Glyph(index)}; }

bool TCustomLookUpList::ItemEnabled(int32_t /*index*/) const { return isEnabled(); }

std::string TCustomLookUpList::CellText(int32_t index) const {
  switch (displayStyle_) {
    case dsCaption:
    case dsCaptionGlyph:
    case dsCaptionPicture: return Caption(index);
    case dsIdStr:
    case dsIdStrGlyph:
    case dsIdStrPicture: return IdStr(index);
    default: {
      // The styles not named above show the number; an item without one gets a blank cell rather
      // than the marker value.
      const int32_t id = Id(index);
      return id == kNoValueInt ? std::string() : std::to_string(id);
    }
  }
}

// ---- layout ----

void TCustomLookUpList::RecreateWindow() {
  // The layout comes first because painting reads the sizes it computes.
  Layout();
  update();
}

// Picks a column count that lets a pop-up of n items fit below its anchor, or above it if that is
// better. With a screen 1080 high, an anchor from 880 to 900, standard style and 50 cells of 100
// by 20, there are 176 pixels below: 8 rows, so 7 columns. That is 705 wide against 166 high, and
// above there are 876 pixels: 43 rows, so 2 columns.
int32_t TCustomLookUpList::AutomaticColumns(int32_t n) const {
  TRect anchor = AnchorRect;
  if (owner_) {
    const QPoint origin = owner_->mapToGlobal(QPoint(0, 0));
    // The owner is measured in screen coordinates, since the room above and below it is compared
    // with the screen's height.
    anchor = {origin.x(), origin.y(), origin.x() + owner_->width(), origin.y() + owner_->height()};
  }
  // With no anchor, or no cell height to divide by, there is nothing to fit to.
  if (anchor.Width() <= 0 || cellHeight_ <= 0) return 1;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const bool flat = Flat();
  const int edge = flat ? 6 : 4;
  const bool flatNoText = flat && !IsTextStyle(displayStyle_);
  const int below = screen.height() - anchor.Bottom - edge;
  const int above = anchor.Top - edge;
  // At least one row is assumed even if the room is less than a cell or negative, which keeps the
  // divisor above zero.
  auto columnsFor = [&](int room) { return CeilDiv(n, std::max(1, room / cellHeight_)); };
  auto widthOf = [&](int columns) { return columns * (flatNoText ? cellWidth_ - 1 : cellWidth_) + 5; };
  int columns = columnsFor(below);
  const int rows = CeilDiv(n, columns);
  // Goes above only if the block would be wider than high and there is more room there; a tall,
  // narrow list stays below.
  if (widthOf(columns) > rows * cellHeight_ + 6 && below < above) columns = columnsFor(above);
  // If even that is too wide for the screen, the anchor is ignored and nearly the full screen
  // height is used for rows.
  if (widthOf(columns) > screen.width()) columns = columnsFor(screen.height() - edge);
  return std::max(1, columns);
}

// Works in a fixed order: content sizes, then measuring callbacks, margins, column and row counts,
// and last the widget or cell width. Each step builds on the sums of the one before.
void TCustomLookUpList::Layout() {
  // Cleared first so that an empty list, which returns early below, leaves no old sizes behind:
  // HitTest then finds no cell and CellRect gives an empty rectangle.
  cellWidth_ = cellHeight_ = pictureWidth_ = pictureCellWidth_ = 0;
  rows_ = cols_ = 0;
  const int32_t n = ItemCount();
  const bool flat = Flat();
  const QMargins frame = FrameOf(borderStyle_, IsPopUp(), flat);
  setContentsMargins(frame);
  if (n == 0) return;

  // Text can be measured here on a one-pixel image, because Qt allows painting on a widget only
  // during its paint event.
  QImage scratch(1, 1, QImage::Format_ARGB32);
  TQtCanvas canvas(&scratch);
  canvas.Font = ToEngineFont(font());
  const bool ownMeasure = static_cast<bool>(OnMeasureItem);
  // The list's own handler takes precedence; the lookup measures only when there is none.
  const bool lookUpMeasure = !ownMeasure && LookUpMeasures();
  const bool image = ShowsImage(displayStyle_);
  const bool text = IsTextStyle(displayStyle_);

  if (IsGlyphStyle(displayStyle_)) {
    bool any = false;
    for (int32_t i = 0; i < n; ++i)
      if (const TBitmap* glyph = Glyph(i); glyph && !glyph->Empty()) {
        any = true;
        pictureWidth_ = std::max(pictureWidth_, glyph->Width());
        cellHeight_ = std::max(cellHeight_, glyph->Height());
      }
    // With no usable glyph in the whole list, the picture column still gets a size of 16 by 16.
    if (!any) pictureWidth_ = cellHeight_ = 16;
  } else if (IsPictureStyle(displayStyle_)) {
    if (pictureWidth_ == 0) pictureWidth_ = 30;
    cellHeight_ = std::max(cellHeight_, 30);
  }
  if (fixedPictureWidth_ > 0) pictureWidth_ = fixedPictureWidth_;
  // When text is shown, a fixed height acts as a minimum here: the text height below and the
  // measuring callbacks can still raise it.
  if (fixedItemHeight_ > 0) cellHeight_ = fixedItemHeight_;
  if (text) {
    for (int32_t i = 0; i < n; ++i) cellWidth_ = std::max(cellWidth_, MarkupTextWidth(canvas, CellText(i)));
    // The sample has a capital and a descender, so the row height does not depend on which letters
    // the items contain.
    cellHeight_ = std::max(cellHeight_, canvas.TextHeight("Wy"));
  }
  if (ownMeasure || lookUpMeasure) {
    // The results start from the sizes found so far and only grow, so all cells end up as large as
    // the largest one asked for.
    int32_t widest = cellWidth_, tallest = cellHeight_, widestPicture = pictureWidth_;
    for (int32_t i = 0; i < n; ++i) {
      int32_t tw = cellWidth_, ih = cellHeight_, pw = pictureWidth_;
      if (lookUpMeasure) {
        // The lookup starts from the fixed sizes, not from the measured ones that the list's own
        // handler receives.
        ih = fixedItemHeight_;
        pw = fixedPictureWidth_;
        LookUpMeasureItem(canvas, tw, ih, pw, i);
      } else {
        OnMeasureItem(this, canvas, displayStyle_, i, tw, ih, pw);
      }
      widest = std::max(widest, tw);
      tallest = std::max(tallest, ih);
      widestPicture = std::max(widestPicture, pw);
    }
    cellWidth_ = widest;
    cellHeight_ = tallest;
    pictureWidth_ = widestPicture;
    if (lookUpMeasure) {
      // Sizes fixed by the caller are put back, since the maximum over the items may have gone
      // beyond them.
      if (fixedItemHeight_ > 0) cellHeight_ = fixedItemHeight_;
      if (fixedPictureWidth_ > 0) pictureWidth_ = fixedPictureWidth_;
    }
  }
  // From here on the cell width covers picture and text together; the margins are added next.
  if (image) cellWidth_ += pictureWidth_;

  const int fontSize = canvas.Font.Size;
  // The text margins grow with the font: size 10 gives 10 / 5 + 1 = 3 on the left and 10 / 7 + 1 =
  // 2 on the right.
  leftTextMargin_ = fontSize / 5 + 1;
  rightTextMargin_ = fontSize / 7 + 1;
  pictureMargin_ = cellHeight_ / 32 + 1;
  const int textMargins = leftTextMargin_ + rightTextMargin_;
  if (flat) {
    if (image) {
      // For text 80 wide with a 16 by 16 glyph, font size 10 and a picture margin of 1, the width
      // is 96 + 2 + 5 + 4 = 107, of which the picture strip takes 16 + 2 + 4 = 22.
      cellWidth_ += 2 * pictureMargin_ + (text ? textMargins : 0) + 4;
      pictureCellWidth_ = pictureWidth_ + 2 * pictureMargin_ + 4;
    } else {
      cellWidth_ += textMargins + 1;
    }
    // Slim rows leave out the vertical padding only; the widths stay the same.
    if (!SlimRows) cellHeight_ += image ? 2 * pictureMargin_ + 4 : 4;
  } else {
    if (image) {
      cellWidth_ += 2 * pictureMargin_ + (text ? textMargins - 1 : 0);
      pictureCellWidth_ = pictureWidth_ + 2 * pictureMargin_;
    } else {
      cellWidth_ += textMargins + 1;
    }
    if (!SlimRows) cellHeight_ += image ? 2 * pictureMargin_ : 2;
  }
  if (borderStyle_ == bsEveryItem) {
    // Makes room for the lines to the right of and below each cell; DrawCell takes these three
    // pixels off again before drawing the content.
    cellWidth_ += 3;
    cellHeight_ += 3;
  }

  // A count of zero means automatic: one column for a placed list, a count fitted to the screen
  // for a pop-up.
  cols_ = columns_ > 0 ? columns_ : placed_ ? 1 : AutomaticColumns(n);
  rows_ = CeilDiv(n, cols_);

  // The size sums below are made for a single frame. Without a frame its two pixels go, and with
  // ruled cells three pixels go.
  const int d = borderStyle_ == bsSingle ? 0 : borderStyle_ == bsNone ? -2 : -3;
  const bool flatNoText = flat && !text;
  if (autoSize_ && placed_) {
    const int w = flatNoText ? cols_ * (cellWidth_ + 1) + 3 + d : cols_ * cellWidth_ + 4 + d;
    resize(w, rows_ * cellHeight_ + 4 + d);
  } else if (autoSize_) {
    TRect anchor = AnchorRect;
    if (owner_) anchor = {0, 0, owner_->width(), owner_->height()};
    // A pop-up narrower than its anchor is stretched to match it. With an anchor 205 wide and two
    // columns of 80, each cell becomes (205 - 5) / 2 = 100, and in standard style with a single
    // frame the pop-up is 200 + 5 = 205 wide.
    if (anchor.Width() > 0 && cols_ * cellWidth_ < anchor.Width())
      cellWidth_ = (anchor.Width() - 5) / cols_ + (flatNoText ? 1 : 0);
    const int w = flatNoText ? cols_ * (cellWidth_ + 1) + 5 + d
                  : flat     ? cols_ * cellWidth_ + 6 + d
                             : cols_ * cellWidth_ + 5 + d;
    resize(w, rows_ * cellHeight_ + 6 + d);
  } else {
    // Without automatic sizing the widget keeps its size and the columns share its width, so the
    // measured cell width is dropped. The measured height still holds.
    cellWidth_ = (width() - (IsPopUp() && flat ? 5 : 3)) / cols_ + (flatNoText ? 1 : 0);
    if (borderStyle_ == bsEveryItem) cellWidth_ += 3;
  }
}

// Items run down the first column, then down the next. With 3 rows and cells of 100 by 20, index 4
// is column 1, row 1, at left 101 and top 21. The result is relative to the inside of the frame,
// so callers working in widget coordinates must add the margins.
TRect TCustomLookUpList::CellRect(int32_t index) const {
  if (rows_ <= 0) return {};
  const int c = index / rows_;
  const int r = index - c * rows_;
  const bool flatNoText = Flat() && !IsTextStyle(displayStyle_);
  // Flat cells without text stand one pixel apart; HitTest and the width sums in Layout have to
  // count the same gap.
  const int left = flatNoText ? c * (cellWidth_ + 1) + 1 : c * cellWidth_ + 1;
  const int top = r * cellHeight_ + 1;
  return {left, top, left + cellWidth_, top + cellHeight_};
}

// Besides returning the index, this makes the item hot. Points outside the cells go to the nearest
// one. Expects coordinates inside the frame, like those of CellRect.
int32_t TCustomLookUpList::HitTest(int x, int y) {
  // Leaves the hot item as it was, so the mouse handlers see no change.
  if (IsPopUp() && !CurrentPopUp()) return 0;
  if (cellWidth_ == 0 || cellHeight_ == 0 || rows_ == 0) return -1;
  const bool flatNoText = Flat() && !IsTextStyle(displayStyle_);
  const int column = std::clamp((x - 1) / (flatNoText ? cellWidth_ + 1 : cellWidth_), 0, cols_ - 1);
  const int row = std::clamp(y / cellHeight_, 0, rows_ - 1);
  // The last column may be short: with 7 items in 3 rows, its third row would be index 8 and is
  // taken as the last item, 6.
  const int32_t index = std::min(row + column * rows_, ItemCount() - 1);
  SetHotItem(index);
  return index;
}

void TCustomLookUpList::SetHotItem(int32_t index) {
  // Repeated moves within one cell must not cause a repaint each time; -1 stands for no hot item.
  if (index == hotItem_) return;
  hotItem_ = index;
  update();
}

// ---- painting ----

TColor TCustomLookUpList::Background(bool hot) const { return LookUpItemColor(hot, Flat(), false); }

void TCustomLookUpList::paintEvent(QPaintEvent* event) {
  TQtCanvas canvas(this);
  canvas.Font = ToEngineFont(font());
  const bool flat = Flat();
  const QMargins frame = contentsMargins();
  // The frame: a line in the button text colour, with a grey shadow (flat)
  // or raised edges (standard).
  canvas.Brush = {Background(false), TBrushStyle::bsSolid};
  canvas.FillRect({0, 0, width(), height()});
  if (borderStyle_ != bsNone) {
    // Right and bottom margins exceed left and top only where there is a shadow, so this is the
    // whole widget in the other cases and two pixels less for a flat pop-up.
    const TRect outer{0, 0, width() - (frame.right() - frame.left()), height() - (frame.bottom() - frame.top())};
    if (flat) {
      canvas.Brush = {clGray, TBrushStyle::bsSolid};
      if (frame.right() > 1) {
        canvas.FillRect({outer.Right, 2, width(), height()});
        canvas.FillRect({2, outer.Bottom, width(), height()});
      }
      // The outline comes after the shadow and with a clear brush, so it neither gets covered nor
      // fills over the background.
      canvas.Pen = {clBtnText, 1, TPenStyle::psSolid};
      canvas.Brush.Style = TBrushStyle::bsClear;
      canvas.Rectangle(outer);
    } else {
      canvas.Pen = {clBtnHighlight, 1, TPenStyle::psSolid};
      canvas.Line({0, height() - 1}, {0, 0});
      canvas.Line({0, 0}, {width(), 0});
      canvas.Pen.Color = clBtnShadow;
      canvas.Line({width() - 1, 0}, {width() - 1, height()});
      canvas.Line({0, height() - 1}, {width(), height() - 1});
    }
  }
  // Moves the origin inside the frame, where the rectangles of CellRect begin; the clip below is
  // shifted by the same amount.
  canvas.Painter().translate(frame.left(), frame.top());
  const QRect clip = event->rect().translated(-frame.left(), -frame.top());
  // The right and bottom of a QRect are the last pixels inside it, whereas a TRect ends one past
  // them.
  const TRect clipRect{clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1};
  const int32_t n = ItemCount();
  for (int32_t i = 0; i < n; ++i) {
    const TRect r = CellRect(i);
    // Skipping cells outside the clip makes it cheap to update a single cell, as the actions timer
    // does.
    if (RectsIntersect(r, clipRect)) DrawCell(canvas, i);
  }
}

void TCustomLookUpList::DrawCell(TQtCanvas& canvas, int32_t index) {
  const bool flat = Flat();
  const bool everyItem = borderStyle_ == bsEveryItem;
  const bool hot = index == hotItem_;
  const bool enabled = ItemEnabled(index);
  const bool image = ShowsImage(displayStyle_);
  // A disabled item under the pointer keeps the normal background, so it does not look as if it
  // could be chosen.
  const TColor back = Background(hot && enabled);
  TRect cell = CellRect(index);
  if (everyItem) {
    cell.Right -= 3;
    cell.Bottom -= 3;
  }
  const TOwnerDrawState state = (hot ? TOwnerDrawState{odSelected} : 0) | (enabled ? 0 : TOwnerDrawState{odDisabled});
  const bool ownDraw = static_cast<bool>(OnDrawItem);
  const bool lookUpDraw = !ownDraw && LookUpDraws();
  const std::string text = IsTextStyle(displayStyle_) ? CellText(index) : std::string();
  const int textHeight = text.empty() ? cellHeight_ : MarkupTextHeight(canvas, text);
  // Centres the text. A cell 22 high with text 13 high gives 4.5, rounded to the even 4, less 1 =
  // 3; the drawing calls below add the 1 again.
  const int offset = Round((cellHeight_ - textHeight) / 2.0) - 1 - (everyItem ? 3 : 0);
  const TColor textColor = enabled ? LookUpItemTextColor(hot, flat, false) : clGrayText;
  const TBitmap* glyph = IsGlyphStyle(displayStyle_) ? Glyph(index) : nullptr;

  // Lets the list's handler or the lookup draw the text part. The shift moves the left edge
  // outwards, which only the lookup gets, and only in flat style.
  auto drawFunction = [&](const TRect& part, int shift) {
    TRect r = part;
    r.Left -= shift;
    if (ownDraw)
      OnDrawItem(this, canvas, displayStyle_, index, leftTextMargin_, r, laLeftJustify, state, pictureWidth_);
    else
      LookUpDrawItem(canvas, r, state, index);
  };

  if (flat) {
    if (image) {
      canvas.Brush = {hot && enabled ? back : clBtnFace, TBrushStyle::bsSolid};
      canvas.FillRect({cell.Left, cell.Top, cell.Left + pictureCellWidth_, cell.Bottom});
      const int inset = pictureMargin_ + 2;
      if (IsPictureStyle(displayStyle_)) {
        DrawCatItemPicture(
            canvas, 0, {cell.Left + inset, cell.Top + inset, cell.Left + inset + pictureWidth_, cell.Bottom - inset},
            state, 0, {}, Picture(index), pictureWidth_);
      } else if (glyph && !glyph->Empty()) {
        // Centres the glyph in the picture width, then moves it one pixel left: a 16 wide glyph in
        // 24 gives 4, then 3. A glyph wider than the space gives a negative value, which is left
        // alone.
        int half = Round((pictureWidth_ - glyph->Width()) / 2.0);
        if (half > 0) --half;
        const int x = cell.Left + inset + half;
        const int y = cell.Top + (cell.Height() - glyph->Height()) / 2 - (everyItem ? 1 : 0);
        if (enabled)
          canvas.Draw(x, y, *glyph, glyph->Pixel(0, glyph->Height() - 1));
        else
          DrawBitmapDisabled(canvas, x, y, *glyph);
      }
    }
    const TRect part{image ? cell.Left + pictureCellWidth_ : cell.Left + 1, cell.Top + 1, cell.Right - 1,
                     cell.Bottom - 1};
    canvas.Brush = {back, TBrushStyle::bsSolid};
    canvas.FillRect(part);
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Pen = {hot && enabled ? clHighlight : back, 1, TPenStyle::psSolid};
    // A hot item gets its highlight around the whole cell, picture included; otherwise the edge
    // around the text part is painted in the background colour. The clear brush keeps the picture
    // and the fill intact.
    canvas.Rectangle(hot && enabled ? cell : TRect{part.Left - 1, part.Top - 1, part.Right + 1, part.Bottom + 1});
    // Drawing callbacks start with a solid brush in the cell's background colour and the right
    // font colour; plain text clears the brush again below.
    canvas.Brush = {back, TBrushStyle::bsSolid};
    canvas.Font.Color = textColor;
    if (ownDraw || lookUpDraw) {
      drawFunction(part, lookUpDraw ? 1 : 0);
    } else if (!text.empty()) {
      canvas.Brush.Style = TBrushStyle::bsClear;
      MarkupTextOut(canvas, part.Left + leftTextMargin_, cell.Top + offset + 1, text);
    }
  } else {
    canvas.Brush = {back, TBrushStyle::bsSolid};
    canvas.FillRect(cell);
    canvas.Font.Color = textColor;
    const int textLeft = image ? cell.Left + pictureCellWidth_ : cell.Left;
    if (ownDraw || lookUpDraw) {
      drawFunction({textLeft, cell.Top, cell.Right, cell.Bottom}, 0);
    } else if (!text.empty()) {
      canvas.Brush.Style = TBrushStyle::bsClear;
      const int x = textLeft + leftTextMargin_;
      if (!enabled) {
        // Disabled text looks engraved: a light copy one pixel to the right and below, then the
        // grey text on top. The order matters, as the second covers the first.
        canvas.Font.Color = clBtnHighlight;
        MarkupTextOut(canvas, x + 1, cell.Top + offset + 2, text);
        canvas.Font.Color = clGrayText;
      }
      MarkupTextOut(canvas, x, cell.Top + offset + 1, text);
    }
    if (image) {
      const TRect box{cell.Left + pictureMargin_, cell.Top + pictureMargin_, cell.Left + pictureMargin_ + pictureWidth_,
                      cell.Bottom - 2 * pictureMargin_};
      if (IsPictureStyle(displayStyle_))
        DrawCatItemPicture(canvas, 0, box, state, 0, {}, Picture(index), pictureWidth_ - 1);
      else if (glyph && !glyph->Empty())
        DrawBitmapGlyph(canvas, box, *glyph, enabled);
    }
  }
  if (everyItem) {
    canvas.Pen = {clBtnText, 1, TPenStyle::psSolid};
    // Both lines lie outside the shortened cell, in the strip that Layout added for them.
    canvas.Line({cell.Left - 2, cell.Bottom + 1}, {cell.Right + 2, cell.Bottom + 1});
    canvas.Line({cell.Right + 1, cell.Top - 1}, {cell.Right + 1, cell.Bottom + 2});
  }
}

// ---- mouse and keys ----

void TCustomLookUpList::ShowHotHint() {
  if (hotItem_ < 0) {
    HideQKHint();
    return;
  }
  const std::string hint = Hint(hotItem_);
  // A blank hint still counts if it parses as an item hint; otherwise whatever hint is showing is
  // taken away.
  if (CoreGlobals().ShowHints && (ParseItemHint(hint) || !TrimStr(hint).empty()))
    ShowQKHint(QCursor::pos() + QPoint(0, 20), hint, this);
  else
    HideQKHint();
}

void TCustomLookUpList::mouseMoveEvent(QMouseEvent* event) {
  const int32_t before = hotItem_;
  // Mouse positions include the frame, cells do not, so the margins are taken off first.
  const QPoint p = event->position().toPoint() - QPoint(contentsMargins().left(), contentsMargins().top());
  HitTest(p.x(), p.y());
  // The hint changes only with the item, not with each small movement.
  if (hotItem_ != before) ShowHotHint();
}

void TCustomLookUpList::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  // While item help is up the hot item is kept, although the pointer leaves the list.
  if (!suspended_) SetHotItem(-1);
}

void TCustomLookUpList::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint() - QPoint(contentsMargins().left(), contentsMargins().top());
  // Finds the item again at the point of release, which may differ from the last one made hot by a
  // move.
  HitTest(p.x(), p.y());
  if (event->button() == Qt::LeftButton && hotItem_ >= 0 && hotItem_ < ItemCount() && ItemEnabled(hotItem_)) {
    Choose(hotItem_);
    // Nothing of the list is touched after Choose, since a callback may have destroyed it.
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

void TCustomLookUpList::keyPressEvent(QKeyEvent* event) {
  if (!KeyDown(event->key())) QWidget::keyPressEvent(event);
}

// Returns true if the key is used up and false if it should go on to the caller. Movement keys
// only set a target, which is limited and applied at the end.
bool TCustomLookUpList::KeyDown(int key) {
  const int32_t n = ItemCount();
  int32_t next = hotItem_;
  switch (key) {
    // Only Tab wraps around, from the last item to the first; the arrows stop at the ends.
    case Qt::Key_Tab: next = hotItem_ + 1 >= n ? 0 : hotItem_ + 1; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (hotItem_ >= 0 && hotItem_ < n && ItemEnabled(hotItem_))
        Choose(hotItem_);
      else
        SetHotItem(0);
      return true;
    // One column sideways is rows_ items. With 7 items in 3 rows, Right from 5 aims at 8 and is
    // limited to 6; Left from 1 aims at -2 and stops at 0.
    case Qt::Key_Left: next = hotItem_ - rows_; break;
    case Qt::Key_Right: next = hotItem_ + rows_; break;
    case Qt::Key_Up: next = hotItem_ - 1; break;
    case Qt::Key_Down: next = hotItem_ + 1; break;
    case Qt::Key_F1: {
      TCustomLookUpItem* item = hotItem_ >= 0 ? ItemObject(hotItem_) : nullptr;
      if (!item) return false;  // no item help: the key goes on
      const bool popUpShown = IsPopUp() && isVisible();
      // Showing help may run other code for a while, and the list may be gone when it returns; the
      // pointer then reads null.
      const QPointer<TCustomLookUpList> alive(this);
      bool shown = false;
      {
        // The block ends the suspension before the pop-up is shown again.
        TPopUpSuspension suspension(this);
        if (popUpShown) hide();
        suspended_ = true;
        HideQKHint();
        shown = item->ShowItemHelp(true);
      }
      // Returns before any member is used.
      if (!alive) return true;
      suspended_ = false;
      if (popUpShown) show();
      if (!shown) SetHotItem(0);
      return true;
    }
    default:
      if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z) ||
          (key >= Qt::Key_F1 && key <= Qt::Key_F12))
        return false;
      // Remaining keys, Escape for example, close a pop-up; a placed list just uses them up.
      if (IsPopUp()) ClosePopUp();
      return true;
  }
  // The inner maximum keeps the upper limit at 0 for an empty list, since std::clamp needs limits
  // in order.
  next = std::clamp(next, 0, std::max(0, n - 1));
  if (n > 0 && next != hotItem_) {
    SetHotItem(next);
    // A visible hint would belong to the item left behind.
    HideQKHint();
  }
  return true;
}

void TCustomLookUpList::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Cell sizes and margins come from the font, so they have to be measured again.
  if (event->type() == QEvent::FontChange) RecreateWindow();
}

// ---- choosing ----

void TCustomLookUpList::Choose(int32_t index) {
  // Hands over the text of a real item, or opens the editing for the entry behind the last one,
  // and then closes a pop-up. Without a handler, choosing a real item only closes the pop-up.
  TPopUpPause pause(this);
  if (OnSetText && index >= 0 && index < Count()) {
    std::string text;
    switch (LookUpReturnStr) {
      case rsCaption: {
        const std::string caption = ReturnCaption(index);
        // Only the part before the bar is returned: "Red|Dark red" gives "Red". Without a bar,
        // find gives npos and the whole caption is kept.
        text = caption.substr(0, caption.find('|'));
        break;
      }
      case rsHint: {
        const std::string hint = ReturnHint(index);
        const size_t bar = hint.find('|');
        // Here it is the part after the bar that counts: "Short|Longer text" gives "Longer text".
        text = TrimStr(bar == std::string::npos ? hint : hint.substr(bar + 1));
        break;
      }
      case rsId: text = std::to_string(Id(index)); break;
      case rsIdStr: text = ReturnIdStr(index); break;
      // The handler is still called, with an empty text.
      case rsNo: break;
    }
    const QPointer<TCustomLookUpList> alive(this);
    OnSetText(nullptr, text, TextPrefix);
    if (!alive) return;
  } else if (GetAddEditItem() && index == Count()) {
    EditItems();
  }
  if (IsPopUp()) ClosePopUp();
}

void TCustomLookUpList::ClosePopUp() {
  if (!IsPopUp()) return;
  hide();
  PopUpClosing(this);
  // Deletion waits for the event loop, because this is often reached from the list's own event
  // handlers, which still have to return through it.
  deleteLater();
}

// ---- TLookUpList ----

// Stands for the list among the lookup's clients: tells it of changes and
// of the lookup going away.
class TLookUpListLink : public TComponent, public ILookUpClient {
 public:
  explicit TLookUpListLink(TLookUpList& list) : list_(list) {}
  TCustomLookUp* LookUp = nullptr;  // not owned
  void LookUpChanged(TCustomLookUp&) override { list_.RecreateWindow(); }

 protected:
  void Notification(TComponent* component) override {
    TComponent::Notification(component);
    // Forgetting the pointer keeps the list's destructor and SetLookUp from calling RemoveClient
    // on a lookup that is gone.
    if (component == LookUp) LookUp = nullptr;
  }

 private:
  TLookUpList& list_;
};

namespace {
// Sets the lookup's drawing-in-list mark while the list asks for an item.
class TInList {
 public:
  explicit TInList(TCustomLookUp* lookUp) : lookUp_(lookUp) {
    if (lookUp_) {
      // The earlier value is kept so that nested use works: an inner guard puts back true, not
      // false, while the outer one is still active. A null lookup is allowed and does nothing.
      before_ = lookUp_->DrawingInList;
      lookUp_->DrawingInList = true;
    }
  }
  ~TInList() {
    if (lookUp_) lookUp_->DrawingInList = before_;
  }
  TInList(const TInList&) = delete;
  TInList& operator=(const TInList&) = delete;

 private:
  TCustomLookUp* lookUp_;
  bool before_ = false;
};
}  // namespace

TLookUpList::TLookUpList(QWidget* parent, bool placed)
    : TCustomLookUpList(parent, placed), link_(std::make_unique<TLookUpListLink>(*this)) {
  actionsTimer_.setInterval(100);
  connect(&actionsTimer_, &QTimer::timeout, this, &TLookUpList::ActionsTick);
}

// Polls the actions for their state, since a change there does not reach the list by itself, and
// repaints only cells whose recorded state has changed.
void TLookUpList::ActionsTick() {
  auto* actions = dynamic_cast<TActionsLookUp*>(LookUp());
  if (!actions || !isVisible()) return;
  for (int32_t i = 0; i < actions->ContainerCount(); ++i) {
    TActionContainer* container = actions->Container(i);
    ILookUpAction* action = container->Action();
    if (!action) continue;
    action->ActionUpdate();
    // A hidden action is shown as disabled rather than left out, so the cell positions stay the
    // same.
    const bool enabled = action->ActionEnabled() && action->ActionVisible();
    if (enabled == container->RecordedEnabled) continue;
    container->RecordedEnabled = enabled;
    const TRect cell = CellRect(i);
    // CellRect excludes the frame, so the margins are added to get widget coordinates.
    update(
        QRect(cell.Left + contentsMargins().left(), cell.Top + contentsMargins().top(), cell.Width(), cell.Height()));
  }
}

// Leaves the lookup's client list while the link still exists, and destroys an owned lookup only
// after the connection is cut.
TLookUpList::~TLookUpList() {
  if (link_->LookUp) link_->LookUp->RemoveClient(link_.get());
  link_->LookUp = nullptr;
  ownLookUp_.reset();
}

TCustomLookUp* TLookUpList::LookUp() const { return link_->LookUp; }

// Does not take ownership; AdoptLookUp does. Null is allowed and leaves an empty list.
void TLookUpList::SetLookUp(TCustomLookUp* lookUp) {
  if (lookUp == link_->LookUp) return;
  if (link_->LookUp) link_->LookUp->RemoveClient(link_.get());
  link_->LookUp = lookUp;
  if (lookUp) {
    lookUp->AddClient(link_.get());
    // Has to be set before the layout below, which reads it for the row height.
    SlimRows = lookUp->GetSlimRows();
  }
  // Only placed lists poll their actions; a pop-up leaves the timer stopped.
  if (!IsPopUp() && dynamic_cast<TActionsLookUp*>(lookUp))
    actionsTimer_.start();
  else
    actionsTimer_.stop();
  RecreateWindow();
}

void TLookUpList::AdoptLookUp(std::unique_ptr<TCustomLookUp> lookUp) {
  // Disconnects first, because the assignment below destroys a previously owned lookup.
  SetLookUp(nullptr);
  ownLookUp_ = std::move(lookUp);
  SetLookUp(ownLookUp_.get());
}

bool TLookUpList::GetAddEditItem() const { return LookUp() && LookUp()->GetAddEditItem(); }

// Without a lookup the count is 0, so the range checks in the methods below also rule out a null
// lookup. The edit entry is not counted.
int32_t TLookUpList::Count() const { return LookUp() ? LookUp()->Count() : 0; }

TCustomLookUpItem* TLookUpList::ItemObject(int32_t index) const {
  if (index < 0 || index >= Count()) return nullptr;
  TInList inList(LookUp());
  return LookUp()->Items(index);
}

std::string TLookUpList::Caption(int32_t index) const {
  // Indexes outside the items go to the base, which knows the edit entry.
  if (index < 0 || index >= Count()) return TCustomLookUpList::Caption(index);
  TInList inList(LookUp());
  TCustomLookUpItem* item = LookUp()->Items(index);
  return item ? RemoveAccelChars(item->GetCaption()) : std::string();
}

std::string TLookUpList::Hint(int32_t index) const {
  if (index < 0 || index >= Count()) return TCustomLookUpList::Hint(index);
  TCustomLookUpItem* item = LookUp()->Items(index);
  return item ? item->GetHint() : std::string();
}

std::string TLookUpList::IdStr(int32_t index) const {
  if (index < 0 || index >= Count()) return TCustomLookUpList::IdStr(index);
  TCustomLookUpItem* item = LookUp()->Items(index);
  return item ? item->GetIdStr() : std::string();
}

int32_t TLookUpList::Id(int32_t index) const {
  if (index < 0 || index >= Count()) return TCustomLookUpList::Id(index);
  TCustomLookUpItem* item = LookUp()->Items(index);
  // A missing item gives the no-value number, which CellText shows as blank.
  return item ? item->GetId() : kNoValueInt;
}

const TBitmap* TLookUpList::Glyph(int32_t index) const {
  if (index < 0 || index >= Count()) return TCustomLookUpList::Glyph(index);
  TInList inList(LookUp());
  TCustomLookUpItem* item = LookUp()->Items(index);
  // Null is a valid answer: layout and drawing test for it.
  return item ? item->GetGlyph() : nullptr;
}

TItemPicture TLookUpList::Picture(int32_t index) const {
  if (index < 0 || index >= Count()) return TCustomLookUpList::Picture(index);
  TInList inList(LookUp());
  TCustomLookUpItem* item = LookUp()->Items(index);
  return item ? item->GetPicture() : TItemPicture{};
}

bool TLookUpList::ItemEnabled(int32_t index) const {
  if (index < 0 || index >= Count()) return TCustomLookUpList::ItemEnabled(index);
  TCustomLookUpItem* item = LookUp()->Items(index);
  // A missing item counts as disabled and so cannot be chosen.
  return isEnabled() && item && item->GetEnabled();
}

// Starts from the base texts and lets the lookup's handler change any of them. The calls name the
// base class explicitly, since the overrides below call this method and would recurse without end.
// The handler runs once for each of those calls.
void TLookUpList::ReturnTexts(int32_t index, std::string& caption, std::string& hint, std::string& idStr) const {
  caption = TCustomLookUpList::ReturnCaption(index);
  hint = TCustomLookUpList::ReturnHint(index);
  idStr = TCustomLookUpList::ReturnIdStr(index);
  if (LookUp() && LookUp()->OnBeforeLookUpSetText)
    LookUp()->OnBeforeLookUpSetText(*LookUp(), index, caption, hint, idStr);
}

std::string TLookUpList::ReturnCaption(int32_t index) const {
  std::string caption, hint, idStr;
  ReturnTexts(index, caption, hint, idStr);
  return caption;
}

std::string TLookUpList::ReturnHint(int32_t index) const {
  std::string caption, hint, idStr;
  ReturnTexts(index, caption, hint, idStr);
  return hint;
}

std::string TLookUpList::ReturnIdStr(int32_t index) const {
  std::string caption, hint, idStr;
  ReturnTexts(index, caption, hint, idStr);
  return idStr;
}

void TLookUpList::EditItems() {
  if (!LookUp()) return;
  // The owner's text: that of an edit, a label, a button or a combo box.
  const QWidget* owner = OwnerControl() ? OwnerControl() : parentWidget();
  const QVariant text = !owner ? QVariant() : owner->property("text").isValid() ? owner->property("text")
                                                                                : owner->property("currentText");
  LookUp()->EditItems(link_.get(), OnSetText, EditText, FromQString(text.toString()));
}

void TLookUpList::Choose(int32_t index) {
  // The edit entry is dealt with here, so the base never gets to it for this list.
  if (GetAddEditItem() && index >= Count()) {
    const QPointer<TLookUpList> alive(this);
    EditItems();
    if (alive && IsPopUp()) ClosePopUp();
    return;
  }
  if (const auto* colours = dynamic_cast<const TColorLookUp*>(LookUp());
      colours && colours->IsCustomColorIndex(index)) {
    // A custom colour has to be picked before it can be returned, so this opens the editing
    // instead of passing on the item's text.
    TPopUpPause pause(this);
    // A pop-up is created to stay on top; it is lowered for the editing and closed only after
    // EditItems returns.
    if (IsPopUp()) lower();
    const QPointer<TLookUpList> alive(this);
    EditItems();
    if (alive && IsPopUp()) ClosePopUp();
    return;
  }
  auto* actions = dynamic_cast<TActionsLookUp*>(LookUp());
  // Recorded before the base runs its handler, after which neither the list nor its lookup can be
  // taken for granted.
  if (LookUp() && OnSetText && index >= 0 && index < Count()) LookUp()->SetLastChosenText(Caption(index));
  const QPointer<TLookUpList> alive(this);
  TCustomLookUpList::Choose(index);
  // The action runs last, after the pop-up has closed, and only if the handler left both the list
  // and its lookup in place. A closed pop-up still exists here, as its deletion is deferred.
  if (alive && actions && LookUp() == actions) actions->ExecuteItem(index);
}

bool TLookUpList::LookUpMeasures() const {
  // Either the lookup's draw style or a handler of its own is enough; LookUpDraws follows the same
  // pattern for drawing.
  return LookUp() && (LookUp()->GetDrawStyle() == ldsLookUpDraw || LookUp()->OnMeasureItem);
}

bool TLookUpList::LookUpDraws() const {
  return LookUp() && (LookUp()->GetDrawStyle() == ldsLookUpDraw || LookUp()->OnDrawItem);
}

void TLookUpList::LookUpMeasureItem(TCanvas& canvas, int32_t& textWidth, int32_t& itemHeight, int32_t& pictureWidth,
                                    int32_t index) {
  TInList inList(LookUp());
  // The lookup takes the three sizes in the opposite order to this method. Called only when
  // LookUpMeasures is true, so there is a lookup.
  LookUp()->MeasureItem(this, canvas, pictureWidth, itemHeight, textWidth, index, GetDisplayStyle());
}

void TLookUpList::LookUpDrawItem(TCanvas& canvas, const TRect& rect, TOwnerDrawState state, int32_t index) {
  TInList inList(LookUp());
  LookUp()->DrawItem(this, canvas, PictureCellWidth(), state, laLeftJustify, rect, 2, index, GetDisplayStyle());
}

}  // namespace hqz
