#pragma once
// The program's constants, set once at start-up before the first data module
// exists: the folders (CoreGlobals()), the titles, the name of the project
// template, the configuration stores, and the three identifiers the program
// finds in its language, firm and program lists.
//
// Folders on Linux: the program folder is the folder of the running
// executable; the shipped catalogues, with their documentation, reports and
// formats, are in the folder "Dane katalogowe HQZ" of the program's data
// (beside the program as installed: <prefix>/share/hqz, found as the string
// table is); the documentation the maker's programs share, which the program
// downloads into, is the user's, under the XDG data home. The user's own
// catalogues are catalogue_paths' (also under the XDG data home).
#include <cstdint>
#include <string>

#include "core/values/no_value.h"

namespace hqz {

class TLookUp;

struct TProgramConstants {
  // Firm name and program word ("Velto HQZ").
  std::string ApplicationTitle;
  // Application title and version ("Velto HQZ 4.7"): the subject of mailed
  // projects and the description of the metafiles the program writes.
  std::string ProgramCaption;
  // The metafiles' creator field: empty.
  std::string MetafileCreator;
  // The project template in the catalogue folder ("Domyślny.hxd").
  std::string DefaultProjectName;
  // The help file; the main window puts the program folder before it.
  std::string HelpFile;
  // Set by ResolveProgramIds; the integer no-value until then and when an
  // identifier is not in its list.
  int32_t LanguageId = kNoValueInt;
  int32_t FirmId = kNoValueInt;
  int32_t ProgramId = kNoValueInt;
};

TProgramConstants& ProgramConstants();
// Back to the start values (shut-down and tests).
void ResetProgramConstants();

// The folder of the running executable (engine text, no trailing "/").
std::string ExecutableFolder();

// Sets the folders of CoreGlobals() from the program folder and the program
// data folder (both without a trailing "/"); the user's home decides the
// shared documentation folder. Split from InitProgramConstants for tests.
void SetProgramFolders(const std::string& programFolder, const std::string& dataFolder);

// Needs the string table and the program identifiers (StartUtilities): sets
// the folders (ExecutableFolder, DefaultDataDir), the titles and the
// template name, opens the configuration stores and writes the program
// folder to store 0 ("Path", "Program"; a failed write is ignored).
void InitProgramConstants();

// The texts by which the program finds itself in its lists.
inline constexpr char kStartupLanguage[] = "POL";
inline constexpr char kStartupFirm[] = "QVL";
inline constexpr char kStartupProgram[] = "HQZ 4.7Pro";

// The three look-ups, each by the first "|"-separated part of the items'
// identifier texts (the whole text where that part is empty): a found item
// gives its Id; a missing one (or a missing list) shows an error box naming
// the searched text and leaves the no-value. Start-up goes on either way.
void ResolveProgramIds(const TLookUp* languages, const TLookUp* firms, const TLookUp* programs);

}  // namespace hqz
