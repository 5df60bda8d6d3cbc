#pragma once
// Small routines on texts and values used across the program: identifier and
// file-name forms of texts, a substring test with options, texts with
// defaults, string-table texts with placeholders, rounding, values that may
// hold a no-value marker, and the program's environment.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/properties.h"

namespace hqz {

// ---- texts ----

// Every character other than 0..9, A..Z, a..z and "_" becomes "_".
std::string IdentifierFromText(std::string_view Text);
// Text without its blanks.
std::string RemoveBlanks(std::string_view Text);

// Options of ContainsText.
enum : int {
  ctCaseSensitive = 1,
  ctWholeWord = 2,  // not next to "_", a letter or a digit
  ctIgnoreBlanks = 4,  // blanks of Text removed first
};
// True when Part occurs in Text. Without ctCaseSensitive, Text is compared in
// upper case, so Part must be given in upper case. An empty Part never occurs.
bool ContainsText(std::string_view Part, std::string_view Text, int Flags);

// A file name made of Text: trimmed, lower case, the Polish letters by their
// base letters and every other character outside
// "abcdefghijklmnopqrstuvwxyz0123456789_$^~!{}%&-()@" by "_".
std::string FileNameFromText(std::string_view Text);
// Prefix followed by Text when neither is blank and Prefix occurs in Text; else Text.
std::string PrefixIfContained(std::string_view Prefix, std::string_view Text);
// Splits a product "a*b" at its first "*" into Left and Right; false (both
// untouched) without "*" or with any of "()+-/^".
bool ParseProductFormula(std::string_view Text, std::string& Left, std::string& Right);
// Every "|" becomes a line break (CR LF).
std::string BreakLines(std::string_view Text);
// Field Index (from 0) of a text whose fields are separated by "|"; empty when there is none.
std::string PipeField(std::string_view Text, int Index);

// The string-table text of Id (its low 16 bits, so a message id serves too)
// with every placeholder of Pairs (placeholder, value, placeholder, value ...)
// replaced, in any case, by its value. Empty placeholders are skipped, and so
// is a last placeholder without a value.
std::string LoadStrReplace(int Id, const std::vector<std::string>& Pairs);
std::string LoadStrText(int Id);

// ---- numbers and values ----

// A blank Text becomes Value with Decimals decimals; other texts stay.
void DefaultFloatText(std::string& Text, int Decimals, double Value);
std::string FloatTextOrDefault(std::string_view Text, int Decimals, double Value);
std::string IntTextOrDefault(std::string_view Text, int32_t Value);
// N in at least four digits with leading zeros ("0007", "-007"); empty when it needs more than four characters.
std::string FourDigitText(int32_t N);
// X rounded to Decimals decimals (negative: to tens, hundreds ...), a
// fraction from 0.499 on away from zero.
double RoundHalfAway(int Decimals, double X);
// 0 for a number that equals -1e17, NoValueInt or -3e17; else a copy.
TPropValue VariantNoValueToZero(const TPropValue& Value);
template <class T>
void FreeAndNilIfAssigned(std::unique_ptr<T>& Ref) {
  Ref.reset();
}

// ---- environment ----

// An environment variable (at most 1000 characters); empty when it is not set.
std::string GetEnvVar(std::string_view Name);
// The command-line parameters, each followed by a blank, cut one character
// after the first ".hxd" (any case) when they hold one.
std::string CommandLineProjectFile();

}  // namespace hqz
