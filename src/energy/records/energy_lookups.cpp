/*
 * Creates the fixed lists of choices and gives them to record fields by name. The lists become
 * components of the same holder in which the fields are looked up, so the records have to be built
 * before an Attach function runs. The ids are the values the fields work with, and kDefault is the
 * id of the item that leaves the choice to the default. The room's list is cut from the global
 * list of functions, so AttachGlobalECerLookUps has to come before AttachRoomECerLookUps.
 */
#include "energy/records/energy_lookups.h"

#include <initializer_list>
#include <string_view>

#include "core/objects/component.h"
#include "core/values/no_value.h"
#include "records/binding/field.h"
#include "records/lookups/lookup_entries.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {
namespace {

// The item that stands for taking the default.
constexpr int32_t kDefault = kNoValueInt;

// The holder owns the list, so callers must not delete the returned pointer. Names such as
// LUp_Functions occur in several holders, which works because each Attach function is given a
// holder of its own.
TLookUp* AddLookUp(TComponent& holder, const char* name, std::initializer_list<TListEntry> entries) {
  auto* lookUp = holder.CreateComponent<TLookUp>(name);
  FillLookUp(*lookUp, entries);
  return lookUp;
}

// The ids pick items of the parent list: {1, 2} out of LUp_Functions leaves the residential and
// the usable function and drops the default and the mixed one. The parent may belong to another
// holder, as it does for rooms.
TSubLookUp* AddSubLookUp(TComponent& holder, const char* name, TCustomLookUp& parent,
                         std::initializer_list<int32_t> ids) {
  auto* sub = holder.CreateComponent<TSubLookUp>(name);
  // Without its parent a sub-lookup drops every value it is given.
  sub->SetLookUp(&parent);
  for (int32_t id : ids) sub->Include(id);
  return sub;
}

// A name that is not found, or that belongs to something other than a field, is skipped without a
// message. After renaming a field, check the names here, or it will be left without its list.
void Give(TComponent& holder, std::initializer_list<std::string_view> fields, TCustomLookUp* lookUp) {
  for (std::string_view name : fields)
    if (auto* field = dynamic_cast<TCustomQKField*>(holder.FindComponent(name))) field->SetLookUp(lookUp);
}

// Used for both the systems holder and the cooling holder; each call makes a separate list.
TLookUp* AddMultiSystemLookUp(TComponent& holder) {
  return AddLookUp(
      holder, "LUp_MultiSystem",
      {{"Domyślnie"_cp, kDefault}, {"Jeden system instalacji"_cp, 0}, {"Kilka systemów instalacji"_cp, 1}});
}

}  // namespace

void AttachSystemLookUps(TComponent& holder) {
  Give(
      holder, {"PF_HInstExist"},
      AddLookUp(holder, "LUp_HInstExist",
                {{"Domyślnie"_cp, kDefault}, {"Brak instalacji grzewczej"_cp, 0}, {"Jest instalacja grzewcza"_cp, 1}}));
  Give(holder, {"PF_WInstExist", "PF_EInstExist"},
       AddLookUp(holder, "LUp_WInstExist",
                 {{"Domyślnie"_cp, kDefault},
                  {"Brak instalacji ciepłej wody"_cp, 0},
                  {"Jest instalacja ciepłej wody"_cp, 1}}));
  Give(holder, {"PF_VInstExist"},
       AddLookUp(holder, "LUp_VInstExist",
                 {{"Domyślnie"_cp, kDefault},
                  {"Brak instalacji wentylacji mechanicznej"_cp, 0},
                  {"Jest instalacja wentylacji mechanicznej"_cp, 1}}));
  // One list serves all four fields, so an item added to it appears for heating, hot water,
  // ventilation and the E system alike.
  Give(holder, {"PF_HMultySystem", "PF_WMultySystem", "PF_VMultySystem", "PF_EMultySystem"},
       AddMultiSystemLookUp(holder));
}

void AttachCoolingLookUps(TComponent& holder) {
  Give(holder, {"PF_CInstExist"},
       AddLookUp(
           holder, "LUp_CInstExist",
           {{"Domyślnie"_cp, kDefault}, {"Brak instalacji chłodniczej"_cp, 0}, {"Jest instalacja chłodnicza"_cp, 1}}));
  Give(holder, {"PF_CMultySystem"}, AddMultiSystemLookUp(holder));
  // The default item has the id 255 here, not kDefault as in the other lists. No field is given
  // the list at this point; it stays in the holder under its name.
  AddLookUp(holder, "LUp_SToolUse", {{"Domyślnie"_cp, 255}, {"Brak urządzenia"_cp, 0}, {"Użytkownika"_cp, 1}});
}

