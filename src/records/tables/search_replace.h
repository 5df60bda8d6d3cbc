#pragma once
// The find and replace state that all table windows share: the texts looked
// for and put in, their histories, the options chosen in the find and replace
// dialogs and the place of the last match, and the search for the text in
// one table line. The table window walks the rows, asks each row's search
// line, calls FindInLine, records the match here and makes the replacements.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/string_list.h"

namespace hqz {

class TComponent;
class TSearchReplace;

// The find dialog "Znajdź" and the replace dialog "Zastąp", installed by the
// program. Each shows the texts, histories and options of State, lets the
// user change them in place, gives the focus back to the window that had it
// and returns its modal result (2 cancelled; the replace dialog's
// "Wszystkie" button gives 8). Field offers its catalogue symbols on the
// replace dialog's symbol buttons (null for a plain table).
class ISearchDialogs {
 public:
  virtual ~ISearchDialogs() = default;
  virtual int ShowFind(TSearchReplace& state) = 0;
  virtual int ShowReplace(TSearchReplace& state, TComponent* field) = 0;
};

// Installs Dialogs (not owned; null for none) and returns the previous ones.
ISearchDialogs* InstallSearchDialogs(ISearchDialogs* dialogs);

// The modal results the search reads.
inline constexpr int kSearchCancelled = 2;
inline constexpr int kReplaceAllResult = 8;

class TSearchReplace {
 public:
  TStringList SearchHistory;
  std::string SearchText;
  TStringList ReplaceHistory;
  std::string ReplaceText;
  bool CaseSens = false;
  bool WordsOnly = false;
  // Scope: the whole table, the selected block, the current column.
  bool Global = true;
  bool Selection = false;
  bool Column = false;
  bool SearchUp = false;
  bool SearchDown = true;
  bool FromCaret = true;
  bool FromStart = false;
  // Ask before each replacement.
  bool Question = true;
  // The replace dialog was closed with its "all" button.
  bool ReplaceAll = false;
  // The last dialog was the replace dialog.
  bool Replace = false;
  // The last match, written by the table window.
  int32_t MatchColumn = 0;
  int32_t MatchOffset = 0;
  int32_t MatchRow = 0;

  // The options from section "SearchReplace" of configuration store 1.
  void ReadOptions();

  // The find dialog showing Default (SearchText when Default is blank).
  // Unless cancelled, the text, its history and the nine options are taken
  // over and Replace is cleared. Without dialogs nothing changes and the
  // answer is kSearchCancelled.
  int ExecuteFind(const std::string& defaultText);
  // The replace dialog; unless cancelled, both texts and histories and the
  // ten options are taken over, ReplaceAll tells the "all" button, Replace is set.
  int ExecuteReplace(const std::string& defaultText, TComponent* field);

  // Where SearchText occurs in Line from Pos on (up: starting before Pos),
  // as the options say; -1 when it does not. A style prefix at Pos is
  // skipped. A whole word is bounded by the line's ends, by non-word
  // characters, by the cell separator and, at its start, by a style prefix
  // that opens a cell.
  int32_t FindInLine(std::string_view line, int32_t pos) const;

 private:
  // Takes over what the find dialog shows from Edited.
  void TakeFindOptions(const TSearchReplace& edited);
};

// The program's one search state.
TSearchReplace& SearchReplace();

// Word characters of whole-word matching: letters and digits of code page
// 1250 and "*", "-", "/" and "\".
bool IsSearchWordChar(char c);

}  // namespace hqz
