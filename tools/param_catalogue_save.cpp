#include "param_catalogue_save.h"

#include <stdexcept>
#include <string>

#include "catalog/base/catalog_globals.h"
#include "catalog/cats/custom_cat.h"

namespace hqz::tools {

void SaveParamCatalogue(TDM_CatParams& module, const std::string& folder) {
  TCat& cat = module.Cat();
  // The program reads the energy-parameter catalogues with the second protection byte.
  TSecondProtectionByte second;
  if (!cat.SaveToFile(folder + cat.FileName, module.GetCatFileVerInfo()))
    throw std::runtime_error("cannot write " + folder + cat.FileName);
}

}  // namespace hqz::tools
