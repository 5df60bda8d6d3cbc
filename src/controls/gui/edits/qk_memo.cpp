/*
 * Implements a multi-line edit on QPlainTextEdit with a forced letter case, a length limit, a
 * normal look that an error hint can cover for a while, and pull-down and help actions. Typed,
 * composed and pasted text comes in through the event handlers, which measure it against Room;
 * SetText converts the letter case but applies no limit. Pull-down and help handlers get a
 * callback from GetSetTextProc that leads back to ReplaceText or InsertText. Loaded fixes the
 * normal look, at the latest on the first showing, and gaining the focus restores it.
 */
#include "controls/gui/edits/qk_memo.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTextBlock>
#include <algorithm>
#include <limits>

#include "controls/edits/set_text.h"
#include "controls/gui/edits/char_case.h"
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

// Without the shared menu popupMenu_ stays as declared, and contextMenuEvent falls back to Qt's
// own menu when it is null.
TQKCustomMemo::TQKCustomMemo(QWidget* parent) : QPlainTextEdit(parent) {
  if (TDM_dxBarPopUpMenus* menus = DM_dxBarPopUpMenus())
    if (TDM_dxBarPopUpMenus::TContainer* container = menus->Container("PMC_Edit"))
      popupMenu_ = static_cast<QMenu*>(container->Menu);
}

TQKCustomMemo::~TQKCustomMemo() = default;

std::string TQKCustomMemo::Text() const { return FromQString(toPlainText()); }

void TQKCustomMemo::SetText(const std::string& text) { setPlainText(InCharCase(ToQString(text), charCase_)); }

void TQKCustomMemo::SetColor(TColor color) { look_.SetColor(color); }

void TQKCustomMemo::SetHint(const std::string& hint) { look_.SetHint(hint); }

void TQKCustomMemo::SetShowHint(bool show) { look_.SetShowHint(show); }

void TQKCustomMemo::SetDisplayStyle(TDisplayStyle style) {
  displayStyle_ = style;
  viewport()->update();
}

void TQKCustomMemo::SetCharCase(TEditCharCase charCase) {
  charCase_ = charCase;
  const QString text = toPlainText();
  const QString converted = InCharCase(text, charCase);
  if (converted == text) return;
  // setPlainText moves the caret to the start and clears the modified flag, so both are saved
  // first. Setting the anchor before the position also keeps the direction of a selection made
  // backwards.
  const int anchor = textCursor().anchor(), position = textCursor().position();
  const bool modified = document()->isModified();
  setPlainText(converted);
  QTextCursor caret(document());
  caret.setPosition(anchor);
  caret.setPosition(position, QTextCursor::KeepAnchor);
  setTextCursor(caret);
  document()->setModified(modified);
}

void TQKCustomMemo::SetAlignment(TLookUpAlignment alignment) {
  alignment_ = alignment;
  // Changes a copy of the current option, so wrapping, tab stops and the like survive.
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(alignment == laRightJustify ? Qt::AlignRight
                      : alignment == laCenter     ? Qt::AlignHCenter
                                                  : Qt::AlignLeft);
  document()->setDefaultTextOption(option);
}

// How many UTF-16 units may still come in; a limit of 0 or less means no limit. characterCount
// includes the closing paragraph mark, hence the -1, and selected text counts as free because
// input replaces it. With a limit of 10, 8 characters and 3 of them selected, 5 are kept and 5
// fit. Text already over the limit gives 0.
int TQKCustomMemo::Room() const {
  if (maxLength_ <= 0) return std::numeric_limits<int>::max();
  const QTextCursor cursor = textCursor();
  const int kept = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
  return std::max(0, maxLength_ - kept);
}

// The case is converted before measuring, as conversion may change the length. With room for 3,
// two letters and a surrogate pair are cut to 3 units, then the stray half goes and two letters
// remain.
QString TQKCustomMemo::Incoming(const QString& text) const {
  QString incoming = InCharCase(text, charCase_);
  const int room = Room();
  if (incoming.size() <= room) return incoming;
  incoming.truncate(room);
  // A character of two halves goes whole or not at all.
  if (!incoming.isEmpty() && incoming.back().isHighSurrogate()) incoming.chop(1);
  return incoming;
}

