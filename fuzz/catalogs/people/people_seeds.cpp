// Writes the seeds of the persons-file harness:
//   people_seeds <folder>
// An empty catalogue, two persons, and one person whose symbol is at its
// limit of 30 characters and every other text 1000 characters long.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "catalog/catalog_startup.h"
#include "catalogs/people/people_module.h"
#include "catalogs/people/person_item.h"
#include "core/collections/core_classes.h"
#include "core/stream/object_stream.h"

namespace {

using namespace hqz;

// The catalogue is stored to memory first, so an exception from StoreToStream leaves an existing
// seed as it was. The bytes go out with nothing in front of them, since the harness takes its
// whole input as the persons file. The ofstream truncates an old file but creates no folder, so
// the target folder must exist.
void Write(const std::string& path, TDM_CatPeople& module) {
  auto s = TObjectStream::CreateMemory();
  module.Cat().StoreToStream(*s);
  std::ofstream(path, std::ios::binary) << s->MemoryData();
}

// Sets just the symbol and the two names; any other field keeps its constructed value until the
// caller fills it. The caller owns the person until it is moved into a catalogue.
std::unique_ptr<TCatPersonItem> Person(const std::string& symbol, const std::string& name, const std::string& family) {
  auto person = std::make_unique<TCatPersonItem>();
  person->SetSymbol(symbol);
  person->D_Name = name;
  person->D_FamilyName = family;
  return person;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: people_seeds <folder>\n";
    return 2;
  }
  const std::string folder = argv[1];
  RegisterCoreClasses();
  StartCatalog();
  StartPeople();
  {
    // Each seed gets a module of its own, so no person carries over into the next file.
    auto module = CreateCatModule<TDM_CatPeople>();
    Write(folder + "/empty", *module);
  }
  {
    auto module = CreateCatModule<TDM_CatPeople>();
    auto jan = Person("JAN KOWALSKI", "Jan", "Kowalski");
    jan->PowersNo = "UP-12/05";
    jan->PowersDate = 40000;
    jan->D_HomeEmail = "jan@example.pl";
    // The move leaves jan null, so every field has to be set before this line.
    module->Cat().InsertItem(std::move(jan));
    auto anna = Person("ANNA NOWAK", "Anna", "Nowak");
    anna->D_Title = 1;
    anna->D_InvNIP = "000-000-00-00";
    module->Cat().InsertItem(std::move(anna));
    Write(folder + "/two_persons", *module);
  }
  {
    auto module = CreateCatModule<TDM_CatPeople>();
    const std::string text(1000, 'x');
    // The symbol length follows kMaxSymbolLength, so the seed stays at the limit if that constant
    // changes.
    auto full = Person(std::string(TCatPersonItem::kMaxSymbolLength, 'S'), text, text);
    full->SetDescription(text);
    // The list holds pointers, so the loop writes into the person itself. Name, family name and
    // description were set above; a text field added to the class later is covered only once it is
    // listed here.
    for (std::string* value : {&full->D_MobilePhone,    &full->D_WWW,
                               &full->D_Email,          &full->D_Phone,
                               &full->D_SkypePhone,     &full->D_Fax,
                               &full->D_Address,        &full->D_PostCode,
                               &full->D_Locality,       &full->D_HomeWWW,
                               &full->D_HomeEmail,      &full->D_HomePhone,
                               &full->D_HomeSkypePhone, &full->D_HomeMobilePhone,
                               &full->D_HomeFax,        &full->D_HomeAddress,
                               &full->D_HomePostCode,   &full->D_HomeLocality,
                               &full->D_InvName,        &full->D_InvAddress,
                               &full->D_InvPostCode,    &full->D_InvLocality,
                               &full->D_InvNIP,         &full->D_InvPerson,
                               &full->D_BankName,       &full->D_BankAccount,
                               &full->PowersNo})
      *value = text;
    module->Cat().InsertItem(std::move(full));
    Write(folder + "/texts_at_limit", *module);
  }
  return 0;
}
