/*
 * Fills the registries and hook tables through which the catalogue forms, the room check and the
 * document's data windows open the room windows, and sets the same entries to null on stop. The
 * form factory and the rooms-window hook look the room module up when they are called, so the
 * registration itself needs no module.
 */
#include "rooms/gui/room_windows_startup.h"

#include "catalog/gui/dialogs/cat_windows_qt.h"
#include "catalog/gui/forms/cat_item_form_factory.h"
#include "project/document/data_windows.h"
#include "rooms/gui/bc_wt_errors_window.h"
#include "rooms/gui/room_error_focus.h"
#include "rooms/gui/room_item_window.h"
#include "rooms/gui/room_tree_window.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/dat_room.h"

namespace hqz {
namespace {

TRoomErrorFocus errorFocus;

}  // namespace

void StartRoomWindows() {
  CatItemFormFactory().Register(TDatRoom::StaticClass().GetRegistrationCode(),
                                [](TCatItem&, QWidget* parent, TCustomCat* cat, TCatDisplayMode) -> TCatItemForm* {
                                  TDM_DatRoom* module = DM_DatRoom();
                                  // Null without a room module, as the form is built on a
                                  // reference to it.
                                  return module ? new TF_DatRoomItemWithECerNew(parent, cat, *module) : nullptr;
                                });
  RegisterCatTreeFormClass(TF_CatTreeExDatRoom::kClassName, [](QWidget* owner, TCatDlg* dialog) -> TF_CatTreeEx* {
    return new TF_CatTreeExDatRoom(owner, dialog);
  });
  RoomCheckHooks().Focus = &errorFocus;
  RoomCheckHooks().ShowWTErrors = [](TDatRoom& room, const std::vector<TDatBCWTError*>& failures) {
    ShowRoomBCWTErrors(room, failures);
  };
  DataWindowHooks().ShowRoomsWindow = [](const TErrorItem* item, void* panel) {
    if (TDM_DatRoom* module = DM_DatRoom()) module->ShowRoomsWindow(panel, item);
  };
}

void StopRoomWindows() {
  DataWindowHooks().ShowRoomsWindow = nullptr;
  RoomCheckHooks().ShowWTErrors = nullptr;
  // The hook is cleared only while it still points at errorFocus, so a handler installed there
  // since the start stays.
  if (RoomCheckHooks().Focus == &errorFocus) RoomCheckHooks().Focus = nullptr;
  RegisterCatTreeFormClass(TF_CatTreeExDatRoom::kClassName, nullptr);
  CatItemFormFactory().Register(TDatRoom::StaticClass().GetRegistrationCode(), nullptr);
}

}  // namespace hqz
