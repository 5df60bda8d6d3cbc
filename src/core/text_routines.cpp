/*
 * Builds and tests texts held as single-byte code-page-1250 strings, and adds rounding, no-value
 * handling and lookups in the environment. The functions keep no state between calls, so they can
 * be called in any order once what they read is in place: the string table for the LoadStr
 * functions and the command-line parameters for CommandLineProjectFile. Searches that ignore case
 * work on an upper-case copy and rely on each character keeping its position in it.
 */
#include "core/text_routines.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/codepage.h"
#include "core/core_globals.h"
#include "core/no_value.h"
#include "core/string_table.h"
#include "core/text_compare.h"
#include "core/text_utils.h"

namespace hqz {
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

// Replaces every occurrence of Pattern in S, compared in upper case; a
// replaced value is not searched again.
void ReplaceAllNoCase(std::string& s, std::string_view pattern, std::string_view value) {
  // Pattern must not be empty: an empty one would be found at the same place again and the loop
  // would never end. LoadStrReplace skips empty placeholders for this reason.
  const std::string upperPattern = AnsiUpperCase(pattern);
  std::string result;
  const std::string upper = AnsiUpperCase(s);
  size_t from = 0;
  for (size_t at = upper.find(upperPattern); at != std::string::npos; at = upper.find(upperPattern, from)) {
    // Positions found in the upper-case copy are used to cut S itself, so the text between matches
    // keeps its own case.
    result.append(s, from, at - from);
    result.append(value);
    from = at + pattern.size();
  }
  result.append(s, from, std::string::npos);
  s = std::move(result);
}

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
    // Both ends of the text count as word borders. For "AB" in "ABC AB", the match at 0 fails
    // because "C" follows it, and the match at 4 succeeds because it ends the text.
    if ((at == 0 || !IsWordChar(text[at - 1])) && (end >= text.size() || !IsWordChar(text[end]))) return true;
  }
  return false;
}

std::string FileNameFromText(std::string_view Text) {
  static const std::string allowed = "abcdefghijklmnopqrstuvwxyz0123456789_$^~!{}%&-()@";
  // Shares its order with the next table: the letter at index k here becomes the one at index k
  // there. The conversion makes each letter one byte, without which the indexes would not agree.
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
  // A sign counts as an operator too, so "-2*3" is refused, while "2*3*4" gives "2" and "3*4".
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
  // In the last field the search gives npos, and the huge count left after subtracting start makes
  // substr run to the end. For field 1 of "a|b|c", start is 2 and the next bar is at 3, which
  // gives "b".
  return std::string(Text.substr(start, Text.find('|', start) - start));
}

std::string LoadStrReplace(int Id, const std::vector<std::string>& Pairs) {
  std::string text = LoadStr(Id & 0xFFFF);
  // Pairs are applied one after another to the whole text, so a later placeholder is also replaced
  // inside a value inserted earlier.
  for (size_t i = 0; i + 1 < Pairs.size(); i += 2)
    if (!Pairs[i].empty()) ReplaceAllNoCase(text, Pairs[i], Pairs[i + 1]);
  return text;
}

std::string LoadStrText(int Id) { return LoadStrReplace(Id, {}); }

void DefaultFloatText(std::string& Text, int Decimals, double Value) {
  // Width 0 asks for no padding, so a Value holding the no-value marker leaves Text empty.
  if (IsBlankStr(Text)) Text = FloatValueToStr(0, Decimals, Value);
}

std::string FloatTextOrDefault(std::string_view Text, int Decimals, double Value) {
  return IsBlankStr(Text) ? FloatValueToStr(0, Decimals, Value) : std::string(Text);
}

std::string IntTextOrDefault(std::string_view Text, int32_t Value) {
  return IsBlankStr(Text) ? IntValueToStr(Value, 0) : std::string(Text);
}

std::string FourDigitText(int32_t N) {
  // Widened to 64 bits before the sign is changed, since the lowest int32_t has no positive
  // counterpart.
  const std::string digits = std::to_string(N < 0 ? -static_cast<int64_t>(N) : N);
  const size_t width = N < 0 ? 3 : 4;
  if (digits.size() > width) return {};
  return (N < 0 ? "-" : "") + std::string(width - digits.size(), '0') + digits;
}

double RoundHalfAway(int Decimals, double X) {
  const double f = Decimals == 0 ? 1.0 : std::pow(10.0, Decimals);
  const double y = X * f;
  const double t = std::trunc(y);
  // The margin of 0.001 catches halves that binary storage leaves slightly short. 1.005 with two
  // decimals may scale to just under 100.5; it still counts as a half and gives 1.01. With -2
  // decimals, 1234 scales to 12.34 and returns as 1200.
  if (std::fabs(y - t) - 0.5 < -0.001) return t / f;
  return y > 0 ? (t + 1) / f : (t - 1) / f;
}

TPropValue VariantNoValueToZero(const TPropValue& Value) {
  if (Value.Kind() == TPropKind::Integer || Value.Kind() == TPropKind::Float) {
    const double x = Value.AsFloat();
    if (x == NoValueFloat || x == static_cast<double>(NoValueInt) || x == -3e17) return TPropValue(0);
  }
  return Value;
}

std::string GetEnvVar(std::string_view Name) {
  const char* value = std::getenv(ToUtf8(Name).c_str());
  if (!value) return {};
  std::string r = ToCp1250(value);
  // Cut after the conversion, so the limit counts code-page characters and not UTF-8 bytes.
  if (r.size() > 1000) r.resize(1000);
  return r;
}

std::string CommandLineProjectFile() {
  std::string r;
  for (const std::string& p : CoreGlobals().CommandLineParams) r += p + ' ';
  const size_t at = AnsiUpperCase(r).find(".HXD");
  // The extension has four characters and one more is kept. "my", "file.hxd" and "/x" join to "my
  // file.hxd /x "; the match is at 7, so 12 characters remain, the last a blank.
  if (at != std::string::npos) r.resize(std::min(r.size(), at + 5));
  return r;
}

}  // namespace hqz
