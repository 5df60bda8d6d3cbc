#include "records/gui/tables/tab_edit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "core/desktop/object_clipboard.h"
#include "core/drawing/button_drawing.h"
#include "core/drawing/colours.h"
#include "core/drawing/markup.h"
#include "core/gui/qt_canvas.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "core/views/progress.h"
#include "records/binding/record_globals.h"
#include "records/gui/controls/popup_look_up.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/tab_error.h"
#include "records/tables/tab_paint.h"

namespace hqz {

namespace {

// "\n\n": a text that is not available; setters leave the editor alone.
bool IsNoText(const std::string& text) { return text == "\n\n"; }

}  // namespace

TTabEdit::TTabEdit(TTab& tab, const TOptions& options, const QRect& rect)
    : QWidget(tab.viewport()),
      tab_(&tab),
      text_(options.Text),
      saved_(options.Text),
      style_(options.Style),
      btnStyle_(options.BtnStyle),
      capacity_(std::max<int32_t>(static_cast<int32_t>(options.Text.size()), options.MaxLength) + 1),
      cell_(options.Cell),
      params_(options.Params),
      font_(tab.Font()) {
  font_.Charset = options.Charset;
  setFont(ToQFont(font_, logicalDpiY()));
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::IBeamCursor);
  setMouseTracking(true);
  setGeometry(rect);
  initialWidth_ = rect.width();
  initialLeft_ = rect.left();
  selStart_ = 0;
  selEnd_ = static_cast<int32_t>(text_.size());
  caret_ = 0;
  readOnly_ = options.ReadOnly;
  popupMenu_ = tab.PopupMenu();
  UpdateMenuItems();
  AdjustWidth();
}

TTabEdit::~TTabEdit() { ReleaseOwnedPopUpWindows(*this); }

void TTabEdit::UpdateMenuItems() {
  if (!popupMenu_) return;
  for (QAction* action : popupMenu_->actions()) {
    const QString name = action->objectName();
    if (name == "Vars" || name == "Sep")
      action->setEnabled(params_ != nullptr);
    else if (name == "Cut" || name == "Paste" || name == "Del")
      action->setEnabled(Editable());
    else if (name == "Copy")
      action->setEnabled(!(style_ & kEditGray));
  }
}

int TTabEdit::TextWidth(std::string_view text) const {
  return QFontMetrics(font()).horizontalAdvance(ToQString(text, font_.Charset));
}

// ---- text ----

void TTabEdit::SetText(const std::string& text, const std::string& extra) {
  if (IsNoText(text)) return;
  const std::string value = PrefixIfContained(extra, text);
  if (value != text_) modified_ = true;
  capacity_ = std::max<int32_t>(capacity_, static_cast<int32_t>(value.size()) + 1);
  saved_ = text_;
  text_ = value;
  caret_ = firstShown_ = 0;
  selStart_ = selEnd_ = anchor_ = std::min<int32_t>(selEnd_, static_cast<int32_t>(text_.size()));
  AdjustWidth();
  TellWindow();
  update();
}

void TTabEdit::SetTextSelectAll(const std::string& text, const std::string& extra) {
  if (IsNoText(text)) return;
  SetText(PrefixIfContained(extra, text), std::string());
  SetSel(0, static_cast<int32_t>(text_.size()));
  setFocus(Qt::OtherFocusReason);
}

void TTabEdit::InsertVariable(const std::string& symbol, const std::string& extra) {
  if (IsNoText(symbol)) return;
  ITabCellEditor::InsertVariable(symbol, extra);
  setFocus(Qt::OtherFocusReason);
}

bool TTabEdit::Command(int message) {
  switch (message) {
    case kTabMsgRedo: Redo(); return true;
    case kTabMsgVariables: OpenVariables(); return true;
    default: return tab_->Command(message);
  }
}

