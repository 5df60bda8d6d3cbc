/*
 * Paints and drives a family of Qt controls whose texts carry markup, and holds back the change
 * notices of an image list during an update. The widgets paint through a TQtCanvas. Rows of the
 * list and combo boxes go from Qt's item view through one shared delegate class to the control's
 * DrawQKItem, which hands over to OnDrawItem or, without a handler, draws the text itself. A
 * handler reaches the canvas through itemCanvas_, which is set only during its call. Each widget's
 * event method drops tool tips while hints are switched off, and F1 wraps the widget in a
 * short-lived help adapter.
 */
#include "records/gui/controls/qk_controls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "core/gui/qt_canvas.h"
#include "core/gui/window_helpers.h"
#include "core/messages/message_box.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/lookups/lookup_drawing.h"

namespace hqz {
namespace {

// The widget as F1 help sees it: its tool tip is its hint.
class TWidgetHelp : public IHelpControl {
 public:
  // The hint is borrowed and must outlive the adapter; WidgetF1Hint keeps both within one call.
  explicit TWidgetHelp(QWidget& widget, const std::string* hint = nullptr) : widget_(widget), hint_(hint) {}
  std::string Hint() const override { return hint_ ? *hint_ : FromQString(widget_.toolTip()); }
  // A widget without the property answers 0.
  int HelpContext() const override { return widget_.property("HelpContext").toInt(); }
  void SetHelpContext(int context) override { widget_.setProperty("HelpContext", context); }
  IHelpControl* Parent() const override {
    if (!widget_.parentWidget()) return nullptr;
    // Each call builds a new adapter and frees the one before, so the answer is valid only until
    // the next call or the end of this object. The parent gets no hint text and answers with its
    // own tool tip.
    parent_ = std::make_unique<TWidgetHelp>(*widget_.parentWidget());
    return parent_.get();
  }
  bool IsWindowed() const override { return true; }

 private:
  QWidget& widget_;
  const std::string* hint_;  // not owned; none: the tooltip
  mutable std::unique_ptr<TWidgetHelp> parent_;
};

TOwnerDrawState StateOf(const QStyleOptionViewItem& option) {
  TOwnerDrawState state = 0;
  if (option.state & QStyle::State_Selected) state |= odSelected;
  // Qt marks enabled rows, the owner-draw state marks disabled ones, so the test is reversed.
  if (!(option.state & QStyle::State_Enabled)) state |= odDisabled;
  if (option.state & QStyle::State_HasFocus) state |= odFocused;
  return state;
}

// Rows of the list and combo boxes painted by their control.
class TQKItemDelegate : public QStyledItemDelegate {
 public:
  // The control passes itself as painter and as parent; being its child, the delegate does not
  // outlive the control whose reference it holds.
  TQKItemDelegate(IQKItemPainter& painter, QObject* parent) : QStyledItemDelegate(parent), painter_(painter) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    TQtCanvas canvas(*painter);
    canvas.Font = ToEngineFont(option.font);
    const QRect r = option.rect;
    // QRect's right and bottom are the last pixel inside, TRect's the first one outside: a row 100
    // wide from 0 has right() 99 and is passed on as 100.
    painter_.DrawQKItem(canvas, index.row(), {r.left(), r.top(), r.right() + 1, r.bottom() + 1}, StateOf(option));
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return {option.rect.width(), painter_.QKItemHeight(index.row())};
  }

