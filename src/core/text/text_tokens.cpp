#include "core/text/text_tokens.h"

namespace hqz {

size_t NextToken(std::string_view S, size_t Pos, std::string& Token) {
  Token.clear();
  const size_t n = S.size();
  const auto at = [&](size_t i) { return static_cast<unsigned char>(S[i]); };
  const auto keep = [&](char c) {
    if (Token.size() < MaxTokenLength) Token += c;
  };
  while (Pos < n) {
    if (at(Pos) >= 1 && at(Pos) <= 32) {
      ++Pos;
    } else if (at(Pos) == '"' && Pos + 1 < n && at(Pos + 1) == '"') {
      Pos += 2;
    } else {
      break;
    }
  }
  while (Pos < n && at(Pos) > 32) {
    if (at(Pos) != '"') {
      keep(S[Pos++]);
      continue;
    }
    ++Pos;
    while (Pos < n && at(Pos) != '"' && at(Pos) != 0) keep(S[Pos++]);
    if (Pos < n && at(Pos) == '"') ++Pos;
  }
  return Pos;
}

std::string TokenAt(std::string_view S, int Index) {
  std::string token;
  if (Index < 0) return token;
  size_t pos = 0;
  for (int i = 0; i <= Index; ++i) {
    pos = NextToken(S, pos, token);
    if (token.empty()) break;
  }
  return token;
}

}  // namespace hqz