void TTabEdit::OpenVariables() {
  ITabVariablesWindow* window = InstalledTabVariablesWindow();
  if (!params_ || !window) return;
  // The window is modal and takes the focus: that is no leaving of the cell.
  QPointer<TTabEdit> self(this);
  inVariables_ = true;
  struct TClear {
    QPointer<TTabEdit>& editor;
    ~TClear() {
      if (editor) editor->inVariables_ = false;
    }
  } clear{self};
  window->SelectVariable(params_, [self](const std::string& symbol, const std::string& extra) {
    if (self) self->InsertVariable(symbol, extra);
  });
}

void TTabEdit::InsertText(const std::string& text) {
  if (IsNoText(text)) return;
  DeleteSelection();
  for (const char c : text) InsertChar(c);
}

void TTabEdit::InsertChar(char c) {
  if (readOnly_ || static_cast<unsigned char>(c) < 32) return;
  if (selEnd_ > selStart_) DeleteSelection();
  auto length = static_cast<int32_t>(text_.size());
  if (length >= capacity_ - 1) {
    // A space-padded cell is typed over: a blank at the end, or else at the
    // start, makes room.
    if (length > 0 && text_.back() == ' ') {
      text_.pop_back();
    } else if (length > 0 && text_.front() == ' ') {
      text_.erase(0, 1);
      caret_ = std::max(caret_ - 1, 0);
    }
    length = static_cast<int32_t>(text_.size());
  }
  if (length >= capacity_ - 1) return;
  caret_ = std::min(caret_, length);
  text_.insert(text_.begin() + caret_, c);
  ++caret_;
  selStart_ = selEnd_ = anchor_ = caret_;
  modified_ = text_ != saved_ || modified_;
  AdjustWidth();
  TellWindow();
  update();
}

void TTabEdit::DeleteSelection() {
  if (selEnd_ <= selStart_) return;
  text_.erase(static_cast<size_t>(selStart_), static_cast<size_t>(selEnd_ - selStart_));
  caret_ = selStart_;
  selEnd_ = anchor_ = selStart_;
  modified_ = true;
  AdjustWidth();
  TellWindow();
  update();
}

std::string TTabEdit::GetSelText() const {
  return text_.substr(static_cast<size_t>(selStart_), static_cast<size_t>(selEnd_ - selStart_));
}

void TTabEdit::SetSel(int32_t a, int32_t b) {
  const auto length = static_cast<int32_t>(text_.size());
  selStart_ = std::clamp(std::min(a, b), 0, length);
  selEnd_ = std::clamp(std::max(a, b), 0, length);
  caret_ = selEnd_;
  update();
  TellWindow();
}

void TTabEdit::MoveCaret(int32_t pos) {
  navigationMode_ = false;
  pos = std::clamp(pos, 0, static_cast<int32_t>(text_.size()));
  if ((QApplication::keyboardModifiers() & Qt::ShiftModifier) || selecting_) {
    selStart_ = std::min(anchor_, pos);
    selEnd_ = std::max(anchor_, pos);
  } else {
    selStart_ = selEnd_ = anchor_ = pos;
  }
  caret_ = pos;
  update();
}

void TTabEdit::SetKeepSelection(bool keep) {
  keepSelection_ = keep;
  update();
}

void TTabEdit::Refocus() {
  show();
  setEnabled(true);
  setFocus(Qt::OtherFocusReason);
}

void TTabEdit::TellWindow() { tab_->EditorTextChanged(text_); }

bool TTabEdit::CanUndo() const { return modified_ || tab_->CanUndo(); }

bool TTabEdit::CanRedo() const { return redoAvailable_ || tab_->CanRedo(); }

void TTabEdit::Undo() {
  if (!modified_) {
    tab_->Undo();
    return;
  }
  redo_ = text_;
  text_ = saved_;
  caret_ = selStart_ = selEnd_ = anchor_ = 0;
  modified_ = false;
  redoAvailable_ = true;
  AdjustWidth();
  TellWindow();
  update();
}

