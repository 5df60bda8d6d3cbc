/*
 * Works out the text and selection that follow from replacing or inserting text. InsertedText
 * splices first and goes through ReplacedText only when the result lacks the prefix. Both return
 * new values and leave their arguments unchanged.
 */
#include "controls/edits/set_text.h"

#include <algorithm>

#include "core/text/text_utils.h"

namespace hqz {

bool IsNothingChosen(std::string_view newText) { return newText == "\n\n"; }

std::string BlankControlChars(std::string_view text) {
  std::string out(text);
  // The cast keeps codes from 128 up, negative where char is signed, from counting as below 32.
  for (char& c : out)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  return out;
}

std::string ReplacedText(std::string_view newText, std::string_view textPrefix) {
  if (!IsBlankStr(textPrefix) && !IsBlankStr(newText) && newText.find(textPrefix) == std::string_view::npos) {
    std::string joined(textPrefix);
    joined += newText;
    return BlankControlChars(joined);
  }
  return BlankControlChars(newText);
}

TEditTextState InsertedText(const TEditTextState& state, std::string_view newText, std::string_view textPrefix) {
  if (IsBlankStr(newText)) return state;
  // Positions past the end are clamped: in "abc" a SelStart of 5 becomes 3 with length 0, so the
  // text is appended.
  const size_t start = std::min(state.SelStart, state.Text.size());
  const size_t length = std::min(state.SelLength, state.Text.size() - start);
  const std::string inserted = BlankControlChars(newText);
  TEditTextState out;
  out.Text = state.Text.substr(0, start) + inserted + state.Text.substr(start + length);
  out.SelStart = start + inserted.size();
  if (!IsBlankStr(textPrefix) && !IsBlankStr(out.Text) && out.Text.find(textPrefix) == std::string::npos) {
    out.Text = ReplacedText(out.Text, textPrefix);
    out.SelStart = 0;
    out.SelLength = out.Text.size();
  }
  return out;
}

}  // namespace hqz
