#pragma once
// The view-format styles with their Qt dialog: StartViewStylesQt starts
// the styles and installs the edit dialog of a new format; StopViewStylesQt
// removes it and stops the styles.

namespace hqz {

void StartViewStylesQt();
void StopViewStylesQt();

}  // namespace hqz
