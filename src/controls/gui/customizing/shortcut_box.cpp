#include "controls/gui/customizing/shortcut_box.h"

#include <QKeyEvent>

#include "controls/bars/shortcut_word.h"

namespace hqz {

namespace {

// The system's virtual key code of a key event; 0 for a key without one.
int VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  const bool keypad = (event.modifiers() & Qt::KeypadModifier) != 0;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return (keypad ? vkNumpad0 : '0') + (key - Qt::Key_0);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vkF1 + (key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace: return vkBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vkReturn;
    case Qt::Key_Shift: return vkShift;
    case Qt::Key_Control: return vkControl;
    case Qt::Key_Alt: return vkMenu;
    case Qt::Key_CapsLock: return vkCapital;
    case Qt::Key_Escape: return vkEscape;
    case Qt::Key_Space: return vkSpace;
    case Qt::Key_PageUp: return 0x21;
    case Qt::Key_PageDown: return 0x22;
    case Qt::Key_End: return 0x23;
    case Qt::Key_Home: return 0x24;
    case Qt::Key_Left: return 0x25;
    case Qt::Key_Up: return 0x26;
    case Qt::Key_Right: return 0x27;
    case Qt::Key_Down: return 0x28;
    case Qt::Key_Insert: return 0x2D;
    case Qt::Key_Delete: return 0x2E;
    case Qt::Key_Asterisk: return keypad ? 0x6A : 0;
    case Qt::Key_Plus: return keypad ? 0x6B : 0;
    case Qt::Key_Minus: return keypad ? 0x6D : 0;
    case Qt::Key_Period: return keypad ? 0x6E : 0;
    case Qt::Key_Slash: return keypad ? 0x6F : 0;
    default: return 0;
  }
}

}  // namespace

TShortcutKey ShortcutBoxKey(int virtualKey, bool shift, bool ctrl, bool alt) {
  const bool modified = shift || ctrl || alt;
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
  event->accept();
  if (key.Action != TShortcutKeyAction::Ignore && OnShortcutKey) OnShortcutKey(key);
}

void TShortcutBox::inputMethodEvent(QInputMethodEvent* event) { event->ignore(); }

}  // namespace hqz
