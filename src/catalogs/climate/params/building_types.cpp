#include "catalogs/climate/params/building_types.h"

#include <initializer_list>
#include <memory>

#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "records/lookups/lookup_group.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {
namespace {

struct TItemDef {
  int32_t Id;
  TCpText Caption;
  TCpText IdStr = ""_cp;
  TCpText Hint = ""_cp;
};

TLookUp* AddLookUp(TComponent& owner, const char* name, std::initializer_list<TItemDef> items) {
  auto* lookUp = owner.CreateComponent<TLookUp>(name);
  lookUp->BeginUpdate();
  for (const TItemDef& def : items)
    lookUp->GetItemList().Add(
        std::make_unique<TLookUpItem>(std::string(def.Caption), def.Id, std::string(def.IdStr), std::string(def.Hint)));
  lookUp->EndUpdate();
  return lookUp;
}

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
  l.LUp_Type = AddLookUp(owner, "LUp_Type",
                         {{kNone, "Domyślny"_cp, "DEFAULT"_cp},
                          {0, "Jednorodzinny"_cp, "BUILDINGTYPE_0"_cp, "Budynek mieszkalny jednorodzinny"_cp},
                          {1, "Wielorodzinny"_cp, "BUILDINGTYPE_1"_cp, "Budynek mieszkalny wielorodzinny"_cp},
                          {2, "Biurowy lub adm."_cp, "BUILDINGTYPE_2"_cp, "Budynek biurowy lub administracyjny"_cp},
                          {3, "Szkolny"_cp, "BUILDINGTYPE_3"_cp, "Budynek szkolny"_cp},
                          {4, "Hotel z gastr."_cp, "BUILDINGTYPE_4"_cp, "Budynek hotelowy z gastronomią"_cp},
                          {15, "Hotel inny"_cp, "BUILDINGTYPE_15"_cp, "Budynek hotelowy bez gastronomii"_cp},
                          {5, "Dom towarowy"_cp, "BUILDINGTYPE_5"_cp},
                          {16, "Schronisko"_cp, "BUILDINGTYPE_16"_cp, "Schronisko lub pensjonat"_cp},
                          {17, "Koszarowy"_cp, "BUILDINGTYPE_17"_cp},
                          {18, "Zakład karny"_cp, "BUILDINGTYPE_18"_cp},
                          {6, "Budynek szpitalny"_cp, "BUILDINGTYPE_6"_cp},
                          {9, "Gastron. / usługi"_cp, "BUILDINGTYPE_9"_cp, "Gastronomia i usługi"_cp},
                          {10, "Dworzec kolejowy"_cp, "BUILDINGTYPE_10"_cp},
                          {11, "Lotnisko"_cp, "BUILDINGTYPE_11"_cp},
                          {12, "Muzeum"_cp, "BUILDINGTYPE_12"_cp},
                          {13, "Hala wystawienn."_cp, "BUILDINGTYPE_13"_cp, "Hala wystawiennicza"_cp},
                          {14, "Sportowo-rekreac."_cp, "BUILDINGTYPE_14"_cp, "Sportowo-rekreacyjny"_cp},
                          {7, "Inny mieszkalny"_cp, "BUILDINGTYPE_7"_cp, "Inny budynek mieszkalny"_cp},
                          {8, "Inny niemieszkalny"_cp, "BUILDINGTYPE_8"_cp, "Inny budynek niemieszkalny"_cp},
                          {254, "Brak"_cp}});
  // Caption and picture; the pictures come from the drawing editor's system
  // blocks, which set the look-up's pictures catalogue when they exist.
  l.LUp_Type->SetDisplayStyle(dsCaptionPicture);
  l.LUp_WTType = AddLookUp(owner, "LUp_WTType",
                           {{kNone, "Domyślny"_cp, "DEFAULT"_cp},
                            {wtResidental, "Budynek mieszkalny i zamieszkania zbiorowego"_cp, "WT_Residental"_cp},
                            {wtPublicUse, "Budynek użyteczności publicznej"_cp, "WT_PUBLICUSE"_cp},
                            {wtFactory, "Budynek produkcyjny, magazynowy i gospodarczy"_cp, "WT_FACTORY"_cp}});

  const std::initializer_list<int32_t> allTypes = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  l.SLUp_ZoneBuildingType = AddSubLookUp(owner, "SLUp_ZoneBuildingType", *l.LUp_Type, allTypes);
  l.SLUp_ZoneBuildingType->Include(kNone);
  l.SLUp_BuildingType = AddSubLookUp(owner, "SLUp_BuildingType", *l.LUp_Type, allTypes);
  l.SLUp_BuildingType->Columns = 2;
  l.SLUp_ResidentialBuildings =
      AddSubLookUp(owner, "SLUp_ResidentialBuildings", *l.LUp_Type, {0, 1, 4, 6, 7, 15, 16, 17, 18});
  l.SLUp_ZoneWTType = AddSubLookUp(owner, "SLUp_ZoneWTType", *l.LUp_WTType, {kNone, 0, 1, 2});
  l.SLUp_WTType = AddSubLookUp(owner, "SLUp_WTType", *l.LUp_WTType, {0, 1, 2});

  l.LUpG_TypeToWTType = owner.CreateComponent<TLookUpGroup>("LUpG_TypeToWTType");
  const auto member = [&](const char* name, int32_t tag, std::initializer_list<int32_t> ids) {
    TSubLookUp* sub = AddSubLookUp(owner, name, *l.LUp_Type, ids);
    sub->SetTag(tag);
    sub->SetLookUpGroup(l.LUpG_TypeToWTType);
    return sub;
  };
  l.SLUp_Residental = member("SLUp_Residental", wtResidental, {0, 1, 4, 7, 15, 16, 17, 18});
  l.SLUp_PublicUse = member("SLUp_PublicUse", wtPublicUse, {2, 3, 5, 6, 9, 10, 11, 12, 13, 14});
  l.SLUp_Factory = member("SLUp_Factory", wtFactory, {8});
  return l;
}

int32_t TBuildingTypeLookUps::GetWTType(int32_t buildingType) const {
  const TCustomLookUp* member = LUpG_TypeToWTType ? LUpG_TypeToWTType->FindById(buildingType) : nullptr;
  return member ? member->Tag() : kNoValueInt;
}

bool TBuildingTypeLookUps::IsResidentialBuilding(int32_t buildingType) const {
  return SLUp_ResidentialBuildings && SLUp_ResidentialBuildings->HasId(buildingType);
}

}  // namespace hqz
