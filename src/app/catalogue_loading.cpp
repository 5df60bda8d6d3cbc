#include "app/catalogue_loading.h"

#include <filesystem>
#include <string>

#include "catalog/base/catalog_globals.h"
#include "catalog/base/catalogue_paths.h"
#include "catalogs/climate/params/hot_water_reference.h"
#include "catalogs/climate/params/lighting_catalogs.h"
#include "catalogs/climate/params/person_gains.h"
#include "catalogs/climate/params/qint_catalogs.h"
#include "catalogs/climate/params/usage_types.h"
#include "catalogs/climate/params/wi_catalog.h"
#include "catalogs/climate/stations/station_modules.h"
#include "catalogs/physics/building/wt_requirements.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/bc_multilayer_module.h"
#include "catalogs/physics/modules/bc_standard_module.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "catalogs/physics/modules/mat_r_module.h"
#include "catalogs/physics/modules/prod_module.h"
#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/physics_modules.h"
#include "project/schedules/dat_schedule.h"
#include "rooms/modules/dat_room_module.h"

namespace hqz {
namespace {

constexpr char kWTRequirementsFile[] = "WT2008_Przegrody.wt";

bool Installed(TCatalogueFolder folder, const std::string& fileName) {
  const std::string path = CatalogueFileToLoad(folder, fileName);
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

bool CatalogueInstalled(const std::string& fileName) { return Installed(TCatalogueFolder::Program, fileName); }
bool DocumentationInstalled(const std::string& fileName) { return Installed(TCatalogueFolder::Documents, fileName); }

// The product catalogues and the materials, whose files are kept with the
// protection byte at its start value.
void LoadProductCatalogues() {
  if (TDM_CatProd* prod = DM_CatProd(); prod && CatalogueInstalled(prod->Cat().FileName))
    prod->LoadSystemCatalogues(true);
  if (TDM_CatRad* rad = DM_CatRad(); rad && CatalogueInstalled(kRadCatFile)) rad->LoadSystemCatalogues(true);
  if (TDM_CatMatLam* lam = DM_CatMatLam(); lam && CatalogueInstalled(lam->Cat().FileName))
    lam->LoadCat(true, false, false, false);
  if (TDM_CatMatR* r = DM_CatMatR(); r && CatalogueInstalled(r->Cat().FileName)) r->LoadCat(true, false, false, false);
  // The user's materials read with the second protection byte themselves.
  if (TDM_CatMat* mat = DM_CatMat()) mat->LoadUserMaterials();
}

// An energy-parameter catalogue, read once: a later call finds it loaded.
void LoadParamCatalogue(TDM_CatParams* module, bool withSwitches = true) {
  if (module && CatalogueInstalled(module->Cat().FileName))
    module->LoadCat(false, withSwitches, withSwitches, withSwitches);
}

// The gains and lighting catalogues in the order of the certificate's
// catalogues: internal gains after the auxiliary power, lighting power
// after the hot-water reference values, the maintenance factors with every
// switch off, and after the cooling efficiencies the gains per person, the
// usage types, the luminaire factors, the device gains and general lighting.
void LoadGainsCatalogues() {
  LoadParamCatalogue(DM_CatQint());
  LoadParamCatalogue(DM_CatFO());
  LoadParamCatalogue(DM_CatFD());
  LoadParamCatalogue(DM_CatTLUsage());
  LoadParamCatalogue(DM_CatEPW());
  LoadParamCatalogue(DM_CatPNL());
  LoadParamCatalogue(DM_CatMF(), false);
}

void LoadPeopleAndLightingCatalogues() {
  LoadParamCatalogue(DM_CatQPerson());
  LoadParamCatalogue(DM_CatBuildingsUsageTypes());
  LoadParamCatalogue(DM_CatBetaL());
  LoadParamCatalogue(DM_CatQDev());
  LoadParamCatalogue(DM_CatQLight());
}

// The catalogues whose files are kept with the second protection byte.
void LoadProtectedCatalogues() {
  TSecondProtectionByte second;
  if (TDM_CatThermalBridge* bridges = DM_CatThermalBridge(); bridges && CatalogueInstalled(bridges->Cat().FileName))
    bridges->LoadCatalogues(true);
  if (TDM_CatStMeteo* meteo = DM_CatStMeteo(); meteo && CatalogueInstalled(kStMeteoCatFile)) meteo->LoadCatalog(true);
  if (TDM_CatStActi* acti = DM_CatStActi(); acti && CatalogueInstalled(kStActiCatFile)) acti->LoadCatalog(true);
  if (TDM_CatBC* bc = DM_CatBC(); bc && CatalogueInstalled(kWTRequirementsFile))
    bc->WTRequirements().LoadFromFile(CatalogueFileToLoad(TCatalogueFolder::Program, kWTRequirementsFile));
  if (TDM_CatWi* wi = DM_CatWi(); wi && CatalogueInstalled(wi->Cat().FileName)) wi->LoadCat(false, false, true, true);
  LoadGainsCatalogues();
  LoadPeopleAndLightingCatalogues();
  if (TDM_CatStMeteoNew* meteoNew = DM_CatStMeteoNew(); meteoNew && CatalogueInstalled(kStMeteoNewCatFile))
    meteoNew->OpenSystemCat(true, false, true, true);
}

// The documentation companions named after each catalogue file.
void LoadDocumentationIndexes() {
  if (TDM_CatProd* prod = DM_CatProd(); prod && DocumentationInstalled(prod->CatDoc().FileName)) prod->LoadDocIndex();
  if (TDM_CatRad* rad = DM_CatRad(); rad && DocumentationInstalled(CatFileWithExt(kRadCatFile, ".cdoc")))
    rad->LoadDocIndex();
  // The main catalogues hold their items by now: only the documents read.
  if (TDM_CatMatLam* lam = DM_CatMatLam(); lam && DocumentationInstalled(lam->CatDoc().FileName))
    lam->LoadCat(true, true, false, false);
  if (TDM_CatMatR* r = DM_CatMatR(); r && DocumentationInstalled(r->CatDoc().FileName))
    r->LoadCat(true, true, false, false);
  if (TDM_CatThermalBridge* bridges = DM_CatThermalBridge();
      bridges && DocumentationInstalled(bridges->CatDoc().FileName))
    bridges->LoadDocumentation();
}

}  // namespace

void LoadProgramCatalogues() {
  LoadProductCatalogues();
  LoadProtectedCatalogues();
  LoadDocumentationIndexes();
}

void StoreProgramCatalogues() {
  // The project's catalogue views first, then the catalogue modules.
  if (TDM_DatSchedule* schedules = DM_DatSchedule()) schedules->SaveSettings();
  if (TDM_DatRoom* rooms = DM_DatRoom()) rooms->SaveSettings();
  if (TDM_CatProd* prod = DM_CatProd()) prod->SaveSettings();
  if (TDM_CatRad* rad = DM_CatRad()) rad->SaveSettings();
  if (TDM_CatMat* mat = DM_CatMat()) mat->SaveSettings();
  if (TDM_CatBCMultyLayer* multilayer = DM_CatBCMultyLayer()) multilayer->SaveSettings();
  if (TDM_CatBCStandard* standard = DM_CatBCStandard()) standard->SaveSettings();
  if (TDM_CatThermalBridge* bridges = DM_CatThermalBridge()) bridges->StoreSettings();
}

}  // namespace hqz
