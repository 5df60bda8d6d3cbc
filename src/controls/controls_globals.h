#pragma once
// The program-wide state the controls share.

namespace hqz {

struct TControlsGlobals {
  // Set by the tool bars while their customising window is shown: tab sets
  // that allow customising only then let the user move and delete tabs.
  bool CustomizingWindowOpen = false;
};

TControlsGlobals& ControlsGlobals();

}  // namespace hqz