 private:
  IQKItemPainter& painter_;
};

int TextRowHeight(const QWidget& widget) {
  // The image is never shown; it only gives the canvas something to measure on.
  QImage scratch(1, 1, QImage::Format_ARGB32);
  TQtCanvas canvas(&scratch);
  canvas.Font = ToEngineFont(widget.font());
  // The sample has a tall letter and one with a descender; 2 pixels are added as spacing.
  return canvas.TextHeight("Wy") + 2;
}

// A marked-up item text, 2 pixels from the left, centred in one line.
void DrawItemText(TCanvas& canvas, const std::string& text, const TRect& rect) {
  // With a clear brush the row's background, filled earlier, stays visible behind the text.
  canvas.Brush.Style = TBrushStyle::bsClear;
  DrawMarkupTextCentered(canvas, text, {rect.Left + 2, rect.Top, rect.Right, rect.Bottom}, DT_NOPREFIX,
                         kMarkupAlignLeft);
}

uint8_t MarkupAlignment(TLookUpAlignment alignment) {
  switch (alignment) {
    case laRightJustify: return kMarkupAlignRight;
    case laCenter: return kMarkupAlignCenter;
    default: return kMarkupAlignLeft;
  }
}

// No choice in a list that needs one: with showMessage, the error box of an
// empty field and the focus to the list.
bool RefuseNoChoice(QWidget& list, bool showMessage) {
  if (showMessage) {
    ShowErrorId(kMsgEmptyField);
    if (list.isVisible()) TrySetFocus(&list);
  }
  // The fixed answer lets CheckItemSelected append this call with ||, so that the message appears
  // only when its own test has failed.
  return false;
}

}  // namespace

bool ItemStyleFlat(TQKItemStyle style) {
  // isDefault is resolved at each call, so a changed global setting shows at the next painting.
  return style == isFlat || (style == isDefault && CoreGlobals().DefaultItemStyleFlat);
}

// Answering true from event() ends the handling there, so Qt never gets to show the tool tip.
bool HintRefused(QEvent* event) { return event->type() == QEvent::ToolTip && !CoreGlobals().ShowHints; }

bool WidgetF1Hint(QWidget& widget) {
  TWidgetHelp help(widget);
  uint16_t key = kKeyF1;
  ControlF1Hint(help, key);
  // ControlF1Hint takes the key by reference; a key set to 0 means the help has used it.
  return key == 0;
}

bool WidgetF1Hint(QWidget& widget, const std::string& hint) {
  TWidgetHelp help(widget, &hint);
  uint16_t key = kKeyF1;
  ControlF1Hint(help, key);
  return key == 0;
}

// ---- panel ----

std::string ExpandTabs(TCanvas& canvas, std::string_view text, int tabWidth) {
  std::string expanded;
  for (const char c : text) {
    if (c != '\t') {
      expanded += c;
      continue;
    }
    // The whole text so far is measured anew, so the stops count from the start of the text and
    // markup is measured as it will be drawn.
    int width = MarkupTextWidth(canvas, expanded);
    // The next stop strictly after the current width: with tabs of 48, a width of 100 leads to
    // 144, and so does exactly 96. A tab width of 0 or less gives 0, and the loop then adds a
    // single blank.
    const int stop = tabWidth > 0 ? (width / tabWidth + 1) * tabWidth : 0;
    do {
      expanded += ' ';
      const int wider = MarkupTextWidth(canvas, expanded);
      if (wider <= width) break;  // blanks of no width would never reach the stop
      // The loop ends at the first width that reaches the stop: from 100 with blanks of 5, nine
      // blanks give 145, past 144.
      width = wider;
    } while (width < stop);
  }
  return expanded;
}

TQKPanel0::TQKPanel0(QWidget* parent) : QFrame(parent) {}

bool TQKPanel0::event(QEvent* event) { return HintRefused(event) || QFrame::event(event); }

