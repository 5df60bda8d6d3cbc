#pragma once
// What the project document's data-window operations (TDM_Dat's
// OpenGlobalDataWindow, OpenRoomsWindow, OpenBCWindow, OpenMaterialsWindow,
// OpenSchedulesWindow and the routing of a chosen diagnostic) ask of the
// windows, which live in layers above the document: the main window's data
// container and bar buttons, the global data window and the rooms and
// components windows. Each layer fills its answers at start-up; an answer
// left empty does nothing (a panel request then answers false).
//
// A panel is the QWidget of the data container into which a window is
// built; none means the window is shown on its own (the classic display
// mode). Buttons are the main window's command names ("act_DataGlobal",
// "M_DataMat", "act_CatBC", "act_DataRoom", "M_CatSchedule").
#include <cstdint>
#include <functional>

namespace hqz {

class TErrorItem;

struct TDataWindowHooks {
  // ---- the main window ----
  // The bar button is set down.
  std::function<void(const char* button)> PressButton;
  // The panel of the data container for Id under the button's caption and
  // icon: true with the panel (none in the classic mode), false when the
  // window shown there refused to close.
  std::function<bool(int32_t id, const char* button, void*& panel)> DataContainerPanel;
  // The form the panel lies in is closed (the rooms window refused to open).
  std::function<void(void* panel)> ClosePanelForm;
  // The main window's command of that name runs ("act_DataGlobal").
  std::function<void(const char* command)> RunCommand;

  // ---- the windows ----
  // The global data window, given the error item (none allowed) and shown
  // or brought to front: in Panel, or modal without one. With a panel the
  // document keeps CheckSuspendCount raised around the call and checks all
  // data after it; without one the window runs its own modal steps (the
  // check of all data when it gets no item) and is freed when it closes.
  std::function<void(const TErrorItem* item, void* panel)> ShowGlobalDataWindow;
  // The rooms window and the components window of the room and component
  // modules, on the item when one is given.
  std::function<void(const TErrorItem* item, void* panel)> ShowRoomsWindow;
  std::function<void(const TErrorItem* item, void* panel)> ShowComponentsWindow;
  // The project schedules edited in the panel, the schedule the item names
  // focused (the schedules module sits above the document).
  std::function<void(const TErrorItem* item, void* panel)> EditSchedules;
};
TDataWindowHooks& DataWindowHooks();
void ResetDataWindowHooks();

// The data window of a data container id (110 global data, 120 materials,
// 130 schedules, 140 components, 150 rooms) is there to open: its layer
// filled its hook (the materials: their module exists).
bool DataWindowAvailable(int32_t containerId);

}  // namespace hqz
