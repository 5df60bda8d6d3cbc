#include "core/text/text_tokens.h"

namespace hqz {

size_t NextToken(std::string_view s, size_t pos, std::string& token) {
  token.clear();
  const size_t n = s.size();
  const auto at = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const auto keep = [&](char c) {
    if (token.size() < kMaxTokenLength) token += c;
  };
  while (pos < n) {
    if (at(pos) >= 1 && at(pos) <= 32) {
      ++pos;
    } else if (at(pos) == '"' && pos + 1 < n && at(pos + 1) == '"') {
      pos += 2;
    } else {
      break;
    }
  }
  while (pos < n && at(pos) > 32) {
    if (at(pos) != '"') {
      keep(s[pos++]);
      continue;
    }
    ++pos;
    while (pos < n && at(pos) != '"' && at(pos) != 0) keep(s[pos++]);
    if (pos < n && at(pos) == '"') ++pos;
  }
  return pos;
}

std::string TokenAt(std::string_view s, int index) {
  std::string token;
  if (index < 0) return token;
  size_t pos = 0;
  for (int i = 0; i <= index; ++i) {
    pos = NextToken(s, pos, token);
    if (token.empty()) break;
  }
  return token;
}

}  // namespace hqz
