#pragma once
// The message and text ids of records, fields, lookups and tables (the
// string table's numbers), in one place for the whole subsystem; the folders
// above include it.
#include <cstdint>

#include "core/messages/message_ids.h"

namespace hqz {

// ---- lookups ----

inline constexpr int kStrLookUpEditEntry = 4600;
inline constexpr int kStrLookUpEditEntryHint = 4601;
inline constexpr int kStrAsLayer = 4602;
// Font styles 0..7 follow in order.
inline constexpr int kStrFontStyleNormal = 4603;
inline constexpr int kStrDefaultPrinter = 4611;
inline constexpr int kStrNoPrinters = 1816;
// The 16 colours of the colour lookup follow in order.
inline constexpr int kStrColorBlack = 4612;
inline constexpr int kStrColorHintPrefix = 4628;
inline constexpr int kStrCustomColor = 4629;
// Brush styles 0..7 follow in order.
inline constexpr int kStrBrushSolid = 4630;

// ---- records and fields ----

// "Próba przypisania nieprawidłowej wartości do pola '%S'."
inline constexpr uint32_t kMsgFieldWrongValue = 1407;
// "Pole '%S' nie zawiera wartości typu '%S'."
inline constexpr uint32_t kMsgFieldWrongType = 1408;
// "Pole '%S' jest już przyłączone."
inline constexpr uint32_t kMsgFieldDuplicate = 1409;
// "TtPpFfNn": the letters of true and false.
inline constexpr uint32_t kMsgBoolLetters = 1410;
// "Wyrażenie"
inline constexpr uint32_t kMsgExpression = 1863;
// "Zakres wartości"
inline constexpr uint32_t kMsgValueRange = 1864;
// "Record "%S" not found in group "%S"."
inline constexpr uint32_t kMsgGroupRecordNotFound = 64804;
// "Component "%S" in group "%S". is not a record control."
inline constexpr uint32_t kMsgGroupNotARecord = 64805;
// "Grupa odwołuje się do siebie rekursywnie."
inline constexpr uint32_t kMsgGroupRecursion = 64811;
// "Object "%S" property "%S" type Error."
inline constexpr uint32_t kMsgPropertyTypeError = 64806;
// "Object "%S" has no published property "%S"."
inline constexpr uint32_t kMsgNoPublishedProperty = 64807;
// "Field "%S" has wrong ValueProperty name "%S" (%S)."
inline constexpr uint32_t kMsgWrongValueProperty = 64808;
// "Field "%S" has wrong FormulaProperty name "%S" (%S)."
inline constexpr uint32_t kMsgWrongFormulaProperty = 64809;
// "Field "%S" has wrong DefaultValueProperty name "%S" (%S)."
inline constexpr uint32_t kMsgWrongDefaultValueProperty = 64810;
// "Fałsz" and "Prawda": the texts of a Boolean field without texts of its own.
inline constexpr uint32_t kStrFalseText = 1776;
inline constexpr uint32_t kStrTrueText = 1775;
// "Formatowanie" and "Sortowanie": the captions of a field group's dialogs.
inline constexpr uint32_t kStrFieldGroupFormatting = 1727;
inline constexpr uint32_t kStrFieldGroupSorting = 1728;

// ---- tables ----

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
// "Tabela musi zawierać przynajmniej jedną kolumnę."
inline constexpr uint32_t kMsgTableNeedsColumn = 1575;
// No printer driver works.
inline constexpr uint32_t kMsgNoPrinter = 1817;

// The nodes of a table's view format.
inline constexpr int32_t kStrTableFormat = 1841;
inline constexpr int32_t kStrTableFormatHint = 1842;
inline constexpr int32_t kStrTabFormatColumns = 1843;
inline constexpr int32_t kStrTabFormatColumnsHint = 1844;
inline constexpr int32_t kStrTabFormatRows = 1845;
inline constexpr int32_t kStrTabFormatRowsHint = 1846;
inline constexpr int32_t kStrTabFormatBody = 1847;
inline constexpr int32_t kStrTabFormatBodyHint = 1848;
inline constexpr int32_t kStrTabFormatHeader = 1849;
inline constexpr int32_t kStrTabFormatUnits = 1850;
inline constexpr int32_t kStrTabFormatLegend = 1851;
inline constexpr int32_t kStrTabFormatHeaderHint = 1852;
inline constexpr int32_t kStrTabFormatUnitsHint = 1853;
inline constexpr int32_t kStrTabFormatLegendHint = 1854;

}  // namespace hqz
