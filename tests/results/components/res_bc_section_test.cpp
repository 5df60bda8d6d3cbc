// The component section of the results read back from what the project's
// component and material modules write in a calculation run: the building's
// default bridges, a multilayer wall with its layer, bridge and WT2008
// failure, a window, a floor that names its wall; and the section refused
// whole for a count too large, a foreign class, or bytes cut short.
#include "results/components/res_bc_section.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/building/wt_requirements.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/collections/int_set.h"
#include "core/objects/properties.h"
#include "results/components/components_fixture.h"
#include "results/components/res_components.h"
#include "results/components/res_mat_layer.h"
#include "results/components/res_thermal_bridges.h"
#include "results/components/res_wt_error.h"
#include "results/ecer/res_ecer_modules.h"
#include "rooms/placed/default_bridges.h"

namespace hqz::test {
namespace {

// Builds a small project in SetUp, writes its component results to memory, reads them into a
// result section and checks what arrives there. SetUp enters materials, a bridge, a wall, a floor
// and a window, and puts calculated values straight into the result sets, so no calculation has to
// run. The inherited Write turns the project into bytes, and Read fills the section from them. The
// project's own wall and window stay alive meanwhile, so a test can compare both sides. Catalogue
// entries are named by symbol, so the symbols used here must agree between SetUp and the tests.
class TBCSectionTest : public TComponentResultsTest {
 protected:
  // The base SetUp has to run first: it creates the physics modules and the component module bc,
  // to which the items below are added.
  void SetUp() override {
    TComponentResultsTest::SetUp();
    // The layer below names this material by its symbol "CEGLA", and the wall's bridge of type 4
    // names the next entry, "MK1". Their numbers come back later as the layer's λ, δ and density
    // and as the bridge's Ψ of 0.15.
    TCatMatLamItem& brick = Add<TCatMatLamItem>(DM_CatMat()->MatLam().Cat(), "CEGLA", 1);
    brick.SetDescription(ToCp1250("Cegła pełna"));
    brick.LamSW = 0.77, brick.DeltaSW = 18, brick.Ro = 1800;
    Add<TCatThermalBridgeItem>(DM_CatThermalBridge()->Cat(), "MK1", 4).PsiE = 0.15;

    wall = &Add<TCatBCMultylayerItem>(bc->CatMultyLayer(), "SZ1", bcSZ);
    wall->SetHumCond(kHumCondAverage);
    wall->SetCatSymbol("K-7");
    wall->AddLayer(wall->CurrentLayers(), "CEGLA", "0.38")->SetRemarks("uwaga");
    wall->AddDefBridge(4)->SetD_DisplaySymbol("MK1");
    // The wall's failure is filed under these values. The test later reads back context type 100
    // and Umax 0.3 from the section, and compares the printed Ti range with this object's own.
    requirement.SetContextBCTyp(100);
    requirement.Umax = 0.3;
    requirement.Timin = 16;
    wall->AddWTError(100, 1, ToCp1250("Pokój 1"), 12.5, -20, 20, &requirement);
    wall->WTUmax = 0.3;
    // Results go directly into result set 0, which the section returns as the surface Ft (12.5)
    // and the loss QT (640). The failure above also carries 12.5, but as an argument of its own;
    // the two numbers are checked separately.
    wall->ResultSet(0).Values[TBCQ_EResSetItem::vF] = 12.5;
    wall->ResultSet(0).Values[TBCQ_EResSetItem::vQT] = 640;

    // The floor has no layers; it is here for its reference to the wall "SZ1", which the section
    // must turn into a link between the two read components.
    TCatBCMultylayerItem& floor = Add<TCatBCMultylayerItem>(bc->CatMultyLayer(), "PG1", bcPG);
    floor.SetHumCond(kHumCondAverage);
    floor.SetSZOnPGDisplaySymbol("SZ1");

    // Entered size 1.5 x 1.2 gives 1.8 m2, so glazing of 1.26 m2 is a share of 70 %. With the
    // total surface of 3.6 set below, the glazed total has to come out as 3.6 · 70 / 100 = 2.52.
    window = &Add<TCatBCStandardItem>(bc->CatStandard(), "OK1", bcOKZ);
    window->SetHumCond(kHumCondAverage);
    window->ForU.SetText("1.1");
    window->SetFSet(true);
    window->ForL.SetText("1.5");
    window->ForH.SetText("1.2");
    window->D_ForFGlass.SetText("1.26");
    window->D_GlTyp = 2;
    window->ResultSet(0).Values[TBCQ_EResSetItem::vF] = 3.6;
  }