void TQKPanel0::paintEvent(QPaintEvent*) {
  TQtCanvas canvas(this);
  canvas.Font = ToEngineFont(font());
  canvas.Font.Color = FontColor;
  TRect r{0, 0, width(), height()};
  auto bevel = [&](TPanelBevel kind) {
    if (kind == bvNone) return;
    const TColor topLeft = kind == bvLowered ? clBtnShadow : clBtnHighlight;
    const TColor bottomRight = kind == bvLowered ? clBtnHighlight : clBtnShadow;
    // Each round draws a one-pixel ring and shrinks r by it, so the next part starts inside: width
    // 2 on a 100 by 50 panel leaves {2, 2, 98, 48}.
    for (int i = 0; i < BevelWidth; ++i) {
      canvas.Pen = {topLeft, 1, TPenStyle::psSolid};
      canvas.Line({r.Left, r.Bottom - 1}, {r.Left, r.Top});
      canvas.Line({r.Left, r.Top}, {r.Right, r.Top});
      // The right and bottom lines come second and so own the corners they share with the first
      // two.
      canvas.Pen.Color = bottomRight;
      canvas.Line({r.Right - 1, r.Top}, {r.Right - 1, r.Bottom});
      canvas.Line({r.Left, r.Bottom - 1}, {r.Right, r.Bottom - 1});
      r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    }
  };
  bevel(BevelOuter);
  canvas.Brush = {Color, TBrushStyle::bsSolid};
  canvas.FillRect(r);
  // The strip between the two bevels keeps the panel colour just filled in.
  r = {r.Left + BorderWidth, r.Top + BorderWidth, r.Right - BorderWidth, r.Bottom - BorderWidth};
  bevel(BevelInner);
  canvas.FillRect(r);
  const int h = canvas.TextHeight("W");
  // Centres one line of text: a height of 40 and a line of 16 start 12 pixels down. A text of
  // several lines starts at the same place and runs on downwards.
  TRect line{r.Left, r.Top + (r.Height() - h) / 2, r.Right, r.Bottom};
  const uint8_t align = MarkupAlignment(Alignment);
  // Tab stops every eight average characters, as the system's text drawing sets them.
  const std::string text = ExpandTabs(canvas, Caption, 8 * QFontMetrics(font()).averageCharWidth());
  canvas.Brush.Style = TBrushStyle::bsClear;
  DrawMarkupTextRect(canvas, text, line, align, 0, 1.0);
}

// ---- group box ----

TCustomQKGroupBox::TCustomQKGroupBox(QWidget* parent) : QWidget(parent) {}

bool TCustomQKGroupBox::event(QEvent* event) { return HintRefused(event) || QWidget::event(event); }

void TCustomQKGroupBox::paintEvent(QPaintEvent*) {
  TQtCanvas canvas(this);
  canvas.Font = ToEngineFont(font());
  DrawGroupBox(canvas);
}

// Half a text line, so that the frame's top edge runs through the middle of the caption: a line of
// 16 puts it at 8.
int TCustomQKGroupBox::FrameTop(TCanvas& canvas) const { return canvas.TextHeight("0") / 2; }

void TCustomQKGroupBox::DrawGroupBox(TCanvas& canvas) {
  const int top = FrameTop(canvas);
  canvas.Brush.Style = TBrushStyle::bsClear;
  if (Ctl3D) {
    // Two frames one pixel apart, the light one first and the dark one over it, look like an
    // engraved line.
    canvas.Pen = {clBtnHighlight, 1, TPenStyle::psSolid};
    canvas.Rectangle({1, top + 1, width(), height()});
    canvas.Pen.Color = clBtnShadow;
    canvas.Rectangle({0, top, width() - 1, height() - 1});
  } else {
    canvas.Pen = {SysColor(6), 1, TPenStyle::psSolid};
    canvas.Rectangle({0, top, width(), height()});
  }
  if (Caption.empty()) return;
  // Filled in the window colour after the frame is drawn, to break its top line behind the
  // caption.
  canvas.Brush = {FromQColor(palette().color(QPalette::Window)), TBrushStyle::bsSolid};
  const int w = MarkupTextWidth(canvas, Caption);
  // The caption keeps 8 pixels from the side where reading starts: for right to left, a box of 200
  // and a caption of 50 give 142.
  const int left = CoreGlobals().RightToLeftReading ? width() - 8 - w : 8;
  canvas.FillRect({left, 0, left + w, canvas.TextHeight("0")});
  MarkupTextOut(canvas, left, 0, Caption);
}

// ---- label ----

