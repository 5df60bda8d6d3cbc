#pragma once
// Case-insensitive comparison and case mapping of code-page-1250 texts, in the
// order a Polish user expects: "ą" right after "a", "ł" after "l", and so on.
#include <array>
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

// Three-way comparisons for sorting: -1, 0 or 1.
int CompareInt(int64_t a, int64_t b);
// Plain comparison: the no-value marker is the number -1e17 here.
int CompareFloat(double a, double b);
// Locale order with case: Polish alphabet first, then lower before upper case.
int CompareStrLocale(std::string_view a, std::string_view b);

}  // namespace hqz
