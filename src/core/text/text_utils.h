#pragma once
// Trimming, padding and wrapping of code-page-1250 texts. Tables, printouts and
// text exports are laid out in character columns, so widths count characters.
// A blank is the space (character 32) only.
#include <memory>
#include <string>
#include <string_view>

namespace hqz {

// S without leading and trailing spaces, in place; spaces only become empty.
void TrimBlanks(std::string& s);
std::string TrimStr(std::string_view s);
std::string TrimRightSpaces(std::string_view s);
// N spaces; empty for N <= 0.
std::string Spaces(int n);
// S with every "&" removed ("&&" loses both).
std::string RemoveAccelChars(std::string_view s);
// The part before the first "|" (untrimmed), the whole S when there is none.
std::string StrBeforeBar(std::string_view s);
// The part after the first "|" (trimmed), the whole S trimmed when there is none.
std::string StrAfterBar(std::string_view s);

// S (not trimmed) filled with spaces to W characters or cut to W; W < 1 leaves S as it is.
std::string FitStrWidth(std::string_view s, int w);
// S trimmed and left-aligned in W characters; cut to W only when Cut. A blank S gives W spaces.
std::string PadStrRight(std::string_view s, int w, bool cut);
// As PadStrRight, right-aligned.
std::string PadStrLeft(std::string_view s, int w, bool cut);
// S trimmed and centred in W characters (the odd space goes after it), cut to W.
std::string CenterStr(std::string_view s, int w);
// A text longer than W shows "..." and its last W - 3 characters (W in all);
// otherwise PadStrRight(S, W, true).
std::string ShortenStrFront(std::string_view s, int w);
// A zero-terminated copy for interfaces that take a character buffer.
std::unique_ptr<char[]> StrNewCopy(std::string_view s);

// The first line of S for a line width of W characters: N is its length and
// Rest the text of the following lines (empty when S fits). The line breaks at
// the last space before column W, or at a space exactly in column W; a first
// word longer than W makes a line of its own.
void SplitWords(std::string_view s, int w, int& n, std::string& rest);

// ---- texts ----

// Every character other than 0..9, A..Z, a..z and "_" becomes "_".
std::string IdentifierFromText(std::string_view text);
// Text without its blanks.
std::string RemoveBlanks(std::string_view text);

// Options of ContainsText.
enum : int {
  ctCaseSensitive = 1,
  ctWholeWord = 2,     // not next to "_", a letter or a digit
  ctIgnoreBlanks = 4,  // blanks of Text removed first
};
// True when Part occurs in Text. Without ctCaseSensitive, Text is compared in
// upper case, so Part must be given in upper case. An empty Part never occurs.
bool ContainsText(std::string_view part, std::string_view text, int flags);

// A file name made of Text: trimmed, lower case, the Polish letters by their
// base letters and every other character outside
// "abcdefghijklmnopqrstuvwxyz0123456789_$^~!{}%&-()@" by "_".
std::string FileNameFromText(std::string_view text);
// Prefix followed by Text when neither is blank and Prefix occurs in Text; else Text.
std::string PrefixIfContained(std::string_view prefix, std::string_view text);
// Splits a product "a*b" at its first "*" into Left and Right; false (both
// untouched) without "*" or with any of "()+-/^".
bool ParseProductFormula(std::string_view text, std::string& left, std::string& right);
// Every "|" becomes a line break (CR LF).
std::string BreakLines(std::string_view text);
// Field Index (from 0) of a text whose fields are separated by "|"; empty when there is none.
std::string PipeField(std::string_view text, int index);

// Empty or only spaces (character 32; a tab counts as text).
bool IsBlankStr(std::string_view s);

}  // namespace hqz
