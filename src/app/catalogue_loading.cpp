/*
 * Loads the catalogues in three passes, with the people read after them, and on closing has the
 * modules store their settings. Every step fetches a module through its global accessor and skips
 * it when the pointer is null; nearly all loads also check first that the catalogue's file exists.
 * The passes differ in the protection byte their files need, so a module must stay in the pass
 * that matches its files. The documentation pass has to follow the other two, because it adds
 * documents to items already in memory.
 */
#include "app/catalogue_loading.h"

#include <filesystem>
#include <initializer_list>
#include <string>

#include "catalog/base/catalog_globals.h"
#include "catalog/base/catalogue_paths.h"
#include "catalogs/climate/params/cooling_catalogs.h"
#include "catalogs/climate/params/eta_catalogs.h"
#include "catalogs/climate/params/hot_water_reference.h"
#include "catalogs/climate/params/lighting_catalogs.h"
#include "catalogs/climate/params/person_gains.h"
#include "catalogs/climate/params/qel_catalog.h"
#include "catalogs/climate/params/qint_catalogs.h"
#include "catalogs/climate/params/usage_types.h"
#include "catalogs/climate/params/vcw_catalog.h"
#include "catalogs/climate/params/wi_catalog.h"
#include "catalogs/climate/stations/station_modules.h"
#include "catalogs/people/people_module.h"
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

// Used both for the check and for the load, so the two always ask for the same file.
constexpr char kWTRequirementsFile[] = "WT2008_Przegrody.wt";

// An empty path means that no file of the name was found. The error code selects the overload of
// is_regular_file that does not throw, so an unreadable folder counts as not installed instead of
// ending the start. A directory of that name does not count either.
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
  // The pointer is tested before Cat() is reached; turning the two conditions round would
  // dereference a null module. The steps below keep the same order.
  if (TDM_CatProd* prod = DM_CatProd(); prod && CatalogueInstalled(prod->Cat().FileName))
    prod->LoadSystemCatalogues(true);
  if (TDM_CatRad* rad = DM_CatRad(); rad && CatalogueInstalled(kRadCatFile)) rad->LoadSystemCatalogues(true);
  if (TDM_CatMatLam* lam = DM_CatMatLam(); lam && CatalogueInstalled(lam->Cat().FileName))
    lam->LoadCat(true, false, false, false);
  if (TDM_CatMatR* r = DM_CatMatR(); r && CatalogueInstalled(r->Cat().FileName)) r->LoadCat(true, false, false, false);
  // The user's materials read with the second protection byte themselves.
  if (TDM_CatMat* mat = DM_CatMat()) mat->LoadUserMaterials();
}

