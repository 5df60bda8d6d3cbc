/*
 * Converts between Qt keys and the shortcut word, which holds a one-byte key code together with
 * flags for Shift, Ctrl and Alt. Both directions compute digits, letters and function keys by
 * offset and look the rest up in one shared table. Key presses and key sequences first get their
 * code from VirtualKeyOf, and a code of 0 ends the conversion with 0. The way back splits the word
 * into code and flags and builds a sequence of one key.
 */
#include "controls/gui/bars/shortcut_keys.h"

#include <QKeyEvent>
#include <array>

#include "controls/bars/shortcut_word.h"

namespace hqz {

namespace {

// One key and its code; Keypad marks a code that belongs to the key on the numeric keypad. Row
// order matters where a code occurs twice, because the way back takes the first row: 0x09 becomes
// Key_Tab, not Key_Backtab, and 0xBD becomes Key_Minus, not Key_Underscore.
struct TKeyPair {
  int QtKey;
  uint8_t Code;
  bool Keypad;
};

// Keys whose code is not their Qt key's number (digits and letters are).
constexpr std::array<TKeyPair, 46> kKeys{{
    {Qt::Key_Backspace, 0x08, false},    {Qt::Key_Tab, 0x09, false},         {Qt::Key_Backtab, 0x09, false},
    {Qt::Key_Return, 0x0D, false},       {Qt::Key_Enter, 0x0D, false},       {Qt::Key_Shift, 0x10, false},
    {Qt::Key_Control, 0x11, false},      {Qt::Key_Alt, 0x12, false},         {Qt::Key_Pause, 0x13, false},
    {Qt::Key_CapsLock, 0x14, false},     {Qt::Key_Escape, 0x1B, false},      {Qt::Key_Space, 0x20, false},
    {Qt::Key_PageUp, 0x21, false},       {Qt::Key_PageDown, 0x22, false},    {Qt::Key_End, 0x23, false},
    {Qt::Key_Home, 0x24, false},         {Qt::Key_Left, 0x25, false},        {Qt::Key_Up, 0x26, false},
    {Qt::Key_Right, 0x27, false},        {Qt::Key_Down, 0x28, false},        {Qt::Key_Insert, 0x2D, false},
    {Qt::Key_Delete, 0x2E, false},       {Qt::Key_Asterisk, 0x6A, true},     {Qt::Key_Plus, 0x6B, true},
    {Qt::Key_Minus, 0x6D, true},         {Qt::Key_Period, 0x6E, true},       {Qt::Key_Slash, 0x6F, true},
    {Qt::Key_Semicolon, 0xBA, false},    {Qt::Key_Equal, 0xBB, false},       {Qt::Key_Comma, 0xBC, false},
    {Qt::Key_Minus, 0xBD, false},        {Qt::Key_Period, 0xBE, false},      {Qt::Key_Slash, 0xBF, false},
    {Qt::Key_QuoteLeft, 0xC0, false},    {Qt::Key_BracketLeft, 0xDB, false}, {Qt::Key_Backslash, 0xDC, false},
    {Qt::Key_BracketRight, 0xDD, false}, {Qt::Key_Apostrophe, 0xDE, false},  {Qt::Key_Meta, 0x5B, false},
    {Qt::Key_Menu, 0x5D, false},         {Qt::Key_NumLock, 0x90, false},     {Qt::Key_ScrollLock, 0x91, false},
    {Qt::Key_Print, 0x2C, false},        {Qt::Key_Clear, 0x0C, true},        {Qt::Key_Colon, 0xBA, false},
    {Qt::Key_Underscore, 0xBD, false},
}};

}  // namespace

uint8_t VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  // Qt gives both rows of digits the same key number, so only the modifier tells them apart: Key_5
  // gives vkNumpad0 + 5 with it and 0x35 without.
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
    return static_cast<uint8_t>(keypad ? vkNumpad0 + (qtKey - Qt::Key_0) : qtKey);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return static_cast<uint8_t>(qtKey);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return static_cast<uint8_t>(vkF1 + (qtKey - Qt::Key_F1));
  // The keypad flag has to match in this first pass, as Key_Minus is listed twice: 0x6D on the
  // keypad, 0xBD elsewhere.
  for (const TKeyPair& k : kKeys)
    if (k.QtKey == qtKey && (k.Keypad == keypad || (!k.Keypad && !keypad))) return k.Code;
  // A keypad key without a keypad code of its own counts as the plain key.
  for (const TKeyPair& k : kKeys)
    if (k.QtKey == qtKey && !k.Keypad) return k.Code;
  return 0;
}

uint8_t VirtualKeyOf(const QKeyEvent& event) { return VirtualKeyOf(event.key(), event.modifiers()); }

uint16_t ShortCutOfKeyEvent(const QKeyEvent& event) {
  const uint8_t key = VirtualKeyOf(event);
  if (key == 0) return 0;
  const Qt::KeyboardModifiers m = event.modifiers();
  return ShortCutOf(key, m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier));
}

// Later keys of a multi-key sequence are dropped, since a word has room for one.
uint16_t KeySequenceToShortCut(const QKeySequence& sequence) {
  if (sequence.isEmpty()) return 0;
  const QKeyCombination combination = sequence[0];
  const uint8_t key = VirtualKeyOf(combination.key(), combination.keyboardModifiers());
  if (key == 0) return 0;
  const Qt::KeyboardModifiers m = combination.keyboardModifiers();
  // The keypad modifier needs no flag here, because the key code already carries it.
  return ShortCutOf(key, m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier));
}

QKeySequence ShortCutToKeySequence(uint16_t shortCut) {
  const uint8_t code = static_cast<uint8_t>(shortCut & kShortCutKeyMask);
  int qtKey = 0;
  Qt::KeyboardModifiers modifiers;
  if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) {
    qtKey = code;
  } else if (code >= vkNumpad0 && code <= vkNumpad0 + 9) {
    qtKey = Qt::Key_0 + (code - vkNumpad0);
    // Without this modifier the key would convert back to the plain digit's code.
    modifiers |= Qt::KeypadModifier;
  } else if (code >= vkF1 && code < vkF1 + 24) {
    qtKey = Qt::Key_F1 + (code - vkF1);
  } else {
    for (const TKeyPair& k : kKeys)
      if (k.Code == code) {
        qtKey = k.QtKey;
        if (k.Keypad) modifiers |= Qt::KeypadModifier;
        break;
      }
  }
  // A word with modifier flags but no known key also ends here, as an empty sequence.
  if (qtKey == 0) return {};
  if (shortCut & kShortCutShift) modifiers |= Qt::ShiftModifier;
  if (shortCut & kShortCutCtrl) modifiers |= Qt::ControlModifier;
  if (shortCut & kShortCutAlt) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(qtKey)));
}

}  // namespace hqz
