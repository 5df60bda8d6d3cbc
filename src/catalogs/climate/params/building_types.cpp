/*
 * Builds the building-type look-ups and answers questions about a type from them. Two full lists
 * come first, then subsets that refer to them by id, and last a group whose three members sort the
 * types into categories. The queries hold no table of their own: they ask the subsets, so changing
 * an id list changes the answers too.
 */
#include "catalogs/climate/params/building_types.h"

#include <initializer_list>

#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "records/lookups/lookup_entries.h"
#include "records/lookups/lookup_group.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {
namespace {

// The component is created through the owner, which keeps it; the returned pointer is only
// borrowed and must not be deleted.
TLookUp* AddLookUp(TComponent& owner, const char* name, std::initializer_list<TListEntry> entries) {
  auto* lookUp = owner.CreateComponent<TLookUp>(name);
  FillLookUp(*lookUp, entries);
  return lookUp;
}

// The subset stores ids alone and points to its parent, so the parent must exist first. The ids
// are included before the parent is attached.
TSubLookUp* AddSubLookUp(TComponent& owner, const char* name, TCustomLookUp& parent,
                         std::initializer_list<int32_t> ids) {
  auto* subLookUp = owner.CreateComponent<TSubLookUp>(name);
  for (int32_t id : ids) subLookUp->GetSubSet().Include(id);
  subLookUp->SetLookUp(&parent);
  return subLookUp;
}

constexpr int32_t kNone = kNoValueInt;

}  // namespace

