/*
 * Sets up the building-type catalogue and holds its single module for the program. The constructor
 * builds the look-ups, and DataModuleCreate then ties the type field to one of them.
 * DM_CatBuilding gives null until CreateBuildingModule has run and again after FreeBuildingModule.
 */
#include "catalogs/climate/params/building_catalog.h"

#include <memory>

#include "catalogs/climate/base/climate_messages.h"
#include "core/base/codepage.h"
#include "records/fields/field_lookup.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCatBuildingItem, TCatParamItem, .Code = 535)
HQZ_DEFINE_CLASS(TDM_CatBuilding, TDM_CatParams)

namespace {

std::unique_ptr<TDM_CatBuilding> programModule;

const TParamCatalogueKind kBuildingKind{kBuildingCatFile,
                                        "bil",
                                        "Wszystkie pliki (*.*)|*.*|Budynki (*.bil)|*.bil",
                                        "Budynki",
                                        10042,
                                        245,
                                        kStrBuildingItemField,
                                        &TCatBuildingItem::StaticClass()};

}  // namespace

TDM_CatParams* TCatBuildingItem::ParamModule() const { return DM_CatBuilding(); }

TDM_CatBuilding::TDM_CatBuilding() : TDM_CatParams(kBuildingKind) {
  SetName("DM_CatBuilding");
  lookUps_ = BuildBuildingTypeLookUps(*this);
}

void TDM_CatBuilding::DataModuleCreate() {
  TDM_CatParams::DataModuleCreate();
  // The field needs the look-up made in the constructor, and is given it only after the base has
  // done its own set-up.
  PF_Typ().SetLookUp(&LUp_Type());
}

void TDM_CatBuilding::LoadCat(bool sorted, bool withDocs, bool withBlocks, bool withPictures) {
  // The call names the more distant ancestor on purpose: calling TDM_CatParams::LoadCat would
  // bring in that class's loading.
  TDM_CatCustomWithBloAndPic::LoadCat(sorted, withDocs, withBlocks, withPictures);
}

TDM_CatBuilding* DM_CatBuilding() { return programModule.get(); }

TDM_CatBuilding& CreateBuildingModule() {
  // Repeated calls return the same module.
  if (!programModule) programModule = CreateCatModule<TDM_CatBuilding>();
  return *programModule;
}

void FreeBuildingModule() { programModule.reset(); }

}  // namespace hqz
