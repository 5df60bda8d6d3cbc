#include "core/text/text_utils.h"

#include <algorithm>
#include <cstring>

#include "core/text/cp1250_literal.h"
#include "core/text/text_compare.h"

namespace hqz {
namespace {

int Len(std::string_view s) { return static_cast<int>(s.size()); }

std::string_view TrimView(std::string_view s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Text after position Pos without its leading spaces: a rest of spaces only
// would be an empty line, and skipping them never loses words.
std::string RestFrom(std::string_view s, size_t pos) {
  if (pos >= s.size()) return {};
  const size_t first = s.find_first_not_of(' ', pos);
  return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

}  // namespace

void TrimBlanks(std::string& s) { s = std::string(TrimView(s)); }

std::string TrimStr(std::string_view s) { return std::string(TrimView(s)); }

std::string TrimRightSpaces(std::string_view s) {
  const size_t last = s.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string Spaces(int n) { return n > 0 ? std::string(static_cast<size_t>(n), ' ') : std::string(); }

std::string RemoveAccelChars(std::string_view s) {
  std::string r;
  r.reserve(s.size());
  for (const char c : s)
    if (c != '&') r += c;
  return r;
}

std::string StrBeforeBar(std::string_view s) { return std::string(s.substr(0, s.find('|'))); }

std::string StrAfterBar(std::string_view s) {
  const size_t bar = s.find('|');
  return TrimStr(bar == std::string_view::npos ? s : s.substr(bar + 1));
}

std::string FitStrWidth(std::string_view s, int w) {
  if (w > 0 && IsBlankStr(s)) return Spaces(w);
  if (Len(s) < w || w < 1) return std::string(s) + Spaces(w - Len(s));
  return std::string(s.substr(0, static_cast<size_t>(w)));
}

std::string PadStrRight(std::string_view s, int w, bool cut) {
  if (w > 0 && IsBlankStr(s)) return Spaces(w);
  const std::string_view t = TrimView(s);
  if (cut && w > 0 && Len(t) >= w) return std::string(t.substr(0, static_cast<size_t>(w)));
  return std::string(t) + Spaces(w - Len(t));
}

std::string PadStrLeft(std::string_view s, int w, bool cut) {
  if (w > 0 && IsBlankStr(s)) return Spaces(w);
  const std::string_view t = TrimView(s);
  if (cut && w > 0 && Len(t) >= w) return std::string(t.substr(0, static_cast<size_t>(w)));
  return Spaces(w - Len(t)) + std::string(t);
}

std::string CenterStr(std::string_view s, int w) {
  if (w > 0 && IsBlankStr(s)) return Spaces(w);
  const std::string_view t = TrimView(s);
  if (w > 0 && Len(t) >= w) return std::string(t.substr(0, static_cast<size_t>(w)));
  const int d = w - Len(t);
  return Spaces(d / 2) + std::string(t) + Spaces(d - d / 2);
}

std::string ShortenStrFront(std::string_view s, int w) {
  if (Len(s) <= w || w < 1) return PadStrRight(s, w, true);
  // Below three columns only dots fit; the result never grows past W.
  if (w < 3) return std::string(static_cast<size_t>(w), '.');
  return "..." + std::string(s.substr(s.size() - static_cast<size_t>(w - 3)));
}

std::unique_ptr<char[]> StrNewCopy(std::string_view s) {
  auto p = std::make_unique<char[]>(s.size() + 1);
  std::memcpy(p.get(), s.data(), s.size());
  p[s.size()] = '\0';
  return p;
}

void SplitWords(std::string_view s, int w, int& n, std::string& rest) {
  int lastBreak = -1;  // position just after the last space before column W
  for (size_t i = s.find(' '); i != std::string_view::npos; i = s.find(' ', i + 1)) {
    const int pos = static_cast<int>(i);
    if (pos < w) {
      lastBreak = pos + 1;
    } else if (pos == w) {
      n = w;
      rest = RestFrom(s, i + 1);
      return;
    } else if (lastBreak >= 0) {
      n = lastBreak;
      rest = RestFrom(s, static_cast<size_t>(lastBreak));
      return;
    } else {
      // A first word wider than the line still ends at its space.
      n = pos;
      rest = RestFrom(s, i + 1);
      return;
    }
  }
  n = Len(s);
  rest.clear();
  if (n > w && lastBreak >= 0) {
    n = lastBreak;
    rest = RestFrom(s, static_cast<size_t>(lastBreak));
  }
}

namespace {

bool IsAsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Letters and digits of code page 1250: the digits, every letter with a case
// pair, and the two letters without one (sharp s and micro sign).
bool IsLocaleAlnum(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= '0' && b <= '9') return true;
  if (b == 0xDF || b == 0xB5) return true;
  return AnsiUpperChar(c) != c || AnsiLowerChar(c) != c;
}

bool IsWordChar(char c) { return c == '_' || IsLocaleAlnum(c); }
}  // namespace

std::string IdentifierFromText(std::string_view text) {
  std::string r(text);
  for (char& c : r)
    if (!IsAsciiAlnum(c) && c != '_') c = '_';
  return r;
}

std::string RemoveBlanks(std::string_view text) {
  std::string r;
  r.reserve(text.size());
  for (const char c : text)
    if (c != ' ') r += c;
  return r;
}

bool ContainsText(std::string_view part, std::string_view text, int flags) {
  if (part.empty()) return false;
  std::string searched = (flags & ctIgnoreBlanks) ? RemoveBlanks(text) : std::string(text);
  if (!(flags & ctCaseSensitive)) searched = AnsiUpperCase(searched);
  // Every occurrence is tried: a word may also appear inside a longer one first.
  for (size_t at = searched.find(part); at != std::string::npos; at = searched.find(part, at + 1)) {
    if (!(flags & ctWholeWord)) return true;
    const size_t end = at + part.size();
    if ((at == 0 || !IsWordChar(searched[at - 1])) && (end >= searched.size() || !IsWordChar(searched[end])))
      return true;
  }
  return false;
}

std::string FileNameFromText(std::string_view text) {
  static const std::string kAllowed = "abcdefghijklmnopqrstuvwxyz0123456789_$^~!{}%&-()@";
  static const std::string kPolish = "ąćęłńóśźż"_cp;
  static const std::string kLatin = "acelnoszz";
  std::string r = AnsiLowerCase(TrimStr(text));
  for (char& c : r) {
    if (kAllowed.find(c) != std::string::npos) continue;
    const size_t k = kPolish.find(c);
    c = k != std::string::npos ? kLatin[k] : '_';
  }
  return r;
}

std::string PrefixIfContained(std::string_view prefix, std::string_view text) {
  if (IsBlankStr(prefix) || IsBlankStr(text) || text.find(prefix) == std::string_view::npos) return std::string(text);
  return std::string(prefix) + std::string(text);
}

bool ParseProductFormula(std::string_view text, std::string& left, std::string& right) {
  const size_t star = text.find('*');
  if (star == std::string_view::npos || text.find_first_of("()+-/^") != std::string_view::npos) return false;
  left = std::string(text.substr(0, star));
  right = std::string(text.substr(star + 1));
  return true;
}

std::string BreakLines(std::string_view text) {
  std::string r;
  r.reserve(text.size());
  for (const char c : text) {
    if (c == '|')
      r += "\r\n";
    else
      r += c;
  }
  return r;
}

std::string PipeField(std::string_view text, int index) {
  if (index < 0) return {};
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    const size_t bar = text.find('|', start);
    if (bar == std::string_view::npos) return {};
    start = bar + 1;
  }
  return std::string(text.substr(start, text.find('|', start) - start));
}

bool IsBlankStr(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace hqz
