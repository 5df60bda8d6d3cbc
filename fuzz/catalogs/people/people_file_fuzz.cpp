// Feeds arbitrary bytes to the reader of the persons file "Ludzie.per" (a
// plain object stream without signature) as the user's file of the run's
// folder. Every person read is asked for its names and its invoice data,
// read back by GetPerson, and the catalogue is written again (a file that
// did not read whole is set aside first). Every failure must end as a
// message or an hqz::Exception; anything else (a crash, a sanitizer report,
// a leak, a hang) is a finding.
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "../../core/fuzz_support.h"
#include "catalog/base/catalogue_paths.h"
#include "catalog/catalog_startup.h"
#include "catalogs/people/people_module.h"
#include "catalogs/people/person_item.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/collections/core_classes.h"
#include "core/messages/message_box.h"

namespace {

using namespace hqz;

// The user's persons file, where the module looks for it (asked once the
// run's data folder is set).
const std::filesystem::path& UserFile() {
  static const std::filesystem::path file = CatalogueFileToSave(kPeopleCatFile);
  return file;
}

void Exercise(TDM_CatPeople& module) {
  TCustomCat& cat = module.Cat();
  for (int32_t i = 0; i < cat.GetCount() && i < 8; ++i) {
    auto* person = dynamic_cast<TCatPersonItem*>(cat.GetItemAt(i));
    if (!person) continue;
    (void)person->Name(), (void)person->FamilyName(), (void)person->GetDescription();
    (void)person->InvAddress(), (void)person->InvCountry(), (void)person->PowersDateStr();
    std::string fullName, number;
    double date = 0;
    TStoredVectPicture stamp;
    module.GetPerson(person->GetDisplaySymbol(), fullName, stamp, date, number);
  }
  module.RegisterPerson("", "Jan Kowalski", {}, 40000, "UP-1");
  module.SaveCatalog();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = [] {
    hqz::fuzz::StartUtilitiesOnce();
    SetMessageBoxesEnabled(false);
    RegisterCoreClasses();
    StartCatalog();
    StartPeople();
    ::setenv("XDG_DATA_HOME", (hqz::fuzz::RunDir() + "/user").c_str(), 1);
    CoreGlobals().CatalogueFolder = hqz::fuzz::RunDir() + "/shipped/";
    return true;
  }();
  (void)started;
  std::filesystem::remove_all(UserFile().parent_path());
  std::filesystem::create_directories(UserFile().parent_path());
  std::ofstream(UserFile(), std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  try {
    auto module = CreateCatModule<TDM_CatPeople>();
    module->LoadCatalog(true);
    Exercise(*module);
  } catch (const Exception&) {
  }
  return 0;
}
