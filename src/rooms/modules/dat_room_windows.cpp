// What the rooms module gives its windows: the tree dialog of CatAll with
// its columns, the item forms of the parts and the opening of the rooms
// window.
#include "catalog/cats/custom_cat.h"
#include "catalog/items/mat_cat_item.h"
#include "catalog/modules/cat_module_hooks.h"
#include "core/base/codepage.h"
#include "core/checks/error_item.h"
#include "project/buildparts/build_part_cat.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/floors/dat_floor.h"
#include "project/floors/dm_dat_floor.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"
#include "project/zones/building_zone.h"
#include "project/zones/dm_dat_zone.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_string.h"
#include "rooms/modules/dat_room_module.h"
#include "rooms/room/dat_room.h"
#include "rooms/room/room_vent_system.h"

namespace hqz {
namespace {

// Builds a display-only column: it is read only, not required and has storage switched off, so the
// tree shows the named property and offers no edit of it. The module creates the field as its
// component, and the caller gets a plain pointer for further settings.
template <class TField>
TField* AddColumn(TComponent& module, TQKDBRecord& record, const char* name, const char* caption,
                  const char* property) {
  auto* field = module.CreateComponent<TField>(name);
  field->SetValueProperty(property);
  field->SetCaption(ToCp1250(caption));
  field->SetRequired(false);
  field->SetReadOnly(true);
  field->SetStoreEnabled(false);
  field->SetRecord(&record);
  return field;
}

}  // namespace

void TDM_DatRoom::SetUpCatAllDialog() {
  treeColumns_ = CreateComponent<TQKDBRecord>("R_CatTreeListColumns");
  auto* symbol = AddColumn<TPropertyStringField>(*this, *treeColumns_, "PF_TLSymbol", "Symbol", "DisplaySymbol");
  // Where the linked object is no catalogue item, useDefaultProc stays as it came in and the
  // field's own hint applies.
  symbol->OnGetValueHint = [this](TCustomQKField& sender, std::string& text, bool& useDefaultProc) {
    if (const auto* item = dynamic_cast<const TCatItem*>(sender.GetLinkedObject())) {
      text = TreeHint(*item);
      useDefaultProc = false;
    }
  };
  AddColumn<TPropertyStringField>(*this, *treeColumns_, "PF_TLDescription", "Opis", "Description");
  AddColumn<TPropertyFloatField>(*this, *treeColumns_, "PF_TLTiH", "t!-i", "TiH")->SetNumFp(1);
  AddColumn<TPropertyFloatField>(*this, *treeColumns_, "PF_TLQHL", "!FF!f!-HL", "QHL")->SetNumFp(0);

  catAllDlg_.SetName("CatAllDlg");
  catAllDlg_.ListCaption = "Symbole pomieszczeń"_cp;
  catAllDlg_.HelpContext = 62520;
  catAllDlg_.MaxDisplayTreeLevel = 3;
  catAllDlg_.QKDBColumnsRecord = treeColumns_;
  catAllDlg_.OnGetCatTreeFormClass = [](TCatDlgTreeList&, std::string& formClass) {
    formClass = "TF_CatTreeExDatRoom";
  };
  TCat& cat = *catAll_;
  // One dialog object serves editing, viewing and selecting, so a change to its columns or
  // settings shows in all three.
  cat.SetEditCatDlg(&catAllDlg_);
  cat.SetViewCatDlg(&catAllDlg_);
  cat.SetSelectCatDlg(&catAllDlg_);

  cat.OnItemSelChange = [this](TCustomCat& sender, TCatItem* item, bool takeData) {
    CatAllItemSelChange(sender, item, takeData);
  };
  cat.OnGetFormEx = [this](TComponent* sender, TCatDisplayMode mode, TCatItem* item, TCustomCatItemForm0*& form) {
    // The room record lets go of its item before the form is exchanged; CatAllItemSelChange links
    // the next one.
    records_->R_Data().LinkObject(nullptr);
    if (!item) {
      form = nullptr;
      return;
    }
    const uint32_t classId = item->GetRegistrationCode();
    // Tag holds the class id of the item the form was made for. Going from one room to another
    // keeps the form, going from a room to a zone asks for a new one. Without installed item forms
    // the result is null and no mode is set.
    if (!form || form->Tag != classId) {
      ICatItemForms* forms = CatModuleHooks().ItemForms;
      form = forms ? forms->CreateItemForm(*item, sender, form, mode) : nullptr;
      if (!form) return;
    }
    form->SetDisplayMode(mode);
    form->Tag = classId;
  };
}

// Works in two directions: with takeData the controls' data go into the item and nothing is
// relinked; without it the records are unlinked and then the one that fits the new item's class is
// linked.
void TDM_DatRoom::CatAllItemSelChange(TCustomCat& sender, TCatItem* item, bool takeData) {
  if (takeData) {
    const TCatModuleBusy busy(*this);
    // GetDataFromControls may overwrite its flag, so the earlier state is kept apart: a catalogue
    // already modified stays so even when this item reports no change.
    const bool wasModified = sender.GetModified();
    bool modified = wasModified;
    if (sender.GetDataFromControls(item, modified, false, false)) sender.SetModified(wasModified || modified);
    return;
  }
  // An open cell edit belongs to the part shown so far, not to the next.
  EndRoomTableEdits(true);
  // All four records are released whatever comes next. Going from a room to a zone would otherwise
  // leave the room's record on the room.
  if (TDM_DatBuildingZone* zones = DM_DatBuildingZone()) zones->LinkZone(nullptr);
  if (TDM_DatFloor* floors = DM_DatFloor()) floors->R_Data().LinkObject(nullptr);
  if (TDM_DatRoomGroup* groups = DM_DatRoomGroup()) groups->LinkGroup(nullptr);
  records_->R_Data().LinkObject(nullptr);
  // Outside viewing, selecting and editing the records stay unlinked.
  if (!sender.ViewEx && !sender.SelectEx && sender.DisplayMode != cdmEditItems) return;
  if (dynamic_cast<TMatCatItem*>(item)) {
    records_->R_Data().LinkObject(item);
    return;
  }
  if (auto* room = dynamic_cast<TDatRoom*>(item)) {
    // The handler captures the module and not this room, so it checks whichever room is current
    // when the data change.
    if (TDM_DatECer* ecer = DM_DatECer()) ecer->SetOnDataChanged([this] { CheckCurrentRoom(); });
    {
      // The guard covers the linking alone; its scope ends before the recalculation starts.
      const TCatModuleBusy busy(*this);
      records_->R_Data().LinkObject(room);
    }
    RecalcCurrentRoom();
    // The form is told after the recalculation, so its handler meets the room's new results.
    if (ICatItemForms* forms = CatModuleHooks().ItemForms)
      if (TCustomCatItemForm0* form = forms->CatForm(sender); form && form->OnItemSelChange)
        form->OnItemSelChange(*this, item, false);
    return;
  }
  if (auto* zone = dynamic_cast<TDatBuildingZone*>(item)) {
    if (TDM_DatBuildingZone* zones = DM_DatBuildingZone()) {
      zones->LinkZone(zone);
      zones->UpdateVisibility(*zone);
    }
    return;
  }
  if (dynamic_cast<TDatRoomGroup*>(item)) {
    if (TDM_DatRoomGroup* groups = DM_DatRoomGroup()) groups->CatItemSelChange(sender, item, false);
    return;
  }
  if (dynamic_cast<TDatFloor*>(item))
    if (TDM_DatFloor* floors = DM_DatFloor()) floors->CatItemSelChange(sender, item, false);
}

// ViewEx has to be set before the panel opens: CatAllItemSelChange tests it before it links any
// record.
void TDM_DatRoom::OpenRooms(const std::string& symbol, void* panel) {
  TCat& cat = *catAll_;
  cat.ViewEx = true;
  cat.NewCatItemClassTypeId = TDatRoom::kClassKind;
  cat.EditItemsInPanel(symbol, false, nullptr, panel, false);
}

// Without an error item, with a negative ObjectRef or with an id not found, the window opens on an
// empty symbol. The focus is set after the opening, and only when the part is a room.
void TDM_DatRoom::ShowRoomsWindow(void* panel, const TErrorItem* errorItem) {
  TCatItem* part = errorItem && errorItem->ObjectRef >= 0 ? catAll_->FindById(errorItem->ObjectRef) : nullptr;
  OpenRooms(part ? part->GetDisplaySymbol() : std::string(), panel);
  if (auto* room = dynamic_cast<TDatRoom*>(part)) room->FocusErrorItem(const_cast<TErrorItem*>(errorItem));
}

}  // namespace hqz
