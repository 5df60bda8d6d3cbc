#pragma once
// The names and texts of the project document: names derived from the
// project name, the shortened name of the caption, the version date, and
// the texts of the creation and calculation dates.
#include <cstdint>
#include <string>

namespace hqz {

// The project name with the extension of its file name replaced (Ext with
// its dot; a name without one gets it appended).
std::string ProjectNameWithExt(const std::string& fileName, const std::string& ext);
// The folder part without the closing "/" (empty for a bare name) and the
// file name part.
std::string FolderPart(const std::string& fileName);
std::string FileNamePart(const std::string& fileName);
// The name as the caption shows it: the whole name below 61 characters,
// else "..." and its last 58 characters; the file name part alone when
// that has 61 characters or more.
std::string ShortenedProjectName(const std::string& fileName);

// The version-stamp file in Folder: "nnnn_nnnn_nnnn.txt" of the program,
// firm and language numbers.
std::string VersionStampFileName(const std::string& folder, int32_t program, int32_t firm, int32_t language);
// The date of the installed version as "dd.mm.yyyy": the last eight
// characters (yyyymmdd) of the stamp file's first line, else the date of
// the program file; empty when neither is known.
std::string VersionDateText(const std::string& stampFile);

// The creation date: short date, a blank, the long time ("dd.mm.yyyy
// hh:nn:ss"); the calculation date: short date, two blanks, the short time
// ("dd.mm.yyyy  hh:nn"). Empty for the no-value and for values that are no date.
std::string CreationDateTimeText(double dateTime);
std::string CalcDataTimeText(double dateTime);

}  // namespace hqz
