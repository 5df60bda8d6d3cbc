#pragma once
// The texts of the about box: the program's name and version, the firm's
// and the maker's blocks, the authors' hint and the date of the installed
// version.
#include <cstdint>
#include <string>

namespace hqz {

struct TAboutTexts {
  std::string ApplName, ApplVersion;
  std::string FirmName, FirmAddress, FirmPhoneFax, FirmWWW, FirmEmail;
  std::string ZelmorName, ZelmorAddress, ZelmorPhoneFax, ZelmorWWW, ZelmorEMail, ZelmorCopyRight;
  std::string AuthorsHint;
  // Each firm label is shown only when its text differs from the maker's.
  bool FirmNameVisible = true, FirmAddressVisible = true, FirmPhoneFaxVisible = true, FirmWWWVisible = true,
       FirmEmailVisible = true;
  bool FirmLogoVisible() const { return FirmNameVisible; }
};

// From the string table, "|" turned into line breaks where the box shows lines.
TAboutTexts AboutTexts();

// "pppp_ffff_llll.txt": each id as exactly four digits; empty when one has more.
std::string VersionStampName(int32_t program, int32_t firm, int32_t language);
// The date of the first line of a version-stamp file: of the line trimmed,
// the eight characters before its last one, trimmed, read as yyyymmdd and
// shown as dd.mm.yyyy; empty when they are blank (or too few).
std::string VersionDateOfLine(const std::string& line);
// The date of the installed version: the stamp file beside the program when
// it exists, else the program file's modification date (dd.mm.yyyy).
std::string ProgramVersionDate();

}  // namespace hqz