TCustomQKLabel::TCustomQKLabel(QWidget* parent) : QWidget(parent), textOffset_(kNoValueInt) {}

bool TCustomQKLabel::event(QEvent* event) { return HintRefused(event) || QWidget::event(event); }

void TCustomQKLabel::SetAddDotsStyle(TAddDotsStyle style) {
  if (style == addDotsStyle_) return;
  addDotsStyle_ = style;
  update();
}

void TCustomQKLabel::SetLineSpaceing(double spacing) {
  // Written as a negation so that NaN is caught as well as zero and negative values; all of them
  // become 1. Small positive values are raised to 0.1 in the next step.
  if (!(spacing > 0)) spacing = 1;
  spacing = std::max(spacing, 0.1);
  if (spacing == lineSpaceing_) return;
  lineSpaceing_ = spacing;
  update();
}

std::string TCustomQKLabel::TextToDraw(bool measuring) const {
  // An empty caption is measured as a blank, so that the label still gets the height of a line. A
  // lone & gets a blank too where it can mark an accelerator. Drawing uses the caption unchanged.
  if (measuring && Caption.empty()) return " ";
  if (measuring && Caption == "&" && ShowAccelChar) return "& ";
  return Caption;
}

TRect TCustomQKLabel::MeasureText(TCanvas& canvas) {
  TRect rect{0, 0, width(), 0};
  const unsigned flags = DT_CALCRECT | DT_WORDBREAK | (ShowAccelChar ? 0 : DT_NOPREFIX);
  DrawMarkupTextRect(canvas, TextToDraw(true), rect, MarkupAlignment(Alignment), flags, lineSpaceing_);
  // Text that reaches above the rectangle is moved down by that much: a top of -3 gives an offset
  // of 3. The first caption that is not blank sets the value, and later measurements keep it.
  if (textOffset_ == kNoValueInt && !TrimStr(Caption).empty()) textOffset_ = -rect.Top;
  // Disabled text is drawn twice, the second copy one pixel right and down, and needs that pixel.
  if (!isEnabled()) {
    ++rect.Right;
    ++rect.Bottom;
  }
  return rect;
}

void TCustomQKLabel::DrawLabel(TCanvas& canvas) {
  if (textOffset_ == kNoValueInt) MeasureText(canvas);
  // A blank caption leaves the offset unset; the marker value must not be used as a coordinate.
  const int offset = textOffset_ == kNoValueInt ? 0 : textOffset_;
  const unsigned flags = DT_WORDBREAK | (ShowAccelChar ? 0 : DT_NOPREFIX);
  const uint8_t align = MarkupAlignment(Alignment);
  canvas.Brush.Style = TBrushStyle::bsClear;
  const std::string text = TextToDraw(false);
  TRect rect{0, offset, width(), height()};
  if (!isEnabled()) {
    const TColor before = canvas.Font.Color;
    // The light copy goes first, one pixel lower right, and the dark one over it, which makes the
    // text look embossed.
    canvas.Font.Color = clBtnHighlight;
    TRect lower{1, offset + 1, width() + 1, height() + 1};
    DrawMarkupTextRect(canvas, text, lower, align, flags, lineSpaceing_);
    canvas.Font.Color = clBtnShadow;
    DrawMarkupTextRect(canvas, text, rect, align, flags, lineSpaceing_);
    canvas.Font.Color = before;
  } else {
    DrawMarkupTextRect(canvas, text, rect, align, flags, lineSpaceing_);
  }
  // An automatically sized label has no spare width to fill with dots.
  if (addDotsStyle_ != adsDots || AutoSize) return;
  TRect measured{0, 0, width(), 0};
  DrawMarkupTextRect(canvas, text, measured, align, flags | DT_CALCRECT, lineSpaceing_);
  const int textWidth = measured.Width();
  // A third of the text height serves as the gap between text and dots. Left-aligned text 80 wide
  // and 15 high in a label of 200: the gap is 5 and the dots run from 85 to 200.
  const int third = measured.Height() / 3;
  const int y = offset + measured.Height() / 2;
  int x1 = 0, x2 = 0;
  if (Alignment == laLeftJustify) {
    x1 = textWidth + third;
    x2 = width();
  } else {
    // Other alignments get dots only in front of the text: with the same sizes they end at 115 for
    // right-aligned and at 55 for centred text.
    const int start = Alignment == laRightJustify ? width() - textWidth : (width() - textWidth) / 2;
    x1 = 0;
    x2 = start - third;
  }
  // The text fills the line and leaves no room for dots.
  if (x2 <= x1) return;
  // A dotted grey line: every second pixel.
  canvas.Pen = {clGray, 1, TPenStyle::psSolid};
  for (int x = x1; x < x2; x += 2) canvas.Line({x, y}, {x + 1, y});
}

