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
// The item was replaced by another: display symbol, new symbol.
inline constexpr uint32_t kMsgItemReplaced = 198687;

// The check-result answer of a duplicate symbol.
inline constexpr int32_t kDuplicateSymbolCheck = 11;

}  // namespace hqz
