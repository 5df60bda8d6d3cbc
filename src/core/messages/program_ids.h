#pragma once
// The program's identifiers and the captions of its message boxes, set once
// at start-up (before any window exists) and read program-wide through
// CoreGlobals().
#include <string>

namespace hqz {

// The program id (per-program configuration keys, single-instance lock) and
// the id of the program family (per-family configuration key).
inline constexpr char kProgramId[] = "HQZ_4_7Pro_Velto";
inline constexpr char kProgramFamilyId[] = "HQZ_4_7Pro";

// Sets CoreGlobals().ProgramId and ProgramFamilyId.
void InitProgramIdentifiers();

// The firm name (text 700) and the program word (text 720) that fill the
// {Firm} and {Program} placeholders of captions.
std::string FirmName();
std::string ProgramWord();

// Fills the five message-box captions of CoreGlobals() from their string-table
// texts (help 746, confirmation 747, error 745, warning 743, serious warning
// 744), with {Firm} and {Program} replaced in any case. Needs the string table.
void InitMessageCaptions();

}  // namespace hqz
