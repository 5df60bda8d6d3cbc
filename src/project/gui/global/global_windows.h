#pragma once
// The window side of the project document's OpenGlobalDataWindow: the one
// global data window of the project, docked in the data container's panel
// or modal without one, and the places that locate an error item the window
// cannot place in its own records.
#include <functional>

namespace hqz {

class TErrorItem;
class TF_DatGlobalContainer;

// Fills DataWindowHooks().ShowGlobalDataWindow (the program calls it at start-up).
void StartGlobalDataWindows();
// Shows the global data window with the error item (none allowed): in
// Panel (the QWidget of the data container), or modal without one.
void ShowGlobalDataWindow(const TErrorItem* item, void* panel);
// The project's global data window while one exists.
TF_DatGlobalContainer* GlobalDataWindow();

// What locates an error item of the global data elsewhere; each answers
// whether it did. Empty until the module that owns the place fills it.
struct TGlobalDataLocators {
  // Type 141: the component module's standard thermal-bridge table.
  std::function<bool(const TErrorItem&)> DefBridgeTable;
  // Type 142: the room module's table of room-type defaults.
  std::function<bool(const TErrorItem&)> RoomTypeTable;
  // The building's certificate object, then its heat-gain container, for an
  // item whose field no record of the document holds.
  std::function<bool(const TErrorItem&)> Certificate;
  std::function<bool(const TErrorItem&)> HeatGains;
};
TGlobalDataLocators& GlobalDataLocators();

}  // namespace hqz
