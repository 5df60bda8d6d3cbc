/*
 * Builds the about box's texts and finds the date of the installed version. AboutTexts fills one
 * structure from the string table and then compares the firm's texts with the maker's to decide
 * which firm labels show. ProgramVersionDate works apart from it: it forms a stamp file name from
 * the program, firm and language ids, reads the date from that file's first line, and turns to the
 * executable's own time when there is no such file.
 */
#include "shell/about_texts.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/messages/program_ids.h"
#include "core/text/string_table.h"
#include "shell/program_constants.h"

namespace hqz {
namespace {

// The about box's texts of the firm, the maker and the authors.
constexpr int kStrFirmFullName = 701;
constexpr int kStrFirmAddress = 702;
constexpr int kStrFirmPhone = 703;
constexpr int kStrFirmFax = 704;
constexpr int kStrFirmWWW = 705;
constexpr int kStrFirmEmail = 706;
constexpr int kStrAuthors = 724;
constexpr int kStrMoreAuthors = 740;
constexpr int kStrPhoneWord = 1875;
constexpr int kStrFaxWord = 1876;
constexpr int kStrMakerCopyRight = 2412;
constexpr int kStrMakerWWW = 2413;
constexpr int kStrMakerEmail = 2415;
constexpr int kStrMakerName = 2418;
constexpr int kStrMakerAddress = 2419;
constexpr int kStrMakerPhone = 2420;
constexpr int kStrMakerFax = 2421;

std::string Lines(std::string text) {
  std::string out;
  for (char c : text) out += c == '|' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// A text of blanks alone has no first non-blank, so it's caught before substr is given npos as its
// start.
std::string Trimmed(const std::string& text) {
  const size_t from = text.find_first_not_of(" \t\r\n"), to = text.find_last_not_of(" \t\r\n");
  return from == std::string::npos ? std::string() : text.substr(from, to - from + 1);
}

std::string Text(int id) { return LoadStr(id); }

// 12 becomes "0012". An id outside 0..9999 gives an empty text, which VersionStampName takes as
// failure.
std::string FourDigits(int32_t id) {
  if (id < 0 || id > 9999) return {};
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04d", id);
  return digits;
}

}  // namespace

TAboutTexts AboutTexts() {
  TAboutTexts t;
  t.ApplName = FirmName() + " " + ProgramWord();
  t.ApplVersion = "wersja " + Text(kStrVersion) + Text(kStrEdition);
  t.FirmName = Lines(Text(kStrFirmFullName));
  t.FirmAddress = Lines(Text(kStrFirmAddress));
  t.FirmPhoneFax =
      Lines(Text(kStrPhoneWord) + " " + Text(kStrFirmPhone) + ", " + Text(kStrFaxWord) + " " + Text(kStrFirmFax));
  t.FirmWWW = Lines(Text(kStrFirmWWW));
  t.FirmEmail = Lines(Text(kStrFirmEmail));
  t.ZelmorName = Lines(Text(kStrMakerName));
  t.ZelmorAddress = Lines(Text(kStrMakerAddress));
  t.ZelmorPhoneFax = Lines("tel. " + Text(kStrMakerPhone) + ", fax " + Text(kStrMakerFax));
  t.ZelmorWWW = Text(kStrMakerWWW);
  t.ZelmorEMail = Text(kStrMakerEmail);
  t.ZelmorCopyRight = Text(kStrMakerCopyRight);
  // The literal has Polish letters, so it is converted to code page 1250 before the table's texts
  // are joined to it.
  t.AuthorsHint = ToCp1250("Program został przygotowany przez pracowników i współpracowników firmy !BZELMOR!b") +
                  "\r\n\r\n" + Lines(Text(kStrAuthors));
  // Without further authors the line break is left out too, so no blank line appears.
  if (!Text(kStrMoreAuthors).empty()) t.AuthorsHint += "\r\n" + Lines(Text(kStrMoreAuthors));
  t.AuthorsHint += "\r\n";
  // The comparisons come last because they need both finished blocks. The phone lines can match
  // only as whole texts, including the words: the maker's are fixed as "tel." and "fax", the
  // firm's come from the table.
  t.FirmNameVisible = t.FirmName != t.ZelmorName;
  t.FirmAddressVisible = t.FirmAddress != t.ZelmorAddress;
  t.FirmPhoneFaxVisible = t.FirmPhoneFax != t.ZelmorPhoneFax;
  t.FirmWWWVisible = t.FirmWWW != t.ZelmorWWW;
  t.FirmEmailVisible = t.FirmEmail != t.ZelmorEMail;
  return t;
}

// One unusable id empties the whole name. Ids 7, 12 and 1045 give "0007_0012_1045.txt".
std::string VersionStampName(int32_t program, int32_t firm, int32_t language) {
  const std::string p = FourDigits(program), f = FourDigits(firm), l = FourDigits(language);
  return p.empty() || f.empty() || l.empty() ? std::string() : p + "_" + f + "_" + l + ".txt";
}

std::string VersionDateOfLine(const std::string& line) {
  const std::string trimmed = Trimmed(line);
  if (trimmed.size() < 9) return {};
  // Of a line ending in "abcdefgh;" this takes "abcdefgh", and the result is "gh.ef.abcd". The
  // characters are not checked to be digits.
  const std::string date = Trimmed(trimmed.substr(trimmed.size() - 9, 8));
  if (date.size() != 8) return {};
  return date.substr(6, 2) + "." + date.substr(4, 2) + "." + date.substr(0, 4);
}

std::string ProgramVersionDate() {
  const TProgramConstants& c = ProgramConstants();
  const std::string name = VersionStampName(c.ProgramId, c.FirmId, c.LanguageId);
  const std::filesystem::path stamp(ToUtf8(CoreGlobals().ProgramFolder + "/" + name));
  std::error_code ec;
  // The error code overload reports a failed file query as false instead of throwing.
  if (!name.empty() && std::filesystem::is_regular_file(stamp, ec)) {
    std::ifstream in(stamp);
    std::string line;
    std::getline(in, line);
    // An existing stamp file settles the answer: if its line holds no date, the result is empty
    // and the executable's time is not tried.
    return VersionDateOfLine(line);
  }
  struct stat program {};
  // On Linux this link leads to the running executable, and stat follows it to the file itself.
  if (stat("/proc/self/exe", &program) != 0) return {};
  const std::time_t time = program.st_mtime;
  std::tm local{};
  localtime_r(&time, &local);
  char text[16];
  std::strftime(text, sizeof text, "%d.%m.%Y", &local);
  return text;
}

}  // namespace hqz
