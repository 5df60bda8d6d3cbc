/*
 * Takes a diagnostic to its place in the room editor, each step answering whether it got there.
 * The room has to be opened first, because the field lookup works on the records and editor of the
 * current room.
 */
#include "rooms/gui/room_error_focus.h"

#include "catalog/cats/custom_cat.h"
#include "catalog/modules/cat_module_hooks.h"
#include "records/binding/record.h"
#include "rooms/gui/room_item_window.h"
#include "rooms/gui/room_window_places.h"
#include "rooms/modules/dat_room_module.h"

namespace hqz {

bool TRoomErrorFocus::OpenRoom(TDatRoom& room) {
  TDM_DatRoom* module = DM_DatRoom();
  if (!module) return false;
  // The search goes by symbol but the answer compares addresses, so landing on another room with
  // the same symbol counts as a failure.
  if (module->CurrentRoom() != &room) module->CatAll().LocateItemInDialogs(room.GetDisplaySymbol());
  return module->CurrentRoom() == &room;
}

bool TRoomErrorFocus::FocusCertificate(TDatRoom& room, TStreamableObject& errorItem) {
  const auto& focus = RoomWindowPlaces().FocusCertificate;
  return focus && focus(room, errorItem);
}

bool TRoomErrorFocus::FocusTable(uint16_t place, int32_t row, int32_t fieldId) {
  const auto& focus = RoomWindowPlaces().FocusTable;
  return focus && focus(place, row, fieldId);
}

bool TRoomErrorFocus::FocusField(int32_t fieldId) {
  const TDM_DatRoom* module = DM_DatRoom();
  if (!module) return false;
  const auto id = static_cast<uint32_t>(fieldId);
  TCustomQKField* field = module->Records().R_Data().FindFieldByGlobalId(id);
  if (!field) field = module->Records().R_VBalance().FindFieldByGlobalId(id);
  if (!field) return false;
  // A page not shown yet has no controls with windows: the editor finds the
  // field's control itself.
  if (field->FocusFirstControl()) return true;
  ICatItemForms* forms = CatModuleHooks().ItemForms;
  auto* editor =
      forms ? dynamic_cast<TF_DatRoomItemWithECerNew*>(AsCatItemForm(forms->CatForm(module->CatAll()))) : nullptr;
  // The editor builds its remaining pages before searching, so this also reaches fields on tabs
  // not opened yet.
  return editor && editor->FocusField(*field);
}

}  // namespace hqz
