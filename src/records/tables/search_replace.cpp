/*
 * Shows the find and replace dialogs and searches one table line for the text they set.
 * ExecuteFind and ExecuteReplace give the installed dialogs a copy of the shared state and take
 * the edited values over unless the user cancels. FindInLine then reads that state: it looks for
 * the raw text first and, when whole words are wanted, tests both ends of each hit and goes on
 * from a rejected one. The dialogs are held by a plain pointer, so whoever installs them keeps
 * them alive.
 */
#include "records/tables/search_replace.h"

#include <algorithm>
#include <cctype>

#include "core/settings/config_store.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "records/tables/tab_line.h"

namespace hqz {

namespace {

ISearchDialogs* installedDialogs = nullptr;

constexpr int kOptionsStore = 1;
const char* const kOptionsSection = "SearchReplace";

// A style prefix that opens a cell ends just before Pos.
bool CellPrefixBefore(std::string_view line, size_t pos) {
  // The length test comes first because pos - 2 is unsigned and would wrap for pos 0 or 1.
  if (pos < 2 || StylePrefixLength(line, pos - 2) == 0) return false;
  return pos == 2 || line[pos - 3] == kTabSeparator;
}

// The style letter of a prefix can itself be a word character, so without the prefix test a word
// right behind "D" or "R" styling would never count as a word start.
bool IsWordStart(std::string_view line, size_t pos) {
  return pos == 0 || !IsSearchWordChar(line[pos - 1]) || CellPrefixBefore(line, pos);
}

bool IsWordEnd(std::string_view line, size_t end) { return end >= line.size() || !IsSearchWordChar(line[end]); }

}  // namespace

ISearchDialogs* InstallSearchDialogs(ISearchDialogs* dialogs) {
  ISearchDialogs* previous = installedDialogs;
  installedDialogs = dialogs;
  return previous;
}

TSearchReplace& SearchReplace() {
  static TSearchReplace instance;
  return instance;
}

bool IsSearchWordChar(char c) {
  // Bytes from 0x80 up may be negative as char, and isalnum is undefined for negative values other
  // than EOF.
  const auto b = static_cast<unsigned char>(c);
  if (b < 0x80) return std::isalnum(b) != 0 || c == '*' || c == '-' || c == '/' || c == '\\';
  // Letters of the code page have two cases, except sharp s and micro.
  return AnsiUpperChar(c) != AnsiLowerChar(c) || b == 0xDF || b == 0xB5;
}

void TSearchReplace::ReadOptions() {
  auto read = [](const char* key, bool def) { return ConfigReadBool(kOptionsSection, key, kOptionsStore, def); };
  CaseSens = read("CaseSens", false);
  WordsOnly = read("WordsOnly", false);
  Global = read("Global", true);
  Selection = read("Selection", false);
  Column = read("Column", false);
  SearchUp = read("SearchUp", false);
  SearchDown = read("SearchDown", true);
  FromCaret = read("FromCaret", true);
  FromStart = read("FromStart", false);
  Question = read("Question", true);
  ReplaceAll = read("ReplaceAll", false);
  Replace = read("Replace", false);
}

void TSearchReplace::TakeFindOptions(const TSearchReplace& edited) {
  SearchText = edited.SearchText;
  SearchHistory = edited.SearchHistory;
  CaseSens = edited.CaseSens;
  WordsOnly = edited.WordsOnly;
  Column = edited.Column;
  Global = edited.Global;
  Selection = edited.Selection;
  SearchUp = edited.SearchUp;
  SearchDown = edited.SearchDown;
  FromCaret = edited.FromCaret;
  FromStart = edited.FromStart;
}

int TSearchReplace::ExecuteFind(const std::string& defaultText) {
  if (!installedDialogs) return kSearchCancelled;
  // The dialog edits this copy in place, so a cancelled dialog leaves the shared texts, histories
  // and options as they were.
  TSearchReplace edited = *this;
  if (!IsBlankStr(defaultText)) edited.SearchText = defaultText;
  const int result = installedDialogs->ShowFind(edited);
  if (result == kSearchCancelled) return result;
  TakeFindOptions(edited);
  Replace = false;
  return result;
}

int TSearchReplace::ExecuteReplace(const std::string& defaultText, TComponent* field) {
  if (!installedDialogs) return kSearchCancelled;
  TSearchReplace edited = *this;
  if (!IsBlankStr(defaultText)) edited.SearchText = defaultText;
  const int result = installedDialogs->ShowReplace(edited, field);
  if (result == kSearchCancelled) return result;
  TakeFindOptions(edited);
  ReplaceText = edited.ReplaceText;
  ReplaceHistory = edited.ReplaceHistory;
  Question = edited.Question;
  // Taken from the button that closed the dialog, not from the edited copy.
  ReplaceAll = result == kReplaceAllResult;
  Replace = true;
  return result;
}

int32_t TSearchReplace::FindInLine(std::string_view line, int32_t pos) const {
  if (pos >= 0) pos += StylePrefixLength(line, static_cast<size_t>(pos));
  if (line.empty() || SearchText.empty()) return -1;
  const std::string text = CaseSens ? std::string(line) : AnsiUpperCase(line);
  const std::string what = CaseSens ? SearchText : AnsiUpperCase(SearchText);
  const auto length = static_cast<int32_t>(text.size());
  // Down: the first occurrence starting at From or later; up: the last one
  // starting before From.
  auto raw = [&](int32_t from) -> int32_t {
    if (SearchDown) {
      if (from >= length) return -1;
      const size_t at = text.find(what, static_cast<size_t>(std::max(from, 0)));
      return at == std::string::npos ? -1 : static_cast<int32_t>(at);
    }
    if (from <= 0) return -1;
    // A match may start at from - 1 at the latest but may reach past from: with from 5 a match at
    // 4 counts, one at 5 does not.
    const size_t at = text.rfind(what, static_cast<size_t>(from - 1));
    return at == std::string::npos ? -1 : static_cast<int32_t>(at);
  };
  int32_t found = raw(pos);
  if (!WordsOnly) return found;
  while (found >= 0) {
    const auto start = static_cast<size_t>(found);
    if (IsWordStart(text, start) && IsWordEnd(text, start + what.size())) return found;
    // For "ab" in "xab ab" the hit at 1 fails the word start, the search resumes at 1 + 2 = 3 and
    // finds 4. Upwards the rejected start itself is passed on, as raw looks strictly before it.
    // Both ways the position moves on each round, so the loop ends.
    const int32_t next = SearchDown ? found + static_cast<int32_t>(what.size()) : found;
    if (next <= 0 || next >= length) return -1;
    found = raw(next);
  }
  return -1;
}

}  // namespace hqz