void TTabEdit::Redo() {
  if (!redoAvailable_) {
    tab_->RedoCommand();
    return;
  }
  text_ = redo_;
  caret_ = selStart_ = selEnd_ = anchor_ = 0;
  modified_ = true;
  redoAvailable_ = false;
  AdjustWidth();
  TellWindow();
  update();
}

void TTabEdit::Copy() {
  if (selEnd_ <= selStart_ || (style_ & kEditGray)) return;
  if (IClipboard* clipboard = InstalledClipboard()) clipboard->SetData(TClipboardFormat::Text, GetSelText());
  TellWindow();
}

void TTabEdit::Cut() {
  Copy();
  if (Editable()) DeleteSelection();
}

void TTabEdit::Paste() {
  IClipboard* clipboard = InstalledClipboard();
  const std::optional<std::string> text = clipboard && clipboard->HasFormat(TClipboardFormat::Text)
                                              ? clipboard->GetData(TClipboardFormat::Text)
                                              : std::nullopt;
  const bool single =
      text && !text->empty() && text->find_first_of(std::string("\r\n\t") + kTabSeparator) == std::string::npos;
  if (single) {
    if (!readOnly_) InsertText(*text);
    return;
  }
  // A block goes to the table.
  TTab* tab = tab_;
  QTimer::singleShot(0, tab, [tab] { tab->Paste(); });
}

void TTabEdit::PullDown() {
  TCustomTabData* data = tab_->TabData();
  if (!data) return;
  inPullDown_ = true;
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  data->CellPullDown(*this, cell_.Y, cell_.X, text_, origin.x(), origin.y() + height(), width(), height());
  selecting_ = false;
}

void TTabEdit::PlaceAt(const QRect& rect) {
  initialLeft_ = rect.left();
  initialWidth_ = rect.width();
  setGeometry(rect);
  AdjustWidth();
}

// ---- width ----

