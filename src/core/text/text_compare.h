#pragma once
// Case-insensitive comparison and case mapping of code-page-1250 texts, in the
// order a Polish user expects: "ą" right after "a", "ł" after "l", and so on.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace hqz {

char AnsiUpperChar(char c);
std::string AnsiUpperCase(std::string_view s);
// The upper-case byte of every byte, for a loop that maps a text as it goes.
const std::array<unsigned char, 256>& AnsiUpperTable();
char AnsiLowerChar(char c);
std::string AnsiLowerCase(std::string_view s);
// <0, 0, >0; letters compare without case, Polish letters follow their base letter.
int AnsiCompareText(std::string_view a, std::string_view b);
// As AnsiCompareText, but texts that differ only in case order lower before upper.
int AnsiCompareStr(std::string_view a, std::string_view b);
bool AnsiSameText(std::string_view a, std::string_view b);

// Hash and equality of texts compared without case (equal exactly when their
// AnsiUpperCase forms are), for indexes keyed by a text as given: a look-up
// makes no upper-case copy.
struct TAnsiNoCaseHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const;
};
struct TAnsiNoCaseEqual {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

// Three-way comparisons for sorting: -1, 0 or 1.
int CompareInt(int64_t a, int64_t b);
// Plain comparison: the no-value marker is the number -1e17 here.
int CompareFloat(double a, double b);
// Locale order with case: Polish alphabet first, then lower before upper case.
int CompareStrLocale(std::string_view a, std::string_view b);

}  // namespace hqz
