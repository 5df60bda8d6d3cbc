#pragma once
// The shortcut word of bar items (controls/bars/shortcut_word.h) and Qt's
// keys: one two-way conversion, and the key code of a key press.
#include <QKeySequence>
#include <cstdint>

class QKeyEvent;

namespace hqz {

// The key code (0 when the key has none) of a Qt key; keypad keys have
// codes of their own.
uint8_t VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);
uint8_t VirtualKeyOf(const QKeyEvent& event);
// The word of a key press with its held modifiers (Shift, Ctrl, Alt); 0 for
// a key without a code.
uint16_t ShortCutOfKeyEvent(const QKeyEvent& event);
// The word of the first key of the sequence; 0 when it has no code.
uint16_t KeySequenceToShortCut(const QKeySequence& sequence);
// The sequence of a word; empty for 0 and for a code Qt has no key for.
QKeySequence ShortCutToKeySequence(uint16_t shortCut);

}  // namespace hqz
