/*
 * Shows the global data window, docked in a panel or modal, and keeps track of it in one guarded
 * pointer that GlobalDataWindow reads. Both ways raise the document's check-suspend counter while
 * the window receives its error item, and let it drop again before all data is checked. The file
 * also holds the default locators, which bring an error item forward in the thermal-bridge table
 * or the building's heat gains and answer whether they could.
 */
#include "project/gui/global/global_windows.h"

#include <QPointer>

#include "core/checks/error_item.h"
#include "core/gui/control_placing.h"
#include "core/gui/window_helpers.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/heat_gains.h"
#include "project/document/data_windows.h"
#include "project/document/project_document.h"
#include "project/global/dat_global.h"
#include "project/gui/global/calc_param_page.h"
#include "project/gui/global/global_container.h"
#include "records/binding/field.h"
#include "records/binding/record_globals.h"
#include "records/gui/tables/tab_window.h"
#include "records/tables/db_tab_data.h"

namespace hqz {
namespace {

// Returned by reference so that callers can assign it. The QPointer turns null by itself when the
// window is destroyed, so nobody has to reset it.
QPointer<TF_DatGlobalContainer>& Window() {
  static QPointer<TF_DatGlobalContainer> window;
  return window;
}

// The standard thermal-bridge table enters its first cell, so that its
// row record is linked to the first row.
void EnterFirstBridgeCell() {
  if (TDBTabData* table = ProjectDefaultBridgeTable()) table->CellEnter(0, 0);
}

void CheckAllData() {
  if (TDM_Dat* document = DM_Dat()) document->CheckAllData();
}

// The container the panel holds, or none.
TF_DatGlobalContainer* HeldContainer(QWidget& panel) {
  return panel.findChild<TF_DatGlobalContainer*>(QString(), Qt::FindDirectChildrenOnly);
}

// A window that already exists, docked or modal, is reused: it takes the item and comes to the
// front, and no second one is made.
void ShowModal(const TErrorItem* item) {
  if (TF_DatGlobalContainer* window = Window()) {
    window->SetErrorItem(item);
    window->raise();
    window->activateWindow();
    return;
  }
  TDM_Dat* document = DM_Dat();
  // Stands in as the counter when there is no document. It is declared outside the block because
  // the raise holds a reference until the block ends.
  int32_t unused = 0;
  auto* window = new TF_DatGlobalContainer(MainForm());
  window->setWindowFlag(Qt::Window);
  SetFormTag(window, TF_DatGlobalContainer::kDataContainerId);
  Window() = window;
  {
    TCounterRaise suspend(document ? document->CheckSuspendCount : unused);
    window->SetErrorItem(item);
  }
  // With the counter back down the item is set once more; without an item a check of all data runs
  // instead.
  if (item)
    window->SetErrorItem(item);
  else
    CheckAllData();
  EnterFirstBridgeCell();
  window->ShowModal();
  // Reached when the modal run ends; deleting the window also clears the pointer in Window().
  delete window;
}

// A panel that already holds a container keeps it and just gets the new item. The form tag goes on
// the panel here, whereas the modal way tags the window.
void ShowInPanel(const TErrorItem* item, QWidget& panel) {
  TDM_Dat* document = DM_Dat();
  int32_t unused = 0;
  {
    TCounterRaise suspend(document ? document->CheckSuspendCount : unused);
    TF_DatGlobalContainer* window = HeldContainer(panel);
    if (!window) {
      window = new TF_DatGlobalContainer(&panel);
      window->SetParent(&panel);
      EmbedFormInPanel(window, &panel);
      SetFormTag(&panel, TF_DatGlobalContainer::kDataContainerId);
      Window() = window;
    }
    window->SetErrorItem(item);
    EnterFirstBridgeCell();
    window->raise();
  }
  // Stands outside the block so that it runs after the suspend counter has dropped. Unlike the
  // modal way, it runs with an error item too.
  CheckAllData();
}

}  // namespace

void StartGlobalDataWindows() { DataWindowHooks().ShowGlobalDataWindow = ShowGlobalDataWindow; }

// The panel must have been passed as a QWidget pointer: the cast from void* cannot adjust an
// address taken from another base.
void ShowGlobalDataWindow(const TErrorItem* item, void* panel) {
  if (panel)
    ShowInPanel(item, *static_cast<QWidget*>(panel));
  else
    ShowModal(item);
}

TF_DatGlobalContainer* GlobalDataWindow() { return Window(); }

bool LocateInDefBridgeTable(TF_DatGlobalContainer& window, const TErrorItem& item) {
  TTab* view = nullptr;
  for (int32_t i = 0; i < window.WindowCount() && !view; ++i)
    if (auto* page = dynamic_cast<TF_DatCalcParam*>(window.WindowAt(i))) {
      // The page's content is ensured before its table view is asked for.
      page->EnsureContent();
      view = page->Tab_DefThernalBridge();
    }
  auto* table = view ? dynamic_cast<TDBTabData*>(view->TabData()) : nullptr;
  // The sub-reference is a zero-based row: in a table of 5 rows, 0 to 4 pass and 5 answers false.
  if (!table || item.SubRef < 0 || item.SubRef >= table->GetCount()) return false;
  // The table takes a field's id for its column.
  const auto id = static_cast<uint32_t>(item.FieldId);
  // The row is searched for a cell with the field's id first, so an item whose field is not in the
  // table answers false without moving the cursor.
  for (int32_t col = 0; col < table->GetColCount(); ++col) {
    const auto* field = dynamic_cast<const TCustomQKField*>(table->GetCellField(item.SubRef, col));
    if (field && field->GetGlobalId() == id) return view->GoToCellAt(item.SubRef, item.FieldId);
  }
  return false;
}

// Each link from the module to the heat-gain container may be missing; the answer is then false.
bool LocateInBuildingHeatGains(const TErrorItem& item) {
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  auto* building =
      global && global->CurrentBuilding ? dynamic_cast<TCustomDatBuildPart*>(global->CurrentBuilding()) : nullptr;
  TDatHeatGainsContainer* gains = building ? building->GetHeatGainsContainer() : nullptr;
  return gains && gains->FocusErrorItem(item);
}

// One shared set, made at the first call with the defaults. It is returned by reference, so a
// locator assigned here applies to later callers.
TGlobalDataLocators& GlobalDataLocators() {
  static TGlobalDataLocators locators;
  return locators;
}

}  // namespace hqz
