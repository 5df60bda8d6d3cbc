// The material module: as built, the one look-up of materials, the two
// catalogue files through their modules, the air layers, the user's own
// materials and the U norm.
#include "catalogs/physics/modules/mat_module.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "catalog/dialogs/cat_lookup.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/modules/mat_lookups.h"
#include "catalogs/physics/modules/mat_module_fixture.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_group.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"

namespace hqz::test {
namespace {

using TMatModule = TMatModuleTest;

// An initializer list would copy its elements, which unique_ptr forbids, so the items are moved in
// one by one. Null arguments are left out and the order is kept.
std::vector<std::unique_ptr<TCatItem>> Items(std::unique_ptr<TCatItem> a, std::unique_ptr<TCatItem> b = {},
                                             std::unique_ptr<TCatItem> c = {}) {
  std::vector<std::unique_ptr<TCatItem>> items;
  for (auto* item : {&a, &b, &c})
    if (*item) items.push_back(std::move(*item));
  return items;
}

// Looks at the modules before any catalogue is read, then at what freeing them must undo.
TEST_F(TMatModule, TheModuleAsBuiltLinksTheCatalogues) {
  MakeModules(false);
  EXPECT_EQ(DM_CatMat(), mat.get());
  EXPECT_EQ(lam->Cat().GetLinkedCat(), &r->Cat());
  EXPECT_EQ(lam->IndCat().GetLinkedCat(), &r->IndCat());
  EXPECT_EQ(mat->CatForImportMatLam().GetLinkedCat(), &mat->CatForImportMatR());
  EXPECT_EQ(mat->LUp_MatTypes().IndexOfId(255), -1);  // the replacement type is taken out
  EXPECT_EQ(mat->LUp_MatTypes().Count(), 25);
  EXPECT_EQ(mat->LUp_BCTypes().Count(), 30);
  EXPECT_EQ(mat->LUp_ExternalSurfaceMat().Count(), 173);
  EXPECT_TRUE(mat->LUp_UsedMat().GetAddEditItem());
  EXPECT_EQ(mat->LUp_UsedMat().GetLookUpGroup(), static_cast<TCustomLookUpGroup*>(&mat->LUpG_AllSelections()));
  EXPECT_EQ(mat->R_MatLayer().FindField("PF_LayerSymbol")->GetMaxLength(), 100);
  EXPECT_EQ(mat->UNorm(), 1);
  // The U-norm drop-down offers only PN-EN ISO 6946.
  ASSERT_EQ(mat->SLUp_UNorm().Count(), 1);
  EXPECT_EQ(mat->SLUp_UNorm().Items(0)->GetCaption(), "PN-EN ISO 6946");
  EXPECT_EQ(lam->Cat().FileName, "Materialy_Lambda.mla");
  EXPECT_EQ(r->Cat().FileName, "Materialy_R.mr");
  EXPECT_EQ(lam->Cat().GetClipboardCode(), 10001u);
  EXPECT_EQ(r->Cat().GetClipboardCode(), 10000u);
  EXPECT_EQ(lam->PF_Symbol().GetMaxLength(), 10);
  EXPECT_FALSE(lam->PF_AddDescription().GetVisible());
  EXPECT_TRUE(lam->PF_Predefinied().GetReadOnly());
  const TPhysicsGlobals& g = PhysicsGlobals();
  // Making the modules fills these program-wide hooks, through which other code reaches the
  // materials without knowing the module.
  EXPECT_TRUE(g.FindMaterial);
  EXPECT_EQ(g.MatLamCat, &lam->Cat());
  EXPECT_EQ(g.LayerRecord, &mat->R_MatLayer());
  EXPECT_EQ(g.BCTypeCaption(15), ToCp1250("Ściana zewnętrzna"));
  EXPECT_EQ(g.BCTypeHint(10), ToCp1250("Strop pod nieogrzewanym poddaszem"));
  // Two emissivities and the solar absorptance, parted by bars and written with decimal commas.
  EXPECT_EQ(g.ExternalSurfaceText(2), "0,04|0,06|0,5");
  FreeModules();
  // The hooks must be withdrawn with the module, or they would lead into destroyed objects.
  EXPECT_EQ(DM_CatMat(), nullptr);
  EXPECT_FALSE(PhysicsGlobals().FindMaterial);
  EXPECT_EQ(PhysicsGlobals().MatLamCat, nullptr);
}

TEST_F(TMatModule, FindMaterialFindsHomogeneousAirLayersAndHeterogeneousByDisplaySymbol) {
  // Written before MakeModules, which reads the file, and with the signatures the program-wide
  // values hold.
  WriteCatalogue(Shipped() + "Materialy_Lambda.mla", Items(MakeLam("CEGLA", 0.77, kNoValueFloat, true)),
                 *PhysicsGlobals().MatLamFileVerInfo);
  WriteCatalogue(Shipped() + "Materialy_R.mr", Items(MakeR("STROP_R", 0.3, 100, true)),
                 *PhysicsGlobals().MatRFileVerInfo);
  MakeModules();
  TCatMatItem0* found = nullptr;
  EXPECT_TRUE(mat->FindMaterial("CEGLA", found));
  EXPECT_NE(dynamic_cast<TCatMatLamItem*>(found), nullptr);
  // The lower-case text must find STROP_R, so case does not count, and the search must go on from
  // the homogeneous catalogue into the heterogeneous one.
  EXPECT_TRUE(mat->FindMaterial("strop_r", found));
  EXPECT_NE(dynamic_cast<TCatMatRItem*>(found), nullptr);
  // This symbol is in neither file written above; it belongs to an air layer added on loading.
  EXPECT_TRUE(mat->FindMaterial("WAR.POW", found));
  EXPECT_TRUE(found->IsAirLayer());
  EXPECT_FALSE(mat->FindMaterial("STYRO_TYPO", found));
  // found still pointed to the air layer, so a miss has to set it to null and not merely answer
  // false.
  EXPECT_EQ(found, nullptr);
  // The form with one argument answers the material itself, and the program-wide hook must give
  // the same object.
  EXPECT_EQ(PhysicsGlobals().FindMaterial("CEGLA"), mat->FindMaterial("CEGLA"));
}

// Puts an item of another type into the material catalogue and expects the search to answer null
// for it.
TEST_F(TMatModule, FindMaterialAnswersNoneForAnItemThatIsNoMaterial) {
  MakeModules(false);
  auto foreign = std::make_unique<TSCatItem>();
  foreign->SetSymbol("OBCY");
  // The address is taken before the move, because the catalogue owns the item afterwards and
  // foreign is empty.
  TCatItem* item = foreign.get();
  lam->Cat().InsertItem(std::move(foreign));
  lam->Cat().InsertItem(MakeLam("CEGLA", 0.77));
  // The catalogue itself does find the item, so the null below comes from its type and not from a
  // failed search.
  ASSERT_EQ(lam->Cat().FindByDisplaySymbol("OBCY"), item);
  EXPECT_EQ(mat->FindMaterial("obcy"), nullptr);
  ASSERT_NE(mat->FindMaterial("cegla"), nullptr);
  EXPECT_EQ(mat->FindMaterial("cegla")->GetSymbol(), "CEGLA");
}

// The item-base answer the catalogue windows ask: a material is edited only
// when it is not predefined, and the built-in air layers never.
TEST_F(TMatModule, OnlyAMaterialThatIsNotPredefinedIsEditable) {
  EXPECT_TRUE(MakeLam("A", 0.5)->IsEditable());
  // The -1e17 repeats the default of lamW and is there only to reach the argument after it.
  EXPECT_FALSE(MakeLam("B", 0.5, -1e17, true)->IsEditable());
  EXPECT_TRUE(MakeR("C", 0.2, 1)->IsEditable());
  EXPECT_FALSE(MakeR("D", 0.2, 1, true)->IsEditable());
  // Air layers are made by type, with no predefined flag passed, and must refuse editing all the
  // same.
  for (int32_t typ : {kAirLayerTyp, kSlightlyVentilatedAirLayerTyp, kWellVentilatedAirLayerTyp})
    EXPECT_FALSE(MakeAirLayer(typ)->IsEditable()) << typ;
}

TEST_F(TMatModule, LoadingTheHomogeneousCatalogueTwiceAddsTheAirLayersOnce) {
  WriteCatalogue(Shipped() + "Materialy_Lambda.mla", Items(MakeLam("CEGLA", 0.77, kNoValueFloat, true)),
                 *PhysicsGlobals().MatLamFileVerInfo);
  MakeModules();
  // One material from the file and three air layers make 4. Loading again must leave 4, neither
  // doubling the file's content nor adding three more layers.
  ASSERT_EQ(lam->Cat().GetCount(), 4);
  lam->LoadCat(true, false, false, false);
  EXPECT_EQ(lam->Cat().GetCount(), 4);
  int airLayers = 0;
  // The cast goes unchecked because this catalogue holds CEGLA and air layers, all of them
  // materials.
  for (int32_t i = 0; i < lam->Cat().GetCount(); ++i)
    airLayers += dynamic_cast<TCatMatItem0*>(lam->Cat().GetItemAt(i))->IsAirLayer() ? 1 : 0;
  EXPECT_EQ(airLayers, 3);
}

TEST_F(TMatModule, AMissingCatalogueGetsNoAirLayersButTheUserFilesStillLoad) {
  // No shipped file is written, so the single item counted below is MOJ from the user's file. The
  // air layers come with a catalogue that was read, which is why WAR.POW is not found.
  WriteCatalogue(User() + "User_Lambda.mla", Items(MakeLam("MOJ", 0.1)), *PhysicsGlobals().MatLamFileVerInfo, false);
  MakeModules();
  EXPECT_EQ(lam->Cat().GetCount(), 1);
  EXPECT_NE(mat->FindMaterial("MOJ"), nullptr);
  EXPECT_EQ(mat->FindMaterial("WAR.POW"), nullptr);
}

// Reads each file through its module, writes it back and compares the bytes, so a change in item
// order, fields or header would show.
TEST_F(TMatModule, BothCatalogueFilesReadAndWriteByteForByteThroughTheirModules) {
  const std::string lamBytes =
      WriteCatalogue(Shipped() + "Materialy_Lambda.mla",
                     Items(MakeLam("CEGLA", 0.77, 0.8, true), MakeLam("STYRO", 0.04, kNoValueFloat, true)),
                     *PhysicsGlobals().MatLamFileVerInfo);
  const std::string rBytes = WriteCatalogue(Shipped() + "Materialy_R.mr", Items(MakeR("STROP_R", 0.3, 100, true)),
                                            *PhysicsGlobals().MatRFileVerInfo);
  // Made by hand instead of through MakeModules, because sorting must be off before the load and
  // the user's materials must stay out.
  lam = CreateCatModule<TDM_CatMatLam>();
  r = CreateCatModule<TDM_CatMatR>();
  lam->Cat().SetSorted(false);
  // Read without the air layers, as a file of the catalogue holds it.
  TDM_CatCustom& lamBase = *lam;
  // The qualified name picks the base class's load. A plain call through the reference could still
  // end in the derived version, which adds the air layers, and the saved file would then hold five
  // items instead of two.
  lamBase.TDM_CatCustom::LoadCat(false, false, false, false);
  r->LoadCat(false, false, false, false);
  ASSERT_EQ(lam->Cat().GetCount(), 2);
  // Saving goes to the user's folder under the catalogue's own file name, leaving the shipped file
  // as it was.
  ASSERT_TRUE(lam->SaveCat());
  ASSERT_TRUE(r->SaveCat());
  EXPECT_EQ(ReadFileBytes(User() + "Materialy_Lambda.mla"), lamBytes);
  EXPECT_EQ(ReadFileBytes(User() + "Materialy_R.mr"), rBytes);
  EXPECT_EQ(ReadFileBytes(Shipped() + "Materialy_R.mr"), rBytes);
}

TEST_F(TMatModule, AChangeOfTheUNormRaisesTheDataVersionAndRechecksTheProject) {
  MakeModules(false);
  int rechecks = 0;
  mat->OnCheckAllData = [&] { ++rechecks; };
  // Kept beforehand because only a rise is promised, not its size.
  const uint32_t version = CoreGlobals().DataVersion;
  // The norm stands at 1 after the modules are made, so this is a real change, down to 0.
  mat->SetUNorm(kUNormPN91);
  EXPECT_EQ(mat->UNorm(), 0);
  EXPECT_EQ(PhysicsGlobals().UNorm, 0);
  EXPECT_GT(CoreGlobals().DataVersion, version);
  EXPECT_EQ(rechecks, 1);
  // Clearing returns the norm to 1, and this must bring a recheck of its own: the count goes from
  // 1 to 2.
  mat->ClearData(false);
  EXPECT_EQ(PhysicsGlobals().UNorm, 1);
  EXPECT_EQ(rechecks, 2);
}

TEST_F(TMatModule, TheUNormIsReadBackFromTheProjectData) {
  MakeModules(false);
  mat->SetUNorm(kUNormDIN);
  auto stream = TObjectStream::CreateMemory();
  mat->WriteData(*stream);
  // Puts the norm back to 1, so the DIN value found later can only come from the stream.
  mat->ClearData(true);
  EXPECT_EQ(mat->UNorm(), 1);
  // Writing left the position at the end of the data, so it is rewound before reading.
  stream->SetPosition(0);
  mat->ReadData(*stream);
  // Completes the loading and belongs after ReadData; the module and the program-wide value are
  // compared only then.
  mat->DataLoaded();
  // A project stored with a norm the list no longer offers keeps it.
  EXPECT_EQ(mat->UNorm(), kUNormDIN);
  EXPECT_EQ(PhysicsGlobals().UNorm, kUNormDIN);
}

}  // namespace
}  // namespace hqz::test
