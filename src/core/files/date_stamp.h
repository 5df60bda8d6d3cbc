#pragma once
// The date a date-stamp file holds.
#include <string>

namespace hqz {

// The date of a date-stamp file: of its first line, trimmed, the 8 characters
// that end one before its last are read as YYYYMMDD and given as "DD.MM.YYYY";
// empty when they are blank. EStreamError when the file cannot be read.
std::string ReadDateStampFile(const std::string& fileName);

}  // namespace hqz
