#pragma once
// The error of the table window's commands: a table that would grow past its
// row limit, a block too large for the clipboard.
#include <cstdint>

#include "core/base/exception.h"
#include "core/messages/message_ids.h"

namespace hqz {

HQZ_EXCEPTION(ETabError, Exception);

// The most rows a table may hold.
inline constexpr int32_t kMaxTabRows = 134217727;
// The most bytes a copied block may take.
inline constexpr int64_t kMaxTabClipboardSize = 1073741824;

// "Tabela zawiera zbyt wiele wierszy. Usuń puste wiersze w tabeli."
inline constexpr int kStrTabTooManyRows = 1568;
// "Zaznaczony fragment tabeli jest zbyt duży i nie mieści się w schowku."
inline constexpr int kStrTabBlockTooLarge = 1526;
// "Zły format danych w schowku. ..."
inline constexpr uint32_t kMsgTabBadPasteData = MakeMessageId(kLevelCodeProgramError, 1527);
// "Próba wypełnienia nieprawidłowymi danymi ..." (text, row, column)
inline constexpr uint32_t kMsgTabBadFillData = MakeMessageId(kLevelCodeProgram, 1528);
// "Program nie będzie w stanie cofnąć tej operacji. ..."
inline constexpr uint32_t kMsgTabCannotUndo = MakeMessageId(kLevelCodeProgramWarning, 1510);
// "Program nie będzie w stanie w pełni cofnąć zamiany tekstu. ..."
inline constexpr uint32_t kMsgTabCannotUndoReplace = MakeMessageId(kLevelCodeProgramWarning, 1511);
// "Szukany ciąg znaków '!B%S!b' nie został znaleziony."
inline constexpr uint32_t kMsgTabNotFound = MakeMessageId(kLevelCodeProgramError, 1552);
// "Nie wprowadzono ciągu znaków przeznaczonego do szukania."
inline constexpr uint32_t kMsgTabNoSearchText = MakeMessageId(kLevelCodeProgramError, 1553);
// "Polecenie zamiany spowodowało powstanie błędnych danych."
inline constexpr uint32_t kMsgTabBadReplace = MakeMessageId(kLevelCodeProgramError, 1555);
// "Czy chcesz zamienić znaleziony tekst '!B%S!b' na '!B%S!b'?"
inline constexpr uint32_t kMsgTabAskReplace = MakeMessageId(kLevelCodeProgram, 1556);
// "Szukanie tekstu." (the progress of a search)
inline constexpr uint32_t kMsgTabSearching = MakeMessageId(kLevelCodeProgram, 1802);
// "|To pole tabeli nie jest przeznaczone do wypełniania."
inline constexpr int kStrTabHiddenCellHint = 1570;
// The header buttons' hints.
inline constexpr int kStrTabHideColumn = 1571;
inline constexpr int kStrTabSortColumn = 1572;
inline constexpr int kStrTabShowColumnLeft = 1573;
inline constexpr int kStrTabShowColumnRight = 1574;

// Captions of the undo steps.
inline constexpr int kStrUndoTyping = 1810;
inline constexpr int kStrUndoInsRow = 1811;
inline constexpr int kStrUndoDelRow = 1812;
inline constexpr int kStrUndoDelText = 1813;
inline constexpr int kStrUndoPaste = 1814;
inline constexpr int kStrUndoReplace = 1815;

}  // namespace hqz