// The catalogues whose files are kept with the second protection byte.
void LoadProtectedCatalogues() {
  // A named local, so it lives until the function returns and covers every load below. An unnamed
  // temporary would be gone at the end of its own statement.
  TSecondProtectionByte second;
  if (TDM_CatThermalBridge* bridges = DM_CatThermalBridge(); bridges && CatalogueInstalled(bridges->Cat().FileName))
    bridges->LoadCatalogues(true);
  if (TDM_CatStMeteo* meteo = DM_CatStMeteo(); meteo && CatalogueInstalled(kStMeteoCatFile)) meteo->LoadCatalog(true);
  if (TDM_CatStActi* acti = DM_CatStActi(); acti && CatalogueInstalled(kStActiCatFile)) acti->LoadCatalog(true);
  // Only the requirements table of this module is read here, from a file of its own, so the check
  // uses that file's name and not one asked from the module.
  if (TDM_CatBC* bc = DM_CatBC(); bc && CatalogueInstalled(kWTRequirementsFile))
    bc->WTRequirements().LoadFromFile(CatalogueFileToLoad(TCatalogueFolder::Program, kWTRequirementsFile));
  // The parameter catalogues of the certificate's systems, in their order;
  // each is read once, so the lighting use times, absence and daylight
  // factors are not asked again after the lighting power. The maintenance
  // factors are read with every switch off.
  struct TParamLoad {
    // Null when the module does not exist; the loop then passes over the entry.
    TDM_CatParams* Module;
    // Handed to LoadCat for its last three arguments. An entry that names only its module, such as
    // {DM_CatWi()}, gets true.
    bool Switches = true;
  };
  // The array behind the list lives as long as this variable, because the braces initialise it
  // directly. The module pointers are all fetched here, before the first of these catalogues
  // loads.
  const std::initializer_list<TParamLoad> parameters = {{DM_CatWi()},
                                                        {DM_CatEtaHg()},
                                                        {DM_CatEtaHe()},
                                                        {DM_CatEtaHs()},
                                                        {DM_CatEtaHd()},
                                                        {DM_CatEtaWg()},
                                                        {DM_CatEtaWs()},
                                                        {DM_CatEtaWd()},
                                                        {DM_CatVcw()},
                                                        {DM_CatQel()},
                                                        {DM_CatQint()},
                                                        {DM_CatFO()},
                                                        {DM_CatFD()},
                                                        {DM_CatTLUsage()},
                                                        {DM_CatEPW()},
                                                        {DM_CatPNL()},
                                                        {DM_CatMF(), false},
                                                        {DM_CatESEER()},
                                                        {DM_CatEtaCe()},
                                                        {DM_CatEtaCs()},
                                                        {DM_CatEtaCd()},
                                                        {DM_CatQPerson()},
                                                        {DM_CatBuildingsUsageTypes()},
                                                        {DM_CatBetaL()},
                                                        {DM_CatQDev()},
                                                        {DM_CatQLight()}};
  // The DM_CatMF entry ends as LoadCat(false, false, false, false), every other one as
  // LoadCat(false, true, true, true).
  for (const TParamLoad& load : parameters)
    if (load.Module && CatalogueInstalled(load.Module->Cat().FileName))
      load.Module->LoadCat(false, load.Switches, load.Switches, load.Switches);
  if (TDM_CatStMeteoNew* meteoNew = DM_CatStMeteoNew(); meteoNew && CatalogueInstalled(kStMeteoNewCatFile))
    meteoNew->OpenSystemCat(true, false, true, true);
}

// The documentation companions named after each catalogue file.
void LoadDocumentationIndexes() {
  // These checks look in the documents folder, not in the program folder of the earlier passes, so
  // a catalogue can be loaded without its companion and the other way round.
  if (TDM_CatProd* prod = DM_CatProd(); prod && DocumentationInstalled(prod->CatDoc().FileName)) prod->LoadDocIndex();
  if (TDM_CatRad* rad = DM_CatRad(); rad && DocumentationInstalled(CatFileWithExt(kRadCatFile, ".cdoc")))
    rad->LoadDocIndex();
  // The main catalogues hold their items by now: only the documents read.
  if (TDM_CatMatLam* lam = DM_CatMatLam(); lam && DocumentationInstalled(lam->CatDoc().FileName))
    lam->LoadCat(true, true, false, false);
  // The second argument is what differs from the first pass, which called the same method with
  // false there.
  if (TDM_CatMatR* r = DM_CatMatR(); r && DocumentationInstalled(r->CatDoc().FileName))
    r->LoadCat(true, true, false, false);
  // The guard of the protected pass is already destroyed here, so this load does not run under it.
  if (TDM_CatThermalBridge* bridges = DM_CatThermalBridge();
      bridges && DocumentationInstalled(bridges->CatDoc().FileName))
    bridges->LoadDocumentation();
}

}  // namespace

// The passes depend on this order. The people are loaded without a check for their file here, so a
// missing one is left to the module itself.
void LoadProgramCatalogues() {
  LoadProductCatalogues();
  LoadProtectedCatalogues();
  LoadDocumentationIndexes();
  if (TDM_CatPeople* people = DM_CatPeople()) people->LoadCatalog(true);
}

// Each pointer is tested on its own, so a module that was never made does not keep the others from
// storing.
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
  // The people have their catalogue itself written here, where the other modules store settings.
  if (TDM_CatPeople* people = DM_CatPeople()) people->SaveCatalog();
}

}  // namespace hqz
