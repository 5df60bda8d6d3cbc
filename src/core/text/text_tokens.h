#pragma once
// Command-line style tokens: words separated by control characters and
// spaces, where a double-quoted part may hold spaces.
#include <cstddef>
#include <string>
#include <string_view>

namespace hqz {

// Longest token kept; characters beyond it are dropped but still belong to the token.
inline constexpr size_t kMaxTokenLength = 4096;

// Reads the token that starts at or after Pos: skips characters 1..32 and empty
// pairs of double quotes, then takes characters above 32, a double quote
// opening a part taken verbatim up to the next double quote (the quotes are
// not part of Token). A character 0 ends the text. Returns the position after
// the token; Token is empty when none is left.
size_t NextToken(std::string_view s, size_t pos, std::string& token);

// Token number Index (0 is the first) of S; empty when S has fewer tokens.
std::string TokenAt(std::string_view s, int index);

}  // namespace hqz
