#include "core/text/text_utils.h"

#include <algorithm>
#include <cstring>

#include "core/base/codepage.h"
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

void TrimBlanks(std::string& S) { S = std::string(TrimView(S)); }

std::string TrimStr(std::string_view S) { return std::string(TrimView(S)); }

std::string TrimRightSpaces(std::string_view S) {
  const size_t last = S.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string() : std::string(S.substr(0, last + 1));
}

std::string Spaces(int N) { return N > 0 ? std::string(static_cast<size_t>(N), ' ') : std::string(); }

std::string RemoveAccelChars(std::string_view S) {
  std::string r;
  r.reserve(S.size());
  for (const char c : S)
    if (c != '&') r += c;
  return r;
}

std::string StrBeforeBar(std::string_view S) { return std::string(S.substr(0, S.find('|'))); }

std::string StrAfterBar(std::string_view S) {
  const size_t bar = S.find('|');
  return TrimStr(bar == std::string_view::npos ? S : S.substr(bar + 1));
}

std::string FitStrWidth(std::string_view S, int W) {
  if (W > 0 && IsBlankStr(S)) return Spaces(W);
  if (Len(S) < W || W < 1) return std::string(S) + Spaces(W - Len(S));
  return std::string(S.substr(0, static_cast<size_t>(W)));
}

std::string PadStrRight(std::string_view S, int W, bool Cut) {
  if (W > 0 && IsBlankStr(S)) return Spaces(W);
  const std::string_view t = TrimView(S);
  if (Cut && W > 0 && Len(t) >= W) return std::string(t.substr(0, static_cast<size_t>(W)));
  return std::string(t) + Spaces(W - Len(t));
}

std::string PadStrLeft(std::string_view S, int W, bool Cut) {
  if (W > 0 && IsBlankStr(S)) return Spaces(W);
  const std::string_view t = TrimView(S);
  if (Cut && W > 0 && Len(t) >= W) return std::string(t.substr(0, static_cast<size_t>(W)));
  return Spaces(W - Len(t)) + std::string(t);
}

std::string CenterStr(std::string_view S, int W) {
  if (W > 0 && IsBlankStr(S)) return Spaces(W);
  const std::string_view t = TrimView(S);
  if (W > 0 && Len(t) >= W) return std::string(t.substr(0, static_cast<size_t>(W)));
  const int d = W - Len(t);
  return Spaces(d / 2) + std::string(t) + Spaces(d - d / 2);
}

std::string ShortenStrFront(std::string_view S, int W) {
  if (Len(S) <= W || W < 1) return PadStrRight(S, W, true);
  // Below three columns only dots fit; the result never grows past W.
  if (W < 3) return std::string(static_cast<size_t>(W), '.');
  return "..." + std::string(S.substr(S.size() - static_cast<size_t>(W - 3)));
}

std::unique_ptr<char[]> StrNewCopy(std::string_view S) {
  auto p = std::make_unique<char[]>(S.size() + 1);
  std::memcpy(p.get(), S.data(), S.size());
  p[S.size()] = '\0';
  return p;
}

void SplitWords(std::string_view S, int W, int& N, std::string& Rest) {
  int lastBreak = -1;  // position just after the last space before column W
  for (size_t i = S.find(' '); i != std::string_view::npos; i = S.find(' ', i + 1)) {
    const int pos = static_cast<int>(i);
    if (pos < W) {
      lastBreak = pos + 1;
    } else if (pos == W) {
      N = W;
      Rest = RestFrom(S, i + 1);
      return;
    } else if (lastBreak >= 0) {
      N = lastBreak;
      Rest = RestFrom(S, static_cast<size_t>(lastBreak));
      return;
    } else {
      // A first word wider than the line still ends at its space.
      N = pos;
      Rest = RestFrom(S, i + 1);
      return;
    }
  }
  N = Len(S);
  Rest.clear();
  if (N > W && lastBreak >= 0) {
    N = lastBreak;
    Rest = RestFrom(S, static_cast<size_t>(lastBreak));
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

std::string IdentifierFromText(std::string_view Text) {
  std::string r(Text);
  for (char& c : r)
    if (!IsAsciiAlnum(c) && c != '_') c = '_';
  return r;
}

std::string RemoveBlanks(std::string_view Text) {
  std::string r;
  r.reserve(Text.size());
  for (const char c : Text)
    if (c != ' ') r += c;
  return r;
}

bool ContainsText(std::string_view Part, std::string_view Text, int Flags) {
  if (Part.empty()) return false;
  std::string text = (Flags & ctIgnoreBlanks) ? RemoveBlanks(Text) : std::string(Text);
  if (!(Flags & ctCaseSensitive)) text = AnsiUpperCase(text);
  // Every occurrence is tried: a word may also appear inside a longer one first.
  for (size_t at = text.find(Part); at != std::string::npos; at = text.find(Part, at + 1)) {
    if (!(Flags & ctWholeWord)) return true;
    const size_t end = at + Part.size();
    if ((at == 0 || !IsWordChar(text[at - 1])) && (end >= text.size() || !IsWordChar(text[end]))) return true;
  }
  return false;
}

std::string FileNameFromText(std::string_view Text) {
  static const std::string allowed = "abcdefghijklmnopqrstuvwxyz0123456789_$^~!{}%&-()@";
  static const std::string polish = ToCp1250("ąćęłńóśźż");
  static const std::string latin = "acelnoszz";
  std::string r = AnsiLowerCase(TrimStr(Text));
  for (char& c : r) {
    if (allowed.find(c) != std::string::npos) continue;
    const size_t k = polish.find(c);
    c = k != std::string::npos ? latin[k] : '_';
  }
  return r;
}

std::string PrefixIfContained(std::string_view Prefix, std::string_view Text) {
  if (IsBlankStr(Prefix) || IsBlankStr(Text) || Text.find(Prefix) == std::string_view::npos) return std::string(Text);
  return std::string(Prefix) + std::string(Text);
}

bool ParseProductFormula(std::string_view Text, std::string& Left, std::string& Right) {
  const size_t star = Text.find('*');
  if (star == std::string_view::npos || Text.find_first_of("()+-/^") != std::string_view::npos) return false;
  Left = std::string(Text.substr(0, star));
  Right = std::string(Text.substr(star + 1));
  return true;
}

std::string BreakLines(std::string_view Text) {
  std::string r;
  r.reserve(Text.size());
  for (const char c : Text) {
    if (c == '|')
      r += "\r\n";
    else
      r += c;
  }
  return r;
}

std::string PipeField(std::string_view Text, int Index) {
  if (Index < 0) return {};
  size_t start = 0;
  for (int i = 0; i < Index; ++i) {
    const size_t bar = Text.find('|', start);
    if (bar == std::string_view::npos) return {};
    start = bar + 1;
  }
  return std::string(Text.substr(start, Text.find('|', start) - start));
}

bool IsBlankStr(std::string_view S) { return S.find_first_not_of(' ') == std::string_view::npos; }


}  // namespace hqz
