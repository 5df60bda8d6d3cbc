/*
 * Decides whether a newer program version is on offer by comparing a stamp in a cached XML answer
 * with the stamp in the installed version's text file. Nothing is fetched here; an absent answer
 * simply means no update. Both file names share a stem built from the program, firm and language
 * numbers. The startup check shows a message when there is an update and returns false either way.
 */
#include "shell/update_stand_in.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/messages/message_box.h"
#include "core/stream/xml_stream.h"
#include "core/text/string_table.h"
#include "shell/program_constants.h"

namespace hqz {
namespace {

constexpr int kStrUpdateExists = 2330;

// File names are held in code page 1250 and become UTF-8 only here, for the file system.
std::filesystem::path PathOf(const std::string& file) { return std::filesystem::path(ToUtf8(file)); }

bool FileExists(const std::string& file) {
  // The error code overload does not throw for a path that cannot be examined; the answer is then
  // false.
  std::error_code ignored;
  return std::filesystem::is_regular_file(PathOf(file), ignored);
}

// The whole text as a number; none when it is not one.
bool ToInteger(const std::string& text, long long& value) {
  // Only outer spaces are dropped: " 42 " gives 42, while "42a" and blank text are refused.
  const size_t from = text.find_first_not_of(' '), to = text.find_last_not_of(' ');
  if (from == std::string::npos) return false;
  const std::string trimmed = text.substr(from, to - from + 1);
  char* end = nullptr;
  value = std::strtoll(trimmed.c_str(), &end, 10);
  return end && *end == '\0';
}

}  // namespace

std::string UpdateFileStem(int32_t program, int32_t firm, int32_t language) {
  char stem[64];
  // Each number is padded to at least four digits: 12, 3, 45 give "0012_0003_0045". Longer numbers
  // are not cut, and three of them fit the buffer.
  std::snprintf(stem, sizeof stem, "%.4d_%.4d_%.4d", program, firm, language);
  return stem;
}

std::string UpdateCacheFolder() {
  std::string cache;
  // Only an absolute path is accepted from either variable. With neither, the empty result makes
  // AnswerFile() empty and so UpdateExists() false.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && xdg[0] == '/')
    cache = xdg;
  else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
    cache = std::string(home) + "/.cache";
  else
    return {};
  if (cache.back() != '/') cache += '/';
  return ToCp1250(cache) + "hqz/";
}

std::string InstalledStampOf(const std::string& line) {
  size_t from = 0;
  // Steps past five semicolons to the sixth field, which must itself end in one: "a;b;c;d;e;77;"
  // gives "77", but without the last semicolon the result is empty.
  for (int field = 0; field < 5; ++field) {
    from = line.find(';', from);
    if (from == std::string::npos) return {};
    ++from;
  }
  const size_t to = line.find(';', from);
  return to == std::string::npos ? std::string() : line.substr(from, to - from);
}

std::string TUpdateCheckStandIn::Stem() const {
  const TProgramConstants& c = ProgramConstants();
  const int32_t program = IsNoValueInt(ProgramNumber) ? c.ProgramId : ProgramNumber;
  return UpdateFileStem(program, c.FirmId, c.LanguageId);
}

std::string TUpdateCheckStandIn::AnswerFile() const {
  const std::string folder = UpdateCacheFolder();
  return folder.empty() ? std::string() : folder + Stem() + ".xml";
}

std::string TUpdateCheckStandIn::VersionStampFile() const { return CoreGlobals().ProgramFolder + "/" + Stem() + ".txt"; }

bool TUpdateCheckStandIn::UpdateExists() const {
  const std::string answer = AnswerFile();
  if (!FileExists(answer)) return false;
  std::string fileExists, newStamp;
  try {
    TObjectXMLStream stream;
    stream.LoadFromFile(answer);
    fileExists = stream.Root().Child("FileExists").Text();
    newStamp = stream.Root().Child("NewDate").Text();
  } catch (const Exception&) {
    std::error_code ignored;
    // An answer that cannot be read is deleted, so that it does not fail again at each check.
    std::filesystem::remove(PathOf(answer), ignored);
    return false;
  }
  // Without a version-stamp file the installed version is unknown: older.
  const std::string stampFile = VersionStampFile();
  if (!FileExists(stampFile)) return true;
  long long exists = 0, installed = 0, offered = 0;
  if (!ToInteger(fileExists, exists) || exists != 1) return false;
  if (newStamp.find_first_not_of(' ') == std::string::npos) return false;
  std::ifstream in(PathOf(stampFile));
  std::string line;
  std::getline(in, line);
  // A stamp that is not a number cannot be compared and counts as an update. Otherwise the offer
  // must be strictly newer: 5 against 5 is none.
  if (!ToInteger(InstalledStampOf(line), installed) || !ToInteger(newStamp, offered)) return true;
  return installed < offered;
}

bool TUpdateCheckStandIn::StartupCheck() {
  if (UpdateExists()) {
    MessageShown = true;
    ShowInfo(LoadStr(kStrUpdateExists));
  }
  return false;
}

}  // namespace hqz
