#pragma once
// The 16-bit shortcut word of bar items: the key code (the system's virtual
// key) in the low byte, and the modifier bits. Its text is the one menus
// show, such as "Shift+Ctrl+F5".
#include <cstdint>
#include <string>
#include <string_view>

namespace hqz {

inline constexpr uint16_t kShortCutShift = 0x2000;
inline constexpr uint16_t kShortCutCtrl = 0x4000;
inline constexpr uint16_t kShortCutAlt = 0x8000;
inline constexpr uint16_t kShortCutKeyMask = 0x00FF;

// Virtual key codes the routines and tests name.
inline constexpr uint8_t vkBack = 0x08, vkTab = 0x09, vkReturn = 0x0D, vkShift = 0x10, vkControl = 0x11, vkMenu = 0x12,
                         vkCapital = 0x14, vkEscape = 0x1B, vkSpace = 0x20, vkNumpad0 = 0x60, vkNumpad1 = 0x61,
                         vkNumpad2 = 0x62, vkF1 = 0x70, vkF5 = 0x74, vkF12 = 0x7B;

// The word of a key code and modifiers.
uint16_t ShortCutOf(uint8_t key, bool shift, bool ctrl, bool alt);
// Modifiers joined with "+" (Shift, Ctrl, Alt, in that order) before the key's
// name; empty for 0 and for a key without a name.
std::string ShortCutToText(uint16_t shortCut);
// The word of such a text (modifier and key names without regard to case);
// 0 when the text is not one.
uint16_t TextToShortCut(std::string_view text);

}  // namespace hqz
