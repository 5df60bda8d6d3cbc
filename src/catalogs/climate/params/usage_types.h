#pragma once
// The device-gain usage-type catalogue: per building usage, the values of
// the internal gains from devices that the heat gains read.
#include <cstdint>
#include <vector>

#include "catalogs/climate/params/param_catalogue.h"
#include "catalogs/climate/params/param_item.h"
#include "core/values/no_value.h"

namespace hqz {

// The blank before the dot belongs to the name.
inline constexpr char kUsageTypesCatFile[] = "Obliczeniowe_wewnetrzne_zyski_ciepla_od_urzadzen .but";

class TCatBuildingsUsageTypesItem : public TCatParamItem {
  HQZ_CLASS(TCatBuildingsUsageTypesItem)
 public:
  static void Publish(TPropertyTable& t);
  double QUsed = kNoValueFloat, FiDev = kNoValueFloat, QDevAv = kNoValueFloat;
  TDM_CatParams* ParamModule() const override;

 protected:
  std::vector<TStoredValue> StoredValues() override { return {&QUsed, &FiDev, &QDevAv}; }
};

class TDM_CatBuildingsUsageTypes : public TDM_CatParamsOf<TCatBuildingsUsageTypesItem> {
  HQZ_CLASS(TDM_CatBuildingsUsageTypes)
 public:
  TDM_CatBuildingsUsageTypes();
  void DataModuleCreate() override;
};

inline TDM_CatBuildingsUsageTypes* DM_CatBuildingsUsageTypes() {
  return ProgramParamModule<TDM_CatBuildingsUsageTypes>();
}

}  // namespace hqz
