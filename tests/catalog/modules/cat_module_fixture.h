#pragma once
// The fixture of the catalogue module tests: a module on the pattern with a
// tiny catalogue of its own item classes, its shipped catalogue folder and
// the user's folder inside a temporary folder, and the program-wide values
// of records, catalogues and modules reset around each test.
#include <memory>
#include <string>
#include <vector>

#include "catalog/catalog_test.h"
#include "catalog/modules/cat_module_variants.h"
#include "core/stream/object_stream.h"
#include "support/test_dir.h"

namespace hqz::test {

// An item of the test catalogue: counts its recalculations, its data check
// posts the message ErrorMsg (none for 0) or fails with an exception, and a
// predefined one may not be edited.
class TTestModuleItem : public TSDPPicBloCatItem {
  HQZ_CLASS(TTestModuleItem)
 public:
  void DataChanged() override { ++DataChanges; }
  bool IsEditable() const override { return !GetPredefinied(); }
  int32_t AddErrors(TCustomErrorsWriter* writer) override;
  int DataChanges = 0;
  uint32_t ErrorMsg = 0;
  bool FailCheck = false;
};
// An item of another class.
class TTestOtherItem : public TSDPCatItem {
  HQZ_CLASS(TTestOtherItem)
};
inline constexpr uint32_t kTestModuleItemId = 0x0104F011;
inline constexpr uint32_t kTestOtherItemId = 0x0104F012;
inline constexpr uint32_t kTestClipboardCode = 0x0104F0C1;

// A catalogue module on the pattern, with pictures and blocks.
class TDM_TestCat : public TDM_CatCustomWithBloAndPic {
  HQZ_CLASS(TDM_TestCat)
 public:
  TDM_TestCat() {
    SetName("DM_TestCat");
    Cat().FileName = "Test.tmd";
  }
  uint32_t GetClipboardCode() const override { return kTestClipboardCode; }
  TFileVerInfo& GetCatFileVerInfo() override { return Signatures; }
  TFileVerInfo Signatures{"VTRCDTMD1.00", "", "", "", "", true, nullptr};
};

std::unique_ptr<TTestModuleItem> MakeModuleItem(const std::string& symbol, const std::string& description = {});

class TCatModuleTest : public TCatalogTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The shipped folder, the documentation folder and the user's folder (with "/").
  std::string Shipped() const { return dir_.Path() + "/shipped/"; }
  std::string Docs() const { return dir_.Path() + "/docs/"; }
  std::string User() const { return dir_.Path() + "/data/Zelmor/HQZ/"; }
  // Writes a catalogue file of the symbols (items of the test class) and answers its bytes.
  std::string WriteCatalogue(const std::string& path, const std::vector<std::string>& symbols,
                             TFileVerInfo& signatures);
  // A module built and created, with its file shipped holding A, B and C.
  std::unique_ptr<TDM_TestCat> ShippedModule();

  TTempDir dir_{"catmodule"};
};

}  // namespace hqz::test