  // Neither pointer owns its item: the catalogues of bc do, so both hold only until TearDown frees
  // that module.
  TCatBCMultylayerItem* wall = nullptr;
  TCatBCStandardItem* window = nullptr;
  // A member rather than a local of SetUp, because its address is handed to AddWTError and the
  // test reads it again later. It also outlives bc, which TearDown frees before the fixture's
  // members are destroyed.
  TBCWTRequirements requirement;
};

TEST_F(TBCSectionTest, ReadsWhatTheComponentAndMaterialModulesWrite) {
  Read(Write());

  // The building's defaults, one per bridge type, as the module holds them.
  const TDefaultBridgeLists& defaults = bc->DefaultBridges();
  // Without this check an empty list on both sides would pass, as the loop below would compare
  // nothing. The equal counts asserted next keep the index within both lists.
  ASSERT_GT(defaults.Count(), 0);
  ASSERT_EQ(section->DefBridgeCount(), defaults.Count());
  for (int32_t i = 0; i < defaults.Count(); ++i) {
    EXPECT_EQ(section->DefBridge(i).GetTyp(), defaults.Item(i).GetTyp());
    EXPECT_EQ(section->DefBridge(i).GetDisplaySymbol(), defaults.Item(i).GetDisplaySymbol());
  }

  ASSERT_EQ(section->CatMultyLayer().GetCount(), 2);
  ASSERT_EQ(section->CatStandard().GetCount(), 1);
  auto* resWall = section->FindMultyLayer("SZ1");
  auto* resFloor = section->FindMultyLayer("PG1");
  auto* resWindow = ClassCast<TCatResBCStandardItem>(section->CatStandard().GetItemAt(0));
  ASSERT_TRUE(resWall && resFloor && resWindow);
  // The order counts as well as the content: OK1, PG1, SZ1, although the wall was added before the
  // floor.
  EXPECT_EQ(section->All(), (std::vector<TCatResBCItem*>{resWindow, section->FindMultyLayer("PG1"), resWall}));
  // One failing component is enough: the window meets the requirements, the wall does not. The
  // hook must give the same answer as the section it asks.
  EXPECT_FALSE(section->AllComponentsWTOK());
  EXPECT_FALSE(ResECerHooks().AllComponentsMeetWT2008());

  // The wall: U = 1 / (Rsi + d/λ + Rse) of a wall with one layer of brick.
  const double layerR = 0.38 / 0.77, total = 0.13 + layerR + 0.04;
  EXPECT_EQ(resWall->GetCatSymbol(), "K-7");
  EXPECT_EQ(resWall->GetTyp(), bcSZ);
  EXPECT_EQ(resWall->GetHumCond(), kHumCondAverage);
  EXPECT_EQ(resWall->GetConstrType(), 1);
  EXPECT_EQ(resWall->ResultSet().GetTyp(), bcSZ);
  EXPECT_EQ(resWall->GetFt(), 12.5);
  EXPECT_EQ(resWall->GetQT(), 640);
  // No value was put in this slot of the result set, and it must come back as "no value" rather
  // than as zero.
  EXPECT_TRUE(IsNoValueFloat(resWall->GetCwin()));
  EXPECT_EQ(resWall->Calc(TCatResBCMultylayerItem::cRi), 0.13);
  EXPECT_EQ(resWall->Calc(TCatResBCMultylayerItem::cRe), 0.04);
  // In numbers, 0.38 / 0.77 is about 0.4935, so R is about 0.6635 and U about 1.507. The sums are
  // compared with a few units of rounding allowed, the stored inputs exactly.
  EXPECT_DOUBLE_EQ(resWall->Calc(TCatResBCMultylayerItem::cR), total);
  EXPECT_DOUBLE_EQ(resWall->GetU(), 1 / total);
  EXPECT_EQ(resWall->GetD(), 0.38);
  EXPECT_EQ(resWall->GetWTUmax(), 0.3);
  EXPECT_FALSE(resWall->GetWTOK());

  ASSERT_EQ(resWall->Layers().Count(), 1);
  EXPECT_EQ(resWall->RoofLayers().Count(), 0);
  TResMatLayer& layer = resWall->Layers().Layer(0);
  EXPECT_EQ(layer.Component(), resWall);
  EXPECT_EQ(layer.Layers(), &resWall->Layers());
  EXPECT_EQ(layer.GetRemarks(), "uwaga");
  // About 21111.1. The comparisons below are exact, so the order of the division and the
  // multiplication matters: regrouping them could change the last bit.
  const double rp = 0.38 / 18 * 1000000;
  EXPECT_EQ(layer.GetD(), 0.38);
  EXPECT_EQ(layer.GetLambda(), 0.77);
  EXPECT_EQ(layer.GetDelta(), 18);
  EXPECT_EQ(layer.GetRo(), 1800);
  EXPECT_EQ(layer.GetR(), layerR);
  EXPECT_EQ(layer.GetRcor(), layerR);
  EXPECT_EQ(layer.GetRp(), rp);
  EXPECT_EQ(layer.GetRpcor(), rp);
  EXPECT_TRUE(IsNoValueFloat(layer.GetCW()));
  // Its material is the section's own copy, not the catalogue's.
  ASSERT_NE(layer.GetMaterial(), nullptr);
  EXPECT_EQ(layer.GetMaterial()->GetCat(), &section->CatMatLam());
  EXPECT_EQ(layer.GetDescription(), ToCp1250("Cegła pełna"));
  EXPECT_EQ(layer.GetTyp(), 1);

  // The wall's bridges as it lists them; the one of type 4 names "MK1".
  ASSERT_EQ(resWall->DefBridgeCount(), wall->DefBridgeCount());
  // Stays null if no bridge of type 4 was read, which the assertion after the loop catches before
  // the pointer is used.
  const TResDefBCThermalBridge* mk1 = nullptr;
  for (int32_t i = 0; i < wall->DefBridgeCount(); ++i) {
    const TResDefBCThermalBridge& bridge = resWall->DefBridge(i);
    EXPECT_EQ(bridge.Component, resWall);
    EXPECT_EQ(bridge.GetTyp(), wall->DefBridge(i)->GetTyp());
    EXPECT_EQ(bridge.GetDisplaySymbol(), wall->DefBridge(i)->GetDisplaySymbol());
    if (bridge.GetTyp() == 4) mk1 = &bridge;
  }
  ASSERT_NE(mk1, nullptr);
  EXPECT_EQ(mk1->GetDisplaySymbol(), "MK1");
  EXPECT_EQ(mk1->GetPsil(), 0.15);

  ASSERT_EQ(resWall->WTErrorCount(), 1);
  const TResBCWTError& error = resWall->WTError(0);
  EXPECT_EQ(error.Component(), resWall);
  EXPECT_EQ(error.GetA(), 12.5);
  EXPECT_EQ(error.GetBuildingWTType(), 1);
  EXPECT_EQ(error.GetContextBCTyp(), 100);
  // The room was entered as "Pokój 1" and is expected in capitals, the accented letter included,
  // in the code page 1250 bytes.
  EXPECT_EQ(error.RoomSymbols().Items(), std::vector<std::string>{ToCp1250("POKÓJ 1")});
  EXPECT_EQ(error.GetTe(), -20);
  EXPECT_EQ(error.GetTi(), 20);
  // The difference of the two temperatures above: 20 - (-20) = 40.
  EXPECT_EQ(error.GetdTi(), 40);
  EXPECT_EQ(error.GetUmax(), 0.3);
  EXPECT_EQ(error.GetTiRangeStr(), requirement.GetTiRangeStr());
  EXPECT_EQ(error.GetBCDisplaySymbol(), "SZ1");
  EXPECT_EQ(error.GetBCU(), resWall->GetU());

  // The floor's adjacent wall under its three names.
  EXPECT_EQ(resFloor->GetAdjacent(), resWall);
  for (const char* name : {"SZOnPGDisplaySymbol", "SZGOnPGPiwDisplaySymbol", "PGPiwBySZGDisplaySymbol"})
    EXPECT_EQ(GetPropValue(*resFloor, name).AsString(), "SZ1") << name;
  EXPECT_EQ(resWall->GetAdjacent(), nullptr);

  // The window: its sizes, glazing and surface, FGlt = Ft · GlassShare / 100.
  EXPECT_TRUE(resWindow->GetFSet());
  EXPECT_EQ(resWindow->GetU(), 1.1);
  EXPECT_EQ(resWindow->GetL(), 1.5);
  EXPECT_EQ(resWindow->GetH(), 1.2);
  EXPECT_DOUBLE_EQ(resWindow->GetF(), 1.5 * 1.2);
  EXPECT_EQ(resWindow->GetFGlass(), 1.26);
  EXPECT_DOUBLE_EQ(resWindow->GetGlassShare(), 1.26 / (1.5 * 1.2) * 100);
  EXPECT_DOUBLE_EQ(resWindow->GetFGlt(), 3.6 * resWindow->GetGlassShare() / 100);
  EXPECT_EQ(resWindow->GetGlTyp(), 2);
  EXPECT_EQ(resWindow->GetGgl(), window->GetGgl());
  EXPECT_EQ(resWindow->GetEmis(), 0.9);
  EXPECT_EQ(resWindow->GetCalcNonTransparentQsolTyp(), 1);
  EXPECT_TRUE(resWindow->GetWTOK());
  EXPECT_EQ(GetPropValue(*resWindow, "WTOK").AsBoolean(), true);

  // Comes last because resWall, resFloor, resWindow, layer and error all refer to what is emptied
  // here. A section without components counts as meeting the requirements, and once the section is
  // destroyed the hook itself must be unset, not left calling into it.
  section->ClearResults();
  EXPECT_EQ(section->DefBridgeCount(), 0);
  EXPECT_EQ(section->CatMultyLayer().GetCount(), 0);
  EXPECT_EQ(section->CatMatLam().GetCount(), 0);
  EXPECT_TRUE(section->All().empty());
  EXPECT_TRUE(section->AllComponentsWTOK());
  EXPECT_TRUE(ResECerHooks().AllComponentsMeetWT2008());
  section.reset();
  EXPECT_FALSE(ResECerHooks().AllComponentsMeetWT2008);
}

// A copy of a component result carries its fields, result set, bridges and
// layers, each linked to the copy; not its WT2008 failures.
TEST_F(TBCSectionTest, ACopyCarriesAllButTheFailures) {
  Read(Write());
  const TCatResBCMultylayerItem& wallRead = *section->FindMultyLayer("SZ1");
  std::unique_ptr<TStreamableObject> made;
  wallRead.GetCopy(made);
  // The exact class is asserted first, since the static_cast below checks nothing at run time.
  ASSERT_EQ(&made->ClassType(), &TCatResBCMultylayerItem::StaticClass());
  const auto& copy = static_cast<const TCatResBCMultylayerItem&>(*made);
  EXPECT_EQ(copy.GetSymbol(), "SZ1");
  EXPECT_EQ(copy.GetCatSymbol(), "K-7");
  EXPECT_EQ(copy.GetU(), wallRead.GetU());
  EXPECT_EQ(copy.Calc(TCatResBCMultylayerItem::cR), wallRead.Calc(TCatResBCMultylayerItem::cR));
  EXPECT_EQ(copy.ResultSet().Values, wallRead.ResultSet().Values);
  EXPECT_EQ(copy.ResultSet().GetTyp(), bcSZ);
  EXPECT_EQ(copy.GetWTUmax(), 0.3);
  EXPECT_EQ(copy.WTErrorCount(), 0);
  // The copy keeps U of about 1.507 and the limit 0.3 and still passes, so the verdict rests on
  // the recorded failures and not on comparing the two values.
  EXPECT_TRUE(copy.GetWTOK());
  ASSERT_EQ(copy.DefBridgeCount(), wallRead.DefBridgeCount());
  for (int32_t i = 0; i < copy.DefBridgeCount(); ++i) {
    EXPECT_EQ(copy.DefBridge(i).Component, &copy);
    EXPECT_EQ(copy.DefBridge(i).GetTyp(), wallRead.DefBridge(i).GetTyp());
  }
  ASSERT_EQ(copy.Layers().Count(), 1);
  const TResMatLayer& layer = copy.Layers().Layer(0);
  // Links to the owner must lead to the copy, while the material further down is the same object
  // as the original's. The copy's layer therefore depends on the section's material catalogue
  // staying filled.
  EXPECT_EQ(layer.Component(), &copy);
  EXPECT_EQ(layer.Layers(), &copy.Layers());
  EXPECT_EQ(layer.GetR(), wallRead.Layers().Layer(0).GetR());
  EXPECT_EQ(layer.GetMaterial(), wallRead.Layers().Layer(0).GetMaterial());

  // The catalogue number is searched when the search asks for it.
  TIntSet catNumbers, symbols;
  catNumbers.Include(kSearchCatNumber);
  symbols.Include(kSearchSymbol);
  // "K-7" is the catalogue number and the symbol is "SZ1", so a search limited to symbols must
  // miss it.
  EXPECT_TRUE(copy.SearchText("K-7", 0, catNumbers));
  EXPECT_FALSE(copy.SearchText("K-7", 0, symbols));
}

// Bytes of the written section changed by each case: each is refused with
// the stream's read error and the section keeps nothing of the next read.
TEST_F(TBCSectionTest, DamagedSectionsAreRefused) {
  const std::string bytes = Write();
  // Changes the first occurrence only. A missing pattern is reported with EXPECT, since ASSERT
  // cannot be used in a lambda that returns a value; the bytes then come back unchanged.
  auto replaced = [&](const std::string& what, const std::string& by) {
    std::string out = bytes;
    const size_t at = out.find(what);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) out.replace(at, what.size(), by);
    return out;
  };
  // The explicit length of 4 is needed: the ids contain a zero byte, at which a plain literal
  // would be cut short.
  const std::string layerId("\x5C\x02\x00\x84", 4), standardId("\x5B\x02\x00\x80", 4);
  const std::string multilayerId("\x5A\x02\x00\x80", 4);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"a bridge count beyond the data", std::string("\xFF\xFF\xFF\x7F", 4) + bytes.substr(4)},
      {"a negative bridge count", std::string("\xFF\xFF\xFF\xFF", 4) + bytes.substr(4)},
      {"a standard component among the multilayer ones", replaced(multilayerId, standardId)},
      {"a component where a layer stands", replaced(layerId, standardId)},
      {"cut in the first component", bytes.substr(0, bytes.find(multilayerId) + 40)},
      {"cut before the last byte", bytes.substr(0, bytes.size() - 1)},
      {"nothing", std::string()},
  };
  // The same section takes every damaged stream in turn, without being cleared between them, so
  // leftovers of one refusal would carry into the next read.
  for (const auto& c : cases) {
    auto in = TObjectStream::CreateMemory(c.bytes);
    EXPECT_THROW(section->ReadResults(*in), EReadError) << c.name;
  }
  // The undamaged bytes must still read after all the refusals, with counts of exactly 2 and 1 and
  // nothing added from the failed attempts.
  Read(bytes);
  EXPECT_EQ(section->CatMultyLayer().GetCount(), 2);
  EXPECT_EQ(section->CatStandard().GetCount(), 1);
}

}  // namespace
}  // namespace hqz::test
