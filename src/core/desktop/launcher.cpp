#include "core/desktop/launcher.h"

#include <utility>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"

namespace hqz {
namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

void AppendPercent(std::string& out, unsigned char c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '%';
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

bool IsWordBreak(char c) { return c == '-' || c == ' ' || c == '/'; }

// The ISO 8859-2 byte of a code-page-1250 byte, -1 when that code page has no
// such character. The two agree on ASCII and on most letters above 0xA0.
int Iso8859_2Byte(unsigned char c) {
  if (c < 0x80) return c;
  switch (c) {
    case 0x8A: return 0xA9;  // Š
    case 0x8C: return 0xA6;  // Ś
    case 0x8D: return 0xAB;  // Ť
    case 0x8E: return 0xAE;  // Ž
    case 0x8F: return 0xAC;  // Ź
    case 0x9A: return 0xB9;  // š
    case 0x9C: return 0xB6;  // ś
    case 0x9D: return 0xBB;  // ť
    case 0x9E: return 0xBE;  // ž
    case 0x9F: return 0xBC;  // ź
    case 0xA1: return 0xB7;  // ˇ
    case 0xA5: return 0xA1;  // Ą
    case 0xB9: return 0xB1;  // ą
    case 0xBC: return 0xA5;  // Ľ
    case 0xBE: return 0xB5;  // ľ
    case 0xA6:
    case 0xA9:
    case 0xAB:
    case 0xAC:
    case 0xAE:
    case 0xB1:
    case 0xB5:
    case 0xB6:
    case 0xB7:
    case 0xBB: return -1;               // ¦ © « ¬ ® ± µ ¶ · »
    default: return c < 0xA0 ? -1 : c;  // the rest of 0x80-0x9F: punctuation, symbols, unused
  }
}

}  // namespace

ILauncher* InstallLauncher(ILauncher* launcher) { return std::exchange(CoreGlobals().Launcher, launcher); }

ILauncher* InstalledLauncher() { return CoreGlobals().Launcher; }

bool OpenUrl(const std::string& url) {
  ILauncher* launcher = InstalledLauncher();
  return launcher && launcher->OpenUrl(url);
}

std::string PercentEncode(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 3);
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c))
      out += ch;
    else
      AppendPercent(out, c);
  }
  return out;
}

std::string QueryEncode(std::string_view text, bool asPhrase) {
  // UTF-8 keeps ASCII as it is and uses no ASCII byte inside a longer
  // sequence, so the word breaks can be found byte by byte.
  const std::string utf8 = ToUtf8(text);
  if (asPhrase) return "%22" + PercentEncode(utf8) + "%22";
  std::string out;
  out.reserve(utf8.size() * 3);
  for (const char ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsWordBreak(ch))
      out += '+';
    else if (IsUnreserved(c))
      out += ch;
    else
      AppendPercent(out, c);
  }
  return out;
}

std::string MapQueryEncode(std::string_view text) {
  std::string out;
  for (const char ch : AnsiLowerCase(TrimStr(text))) {
    const int iso = Iso8859_2Byte(static_cast<unsigned char>(ch));
    if (iso < 0 || IsWordBreak(ch))
      out += '+';
    else if (IsUnreserved(static_cast<unsigned char>(iso)))
      out += static_cast<char>(iso);
    else
      AppendPercent(out, static_cast<unsigned char>(iso));
  }
  return out;
}

std::string PhoneNumberChars(std::string_view number) {
  std::string out;
  for (const char c : number)
    if ((c >= '0' && c <= '9') || c == '+') out += c;
  return out;
}

bool WebSearch(std::string_view text, bool asPhrase) {
  return OpenUrl(std::string(kWebSearchAddress) + "/search?hl=pl&inlang=pl&q=" + QueryEncode(text, asPhrase));
}

bool OpenMapSearch(std::string_view place, std::string_view street) {
  return OpenUrl(std::string(kMapSearchAddress) + "/namapie.html?qt=&loc=" + MapQueryEncode(place) + "%2C+" +
                 MapQueryEncode(street) + "&Submit=Szukaj&cId=&sId=&x=0&y=0");
}

bool OpenMapQuery(std::string_view first, std::string_view second) {
  std::string text(first);
  text += ' ';
  text += second;
  return OpenUrl(std::string(kMapQueryAddress) + "/maps?q=" + QueryEncode(text, false));
}

bool SkypeCall(std::string_view number) {
  const std::string digits = PhoneNumberChars(number);
  if (digits.find_first_of("0123456789") == std::string::npos) return false;
  return OpenUrl("skype:" + digits + "?call");
}

}  // namespace hqz