int TTabEdit::WidthLimit() const {
  return tab_->viewport()->width() - tab_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void TTabEdit::AdjustWidth() {
  const int w = WWidth();
  const int button = HasButton() ? 2 * w - 2 : 0;
  const int limit = WidthLimit();
  auto widthOf = [this](int32_t from, int32_t to) {
    const auto length = static_cast<int32_t>(text_.size());
    from = std::clamp(from, 0, length);
    to = std::clamp(to, from, length);
    return TextWidth(std::string_view(text_).substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
  };
  // Each round may move the editor; it ends when nothing moves (a bound
  // guards against fonts whose widths never settle).
  for (int round = 0; round < 64; ++round) {
    int left = x();
    int width = this->width();
    const int textWidth = widthOf(firstShown_, static_cast<int32_t>(text_.size()));
    // Out of navigation mode a text as wide as the window scrolls instead.
    const bool mayGrow = navigationMode_ || textWidth + button + w < limit;
    if ((style_ & kEditGrows) && mayGrow) {
      int wanted = textWidth < initialWidth_ ? initialWidth_ + button : textWidth + button + w;
      if (wanted <= width && wanted > width - w) wanted = width;
      wanted = std::min(wanted, limit);
      if (left + wanted > limit) left = std::max(left - 5 * w, 0);
      if (initialLeft_ + textWidth + button + w <= limit) left = initialLeft_;
      width = wanted;
    } else {
      if (style_ & kEditButton && !(style_ & kEditGrows)) width = initialWidth_ + button;
      // The caret stays in view.
      while (firstShown_ < caret_ && widthOf(firstShown_, caret_) > width - button - w) ++firstShown_;
    }
    if (left == x() && width == this->width()) break;
    setGeometry(left, y(), width, height());
  }
}

// ---- painting ----

QRect TTabEdit::ButtonRect() const {
  const int textHeight = QFontMetrics(font()).height();
  int w = WWidth();
  if (textHeight < 2 * w) w = textHeight / 2;
  return QRect(QPoint(width() - 2 * w + 1, 1), QPoint(width() - 2, height() - 2));
}

QRect TTabEdit::FillHandleRect() const { return QRect(width() - 6, height() - 6, 7, 7); }

void TTabEdit::paintEvent(QPaintEvent*) {
  TQtCanvas canvas(this);
  canvas.Font = font_;
  modified_ = modified_ || text_ != saved_;
  const TColor background = FromQColor(palette().color(QPalette::Base));
  const TRect all{0, 0, width(), height()};
  if (style_ & kEditHidden) {
    FillHatched(canvas, all, background, false);
    return;
  }
  canvas.Brush = TBrush{background, TBrushStyle::bsSolid};
  canvas.FillRect(all);
  TColor color = tab_->Font().Color;
  if (style_ & kEditGray)
    color = clGrayText;
  else if (style_ & kEditRed)
    color = clRed;
  else if (style_ & kEditBlue)
    color = clBlue;
  canvas.Font.Color = color;
  const int textHeight = canvas.TextHeight("W");
  const int top = (height() - 1 - textHeight) / 2 + 1;
  const int left = WWidth() / 2;
  const int button = HasButton() ? ButtonRect().width() : 0;
  const TRect box{left, top, width() - 1 - button, height() - 1};
  const std::string shown =
      text_.substr(static_cast<size_t>(std::min<int32_t>(firstShown_, static_cast<int32_t>(text_.size()))));
  canvas.Brush.Style = TBrushStyle::bsClear;
  if (text_.empty()) {
    if (TComponent* field = tab_->TabData() ? tab_->TabData()->GetCellField(cell_.Y, cell_.X) : nullptr) {
      if (auto* own = dynamic_cast<TCustomQKField*>(field)) {
        const std::string display = TrimStr(own->GetDisplayText());
        canvas.Font.Color = RecordsGlobals().ValueStyles.FocusedDefaultText;
        if (!display.empty()) MarkupTextRect(canvas, box, box.Left, box.Top, display, 0);
        canvas.Font.Color = color;
      }
    }
  } else {
    MarkupTextRect(canvas, box, box.Left, box.Top, shown, 0);
  }
  // The selection over the text.
  if ((focused_ || keepSelection_) && !(style_ & kEditGray) && selEnd_ > selStart_) {
    const int32_t from = std::max(selStart_, firstShown_);
    if (selEnd_ > from) {
      const int x0 = left + TextWidth(std::string_view(text_).substr(static_cast<size_t>(firstShown_),
                                                                     static_cast<size_t>(from - firstShown_)));
      const std::string selected = text_.substr(static_cast<size_t>(from), static_cast<size_t>(selEnd_ - from));
      const int x1 = x0 + TextWidth(selected);
      canvas.Brush = TBrush{clHighlight, TBrushStyle::bsSolid};
      canvas.Font.Color = (style_ & kEditRed) ? clRed : (style_ & kEditBlue) ? clBlue : clHighlightText;
      const TRect sel{x0, top, std::min(x1, box.Right), top + textHeight};
      canvas.ExtTextOut(x0, top, ETO_OPAQUE | ETO_CLIPPED, &sel, selected);
    }
  }
  if (HasButton()) {
    const QRect b = ButtonRect();
    const TRect r{b.left(), b.top(), b.right() + 1, b.bottom() + 1};
    if (btnStyle_ == btnsSpin) {
      canvas.Brush = TBrush{clBtnFace, TBrushStyle::bsSolid};
      canvas.Pen = TPen{cl3DDkShadow, 1, TPenStyle::psSolid};
      canvas.Rectangle(r);
      const int mid = (r.Top + r.Bottom + 1) / 2;
      DrawSpinButton(canvas, {r.Left + 1, r.Top + 1, r.Right - 1, mid}, 4, isEnabled(), pressedPart_ == 1);
      DrawSpinButton(canvas, {r.Left + 1, mid, r.Right - 1, r.Bottom - 1}, 3, isEnabled(), pressedPart_ == 2);
    } else {
      DrawEditButtonGlyph(canvas, r, static_cast<int>(btnStyle_), false, isEnabled(), pressedPart_ != 0);
    }
  }
  QPainter& painter = canvas.Painter();
  painter.setPen(QPen(Qt::black, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRect(1, 1, width() - 2, height() - 2));
  if (!tab_->ReadOnly) {
    painter.setPen(QPen(ToQColor(background), 1));
    painter.setBrush(Qt::black);
    painter.drawRect(FillHandleRect().adjusted(0, 0, -1, -1));
  }
  if (focused_ && !(style_ & (kEditKeepReadOnly | kEditHidden | kEditGray))) {
    const int caretX =
        left + TextWidth(std::string_view(text_).substr(static_cast<size_t>(firstShown_),
                                                        static_cast<size_t>(std::max(caret_ - firstShown_, 0))));
    painter.setPen(QPen(ToQColor(color), textHeight / 10 + 1));
    painter.drawLine(caretX, top, caretX, top + textHeight - 1);
  }
}

// ---- keys ----

void TTabEdit::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
  const auto length = static_cast<int32_t>(text_.size());
  auto toWindow = [this, event] { tab_->TabKeyDown(event); };
  if (event->matches(QKeySequence::Copy)) {
    Copy();
  } else if (event->matches(QKeySequence::Cut)) {
    Cut();
  } else if (event->matches(QKeySequence::Paste)) {
    Paste();
  } else if (event->matches(QKeySequence::Undo)) {
    Undo();
  } else if (event->matches(QKeySequence::Redo)) {
    Redo();
  } else {
    switch (key) {
      case Qt::Key_Backspace:
        if (Editable() || (style_ & kEditKeepReadOnly)) {
          if (selEnd_ > selStart_) {
            DeleteSelection();
          } else if (caret_ > 0) {
            text_.erase(static_cast<size_t>(caret_ - 1), 1);
            selStart_ = selEnd_ = anchor_ = --caret_;
            modified_ = true;
          }
        }
        break;
      case Qt::Key_Delete:
        if (Editable() || (style_ & kEditKeepReadOnly)) {
          if (selEnd_ > selStart_) {
            DeleteSelection();
          } else if (caret_ < length) {
            text_.erase(static_cast<size_t>(caret_), 1);
            modified_ = true;
          }
        }
        break;
      case Qt::Key_Escape:
        event->ignore();
        toWindow();
        return;
      case Qt::Key_End:
        if (navigationMode_) return toWindow();
        MoveCaret(length);
        break;
      case Qt::Key_Home:
        if (navigationMode_) return toWindow();
        firstShown_ = 0;
        MoveCaret(0);
        break;
      case Qt::Key_Left:
        if ((caret_ == 0 && firstShown_ == 0) || navigationMode_ || ctrl) return toWindow();
        MoveCaret(caret_ - 1);
        break;
      case Qt::Key_Right:
        if (caret_ >= length || navigationMode_ || ctrl) return toWindow();
        MoveCaret(caret_ + 1);
        break;
      case Qt::Key_Tab:
      case Qt::Key_Backtab:
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
      case Qt::Key_Up:
      case Qt::Key_Down: return toWindow();
      case Qt::Key_F1:
        if (!(style_ & (kEditHidden | kEditGray))) return toWindow();
        break;
      case Qt::Key_F2:
        SetSel(0, 0);
        navigationMode_ = false;
        break;
      default: {
        const QString typed = event->text();
        if (!typed.isEmpty() && typed[0].unicode() >= 32 && !ctrl) {
          for (const char c : FromQString(typed)) InsertChar(c);
        } else {
          return toWindow();
        }
      }
    }
  }
  if (firstShown_ >= caret_) firstShown_ = std::max(firstShown_ - 2, 0);
  AdjustWidth();
  update();
  event->accept();
}

// ---- mouse ----

int32_t TTabEdit::PosAt(int x) const {
  const int left = WWidth() / 2;
  int edge = left;
  for (auto i = static_cast<size_t>(firstShown_); i < text_.size(); ++i) {
    const int w = TextWidth(std::string_view(text_).substr(i, 1));
    if (x < edge + w / 2) return static_cast<int32_t>(i);
    edge += w;
  }
  return static_cast<int32_t>(text_.size());
}

void TTabEdit::mousePressEvent(QMouseEvent* event) {
  if (selecting_ || event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  const QPoint point = event->position().toPoint();
  if (!tab_->ReadOnly && FillHandleRect().contains(point)) {
    TTab* tab = tab_;
    try {
      if (tab->StartEditorFill()) tab->BeginEditorFill();
    } catch (const std::exception&) {
    }
    return;
  }
  if (HasButton() && !(style_ & kEditGray) && ButtonRect().contains(point)) {
    const QRect button = ButtonRect();
    pressedPart_ = btnStyle_ == btnsSpin && point.y() >= button.top() + (button.height() + 1) / 2 ? 2 : 1;
    update();
    PullDown();
    return;
  }
  setFocus(Qt::MouseFocusReason);
  if (!(style_ & kEditKeepReadOnly)) {
    selStart_ = selEnd_ = anchor_ = caret_ = PosAt(point.x());
    navigationMode_ = false;
  }
  selecting_ = true;
  update();
}

void TTabEdit::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  if (FillHandleRect().contains(point) && !tab_->ReadOnly)
    setCursor(TTab::FillCursor());
  else if (HasButton() && ButtonRect().contains(point))
    setCursor(Qt::ArrowCursor);
  else
    setCursor(Qt::IBeamCursor);
  if ((event->buttons() & Qt::LeftButton) && selecting_) {
    // Off the editor the drag selects cells: the window takes it over.
    if (!rect().contains(point)) {
      selecting_ = false;
      tab_->EditorDragged(mapTo(tab_->viewport(), point));
      return;
    }
    if (!(style_ & kEditKeepReadOnly)) MoveCaret(PosAt(point.x()));
    return;
  }
  const std::string hint = (style_ & kEditHidden)
                               ? LoadStr(kStrTabHiddenCellHint)
                               : (tab_->TabData() ? tab_->TabData()->GetCellHint(cell_.Y, cell_.X, {}) : std::string());
  setToolTip(ToQString(hint.substr(0, hint.find('|'))));
}

void TTabEdit::mouseReleaseEvent(QMouseEvent* event) {
  selecting_ = false;
  pressedPart_ = 0;
  update();
  QWidget::mouseReleaseEvent(event);
}

void TTabEdit::mouseDoubleClickEvent(QMouseEvent*) {
  QKeyEvent help(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  tab_->TabKeyDown(&help);
}

// ---- focus ----

void TTabEdit::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  focused_ = true;
  keepSelection_ = false;
  selecting_ = false;
  update();
}

void TTabEdit::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  // A popup menu (the editor's own) takes no focus of its own.
  if (event->reason() == Qt::PopupFocusReason) return;
  if (!keepSelection_) focused_ = false;
  update();
  QWidget* next = QApplication::focusWidget();
  if (tab_->EditorAllowed() && !inPullDown_ && !inVariables_ && !tab_->EditorBusy() && next && next != this &&
      !TTab::IsCancelButton(next)) {
    try {
      const bool posted = lastPostAccepted_ || tab_->PostEdit();
      if (tab_->EditorWidget() == this) {
        postedOnExit_ = posted;
        tab_->EditorLeft(next, posted);
      }
    } catch (const std::exception&) {
    }
  }
  if (next != tab_) ApplPosLine().SetText(" ");
  lastPostAccepted_ = false;
}

void TTabEdit::contextMenuEvent(QContextMenuEvent* event) {
  if (!popupMenu_) {
    QWidget::contextMenuEvent(event);
    return;
  }
  UpdateMenuItems();
  popupMenu_->popup(event->globalPos());
  event->accept();
}

}  // namespace hqz