// ---- set-text handlers ----

TSetTextEvent TQKCustomMemo::GetSetTextProc() {
  // The callback may outlive the memo; the guarded pointer then makes it do nothing. The mode is
  // read now, so a later change does not affect a callback already handed out.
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
  // Compared before SetText overwrites the old text; the flag is set afterwards because
  // setPlainText clears it.
  const bool changed = newText != Text();
  SetText(ReplacedText(newText, textPrefix));
  document()->setModified(changed);
  selectAll();
}

void TQKCustomMemo::InsertText(const std::string& newText, const std::string& textPrefix) {
  // Blank text is refused here as well, whereas ReplaceText has no such test.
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
  // Processing events can run code that deletes the memo, so no member may be touched before the
  // check below.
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
  // The window's help context is 0 while the hint or handler runs, and is put back at the end.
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

// Uses SetHint, not SetNormalHint, so the normal hint survives and RestoreNormalLook can bring it
// back. An empty message leaves the current hint in place.
void TQKCustomMemo::ShowErrorHint() {
  QApplication::beep();
  const std::string message = GetErrorMsg();
  if (!message.empty()) SetHint(message);
}

// Tests only for blank text; whether an entry is required is for the caller to decide. The focus
// moves here only after a message and only if the memo is visible.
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
  // Reporting the event as handled keeps the base class from showing a tooltip while hints are
  // off.
  if (event->type() == QEvent::ToolTip && !look_.ShowHint()) return true;
  return HintRefused(event) || QPlainTextEdit::event(event);
}

void TQKCustomMemo::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && !GetHint().empty()) {
    WidgetF1Hint(*this, look_.Hint());
    event->accept();
    return;
  }
  // A key that puts text in: printable characters and tabs without Ctrl
  // (Ctrl with Alt types them on some keyboards), or a line break.
  const QString typed = event->text();
  const Qt::KeyboardModifiers mods = event->modifiers();
  const bool control = (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier);
  const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The empty test matters: all_of is true for an empty text, which would make keys without text
  // count as printable. Backspace and the arrows fail this test and so still work in a full memo.
  const bool printable = !control && !typed.isEmpty() &&
                         std::all_of(typed.begin(), typed.end(), [](QChar c) { return c.isPrint() || c == u'\t'; });
  // A line break takes one unit, other input its length in UTF-16 units. A key that does not fit
  // is dropped whole and accepted, so it does not travel on to the parent.
  if (!isReadOnly() && (lineBreak || printable) && Room() < (lineBreak ? 1 : typed.size())) {
    event->accept();
    return;
  }
  ForwardKeyInCase(event, charCase_, [this](QKeyEvent* key) { QPlainTextEdit::keyPressEvent(key); });
}

void TQKCustomMemo::inputMethodEvent(QInputMethodEvent* event) {
  const QString commit = Incoming(event->commitString());
  if (commit == event->commitString()) return QPlainTextEdit::inputMethodEvent(event);
  // Only the committed text is cut; the text still being composed passes unchanged. The base class
  // gets a copy, so its accepted state is carried back to the original event.
  QInputMethodEvent limited(event->preeditString(), event->attributes());
  limited.setCommitString(commit, event->replacementStart(), event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&limited);
  event->setAccepted(limited.isAccepted());
}

void TQKCustomMemo::insertFromMimeData(const QMimeData* source) {
  if (!source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
  const QString text = Incoming(source->text());
  // Text that needs no change goes on with its original source; otherwise a plain-text copy stands
  // in for it.
  if (text == source->text()) return QPlainTextEdit::insertFromMimeData(source);
  QMimeData limited;
  limited.setText(text);
  QPlainTextEdit::insertFromMimeData(&limited);
}

void TQKCustomMemo::focusInEvent(QFocusEvent* event) {
  // Entering the memo ends the error state: the normal look returns and the entry counts as valid
  // again.
  RestoreNormalLook();
  QPlainTextEdit::focusInEvent(event);
  viewport()->update();
}

void TQKCustomMemo::showEvent(QShowEvent* event) {
  // If Loaded has already run, showing the memo again must not take a temporary error hint as the
  // normal one.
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
