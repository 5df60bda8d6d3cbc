#pragma once
// Message ids: every text the program shows as a message is addressed by a
// 32-bit id whose low word is the string-table id of the text and whose high
// word is a level code. The level code never changes the text.
#include <cstdint>
#include <string>

namespace hqz {

// The level codes of the high word (LevelOfMessageId gives their levels).
inline constexpr uint32_t kLevelCodeOther = 0;
inline constexpr uint32_t kLevelCodeProgram = 1;
inline constexpr uint32_t kLevelCodeProgramHelp = 2;
inline constexpr uint32_t kLevelCodeProgramError = 3;
inline constexpr uint32_t kLevelCodeHelp = 4;
inline constexpr uint32_t kLevelCodeWarning = 5;
inline constexpr uint32_t kLevelCodeError = 6;
inline constexpr uint32_t kLevelCodeFatal = 7;
inline constexpr uint32_t kLevelCodeProgramWarning = 8;

// The id of text StrId with the level code Code in its high word.
constexpr uint32_t MakeMessageId(uint32_t code, uint32_t strId) { return (code << 16) | (strId & 0xFFFF); }
// The string-table id of a message id.
constexpr int MessageStrId(uint32_t msgId) { return static_cast<int>(msgId & 0xFFFF); }

// The message level 0..8 of an id. Level codes map to levels out of order:
// code 8 is level 3 (program warning), codes 3..7 are levels 4..8; an id of
// 0x90000 or more is level 0.
uint8_t LevelOfMessageId(uint32_t msgId);

// The level of fatal errors.
inline constexpr uint8_t kMessageLevelFatal = 8;
// The levels as error lists name them: "Inny" .. "Fatalny błąd" for levels 0..8, "Brak błędów" for the byte
// no-value 255, empty for any other level (code page 1250).
std::string MessageLevelName(uint8_t level);

}  // namespace hqz