void TCustomQKLabel::paintEvent(QPaintEvent*) {
  TQtCanvas canvas(this);
  canvas.Font = ToEngineFont(font());
  DrawLabel(canvas);
}

// ---- list box ----

TQKCustomListBox::TQKCustomListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new TQKItemDelegate(*this, this));
  setUniformItemSizes(false);
}

void TQKCustomListBox::SetStyleEx(TQKItemStyle style) {
  if (style == styleEx_) return;
  styleEx_ = style;
  // Item views paint their rows on the viewport; an update of the list widget itself would not
  // repaint them.
  viewport()->update();
}

bool TQKCustomListBox::event(QEvent* event) { return HintRefused(event) || QListWidget::event(event); }

void TQKCustomListBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1) {
    WidgetF1Hint(*this);
    // Accepted whether or not help was shown, so that F1 does not travel on to the parent widget.
    event->accept();
    return;
  }
  QListWidget::keyPressEvent(event);
}

bool TQKCustomListBox::CheckItemSelected(bool showMessage) {
  // Both tests are needed: in Qt a row can be current without being selected.
  return (currentRow() >= 0 && !selectedItems().isEmpty()) || RefuseNoChoice(*this, showMessage);
}

int32_t TQKCustomListBox::QKItemHeight(int32_t) { return ItemHeight > 0 ? ItemHeight : TextRowHeight(*this); }

void TQKCustomListBox::DrawQKItem(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) {
  const bool selected = state & odSelected;
  const bool flat = ItemStyleFlat(styleEx_);
  // A flat selection has its own background from LookUpItemColor and therefore keeps the normal
  // text colour below.
  canvas.Brush = {selected ? (flat ? LookUpItemColor(true, true, false) : clHighlight) : clWindow,
                  TBrushStyle::bsSolid};
  canvas.Font.Color = selected && !flat ? clHighlightText : clWindowText;
  canvas.FillRect(rect);
  if (OnDrawItem) {
    // Valid only while the handler runs: the canvas belongs to the current painting and is gone
    // afterwards.
    itemCanvas_ = &canvas;
    OnDrawItem(*this, index, rect, state);
    itemCanvas_ = nullptr;
  } else {
    DrawRow(canvas, index, rect, state);
  }
  // Drawn last, so that neither the handler nor the row's text covers the focus frame.
  if (state & odFocused) {
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Pen = {clGray, 1, TPenStyle::psSolid};
    canvas.Rectangle(rect);
  }
}

void TQKCustomListBox::DrawRow(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState) {
  const QListWidgetItem* row = item(index);
  // item() answers null for a row that does not exist; only the background is then painted.
  if (row) DrawItemText(canvas, FromQString(row->text()), rect);
}

// ---- combo box ----

TQKCustomComboBox::TQKCustomComboBox(QWidget* parent) : QComboBox(parent) {
  // Qt sends these signals for changes made by the program as well as by the user, so both set the
  // flag.
  connect(this, &QComboBox::currentTextChanged, this, [this] { edited_ = true; });
  connect(this, &QComboBox::editTextChanged, this, [this] { edited_ = true; });
}

