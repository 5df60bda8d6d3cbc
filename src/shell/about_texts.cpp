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

std::string Lines(std::string text) {
  std::string out;
  for (char c : text) out += c == '|' ? std::string("\r\n") : std::string(1, c);
  return out;
}

std::string Trimmed(const std::string& text) {
  const size_t from = text.find_first_not_of(" \t\r\n"), to = text.find_last_not_of(" \t\r\n");
  return from == std::string::npos ? std::string() : text.substr(from, to - from + 1);
}

std::string Text(int id) { return LoadStr(id); }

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
  t.FirmName = Lines(Text(701));
  t.FirmAddress = Lines(Text(702));
  t.FirmPhoneFax = Lines(Text(1875) + " " + Text(703) + ", " + Text(1876) + " " + Text(704));
  t.FirmWWW = Lines(Text(705));
  t.FirmEmail = Lines(Text(706));
  t.ZelmorName = Lines(Text(2418));
  t.ZelmorAddress = Lines(Text(2419));
  t.ZelmorPhoneFax = Lines("tel. " + Text(2420) + ", fax " + Text(2421));
  t.ZelmorWWW = Text(2413);
  t.ZelmorEMail = Text(2415);
  t.ZelmorCopyRight = Text(2412);
  t.AuthorsHint = ToCp1250("Program został przygotowany przez pracowników i współpracowników firmy !BZELMOR!b") +
                  "\r\n\r\n" + Lines(Text(724));
  if (!Text(740).empty()) t.AuthorsHint += "\r\n" + Lines(Text(740));
  t.AuthorsHint += "\r\n";
  t.FirmNameVisible = t.FirmName != t.ZelmorName;
  t.FirmAddressVisible = t.FirmAddress != t.ZelmorAddress;
  t.FirmPhoneFaxVisible = t.FirmPhoneFax != t.ZelmorPhoneFax;
  t.FirmWWWVisible = t.FirmWWW != t.ZelmorWWW;
  t.FirmEmailVisible = t.FirmEmail != t.ZelmorEMail;
  return t;
}

std::string VersionStampName(int32_t program, int32_t firm, int32_t language) {
  const std::string p = FourDigits(program), f = FourDigits(firm), l = FourDigits(language);
  return p.empty() || f.empty() || l.empty() ? std::string() : p + "_" + f + "_" + l + ".txt";
}

std::string VersionDateOfLine(const std::string& line) {
  const std::string trimmed = Trimmed(line);
  if (trimmed.size() < 9) return {};
  const std::string date = Trimmed(trimmed.substr(trimmed.size() - 9, 8));
  if (date.size() != 8) return {};
  return date.substr(6, 2) + "." + date.substr(4, 2) + "." + date.substr(0, 4);
}

std::string ProgramVersionDate() {
  const TProgramConstants& c = ProgramConstants();
  const std::string name = VersionStampName(c.ProgramId, c.FirmId, c.LanguageId);
  const std::filesystem::path stamp(ToUtf8(CoreGlobals().ProgramFolder + "/" + name));
  std::error_code ec;
  if (!name.empty() && std::filesystem::is_regular_file(stamp, ec)) {
    std::ifstream in(stamp);
    std::string line;
    std::getline(in, line);
    return VersionDateOfLine(line);
  }
  struct stat program {};
  if (stat("/proc/self/exe", &program) != 0) return {};
  const std::time_t time = program.st_mtime;
  std::tm local{};
  localtime_r(&time, &local);
  char text[16];
  std::strftime(text, sizeof text, "%d.%m.%Y", &local);
  return text;
}

}  // namespace hqz
