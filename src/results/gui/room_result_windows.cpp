/*
 * Opens the window for a room result tag and fills it from the room module, or brings an already
 * open window with that tag to the front. The tag stored on the window links the two functions:
 * one sets it, the other searches by it.
 */
#include "results/gui/room_result_windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "catalog/cats/custom_cat.h"
#include "core/gui/qt_canvas.h"
#include "core/text/markup_text.h"
#include "records/tables/db_tab_data.h"
#include "results/gui/mdi_container.h"
#include "results/gui/res_tree_table_window.h"
#include "results/modules/result_commands.h"
#include "results/rooms/res_room_module.h"

namespace hqz {

bool ActivateResultWindow(int32_t tag, QMdiArea* area) {
  if (!area) return false;
  for (QMdiSubWindow* child : area->subWindowList()) {
    QWidget* widget = child->widget();
    if (!widget || WindowTag(*widget) != tag) continue;
    // Restored before activation, because an activated window can still be minimized.
    if (child->isMinimized()) child->showNormal();
    area->setActiveSubWindow(child);
    return true;
  }
  return false;
}

// Unlike ActivateResultWindow, this creates a new window on each successful call, even if the tag
// is already open.
QWidget* OpenRoomResultWindow(int32_t tag, QMdiArea* area) {
  TDM_ResRoom* module = DM_ResRoom();
  if (!module) return nullptr;
  TF_ResTable* window = nullptr;
  TCustomTabData* table = nullptr;
  switch (tag) {
    case kTagRoomsSummary:
      window = new TF_ResTable;
      window->setObjectName(QStringLiteral("F_ResRoomsSet"));
      table = &module->TD_ResSet();
      break;
    case kTagDataForInstallation:
      window = new TF_ResTable;
      window->setObjectName(QStringLiteral("F_ResForCO"));
      table = &module->TD_ResForCO();
      break;
    case kTagRoomResults: {
      auto* tree = new TF_ResCatTreeAndTable;
      tree->SetCat(&module->CatAll());
      window = tree;
      table = &module->TD_Res();
      break;
    }
    // No window has been created at this point, so nothing is left behind.
    default: return nullptr;
  }
  window->SetTabData(table);
  window->setWindowTitle(ToQString(MarkupToPlainText(table->GetTabTitle())));
  SetWindowTag(*window, tag);
  if (area) {
    QMdiSubWindow* frame = area->addSubWindow(window);
    // Closing the frame also deletes the window inside it; a caller must not keep the returned
    // pointer beyond that.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->resize(frame->sizeHint());
  }
  window->show();
  return window;
}

}  // namespace hqz
