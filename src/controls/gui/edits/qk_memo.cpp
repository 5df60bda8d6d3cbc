#include "controls/gui/edits/qk_memo.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTextBlock>

#include "controls/edits/set_text.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/drawing/colours.h"
#include "core/gui/qt_canvas.h"
#include "core/gui/window_helpers.h"
#include "core/messages/message_box.h"
#include "core/text/text_utils.h"
#include "records/gui/controls/qk_controls.h"
#include "shell/resource_modules.h"

namespace hqz {

TQKCustomMemo::TQKCustomMemo(QWidget* parent) : QPlainTextEdit(parent) {
  if (TDM_dxBarPopUpMenus* menus = DM_dxBarPopUpMenus())
    if (TDM_dxBarPopUpMenus::TContainer* container = menus->Container("PMC_Edit"))
      popupMenu_ = static_cast<QMenu*>(container->Menu);
}

TQKCustomMemo::~TQKCustomMemo() = default;

std::string TQKCustomMemo::Text() const { return FromQString(toPlainText()); }

void TQKCustomMemo::SetText(const std::string& text) { setPlainText(ToQString(text)); }

void TQKCustomMemo::SetColor(TColor color) { look_.SetColor(color); }

void TQKCustomMemo::SetHint(const std::string& hint) { look_.SetHint(hint); }

void TQKCustomMemo::SetShowHint(bool show) { look_.SetShowHint(show); }

void TQKCustomMemo::SetDisplayStyle(TDisplayStyle style) {
  displayStyle_ = style;
  viewport()->update();
}

// ---- set-text handlers ----

TSetTextEvent TQKCustomMemo::GetSetTextProc() {
  QPointer<TQKCustomMemo> self(this);
  if (GetSetTextMode() == stmInsert)
    return [self](TStreamableObject*, const std::string& newText, const std::string& textPrefix) {
      if (self) self->InsertText(newText, textPrefix);
    };
  return [self](TStreamableObject*, const std::string& newText, const std::string& textPrefix) {
    if (self) self->ReplaceText(newText, textPrefix);
  };
}

void TQKCustomMemo::ReplaceText(const std::string& newText, const std::string& textPrefix) {
  if (isReadOnly() || IsNothingChosen(newText)) return;
  const bool changed = newText != Text();
  SetText(ReplacedText(newText, textPrefix));
  document()->setModified(changed);
  selectAll();
}

void TQKCustomMemo::InsertText(const std::string& newText, const std::string& textPrefix) {
  if (isReadOnly() || IsNothingChosen(newText) || IsBlankStr(newText)) return;
  const QTextCursor cursor = textCursor();
  TEditTextState state{Text(), static_cast<size_t>(cursor.selectionStart()),
                       static_cast<size_t>(cursor.selectionEnd() - cursor.selectionStart())};
  const TEditTextState inserted = InsertedText(state, newText, textPrefix);
  SetText(inserted.Text);
  // Changed by the insert, also when the prefix went in front.
  document()->setModified(true);
  QTextCursor caret(document());
  caret.setPosition(static_cast<int>(inserted.SelStart));
  if (inserted.SelLength > 0)
    caret.setPosition(static_cast<int>(inserted.SelStart + inserted.SelLength), QTextCursor::KeepAnchor);
  setTextCursor(caret);
  setFocus();
}

// ---- pull-down and help ----

void TQKCustomMemo::DoPullDown(int32_t x, int32_t y, int32_t w, int32_t h) {
  if (isReadOnly()) return;
  setFocus();
  QPointer<TQKCustomMemo> self(this);
  QCoreApplication::processEvents();
  if (!self) return;
  if (OnPullDown)
    OnPullDown(this, GetSetTextProc(), Text(), x, y, w, h);
  else
    DoHelp();
}

void TQKCustomMemo::DoHelp() {
  QWidget* top = window();
  const QVariant savedContext = top->property("HelpContext");
  top->setProperty("HelpContext", 0);
  const std::string hint = GetHint();
  bool keepHelpKeyAway = false;
  if (isReadOnly()) {
    if (!IsBlankStr(hint)) WidgetF1Hint(*this, look_.Hint());
  } else if (OnHelp) {
    OnHelp(this, GetSetTextProc(), Text());
    keepHelpKeyAway = true;
  } else if (!IsBlankStr(hint)) {
    WidgetF1Hint(*this, look_.Hint());
  }
  top->setProperty("HelpContext", savedContext);
  // After the context is back: setting it is an event, which ends the one-shot hook.
  if (keepHelpKeyAway) InstallHelpKeyHook();
}

// ---- look ----

void TQKCustomMemo::SetNormalColor(TColor color) { look_.SetNormalColor(color); }

void TQKCustomMemo::SetNormalHint(const std::string& hint) { look_.SetNormalHint(hint); }

void TQKCustomMemo::RestoreNormalLook() {
  look_.RestoreNormal();
  valid_ = true;
}

void TQKCustomMemo::ShowErrorHint() {
  QApplication::beep();
  const std::string message = GetErrorMsg();
  if (!message.empty()) SetHint(message);
}

bool TQKCustomMemo::CheckRequired(bool showMessage) {
  if (!IsBlankStr(Text())) return true;
  if (showMessage) {
    ShowErrorId(kMsgEmptyField);
    if (isVisible()) TrySetFocus(this);
  }
  return false;
}

void TQKCustomMemo::Loaded() {
  loaded_ = true;
  look_.KeepAsNormal();
}

// ---- events ----

bool TQKCustomMemo::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && !look_.ShowHint()) return true;
  return HintRefused(event) || QPlainTextEdit::event(event);
}

void TQKCustomMemo::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && !GetHint().empty()) {
    WidgetF1Hint(*this, look_.Hint());
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TQKCustomMemo::focusInEvent(QFocusEvent* event) {
  RestoreNormalLook();
  QPlainTextEdit::focusInEvent(event);
  viewport()->update();
}

void TQKCustomMemo::showEvent(QShowEvent* event) {
  if (!loaded_) Loaded();
  QPlainTextEdit::showEvent(event);
}

void TQKCustomMemo::contextMenuEvent(QContextMenuEvent* event) {
  if (popupMenu_) {
    popupMenu_->exec(event->globalPos());
    event->accept();
    return;
  }
  QPlainTextEdit::contextMenuEvent(event);
}

}  // namespace hqz
