#pragma once
// The radiator module's drop-downs become those of the catalogue windows,
// and the main window's radiators command opens the radiator catalogue;
// both leave again.
namespace hqz {

void StartRadiatorWindows();
void StopRadiatorWindows();

}  // namespace hqz
