/*
 * Implements a read-only variant of Qt's check box and a check box that paints itself and handles
 * its own mouse, keyboard and grouping. User input on the painted box ends in DoClick and Click,
 * which toggle through SetChecked; that in turn unchecks the group's other boxes through
 * ButtonPressed. Painting goes through DrawBox into one static image that the painted boxes share,
 * and from there to the widget. With AutoSize on, changes of caption, pictures or font measure the
 * box again.
 */
#include "controls/gui/checks/qk_check_box.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "controls/gui/checks/check_box_strip.h"
#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "core/gui/qt_canvas.h"
#include "core/messages/message_box.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {
namespace {

QImage& PaintBuffer() {
  static QImage buffer;
  return buffer;
}

// The buffer at least as large as the size, its old size kept where larger.
QImage& GrowPaintBuffer(const QSize& size) {
  QImage& buffer = PaintBuffer();
  // Each side grows on its own: a 100 x 17 buffer asked for 60 x 30 becomes 100 x 30. The old
  // pixels are dropped, so a caller has to paint its whole area after this call.
  if (buffer.width() < size.width() || buffer.height() < size.height())
    buffer =
        QImage(std::max(buffer.width(), size.width()), std::max(buffer.height(), size.height()), QImage::Format_RGB32);
  return buffer;
}

TBitmap StripCellBitmap(const TBitmap& strip, int cell) {
  // Cells are square, so the strip's height is also the cell's width: cell 9 of an 18 pixel strip
  // is copied from x = 162 on.
  const int side = strip.Height();
  TBitmap bitmap(side, side, kCheckBoxStripBackground);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) bitmap.SetPixel(x, y, strip.Pixel(cell * side + x, y));
  return bitmap;
}

}  // namespace

const QImage& CheckBoxPaintBuffer() { return PaintBuffer(); }

// ---- Qt's check box ----

TQKCustomCheckBox::TQKCustomCheckBox(QWidget* parent) : QCheckBox(parent) {}

// A refused hint event counts as handled and does not reach Qt's check box.
bool TQKCustomCheckBox::event(QEvent* event) { return HintRefused(event) || QCheckBox::event(event); }

void TQKCustomCheckBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && WidgetF1Hint(*this)) return event->accept();
  QCheckBox::keyPressEvent(event);
}

void TQKCustomCheckBox::nextCheckState() {
  // Qt calls this when the user clicks, so skipping it keeps the state, while setChecked from code
  // still works on a read-only box.
  if (!ReadOnly) QCheckBox::nextCheckState();
}

// ---- the painted check box ----

TQKCustomExtCheckBox::TQKCustomExtCheckBox(QWidget* parent)
    : QWidget(parent), FontColor(clWindowText), color_(clBtnFace) {
  // Tells Qt not to erase the background first; paintEvent must therefore cover every pixel of the
  // widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  resize(100, 17);
}

void TQKCustomExtCheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  // Refusal concerns unchecking a grouped box: a positive group refuses it while AllowAllUp is
  // off, a negative one always. Checking is never refused, nor is any change in group 0.
  const bool refused = GroupIndex != 0 && checked_ && !(GroupIndex > 0 && AllowAllUp);
  if (!refused) {
    checked_ = checked;
    update();
    // Only direct children of the same parent are told, and only in a positive group; the sender
    // is among them and skips itself.
    if (GroupIndex > 0 && checked_ && parentWidget())
      for (QObject* child : parentWidget()->children())
        if (auto* box = qobject_cast<TQKCustomExtCheckBox*>(child)) box->ButtonPressed(GroupIndex, *this);
  }
  // Reached after a refused change too, so OnClick can fire with the state unchanged.
  if (clicksOn_ && OnClick) OnClick();
}

void TQKCustomExtCheckBox::ButtonPressed(int groupIndex, TQKCustomExtCheckBox& sender) {
  // A read-only box keeps its check, so a group can show two checked boxes. The state is set
  // directly, since SetChecked could refuse it under AllowAllUp and would fire OnClick.
  if (groupIndex != GroupIndex || &sender == this || ReadOnly || !checked_) return;
  checked_ = false;
  update();
}

void TQKCustomExtCheckBox::SetAutoSize(bool on) {
  autoSize_ = on;
  if (on) Remeasure();
}

void TQKCustomExtCheckBox::SetAlignment(TQKCBAlignment alignment) {
  alignment_ = alignment;
  update();
}

