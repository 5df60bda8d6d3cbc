#pragma once
// The messages of records and fields (string-table ids).
#include <cstdint>

namespace hqz {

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
// "Object "%S" property "%S" type Error."
inline constexpr uint32_t kMsgPropertyTypeError = 64806;
// "Object "%S" has no published property "%S"."
inline constexpr uint32_t kMsgNoPublishedProperty = 64807;

}  // namespace hqz
