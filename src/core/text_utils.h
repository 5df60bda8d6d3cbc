#pragma once
// Trimming, padding and wrapping of code-page-1250 texts. Tables, printouts and
// text exports are laid out in character columns, so widths count characters.
// A blank is the space (character 32) only.
#include <memory>
#include <string>
#include <string_view>

namespace hqz {

// S without leading and trailing spaces, in place; spaces only become empty.
void TrimBlanks(std::string& S);
std::string TrimStr(std::string_view S);
std::string TrimRightSpaces(std::string_view S);
// N spaces; empty for N <= 0.
std::string Spaces(int N);
// S with every "&" removed ("&&" loses both).
std::string RemoveAccelChars(std::string_view S);
// The part before the first "|" (untrimmed), the whole S when there is none.
std::string StrBeforeBar(std::string_view S);
// The part after the first "|" (trimmed), the whole S trimmed when there is none.
std::string StrAfterBar(std::string_view S);

// S (not trimmed) filled with spaces to W characters or cut to W; W < 1 leaves S as it is.
std::string FitStrWidth(std::string_view S, int W);
// S trimmed and left-aligned in W characters; cut to W only when Cut. A blank S gives W spaces.
std::string PadStrRight(std::string_view S, int W, bool Cut);
// As PadStrRight, right-aligned.
std::string PadStrLeft(std::string_view S, int W, bool Cut);
// S trimmed and centred in W characters (the odd space goes after it), cut to W.
std::string CenterStr(std::string_view S, int W);
// A text longer than W shows "..." and its last W - 3 characters (W in all);
// otherwise PadStrRight(S, W, true).
std::string ShortenStrFront(std::string_view S, int W);
// A zero-terminated copy for interfaces that take a character buffer.
std::unique_ptr<char[]> StrNewCopy(std::string_view S);

// The first line of S for a line width of W characters: N is its length and
// Rest the text of the following lines (empty when S fits). The line breaks at
// the last space before column W, or at a space exactly in column W; a first
// word longer than W makes a line of its own.
void SplitWords(std::string_view S, int W, int& N, std::string& Rest);

}  // namespace hqz
