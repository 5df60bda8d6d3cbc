#pragma once
// Start-up of the view-format styles: registers the style item class,
// creates the style catalogue module once and lets the view formats reach
// it; StopViewStyles undoes it.

namespace hqz {

class TDM_CatStyles;

// TCatViewFormatStyleItem (398).
void RegisterViewStylesClasses();
// Calling it again changes nothing.
void StartViewStyles();
void StopViewStyles();
// The module; null outside StartViewStyles .. StopViewStyles.
TDM_CatStyles* DM_CatStyles();

}  // namespace hqz
