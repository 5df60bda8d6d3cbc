#include "rooms/gui/room_tables_places.h"

#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <array>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "catalog/gui/forms/cat_item_form.h"
#include "catalog/modules/cat_module_hooks.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"
#include "rooms/gui/room_item_window.h"
#include "rooms/gui/room_window_places.h"
#include "rooms/modules/dat_room_module.h"

namespace hqz {
namespace {

// The table, its grid's name and the place of the diagnostics that point
// into its rows (0: none).
struct TGridKind {
  const char* Table;
  const char* Grid;
  uint16_t Place;
};
constexpr std::array<TGridKind, 4> kGrids{{{"TD_DivideTo", "T_DivideTo", 205},
                                           {"TD_OtherRoomsDivideTo", "T_OtherRoomsDivideTo", 0},
                                           {"TD_VVent", "T_VVent", 200},
                                           {"TD_RadInRoom", "T_RadInRoom", 210}}};

// The grids of the open room editor (one editor at a time shows the edited room).
std::array<QPointer<TTab>, kGrids.size()> grids;

TDBTabData* TableOf(TDM_DatRoom& module, size_t kind) {
  const TRoomTables& tables = module.RoomTables();
  switch (kind) {
    case 0: return tables.DivideTo;
    case 1: return tables.OtherRoomsDivideTo;
    case 2: return tables.VVent;
    default: return module.TD_RadInRoom();
  }
}

QWidget* MakeGrid(QWidget* parent, const std::string& table) {
  TDM_DatRoom* module = DM_DatRoom();
  for (size_t kind = 0; module && kind < kGrids.size(); ++kind) {
    if (table != kGrids[kind].Table) continue;
    TDBTabData* data = TableOf(*module, kind);
    if (!data) return nullptr;
    auto* grid = new TTab(parent);
    grid->setObjectName(kGrids[kind].Grid);
    // Attached, the grid follows the table's visibility and posts its edits
    // when the table is asked to.
    grid->SetTabDataOf(data);
    grid->ReadOnly = data->GetReadOnly();
    grids[kind] = grid;
    return grid;
  }
  return nullptr;
}

// The page of the editor's notebook that holds Grid is shown, scrolled to the grid.
void ShowPageOf(QWidget& grid) {
  for (QWidget* w = &grid; w && w->parentWidget(); w = w->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(w)) area->ensureWidgetVisible(&grid);
    if (auto* notebook = qobject_cast<QStackedWidget*>(w->parentWidget())) {
      notebook->setCurrentWidget(w);
      return;
    }
  }
}

// The grid of a kind; one whose page the open editor has not shown yet is
// made by filling its pages.
TTab* GridOf(size_t kind) {
  TDM_DatRoom* module = DM_DatRoom();
  ICatItemForms* forms = CatModuleHooks().ItemForms;
  if (!grids[kind] && module && forms)
    if (auto* editor = dynamic_cast<TF_DatRoomItemWithECerNew*>(AsCatItemForm(forms->CatForm(module->CatAll()))))
      editor->FillPages();
  return grids[kind];
}

}  // namespace

bool FocusRoomGrid(TTab* grid, int32_t row, int32_t fieldId) {
  TCustomTabData* data = grid ? grid->TabData() : nullptr;
  if (!data || row < 0 || row >= data->GetCount()) return false;
  ShowPageOf(*grid);
  const int32_t col = fieldId != 0 ? data->MapColumn(row, fieldId) : 0;
  grid->setFocus();
  grid->MoveCursor(TPoint{col, row}, false);
  return true;
}

void InstallRoomTablePlaces() {
  TRoomWindowPlaces& places = RoomWindowPlaces();
  places.MakeRoomTable = MakeGrid;
  // The other tables' places keep whatever answered them before.
  places.FocusTable = [next = places.FocusTable](uint16_t place, int32_t row, int32_t fieldId) {
    for (size_t kind = 0; kind < kGrids.size(); ++kind)
      if (place != 0 && place == kGrids[kind].Place) return FocusRoomGrid(GridOf(kind), row, fieldId);
    return next ? next(place, row, fieldId) : false;
  };
}

}  // namespace hqz
