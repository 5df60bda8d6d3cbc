/*
 * Converts shortcut words to text and back through one naming function, so that both directions
 * agree on the key names. ShortCutToText puts the modifier names before what KeyName returns.
 * TextToShortCut strips modifiers from the front and hands the rest to KeyOfName, which searches
 * by calling KeyName on the codes. A key without a name gives empty text one way and 0 the other.
 */
#include "controls/bars/shortcut_word.h"

#include <array>

#include "core/text/text_compare.h"

namespace hqz {

namespace {

struct TKeyName {
  uint8_t Key;
  const char* Name;
};

// The named keys other than digits, letters and function keys.
constexpr std::array<TKeyName, 38> kKeyNames{{
    {0x08, "BkSp"},  {0x09, "Tab"},   {0x0D, "Enter"}, {0x1B, "Esc"},   {0x20, "Space"}, {0x21, "PgUp"},
    {0x22, "PgDn"},  {0x23, "End"},   {0x24, "Home"},  {0x25, "Left"},  {0x26, "Up"},    {0x27, "Right"},
    {0x28, "Down"},  {0x2D, "Ins"},   {0x2E, "Del"},   {0x60, "Num 0"}, {0x61, "Num 1"}, {0x62, "Num 2"},
    {0x63, "Num 3"}, {0x64, "Num 4"}, {0x65, "Num 5"}, {0x66, "Num 6"}, {0x67, "Num 7"}, {0x68, "Num 8"},
    {0x69, "Num 9"}, {0x6A, "Num *"}, {0x6B, "Num +"}, {0x6D, "Num -"}, {0x6E, "Num ."}, {0x6F, "Num /"},
    {0xBA, ";"},     {0xBB, "="},     {0xBC, ","},     {0xBD, "-"},     {0xBE, "."},     {0xBF, "/"},
    {0xDB, "["},     {0xDD, "]"},
}};

std::string KeyName(uint8_t key) {
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return std::string(1, static_cast<char>(key));
  // Covers F1 to F24: 0x74 - 0x70 + 1 gives "F5".
  if (key >= vkF1 && key < vkF1 + 24) return "F" + std::to_string(key - vkF1 + 1);
  for (const TKeyName& k : kKeyNames)
    if (k.Key == key) return k.Name;
  return {};
}

// Tries the codes upwards and returns the first whose name matches, ignoring case. Code 0 is left
// out because 0 reports failure, and nameless codes are skipped, so empty text matches nothing.
uint8_t KeyOfName(std::string_view name) {
  for (int key = 1; key < 256; ++key) {
    const std::string known = KeyName(static_cast<uint8_t>(key));
    if (!known.empty() && AnsiSameText(known, name)) return static_cast<uint8_t>(key);
  }
  return 0;
}

}  // namespace

uint16_t ShortCutOf(uint8_t key, bool shift, bool ctrl, bool alt) {
  return static_cast<uint16_t>(key | (shift ? kShortCutShift : 0) | (ctrl ? kShortCutCtrl : 0) |
                               (alt ? kShortCutAlt : 0));
}

std::string ShortCutToText(uint16_t shortCut) {
  const std::string key = KeyName(static_cast<uint8_t>(shortCut & kShortCutKeyMask));
  if (key.empty()) return {};
  std::string text;
  if (shortCut & kShortCutShift) text += "Shift+";
  if (shortCut & kShortCutCtrl) text += "Ctrl+";
  if (shortCut & kShortCutAlt) text += "Alt+";
  return text + key;
}

uint16_t TextToShortCut(std::string_view text) {
  uint16_t modifiers = 0;
  // The key's own name may be "+" of "Num +": modifiers are taken from the
  // front while a known one leads.
  for (;;) {
    bool found = false;
    for (const auto& [name, bit] :
         {std::pair{std::string_view("Shift+"), kShortCutShift}, std::pair{std::string_view("Ctrl+"), kShortCutCtrl},
          std::pair{std::string_view("Alt+"), kShortCutAlt}}) {
      // The strict comparison keeps at least one character for the key, so a bare "Ctrl+" is not
      // stripped and ends as 0. The outer loop starts again after a match, so the order is free:
      // "ctrl+shift+f5" gives 0x6074.
      if (text.size() > name.size() && AnsiSameText(text.substr(0, name.size()), name)) {
        modifiers |= bit;
        text.remove_prefix(name.size());
        found = true;
      }
    }
    if (!found) break;
  }
  const uint8_t key = KeyOfName(text);
  return key == 0 ? 0 : static_cast<uint16_t>(key | modifiers);
}

}  // namespace hqz
