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

// The locators the window starts with.
bool LocateInDefBridgeTable(TF_DatGlobalContainer& window, const TErrorItem& item);
bool LocateInBuildingHeatGains(const TErrorItem& item);

// What locates an error item of the global data elsewhere; each answers
// whether it did.
struct TGlobalDataLocators {
  // Type 141: the standard thermal-bridge table of the window's
  // calculation page goes to the cell of the item's row (its sub-reference)
  // and field.
  std::function<bool(TF_DatGlobalContainer&, const TErrorItem&)> DefBridgeTable = LocateInDefBridgeTable;
  // Type 142: the room module's table of room-type defaults. No window shows
  // that table yet: empty until one does.
  std::function<bool(const TErrorItem&)> RoomTypeTable;
  // The building's certificate object, then its heat-gain container, for an
  // item whose field no record of the document holds. The certificate
  // object locates nothing until its systems have windows.
  std::function<bool(const TErrorItem&)> Certificate;
  std::function<bool(const TErrorItem&)> HeatGains = LocateInBuildingHeatGains;
};
TGlobalDataLocators& GlobalDataLocators();

}  // namespace hqz
