#include "catalogs/climate/params/building_types.h"

#include <initializer_list>
#include <memory>

#include "core/base/codepage.h"
#include "core/values/no_value.h"
#include "records/lookups/lookup_group.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {
namespace {

struct TItemDef {
  int32_t Id;
  const char* Caption;  // UTF-8, as are the other texts
  const char* IdStr = "";
  const char* Hint = "";
};

TLookUp* AddLookUp(TComponent& owner, const char* name, std::initializer_list<TItemDef> items) {
  auto* lookUp = owner.CreateComponent<TLookUp>(name);
  lookUp->BeginUpdate();
  for (const TItemDef& def : items)
    lookUp->GetItemList().Add(
        std::make_unique<TLookUpItem>(ToCp1250(def.Caption), def.Id, ToCp1250(def.IdStr), ToCp1250(def.Hint)));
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
                         {{kNone, "Domyślny", "DEFAULT"},
                          {0, "Jednorodzinny", "BUILDINGTYPE_0", "Budynek mieszkalny jednorodzinny"},
                          {1, "Wielorodzinny", "BUILDINGTYPE_1", "Budynek mieszkalny wielorodzinny"},
                          {2, "Biurowy lub adm.", "BUILDINGTYPE_2", "Budynek biurowy lub administracyjny"},
                          {3, "Szkolny", "BUILDINGTYPE_3", "Budynek szkolny"},
                          {4, "Hotel z gastr.", "BUILDINGTYPE_4", "Budynek hotelowy z gastronomią"},
                          {15, "Hotel inny", "BUILDINGTYPE_15", "Budynek hotelowy bez gastronomii"},
                          {5, "Dom towarowy", "BUILDINGTYPE_5"},
                          {16, "Schronisko", "BUILDINGTYPE_16", "Schronisko lub pensjonat"},
                          {17, "Koszarowy", "BUILDINGTYPE_17"},
                          {18, "Zakład karny", "BUILDINGTYPE_18"},
                          {6, "Budynek szpitalny", "BUILDINGTYPE_6"},
                          {9, "Gastron. / usługi", "BUILDINGTYPE_9", "Gastronomia i usługi"},
                          {10, "Dworzec kolejowy", "BUILDINGTYPE_10"},
                          {11, "Lotnisko", "BUILDINGTYPE_11"},
                          {12, "Muzeum", "BUILDINGTYPE_12"},
                          {13, "Hala wystawienn.", "BUILDINGTYPE_13", "Hala wystawiennicza"},
                          {14, "Sportowo-rekreac.", "BUILDINGTYPE_14", "Sportowo-rekreacyjny"},
                          {7, "Inny mieszkalny", "BUILDINGTYPE_7", "Inny budynek mieszkalny"},
                          {8, "Inny niemieszkalny", "BUILDINGTYPE_8", "Inny budynek niemieszkalny"},
                          {254, "Brak"}});
  // Caption and picture; the pictures come from the drawing editor's system
  // blocks, which set the look-up's pictures catalogue when they exist.
  l.LUp_Type->SetDisplayStyle(dsCaptionPicture);
  l.LUp_WTType = AddLookUp(owner, "LUp_WTType",
                           {{kNone, "Domyślny", "DEFAULT"},
                            {wtResidental, "Budynek mieszkalny i zamieszkania zbiorowego", "WT_Residental"},
                            {wtPublicUse, "Budynek użyteczności publicznej", "WT_PUBLICUSE"},
                            {wtFactory, "Budynek produkcyjny, magazynowy i gospodarczy", "WT_FACTORY"}});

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
