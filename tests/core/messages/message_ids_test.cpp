/*
 * Checks how a 32-bit message id splits: the high word is a code that selects the level and its
 * name, the low word is the string table id.
 */
#include "core/messages/message_ids.h"

#include <gtest/gtest.h>

#include "core/base/codepage.h"
#include "core/text/string_table.h"

namespace hqz {
namespace {

TEST(MessageIds, LevelFromHighWord) {
  struct Case {
    uint32_t id;
    uint8_t level;
    const char* name;
  };
  // Code 8 takes level 3, so codes 3 to 7 move up one, to levels 4 to 8; the codes tried from 9 up
  // fall back to 0.
  const Case cases[] = {
      {0x00005FB, 0, "Inny"},          {0x00105FB, 1, "Program"},
      {0x00205FB, 2, "Program Pomoc"}, {0x00805FB, 3, "Program ostrzeżenie"},  // code 8 is level 3, not 8
      {0x00305FB, 4, "Program Błąd"},  {0x00405FB, 5, "Pomoc"},
      {0x00505FB, 6, "Ostrzeżenie"},   {0x00605FB, 7, "Błąd"},
      {0x00705FB, 8, "Fatalny błąd"},  {0x0090000, 0, "Inny"},
      {0x00905FB, 0, "Inny"},          {0xFFFF05FB, 0, "Inny"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(LevelOfMessageId(c.id), c.level);
    EXPECT_EQ(ToUtf8(MessageLevelName(LevelOfMessageId(c.id))), c.name);
  }
  EXPECT_EQ(ToUtf8(MessageLevelName(255)), "Brak błędów");
  EXPECT_EQ(MessageLevelName(9), "");
}

TEST(MessageIds, TextComesFromTheLowWordOnly) {
  LoadDefaultStringTable();
  // 7 << 16 is 0x70000 and 1535 is 0x5FF, which together give 0x705FF.
  const uint32_t fatal = MakeMessageId(7, 1535);
  EXPECT_EQ(fatal, 0x705FFu);
  EXPECT_EQ(MessageStrId(fatal), 1535);
  EXPECT_EQ(LoadStr(MessageStrId(fatal)), LoadStr(1535));
  EXPECT_EQ(LevelOfMessageId(fatal), kMessageLevelFatal);
}

}  // namespace
}  // namespace hqz
