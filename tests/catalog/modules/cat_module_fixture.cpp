/*
 * Builds the surroundings in which the catalogue module tests run. SetUp points the catalogue
 * folders and the user's data folder into a temporary directory, resets the program-wide values
 * and registers the item classes for streaming. ShippedModule then creates a module and writes its
 * catalogue file, which is read when a test calls LoadCat.
 */
#include "catalog/modules/cat_module_fixture.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "catalog/modules/cat_module_hooks.h"
#include "core/checks/error_writer.h"
#include "records/binding/record_globals.h"

namespace hqz::test {

HQZ_DEFINE_CLASS(TTestModuleItem, TSDPPicBloCatItem, .Code = kTestModuleItemId, .Code16 = 911)
HQZ_DEFINE_CLASS(TTestOtherItem, TSDPCatItem, .Code = kTestOtherItemId, .Code16 = 912)
HQZ_DEFINE_CLASS(TDM_TestCat, TDM_CatCustomWithBloAndPic)

int32_t TTestModuleItem::AddErrors(TCustomErrorsWriter* writer) {
  // The failure comes before the message, so an item with both FailCheck and ErrorMsg set posts
  // nothing.
  if (FailCheck) throw std::runtime_error("check failed");
  if (ErrorMsg != 0) writer->AddErrorItemId(static_cast<int32_t>(ErrorMsg));
  return 0;
}

std::unique_ptr<TTestModuleItem> MakeModuleItem(const std::string& symbol, const std::string& description) {
  auto item = std::make_unique<TTestModuleItem>();
  item->SetSymbol(symbol);
  item->SetDescription(description);
  item->SetTyp(0);
  return item;
}

void TCatModuleTest::SetUp() {
  TCatalogTest::SetUp();
  ResetRecordsGlobals();
  ResetCatModuleHooks();
  // Reading a catalogue creates items by their class, so both classes have to be registered before
  // a file is loaded.
  RegisterStreamable(TTestModuleItem::StaticClass());
  RegisterStreamable(TTestOtherItem::StaticClass());
  for (const std::string& folder : {Shipped(), Docs(), dir_.Path() + "/data"})
    std::filesystem::create_directories(folder);
  ::setenv("XDG_DATA_HOME", (dir_.Path() + "/data").c_str(), 1);
  CoreGlobals().CatalogueFolder = dir_.Path() + "/shipped";
  CoreGlobals().CatalogueDocFolder = dir_.Path() + "/docs";
}

void TCatModuleTest::TearDown() {
  ResetCatModuleHooks();
  ResetRecordsGlobals();
  TCatalogTest::TearDown();
}

std::string TCatModuleTest::WriteCatalogue(const std::string& path, const std::vector<std::string>& symbols,
                                           TFileVerInfo& signatures) {
  TCat cat;
  cat.SetDataProtected(true);  // as the module's catalogue
  // Unsorted, the items keep the order of the symbols given, so tests can rely on A, B and C at 0,
  // 1 and 2.
  cat.SetSorted(false);
  for (const std::string& symbol : symbols) cat.InsertItem(MakeModuleItem(symbol, "Opis " + symbol));
  EXPECT_TRUE(cat.SaveToFile(path, signatures));
  return ReadFileBytes(path);
}

std::unique_ptr<TDM_TestCat> TCatModuleTest::ShippedModule() {
  auto module = CreateCatModule<TDM_TestCat>();
  // The file is written with the very signatures the module returns from GetCatFileVerInfo, so the
  // two agree on loading.
  WriteCatalogue(Shipped() + "Test.tmd", {"A", "B", "C"}, module->Signatures);
  return module;
}

}  // namespace hqz::test
