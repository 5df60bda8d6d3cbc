#pragma once
// The building-type enumeration and its grouping into the three WT2008
// building categories: the look-ups that the global building data, zones,
// room groups, rooms and their result modules show in their building-type
// fields, the residential test and the category of a type. They are
// components of the building-type module (DM_CatBuilding), which builds
// them with BuildBuildingTypeLookUps.
#include <cstdint>

namespace hqz {

class TComponent;
class TLookUp;
class TLookUpGroup;
class TSubLookUp;

// Ids of LUp_Type; the no-id row is the integer no value ("Domyślny").
enum TBuildingType : int32_t {
  btSingleFamily = 0,
  btMultiFamily = 1,
  btOffice = 2,
  btSchool = 3,
  btHotelWithRestaurant = 4,
  btDepartmentStore = 5,
  btHospital = 6,
  btOtherResidential = 7,
  btOtherNonResidential = 8,
  btCatering = 9,
  btRailwayStation = 10,
  btAirport = 11,
  btMuseum = 12,
  btExhibitionHall = 13,
  btSports = 14,
  btOtherHotel = 15,
  btHostel = 16,
  btBarracks = 17,
  btPrison = 18,
  btNoBuilding = 254,
};

// Ids of LUp_WTType, the tags of the members of LUpG_TypeToWTType.
enum TWTBuildingType : int32_t { wtResidental = 0, wtPublicUse = 1, wtFactory = 2 };

// The look-ups, owned as components by the component given to
// BuildBuildingTypeLookUps (these pointers do not own).
struct TBuildingTypeLookUps {
  TLookUp* LUp_Type = nullptr;
  TLookUp* LUp_WTType = nullptr;
  // "Domyślny" and every building type ("Brak" not offered).
  TSubLookUp* SLUp_ZoneBuildingType = nullptr;
  // Every building type, in two columns.
  TSubLookUp* SLUp_BuildingType = nullptr;
  // The buildings where people live, hospitals included.
  TSubLookUp* SLUp_ResidentialBuildings = nullptr;
  TSubLookUp* SLUp_ZoneWTType = nullptr;
  TSubLookUp* SLUp_WTType = nullptr;
  // The members of LUpG_TypeToWTType, tagged with their category.
  TSubLookUp* SLUp_Residental = nullptr;
  TSubLookUp* SLUp_PublicUse = nullptr;
  TSubLookUp* SLUp_Factory = nullptr;
  TLookUpGroup* LUpG_TypeToWTType = nullptr;

  // The WT2008 category of a building type: the tag of the first member of
  // LUpG_TypeToWTType that holds it; the integer no value for a type in
  // none of them (no type, 254).
  int32_t GetWTType(int32_t buildingType) const;
  // Whether the building type is one of SLUp_ResidentialBuildings.
  bool IsResidentialBuilding(int32_t buildingType) const;
};

TBuildingTypeLookUps BuildBuildingTypeLookUps(TComponent& owner);

}  // namespace hqz