QAbstractItemView* TQKCustomComboBox::view() const {
  // The delegate is installed at first use. QComboBox::view is not virtual, so a call through the
  // base class passes this by; showPopup and itemDelegate therefore go through this method.
  if (!delegateSet_) {
    delegateSet_ = true;
    auto* self = const_cast<TQKCustomComboBox*>(this);
    self->setItemDelegate(new TQKItemDelegate(*self, self));
  }
  return QComboBox::view();
}

QAbstractItemDelegate* TQKCustomComboBox::itemDelegate() const { return view()->itemDelegate(); }

void TQKCustomComboBox::showPopup() {
  view();
  QComboBox::showPopup();
}

void TQKCustomComboBox::SetStyleEx(TQKItemStyle style) {
  if (style == styleEx_) return;
  styleEx_ = style;
  update();
}

void TQKCustomComboBox::SetReadOnly(bool on) {
  readOnly_ = on;
  // A read-only box is a disabled one to Qt and gets no keys or clicks. Switching read-only off
  // enables the control, whatever its state was before.
  setEnabled(!on);
  update();
}

void TQKCustomComboBox::SetBorderStyle(TQKBorderStyle style) {
  borderStyle_ = style;
  // The frame setting serves Qt's own painting; the stored style is read when paintEvent draws the
  // read-only box itself.
  setFrame(style != TQKBorderStyle::bsNone);
  update();
}

bool TQKCustomComboBox::event(QEvent* event) { return HintRefused(event) || QComboBox::event(event); }

void TQKCustomComboBox::keyPressEvent(QKeyEvent* event) {
  // Without F1Help the key goes to the base class like any other.
  if (event->key() == Qt::Key_F1 && F1Help) {
    WidgetF1Hint(*this);
    event->accept();
    return;
  }
  QComboBox::keyPressEvent(event);
}

bool TQKCustomComboBox::CheckItemSelected(bool showMessage) {
  return currentIndex() >= 0 || RefuseNoChoice(*this, showMessage);
}

int32_t TQKCustomComboBox::QKItemHeight(int32_t) { return ItemHeight > 0 ? ItemHeight : TextRowHeight(*this); }

void TQKCustomComboBox::DrawQKItem(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState state) {
  const bool selected = state & odSelected;
  canvas.Brush = {selected ? clHighlight : clWindow, TBrushStyle::bsSolid};
  canvas.Font.Color = selected ? clHighlightText : clWindowText;
  // No item is chosen and the closed box is being painted. A handler gets -1 and no filled
  // background, so it has to fill the rectangle itself; without one, shownText_ appears.
  if (index < 0) {
    if (OnDrawItem) {
      itemCanvas_ = &canvas;
      OnDrawItem(*this, -1, rect, state);
      itemCanvas_ = nullptr;
    } else {
      canvas.FillRect(rect);
      if (!shownText_.empty()) DrawItemText(canvas, shownText_, rect);
    }
    return;
  }
  canvas.FillRect(rect);
  if (OnDrawItem) {
    itemCanvas_ = &canvas;
    OnDrawItem(*this, index, rect, state);
    itemCanvas_ = nullptr;
  } else {
    DrawRow(canvas, index, rect, state);
  }
}

void TQKCustomComboBox::DrawRow(TCanvas& canvas, int32_t index, const TRect& rect, TOwnerDrawState) {
  DrawItemText(canvas, FromQString(itemText(index)), rect);
}

