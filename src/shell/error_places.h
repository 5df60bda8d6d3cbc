#pragma once
// The windows that fix the causes of error items. An item names its source
// by kind (ErrorType) and the row and column there; each kind has one
// window, which opens in the main window's data container positioned on that
// place. The data windows install themselves for their kinds; an item of a
// kind that no window serves opens nothing.
#include <cstdint>

namespace hqz {

class TErrorItem;

class IErrorPlaceWindow {
 public:
  // Opens (or brings forward) the window on the item's row and column.
  virtual void ShowErrorPlace(const TErrorItem& item) = 0;

 protected:
  ~IErrorPlaceWindow() = default;
};

// The window of a kind (not owned); null removes it. Returns the previous one.
IErrorPlaceWindow* InstallErrorPlaceWindow(uint16_t errorType, IErrorPlaceWindow* window);
// The item's window opens on its place; false when the item names no kind
// or no window serves it.
bool ShowErrorPlace(const TErrorItem& item);

}  // namespace hqz
