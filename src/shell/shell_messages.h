#pragma once
// Message and text ids of the application shell.
#include <cstdint>

#include "core/messages/message_ids.h"

namespace hqz {

// ---- error lists and the diagnostics list ----
// "Zaznaczony fragment tabeli jest zbyt duży i nie mieści się w schowku."
inline constexpr int kStrErrClipboardTooLarge = 1526;
// "Nie znaleziono pliku z listą błędów. Wykonaj ponownie obliczenia."
inline constexpr uint32_t kMsgNoErrorFile = MakeMessageId(kLevelCodeHelp, 1656);
// "Podczas obliczeń nie wystąpiły żadne błędy."
inline constexpr uint32_t kMsgNoCalcErrors = MakeMessageId(kLevelCodeProgram, 1657);
// The help topic of the missing diagnostics file.
inline constexpr int32_t kHelpNoErrorFile = 100;
// Hints of a row's help button and check box.
inline constexpr int kStrErrHelpBtnHint = 1793;
inline constexpr int kStrErrCheckBoxHint = 1794;
// The print format of an error list: its caption and hint, and its nodes.
inline constexpr int kStrErrListFormat = 1855;
inline constexpr int kStrErrListFormatHint = 1856;
inline constexpr int kStrErrListLegend = 1857;
inline constexpr int kStrErrListLegendHint = 1858;
inline constexpr int kStrErrListNumbers = 1859;
inline constexpr int kStrErrListNumbersHint = 1860;
inline constexpr int kStrErrListLevels = 1861;
inline constexpr int kStrErrListLevelsHint = 1862;

// ---- windows ----
// "Brak wyników obliczeń": what a result window shows while no results exist.
inline constexpr int kStrNoResults = 1870;

}  // namespace hqz
