#pragma once
// Small scanners for the tests that read the program's sources as text (a
// hand-written scan instead of <regex>, whose code g++ 12 warns about under
// the address sanitizer).
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace hqz::test {

// A letter, digit or "_" of the ASCII set.
inline bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The position of the first character at or after Pos that is no blank.
inline size_t SkipBlanks(std::string_view text, size_t pos) {
  while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos]))) ++pos;
  return pos;
}

// The run of word characters that starts at Pos (empty when none does).
inline std::string_view WordAt(std::string_view text, size_t pos) {
  size_t end = pos;
  while (end < text.size() && IsWordChar(text[end])) ++end;
  return text.substr(pos, end - pos);
}

// Whether Word is a number: "0x" and hex digits, or decimal digits.
inline bool IsNumberWord(std::string_view word) {
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    for (char c : word.substr(2))
      if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
  }
  if (word.empty()) return false;
  for (char c : word)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Calls Visit(word, start) for every whole word of the text, in order; Visit
// gives the position to go on from (at least the word's end).
template <typename TVisit>
void ForEachWord(std::string_view text, TVisit visit) {
  size_t pos = 0;
  while (pos < text.size()) {
    if (!IsWordChar(text[pos])) {
      ++pos;
      continue;
    }
    const std::string_view word = WordAt(text, pos);
    pos = std::max(visit(word, pos), pos + word.size());
  }
}

}  // namespace hqz::test
