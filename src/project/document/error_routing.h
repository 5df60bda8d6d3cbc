#pragma once
// Where a chosen diagnostic of the project leads: each error type the
// modules' checks write belongs to one data window (the variables windows,
// the global data, the rooms, the materials, the schedules or the
// components), which the project document opens on the item.
#include <cstdint>
#include <span>

#include "shell/error_places.h"

namespace hqz {

class TDM_Dat;

enum class TErrorWindow : uint8_t { Variables, GlobalData, Rooms, Materials, Schedules, Components };

struct TErrorRoute {
  uint16_t First, Last;  // the error types, both included
  TErrorWindow Window;
  int32_t ContainerId;  // the data container's window id; -1 none
  const char* Button;   // the main window's command; none for the variables
};

// The routes in the order of the error types.
std::span<const TErrorRoute> ErrorRoutes();
// Null for a type no window serves.
const TErrorRoute* FindErrorRoute(uint16_t errorType);

// The place window of one route: the document opens the route's window.
class TDataErrorPlace final : public IErrorPlaceWindow {
 public:
  TDataErrorPlace(TDM_Dat& document, const TErrorRoute& route) : document_(&document), route_(&route) {}
  void ShowErrorPlace(const TErrorItem& item) override;
  const TErrorRoute& Route() const { return *route_; }

 private:
  TDM_Dat* document_;
  const TErrorRoute* route_;
};

}  // namespace hqz
