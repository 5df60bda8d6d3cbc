/*
 * Turns key presses into shortcuts instead of text. keyPressEvent reduces the event to a virtual
 * key and three modifier flags, ShortcutBoxKey decides what they mean, and any result but Ignore
 * goes to OnShortcutKey. QLineEdit's own key handling is not called, so showing the shortcut is up
 * to the handler.
 */
#include "controls/gui/customizing/shortcut_box.h"

#include <QKeyEvent>

#include "controls/bars/shortcut_word.h"
#include "controls/gui/bars/shortcut_keys.h"

namespace hqz {

TShortcutKey ShortcutBoxKey(int virtualKey, bool shift, bool ctrl, bool alt) {
  const bool modified = shift || ctrl || alt;
  // Must stay ahead of the plain-key test below, which would turn a bare Backspace into Ignore.
  if (virtualKey == vkBack && !modified) return {TShortcutKeyAction::Clear, 0};
  if (virtualKey < 8 || virtualKey > 255) return {};
  switch (virtualKey) {
    case vkTab:
    case vkReturn:
    case vkShift:
    case vkControl:
    case vkMenu:
    case vkCapital: return {};
    default: break;
  }
  const bool plain = virtualKey == vkBack || virtualKey == vkSpace || (virtualKey >= '0' && virtualKey <= '9') ||
                     (virtualKey >= 'A' && virtualKey <= 'Z') || virtualKey == vkNumpad1;
  if (plain && !modified) return {};
  return {TShortcutKeyAction::Assign, ShortCutOf(static_cast<uint8_t>(virtualKey), shift, ctrl, alt)};
}

TShortcutBox::TShortcutBox(QWidget* parent) : QLineEdit(parent) {
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setContextMenuPolicy(Qt::NoContextMenu);
}

void TShortcutBox::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers();
  const TShortcutKey key = ShortcutBoxKey(VirtualKeyOf(*event), (mods & Qt::ShiftModifier) != 0,
                                          (mods & Qt::ControlModifier) != 0, (mods & Qt::AltModifier) != 0);
  // Accepted even when the key is ignored, so that it does not travel on to the parent widget.
  event->accept();
  if (key.Action != TShortcutKeyAction::Ignore && OnShortcutKey) OnShortcutKey(key);
}

void TShortcutBox::inputMethodEvent(QInputMethodEvent* event) { event->ignore(); }

}  // namespace hqz
