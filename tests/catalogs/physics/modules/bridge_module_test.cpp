// The thermal-bridge module: as built, its catalogue file read and written
// through it, its look-ups, the bridge types the component module uses and
// the edge cases of its lists and default-bridge checks.
#include "catalogs/physics/modules/bridge_module.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/modules/bridge_prod_fixture.h"
#include "core/base/codepage.h"
#include "core/checks/check_result.h"
#include "core/text/string_table.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_item.h"

namespace hqz::test {
namespace {

std::unique_ptr<TCatThermalBridgeItem> MakeBridge(const std::string& symbol, int32_t typ, double psiE) {
  auto item = std::make_unique<TCatThermalBridgeItem>();
  item->SetSymbol(symbol);
  item->SetDescription("Mostek " + symbol);
  item->SetTyp(typ);
  item->PsiE = psiE;
  item->L2D = 0.5;
  item->SetPictureSymbol("P_" + symbol);
  return item;
}

class TBridgeModuleTest : public TBridgeProdModuleTest {
 protected:
  // The shipped catalogue: a corner C1 (type 2), a wall joint IW1 (4) and NC1 (254).
  std::string ShipCatalogue(TDM_CatThermalBridge& module) {
    TCat cat;
    cat.SetDataProtected(true);
    cat.SetSorted(false);
    cat.InsertItem(MakeBridge("C1", 2, 0.15));
    cat.InsertItem(MakeBridge("IW1", 4, 0.08));
    cat.InsertItem(MakeBridge("NC1", kBridgeTypNotCalculated, 0));
    const std::string path = Shipped() + kThermalBridgeCatFile;
    EXPECT_TRUE(cat.SaveToFile(path, module.GetCatFileVerInfo()));
    return ReadFileBytes(path);
  }
  TDM_CatThermalBridge& LoadedModule() {
    TDM_CatThermalBridge& module = CreateThermalBridgeModule();
    ShipCatalogue(module);
    module.LoadCatalogues(true);
    return module;
  }
};

class TRecordingPictureCats : public IPictureCatList {
 public:
  bool HasPictureCat(const std::string& name) const override { return name == Listed; }
  void AddPictureCat(const std::string& name, TCustomCat& cat) override {
    Listed = name;
    Cat = &cat;
  }
  void RemovePictureCat(TCustomCat& cat) override {
    if (&cat == Cat) Listed.clear(), Cat = nullptr;
  }
  std::string Listed;
  TCustomCat* Cat = nullptr;
};

TEST_F(TBridgeModuleTest, TheModuleAsBuilt) {
  TDM_CatThermalBridge& module = CreateThermalBridgeModule();
  EXPECT_EQ(DM_CatThermalBridge(), &module);
  EXPECT_EQ(module.Name(), "DM_CatThermalBridge");
  EXPECT_EQ(module.Cat().FileName, "Mostki_cieplne.mc");
  EXPECT_EQ(module.GetCatFileVerInfo().Signatures[0], "VTRCDTBR1.60");
  EXPECT_TRUE(module.GetCatFileVerInfo().HasHeader);
  EXPECT_EQ(module.CatPictures().FileName, "Mostki_cieplne_HQZ.sbl");
  EXPECT_EQ(module.CatDoc().FileName, "Mostki_cieplne.cdoc");
  EXPECT_EQ(module.Cat().NewCatItemClassTypeId, 383);
  EXPECT_EQ(module.PF_Symbol().GetValueProperty(), "DisplaySymbol");
  EXPECT_TRUE(module.PF_PsiE().GetVisible());
  for (TPropertyFloatField* hidden : {&module.PF_L2D(), &module.PF_PsiOI(), &module.PF_PsiI()})
    EXPECT_FALSE(hidden->GetVisible()) << hidden->Name();
  EXPECT_EQ(module.LUp_Types().Count(), 22);
  // Every list of allowances begins with the default entry, which has no id.
  for (TLookUp* list : {&module.LUp_TBPN_B_03406(), &module.LUp_TBEN_12831_TeGlass(),
                        &module.LUp_TBEN_12831_StrNP(), &module.LUp_TBEN_12831_DachSTD(),
                        &module.LUp_TBEN_12831_SZAndSZG()}) {
    ASSERT_GT(list->Count(), 1) << list->Name();
    EXPECT_EQ(list->Items(0)->GetCaption(), ToCp1250("Domyślny"));
    EXPECT_EQ(list->Items(0)->GetId(), kNoValueInt);
  }
  EXPECT_EQ(module.LUp_TBPN_B_03406().Items(1)->GetCaption(),
            ToCp1250("!^D!~U!-tb!= = 0.05  Ściana zewnętrzna z wbudowanym oknem "));
  // The look-ups of the bridges are the module's while it exists.
  TPhysicsGlobals& g = PhysicsGlobals();
  EXPECT_EQ(g.ThermalBridgeCat, &module.Cat());
  EXPECT_TRUE(g.FindThermalBridge && g.BridgeTypeCaption);
  FreeThermalBridgeModule();
  EXPECT_EQ(DM_CatThermalBridge(), nullptr);
  EXPECT_EQ(g.ThermalBridgeCat, nullptr);
  EXPECT_FALSE(g.FindThermalBridge || g.BridgeTypeCaption);
}

TEST_F(TBridgeModuleTest, ThePictureLibraryJoinsTheDrawingListOnceAndLeavesIt) {
  TRecordingPictureCats list;
  ThermalBridgeSeams().PictureCats = &list;
  TDM_CatThermalBridge& module = CreateThermalBridgeModule();
  EXPECT_EQ(list.Listed, "TBPIC");
  EXPECT_EQ(list.Cat, &module.CatPictures());
  // A second module finds the name taken and leaves the list alone.
  {
    auto other = CreateCatModule<TDM_CatThermalBridge>();
    EXPECT_EQ(list.Cat, &module.CatPictures());
  }
  EXPECT_EQ(list.Cat, &module.CatPictures());
  FreeThermalBridgeModule();
  EXPECT_EQ(list.Cat, nullptr);
}

TEST_F(TBridgeModuleTest, TheCatalogueFileReadsAndWritesByteForByte) {
  TDM_CatThermalBridge& module = CreateThermalBridgeModule();
  const std::string shipped = ShipCatalogue(module);
  module.LoadCatalogues(true);
  ASSERT_EQ(module.Cat().GetCount(), 3);
  const TCatThermalBridgeItem* c1 = module.FindBridge("C1");
  ASSERT_NE(c1, nullptr);
  EXPECT_DOUBLE_EQ(c1->PsiE, 0.15);
  EXPECT_DOUBLE_EQ(c1->L2D, 0.5);
  EXPECT_TRUE(IsNoValueFloat(c1->PsiOI));
  EXPECT_EQ(c1->GetPictureSymbol(), "P_C1");
  ASSERT_TRUE(module.SaveCat());
  EXPECT_EQ(ReadFileBytes(User() + kThermalBridgeCatFile), shipped);
  EXPECT_EQ(ReadFileBytes(Shipped() + kThermalBridgeCatFile), shipped);
  // The next load takes the user's file.
}

}  // namespace
}  // namespace hqz::test
