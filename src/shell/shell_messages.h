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

// ---- the main window ----
// The questions after a calculation: with a list of errors or warnings, and stopped by errors.
inline constexpr uint32_t kMsgCalcEndedWithList = 1311;
inline constexpr uint32_t kMsgCalcEndedStopped = 1312;
// The close questions: the project changed (its name), and saving it failed (its name).
inline constexpr uint32_t kMsgCloseSaveChanges = 1578;
inline constexpr uint32_t kMsgCloseSaveFailed = 1900;
// "Zamykanie programu proszę czekać."
inline constexpr int kStrClosingProgram = 1818;
// The default project: the folder "dane" beside the program and the name "bez nazwy".
inline constexpr int kStrDataFolder = 1769;
inline constexpr int kStrUntitledName = 1768;
// "Wczytać następny plik?" between the projects of a batch without a log.
inline constexpr uint32_t kMsgBatchNextFile = 2335;
// The screen is smaller than the program needs (with "1024x768").
inline constexpr uint32_t kMsgScreenTooSmall = 1781;
// A project of a batch that did not open or calculate (its file), on the error output.
inline constexpr int kStrBatchFileFailed = 2336;

}  // namespace hqz
