/*
 * Splits the level code out of a message id through a lookup table and gives each level its Polish
 * display name in code page 1250.
 */
#include "core/messages/message_ids.h"

#include "core/base/codepage.h"
#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"

namespace hqz {

uint8_t LevelOfMessageId(uint32_t msgId) {
  static constexpr uint8_t kLevelOfCode[9] = {0, 1, 2, 4, 5, 6, 7, 8, 3};
  const uint32_t code = msgId >> 16;
  // Id 0x80005 has code 8, so entry 8 gives level 3.
  return code < 9 ? kLevelOfCode[code] : 0;
}

std::string MessageLevelName(uint8_t level) {
  static const char* const kNames[9] = {"Inny",  "Program",     "Program Pomoc", "Program ostrzeżenie", "Program Błąd",
                                        "Pomoc", "Ostrzeżenie", "Błąd",          "Fatalny błąd"};
  if (level < 9) return ToCp1250(kNames[level]);
  if (level == kNoValueByte) return "Brak błędów"_cp;
  return {};
}

}  // namespace hqz
