#pragma once
// Numbers inside the symbols of rooms, floors and other building items
// ("101", "P2.05", "-1", "O1"): their value for sorting, and the symbol
// proposed for a new item by stepping a neighbour's number.
//
// A symbol that starts with "-" counts downwards from 0, one that starts with
// "0" or "O" (basement levels) downwards from -1000000000; the number is the
// first of the longest runs of digits.
#include <cstdint>
#include <string>
#include <string_view>

namespace hqz {

// The number of a symbol, or NoValueInt for a blank symbol and for one without
// digits that does not start with "-", "0" or "O" (those give 0). Values
// beyond the 32-bit range are held at -2147483646 and 2147483647.
int32_t BuildingItemNoValue(std::string_view symbol);

// -1, 0 or 1 by number; two values below 0 compare by magnitude, so "-1" comes
// before "-2". A blank symbol has NoValueInt, which is below 0.
int CompareBuildingItemNo(std::string_view a, std::string_view b);

// The default step of new symbols: 1000 with RoomNoStep1000, else 100;
// negative with InsertNewItemBefore (core globals).
int32_t BuildingItemNoStep();

// The symbol after Symbol for a step of Step (below 1: the default step),
// fitted into MaxLength characters (when above 0) by cutting the text before
// and then after the number. False for a blank symbol, and for a number too
// long to step; Next is then Symbol itself.
bool NextBuildingItemNo(std::string_view symbol, int maxLength, int32_t step, std::string& next);

}  // namespace hqz
