#pragma once
// The text rules of the set-text handlers of edits and memos, over the text,
// the caret and the selection (character positions of code-page-1250 text).
#include <cstddef>
#include <string>
#include <string_view>

namespace hqz {

// Exactly two line feeds: the caller chose nothing.
bool IsNothingChosen(std::string_view newText);
// Every character below 32 becomes a blank.
std::string BlankControlChars(std::string_view text);

// The text ReplaceText sets: TextPrefix followed by NewText when both are not
// blank and NewText does not contain TextPrefix, else NewText; characters
// below 32 become blanks.
std::string ReplacedText(std::string_view newText, std::string_view textPrefix);

struct TEditTextState {
  std::string Text;
  // The selection runs from SelStart for SelLength characters; the caret is
  // at its end.
  size_t SelStart = 0;
  size_t SelLength = 0;
};

// What InsertText makes of State: the selection deleted, NewText (characters
// below 32 as blanks) put in at the caret, the caret behind it. When then
// TextPrefix is not blank, the text is not blank and lacks TextPrefix, the
// whole text goes through ReplacedText and is selected whole. A blank NewText
// leaves the state as it is.
TEditTextState InsertedText(const TEditTextState& state, std::string_view newText, std::string_view textPrefix);

}  // namespace hqz