void TQKCustomExtCheckBox::SetGlyphChecked(const TBitmap& glyph) {
  glyphChecked_ = glyph;
  if (autoSize_) Remeasure();
  update();
}

void TQKCustomExtCheckBox::SetGlyphUnChecked(const TBitmap& glyph) {
  glyphUnChecked_ = glyph;
  if (autoSize_) Remeasure();
  update();
}

void TQKCustomExtCheckBox::SetStyle(int style) {
  // Clamped to the strip of this moment. The strip's cells share one size, so no new measuring is
  // needed.
  style_ = ClampCheckBoxStyle(style, CheckBoxStrip());
  update();
}

void TQKCustomExtCheckBox::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (autoSize_) Remeasure();
  update();
}

void TQKCustomExtCheckBox::SetColor(TColor color) {
  color_ = color;
  update();
}

void TQKCustomExtCheckBox::Click() {
  // Holds back the OnClick of SetChecked, so that it fires once below, also for a read-only box or
  // a refused change. Handlers run in the order OnClick, OnChange, and OnChange comes even when
  // the state stayed. An OnClick handler must leave the box alive, as its members are used
  // afterwards.
  clicksOn_ = false;
  if (!ReadOnly) SetChecked(!checked_);
  clicksOn_ = true;
  if (OnClick) OnClick();
  if (focusPolicy() != Qt::NoFocus && isVisible()) setFocus(Qt::MouseFocusReason);
  if (OnChange) OnChange(*this, checked_);
}

// Mouse and space bar come through this virtual method, so an override can wrap them; a direct
// Click call passes it by.
void TQKCustomExtCheckBox::DoClick() { Click(); }

TSize TQKCustomExtCheckBox::GlyphSize() const {
  const int side = CheckBoxStrip().Height();
  // A missing picture counts with the strip's side, and the larger of both states wins, so the
  // caption does not shift on a toggle. A 24 x 16 checked picture alone beside an 18 pixel strip
  // gives 24 x 18.
  auto w = [side](const TBitmap& g) { return g.Empty() ? side : g.Width(); };
  auto h = [side](const TBitmap& g) { return g.Empty() ? side : g.Height(); };
  return {std::max(w(glyphChecked_), w(glyphUnChecked_)), std::max(h(glyphChecked_), h(glyphUnChecked_))};
}

TSize TQKCustomExtCheckBox::MeasureSize(TCanvas& canvas) const {
  canvas.Font = ToEngineFont(font());
  const TSize glyph = GlyphSize();
  // With an 18 pixel glyph and a 40 pixel caption the width is 18 + 2 + 40 + 2 = 62. The height
  // comes from a fixed sample text, so it does not depend on the caption.
  return {glyph.cx + 2 + MarkupTextWidth(canvas, caption_) + 2, std::max(glyph.cy, canvas.TextHeight("Wg") + 2)};
}

void TQKCustomExtCheckBox::Remeasure() {
  // Measuring needs a canvas for the font but draws nothing, so one pixel is enough.
  QImage scratch(1, 1, QImage::Format_RGB32);
  TQtCanvas canvas(&scratch);
  const TSize size = MeasureSize(canvas);
  resize(size.cx, size.cy);
}

int TQKCustomExtCheckBox::StripCell() const {
  const int state = (checked_ ? 1 : 0) + (isEnabled() ? 0 : 2);
  return (style_ - 1) * 4 + state;
}

