/*
 * Turns a command's tag into a result table and opens a window on it, with a tree beside the table
 * when the tag has a catalogue. The tag is also written on the window, and ActivateResultWindow
 * finds an open window by it. Opening does not look for an existing window, so a caller who wants
 * one window per tag tries ActivateResultWindow first.
 */
#include "results/gui/result_windows.h"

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
#include "results/tables/res_bc_module.h"
#include "results/tables/res_rad_module.h"

namespace hqz {
namespace {

// The table of a tag and, for the room results, the catalogue of the tree beside it.
struct TResultTable {
  // Null when the tag is unknown or its module does not exist.
  TCustomTabData* Table = nullptr;
  TCustomCat* Tree = nullptr;
};

// Only the room results fill Tree, and that alone decides which window class OpenResultWindow
// creates.
TResultTable TableOfTag(int32_t tag) {
  TDM_ResRoom* rooms = DM_ResRoom();
  TDM_ResBC* components = DM_ResBC();
  TDM_ResRad* radiators = DM_ResRad();
  switch (tag) {
    case kTagRoomsSummary: return {rooms ? &rooms->TD_ResSet() : nullptr};
    case kTagRoomResults: return {rooms ? &rooms->TD_Res() : nullptr, rooms ? &rooms->CatAll() : nullptr};
    case kTagDataForInstallation: return {rooms ? &rooms->TD_ResForCO() : nullptr};
    case kTagBCSummary: return {components ? &components->TD_ResSet() : nullptr};
    case kTagBCDetails: return {components ? &components->TD_Res() : nullptr};
    case kTagRadiators: return {radiators ? &radiators->TD_ResHQZ() : nullptr};
    case kTagRadiatorMaterialsSummary: return {radiators ? &radiators->TD_ResMatSubItems() : nullptr};
    case kTagRadiatorMaterials: return {radiators ? &radiators->TD_ResMatItems() : nullptr};
    default: return {};
  }
}

// "F_" + the table's owner + "_" + the table.
QString WindowName(const TCustomTabData& table) {
  // A table without an owner leaves the middle part empty, so a table named T gives "F__T".
  const std::string owner = table.Owner() ? table.Owner()->Name() : std::string();
  return ToQString("F_" + owner + "_" + table.Name());
}

}  // namespace

bool ActivateResultWindow(int32_t tag, QMdiArea* area) {
  if (!area) return false;
  for (QMdiSubWindow* child : area->subWindowList()) {
    QWidget* widget = child->widget();
    if (!widget || WindowTag(*widget) != tag) continue;
    // A minimized window is restored first, as activating it alone would leave it minimized.
    if (child->isMinimized()) child->showNormal();
    area->setActiveSubWindow(child);
    return true;
  }
  return false;
}

QWidget* OpenResultWindow(int32_t tag, QMdiArea* area) {
  const TResultTable shown = TableOfTag(tag);
  // Checked before a window is created, so this way out has nothing to free.
  if (!shown.Table) return nullptr;
  TF_ResTable* window = nullptr;
  if (shown.Tree) {
    auto* tree = new TF_ResCatTreeAndTable;
    tree->SetCat(shown.Tree);
    window = tree;
  } else {
    window = new TF_ResTable;
  }
  window->setObjectName(WindowName(*shown.Table));
  window->SetTabData(shown.Table);
  window->setWindowTitle(ToQString(MarkupToPlainText(shown.Table->GetTabTitle())));
  SetWindowTag(*window, tag);
  if (area) {
    QMdiSubWindow* frame = area->addSubWindow(window);
    // Closing the frame deletes it together with the result window inside, so the returned pointer
    // is valid only until then.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->resize(frame->sizeHint());
  }
  window->show();
  return window;
}

}  // namespace hqz
