#pragma once
// The view-format styles with their Qt dialogs: StartViewStylesQt starts
// the styles and installs the edit dialog of a new format and the plain
// catalogue dialog; StopViewStylesQt removes them and stops the styles.

namespace hqz {

void StartViewStylesQt();
void StopViewStylesQt();

}  // namespace hqz
