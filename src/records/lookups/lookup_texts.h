#pragma once
// Ids of the texts of lookup lists, boxes and the standard lookups.
namespace hqz {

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

}  // namespace hqz
