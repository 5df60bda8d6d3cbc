#pragma once
// The building-type catalogue "Budynki": items without values of their own;
// its module is the home of the building-type look-ups (building_types.h),
// which the global building data, zones, room groups and rooms read.
#include <cstdint>

#include "catalogs/climate/params/building_types.h"
#include "catalogs/climate/params/param_item.h"
#include "catalogs/climate/params/param_module.h"
#include "core/stream/object_stream.h"

namespace hqz {

inline constexpr char kBuildingCatFile[] = "Budynki";
inline constexpr char kBuildingSignature[] = "VTRCDBUI1.60";

class TCatBuildingItem : public TCatParamItem {
  HQZ_CLASS(TCatBuildingItem)
 public:
  TDM_CatParams* ParamModule() const override;
};

class TDM_CatBuilding : public TDM_CatParams {
  HQZ_CLASS(TDM_CatBuilding)
 public:
  TDM_CatBuilding();
  void DataModuleCreate() override;
  TFileVerInfo& GetCatFileVerInfo() override { return signatures_; }
  // The generic loading of a catalogue with documents, pictures and blocks.
  void LoadCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) override;

  // The WT2008 category of a building type; the integer no value for none.
  int32_t GetWTType(int32_t buildingType) const { return lookUps_.GetWTType(buildingType); }
  bool IsResidentialBuilding(int32_t buildingType) const { return lookUps_.IsResidentialBuilding(buildingType); }
  const TBuildingTypeLookUps& BuildingTypes() const { return lookUps_; }
  TLookUp& LUp_Type() const { return *lookUps_.LUp_Type; }
  TLookUp& LUp_WTType() const { return *lookUps_.LUp_WTType; }
  TSubLookUp& SLUp_ZoneBuildingType() const { return *lookUps_.SLUp_ZoneBuildingType; }
  TSubLookUp& SLUp_BuildingType() const { return *lookUps_.SLUp_BuildingType; }
  TSubLookUp& SLUp_ResidentialBuildings() const { return *lookUps_.SLUp_ResidentialBuildings; }
  TSubLookUp& SLUp_ZoneWTType() const { return *lookUps_.SLUp_ZoneWTType; }
  TSubLookUp& SLUp_WTType() const { return *lookUps_.SLUp_WTType; }
  TLookUpGroup& LUpG_TypeToWTType() const { return *lookUps_.LUpG_TypeToWTType; }

 private:
  TFileVerInfo signatures_{kBuildingSignature, "", "", "", "", true, nullptr};
  TBuildingTypeLookUps lookUps_;
};

// The program's module; null before CreateClimateModules.
TDM_CatBuilding* DM_CatBuilding();
TDM_CatBuilding& CreateBuildingModule();
void FreeBuildingModule();

}  // namespace hqz