TBuildingTypeLookUps BuildBuildingTypeLookUps(TComponent& owner) {
  TBuildingTypeLookUps l;
  // The rows do not follow the ids: 15 stands after 4, and 7 and 8 come near the end. The ids must
  // agree with TBuildingType, whatever the position of the row.
  l.LUp_Type = AddLookUp(owner, "LUp_Type",
                         {{"Domyślny"_cp, kNone, "DEFAULT"_cp},
                          {"Jednorodzinny"_cp, 0, "BUILDINGTYPE_0"_cp, "Budynek mieszkalny jednorodzinny"_cp},
                          {"Wielorodzinny"_cp, 1, "BUILDINGTYPE_1"_cp, "Budynek mieszkalny wielorodzinny"_cp},
                          {"Biurowy lub adm."_cp, 2, "BUILDINGTYPE_2"_cp, "Budynek biurowy lub administracyjny"_cp},
                          {"Szkolny"_cp, 3, "BUILDINGTYPE_3"_cp, "Budynek szkolny"_cp},
                          {"Hotel z gastr."_cp, 4, "BUILDINGTYPE_4"_cp, "Budynek hotelowy z gastronomią"_cp},
                          {"Hotel inny"_cp, 15, "BUILDINGTYPE_15"_cp, "Budynek hotelowy bez gastronomii"_cp},
                          {"Dom towarowy"_cp, 5, "BUILDINGTYPE_5"_cp},
                          {"Schronisko"_cp, 16, "BUILDINGTYPE_16"_cp, "Schronisko lub pensjonat"_cp},
                          {"Koszarowy"_cp, 17, "BUILDINGTYPE_17"_cp},
                          {"Zakład karny"_cp, 18, "BUILDINGTYPE_18"_cp},
                          {"Budynek szpitalny"_cp, 6, "BUILDINGTYPE_6"_cp},
                          {"Gastron. / usługi"_cp, 9, "BUILDINGTYPE_9"_cp, "Gastronomia i usługi"_cp},
                          {"Dworzec kolejowy"_cp, 10, "BUILDINGTYPE_10"_cp},
                          {"Lotnisko"_cp, 11, "BUILDINGTYPE_11"_cp},
                          {"Muzeum"_cp, 12, "BUILDINGTYPE_12"_cp},
                          {"Hala wystawienn."_cp, 13, "BUILDINGTYPE_13"_cp, "Hala wystawiennicza"_cp},
                          {"Sportowo-rekreac."_cp, 14, "BUILDINGTYPE_14"_cp, "Sportowo-rekreacyjny"_cp},
                          {"Inny mieszkalny"_cp, 7, "BUILDINGTYPE_7"_cp, "Inny budynek mieszkalny"_cp},
                          {"Inny niemieszkalny"_cp, 8, "BUILDINGTYPE_8"_cp, "Inny budynek niemieszkalny"_cp},
                          {"Brak"_cp, 254}});
  // Caption and picture; the pictures come from the drawing editor's system
  // blocks, which set the look-up's pictures catalogue when they exist.
  l.LUp_Type->SetDisplayStyle(dsCaptionPicture);
  l.LUp_WTType = AddLookUp(owner, "LUp_WTType",
                           {{"Domyślny"_cp, kNone, "DEFAULT"_cp},
                            {"Budynek mieszkalny i zamieszkania zbiorowego"_cp, wtResidental, "WT_Residental"_cp},
                            {"Budynek użyteczności publicznej"_cp, wtPublicUse, "WT_PUBLICUSE"_cp},
                            {"Budynek produkcyjny, magazynowy i gospodarczy"_cp, wtFactory, "WT_FACTORY"_cp}});

  // Holds neither the no-value id nor 254. That lets both subsets below share it, the zone one
  // adding the no-value row for itself.
  const std::initializer_list<int32_t> allTypes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  l.SLUp_ZoneBuildingType = AddSubLookUp(owner, "SLUp_ZoneBuildingType", *l.LUp_Type, allTypes);
  l.SLUp_ZoneBuildingType->Include(kNone);
  l.SLUp_BuildingType = AddSubLookUp(owner, "SLUp_BuildingType", *l.LUp_Type, allTypes);
  l.SLUp_BuildingType->Columns = 2;
  // This list is separate from the category lists below and differs from SLUp_Residental by one
  // id: a hospital, 6, is residential here, yet GetWTType(6) gives 1, public use.
  l.SLUp_ResidentialBuildings =
      AddSubLookUp(owner, "SLUp_ResidentialBuildings", *l.LUp_Type, {0, 1, 4, 6, 7, 15, 16, 17, 18});
  l.SLUp_ZoneWTType = AddSubLookUp(owner, "SLUp_ZoneWTType", *l.LUp_WTType, {kNone, 0, 1, 2});
  l.SLUp_WTType = AddSubLookUp(owner, "SLUp_WTType", *l.LUp_WTType, {0, 1, 2});

  l.LUpG_TypeToWTType = owner.CreateComponent<TLookUpGroup>("LUpG_TypeToWTType");
  // Makes a subset of the types and enters it in the group, which must therefore exist already.
  // The tag is what GetWTType later returns, so it has to be the category's id.
  const auto member = [&](const char* name, int32_t tag, std::initializer_list<int32_t> ids) {
    TSubLookUp* sub = AddSubLookUp(owner, name, *l.LUp_Type, ids);
    sub->SetTag(tag);
    sub->SetLookUpGroup(l.LUpG_TypeToWTType);
    return sub;
  };
  // The three lists share no id and together cover 0 to 18, so each type has exactly one category
  // and the order of the members does not matter. A new type needs an entry in one of them as well
  // as in allTypes, or it would have no category.
  l.SLUp_Residental = member("SLUp_Residental", wtResidental, {0, 1, 4, 7, 15, 16, 17, 18});
  l.SLUp_PublicUse = member("SLUp_PublicUse", wtPublicUse, {2, 3, 5, 6, 9, 10, 11, 12, 13, 14});
  l.SLUp_Factory = member("SLUp_Factory", wtFactory, {8});
  return l;
}

// For 15 the member found is SLUp_Residental and the result 0; for 8 it is SLUp_Factory and the
// result 2. As 0 is a real category, callers must compare with the integer no value, not test for
// zero. Before the look-ups are built the group is null and the result is the no value as well.
int32_t TBuildingTypeLookUps::GetWTType(int32_t buildingType) const {
  const TCustomLookUp* member = LUpG_TypeToWTType ? LUpG_TypeToWTType->FindById(buildingType) : nullptr;
  return member ? member->Tag() : kNoValueInt;
}

// Look-ups not yet built make every type non-residential.
bool TBuildingTypeLookUps::IsResidentialBuilding(int32_t buildingType) const {
  return SLUp_ResidentialBuildings && SLUp_ResidentialBuildings->HasId(buildingType);
}

}  // namespace hqz
