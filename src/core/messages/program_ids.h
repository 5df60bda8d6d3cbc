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

// The texts that name the program: the firm, the program word, the version and
// the edition.
inline constexpr int kStrFirmName = 700;
inline constexpr int kStrProgramWord = 720;
inline constexpr int kStrVersion = 721;
inline constexpr int kStrEdition = 723;
// The texts of the five message-box captions, with {Firm} and {Program}.
inline constexpr int kStrWarningCaption = 743;
inline constexpr int kStrSeriousWarningCaption = 744;
inline constexpr int kStrErrorCaption = 745;
inline constexpr int kStrHelpCaption = 746;
inline constexpr int kStrConfirmationCaption = 747;

// Sets CoreGlobals().ProgramId and ProgramFamilyId.
void InitProgramIdentifiers();

// The firm name and the program word that fill the {Firm} and {Program}
// placeholders of captions.
std::string FirmName();
std::string ProgramWord();

// Fills the five message-box captions of CoreGlobals() from their string-table
// texts, with {Firm} and {Program} replaced in any case. Needs the string table.
void InitMessageCaptions();

}  // namespace hqz
