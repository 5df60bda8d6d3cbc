// The thermal-bridge module: as built, its catalogue file read and written
// through it, its look-ups, the bridge types the component module uses and
// the edge cases of its lists and default-bridge checks.
#include "catalogs/physics/modules/bridge_module.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "catalog/testing/recording_cat_windows.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/modules/bridge_prod_fixture.h"
#include "core/base/codepage.h"
#include "core/base/format.h"
#include "core/checks/check_result.h"
#include "core/text/string_table.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_item.h"

namespace hqz::test {
namespace {

// Leaves PsiOI and PsiI unset, so a test can see that no value survives the file. The caller owns
// the bridge until it is moved into a catalogue.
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
    // The file is written from a catalogue of its own, not the module's, so the module still has
    // to load it. The module lends its version info, which lets it recognise the file later.
    // Sorting is off to keep the bridges in the order they are inserted.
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
  // The order matters: the module comes first because its version info goes into the file, and the
  // file has to be in the shipped folder before the load.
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
    // A library other than the one held is ignored, so a module that did not get onto the list
    // cannot take another's entry off it.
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
  // Of the four Ψ and L2D fields checked here, PsiE alone is visible in a fresh module.
  for (TPropertyFloatField* hidden : {&module.PF_L2D(), &module.PF_PsiOI(), &module.PF_PsiI()})
    EXPECT_FALSE(hidden->GetVisible()) << hidden->Name();
  EXPECT_EQ(module.LUp_Types().Count(), 22);
  // Every list of allowances begins with the default entry, which has no id.
  for (TLookUp* list : {&module.LUp_TBPN_B_03406(), &module.LUp_TBEN_12831_TeGlass(), &module.LUp_TBEN_12831_StrNP(),
                        &module.LUp_TBEN_12831_DachSTD(), &module.LUp_TBEN_12831_SZAndSZG()}) {
    // Asserted, not just expected, because entries 0 and 1 are read next and an empty list would
    // make those reads invalid.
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
  // Freed by hand so that its effect on the globals can be checked. The catalogue pointer and both
  // functions must be cleared, or later callers would reach into a module that is gone.
  FreeThermalBridgeModule();
  EXPECT_EQ(DM_CatThermalBridge(), nullptr);
  EXPECT_EQ(g.ThermalBridgeCat, nullptr);
  EXPECT_FALSE(g.FindThermalBridge || g.BridgeTypeCaption);
}

TEST_F(TBridgeModuleTest, ThePictureLibraryJoinsTheDrawingListOnceAndLeavesIt) {
  // The seam holds a plain pointer to this local, and TearDown runs after the test body has ended.
  // The module is therefore freed inside the body, while the list still exists for it to leave.
  TRecordingPictureCats list;
  ThermalBridgeSeams().PictureCats = &list;
  TDM_CatThermalBridge& module = CreateThermalBridgeModule();
  EXPECT_EQ(list.Listed, "TBPIC");
  EXPECT_EQ(list.Cat, &module.CatPictures());
  // A second module finds the name taken and leaves the list alone.
  {
    // This module lives to the end of the block. The check after the block shows that its
    // destruction leaves the first module's entry in place.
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
  // MakeBridge did not set this value, so it must come back as no value and not as zero.
  EXPECT_TRUE(IsNoValueFloat(c1->PsiOI));
  EXPECT_EQ(c1->GetPictureSymbol(), "P_C1");
  // Saving goes to the user's folder. The user's copy must equal the shipped file byte for byte,
  // and the shipped file itself must stay as it was.
  ASSERT_TRUE(module.SaveCat());
  EXPECT_EQ(ReadFileBytes(User() + kThermalBridgeCatFile), shipped);
  EXPECT_EQ(ReadFileBytes(Shipped() + kThermalBridgeCatFile), shipped);
  // The next load takes the user's file.
}

TEST_F(TBridgeModuleTest, TheDefaultBridgeDialogOffersNCAndTheRowTypeAndRefusesAnotherType) {
  TDM_CatThermalBridge& module = LoadedModule();
  TRecordingCatWindows windows;
  bool offered = false;
  // Called with the request when the module runs the window, so the types offered to the user can
  // be examined. The flag starts as false and stays so if the window is not run.
  windows.OnRun = [&](const TCatWindowRequest& r) {
    ASSERT_NE(r.ItemTypes, nullptr);
    // The row is of type 4: NC and type 4 are offered, and type 2 is not, although the current
    // symbol C1 is of that type.
    offered = r.ItemTypes->Contains(kBridgeTypNotCalculated) && r.ItemTypes->Contains(4) && !r.ItemTypes->Contains(2);
  };
  windows.Answer = {kCatWindowOk, "IW1"};
  EXPECT_EQ(module.SelectDefaultBridge("C1", 4), "IW1");
  ASSERT_FALSE(windows.Runs.empty());
  EXPECT_EQ(windows.Runs.back().Symbol, "C1");
  EXPECT_EQ(windows.Runs.back().Mode, cdmSelectItem);
  EXPECT_TRUE(offered);
  windows.OnRun = nullptr;
  // On cancel the symbol passed in comes back, and no message box is shown.
  windows.Answer = {kCatWindowCancel, kCatDialogCancelled};
  EXPECT_EQ(module.SelectDefaultBridge("C1", 4), "C1");
  EXPECT_TRUE(boxes.Calls.empty());
  // A dialog that still gives another type: the text stays and the check says why.
  windows.Answer = {kCatWindowOk, "IW1"};
  // IW1 is of type 4 and the row of type 2, so the answer is refused: C1 is returned and a single
  // box names the refused bridge.
  EXPECT_EQ(module.SelectDefaultBridge("C1", 2), "C1");
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find("IW1"), std::string::npos);
}

// ---- the edge cases ----

struct TBridgeEdgeCase {
  // Got is worked out while the table is being built, before the loop starts. The loop merely
  // compares, so a wrong allowance does not stop the rows after it.
  const char* Case;
  double Got, Expected;
};

TEST_F(TBridgeModuleTest, EdgeCasesOfTheAllowancesByTheModulesLists) {
  TDM_CatThermalBridge& module = CreateThermalBridgeModule();
  // The id of a wall entry is the index of the wall table: "#1/2" is 3·1 + 2.
  TLookUp& walls = module.LUp_TBEN_12831_SZAndSZG();
  // The caption gives a position, and the entry at that position gives the id, here 3·1 + 2 = 5.
  // Position and id are not the same thing, because the default entry without an id takes position
  // 0.
  const int32_t oneCeilingTwoWalls = walls.Items(walls.IndexOfCaption("#1/2"))->GetId();
  // Takes an id, not a position, and reads the allowance from the entry's identifier text. Id 0 of
  // the PN list is thus the window entry, which stands second, after the default.
  const auto listed = [](TLookUp& list, int32_t id) { return std::stod(list.ItemById(id)->GetIdStr()); };
  // The wall cases reach index 5 in two ways, by counts and by id. Three walls count as two, since
  // 3·1 + 3 would be 6. The volume limit belongs to the second column: 100.05 already gives 0.00,
  // and 100.04 still gives 0.05.
  const TBridgeEdgeCase cases[] = {
      {"one ceiling and three walls in 150 m3 use index 5", WallBridgeAllowance(uint8_t{1}, uint8_t{3}, 150.0), 0.20},
      {"the entry #1/2 is index 5", WallBridgeAllowance(oneCeilingTwoWalls, 150.0), 0.20},
      {"a room of exactly 100.05 m3 uses the second column", WallBridgeAllowance(0, 100.05), 0.00},
      {"a room just below uses the first column", WallBridgeAllowance(0, 100.04), 0.05},
      {"a roof of kind 7 gives 0.20", RoofBridgeAllowance(1, 7), 0.20},
      {"a roof count of 0 gives 0 whatever the kind", RoofBridgeAllowance(0, 7), 0.0},
      {"the window entry of the PN list", listed(module.LUp_TBPN_B_03406(), 0), 0.05},
      {"the balcony door entry of the PN list", listed(module.LUp_TBPN_B_03406(), 1), 0.10},
      {"an opening above 20 m2", listed(module.LUp_TBEN_12831_TeGlass(), 4), 0.10},
      {"a heavy floor with four sides outside", listed(module.LUp_TBEN_12831_StrNP(), 5), 0.20},
      {"a heavy roof with two sides outside", listed(module.LUp_TBEN_12831_DachSTD(), 3), 0.10},
  };
  for (const TBridgeEdgeCase& c : cases) EXPECT_DOUBLE_EQ(c.Got, c.Expected) << c.Case;
}

TEST_F(TBridgeModuleTest, EdgeCasesOfDefaultBridges) {
  TDM_CatThermalBridge& module = LoadedModule();
  // Plays the part of the project: type 2 has C1 as its default bridge, and the other types have
  // none. The blank bridge further down gets its symbol and Ψ through this.
  PhysicsGlobals().ProjectDefaultBridgeSymbol = [](int32_t typ) { return typ == 2 ? "C1" : ""; };
  TCheckResult& result = CheckResult();
  // An NC bridge is accepted in any row.
  for (int32_t row : module.BridgeTypes()) EXPECT_TRUE(module.CheckDefaultBridge("NC1", row, result)) << row;
  EXPECT_TRUE(module.CheckDefaultBridge("C1", 2, result));
  // The lower-case text still finds C1, so the check fails on the type, 2 against 4, and not on an
  // unknown symbol. The message repeats the text as typed, not as the catalogue spells it.
  EXPECT_FALSE(module.CheckDefaultBridge("c1", 4, result));
  EXPECT_EQ(result.GetText(),
            Format(LoadStr(kStrBridgeOfAnotherType), {"c1", module.BridgeTypeCaption(2), module.BridgeTypeCaption(4)}));
  // A default bridge with a blank own symbol shows, and takes its Ψ from, the project's bridge of its type.
  TDatDefBCThermalBridge bridge;
  bridge.SetTyp(2);
  EXPECT_EQ(bridge.GetDisplaySymbol(), "C1");
  // This is the PsiE that C1 was given in the shipped catalogue.
  EXPECT_DOUBLE_EQ(bridge.GetPsil(), 0.15);
  TCatThermalBridgeItem* found = nullptr;
  EXPECT_TRUE(module.FindBridgeWithType("IW1", 4, found));
  EXPECT_FALSE(module.FindBridgeWithType("IW1", 2, found));
  // An unknown symbol is no conflict of types: the result is true and the pointer is null. A
  // caller must test the pointer before using it, whatever the result says.
  EXPECT_TRUE(module.FindBridgeWithType("NONE", 2, found));
  EXPECT_EQ(found, nullptr);
}

TEST_F(TBridgeModuleTest, TheBridgeTypesInDisplayOrder) {
  TDM_CatThermalBridge& module = CreateThermalBridgeModule();
  // The position in this list is what BridgeTypeOrder returns: 254 stands at 1 and 18 at 21, the
  // last of 22. A type that is not listed, or no value, gives -1.
  const std::vector<int32_t> order{255, 254, 2, 10, 4, 0, 7, 3, 8, 9, 1, 5, 6, 19, 11, 12, 13, 14, 17, 15, 16, 18};
  EXPECT_EQ(module.BridgeTypes(), order);
  EXPECT_EQ(module.BridgeTypeOrder(254), 1);
  EXPECT_EQ(module.BridgeTypeOrder(18), 21);
  EXPECT_EQ(module.BridgeTypeOrder(99), -1);
  EXPECT_EQ(module.BridgeTypeOrder(kNoValueInt), -1);
  // The code and the start of the caption differ for type 7, IWR against RIW, so neither can be
  // derived from the other.
  EXPECT_EQ(module.BridgeTypeCode(7), "IWR");
  EXPECT_EQ(module.BridgeTypeCaption(7), ToCp1250("RIW (Dach / ściana wewnętrzna)"));
  EXPECT_EQ(PhysicsGlobals().BridgeTypeCaption(13),
            ToCp1250("IWG (Ściana wewnętrzna / Ściana zewnętrzna przy gruncie)"));
  EXPECT_EQ(module.BridgeTypeCaption(99), "");
  EXPECT_EQ(module.Cat().GetTypCaption(254), ToCp1250("Nie obliczaj mostka dla takiego przypadku"));
}

}  // namespace
}  // namespace hqz::test