void TQKCustomComboBox::paintEvent(QPaintEvent* event) {
  // An editable box shows its text in a line edit of its own, so Qt paints it whole.
  if (isEditable()) {
    QComboBox::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // Text and icon are taken out of the style's hands, because DrawQKItem paints the face below.
  option.currentText.clear();
  option.currentIcon = QIcon();
  if (readOnly_) option.state |= QStyle::State_Enabled;
  TQtCanvas canvas(painter);
  canvas.Font = ToEngineFont(font());
  if (readOnly_) {
    // Painted by the program: a sunken double frame and the face in the control's colour.
    const TRect outer{0, 0, width(), height()};
    canvas.Brush = {clWindow, TBrushStyle::bsSolid};
    canvas.FillRect(outer);
    if (borderStyle_ != TQKBorderStyle::bsNone) {
      canvas.Pen = {clBtnShadow, 1, TPenStyle::psSolid};
      canvas.Line({0, height() - 1}, {0, 0});
      canvas.Line({0, 0}, {width(), 0});
      canvas.Pen.Color = clBtnHighlight;
      canvas.Line({width() - 1, 0}, {width() - 1, height()});
      canvas.Line({0, height() - 1}, {width(), height() - 1});
      canvas.Pen.Color = cl3DDkShadow;
      canvas.Line({1, height() - 2}, {1, 1});
      canvas.Line({1, 1}, {width() - 1, 1});
      canvas.Pen.Color = cl3DLight;
      canvas.Line({width() - 2, 1}, {width() - 2, height() - 1});
      canvas.Line({1, height() - 2}, {width() - 1, height() - 2});
    }
  } else {
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
  }
  const QRect face = readOnly_
                         ? rect().adjusted(3, 3, -3, -3)
                         : style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  const TRect r{face.left(), face.top(), face.right() + 1, face.bottom() + 1};
  // The state tells a handler that this is the closed box and not a row. It lacks odSelected, so
  // the face gets the window colours.
  DrawQKItem(canvas, currentIndex(), r, odComboBoxEdit);
}

// ---- speed button ----

TQKSpeedButton::TQKSpeedButton(QWidget* parent) : QToolButton(parent) {
  connect(this, &QToolButton::clicked, this, [this] {
    if (OnControlEvent) OnControlEvent(this, kControlClicked);
  });
}

TQKSpeedButton::~TQKSpeedButton() {
  // Parts of derived classes are already destroyed here, so the handler may use the pointer only
  // as a TQKSpeedButton.
  if (OnControlEvent) OnControlEvent(this, kControlDestroying);
}

bool TQKSpeedButton::event(QEvent* event) { return HintRefused(event) || QToolButton::event(event); }

bool TQKSpeedButton::ShowsEdge() const {
  // Only a flat button at rest gets the thin edge; pressed, checked and disabled ones keep the
  // look Qt gives them.
  return autoRaise() && PaintMode == sbpm_FlatWithBorder && !isDown() && !isChecked() && isEnabled();
}

void TQKSpeedButton::paintEvent(QPaintEvent* event) {
  // The base paints first, or it would cover the edge.
  QToolButton::paintEvent(event);
  if (!ShowsEdge()) return;
  TQtCanvas canvas(this);
  canvas.Pen = {clBtnHighlight, 1, TPenStyle::psSolid};
  canvas.Line({0, height() - 1}, {0, 0});
  canvas.Line({0, 0}, {width(), 0});
  canvas.Pen.Color = clBtnShadow;
  canvas.Line({width() - 1, 0}, {width() - 1, height()});
  canvas.Line({0, height() - 1}, {width(), height() - 1});
}

void TQKSpeedButton::showEvent(QShowEvent* event) {
  // The handler is told after Qt has done its part, and likewise on hiding.
  QToolButton::showEvent(event);
  if (OnControlEvent) OnControlEvent(this, kControlShown);
}

void TQKSpeedButton::hideEvent(QHideEvent* event) {
  QToolButton::hideEvent(event);
  if (OnControlEvent) OnControlEvent(this, kControlHidden);
}

// ---- image list ----

void TQKImageList::EndUpdate() {
  // Must be cleared before Change, which would otherwise drop this notice too. It is a flag and
  // not a counter, so a single EndUpdate ends the update.
  updating_ = false;
  Change();
}

void TQKImageList::Change() {
  // Changes during an update are dropped, not stored; the one notice from EndUpdate stands for
  // them, and it comes even when nothing changed.
  if (!updating_) TImageList::Change();
}

}  // namespace hqz
