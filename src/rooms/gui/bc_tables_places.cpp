#include "rooms/gui/bc_tables_places.h"

#include <QPointer>

#include <QApplication>

#include "records/base/scope_guards.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"
#include "rooms/gui/room_tables_places.h"
#include "rooms/gui/room_window_places.h"
#include "rooms/gui/select_room_dialog.h"
#include "rooms/gui/select_z_dialog.h"
#include "rooms/modules/bc_item_cells.h"
#include "rooms/modules/bc_item_table.h"
#include "rooms/modules/bc_wt_errors_table.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/modules/thermal_bridge_table.h"
#include "rooms/room/bc_item.h"
#include "rooms/room/bc_item_in_room.h"

namespace hqz {
namespace {

inline constexpr uint16_t kComponentsPlace = 195, kBridgesPlace = 196;

// The grids of the open room editor (one editor at a time shows the edited room).
QPointer<TTab> componentGrid, bridgeGrid;

TTab* MakeGrid(QWidget* parent, const char* name, TDBTabData& data) {
  auto* grid = new TTab(parent);
  grid->setObjectName(name);
  // Attached, the grid follows the table's visibility and posts its edits
  // when the table is asked to.
  grid->SetTabDataOf(&data);
  return grid;
}

QWidget* DialogParent() { return componentGrid ? componentGrid.data() : QApplication::activeWindow(); }

// The pull-down of Z: the shading dialog over a copy of the row's shading
// object; on OK the copy goes back into the row and the cell takes ">" Z "<".
// The help of the other side: the flat list of rooms and unheated spaces.
void InstallDialogs(TDM_DatRoom& module) {
  TQKDBRecord& record = module.Records().R_BCItem();
  TDM_DatRoom* m = &module;
  if (TCustomQKField* z = record.FindField("PF_BCZ"))
    z->OnPullDown = [m](TCustomQKField&, const TQKFieldSetTextCallback& onSetText, const std::string&, int32_t,
                        int32_t, int32_t, int32_t) {
      const auto* row = dynamic_cast<const TDatBCItem_InRoom*>(m->CurrentBCItem());
      TDatZac* shading = row ? RowShading(*row) : nullptr;
      std::string forZ;
      if (shading && SelectZ(DialogParent(), *shading, forZ) && onSetText) onSetText(nullptr, forZ, "");
    };
  // The chosen symbol replaces the cell's text; a cell the row's type or
  // host gives (read-only for the linked row) offers nothing.
  if (TCustomQKField* other = record.FindField("PF_BCForTe"))
    other->OnHelp = [m](TCustomQKField& sender, const TQKFieldSetTextCallback& onSetText, const std::string& text) {
      if (!m->CurrentBCItem() || sender.GetReadOnly()) return;
      std::string chosen;
      if (!SelectRoomOrSpace(DialogParent(), *m, text, chosen) || !onSetText) return;
      const TSetTextMode mode = sender.SetTextMode;
      sender.SetTextMode = stmReplace;
      const TFinally restore([&] { sender.SetTextMode = mode; });
      onSetText(nullptr, chosen, "");
    };
}

}  // namespace

void InstallBCTablePlaces() {
  TRoomWindowPlaces& places = RoomWindowPlaces();
  places.MakeBCItemTable = [](QWidget* parent) -> QWidget* {
    TDM_DatRoom* module = DM_DatRoom();
    if (!module) return nullptr;
    componentGrid = MakeGrid(parent, "T_BCItem", BCItemTable(*module));
    InstallDialogs(*module);
    return componentGrid;
  };
  places.MakeThermalBridgeTable = [](QWidget* parent) -> QWidget* {
    TDM_DatRoom* module = DM_DatRoom();
    if (!module) return nullptr;
    bridgeGrid = MakeGrid(parent, "T_ThermalBridge", ThermalBridgeTable(*module));
    return bridgeGrid;
  };
  places.MakeBCWTErrorsTable = [](QWidget* parent, TDatRoom&,
                                   const std::vector<TDatBCWTError*>& failures) -> QWidget* {
    TDM_DatRoom* module = DM_DatRoom();
    if (!module) return nullptr;
    auto* grid = new TTab(parent);
    grid->SetTabData(&BCWTErrorsTable(*module, failures));
    return grid;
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
    if (place == kComponentsPlace) return FocusRoomGrid(componentGrid, row, fieldId);
    if (place == kBridgesPlace) return FocusRoomGrid(bridgeGrid, row, fieldId);
    return next ? next(place, row, fieldId) : false;
  };
}

}  // namespace hqz