TRect TQKCustomExtCheckBox::DrawBox(TCanvas& canvas) const {
  const int w = width(), h = height();
  canvas.Brush = {color_, TBrushStyle::bsSolid};
  canvas.FillRect({0, 0, w, h});

  const TSize glyph = GlyphSize();
  // taRightJustify means the caption stands right of the box, which puts the box at the left edge.
  // Just Left and Top are used below.
  const TRect glyphRect{alignment_ == TQKCBAlignment::taRightJustify ? 0 : w - glyph.cx, (h - glyph.cy) / 2, 0, 0};
  const TBitmap& own = checked_ ? glyphChecked_ : glyphUnChecked_;
  const TBitmap& strip = CheckBoxStrip();
  TBitmap picture;
  // An own picture for the current state goes first. The strip is checked for the style again, as
  // it may have been replaced since SetStyle; otherwise the picture stays empty and no box is
  // drawn.
  if (!own.Empty())
    picture = own;
  else if (StripStyleCount(strip) >= style_)
    picture = StripCellBitmap(strip, StripCell());
  // The smaller picture is centred in the common glyph area. The bottom left pixel gives the
  // colour to leave out; in the drawn strip no look reaches that corner, so it is the background.
  if (!picture.Empty())
    canvas.Draw(glyphRect.Left + (glyph.cx - picture.Width()) / 2, glyphRect.Top + (glyph.cy - picture.Height()) / 2,
                picture, picture.Pixel(0, picture.Height() - 1));

  canvas.Font = ToEngineFont(font());
  canvas.Font.Color = FontColor;
  const int tw = MarkupTextWidth(canvas, caption_);
  const int th = MarkupTextHeight(canvas, caption_);
  const int mid = (h - th) / 2;
  // For width 62, glyph 18 and text 40 the rectangle runs from 20 to min(64, 62) = 62; less one
  // pixel on each side, exactly 40 remain for the text.
  TRect r = alignment_ == TQKCBAlignment::taRightJustify
                ? TRect{glyph.cx + 2, mid - 1, std::min(glyph.cx + tw + 6, w), mid + 1 + th}
                : TRect{0, mid - 2, std::min(tw + 2, w - glyph.cx - 2), mid + 2 + th};
  r.Top = std::max(r.Top, 0);
  r.Bottom = std::min(r.Bottom, h);

  canvas.Brush.Style = TBrushStyle::bsClear;
  const TRect inner{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
  if (!isEnabled()) {
    // The white copy lies one pixel right and down and must come first, so that the grey text
    // covers it and leaves an engraved edge.
    TRect engraved{inner.Left + 1, inner.Top + 1, inner.Right + 1, inner.Bottom + 1};
    canvas.Font.Color = clWhite;
    DrawMarkupTextRect(canvas, caption_, engraved, kMarkupAlignLeft, DT_SINGLELINE, 1.0);
    canvas.Font.Color = clGrayText;
  }
  TRect place = inner;
  DrawMarkupTextRect(canvas, caption_, place, kMarkupAlignLeft, DT_SINGLELINE, 1.0);
  return r;
}

bool TQKCustomExtCheckBox::event(QEvent* event) {
  if (HintRefused(event)) return true;
  // The dotted frame depends on the focus, so both changes need a repaint.
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) update();
  return QWidget::event(event);
}

void TQKCustomExtCheckBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) update();
  if (event->type() == QEvent::FontChange && autoSize_) Remeasure();
  QWidget::changeEvent(event);
}

void TQKCustomExtCheckBox::paintEvent(QPaintEvent*) {
  QImage& buffer = GrowPaintBuffer(size());
  {
    // The block ends the canvas's life before the buffer is drawn to the widget.
    TQtCanvas canvas(&buffer);
    const TRect caption = DrawBox(canvas);
    if (hasFocus() && !caption_.empty()) {
      QPainter& painter = canvas.Painter();
      painter.setPen(QPen(ToQColor(FontColor), 1, Qt::DotLine));
      painter.setBrush(Qt::NoBrush);
      // Qt's drawRect with a one pixel pen covers one pixel more than the given size, hence the -
      // 1.
      painter.drawRect(caption.Left, caption.Top, caption.Width() - 1, caption.Height() - 1);
    }
  }
  // The buffer can be larger than this box, so only the box's own part is copied.
  QPainter(this).drawImage(0, 0, buffer, 0, 0, width(), height());
}

void TQKCustomExtCheckBox::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void TQKCustomExtCheckBox::mouseReleaseEvent(QMouseEvent* event) {
  // A click needs the left press and the release inside the box; dragging out before the release
  // cancels it.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) DoClick();
}

void TQKCustomExtCheckBox::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends press, release, double click, release. The second click runs here at once, and the
  // cleared flag keeps the last release from adding a third.
  pressed_ = false;
  event->accept();
  if (event->button() == Qt::LeftButton) DoClick();
}

void TQKCustomExtCheckBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && WidgetF1Hint(*this)) return event->accept();
  // Swallowed here because the space bar clicks on release; auto-repeated releases are passed over
  // there, so holding the key does not toggle repeatedly.
  if (event->key() == Qt::Key_Space) return event->accept();
  QWidget::keyPressEvent(event);
}

void TQKCustomExtCheckBox::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
    event->accept();
    return DoClick();
  }
  QWidget::keyReleaseEvent(event);
}

}  // namespace hqz