TCustomLookUp& AttachGlobalECerLookUps(TComponent& holder) {
  // No default item is offered for the building. The ids 0, 1 and 2 have matching meanings in the
  // zone's list: none, this object with its parts, and the parts only. The id 3, the building
  // alone, occurs only here.
  Give(holder, {"PF_BuildingMakeECer"},
       AddLookUp(holder, "LUp_ECerMaking",
                 {{"Tylko dla budynku"_cp, 3},
                  {"Dla budynku oraz stref i grup"_cp, 1},
                  {"Tylko dla stref i grup"_cp, 2},
                  {"Nie wyznaczaj świadectw"_cp, 0}}));
  Give(holder, {"PF_BuildingECerPurpose"},
       AddLookUp(
           holder, "LUp_BuildingECerPurposes",
           {{"Wynajem / sprzedaż"_cp, 0}, {"Rozbudowa"_cp, 1}, {"Inny"_cp, 2}, {"Ogłoszenie"_cp, 3}, {"Brak"_cp, 4}}));
  // The ids agree with the building's list, so 4 is still the item for none although 3 is left
  // out.
  Give(holder, {"PF_ObjECerPurpose"},
       AddLookUp(holder, "LUp_FlatECerPurposes",
                 {{"Domyślny"_cp, kDefault},
                  {"Wynajem / sprzedaż"_cp, 0},
                  {"Rozbudowa"_cp, 1},
                  {"Inny"_cp, 2},
                  {"Brak"_cp, 4}}));
  // Holds both the default item and the id 3, which the two lists above each have only one of.
  AddLookUp(holder, "LUp_UsableECerPurposes",
            {{"Domyślny"_cp, kDefault},
             {"Wynajem / sprzedaż"_cp, 0},
             {"Rozbudowa"_cp, 1},
             {"Inny"_cp, 2},
             {"Ogłoszenie"_cp, 3},
             {"Brak"_cp, 4}});
  TLookUp* functions = AddLookUp(holder, "LUp_Functions",
                                 {{"Domyślna"_cp, kDefault},
                                  {"Mieszkalna"_cp, 1, "BFUN_RESID"_cp},
                                  {"Użytkowa"_cp, 2, "BFUN_NONRESID"_cp},
                                  {"Mieszkalno - użytkowa"_cp, 3, "BFUN_MIXEDFUN"_cp}});
  // The building has to choose between 1 and 2: neither the default item nor the mixed function is
  // passed on.
  Give(holder, {"PF_BuildingFunction"}, AddSubLookUp(holder, "LUp_BuildingFunctions", *functions, {1, 2}));
  Give(holder, {"PF_CheckWT2008For"},
       AddLookUp(holder, "LUp_CheckWT2008For", {{"Budynek nowy"_cp, 0}, {"Budynek przebudowywany"_cp, 1}}));
  // The reference points to a component of the holder and is good only as long as that holder
  // lives.
  return *functions;
}

void AttachZoneECerLookUps(TComponent& holder) {
  Give(holder, {"PF_ObjMakeECer"},
       AddLookUp(holder, "LUp_ECerMaking",
                 {{"Domyślne"_cp, kDefault, "DEFAULT"_cp},
                  {"Dla strefy i grup"_cp, 1, "YES"_cp},
                  {"Tylko dla grup"_cp, 2, "PART"_cp},
                  {"Nie wyznaczaj świadectw"_cp, 0, "NO"_cp}}));
  // A separate list with the same items as the global one, all of them open to a zone, the mixed
  // function included.
  Give(holder, {"PF_ObjFunction"},
       AddLookUp(holder, "LUp_Functions",
                 {{"Domyślna"_cp, kDefault},
                  {"Mieszkalna"_cp, 1, "BFUN_RESID"_cp},
                  {"Użytkowa"_cp, 2, "BFUN_NONRESID"_cp},
                  {"Mieszkalno - użytkowa"_cp, 3, "BFUN_MIXEDFUN"_cp}}));
}

// A group has no parts to choose, so the id 2 is missing from its certificate list, and its
// functions stop at 2 without the mixed one.
void AttachRoomGroupECerLookUps(TComponent& holder) {
  Give(holder, {"PF_ObjMakeECer"},
       AddLookUp(holder, "LUp_ECerMaking",
                 {{"Domyślne"_cp, kDefault, "DEFAULT"_cp},
                  {"Wyznaczaj świadectwo"_cp, 1, "YES"_cp},
                  {"Nie wyznaczaj świadectwa"_cp, 0, "NO"_cp}}));
  Give(holder, {"PF_ObjFunction"},
       AddLookUp(holder, "LUp_Functions", {{"Domyślna"_cp, kDefault}, {"Mieszkalna"_cp, 1}, {"Użytkowa"_cp, 2}}));
}

// Expects the list returned by AttachGlobalECerLookUps, which contains the ids 1 and 2 picked
// here.
void AttachRoomECerLookUps(TComponent& holder, TCustomLookUp& functions) {
  Give(holder, {"PF_RoomFunction"}, AddSubLookUp(holder, "LUp_RoomFunctions", functions, {1, 2}));
}

}  // namespace hqz
