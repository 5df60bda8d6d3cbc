#include "rooms/gui/bc_tables_places.h"

#include <QPointer>

#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"
#include "rooms/gui/room_window_places.h"
#include "rooms/modules/bc_item_table.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/modules/thermal_bridge_table.h"

namespace hqz {
namespace {

inline constexpr uint16_t kComponentsPlace = 195, kBridgesPlace = 196;

// The grids of the open room editor (one editor at a time shows the edited room).
QPointer<TTab> componentGrid, bridgeGrid;

TTab* MakeGrid(QWidget* parent, const char* name, TDBTabData& data) {
  auto* grid = new TTab(parent);
  grid->setObjectName(name);
  grid->SetTabData(&data);
  return grid;
}

bool Focus(TTab* grid, int32_t row, int32_t fieldId) {
  TCustomTabData* data = grid ? grid->TabData() : nullptr;
  if (!data || row < 0 || row >= data->GetCount()) return false;
  const int32_t col = fieldId != 0 ? data->MapColumn(row, fieldId) : 0;
  grid->setFocus();
  grid->MoveCursor(TPoint{col, row}, false);
  return true;
}

}  // namespace

void InstallBCTablePlaces() {
  TRoomWindowPlaces& places = RoomWindowPlaces();
  places.MakeBCItemTable = [](QWidget* parent) -> QWidget* {
    TDM_DatRoom* module = DM_DatRoom();
    if (!module) return nullptr;
    componentGrid = MakeGrid(parent, "T_BCItem", BCItemTable(*module));
    return componentGrid;
  };
  places.MakeThermalBridgeTable = [](QWidget* parent) -> QWidget* {
    TDM_DatRoom* module = DM_DatRoom();
    if (!module) return nullptr;
    bridgeGrid = MakeGrid(parent, "T_ThermalBridge", ThermalBridgeTable(*module));
    return bridgeGrid;
  };
  places.MoveBCRows = [](int step) {
    if (componentGrid) componentGrid->MoveRows(step);
  };
  places.CanMoveBCRows = [](int step) {
    if (!componentGrid) return false;
    return step < 0 ? componentGrid->CanMoveRowsUp() : componentGrid->CanMoveRowsDown();
  };
  // The other tables' places keep whatever answered them before.
  places.FocusTable = [next = places.FocusTable](uint16_t place, int32_t row, int32_t fieldId) {
    if (place == kComponentsPlace) return Focus(componentGrid, row, fieldId);
    if (place == kBridgesPlace) return Focus(bridgeGrid, row, fieldId);
    return next ? next(place, row, fieldId) : false;
  };
}

}  // namespace hqz
