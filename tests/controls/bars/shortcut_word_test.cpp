/*
 * Checks how a key and its modifiers are packed into a 16-bit word and how that word turns into
 * text and back. One table drives all three conversions, so each row is a round trip; a second
 * test covers input that has no shortcut, where the answer is 0 or an empty text.
 */
#include "controls/bars/shortcut_word.h"

#include <gtest/gtest.h>

namespace hqz {
namespace {

TEST(ShortCutWord, ModifierBitsAndTextRoundTrip) {
  struct TCase {
    uint8_t Key;
    bool Shift, Ctrl, Alt;
    uint16_t Word;
    const char* Text;
  };
  // The key code fills the low byte and the modifiers add 0x2000 for Shift, 0x4000 for Ctrl and
  // 0x8000 for Alt: 0x31 with all three is 0xE031. F24 is 0x70 + 23 = 0x87.
  const TCase cases[] = {
      {'S', false, true, false, 0x4053, "Ctrl+S"},         {vkF5, true, true, false, 0x6074, "Shift+Ctrl+F5"},
      {vkF5, false, false, false, 0x0074, "F5"},           {'X', false, false, true, 0x8058, "Alt+X"},
      {'1', true, true, true, 0xE031, "Shift+Ctrl+Alt+1"}, {0x2E, false, true, false, 0x402E, "Ctrl+Del"},
      {0x6B, false, true, false, 0x406B, "Ctrl+Num +"},    {vkNumpad2, false, false, false, 0x0062, "Num 2"},
      {vkF1 + 23, false, false, false, 0x0087, "F24"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(ShortCutOf(c.Key, c.Shift, c.Ctrl, c.Alt), c.Word);
    EXPECT_EQ(ShortCutToText(c.Word), c.Text);
    EXPECT_EQ(TextToShortCut(c.Text), c.Word);
  }
}

TEST(ShortCutWord, TextsThatAreNoShortCut) {
  EXPECT_EQ(ShortCutToText(0), "");
  EXPECT_EQ(ShortCutToText(0x4000 | 0xFF), "");  // no key of that code has a name
  // A modifier without a key, an unknown modifier, a key followed by a plus and a key name that
  // does not exist all give 0 instead of a partial word.
  for (const char* text : {"", "Ctrl+", "Ctrl", "Ctrl+Q+", "Hyper+S", "F25", "SS"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(TextToShortCut(text), 0);
  }
  EXPECT_EQ(TextToShortCut("ctrl+shift+f5"), 0x6074);  // case and modifier order do not matter
}

}  // namespace
}  // namespace hqz
