#include "project/gui/global/global_windows.h"

#include <QPointer>

#include "catalogs/physics/modules/bc_module.h"
#include "core/gui/control_placing.h"
#include "core/gui/window_helpers.h"
#include "project/document/data_windows.h"
#include "project/document/project_document.h"
#include "project/gui/global/global_container.h"
#include "records/binding/record_globals.h"
#include "records/tables/db_tab_data.h"

namespace hqz {
namespace {

QPointer<TF_DatGlobalContainer>& Window() {
  static QPointer<TF_DatGlobalContainer> window;
  return window;
}

// The standard thermal-bridge table enters its first cell, so that its
// row record is linked to the first row.
void EnterFirstBridgeCell() {
  if (TDM_CatBC* bc = DM_CatBC()) bc->TD_DefThernalBridge().CellEnter(0, 0);
}

void CheckAllData() {
  if (TDM_Dat* document = DM_Dat()) document->CheckAllData();
}

// The container the panel holds, or none.
TF_DatGlobalContainer* HeldContainer(QWidget& panel) {
  return panel.findChild<TF_DatGlobalContainer*>(QString(), Qt::FindDirectChildrenOnly);
}

void ShowModal(const TErrorItem* item) {
  if (TF_DatGlobalContainer* window = Window()) {
    window->SetErrorItem(item);
    window->raise();
    window->activateWindow();
    return;
  }
  TDM_Dat* document = DM_Dat();
  int32_t unused = 0;
  auto* window = new TF_DatGlobalContainer(MainForm());
  window->setWindowFlag(Qt::Window);
  SetFormTag(window, TF_DatGlobalContainer::kDataContainerId);
  Window() = window;
  {
    TCounterRaise suspend(document ? document->CheckSuspendCount : unused);
    window->SetErrorItem(item);
  }
  if (item)
    window->SetErrorItem(item);
  else
    CheckAllData();
  EnterFirstBridgeCell();
  window->ShowModal();
  delete window;
}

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
  CheckAllData();
}

}  // namespace

void StartGlobalDataWindows() { DataWindowHooks().ShowGlobalDataWindow = ShowGlobalDataWindow; }

void ShowGlobalDataWindow(const TErrorItem* item, void* panel) {
  if (panel)
    ShowInPanel(item, *static_cast<QWidget*>(panel));
  else
    ShowModal(item);
}

TF_DatGlobalContainer* GlobalDataWindow() { return Window(); }

TGlobalDataLocators& GlobalDataLocators() {
  static TGlobalDataLocators locators;
  return locators;
}

}  // namespace hqz
