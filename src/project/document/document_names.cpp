/*
 * Derives names from a project file name and turns day numbers into date texts. The path helpers
 * work on the text alone, split at the last '/', and touch no file; VersionDateText is the one
 * that reads the disk, first the stamp file and then the program's own file time. Calendar dates
 * become day counts in DaysOf and are formatted by ShortDateText, so an impossible date travels as
 * the no-value until a caller tests for it.
 */
#include "project/document/document_names.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/base/codepage.h"
#include "core/base/format.h"
#include "core/text/date_text.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

constexpr size_t kShortNameLimit = 61;
constexpr size_t kShortNameTail = 58;

// Days since 30 December 1899 of a civil date.
double DaysOf(int year, unsigned month, unsigned day) {
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
  if (!date.ok()) return kNoValueFloat;
  // Day 0 is 30 December 1899, so 1 January 1900 gives 2.
  return static_cast<double>((sys_days(date) - sys_days(std::chrono::year(1899) / December / 30)).count());
}

// "hh:nn" or "hh:nn:ss" of the fraction of a day.
std::string TimeText(double dateTime, bool seconds) {
  // floor keeps the fraction positive before day 0 too: -0.25 gives 0.75, which is 18:00.
  const double fraction = dateTime - std::floor(dateTime);
  int64_t total = std::llround(fraction * 86400.0);
  // Rounding can reach 86400 just before midnight. It is held at 23:59:59, because the date beside
  // it is taken from the unrounded value and still shows the old day.
  if (total >= 86400) total = 86399;
  const int64_t h = total / 3600, n = total / 60 % 60, s = total % 60;
  return seconds ? Format("%.2d:%.2d:%.2d", {h, n, s}) : Format("%.2d:%.2d", {h, n});
}

std::string DateTimeTextOf(double dateTime, const char* gap, bool seconds) {
  if (IsNoValueFloat(dateTime) || !std::isfinite(dateTime)) return {};
  const std::string date = ShortDateText(dateTime);
  if (date.empty()) return {};
  return date + gap + TimeText(dateTime, seconds);
}

}  // namespace

std::string ProjectNameWithExt(const std::string& fileName, const std::string& ext) {
  const size_t slash = fileName.rfind('/');
  const size_t dot = fileName.rfind('.');
  // A dot before the last slash belongs to a folder: "/a.b/c" with ".prn" gives "/a.b/c.prn", not
  // "/a.prn".
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return fileName + ext;
  return fileName.substr(0, dot) + ext;
}

std::string FolderPart(const std::string& fileName) {
  const size_t slash = fileName.rfind('/');
  return slash == std::string::npos ? std::string() : fileName.substr(0, slash);
}

std::string FileNamePart(const std::string& fileName) {
  const size_t slash = fileName.rfind('/');
  return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

std::string ShortenedProjectName(const std::string& fileName) {
  const std::string name = FileNamePart(fileName);
  if (name.size() >= kShortNameLimit) return name;
  if (fileName.size() < kShortNameLimit) return fileName;
  // Three dots and 58 characters make 61, so a path of 80 characters loses its first 22.
  return "..." + fileName.substr(fileName.size() - kShortNameTail);
}

std::string VersionStampFileName(const std::string& folder, int32_t program, int32_t firm, int32_t language) {
  std::string name = Format("%.4d_%.4d_%.4d.txt", {program, firm, language});
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string VersionDateText(const std::string& stampFile) {
  std::ifstream in(ToUtf8(stampFile), std::ios::binary);
  if (in) {
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    // The substr below needs eight characters. Text before them is ignored: "v 20240131" reads as
    // 31 January 2024.
    if (line.size() >= 8) {
      const std::string stamp = line.substr(line.size() - 8);
      bool digits = true;
      // With digits alone in the stamp, stoi cannot throw below.
      for (char c : stamp) digits = digits && c >= '0' && c <= '9';
      if (digits) {
        const double day = DaysOf(std::stoi(stamp.substr(0, 4)), static_cast<unsigned>(std::stoi(stamp.substr(4, 2))),
                                  static_cast<unsigned>(std::stoi(stamp.substr(6, 2))));
        // A stamp such as 20240231 is no date and falls through to the program file's date, as a
        // missing stamp file does.
        if (!IsNoValueFloat(day)) return ShortDateText(day);
      }
    }
  }
  // The date of the program file itself.
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const auto written = std::filesystem::last_write_time(program, error);
  if (error) return {};
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
      std::chrono::file_clock::to_sys(written).time_since_epoch());
  const std::time_t t = static_cast<std::time_t>(seconds.count());
  std::tm local{};
  localtime_r(&t, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
  return ShortDateText(DaysOf(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                              static_cast<unsigned>(local.tm_mday)));
}

std::string CreationDateTimeText(double dateTime) { return DateTimeTextOf(dateTime, " ", true); }

std::string CalcDataTimeText(double dateTime) { return DateTimeTextOf(dateTime, "  ", false); }

}  // namespace hqz
