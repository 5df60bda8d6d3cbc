#include "core/text/text_compare.h"

#include <algorithm>
#include <array>

namespace hqz {
namespace {

struct TCaseTables {
  std::array<unsigned char, 256> upper{}, lower{};
  std::array<int, 256> weight{};
};

// Formed at compile time: a read needs no guard of a first use.
constexpr TCaseTables MakeTables() {
  TCaseTables t;
  for (int b = 0; b < 256; ++b) t.upper[b] = t.lower[b] = static_cast<unsigned char>(b);
  auto pair = [&](int up, int low) {
    t.upper[low] = static_cast<unsigned char>(up);
    t.lower[up] = static_cast<unsigned char>(low);
  };
  for (int c = 'A'; c <= 'Z'; ++c) pair(c, c + 32);
  const int pairs[][2] = {{0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F},
                          {0xA3, 0xB3}, {0xA5, 0xB9}, {0xAA, 0xBA}, {0xBC, 0xBE}, {0xAF, 0xBF}};
  for (const auto& p : pairs) pair(p[0], p[1]);
  for (int c = 0xC0; c <= 0xDE; ++c)
    if (c != 0xD7) pair(c, c + 32);
  // Sort weights of upper-case bytes: other characters first, then letters,
  // each Polish letter right after its base letter.
  for (int b = 0; b < 256; ++b) t.weight[b] = b < 'A' || (b > 'Z' && b < 0x80) ? b : 2000 + b;
  for (int c = 'A'; c <= 'Z'; ++c) t.weight[c] = 1000 + (c - 'A') * 4;
  const int polish[][3] = {{0xA5, 'A', 1}, {0xC6, 'C', 1}, {0xCA, 'E', 1}, {0xA3, 'L', 1}, {0xD1, 'N', 1},
                           {0xD3, 'O', 1}, {0x8C, 'S', 1}, {0x8F, 'Z', 1}, {0xAF, 'Z', 2}};
  for (const auto& p : polish) t.weight[p[0]] = 1000 + (p[1] - 'A') * 4 + p[2];
  return t;
}

constexpr TCaseTables kTables = MakeTables();

const TCaseTables& Tables() { return kTables; }

}  // namespace

const std::array<unsigned char, 256>& AnsiUpperTable() { return Tables().upper; }

char AnsiUpperChar(char c) { return static_cast<char>(Tables().upper[static_cast<unsigned char>(c)]); }
char AnsiLowerChar(char c) { return static_cast<char>(Tables().lower[static_cast<unsigned char>(c)]); }

// The table is read once per text: a call per character costs more than the mapping.
std::string AnsiUpperCase(std::string_view s) {
  const auto& upper = Tables().upper;
  std::string r(s);
  for (char& c : r) c = static_cast<char>(upper[static_cast<unsigned char>(c)]);
  return r;
}

std::string AnsiLowerCase(std::string_view s) {
  const auto& lower = Tables().lower;
  std::string r(s);
  for (char& c : r) c = static_cast<char>(lower[static_cast<unsigned char>(c)]);
  return r;
}

// FNV-1a over the upper-case bytes.
size_t TAnsiNoCaseHash::operator()(std::string_view s) const {
  const auto& upper = Tables().upper;
  uint64_t h = 14695981039346656037ull;
  for (const char c : s) h = (h ^ upper[static_cast<unsigned char>(c)]) * 1099511628211ull;
  return static_cast<size_t>(h);
}

bool TAnsiNoCaseEqual::operator()(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  const auto& upper = Tables().upper;
  for (size_t i = 0; i < a.size(); ++i)
    if (upper[static_cast<unsigned char>(a[i])] != upper[static_cast<unsigned char>(b[i])]) return false;
  return true;
}

int AnsiCompareText(std::string_view a, std::string_view b) {
  const auto& t = Tables();
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const int wa = t.weight[t.upper[static_cast<unsigned char>(a[i])]];
    const int wb = t.weight[t.upper[static_cast<unsigned char>(b[i])]];
    if (wa != wb) return wa < wb ? -1 : 1;
  }
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return 0;
}

int AnsiCompareStr(std::string_view a, std::string_view b) {
  if (const int r = AnsiCompareText(a, b)) return r;
  for (size_t i = 0; i < a.size(); ++i) {
    const bool la = AnsiLowerChar(a[i]) == a[i] && AnsiUpperChar(a[i]) != a[i];
    const bool lb = AnsiLowerChar(b[i]) == b[i] && AnsiUpperChar(b[i]) != b[i];
    if (la != lb) return la ? -1 : 1;
  }
  return 0;
}

bool AnsiSameText(std::string_view a, std::string_view b) { return AnsiCompareText(a, b) == 0; }

int CompareInt(int64_t a, int64_t b) { return a < b ? -1 : a > b ? 1 : 0; }

int CompareFloat(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

int CompareStrLocale(std::string_view a, std::string_view b) {
  const int r = AnsiCompareStr(a, b);
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

}  // namespace hqz
