#include "core/text/markup_text.h"

#include <cstring>

namespace hqz {

namespace {

// Letters that form a code with "!" on their own.
bool IsSimpleCode(char c) { return c != '\0' && std::strchr("+-=BISU^_bcfgilpsu~", c) != nullptr; }
// Letters whose code takes an argument closed by MarkupArgEnd.
bool IsArgumentCode(char c) { return c != '\0' && std::strchr("CFGLP", c) != nullptr; }

// A text that begins with one closing byte hides a key: drop everything up to
// the last closing byte that stands before any link head.
void DropKeyPrefix(std::string& s) {
  if (s.size() < 2 || s[0] != kMarkupArgEnd || s[1] == kMarkupArgEnd) return;
  s.erase(0, 1);
  for (;;) {
    const size_t end = s.find(kMarkupArgEnd);
    if (end == std::string::npos) return;
    const size_t link = s.find("!L");
    if (link != std::string::npos && link < end) return;
    s.erase(0, end + 1);
  }
}

}  // namespace

std::string RemoveLinkMarkup(std::string_view text) {
  std::string s(text);
  if (s.size() < 2) return s;
  DropKeyPrefix(s);
  // Each round removes one link head (with its target) and the next link end.
  // The closing byte is looked for after the head, so that an argument of an
  // earlier code does not hide the link.
  for (;;) {
    const size_t head = s.find("!L");
    if (head == std::string::npos) break;
    const size_t end = s.find(kMarkupArgEnd, head + 2);
    if (end != std::string::npos) s.erase(head, end - head + 1);
    const size_t tail = s.find("!l", head);
    if (tail == std::string::npos) break;
    s.erase(tail, 2);
  }
  return s;
}

std::string MarkupToPlainText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c != '!' || i + 1 >= text.size()) {
      out += c;
      ++i;
      continue;
    }
    const char code = text[i + 1];
    if (code == '!') {
      out += '!';
      i += 2;
    } else if (IsSimpleCode(code)) {
      i += 2;
    } else if (IsArgumentCode(code)) {
      const size_t end = text.find(kMarkupArgEnd, i + 2);
      if (end == std::string_view::npos) {
        out.append(text.substr(i, 2));
        i += 2;
      } else {
        i = end + 1;
      }
    } else {
      out += '!';
      ++i;
    }
  }
  // The scan has removed every link already; what is left of "!L" or "!l" is
  // literal text (from "!!"), so only the key prefix is dropped here.
  DropKeyPrefix(out);
  return out;
}

}  // namespace hqz
