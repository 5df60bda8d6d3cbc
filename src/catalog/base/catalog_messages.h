#pragma once
// Message ids of the catalogue framework.
#include <cstdint>

namespace hqz {

// "Wczytywanie danych katalogowych z pliku '!B%S!b'. %S": file name, error text.
inline constexpr uint32_t kMsgCatLoadError = 67122;
// "Zachowywanie danych katalogowych do pliku '!B%S!b'.": file name; the
// reason of the failure follows as a second line.
inline constexpr uint32_t kMsgCatStoreError = 67123;
// A predefined item cannot be replaced: symbol.
inline constexpr uint32_t kMsgPredefiniedNotReplaced = 67601;
// Replace the existing item of the symbol? (Yes/No): symbol.
inline constexpr uint32_t kMsgReplaceExistingItem = 67595;
// "Brak informacji o producencie '!B%S!b'.": producer.
inline constexpr uint32_t kMsgNoProducerInfo = 198651;
// Another item of the catalogue has the symbol: catalogue caption, symbol.
inline constexpr uint32_t kMsgDuplicateSymbol = 198668;
// "W katalogu '!B%S!b' nie ma elementu o symbolu '!B%S!b'.": catalogue caption, symbol.
inline constexpr uint32_t kMsgNoItemOfSymbol = 198683;
// The item was replaced by another: display symbol, new symbol.
inline constexpr uint32_t kMsgItemReplaced = 198687;

// The check-result answer of a duplicate symbol.
inline constexpr int32_t kDuplicateSymbolCheck = 11;

// ---- the variables catalogue and its expressions ----
// More "(" than ")".
inline constexpr uint32_t kMsgVarMoreLeftParens = 198137;
// More ")" than "(".
inline constexpr uint32_t kMsgVarMoreRightParens = 198138;
// The quantity is no number or out of range: the text.
inline constexpr uint32_t kMsgVarNotANumber = 198139;
// Two sign characters in a row: the two characters.
inline constexpr uint32_t kMsgVarSignCombination = 198140;
// "Brak argumentu".
inline constexpr uint32_t kMsgVarMissingArgument = 198141;
// A wrong operator: the character.
inline constexpr uint32_t kMsgVarInvalidOperator = 198142;
// "Dzielenie przez zero".
inline constexpr uint32_t kMsgVarDivisionByZero = 198143;
// A negative number raised to a power: the number.
inline constexpr uint32_t kMsgVarNegativeBase = 198144;
// Another variable of the catalogue has the symbol: symbol.
inline constexpr uint32_t kMsgVarDuplicateSymbol = 198145;
// A variable symbol must begin with a letter.
inline constexpr uint32_t kMsgVarSymbolFirstChar = 198146;
// A character a variable symbol may not hold: the character.
inline constexpr uint32_t kMsgVarSymbolWrongChar = 198147;
// An expression names an unknown variable: symbol.
inline constexpr uint32_t kMsgVarUnknown = 198148;
// An expression names a variable without value: symbol.
inline constexpr uint32_t kMsgVarWithoutValue = 198150;
// A variable's value outside the catalogue's range: caption, symbol, value, minimum, maximum.
inline constexpr uint32_t kMsgVarOutOfRange = 198154;
// A variable without value: caption, symbol.
inline constexpr uint32_t kMsgVarNoValueGiven = 198155;
// A variable whose formula is no valid expression: caption, symbol.
inline constexpr uint32_t kMsgVarFormulaError = 198156;
// A predefined variable cannot be deleted: symbol.
inline constexpr uint32_t kMsgVarPredefinedNotDeleted = 67401;

}  // namespace hqz
