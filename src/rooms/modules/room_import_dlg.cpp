/*
 * Runs the user's side of a room import in two steps: the project document feeds one part of the
 * chosen file to the caller's reader, then the inherited manager window lets the user pick from
 * the catalogue that reader filled. The catalogue belongs to the caller and is attached only while
 * the window runs.
 */
#include "rooms/modules/room_import_dlg.h"

#include <algorithm>

#include "catalog/cats/custom_cat.h"
#include "project/document/project_document.h"
#include "rooms/modules/dat_room_module.h"

namespace hqz {

HQZ_DEFINE_CLASS(TRoomImportDlg, TCatManagerDlg)

bool TRoomImportDlg::ReadFile(const std::function<void(TObjectStream& s)>& read) {
  TDM_Dat* document = DM_Dat();
  return document && document->ImportPartFromFile(kRoomsPart, FileName, read);
}

bool TRoomImportDlg::Choose(TCat& forImport, std::vector<TCatItem*>& chosen) {
  chosen.clear();
  SetCat(&forImport);
  TCatAuxList list;
  SetList(&list);
  const bool ok = Execute();
  // The list is a local, so it is detached on the cancelled path too.
  SetList(nullptr);
  SetCat(nullptr);
  if (!ok) return false;
  // Walking the catalogue, not the list, gives catalogue order whatever order the user picked in.
  for (int32_t i = 0; i < forImport.GetCount(); ++i) {
    TCatItem* item = forImport.GetItemAt(i);
    if (std::any_of(list.begin(), list.end(), [item](const TCatAuxEntry& e) { return e.Item == item; }))
      chosen.push_back(item);
  }
  return true;
}

TRoomImportDlg& RoomImportDlg(TDM_DatRoom& module) {
  if (auto* dialog = dynamic_cast<TRoomImportDlg*>(module.FindComponent(TRoomImportDlg::kName))) return *dialog;
  return *module.CreateComponent<TRoomImportDlg>(TRoomImportDlg::kName);
}

}  // namespace hqz
